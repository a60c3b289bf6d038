#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/graphics/texture.h"
#include "engine/widgets/widget.h"

namespace park {

/// A picture that is clicked by pressing and releasing on it. It is greyed while disabled.
class Button : public Widget {
 public:
  /// Without a pressed picture the button swells a little under the finger.
  explicit Button(std::string_view picture, std::string_view pressedPicture = {});

  void onClick(std::function<void()> clicked) { clicked_ = std::move(clicked); }
  void setEnabled(bool enabled) override;
  void setHighlighted(bool highlighted);

 private:
  void pressed(const Touch& touch) override;
  void dragged(const Touch& touch) override;
  void released(const Touch& touch, bool completed) override;

  std::string picture_;
  std::string pressedPicture_;
  /// Made when it is first needed.
  TexturePtr disabledFace_;
  Sprite* face_;
  std::function<void()> clicked_;
};

}  // namespace park
