#pragma once

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "engine/storage/settings.h"
#include "engine/storage/texts.h"

namespace park {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// A test that plays the real app on an empty data folder. It fails if anything was missing.
class GameTest : public testing::Test, public Driver {
 protected:
  void TearDown() override;

  /// The shown sprites whose picture's name starts with `prefix`, in drawing order.
  std::vector<ShownNode> pictures(std::string_view prefix) const;
  bool shows(std::string_view picturePrefix) const { return !pictures(picturePrefix).empty(); }
  /// The box of the first such sprite. Without one the test ends.
  Rect boxOf(std::string_view picturePrefix) const;
  Vec2 placeOf(std::string_view picturePrefix) const { return boxOf(picturePrefix).centre(); }
  void tapPicture(std::string_view picturePrefix) { tap(placeOf(picturePrefix)); }

  // These also wait until the next scene has arrived.

  void goThrough(std::string_view buttonPrefix);
  void goBack();

  /// The shown labels' texts, in drawing order.
  std::vector<std::string> labels() const;
  /// The pictures' names and the labels' texts that are drawn after the first sprite whose picture's name
  /// starts with `picturePrefix`, so over it. Without one the test ends.
  std::vector<std::string> drawnAfter(std::string_view picturePrefix) const;
  /// The box of the first label with exactly this text. Without one the test ends.
  Rect boxOfText(std::string_view text) const;

  /// The view's pixels inside a box of it, row by row from the top.
  std::vector<Color> pixelsIn(const Rect& box);
  /// The highest alpha, 0 to 255, of a shown sprite's own picture where it lies over a box of the view, 0
  /// where it does not. For an upright sprite that shows its whole picture.
  static int inkOver(const ShownNode& sprite, const Rect& box);

  /// Runs frames until `done()`, and says whether that happened in time.
  bool waitUntil(const std::function<bool()>& done, double seconds);
};

std::ostream& operator<<(std::ostream& out, Vec2 point);
std::ostream& operator<<(std::ostream& out, const Rect& rect);
std::ostream& operator<<(std::ostream& out, const ShownNode& shown);

}  // namespace park
