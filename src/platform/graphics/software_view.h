#pragma once

#include <memory>

#include "engine/graphics/image.h"

namespace park {

class Director;

/// Draws the view in memory through SDL's software renderer, as a window without a GPU does.
class SoftwareView {
 public:
  enum class Redraw {
    /// Only what has changed since the last frame, as the window does.
    Changes,
    Everything,
    /// Everything, leaving the stretching and turning of each picture to SDL, as a window with a GPU does.
    EverythingAsOnAGpu,
  };

  /// The picture should be 5:3, for the view to fill it.
  SoftwareView(int width, int height, Redraw redraw = Redraw::Changes);
  ~SoftwareView();

  /// Draws the director's scene as the next frame; with `viewport` (x, y, width, height from the top left)
  /// the view fills only that part of the picture.
  void draw(const Director& director);
  void draw(const Director& director, const int (&viewport)[4]);
  Image pixels() const;

 private:
  struct Target;

  std::unique_ptr<Target> target_;
};

}  // namespace park
