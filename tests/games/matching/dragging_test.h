/*
 * Gives the tests of the dragging games a shared way to carry a picture, and two matchers they
 * use.
 */
#pragma once

#include "common/game_util.h"
#include "engine/core/strings.h"
#include "support/game_test.h"

namespace park {

using testing::MatchesRegex;
using testing::SizeIs;

class DraggingTest : public GameTest {
 protected:
  /// Takes three frames.
  void carry(std::string_view picture, Vec2 to) {
    down(placeOf(picture));
    move(to);
    up(to);
  }
};

}  // namespace park
