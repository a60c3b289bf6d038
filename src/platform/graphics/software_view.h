#pragma once

#include <memory>

#include "engine/graphics/image.h"

namespace park {

class Director;

/// Draws the view in memory through SDL's software renderer, as a window without a GPU does; the view fills
/// the picture, which should be 5:3. It must outlive every texture that it has drawn.
class SoftwareView {
 public:
  SoftwareView(int width, int height);
  ~SoftwareView();

  /// Draws the director's scene as the next frame.
  void draw(const Director& director);
  Image pixels() const;

 private:
  struct Target;

  std::unique_ptr<Target> target_;
};

}  // namespace park
