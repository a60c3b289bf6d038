#pragma once

#include <string>
#include <vector>

#include "engine/graphics/text_layout.h"
#include "engine/graphics/texture.h"
#include "engine/scene/node.h"

namespace park {

/// A node that shows a text, anchored at its centre.
class TextNode : public Node {
 public:
  const std::string& text() const { return text_; }
  void setText(std::string text);

 protected:
  TextNode() { setAnchor({0.5f, 0.5f}); }

  /// Arranges the new text and sets the node's size.
  virtual void layOut() = 0;

 private:
  std::string text_;
};

struct TextStyle {
  float size = 30;
  Color color = kWhite;
  /// The text starts at the box's top left and wraps at its width. A side of 0 follows the text.
  Size box;
};

/// Text in the bundled font, which stands for every font name. It is rasterised for the size at which it
/// reaches the screen.
class Label : public TextNode {
 public:
  Label(std::string text, const TextStyle& style);

  Color color() const { return style_.color; }
  void setColor(Color color) { style_.color = color; }

  const std::vector<TextLine>& lines() const { return lines_; }
  float lineHeight() const;

 private:
  void layOut() override;
  void draw(const DrawContext& context) const override;
  void rasteriseFor(float emPixels) const;
  /// The bottom left corner of a line within the label's box.
  Vec2 lineOrigin(std::size_t index) const;

  TextStyle style_;
  std::vector<TextLine> lines_;
  mutable std::vector<Texture> rasters_;
  mutable float rasterEmPixels_ = 0;
};

}  // namespace park
