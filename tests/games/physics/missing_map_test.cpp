#include <filesystem>
#include <fstream>

#include "drive/scene_index.h"
#include "engine/core/strings.h"
#include "engine/graphics/texture_cache.h"
#include "platform/host/folders.h"
#include "support/game_test.h"

namespace park {
namespace {

namespace fs = std::filesystem;
using namespace std::literals;

constexpr std::string_view kTruncatedMap =
    R"(<map tilewidth="40" tileheight="40" height="1"><layer name="blo)";
/// It has the layers and the group that the games look for, but no hero and no goal.
constexpr std::string_view kBareMap = R"(<map tilewidth="40" tileheight="40" height="1">
  <layer name="blocks" width="1" height="1"><data encoding="csv">0</data></layer>
  <layer name="roads" width="1" height="1"><data encoding="csv">1</data></layer>
  <objectgroup name="objs"/>
</map>)";

/// Fills a folder with the back buttons, the list of the sizes of pictures and, unless `tmx` is empty, with
/// that text as the family's first map.
void prepareAssets(const fs::path& folder, int family, std::string_view tmx) {
  for (const std::string_view file : {"btn_fallback.png"sv, "btn_fallback4.png"sv, kPictureSizesFile}) {
    fs::copy_file(fs::path(findAssetsFolder()) / file, folder / file);
  }
  if (tmx.empty()) return;
  std::ofstream(folder / concat("game", family, family == 402 ? "_gate.tmx" : "_gate1.tmx")) << tmx;
}

void tapBackButton(Driver& driver) {
  for (const ShownNode& node : driver.nodes()) {
    if (node.picture && node.picture->starts_with("btn_fallback")) return driver.tap(node.box.centre());
  }
}

TEST(MissingMap, TheSceneIgnoresPlayAndStillLeadsBack) {
  for (const int family : {101, 102, 103, 104, 402, 406, 410}) {
    for (const std::string_view tmx : {std::string_view(), kTruncatedMap, kBareMap}) {
      SCOPED_TRACE(concat(family, " with the map ", tmx));
      const TemporaryFolder folder;
      prepareAssets(folder.path(), family, tmx);
      Driver driver({.assetsFolder = folder.path()});
      const SceneClass& sceneClass = *SceneIndex::all().find(concat("GameSence", family));
      driver.open(sceneClass.create(sceneClass.openings.front()));
      driver.drag({100, 50}, {700, 60});
      driver.wait(3);
      EXPECT_EQ(driver.scene(), sceneClass.name);
      tapBackButton(driver);
      EXPECT_THAT(driver.scene(), testing::EndsWith("GateSence"));
    }
  }
}

}  // namespace
}  // namespace park
