#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/strings.h"
#include "support/game_test.h"

namespace park {

/// Plays the quick games from what is on the screen, as a child would.
class QuickplayTest : public GameTest {
 protected:
  /// No balloon or button is ever here.
  static constexpr Vec2 kEmptySky = percent(50, 95);

  void play(ScenePtr scene) {
    playing_ = scene.get();
    open(std::move(scene));
  }

  /// Fingers that land in the scene of `play` with no frame between them.
  void touchAtOnce(const std::vector<Vec2>& points) {
    for (const Vec2 point : points) playing_->offerTouch({.point = point});
  }

  /// Moves a shown sprite of the scene, so that its box overlaps another's.
  static void moveTo(const ShownNode& shown, Vec2 place) {
    const_cast<Node*>(shown.node)->setPosition(place);
  }

  void tapTimes(Vec2 point, int times) {
    for (int i = 0; i < times; ++i) tap(point);
  }

  /// The places of the numbers on balloons, from the smallest number up.
  std::vector<Vec2> numbersUpwards() const {
    std::vector<int> numbers;
    for (const std::string& text : labels()) {
      if (const auto number = parseInt(text)) numbers.push_back(*number);
    }
    std::ranges::sort(numbers);
    std::vector<Vec2> places;
    for (const int number : numbers) places.push_back(boxOfText(std::to_string(number)).centre());
    return places;
  }

  std::vector<Vec2> numbersDownwards() const {
    const std::vector<Vec2> upwards = numbersUpwards();
    return {upwards.rbegin(), upwards.rend()};
  }

 private:
  Scene* playing_ = nullptr;
};

}  // namespace park
