#include "drive/commands.h"

#include <sstream>

#include "support/game_test.h"

namespace park {
namespace {

using testing::HasSubstr;

class DriveCommands : public GameTest {
 protected:
  std::string run(std::initializer_list<const char*> lines) {
    std::ostringstream out;
    Commands commands(*this, 1, out);
    for (const char* line : lines) commands.run(line);
    return out.str();
  }
};

TEST_F(DriveCommands, PlayAndReport) {
  const std::string state =
      run({"set savedItemNo 5", "open MenuSence", "tap 504 53", "down 400 105 1", "", "state"});
  EXPECT_THAT(state, HasSubstr(R"({"scene":"GateSence","ended":false,)"
                               R"("nodes":[{"picture":"gatebg.png","box":[0,0,800,480]},)"));
  EXPECT_THAT(state, HasSubstr(R"("music":"bgmusic_gate.mp3","effects":["ef_btn.mp3","ef_btn.mp3"],)"
                               R"("settings":{"appUseTime_new":1,"savedItemNo":5},"missing":[]})"));
  EXPECT_THAT(run({"state"}), HasSubstr(R"("effects":[])"));
  EXPECT_THAT(run({"scenes"}), HasSubstr("open GateSence 15 1\n"));
}

TEST_F(DriveCommands, ABadOneIsAnError) {
  for (const char* line : {"jump", "tap 1", "tap 1 2 3", "tap x 2", "wait -1", "wait nan", "open Nowhere",
                           "open GateSence 1", "open GateSence 1 2", "set key"}) {
    EXPECT_THROW(run({line}), std::invalid_argument) << line;
  }
}

}  // namespace
}  // namespace park
