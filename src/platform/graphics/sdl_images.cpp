#include "platform/graphics/sdl_images.h"

#include <fstream>

#include <SDL_image.h>

#include "platform/graphics/image_surface.h"
#include "platform/sdl_handles.h"

namespace park {
namespace {

constexpr int kPixelBytes = sizeof(Color);

/// A JPEG is a run of segments, each a marker and its length; the size is in the header of the frame, and a
/// whole file ends with the marker of its end.
std::optional<Size> peekJpegSize(SDL_RWops* file) {
  constexpr int kMostSegments = 64;
  SDL_RWseek(file, -2, RW_SEEK_END);
  if (SDL_ReadBE16(file) != 0xFFD9) return std::nullopt;
  SDL_RWseek(file, 2, RW_SEEK_SET);
  for (int segment = 0; segment < kMostSegments; ++segment) {
    const Uint16 marker = SDL_ReadBE16(file);
    const Uint16 length = SDL_ReadBE16(file);
    if ((marker & 0xFF00) != 0xFF00 || length < 2) return std::nullopt;
    // Every start of a frame but those numbered 4, 8 and 12, which are other tables.
    const int kind = marker & 0xF;
    if ((marker & 0xF0) == 0xC0 && kind != 4 && kind != 8 && kind != 12) {
      SDL_ReadU8(file);  // The bits to a sample.
      const Uint16 height = SDL_ReadBE16(file);
      const Uint16 width = SDL_ReadBE16(file);
      return width > 0 && height > 0 ? std::optional(Size{width, height}) : std::nullopt;
    }
    SDL_RWseek(file, length - 2, RW_SEEK_CUR);
  }
  return std::nullopt;
}

}  // namespace

SdlImages::SdlImages() {
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

SdlImages::~SdlImages() {
  IMG_Quit();
}

std::optional<Image> SdlImages::decode(const std::string& path) const {
  const SurfaceHandle surface(IMG_Load(path.c_str()));
  return surface ? copyPixels(*surface) : std::nullopt;
}

std::optional<Size> SdlImages::peekSize(const std::string& path) const {
  // A PNG begins with a chunk that holds its width and height, and ends with one named IEND and its checksum.
  const Handle<SDL_RWops, SDL_RWclose> file(SDL_RWFromFile(path.c_str(), "rb"));
  if (file && IMG_isJPG(file.get())) return peekJpegSize(file.get());
  if (!file || !IMG_isPNG(file.get())) return std::nullopt;
  SDL_RWseek(file.get(), 16, RW_SEEK_SET);
  const Size size{SDL_ReadBE32(file.get()), SDL_ReadBE32(file.get())};
  SDL_RWseek(file.get(), -8, RW_SEEK_END);
  if (SDL_ReadLE32(file.get()) != SDL_FOURCC('I', 'E', 'N', 'D')) return std::nullopt;
  return size;
}

bool SdlImages::writePng(const Image& image, const std::string& path) const {
  const SurfaceHandle surface = viewOf(image);
  if (!surface) return false;
  // Encoded in memory first: the encoder does not notice a disk that fills up under it.
  std::vector<char> encoded(image.pixels.size() * (kPixelBytes + 1) + 4096);
  const Handle<SDL_RWops, SDL_RWclose> memory(
      SDL_RWFromMem(encoded.data(), static_cast<int>(encoded.size())));
  if (IMG_SavePNG_RW(surface.get(), memory.get(), 0) != 0) return false;

  std::ofstream file(path, std::ios::binary);
  file.write(encoded.data(), SDL_RWtell(memory.get()));
  file.close();
  return file.good();
}

SurfaceHandle viewOf(const Image& image) {
  return SurfaceHandle(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.pixels.data()),
                                                          image.width, image.height, 8 * kPixelBytes,
                                                          image.width * kPixelBytes, SDL_PIXELFORMAT_RGBA32));
}

std::optional<Image> copyPixels(SDL_Surface& surface) {
  // A palette or a colour key needs a whole conversion; other pixels are converted as they are copied.
  if (SDL_ISPIXELFORMAT_INDEXED(surface.format->format) || SDL_HasColorKey(&surface)) {
    const SurfaceHandle converted(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    return converted ? copyPixels(*converted) : std::nullopt;
  }
  Image image(surface.w, surface.h);
  if (SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch,
                        SDL_PIXELFORMAT_RGBA32, image.pixels.data(), surface.w * kPixelBytes) != 0) {
    return std::nullopt;
  }
  return image;
}

}  // namespace park
