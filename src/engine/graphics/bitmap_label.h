#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/graphics/label.h"

namespace park {

/// One line of text in a bitmap font: a text ".fnt" file and the picture that it names.
class BitmapLabel : public TextNode {
 public:
  BitmapLabel(std::string text, std::string_view fontFile);

  /// Multiplies the font's colours.
  void setTint(Color tint) { tint_ = tint; }

 private:
  struct Glyph {
    Rect source;
    /// From the pen position at the top of the line, y down.
    Vec2 offset;
    float advance = 0;
  };

  void readFont(std::string_view fontFile);
  void layOut() override;
  void draw(const DrawContext& context) const override;

  TexturePtr sheet_;
  Color tint_ = kWhite;
  float lineHeight_ = 0;
  std::map<char32_t, Glyph> glyphs_;
  std::vector<const Glyph*> shown_;
};

}  // namespace park
