#include "platform/graphics/sdl_canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/graphics/texture.h"
#include "platform/graphics/image_filters.h"

namespace park {
namespace {

constexpr int kLevels = 4;

/// A texture at full size and halved again and again; each level is made when it is first drawn. Smooth
/// filtering alone would sparkle on a picture shown at a third of its size.
struct Levels : Texture::Upload {
  std::array<TextureHandle, kLevels> textures;
  bool opaque = false;
  /// Textures belong to the renderer that made them.
  SDL_Renderer* renderer = nullptr;
};

TextureHandle uploadLevel(SDL_Renderer* renderer, const Image& fullSize, int level, bool opaque) {
  Image image = level == 0 ? fullSize : halved(fullSize);
  for (int i = 1; i < level; ++i) image = halved(image);
  if (!opaque) bleedEdges(image);

  // ARGB is what both the GPU and the software renderer draw fastest.
  const int pitch = image.width * static_cast<int>(sizeof(Color));
  std::vector<Uint32> pixels(image.pixels.size());
  SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), pitch,
                    SDL_PIXELFORMAT_ARGB8888, pixels.data(), pitch);
  TextureHandle texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                          image.width, image.height));
  SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), pitch);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

SDL_Texture* prepare(SDL_Renderer* renderer, const Texture& texture, int level, Color tint) {
  if (!texture.upload() || static_cast<Levels&>(*texture.upload()).renderer != renderer) {
    auto levels = std::make_unique<Levels>();
    levels->opaque = isOpaque(texture.image());
    levels->renderer = renderer;
    texture.upload() = std::move(levels);
  }
  auto& levels = static_cast<Levels&>(*texture.upload());
  TextureHandle& uploaded = levels.textures[level];
  if (!uploaded) uploaded = uploadLevel(renderer, texture.image(), level, levels.opaque);

  SDL_SetTextureColorMod(uploaded.get(), tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(uploaded.get(), tint.a);
  SDL_SetTextureBlendMode(uploaded.get(),
                          levels.opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return uploaded.get();
}

int levelFor(float zoom) {
  int level = 0;
  for (; level < kLevels - 1 && zoom < 0.52f; zoom *= 2) ++level;
  return level;
}

SDL_Rect roundEdges(float left, float top, float right, float bottom) {
  const auto round = [](float value) { return static_cast<int>(std::floor(value + 0.501f)); };
  return {round(left), round(top), round(right) - round(left), round(bottom) - round(top)};
}

}  // namespace

void SdlCanvas::beginFrame(const SDL_Rect& viewport) {
  if (viewport.w != viewport_.w || viewport.h != viewport_.h) capture_.reset();
  viewport_ = viewport;
  SDL_RenderSetViewport(renderer_, &viewport);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

SDL_FPoint SdlCanvas::toPixels(Vec2 point) const {
  return {point.x * density(), (kView.height - point.y) * static_cast<float>(viewport_.h) / kView.height};
}

SDL_Rect SdlCanvas::toPixels(const Rect& rect) const {
  const SDL_FPoint topLeft = toPixels(Vec2{rect.x, rect.top()});
  const SDL_FPoint bottomRight = toPixels(Vec2{rect.right(), rect.y});
  return roundEdges(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

void SdlCanvas::drawTexture(const Texture& texture, const Rect& source, const Transform& toView, Color tint) {
  if (texture.isEmpty() || tint.a == 0) return;
  const int level = levelFor(std::max(toView.xAxis.length(), toView.yAxis.length()) * density());
  SDL_Texture* const uploaded = prepare(renderer_, texture, level, tint);
  const float shrink = 1 / static_cast<float>(1 << level);
  const SDL_Rect from =
      roundEdges(source.x * shrink, source.y * shrink, source.right() * shrink, source.top() * shrink);

  if (toView.xAxis.y != 0 || toView.yAxis.x != 0) return drawTurned(uploaded, from, source.size(), toView);

  const SDL_Rect to = toPixels(toView.hull(Rect::of(source.size())));
  if (to.w <= 0 || to.h <= 0) return;
  const int flip =
      (toView.xAxis.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (toView.yAxis.y < 0 ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyEx(renderer_, uploaded, &from, &to, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void SdlCanvas::drawTurned(SDL_Texture* texture, const SDL_Rect& source, Size size, const Transform& toView) {
  const float width = size.width * toView.xAxis.length() * density();
  const float height = size.height * toView.yAxis.length() * density();
  if (width < 1 || height < 1) return;
  const SDL_FPoint centre = toPixels(toView.apply(size.centre()));
  const SDL_FRect to{centre.x - width / 2, centre.y - height / 2, width, height};
  const double degrees = std::atan2(toView.yAxis.x, toView.yAxis.y) * 180 / std::numbers::pi;
  SDL_RenderCopyExF(renderer_, texture, &source, &to, degrees, nullptr,
                    toView.determinant() < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SdlCanvas::drawTriangles(SDL_Texture* texture, std::span<const Vertex> corners) {
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(corners.size());
  for (const auto& [position, source, color] : corners) {
    const SDL_FPoint pixel = toPixels(position);
    vertices.push_back({{std::round(pixel.x), std::round(pixel.y)},
                        {color.r, color.g, color.b, color.a},
                        {std::clamp(source.x / kView.width, 0.0f, 1.0f),
                         std::clamp(1 - source.y / kView.height, 0.0f, 1.0f)}});
  }
  SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

void SdlCanvas::setClip(const std::optional<Rect>& clip) {
  clip_ = clip;
  const SDL_Rect pixels = toPixels(clip.value_or(kView));
  SDL_RenderSetClipRect(renderer_, clip ? &pixels : nullptr);
}

void SdlCanvas::clipped(const Rect& area, const std::function<void()>& draw) {
  const std::optional<Rect> outer = clip_;
  const Rect inner = area.intersection(outer.value_or(kView));
  if (const SDL_Rect pixels = toPixels(inner); SDL_RectEmpty(&pixels)) return;
  setClip(inner);
  draw();
  setClip(outer);
}

void SdlCanvas::warped(std::span<const Vertex> corners, const std::function<void()>& draw) {
  if (!capture_) {
    capture_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     viewport_.w, viewport_.h));
    SDL_SetTextureScaleMode(capture_.get(), SDL_ScaleModeLinear);
  }
  SDL_SetRenderTarget(renderer_, capture_.get());
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  draw();
  SDL_SetRenderTarget(renderer_, nullptr);
  drawTriangles(capture_.get(), corners);
}

}  // namespace park
