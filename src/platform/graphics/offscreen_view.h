#pragma once

#include <memory>

#include "engine/graphics/image.h"

namespace park {

class Director;

/// Draws the view into memory, as a window of 800 x 480 would show it. It must outlive the engine.
class OffscreenView {
 public:
  OffscreenView();
  ~OffscreenView();

  Image capture(const Director& director);

 private:
  struct Target;

  std::unique_ptr<Target> target_;
};

}  // namespace park
