#pragma once

#include <algorithm>

#include "engine/graphics/sprite.h"

namespace park {

/// A picture of which only a percentage is shown. It starts full.
class ProgressBar : public Sprite {
 public:
  enum class Fill { FromLeft, FromBottom };

  explicit ProgressBar(std::string_view picture, Fill fill = Fill::FromLeft) : Sprite(picture), fill_(fill) {}

  float percentage() const { return percentage_; }
  void setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.0f, 100.0f); }

 private:
  void draw(const DrawContext& context) const override {
    const float share = percentage_ / 100;
    drawPart(context, Rect::of(size() * (fill_ == Fill::FromLeft ? Scale{share, 1} : Scale{1, share})));
  }

  Fill fill_;
  float percentage_ = 100;
};

}  // namespace park
