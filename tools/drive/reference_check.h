#pragma once

// Plays real scenes and compares what the canvas draws, as a window without a GPU draws it, with what SDL's
// own calls draw, with no copies and no partial drawing.

#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "drive/driver.h"
#include "drive/scene_index.h"
#include "platform/graphics/likeness.h"

namespace park {

class SoftwareView;

/// The kinds of drawing that a scene asks of the canvas beyond upright pictures in their own proportions,
/// for which the canvas takes shortcuts of its own.
struct DrawnKinds {
  bool turned = false;
  bool unevenlyScaled = false;
  bool mirrored = false;
  bool tinted = false;
  bool clipped = false;
  bool warped = false;
  /// Triangles other than an upright rectangle of one colour.
  bool shapes = false;

  bool any() const;
};

/// "turned, tinted", or "nothing but upright pictures".
std::ostream& operator<<(std::ostream& out, const DrawnKinds& kinds);

/// A frame in which the canvas drew otherwise than SDL.
struct UnlikeFrame {
  /// The driver's `open` line.
  std::string opening;
  /// Which frame, and the scene that it showed.
  std::string frame;
  int width = 0;
  int height = 0;
  /// Where the two part, in pixels from the top left: x, y, width and height; and in how many pixels.
  std::array<int, 4> box{};
  long pixels = 0;
  /// The canvas's frame, SDL's, and one marking where they part, as PNG files.
  std::array<std::string, 3> pictures;
};

std::ostream& operator<<(std::ostream& out, const UnlikeFrame& frame);

struct ReferenceOptions {
  /// Where the pictures of a departure are written; it is made if need be.
  std::string folder;
  /// How long the monkey plays in the opening, besides the time that it strays into other scenes.
  double monkeySeconds = 3;
  std::uint64_t seed = 1;
  /// Frames are also compared this often, four times a second, as what turns or moves may not stay.
  int comparedEvery = 10;
  std::vector<std::pair<int, int>> sizes{{800, 480}, {1800, 1080}};
};

/// Plays an opening of a scene class, for each size from the start: the first frame, then the monkey's
/// touches, seeded, so that a run repeats. Through it all the view is drawn every frame as a window without a
/// GPU draws it, and it is compared with SDL's drawing in the first frame, every `comparedEvery` frames, well
/// into the first change of scene, and in the last.
class ReferenceCheck {
 public:
  ReferenceCheck(Driver& driver, ReferenceOptions options);

  /// The same play on a canvas that draws nothing: what kinds of drawing the opening's scene asks for.
  DrawnKinds watch(const SceneClass& sceneClass, std::span<const int> arguments);
  /// Every frame compared that departs from SDL's, with its pictures written.
  std::vector<UnlikeFrame> check(const SceneClass& sceneClass, std::span<const int> arguments);

 private:
  /// Opens the scene and plays it, calling `frame` for the first frame and each one after, with its number
  /// from 0; gives the number of the last.
  int play(const SceneClass& sceneClass, std::span<const int> arguments,
           const std::function<void(int)>& frame);
  /// Draws the frame through both views, the window's as its next frame, and compares the two, allowing for
  /// the places where SDL puts pictures only roughly; the pictures of a departure are named after `file`.
  std::optional<UnlikeFrame> compare(SoftwareView& window, SoftwareView& reference,
                                     std::span<const PixelBox> roughlyPlaced, const std::string& file);

  Driver& driver_;
  ReferenceOptions options_;
};

/// The pixels of a window of `density` pixels to a unit of the view round `box` of the view, within which
/// SDL places a turned picture only roughly.
PixelBox roughlyAround(const Rect& box, float density);

/// Writes the canvas's frame, SDL's and one that marks where they part into `folder`, made if need be, as PNG
/// files named after `file`, and gives their paths.
std::array<std::string, 3> savePictures(const std::string& folder, const std::string& file,
                                        const Image& drawn, const Image& wanted,
                                        std::span<const PixelBox> roughlyPlaced);

/// Checks every opening of every scene class that asks for any of the kinds of drawing, or, with `shard`
/// (from 0) of `shards`, every `shards`th of them. Says what it does as it goes, and gives every departure.
std::vector<UnlikeFrame> checkEveryOpening(Driver& driver, const ReferenceOptions& options, std::ostream& out,
                                           int shard = 0, int shards = 1);

}  // namespace park
