#pragma once

#include "engine/graphics/canvas.h"
#include "engine/graphics/texture.h"

namespace park {

/// Takes everything that a scene draws, and waits for its pictures, but rasterises none of it.
class BlindCanvas : public Canvas {
 public:
  float density() const override { return 1; }
  void drawTexture(const Texture& texture, const Rect&, const Transform&, Color) override { texture.image(); }
  void fillTriangles(std::span<const Vertex>) override {}
  void clipped(const Rect&, const std::function<void()>& draw) override { draw(); }
  void warped(std::span<const Vertex>, const std::function<void()>& draw) override { draw(); }
};

}  // namespace park
