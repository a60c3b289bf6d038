#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/graphics/texture.h"
#include "engine/widgets/widget.h"

namespace park {

/// How a button shows a state for which it has no picture of its own.
struct ButtonStandIns {
  /// Without a pressed picture, it swells a little under the finger.
  bool swellsWhenPressed = true;
  /// It is greyed while disabled.
  bool greysWhenDisabled = true;
};

/// A button that shows its picture alone, and its pressed picture under the finger if it has one.
inline constexpr ButtonStandIns kPicturesOnly{.swellsWhenPressed = false, .greysWhenDisabled = false};

/// A picture that is clicked by pressing and releasing on it.
class Button : public Widget {
 public:
  explicit Button(std::string_view picture, std::string_view pressedPicture = {},
                  const ButtonStandIns& standIns = {});

  void onClick(std::function<void()> clicked) { clicked_ = std::move(clicked); }
  void setEnabled(bool enabled) override;
  void setHighlighted(bool highlighted);

 private:
  void pressed(const Touch& touch) override;
  void dragged(const Touch& touch) override;
  void released(const Touch& touch, bool completed) override;

  std::string picture_;
  std::string pressedPicture_;
  ButtonStandIns standIns_;
  /// Both held from the start, so that the pressed picture is decoded in the background before the first
  /// press.
  TexturePtr normalFace_;
  TexturePtr pressedFace_;
  /// Made when it is first needed.
  TexturePtr disabledFace_;
  Sprite* face_;
  std::function<void()> clicked_;
};

}  // namespace park
