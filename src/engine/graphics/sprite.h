#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/texture.h"
#include "engine/scene/node.h"

namespace park {

/// A picture, anchored at its centre.
class Sprite : public Node {
 public:
  explicit Sprite(std::string_view picture) : Sprite(texture(picture)) {}
  explicit Sprite(TexturePtr texture);

  const std::string& picture() const { return texture_->name(); }

  /// Swaps the texture. Place, scale and rectangle stay, so the box does not change.
  void setTexture(std::string_view picture);
  /// Shows the whole of another picture, at that picture's own size.
  void setPicture(std::string_view picture);
  void setPicture(TexturePtr texture);
  /// Shows only this part of the texture, given in its pixels from the top left.
  void setTextureRect(const Rect& rect);
  const Rect& textureRect() const { return rect_; }

  /// Mirrors the picture within its box; children are not mirrored.
  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  /// Multiplies the picture's colours.
  void setTint(Color tint) { tint_ = tint; }
  /// The picture that is likely to be shown next in the same place, as the next frame of an animation, or
  /// null. The canvas may get it ready ahead; showing another picture forgets it.
  void setComing(TexturePtr texture) { coming_ = std::move(texture); }

 protected:
  void draw(const DrawContext& context) const override;
  /// Draws only `part` of the sprite's own box.
  void drawPart(const DrawContext& context, const Rect& part) const;

 private:
  TexturePtr texture_;
  TexturePtr coming_;
  Rect rect_;
  bool flippedX_ = false;
  Color tint_ = kWhite;
};

}  // namespace park
