// Whatever has happened to its files, the app must not crash.

#include <csignal>
#include <filesystem>
#include <fstream>

#include <sys/resource.h>

#include "app/families.h"
#include "drive/monkey.h"
#include "drive/scene_index.h"
#include "engine/core/strings.h"
#include "platform/host/folders.h"
#include "support/game_test.h"

namespace park {
namespace {

namespace fs = std::filesystem;

// One monkey plays all classes in turn on the same driver, five simulated seconds each, so
// whatever state one class leaves behind is carried into the next.
void playEveryClass(Driver& driver) {
  Monkey monkey(driver, 2);
  for (const SceneClass& sceneClass : SceneIndex::all().classes()) monkey.playIn(sceneClass, 5);
}

// The first keys are complete names and are the same for every family. The loop adds those that
// end in the family's number, such as "pageNo_game4" for family 4.
std::vector<std::string> settingsKeys(int family) {
  std::vector<std::string> keys{"savedItemNo",         "appUseTime_new",      "game580_3_itemNo",
                                "game104_lifeNum",     "game402_hero_x",      "game402_hero_y",
                                "game516_qidString",   "game511_start_count", "game304_point",
                                "game304_gate_star_1", "game407_gate_star_1"};
  for (const char* prefix : {"finishGateId", "pageNo", "itemId", "userMaxSocre", "userLife"}) {
    keys.push_back(concat(prefix, "_game", family));
  }
  return keys;
}

class DamagedSettings : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(DamagedSettings, LeadOnlyToThingsThatExist) {
  Monkey monkey(*this, 3);
  for (const Family& family : families()) {
    SCOPED_TRACE(family.number);
    // Written again for each family and before its scene opens, as play in the family before may
    // have replaced the values.
    for (const std::string& key : settingsKeys(family.number)) settings().setString(key, GetParam());
    open(family.firstScene());
    monkey.play(15);
    // Stops at the first family with something missing; the trace gives its number.
    ASSERT_THAT(missing(), IsEmpty());
  }
}

// Both ends of the int range, where one step further overflows, then zero, and a text that is no
// number and has an empty item between its commas.
INSTANTIATE_TEST_SUITE_P(, DamagedSettings, testing::Values("2147483647", "-2147483648", "0", "many,,9"));

TEST(Damage, CorruptDatabases) {
  const TemporaryFolder data;
  for (const char* file : {"/settings.db", "/user_record.db3"}) {
    // The first 16 bytes are those that open every SQLite file, so the damage lies behind a right
    // signature.
    std::ofstream(data.path() + file) << "SQLite format 3" << '\0' << std::string(9000, '\x10');
  }
  // Started only now, so that it finds the damaged files already in place.
  Driver driver({.dataFolder = data.path()});
  playEveryClass(driver);
  EXPECT_THAT(driver.missing(), IsEmpty());
}

/// Links the files of one folder from another, but for those with one of the extensions, which are cut short.
void copyCutShort(const fs::path& from, const fs::path& to, const std::vector<std::string>& extensions) {
  for (const auto& entry : fs::directory_iterator(from)) {
    const fs::path copy = to / entry.path().filename();
    if (entry.is_directory()) {
      fs::create_directory(copy);
      copyCutShort(entry.path(), copy, extensions);
    } else if (std::ranges::count(extensions, copy.extension().string()) == 0) {
      fs::create_symlink(entry.path(), copy);
    } else {
      // Half of the file, but 3000 bytes at most: 1000 bytes become 500, and 50000 become 3000.
      std::string start(std::min<std::size_t>(entry.file_size() / 2, 3000), '\0');
      std::ifstream(entry.path()).read(start.data(), std::ssize(start));
      std::ofstream(copy) << start;
    }
  }
}

class DamagedAssets : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(DamagedAssets, CutShort) {
  const TemporaryFolder assets;
  copyCutShort(findAssetsFolder(), assets.path(), GetParam());
  Driver driver({.assetsFolder = assets.path()});
  // Coming through without a crash is the whole demand here; missing() is not asked.
  playEveryClass(driver);
}

INSTANTIATE_TEST_SUITE_P(, DamagedAssets,
                         testing::Values(std::vector<std::string>{".png", ".jpg"},
                                         std::vector<std::string>{".mp3", ".tmx", ".fnt", ".plist"}));

/// While it lives, no file of this process can grow.
class FullDisk {
 public:
  FullDisk() {
    // A write beyond the limit raises this signal, which by default ends the process. When it is
    // ignored, the write fails with an ordinary error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before_);
    // Only the soft limit drops to zero. The hard one stays, as an ordinary process could not
    // raise it again in the destructor.
    const rlimit nothing{0, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &nothing);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

 private:
  rlimit before_{};
};

TEST(Damage, AFullDisk) {
  // Made before the driver, so the app's own start already finds that it cannot write.
  const FullDisk full;
  Driver driver;
  playEveryClass(driver);
  settings().setInt("savedItemNo", 4);
  // The value cannot reach the disk, yet it has to hold for the rest of the run.
  EXPECT_EQ(settings().getInt("savedItemNo"), 4);
  EXPECT_THAT(driver.missing(), IsEmpty());
}

}  // namespace
}  // namespace park
