#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/graphics/label.h"
#include "engine/widgets/widget.h"

namespace park {

struct EditBoxStyle {
  Size size;
  /// Stretched to the size with its corners kept as they are.
  std::string_view background;
  std::string placeholder;
  Color placeholderColor;
  /// In characters, not bytes.
  std::size_t maxLength = 0;
};

/// A box for several lines of typed text. A tap on it starts the editing and a tap elsewhere ends it.
class EditBox : public Widget {
 public:
  explicit EditBox(const EditBoxStyle& style);
  ~EditBox() override;

  /// UTF-8.
  std::string text() const;
  void onChange(std::function<void()> changed) { changed_ = std::move(changed); }

  void setEnabled(bool enabled) override;
  TouchResponse offerTouch(const Touch& touch) override;
  void textEdited(const TextEdit& edit) override;

 private:
  void released(const Touch& touch, bool completed) override;
  void draw(const DrawContext& context) const override;
  void setFocused(bool focused);
  void insert(std::string_view typed);
  void showText();

  TexturePtr background_;
  std::size_t maxLength_;
  Node* window_;
  Label* label_;
  Label* placeholder_;
  Node* caret_;
  std::u32string text_;
  std::string composition_;
  bool focused_ = false;
  std::function<void()> changed_;
};

}  // namespace park
