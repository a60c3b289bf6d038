#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/game_test.h"
#include "writing/records/sqlite_manager.h"

namespace park {

class WritingTest : public GameTest {
 protected:
  /// These lie on the writing area of every pad.
  static constexpr Vec2 kStrokeStart{500, 250};
  static constexpr Vec2 kStrokeEnd{650, 250};

  static constexpr double kSaveAnimationSeconds = 1.55;

  void scribble() { drag(kStrokeStart, kStrokeEnd); }
  void tapSave(int family) { tapPicture("game" + std::to_string(family) + "write_btn_save"); }

  /// Writes and saves a page, and waits for whatever follows it.
  void writePage(int family) {
    scribble();
    tapSave(family);
    wait(kSaveAnimationSeconds);
    settle();
  }

  /// One column of a table, oldest row first.
  static std::vector<std::string> column(const std::string& table, const std::string& name) {
    std::vector<std::string> values;
    for (const RecordRow& row : readRecords("select * from " + table)) values.push_back(row.at(name));
    return values;
  }

  std::string databasePath() const { return dataFolder() + "/user_record.db3"; }

  int pageFileCount() const {
    return std::ranges::count_if(std::filesystem::directory_iterator(dataFolder()),
                                 [](const auto& file) { return file.path().extension() == ".png"; });
  }
};

}  // namespace park
