/*
 * Measures characters and draws lines of text with SDL_ttf. One open font serves both, switched to
 * a large size for measuring and to the wanted size for drawing, so advances and line height are
 * fractions of the em. Each advance is measured once and then kept.
 */
#include "platform/graphics/sdl_typeface.h"

#include <utility>

#include <SDL_ttf.h>

#include "platform/graphics/sdl_images.h"
#include "platform/sdl_handles.h"

namespace park {
namespace {

/// Large, so that whole-pixel metrics are exact enough for any size.
constexpr int kMeasuringSize = 1000;

}  // namespace

struct SdlTypeface::Font {
  Handle<TTF_Font, TTF_CloseFont> handle;
  int size = kMeasuringSize;

  // Changes the size only when it differs from the last, since SDL_ttf drops its cached glyphs on
  // a change.
  TTF_Font* at(int emPixels) {
    if (std::exchange(size, emPixels) != emPixels) TTF_SetFontSize(handle.get(), emPixels);
    return handle.get();
  }
};

SdlTypeface::SdlTypeface(const std::string& path) {
  TTF_Init();
  TTF_Font* const font = TTF_OpenFont(path.c_str(), kMeasuringSize);
  if (!font) return;
  font_ = std::make_unique<Font>();
  font_->handle.reset(font);
  // Hinting would make a line's width depend on the size at which it is drawn.
  TTF_SetFontHinting(font, TTF_HINTING_NONE);
  lineHeight_ = static_cast<float>(TTF_FontHeight(font)) / kMeasuringSize;
}

SdlTypeface::~SdlTypeface() {
  // The font must be closed before TTF_Quit shuts the library down.
  font_.reset();
  TTF_Quit();
}

float SdlTypeface::advance(char32_t character) {
  const auto [entry, isNew] = advances_.try_emplace(character);
  if (isNew) {
    // Without a font this stays, giving 1000 / 1000 = 1 em.
    int pixels = kMeasuringSize;
    if (font_)
      TTF_GlyphMetrics32(font_->at(kMeasuringSize), character, nullptr, nullptr, nullptr, nullptr, &pixels);
    entry->second = static_cast<float>(pixels) / kMeasuringSize;
  }
  return entry->second;
}

Image SdlTypeface::rasterise(const std::string& line, int emPixels) {
  if (!font_) return {};
  const SurfaceHandle surface(
      TTF_RenderUTF8_Blended(font_->at(emPixels), line.c_str(), {255, 255, 255, 255}));
  return surface ? copyPixels(*surface).value_or(Image{}) : Image{};
}

}  // namespace park
