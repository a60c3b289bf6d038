#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/graphics/image.h"

namespace park {

class Canvas;
class PendingImage;
class TextureCache;

/// A named picture that can be drawn. It is always filtered smoothly.
///
/// Its size is in units of the view, and its pixels may be more or fewer than that: a picture has a density,
/// its pixels to a unit of the view along each axis. Everything but the canvas works in units of the view.
class Texture {
 public:
  /// What the canvas keeps for a texture once it has drawn it.
  struct Upload {
    virtual ~Upload() = default;
  };

  /// One pixel to a unit of the view.
  Texture(std::string name, Image image)
      : name_(std::move(name)), size_(image.size()), image_(std::move(image)) {}
  Texture(std::string name, Size size, Image image)
      : name_(std::move(name)), size_(size), image_(std::move(image)) {}
  /// A scene can be laid out from the size while the pixels are still being decoded. With a cache, the
  /// picture is decoded again when the canvas wants more or fewer pixels.
  Texture(std::string name, Size size, std::shared_ptr<const PendingImage> pending,
          TextureCache* cache = nullptr);

  const std::string& name() const { return name_; }
  /// In units of the view.
  Size size() const { return size_; }
  bool isDecoded() const;
  /// Waits for the pixels if need be.
  const Image& image() const;
  /// True for a picture that is missing or does not decode.
  bool isEmpty() const { return image().pixels.empty(); }
  /// Pixels of the image to a unit of the view. Waits for the pixels.
  Scale density() const;

  /// Draws `part` of the picture, given in units of the view from its top left; `toView` maps that part, with
  /// its bottom left corner at the origin and in units of the view, into the view.
  void draw(Canvas& canvas, const Rect& part, const Transform& toView, Color tint) const;
  /// Tells the canvas that the picture is likely to be drawn so soon; nothing if it is still being decoded.
  void prepare(Canvas& canvas, const Rect& part, const Transform& toView, Color tint) const;

  std::unique_ptr<Upload>& upload() const { return upload_; }

 private:
  /// `part` in the texture's pixels, and `toView` from them.
  struct InPixels {
    Rect source;
    Transform toView;
  };
  InPixels inPixels(const Rect& part, const Transform& toView) const;
  /// Takes in pixels decoded anew, and asks for them when the canvas wants another density.
  void suit(int density) const;

  std::string name_;
  Size size_;
  Image image_;
  TextureCache* cache_ = nullptr;
  mutable std::shared_ptr<const PendingImage> pending_;
  mutable std::shared_ptr<const PendingImage> replacement_;
  mutable int suitedTo_ = 0;
  mutable std::unique_ptr<Upload> upload_;
};

using TexturePtr = std::shared_ptr<const Texture>;

/// The picture of that name (or absolute path) from the texture cache, loaded if need be. Never null.
TexturePtr texture(std::string_view name);

}  // namespace park
