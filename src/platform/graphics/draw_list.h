#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <SDL.h>

#include "engine/core/color.h"
#include "platform/graphics/damage.h"

namespace park {

class Texture;

/// One thing drawn in a frame, in output pixels measured from the top left of the view. Two that are equal
/// put the same pixels into the same place.
struct DrawCommand {
  enum class Kind : std::uint8_t {
    /// The part `from` of a picture at one of its levels, stretched to `to` and mirrored by `flip`.
    Picture,
    /// `to` filled with `tint`.
    Fill,
    /// A picture turned by `degrees` about the centre of `turnedTo`.
    Turned,
    /// Triangles of `vertices`, textured when `picture` is set.
    Triangles,
    /// A picture of the view on triangles. It is never drawn again in part.
    Warp,
  };

  Kind kind = Kind::Fill;
  /// Names the picture's pixels for as long as the picture lives; 0 for none.
  std::uint64_t serial = 0;
  /// Only good while the frame is drawn.
  const Texture* picture = nullptr;
  int level = 0;
  SDL_Rect from{};
  SDL_Rect to{};
  SDL_FRect turnedTo{};
  double degrees = 0;
  int flip = SDL_FLIP_NONE;
  Color tint;
  /// Nothing is drawn outside it.
  SDL_Rect clip{};
  /// Holds every pixel that the command may change, inside `clip`.
  SDL_Rect bounds{};
  /// Pixels that the command makes opaque, where it hides whatever was drawn before it; may be empty.
  SDL_Rect opaque{};
  /// Into the list's vertices.
  std::uint32_t firstVertex = 0;
  std::uint32_t vertexCount = 0;
  std::uint64_t hash = 0;
};

/// What a frame draws, in order.
class DrawList {
 public:
  void clear();
  /// Fills in the hash.
  void add(DrawCommand command, std::span<const SDL_Vertex> vertices = {});

  const std::vector<DrawCommand>& commands() const { return commands_; }
  std::span<const SDL_Vertex> verticesOf(const DrawCommand& command) const {
    return {vertices_.data() + command.firstVertex, command.vertexCount};
  }
  bool hasWarp() const { return hasWarp_; }

  bool same(const DrawCommand& mine, const DrawList& other, const DrawCommand& theirs) const;

 private:
  std::vector<DrawCommand> commands_;
  std::vector<SDL_Vertex> vertices_;
  bool hasWarp_ = false;
};

/// Marks every pixel that may differ between the two frames: the bounds of the commands that are not part of
/// a longest run of equal commands in both, in order.
void addChanges(const DrawList& before, const DrawList& after, Damage& damage);

}  // namespace park
