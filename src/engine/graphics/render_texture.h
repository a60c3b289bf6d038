#pragma once

#include <optional>
#include <string>

#include "engine/graphics/texture.h"
#include "engine/scene/node.h"

namespace park {

/// A transparent sheet that keeps what is stamped on it, anchored at its centre. Its pixels are held in
/// memory, one to a unit, so they depend neither on the window's size nor on the renderer.
class RenderTexture : public Node {
 public:
  explicit RenderTexture(Size size);

  /// Puts a picture on the sheet, its centre at a point of the sheet's own box. Where stamps overlap the more
  /// opaque one shows, so a trail of them keeps the smooth edge of a single one.
  void stamp(const Texture& picture, Vec2 centre, float scale);
  void clear();

  const Image& image() const { return image_; }
  /// Writes a PNG with alpha. After a failure no file is left.
  bool saveToFile(const std::string& path) const;

 private:
  /// Pixels from the top left; `right` and `bottom` are the first ones outside.
  struct Area {
    int left;
    int top;
    int right;
    int bottom;
  };

  void draw(const DrawContext& context) const override;

  Image image_;
  /// Holds every stamp. Only this much of the sheet is handed to the canvas.
  std::optional<Area> stamped_;
  mutable std::optional<Texture> shown_;
};

}  // namespace park
