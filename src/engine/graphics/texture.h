#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/geometry.h"
#include "engine/graphics/image.h"

namespace park {

/// A named picture that can be drawn. It is always filtered smoothly.
class Texture {
 public:
  /// What the canvas keeps for a texture once it has drawn it.
  struct Upload {
    virtual ~Upload() = default;
  };

  Texture(std::string name, Image image) : name_(std::move(name)), image_(std::move(image)) {}

  const std::string& name() const { return name_; }
  const Image& image() const { return image_; }
  Size size() const { return {image_.width, image_.height}; }
  /// True for a picture that is missing or does not decode.
  bool isEmpty() const { return image_.pixels.empty(); }

  std::unique_ptr<Upload>& upload() const { return upload_; }

 private:
  std::string name_;
  Image image_;
  mutable std::unique_ptr<Upload> upload_;
};

using TexturePtr = std::shared_ptr<const Texture>;

/// The picture of that name (or absolute path) from the texture cache, loaded if need be. Never null.
TexturePtr texture(std::string_view name);

}  // namespace park
