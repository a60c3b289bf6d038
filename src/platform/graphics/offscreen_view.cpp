/*
 * Draws the director's view in memory with SDL's software renderer and returns a copy of the
 * pixels, making the surface, renderer and canvas at the first capture and using them again
 * afterwards.
 */
#include "platform/graphics/offscreen_view.h"

#include "engine/scene/director.h"
#include "platform/graphics/sdl_canvas.h"
#include "platform/graphics/sdl_images.h"

namespace park {

struct OffscreenView::Target {
  static constexpr SDL_Rect kPixels{0, 0, static_cast<int>(kView.width), static_cast<int>(kView.height)};

  // The order matters: each member is built on the one before, and they are destroyed in reverse.
  SurfaceHandle surface{SDL_CreateRGBSurfaceWithFormat(0, kPixels.w, kPixels.h, 32, SDL_PIXELFORMAT_RGB888)};
  RendererHandle renderer{SDL_CreateSoftwareRenderer(surface.get())};
  SdlCanvas canvas{*renderer, SdlCanvas::Drawing::Software};
};

OffscreenView::OffscreenView() = default;
OffscreenView::~OffscreenView() = default;

Image OffscreenView::capture(const Director& director) {
  if (!target_) target_ = std::make_unique<Target>();
  target_->canvas.drawFrame(
      Target::kPixels, [&] { director.draw(target_->canvas); }, target_->surface.get());
  // SDL may still hold queued drawing, which must reach the surface before it is copied.
  SDL_RenderFlush(target_->renderer.get());
  return copyPixels(*target_->surface).value_or(Image{});
}

}  // namespace park
