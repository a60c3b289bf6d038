#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <SDL.h>

namespace park {

template <auto destroy>
struct Destroyer {
  void operator()(auto* handle) const { destroy(handle); }
};

/// Owns a C library's object, which `destroy` frees.
template <typename T, auto destroy>
using Handle = std::unique_ptr<T, Destroyer<destroy>>;

using SurfaceHandle = Handle<SDL_Surface, SDL_FreeSurface>;
using TextureHandle = Handle<SDL_Texture, SDL_DestroyTexture>;
using RendererHandle = Handle<SDL_Renderer, SDL_DestroyRenderer>;

/// A failure that keeps the app from starting.
class SdlError : public std::runtime_error {
 public:
  explicit SdlError(const std::string& what) : std::runtime_error(what + " (" + SDL_GetError() + ")") {}
};

}  // namespace park
