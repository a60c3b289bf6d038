#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace park {

/// "game410_obj1_<number><ending>": the pictures and voices of a fruit.
std::string fruitFile(int number, std::string_view ending);

/// A fruit's big picture with its Chinese and English names, each of which speaks when it is tapped. The card
/// tells about its fruit as it opens. It belongs at the origin of its scene.
class FruitCard : public Node {
 public:
  static constexpr Vec2 kFruitPlace = percent(36, 47);

  explicit FruitCard(int number);

  /// True if the tap asks to close the card.
  bool tap(Vec2 point);

 private:
  void say(std::string_view ending) const;

  int number_;
  Sprite* close_ = nullptr;
  Sprite* fruit_ = nullptr;
  Sprite* chinese_ = nullptr;
  Sprite* english_ = nullptr;
};

}  // namespace park
