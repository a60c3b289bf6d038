#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/canvas.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/picture_cache.h"
#include "platform/sdl_handles.h"

namespace park {

/// Draws the view through an SDL renderer, which must outlive the canvas.
///
/// Without a GPU, blending a picture pixel for pixel costs many times less than stretching it as it is
/// drawn, and filling a rectangle less still. So the canvas keeps each picture scaled to the size at which it
/// is shown, and blends or copies it onto the renderer's pixels itself, which costs less again than leaving
/// it to SDL's software renderer; a picture of one colour it draws as a fill. It may also draw only what has
/// changed: it lists what a frame draws, compares the list with the last frame's, and draws again only where
/// the two differ; there it leaves out what large opaque pictures and fills cover later in the frame.
class SdlCanvas : public Canvas {
 public:
  enum class Drawing {
    /// Everything, every frame, as a GPU does.
    Gpu,
    /// Everything, every frame, in the ways that suit the software renderer.
    Software,
    /// Only what has changed since the last frame, in the same ways; the output keeps the rest.
    SoftwareChanges,
  };

  explicit SdlCanvas(SDL_Renderer& renderer, Drawing drawing = Drawing::Gpu);

  /// Draws a frame: the view fills `viewport`, given in output pixels, and `draw` draws it on this canvas,
  /// once or twice. Gives the parts of the output that have changed, which may be none.
  /// Without a GPU, `pixels` are those that the renderer draws on, and on which the canvas draws pictures
  /// itself: they must be kept as drawsDirectly() requires.
  std::vector<SDL_Rect> drawFrame(const SDL_Rect& viewport, const std::function<void()>& draw,
                                  SDL_Surface* pixels = nullptr);
  Drawing drawing() const { return drawing_; }
  /// Has the next frame drawn whole, as when the output has lost its pixels.
  void invalidate() {
    whole_ = true;
    captureValid_ = false;
  }

  float density() const override { return static_cast<float>(viewport_.w) / kView.width; }
  void drawTexture(const Texture& texture, const Rect& source, const Transform& toView, Color tint) override;
  /// Without a GPU, a picture that is likely to be drawn next is stretched while the frame has time to spare.
  void prepareTexture(const Texture& texture, const Rect& source, const Transform& toView,
                      Color tint) override;
  void fillTriangles(std::span<const Vertex> corners) override;
  void clipped(const Rect& area, const std::function<void()>& draw) override;
  void warped(std::span<const Vertex> corners, const std::function<void()>& draw) override;

 private:
  bool isSoftware() const { return drawing_ != Drawing::Gpu; }
  /// How drawTexture draws a picture, if at all: as a picture, turned, or as a fill.
  std::optional<DrawCommand> commandFor(const Texture& texture, const Rect& source, const Transform& toView,
                                        Color tint) const;
  /// Makes the copy that the first of the coming pictures needs, if the frame so far has been quick, and
  /// keeps the rest.
  void prepareComing(Uint64 frameStart);
  /// Whether a picture is drawn from its level as it is, without a GPU, rather than from a copy.
  static bool isAsIs(const DrawCommand& command);
  /// Lists what the frame draws, compares it with the last frame's list, and draws what has changed.
  std::vector<SDL_Rect> drawChanges(const std::function<void()>& draw);
  /// Runs `draw` once, listing what it draws, painting it within `areas` (everywhere if empty), or both.
  /// Painting what it has listed, it leaves out what the frame covers later with opaque pixels.
  void pass(bool listing, bool painting, std::vector<SDL_Rect> areas, const std::function<void()>& draw);
  /// Finds the largest opaque parts of the listed frame.
  void findCovers();
  /// The pieces of `area` that are not hidden by the covers from the command `firstCover` on.
  std::vector<SDL_Rect> unhidden(const SDL_Rect& area, std::size_t firstCover) const;
  /// From pixels of the view to those of what the frame is being drawn on.
  SDL_Point onTarget(SDL_Point point) const;
  SDL_Rect onTarget(const SDL_Rect& rect) const;
  SDL_FPoint toPixels(Vec2 point) const;
  /// With its edges on whole pixels, so that neighbours neither overlap nor leave a seam.
  SDL_Rect toPixels(const Rect& rect) const;
  std::vector<SDL_Vertex> toPixels(std::span<const Vertex> corners) const;
  /// Fills in the clip and the bounds, and lists the command, draws it, or both, as the pass requires.
  void emit(DrawCommand command, std::span<const SDL_Vertex> vertices = {});
  void paint(const DrawCommand& command, std::span<const SDL_Vertex> vertices, const SDL_Rect& clip);
  /// Within `clip`.
  void paintPicture(const DrawCommand& command, const SDL_Rect& clip);
  void paintTurned(const DrawCommand& command, const SDL_Rect& clip);
  /// Without a GPU: the piece at `to`, within `clip`; one to one, or stretched as it is blended where `to`
  /// has another size, from pixels kept red first if `swapped`.
  void paintPixels(const PictureCache::Piece& piece, const SDL_Rect& to, const SDL_Rect& clip, bool blended,
                   Color tint, bool swapped = false);
  /// Without a GPU, copies rectangles of the picture of a warp where they are, and fills triangles with it.
  void paintCapture(std::span<const SDL_Rect> copies, std::span<const SDL_Vertex> triangles);
  /// Draws the off-screen picture for a warp.
  void drawCapture(const std::function<void()>& draw);
  /// Without a GPU: the off-screen picture's pixels, locked while `use` runs.
  void withCapturePixels(const std::function<void(SDL_Surface&)>& use);
  void setClip(const SDL_Rect& clip);
  void clear(const std::vector<SDL_Rect>& areas);

  SDL_Renderer* renderer_;
  Drawing drawing_;
  /// What the frame is being drawn on: the output or the off-screen picture, with the pixels of that and
  /// where the view lies in them.
  struct Target {
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* pixels = nullptr;
    SDL_Point offset{};
  };
  Target target_;
  PictureCache pictures_;
  SDL_Rect viewport_{};
  SDL_Point outputSize_{};
  std::optional<Rect> clip_;
  /// `clip_` in pixels, or the whole view.
  SDL_Rect clipPixels_{};
  /// The clip last given to the renderer.
  std::optional<SDL_Rect> rendererClip_;

  // What the pass under way does with each command.
  bool listing_ = false;
  bool painting_ = false;
  /// Where it paints, in pixels of the view; empty for everywhere.
  std::vector<SDL_Rect> paintAreas_;
  /// Whether it paints the frame just listed, leaving out what the covers hide, and how many of the listed
  /// commands it has painted.
  bool hiding_ = false;
  std::size_t painted_ = 0;
  /// Opaque parts of the listed frame, in the order in which they are drawn: the command that draws each,
  /// and its pixels.
  struct Cover {
    std::size_t index;
    SDL_Rect rect;
  };
  std::vector<Cover> covers_;

  /// The pictures that the frame expects to draw soon, as the pictures that they will be.
  std::vector<DrawCommand> coming_;
  /// What this frame draws, and what the last one drew.
  DrawList frame_;
  DrawList lastFrame_;
  bool whole_ = true;
  /// The off-screen picture for transitions.
  TextureHandle capture_;
  /// What the picture drew, when `captureValid_`, and what the one before drew.
  DrawList captured_;
  DrawList lastCaptured_;
  bool captureValid_ = false;
};

}  // namespace park
