#include "platform/graphics/software_view.h"

#include "engine/scene/director.h"
#include "platform/graphics/sdl_canvas.h"
#include "platform/graphics/sdl_images.h"

namespace park {
namespace {

SDL_Surface* createSurface(int width, int height) {
  SDL_Surface* const surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
  if (!surface) throw SdlError("cannot make a picture of the view");
  return surface;
}

SDL_Renderer* createRenderer(SDL_Surface* surface) {
  SDL_Renderer* const renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) throw SdlError("cannot draw in memory");
  return renderer;
}

}  // namespace

struct SoftwareView::Target {
  Target(int width, int height)
      : surface(createSurface(width, height)), renderer(createRenderer(surface.get())) {}

  SurfaceHandle surface;
  RendererHandle renderer;
  SdlCanvas canvas{*renderer};
};

SoftwareView::SoftwareView(int width, int height) : target_(std::make_unique<Target>(width, height)) {}

SoftwareView::~SoftwareView() = default;

void SoftwareView::draw(const Director& director) {
  target_->canvas.beginFrame({0, 0, target_->surface->w, target_->surface->h});
  director.draw(target_->canvas);
  SDL_RenderFlush(target_->renderer.get());
}

Image SoftwareView::pixels() const {
  return copyPixels(*target_->surface).value_or(Image{});
}

}  // namespace park
