#include "drive/scene_index.h"
#include "engine/core/strings.h"
#include "support/game_test.h"

namespace park {
namespace {

TEST(MissingMap, TheSceneIgnoresPlayAndStillLeadsBack) {
  const TemporaryFolder noAssets;
  Driver driver({.assetsFolder = noAssets.path()});
  for (const int family : {101, 102, 103, 104, 402, 406, 410}) {
    const SceneClass& sceneClass = *SceneIndex::all().find(concat("GameSence", family));
    driver.open(sceneClass.create(sceneClass.openings.front()));
    driver.drag({100, 50}, {700, 60});
    driver.wait(3);
    EXPECT_EQ(driver.scene(), sceneClass.name);
    driver.back();
    EXPECT_THAT(driver.scene(), testing::EndsWith("GateSence")) << family;
    driver.settle();
  }
}

}  // namespace
}  // namespace park
