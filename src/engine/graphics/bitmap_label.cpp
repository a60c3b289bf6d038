/*
 * Reads a text font description into a table of glyphs, then shows a string as a row of pictures
 * cut from one sheet. The constructor reads the font before it sets the text, because layOut()
 * looks characters up in that table. layOut() collects the glyphs and the width, and draw() walks
 * the collected glyphs with a pen.
 */
#include "engine/graphics/bitmap_label.h"

#include "engine/core/strings.h"
#include "engine/graphics/canvas.h"
#include "engine/storage/assets.h"

namespace park {
namespace {

/// The value in a line of the form `tag key=value key="value"`.
std::string field(const std::string& line, std::string_view key) {
  // The leading space keeps a key from matching the tail of a longer one.
  const std::string marker = concat(" ", key, "=");
  const std::size_t found = line.find(marker);
  if (found == std::string::npos) return {};
  const std::size_t start = found + marker.size();
  // At the end of the line the search gives npos, and substr then takes all that is left.
  std::string value = line.substr(start, line.find_first_of(" \r", start) - start);
  std::erase(value, '"');
  return value;
}

}  // namespace

BitmapLabel::BitmapLabel(std::string text, std::string_view fontFile) {
  readFont(fontFile);
  setText(std::move(text));
}

void BitmapLabel::readFont(std::string_view fontFile) {
  for (const std::string& line : split(assets().read(fontFile), '\n')) {
    const auto number = [&](std::string_view key) {
      return static_cast<float>(parseInt(field(line, key)).value_or(0));
    };
    if (line.starts_with("common ")) {
      lineHeight_ = number("lineHeight");
    } else if (line.starts_with("page ")) {
      // Glyphs are cut to the sheet's size, so "char" lines that come before the sheet is known
      // are skipped.
      sheet_ = texture(field(line, "file"));
    } else if (line.starts_with("char ") && sheet_) {
      const Rect source{number("x"), number("y"), number("width"), number("height")};
      glyphs_[parseInt(field(line, "id")).value_or(0)] = {source.intersection(Rect::of(sheet_->size())),
                                                          {number("xoffset"), number("yoffset")},
                                                          number("xadvance")};
    }
  }
}

void BitmapLabel::layOut() {
  shown_.clear();
  float width = 0;
  for (const char32_t character : decodeUtf8(text())) {
    const auto found = glyphs_.find(character);
    if (found == glyphs_.end()) continue;
    // These pointers stay valid because a map does not move its entries when others are added.
    shown_.push_back(&found->second);
    width += found->second.advance;
  }
  setSize({width, lineHeight_});
}

void BitmapLabel::draw(const DrawContext& context) const {
  float pen = 0;
  for (const Glyph* glyph : shown_) {
    // Font offsets run down from the top of the line, while the node's y runs up. With a line
    // height of 40, an offset of 5 and a glyph 20 high, the bottom edge lies at 15.
    const Vec2 corner{pen + glyph->offset.x, lineHeight_ - glyph->offset.y - glyph->source.height};
    sheet_->draw(context.canvas, glyph->source, context.toView * Transform::translation(corner),
                 tint_.faded(context.opacity));
    pen += glyph->advance;
  }
}

}  // namespace park
