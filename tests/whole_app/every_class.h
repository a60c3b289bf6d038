/*
 * Lets a test run once for each class of the scene index: the class's name is the test's parameter
 * and also its printed name, and sceneClass() finds the class again by it.
 */
#pragma once

#include <string>
#include <vector>

#include "drive/scene_index.h"
#include "support/game_test.h"

namespace park {

/// A test that runs once for each scene class.
class EveryClass : public GameTest, public testing::WithParamInterface<std::string> {
 public:
  static auto names() {
    std::vector<std::string> names;
    for (const SceneClass& each : SceneIndex::all().classes()) names.push_back(each.name);
    return testing::ValuesIn(names);
  }
  static std::string nameOf(const testing::TestParamInfo<std::string>& info) { return info.param; }

 protected:
  const SceneClass& sceneClass() const { return *SceneIndex::all().find(GetParam()); }
};

}  // namespace park
