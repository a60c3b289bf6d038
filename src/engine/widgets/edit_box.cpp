/*
 * Edits text at its end and shows it in a clipped window over a stretched background. Finished
 * text is kept as code points, and the text an input method is still composing is kept apart from
 * it; the label shows both in a row. Focus switches the platform's text input and the caret on and
 * off, and edits that arrive without it are ignored. Each change of text or focus ends in
 * showText, which places the label and the caret anew.
 */
#include "engine/widgets/edit_box.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/strings.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/draw_node.h"
#include "engine/platform.h"
#include "engine/scene/actions.h"

namespace park {
namespace {

constexpr float kPadding = 18;
/// Room at the end of a full line.
constexpr float kFontSize = 30;
// The text wraps this much short of the window's width, so that the caret still fits after a full
// line.
constexpr float kCaretWidth = 2;

class ClippingWindow : public Layout {
 public:
  using Layout::Layout;
  bool clipsChildren() const override { return true; }
};

/// The four edges of three slices along a length whose outer slices are `border` long.
std::array<float, 4> sliceEdges(float length, float border) {
  return {0, border, length - border, length};
}

}  // namespace

EditBox::EditBox(const EditBoxStyle& style)
    : background_(texture(style.background)), maxLength_(style.maxLength) {
  setSize(style.size);
  const Size inner{style.size.width - 2 * kPadding, style.size.height - 2 * kPadding};
  // The window hangs by its top edge, so that cutting it to whole lines below takes the space from
  // the bottom.
  window_ = add(std::make_unique<ClippingWindow>(inner), {style.size.width / 2, style.size.height - kPadding},
                {.anchor = Vec2{0.5f, 1}});

  const auto addText = [&](const std::string& text, Color color) {
    return window_->addLabel(text, {0, inner.height},
                             {.size = kFontSize, .color = color, .box = {inner.width - kCaretWidth, 0}},
                             {.anchor = Vec2{0, 1}});
  };
  placeholder_ = addText(style.placeholder, style.placeholderColor);
  label_ = addText("", kBlack);

  // The window holds whole lines, so that no edge of a line that has scrolled away shows along its top.
  const float lineHeight = label_->lineHeight();
  // An inner height of 100 with lines of 36 has room for 2 lines, so the window becomes 72 high.
  // One line is kept even if the box is lower than that.
  window_->setSize({inner.width, std::max(1.0f, std::floor(inner.height / lineHeight)) * lineHeight});
  // The placeholder was placed for the uncut height and must move to the new top. showText does
  // the same for the label.
  placeholder_->setPosition({0, window_->size().height});

  auto* caret = window_->add(std::make_unique<DrawNode>(kCaretWidth), {}, {.visible = false});
  caret->drawLine({kCaretWidth / 2, 0}, {kCaretWidth / 2, label_->lineHeight()}, kBlack);
  caret_ = caret;
  showText();
}

// A box that goes away while being edited must still end the text input that setFocused began.
EditBox::~EditBox() {
  if (focused_) platform().shell.endTextInput();
}

std::string EditBox::text() const {
  return encodeUtf8(text_);
}

void EditBox::setEnabled(bool enabled) {
  Widget::setEnabled(enabled);
  if (!enabled) setFocused(false);
}

// The focus is dropped before the widget decides about the touch, so a touch outside ends the
// editing even if this box does not take it.
TouchResponse EditBox::offerTouch(const Touch& touch) {
  if (!contains(touch.point)) setFocused(false);
  return Widget::offerTouch(touch);
}

void EditBox::released(const Touch& touch, bool completed) {
  if (completed && contains(touch.point)) setFocused(true);
}

// The early return keeps beginTextInput and endTextInput in pairs. Composed text that was not yet
// inserted is dropped at either change.
void EditBox::setFocused(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  composition_.clear();
  caret_->stopAllActions();
  caret_->setVisible(focused);
  if (focused) {
    caret_->run(repeatForever(blink(1, 1)));
    platform().shell.beginTextInput(viewBox());
  } else {
    platform().shell.endTextInput();
  }
  showText();
}

// An insert can only lengthen the text and a deletion only shorten it, so comparing lengths is
// enough to notice a change. Composing, or typing into a full box, does not call `changed_`. The
// callback comes after showText, when the box already shows the new text.
void EditBox::textEdited(const TextEdit& edit) {
  if (!focused_) return;
  const std::size_t lengthBefore = text_.size();
  switch (edit.kind) {
    case TextEdit::Kind::Insert:
      composition_.clear();
      insert(edit.text);
      break;
    case TextEdit::Kind::Compose:
      composition_ = edit.text;
      break;
    case TextEdit::Kind::DeleteBackward:
      // Taking off one code point removes a whole character such as é, which is two bytes in
      // UTF-8. While something is being composed, the finished text stays untouched.
      if (composition_.empty() && !text_.empty()) text_.pop_back();
      break;
  }
  showText();
  if (text_.size() != lengthBefore && changed_) changed_();
}

// Control characters below the space are dropped, except the line break. The limit is checked per
// character, so a long paste is cut: with 3 of 5 places taken, 4 typed characters add 2.
void EditBox::insert(std::string_view typed) {
  for (const char32_t character : decodeUtf8(typed)) {
    const bool printable = character >= U' ' || character == U'\n';
    if (printable && text_.size() < maxLength_) text_ += character;
  }
}

void EditBox::showText() {
  label_->setText(text() + composition_);
  placeholder_->setVisible(label_->text().empty());

  // The text scrolls up so that its last line stays in sight.
  const float height = label_->lineHeight() * static_cast<float>(label_->lines().size());
  // `top` is the label's upper edge. In a window 72 high with lines of 36, one line gives 72 and
  // puts the caret at 36; four lines give 144, so the first two lie above the window and the last
  // stands at its bottom.
  const float top = std::max(window_->size().height, height);
  label_->setPosition({0, top});
  caret_->setPosition({label_->lines().back().width, top - height});
}

void EditBox::draw(const DrawContext& context) const {
  const Size picture = background_->size();
  // A third of the shorter side, in whole pixels, leaves a middle slice that is not empty. A
  // picture under 3 pixels gives 0 and is not drawn, as its slices would lead to a division by
  // zero.
  const float border = static_cast<float>(static_cast<int>(std::min(picture.width, picture.height) / 3));
  if (border == 0) return;
  const auto sourceX = sliceEdges(picture.width, border);
  const auto sourceY = sliceEdges(picture.height, border);
  const auto boxX = sliceEdges(size().width, border);
  const auto boxY = sliceEdges(size().height, border);

  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Row 0 is the bottom slice of the box, but the picture is measured from its top. With a
      // height of 30 and a border of 10, row 0 reads from 20 to 30.
      const Rect source{sourceX[column], picture.height - sourceY[row + 1],
                        sourceX[column + 1] - sourceX[column], sourceY[row + 1] - sourceY[row]};
      // Corners come out at scale 1, the edges stretch along one axis and the middle along both.
      const Scale stretch{(boxX[column + 1] - boxX[column]) / source.width,
                          (boxY[row + 1] - boxY[row]) / source.height};
      const Transform toBox = Transform::translation({boxX[column], boxY[row]}) * Transform::scaling(stretch);
      background_->draw(context.canvas, source, context.toView * toBox, kWhite.faded(context.opacity));
    }
  }
}

}  // namespace park
