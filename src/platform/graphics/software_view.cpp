/*
 * Draws a director's scene into a surface in memory and hands out copies of its pixels. The canvas
 * and SDL's software renderer work on that same surface: draw() runs one frame through the canvas,
 * then flushes the renderer, and pixels() copies the result. The surface lasts from frame to
 * frame, which drawing only the changes relies on.
 */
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

SdlCanvas::Drawing drawingFor(SoftwareView::Redraw redraw) {
  switch (redraw) {
    case SoftwareView::Redraw::Changes:
      return SdlCanvas::Drawing::SoftwareChanges;
    case SoftwareView::Redraw::Everything:
      return SdlCanvas::Drawing::Software;
    case SoftwareView::Redraw::EverythingAsOnAGpu:
      return SdlCanvas::Drawing::Gpu;
  }
  return SdlCanvas::Drawing::Software;
}

}  // namespace

struct SoftwareView::Target {
  Target(int width, int height, Redraw redraw)
      : surface(createSurface(width, height)),
        renderer(createRenderer(surface.get())),
        canvas(*renderer, drawingFor(redraw)) {}

  // The order matters: each member is built from the one before and destroyed ahead of it, so the
  // renderer never outlives its surface, nor the canvas its renderer.
  SurfaceHandle surface;
  RendererHandle renderer;
  SdlCanvas canvas;
};

SoftwareView::SoftwareView(int width, int height, Redraw redraw)
    : target_(std::make_unique<Target>(width, height, redraw)) {}

SoftwareView::~SoftwareView() = default;

void SoftwareView::draw(const Director& director) {
  draw(director, {0, 0, target_->surface->w, target_->surface->h});
}

void SoftwareView::draw(const Director& director, const int (&viewport)[4]) {
  target_->canvas.drawFrame(
      {viewport[0], viewport[1], viewport[2], viewport[3]}, [&] { director.draw(target_->canvas); },
      target_->surface.get());
  // SDL may queue draw calls, so they must reach the surface before pixels() reads it.
  SDL_RenderFlush(target_->renderer.get());
}

Image SoftwareView::pixels() const {
  return copyPixels(*target_->surface).value_or(Image{});
}

}  // namespace park
