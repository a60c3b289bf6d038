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

  static std::unique_ptr<Font> open(const std::string& path) {
    TTF_Font* const font = TTF_OpenFont(path.c_str(), kMeasuringSize);
    if (!font) return nullptr;
    // Hinting would make a line's width depend on the size at which it is drawn.
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    auto opened = std::make_unique<Font>();
    opened->handle.reset(font);
    return opened;
  }

  TTF_Font* at(int emPixels) {
    if (std::exchange(size, emPixels) != emPixels) TTF_SetFontSize(handle.get(), emPixels);
    return handle.get();
  }
};

SdlTypeface::SdlTypeface(const std::string& path) : path_(path) {
  TTF_Init();
  std::unique_ptr<Font> font = Font::open(path);
  if (!font) return;
  readable_ = true;
  lineHeight_ = static_cast<float>(TTF_FontHeight(font->handle.get())) / kMeasuringSize;
  opened_ = 1;
  giveBack(std::move(font));
}

SdlTypeface::~SdlTypeface() {
  idle_.clear();
  TTF_Quit();
}

float SdlTypeface::advance(char32_t character) {
  const auto [entry, isNew] = advances_.try_emplace(character);
  if (isNew) {
    int pixels = kMeasuringSize;
    if (std::unique_ptr<Font> font = readable_ ? takeFont() : nullptr) {
      TTF_GlyphMetrics32(font->at(kMeasuringSize), character, nullptr, nullptr, nullptr, nullptr, &pixels);
      giveBack(std::move(font));
    }
    entry->second = static_cast<float>(pixels) / kMeasuringSize;
  }
  return entry->second;
}

std::unique_ptr<SdlTypeface::Font> SdlTypeface::takeFont() {
  constexpr int kMostFonts = 3;
  std::unique_lock lock(mutex_);
  given_.wait(lock, [this] { return !idle_.empty() || opened_ < kMostFonts; });
  if (idle_.empty()) {
    // Opening a font touches what all of them share, so it is done under the lock.
    std::unique_ptr<Font> font = Font::open(path_);
    if (font) ++opened_;
    return font;
  }
  std::unique_ptr<Font> font = std::move(idle_.back());
  idle_.pop_back();
  return font;
}

void SdlTypeface::giveBack(std::unique_ptr<Font> font) {
  {
    const std::scoped_lock lock(mutex_);
    idle_.push_back(std::move(font));
  }
  given_.notify_one();
}

Image SdlTypeface::rasterise(const std::string& line, int emPixels) {
  if (!readable_) return {};
  std::unique_ptr<Font> font = takeFont();
  if (!font) return {};
  const SurfaceHandle surface(TTF_RenderUTF8_Blended(font->at(emPixels), line.c_str(), {255, 255, 255, 255}));
  giveBack(std::move(font));
  return surface ? copyPixels(*surface).value_or(Image{}) : Image{};
}

std::shared_future<Image> SdlTypeface::rasteriseAhead(const std::string& line, int emPixels) {
  return std::async(std::launch::async, [this, line, emPixels] { return rasterise(line, emPixels); }).share();
}

}  // namespace park
