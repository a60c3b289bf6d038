/*
 * Drives the writing pads with simulated touches, then checks the saved picture, the sounds and
 * the stored rows. Touches use view coordinates, whose y runs upwards, while pictures are read in
 * rows from the top: with a view 480 high, a stroke at y 300 lies in row 180. The fixture opens
 * the digit pad for each test, and a test of another pad opens that one over it.
 */
#include <csignal>

#include <sys/resource.h>

#include "engine/platform.h"
#include "engine/scene/director.h"
#include "writing/characters/character_page_scenes.h"
#include "writing/digits/digit_page_scenes.h"
#include "writing_test.h"

namespace park {
namespace {

class Pad : public WritingTest {
 protected:
  void SetUp() override {
    open(GameSence10Write::createScene());
    // Drops the sounds of the opening, so that a test's own list holds only what the test caused.
    takeEffects();
  }

  /// Saves what is on the pad and reads the file back.
  Image savedPage() {
    // The oldest row is read, so this suits the first page that a test saves. If the save recorded
    // nothing, at(0) throws.
    tapSave(10);
    return platform().images.decode(column("t_font", "file_path").at(0)).value();
  }
};

/// While this lives, no file can grow beyond a few bytes.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &before_);
    // Only the soft limit drops. The hard one keeps its value, because an unprivileged process
    // could not raise it again in the destructor.
    const rlimit tiny{.rlim_cur = 100, .rlim_max = before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handlerBefore_);
  }

 private:
  // Member initialisers run before the constructor's body, so the signal is already ignored when
  // the limit drops. Otherwise a write past the limit would end the process with SIGXFSZ instead
  // of failing with an error.
  void (*handlerBefore_)(int) = std::signal(SIGXFSZ, SIG_IGN);
  rlimit before_{};
};

TEST_F(Pad, ThePageIsAnUprightTransparentPictureOfTheViewWithUnbrokenStrokes) {
  drag({460, 300}, {740, 300}, 1);
  drag({500, 100}, {520, 100}, 50);
  const Image page = savedPage();

  ASSERT_EQ(Size(page.width, page.height), kViewSize);
  for (int x = 461; x < 740; ++x) ASSERT_EQ(page.at(x, 180).a, 255) << "fast stroke at " << x;
  for (int x = 501; x < 519; ++x) ASSERT_EQ(page.at(x, 380).a, 255) << "slow stroke at " << x;
  // Eight wide around row 180 means that ink reaches about 4 rows either way: 177 is inside, 175
  // outside.
  EXPECT_EQ(page.at(600, 177).a, 255) << "the stroke is 8 wide";
  EXPECT_EQ(page.at(600, 175).a, 0);
  EXPECT_EQ(page.at(600, 300).a, 0) << "where the stroke would be if the page were upside down";
}

TEST_F(Pad, AQuickStrokeRunsStraightFromEachPointSeenToTheNext) {
  const auto onCircle = [](float degrees, float radius = 140) {
    return Vec2{600, 190} + Vec2{cosDegrees(degrees), sinDegrees(degrees)} * radius;
  };
  down(onCircle(0));
  for (int step = 1; step <= 8; ++step) move(onCircle(45 * step));
  up(onCircle(0));
  down({550, 240});
  move({650, 240});
  move({650, 140});
  up({650, 140});
  const Image page = savedPage();
  const auto isInked = [&](Vec2 point) { return page.at(point.x, kViewSize.height - point.y).a == 255; };

  // An eight-sided figure: the middle of each side is about 10.7 units inside the circle.
  const float middleOfSide = 140 * cosDegrees(22.5f);
  // The middle of a side is 140 * cos(22.5°) = 129.3 from the centre. Ink reaches only 4 beyond
  // that, so the circle itself stays bare there unless the stroke was rounded.
  for (int degrees = 22; degrees < 360; degrees += 45) {
    EXPECT_TRUE(isInked(onCircle(degrees + 0.5f, middleOfSide))) << degrees;
    EXPECT_FALSE(isInked(onCircle(degrees + 0.5f))) << degrees;
  }
  for (int y = 140; y < 240; ++y) ASSERT_TRUE(isInked({650, y})) << y;
  EXPECT_TRUE(isInked({649, 239})) << "the corner is sharp";
}

TEST_F(Pad, TheInkFollowsAllThatTheFingerDidWithinOneFrame) {
  down({500, 100});
  // Goes round the fixture's move(), so that this point and the next reach the pad within the same
  // frame.
  director().touchMoved(0, {500, 300});
  move({700, 300});
  up({700, 300});
  const Image page = savedPage();
  EXPECT_EQ(page.at(500, 180).a, 255);
  EXPECT_EQ(page.at(600, 280).a, 0) << "on the straight way from the first point to the last";
}

TEST_F(Pad, ATapAStrokeOffTheFrameAndASecondFingerDrawNothing) {
  tap(kStrokeStart);
  drag({100, 100}, {200, 200});
  // Finger 0 stays down while finger 1 makes what would, alone, be a proper stroke.
  down({700, 100}, 0);
  down(kStrokeStart, 1);
  move(kStrokeEnd, 1);
  up(kStrokeEnd, 1);
  up({700, 100}, 0);

  tapSave(10);
  EXPECT_THAT(takeEffects(), IsEmpty()) << "the buttons are dead while the page is blank";
  EXPECT_EQ(pageFileCount(), 0);
}

TEST_F(Pad, ClearingWipesThePageAndKeepsTheModel) {
  scribble();
  const Image written = screenshot();
  tapPicture("game10write_btn_clear");
  tapSave(10);

  EXPECT_LT(written.at(600, 230).r, 60);
  EXPECT_GT(screenshot().at(600, 230).r, 200);
  // The one click is Clear's; Save on the wiped page adds none.
  EXPECT_THAT(takeEffects(), ElementsAre("ef_btn.mp3"));
  EXPECT_TRUE(shows("game10_bh_0"));
}

TEST_F(Pad, TheSavedPageLiesOverTheStrokesThenVanishesAndTheNextDigitFollows) {
  scribble();
  tapSave(10);
  EXPECT_THAT(takeEffects(), ElementsAre("ef_btn.mp3", "ef_right.mp3"));
  wait(0.475);  // Between its two hops.
  // The page's file name is not known beforehand, so its picture is looked up by the folder.
  EXPECT_NEAR(boxOf(dataFolder()).x, 0, 0.01);
  EXPECT_NEAR(boxOf(dataFolder()).y, 0, 0.01);

  wait(1.05);
  EXPECT_FALSE(shows(dataFolder()));
  EXPECT_TRUE(shows("o1.png"));
  EXPECT_TRUE(shows("game10_bh_1"));
  EXPECT_THAT(takeEffects(), ElementsAre("game10_n1.mp3"));
}

TEST_F(Pad, SaveWaitsForThePageInFlightAndTheNewStrokesCanBeSavedAfterwards) {
  scribble();
  tapSave(10);
  scribble();
  // Ignored, as the first page is still in flight. The second scribble must outlast the animation
  // to be saved below.
  tapSave(10);
  EXPECT_EQ(pageFileCount(), 1);

  wait(kSaveAnimationSeconds);
  tapSave(10);
  EXPECT_THAT(column("t_font", "font_index"), ElementsAre("1", "2"));
  EXPECT_EQ(pageFileCount(), 2);
}

TEST_F(Pad, APageIsRecordedOnceHoweverSoonThePadIsLeft) {
  open(GameSence301Write::createScene(5));
  scribble();
  tapSave(301);
  goBack();
  // Longer than the save animation, so a late second row would be there to see.
  wait(2);
  EXPECT_EQ(scene(), "GameSence301");

  open(GameSence301Write::createScene(6));
  scribble();
  tapSave(301);
  restart();
  EXPECT_THAT(column("t_font_game301", "font_index"), ElementsAre("5", "6"));
}

TEST_F(Pad, AFullDiskKeepsTheStrokesAndRecordsNothing) {
  scribble();
  {
    // The inner block ends the limit before the checks, so that the last save can succeed with the
    // same strokes.
    const FullDisk fullDisk;
    tapSave(10);
  }
  wait(2);
  EXPECT_THAT(takeEffects(), ElementsAre("ef_btn.mp3", "ef_wrong.mp3"));
  EXPECT_EQ(pageFileCount(), 0);
  EXPECT_THAT(column("t_record", "id"), IsEmpty());
  EXPECT_TRUE(shows("game10_bh_0"));

  EXPECT_EQ(savedPage().at(600, 230).a, 255);
}

}  // namespace
}  // namespace park
