/*
 * Feeds command lines to the app's driver and checks what they print, mostly the JSON of a "state"
 * line. The fixture is itself the driver, so a test can mix command lines with direct calls such
 * as tapPicture() on the same running app. A report hands out what has gathered since the one
 * before, such as effects and opened addresses, so the number and order of state() calls matter.
 * The last test launches its own driver and follows a comment to a local server.
 */
#include "drive/commands.h"

#include <array>
#include <sstream>

#include <nlohmann/json.hpp>

#include "games/puzzles/line_loop/line_loop_scene.h"
#include "games/quickplay/number_games/number_game_scenes.h"
#include "platform/graphics/sdl_images.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace park {
namespace {

using Json = nlohmann::json;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// Each call makes a new Commands on the same driver, so what has to last from one call to the
// next, such as switched-off effects, cannot live in the Commands object.
std::string run(Driver& driver, std::initializer_list<const char*> lines) {
  std::ostringstream out;
  Commands commands(driver, 1, out);
  for (const char* line : lines) commands.run(line);
  return out.str();
}

/// The first node whose picture or text starts with `prefix`.
const Json& nodeOf(const Json& nodes, std::string_view prefix) {
  for (const Json& node : nodes) {
    // A node without a picture is matched by its text, and one with neither counts as an empty
    // string.
    if (node.value("picture", node.value("text", "")).starts_with(prefix)) return node;
  }
  // The result is a reference into `nodes`, so there is no default to give back. For the same
  // reason a node taken from a temporary state is good only until the end of that statement.
  throw std::runtime_error(concat("no node ", prefix));
}

// A box is x, y, width and height, so each axis finds its length two places on: [100, 50, 40, 20]
// gives "120 60". Fractions are cut off.
std::string centreOf(const Json& node) {
  const Json& box = node["box"];
  const auto middle = [&](int axis) {
    return static_cast<int>(box[axis].get<float>() + box[axis + 2].get<float>() / 2);
  };
  return concat(middle(0), " ", middle(1));
}

class DriveCommands : public GameTest {
 protected:
  // The qualified name is needed, as a plain run() in here would find only this member.
  std::string run(std::initializer_list<const char*> lines) { return park::run(*this, lines); }
  /// Runs the lines, then reads the state.
  Json state(std::initializer_list<const char*> lines = {}) {
    // A call of its own, so that whatever these lines print stays out of the text that is parsed.
    run(lines);
    return Json::parse(run({"state"}));
  }
};

TEST_F(DriveCommands, PlayAndReport) {
  // The empty line among them has to pass without an error.
  const std::string state =
      run({"set savedItemNo 5", "open MenuSence", "tap 504 53", "down 400 105 1", "", "state"});
  EXPECT_THAT(state, HasSubstr(R"({"scene":"GateSence","ended":false,)"
                               R"("nodes":[{"picture":"gatebg.png","box":[0,0,800,480]},)"));
  EXPECT_THAT(state, HasSubstr(R"("music":"bgmusic_gate.mp3","effects":["ef_btn.mp3","ef_btn.mp3"],)"
                               R"("settings":{"appUseTime_new":1,"savedItemNo":5},"missing":[]})"));
  // The report above has already handed out both effects, so the next one has none.
  EXPECT_THAT(run({"state"}), HasSubstr(R"("effects":[])"));
  EXPECT_THAT(run({"scenes"}), HasSubstr("open GateSence 15 1\n"));
}

// Covers unknown commands, too few and too many arguments, text or an impossible value where a
// number is due, and scenes or openings that do not exist. Each line has to be refused with the
// same exception type, and a failure names the line.
TEST_F(DriveCommands, ABadOneIsAnError) {
  for (const char* line : {"jump",
                           "tap 1",
                           "tap 1 2 3",
                           "tap x 2",
                           "wait -1",
                           "wait nan",
                           "open Nowhere",
                           "open GateSence 1",
                           "open GateSence 1 2",
                           "set key",
                           "effects",
                           "effects 2",
                           "music on",
                           "music 1 1",
                           "check",
                           "check shots GateSence 1",
                           "check shots Nowhere 1",
                           "check-all",
                           "check-all shots 0/3",
                           "check-all shots 4/3",
                           "check-all shots half",
                           "check-all shots 1/3 1"}) {
    EXPECT_THROW(run({line}), std::invalid_argument) << line;
  }
}

TEST_F(DriveCommands, ATimedGameShowsTheFillOfItsClockAndAFadingMessage) {
  open(GameSence1::createScene(1));
  tapPicture("game1_msg_tishi");
  Json nodes = state({"wait 30"})["nodes"];
  // Whole objects are compared, here and below, so this also proves that the background has no
  // "fill" and that neither node has an "opacity".
  EXPECT_EQ(nodeOf(nodes, "progess.png"),
            Json::parse(R"({"picture":"progess.png","box":[166,417.2,468,20],"fill":90})"));
  EXPECT_EQ(nodeOf(nodes, "game1_gamebg.png"),
            Json::parse(R"({"picture":"game1_gamebg.png","box":[0,0,800,480]})"));

  // A refused line: its message rises for a second, then fades for half a second.
  drag({260, 280}, {560, 110});
  // An opaque node carries no "opacity" at all, so its absence means that the fade has not begun.
  EXPECT_FALSE(nodeOf(state({"wait 0.9"})["nodes"], "game1_cannot").contains("opacity"));
  // 0.9 + 0.35 is 1.25 seconds after the drag, a quarter of a second into the fade: 1 - 0.25 / 0.5
  // = 0.5.
  EXPECT_NEAR(nodeOf(state({"wait 0.35"})["nodes"], "game1_cannot")["opacity"].get<float>(), 0.5, 0.06);
}

// The track has the same name before and after the retry, so the name cannot tell a restart from
// music that simply played on. The count can, and it has to rise by exactly one.
TEST_F(DriveCommands, TheMusicStartCountShowsARestartOfTheSameTrack) {
  open(GameSence1::createScene(1));
  const Json before = state();
  tapPicture("btn_retry");
  const Json after = state({"wait 1.5"});
  EXPECT_EQ(after["music"], "bgmusic_game1.mp3");
  EXPECT_EQ(after["music"], before["music"]);
  EXPECT_EQ(after["musicStarts"], before["musicStarts"].get<int>() + 1);
}

TEST_F(DriveCommands, OpenedGivesTheWebAddressesSinceTheLastState) {
  run({"open MenuSence"});
  tap(boxOfText(texts().get("yszc_title")).centre());
  const Json opened = state()["opened"];
  ASSERT_EQ(opened.size(), 1);
  EXPECT_THAT(opened[0].get<std::string>(), EndsWith("/yszc/yszc_fernwoodplay.html"));
  tap(boxOfText(texts().get("yhxy_title")).centre());
  // Exactly one address: the first was handed out by the earlier report and must not come again.
  EXPECT_THAT(state()["opened"], ElementsAre(EndsWith("/yhxy/yhxy_fernwoodplay.html")));
  EXPECT_THAT(state()["opened"], IsEmpty());
}

TEST_F(DriveCommands, StoppedSaysThatTheEffectsWereCut) {
  run({"open MenuSence"});
  tapPicture("yszc_btn_ok");
  // Pressing the consent button cuts nothing.
  EXPECT_EQ(state()["stopped"], false);
  // The start button cuts whatever is still sounding.
  tapPicture("btn_start1");
  const Json started = state();
  EXPECT_EQ(started["stopped"], true);
  // Only the start button's own sound, as the report before it took the consent button's.
  EXPECT_EQ(started["effects"], Json::parse(R"(["ef_btn.mp3"])"));
  // Reading the flag clears it, like the lists.
  EXPECT_EQ(state()["stopped"], false);
}

TEST_F(DriveCommands, TransitionGivesTheIncomingSceneAsItIsDrawn) {
  run({"open GateSence 6 1"});
  EXPECT_FALSE(state().contains("transition"));

  // The catalogue opens the bouncing ball through black: first the old scene darkens, then the new one
  // lightens.
  run({"tap 400 150"});
  const Json darkening = state();
  // The new scene is the current one from the start of the change, although nothing of it is drawn
  // yet.
  EXPECT_EQ(darkening["scene"], "Game101GateSence");
  EXPECT_EQ(darkening["transition"], Json::parse(R"({"kind":"Fade","nodes":[]})"));
  const Json lightening = state({"wait 0.5"});
  EXPECT_EQ(lightening["transition"]["kind"], "Fade");
  // A fade moves nothing, so the drawn boxes are the scene's own.
  EXPECT_EQ(lightening["transition"]["nodes"], lightening["nodes"]);
  for (const char* shown : {"ball_selected.png", "game101_gate_open.png", "1", "btn_fallback.png"}) {
    EXPECT_NO_THROW(nodeOf(lightening["transition"]["nodes"], shown)) << shown;
  }
  // Once the change is over the key is gone altogether, not empty.
  EXPECT_FALSE(state({"wait 0.5"}).contains("transition"));

  // The next page of gates pushes in from the right: what is drawn of each node is its box moved right, and
  // cut off at the edge of the view.
  run({"down 700 240", "move 500 240", "move 300 240", "up 100 240", "wait 0.3"});
  const Json sliding = state();
  ASSERT_EQ(sliding["transition"]["kind"], "SlideInFromRight");
  const Json& drawn = sliding["transition"]["nodes"];
  // Takes the first node's own left edge to be 0, so that its drawn x is the distance the page
  // still has to go. The loop's first round checks this too.
  const float shift = drawn[0]["box"][0].get<float>();
  EXPECT_GT(shift, 100);
  EXPECT_LT(shift, 700);
  std::size_t next = 0;
  for (const Json& node : sliding["nodes"]) {
    const auto box = node["box"].get<std::array<float, 4>>();
    // A node that is still wholly beyond the right edge is not in the drawn list, so `next` stays
    // where it is. At a shift of 300 a node at x 520 would start at 820 and is passed over.
    if (box[0] + shift >= 800) continue;
    ASSERT_LT(next, drawn.size());
    const Json& seen = drawn[next++];
    EXPECT_EQ(seen.value("picture", seen.value("text", "")), node.value("picture", node.value("text", "")));
    const auto moved = seen["box"].get<std::array<float, 4>>();
    EXPECT_NEAR(moved[0], box[0] + shift, 0.02);
    // The right edge stops at 800: at a shift of 300 a node at x 450 that is 100 wide would reach
    // 850, so it is reported from 750 and only 50 wide.
    EXPECT_NEAR(moved[0] + moved[2], std::min(box[0] + box[2] + shift, 800.0f), 0.02);
    EXPECT_NEAR(moved[1], box[1], 0.02);
    EXPECT_NEAR(moved[3], box[3], 0.02);
  }
  // Nothing may be drawn that has no counterpart in the scene.
  EXPECT_EQ(next, drawn.size());
  EXPECT_NO_THROW(nodeOf(drawn, "ball_selected.png"));
}

TEST_F(DriveCommands, AChangeThatATimerAsksForShowsFromTheRequestToItsEnd) {
  // A right count brings the next problem in with a flip of 1.2 seconds.
  open(GameSence580_2::createScene(2, true));
  // The answers' pictures are numbered one above the count they stand for: three balloons are
  // answered by game580_obj4.png.
  tapPicture(concat("game580_obj", pictures("game580_ballon").size() + 1, ".png"));
  std::vector<Json> shown;
  // 200 steps of 0.025 are five seconds, the limit for the flip to come and go.
  for (int frame = 0; frame < 200; ++frame) {
    const Json now = state({"wait 0.025"});
    if (now.contains("transition")) {
      shown.push_back(now["transition"]);
    } else if (!shown.empty()) {
      // The first state without a transition after some with one ends the flip, so `shown` holds a
      // single unbroken run.
      break;
    }
  }
  // 1.2 seconds in steps of 0.025.
  ASSERT_EQ(shown.size(), 48);
  // The first frame still draws the old problem alone.
  EXPECT_EQ(shown.front()["nodes"], Json::array());
  EXPECT_NE(shown.back()["nodes"], Json::array());
  for (const Json& transition : shown) EXPECT_EQ(transition["kind"], "FlipX");
}

TEST_F(DriveCommands, TheSoundSwitchesSilenceWhatTheyCover) {
  run({"effects 0", "open GameSence512 1"});
  tapPicture("tumblekin_btn_next");
  EXPECT_EQ(state({"wait 1.1"})["effects"], Json::array());
  run({"effects 1"});
  tapPicture("tumblekin_btn_next");
  // The same button in the same scene, so only the switch makes the difference. The exact list
  // also shows that the silenced sound is not delivered late.
  EXPECT_EQ(state({"wait 1.1"})["effects"], Json::parse(R"(["ef_btn.mp3"])"));

  const Json silent = state({"music 0", "open MenuSence"});
  // Without music the report has null, not an empty name.
  EXPECT_EQ(silent["music"], nullptr);
  EXPECT_EQ(state({"music 1", "open MenuSence"})["music"], "bgmusic_menu.mp3");
}

TEST_F(DriveCommands, AShotOfAnotherSizeIsDrawnAsAWindowOfThatSizeShowsIt) {
  const TemporaryFolder folder;
  const std::string small = folder.path() + "/menu.png";
  const std::string large = folder.path() + "/menu large.png";
  // The joined strings are temporaries, but they live until this whole statement ends, and so for
  // as long as run() reads them.
  run({"open MenuSence", "wait 1", concat("shot ", small).c_str(),
       concat("shot ", large, " 1800 1080").c_str()});
  const SdlImages images;
  const std::optional<Image> view = images.decode(small);
  const std::optional<Image> window = images.decode(large);
  ASSERT_TRUE(view && window);
  EXPECT_EQ(view->width, 800);
  EXPECT_EQ(window->width, 1800);
  EXPECT_EQ(window->height, 1080);
  // The sky at the top left, and the consent dialog's paper, where the view's shot has them.
  for (const auto& [x, y] : {std::pair{100, 60}, {400, 180}}) {
    const Color seen = view->at(x, y);
    // 1800 / 800 and 1080 / 480 are both 9 / 4, so the view's point (100, 60) lies at (225, 135)
    // in the large shot.
    const Color large = window->at(x * 9 / 4, y * 9 / 4);
    // Rules out a dark or empty picture, since two black shots would agree with each other as
    // well.
    EXPECT_GT(large.r + large.g + large.b, 200) << x << " " << y;
    EXPECT_NEAR(large.r, seen.r, 3);
    EXPECT_NEAR(large.g, seen.g, 3);
    EXPECT_NEAR(large.b, seen.b, 3);
  }
  // From the pixels of the picture's own file, not from those halved for a small window.
  EXPECT_GE(texture("menubg.png")->density().x, 2);

  // 1800 by 1000 does not have the view's 5 to 3 shape, 0 by 0 is empty, 18000 by 10800 has the
  // right shape but is too large, and the last height is the greatest int, which further
  // arithmetic could overflow.
  for (const char* bad :
       {"shot x.png 1800 1000", "shot x.png 0 0", "shot x.png 18000 10800", "shot x.png 1800 2147483647"})
    EXPECT_THROW(run({bad}), std::invalid_argument) << bad;
}

/// Without a driver of its own, as it launches one.
TEST(DriveOptions, FeedbackGoesToTheCommentHostAlsoAfterARestart) {
  // Keeps a proxy named in the environment from taking the request that is meant for the server
  // below.
  setenv("no_proxy", "127.0.0.1", 1);
  // An address of another kind than a web address is refused while the options are read.
  EXPECT_THROW(parseDriverOptions(std::array{"--comment-host", "file:///etc"}), std::invalid_argument);

  // Declared before the driver, so it is destroyed after it and its connection stays open for as
  // long as the driver lives.
  LoopbackServer server;
  const std::string host = server.url + "/";
  Driver driver(parseDriverOptions(std::array{"--seed", "3", "--comment-host", host.c_str()}));
  driver.restart();
  // Works by commands alone: the place of the node is read from a fresh state and sent back as a
  // tap.
  const auto tapOn = [&](std::string_view prefix) {
    const Json nodes = Json::parse(run(driver, {"state"}))["nodes"];
    run(driver, {concat("tap ", centreOf(nodeOf(nodes, prefix))).c_str()});
  };
  run(driver, {"open CommentSence", "tap 400 192", "type hello"});
  tapOn("comment_btn_commit");
  const std::string request = server.receive();
  EXPECT_THAT(request, StartsWith("POST /app/addComment.php "));
  // The body comes last, as receive() stops where the announced length ends.
  EXPECT_THAT(request, EndsWith("comment=hello"));
  EXPECT_THAT(driver.missing(), IsEmpty());
}

}  // namespace
}  // namespace park
