/*
 * Checks the services that outlive a scene: music, the record of missing things and the settings
 * file. Sound runs on simulated time without a device, while the settings tests work on real files
 * and open them anew to see what was truly stored.
 */
#include <csignal>
#include <filesystem>
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/audio.h"
#include "engine/graphics/bitmap_label.h"
#include "stage.h"

namespace park {
namespace {

using Sound = Stage;

TEST_F(Sound, MusicPlaysUntilItsNaturalEndWithoutADevice) {
  audio().playMusicOnce("result_success.mp3");
  wait(0.3);
  // Neither stopping the effects nor changing the scene may end the music; only its own length
  // does, within the ten seconds below.
  audio().stopAllEffects();
  open(std::make_unique<Scene>("Next"));
  EXPECT_TRUE(audio().isMusicPlaying());
  wait(10);
  EXPECT_FALSE(audio().isMusicPlaying());

  audio().loopMusic("result_success.mp3");
  wait(20);
  EXPECT_TRUE(audio().isMusicPlaying());
}

TEST(Missing, ThingsAreEmptyAndNoted) {
  Driver driver;
  EXPECT_EQ(Sprite("no.png").size(), Size());
  EXPECT_EQ(BitmapLabel("40", "no.fnt").size(), Size());
  EXPECT_EQ(texts().get("no_text"), "");
  EXPECT_EQ(texts().getInt("no_number"), 0);
  audio().playEffect("no_effect.mp3");
  audio().loopMusic("no_music.mp3");
  EXPECT_FALSE(audio().isMusicPlaying());
  // The names come back sorted and not in the order of the calls: "no.png" was asked for first.
  EXPECT_THAT(driver.missing(),
              ElementsAre("no.fnt", "no.png", "no_effect.mp3", "no_music.mp3", "no_number", "no_text"));
}

TEST(SettingsFile, AFinishedWriteSurvivesAKill) {
  const TemporaryFolder folder;
  const std::string path = folder.path() + "/settings.db";
  if (fork() == 0) {
    Settings store(path);
    store.setInt("gate", 7);
    store.setString("order", "3,'1',2");
    // The child dies here without running the destructor of its store, so the parent finds only
    // what the two calls had already written.
    raise(SIGKILL);
  }
  // The child must be gone before the file is opened, or the parent could read it too early.
  wait(nullptr);

  const Settings store(path);
  EXPECT_EQ(store.getInt("gate"), 7);
  EXPECT_EQ(store.getClamped("gate", 1, 5), 5);
  EXPECT_EQ(store.getString("order"), "3,'1',2");
  // A stored text that is no number gives the default of the call.
  EXPECT_EQ(store.getInt("order", 9), 9);
}

TEST(SettingsFile, ADamagedOneIsSetAside) {
  const TemporaryFolder folder;
  const std::string path = folder.path() + "/settings.db";
  // The second round finds the name ".damaged" taken and must use the next one, so the earlier
  // file is not overwritten.
  for (const char* aside : {".damaged", ".damaged2"}) {
    std::ofstream(path) << std::string(5000, 'x');
    // The temporary store is closed at the end of the statement, so the next line reads from the
    // file and not from memory.
    Settings(path).setInt("gate", 2);
    EXPECT_EQ(Settings(path).getInt("gate"), 2);
    EXPECT_EQ(std::filesystem::file_size(path + aside), 5000);
  }
}

TEST(SettingsFile, DamageThatWouldOnlyHinderWritingIsFoundToo) {
  const TemporaryFolder folder;
  const std::string path = folder.path() + "/settings.db";
  Settings(path).setInt("gate", 1);
  // The last page holds the index of the keys, which reading does not need.
  std::fstream(path).seekp(-4096, std::ios::end) << std::string(4096, 'x');

  // The old value could still be read, so the damage has to be noticed before this write for the 2
  // to be found afterwards.
  Settings(path).setInt("gate", 2);
  EXPECT_EQ(Settings(path).getInt("gate"), 2);
}

}  // namespace
}  // namespace park
