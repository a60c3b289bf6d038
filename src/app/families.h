#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace park {

/// A family of games: one way in, and the scenes behind it.
struct Family {
  int number;
  std::string name;
  /// Opens at the page or item where the child left off.
  std::function<ScenePtr()> firstScene;
};

const std::vector<Family>& families();
/// Null for an unknown number.
const Family* findFamily(int number);

}  // namespace park
