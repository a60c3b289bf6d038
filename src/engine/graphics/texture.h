#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/geometry.h"
#include "engine/graphics/image.h"

namespace park {

class PendingImage;

/// A named picture that can be drawn. It is always filtered smoothly.
class Texture {
 public:
  /// What the canvas keeps for a texture once it has drawn it.
  struct Upload {
    virtual ~Upload() = default;
  };

  Texture(std::string name, Image image)
      : name_(std::move(name)), size_(image.width, image.height), image_(std::move(image)) {}
  /// A scene can be laid out from the size while the pixels are still being decoded.
  Texture(std::string name, Size size, std::shared_ptr<const PendingImage> pending)
      : name_(std::move(name)), size_(size), pending_(std::move(pending)) {}

  const std::string& name() const { return name_; }
  Size size() const { return size_; }
  bool isDecoded() const;
  /// Waits for the pixels if need be.
  const Image& image() const;
  /// True for a picture that is missing or does not decode.
  bool isEmpty() const { return image().pixels.empty(); }

  std::unique_ptr<Upload>& upload() const { return upload_; }

 private:
  std::string name_;
  Size size_;
  Image image_;
  std::shared_ptr<const PendingImage> pending_;
  mutable std::unique_ptr<Upload> upload_;
};

using TexturePtr = std::shared_ptr<const Texture>;

/// The picture of that name (or absolute path) from the texture cache, loaded if need be. Never null.
TexturePtr texture(std::string_view name);

}  // namespace park
