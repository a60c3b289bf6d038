#pragma once

#include <optional>

#include "engine/graphics/canvas.h"
#include "platform/sdl_handles.h"

namespace park {

/// Draws the view through an SDL renderer, which must outlive every texture that has been drawn.
class SdlCanvas : public Canvas {
 public:
  explicit SdlCanvas(SDL_Renderer& renderer) : renderer_(&renderer) {}

  /// Clears the output. The view will fill `viewport`, given in output pixels.
  void beginFrame(const SDL_Rect& viewport);

  float density() const override { return static_cast<float>(viewport_.w) / kView.width; }
  void drawTexture(const Texture& texture, const Rect& source, const Transform& toView, Color tint) override;
  void fillTriangles(std::span<const Vertex> corners) override { drawTriangles(nullptr, corners); }
  void clipped(const Rect& area, const std::function<void()>& draw) override;
  void warped(std::span<const Vertex> corners, const std::function<void()>& draw) override;

 private:
  SDL_FPoint toPixels(Vec2 point) const;
  /// With its edges on whole pixels, so that neighbours neither overlap nor leave a seam.
  SDL_Rect toPixels(const Rect& rect) const;
  void drawTriangles(SDL_Texture* texture, std::span<const Vertex> corners);
  void drawTurned(SDL_Texture* texture, const SDL_Rect& source, Size size, const Transform& toView);
  void setClip(const std::optional<Rect>& clip);

  SDL_Renderer* renderer_;
  SDL_Rect viewport_{};
  std::optional<Rect> clip_;
  /// The off-screen picture for transitions.
  TextureHandle capture_;
};

}  // namespace park
