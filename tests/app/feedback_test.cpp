#include <chrono>
#include <thread>

#include "app/feedback_scene.h"
#include "app/game_application.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace park {
namespace {

using namespace std::chrono_literals;
using testing::EndsWith;
using testing::StartsWith;

class Feedback : public GameTest {
 protected:
  Feedback() { setenv("no_proxy", "127.0.0.1", 1); }

  void write(const std::string& host, const std::string& comment) {
    restart({.commentHost = host});
    open(CommentSence::createScene());
    tap(percent(50, 40));
    type(comment);
  }
  void commit() { tapPicture("comment_btn_commit"); }
  bool thanks() const { return shows("comment_dialog_bg"); }
  bool saysNotSent() const { return testing::Matches(Contains(texts().get("comment_failed")))(labels()); }

  /// The network runs on real time.
  void awaitOutcome() {
    for (int i = 0; i < 2000 && !thanks() && !saysNotSent(); ++i) {
      std::this_thread::sleep_for(5ms);
      frames(1);
    }
  }

  LoopbackServer server;
};

TEST_F(Feedback, ThanksComeOnlyWithTheServersAnswer) {
  write(server.url, "好玩 a&b=c+100%");
  commit();
  const std::string request = server.receive();
  EXPECT_THAT(request, StartsWith("POST /app/addComment.php "));
  EXPECT_THAT(request, EndsWith("\r\n\r\npackge=com.corvane.qel_brambleton&comment=好玩 a%26b=c%2B100%25"));

  commit();
  type("late");
  EXPECT_FALSE(thanks());
  EXPECT_THAT(labels(), ElementsAre("好玩 a&b=c+100%"));
  EXPECT_THAT(takeEffects(), ElementsAre("ef_btn.mp3"));

  server.answer(200);
  awaitOutcome();
  ASSERT_TRUE(thanks());
  tapPicture("comment_btn_cancel");
  tapPicture("btn_fallback4");
  EXPECT_EQ(scene(), "CommentSence");
  tapPicture("comment_btn_back");
  EXPECT_EQ(scene(), "MenuSence");
}

TEST_F(Feedback, AfterAnErrorTheCommentCanBeSentAgain) {
  write(server.url, "hello");
  for (const int status : {500, 200}) {
    commit();
    EXPECT_THAT(server.receive(), EndsWith("comment=hello"));
    server.answer(status);
    awaitOutcome();
    EXPECT_EQ(thanks(), status == 200);
    EXPECT_EQ(saysNotSent(), status != 200);
  }
}

TEST_F(Feedback, FailsWithoutAListenerOrAHost) {
  const std::string closedPort = LoopbackServer().url;
  for (const std::string& host : {closedPort, std::string()}) {
    write(host, "hello");
    commit();
    awaitOutcome();
    EXPECT_TRUE(saysNotSent());
    EXPECT_THAT(labels(), Contains("hello"));
    EXPECT_THAT(takeEffects(), ElementsAre("ef_btn.mp3", "ef_wrong.mp3"));
  }
}

TEST_F(Feedback, AnEmptyCommentCannotBeSent) {
  write(server.url, "a");
  director().textEdited({TextEdit::Kind::DeleteBackward});
  commit();
  EXPECT_THAT(takeEffects(), IsEmpty());
}

TEST_F(Feedback, TheButtonsLookTheSameDisabledAndUnderTheFinger) {
  open(CommentSence::createScene());
  const Rect commit = boxOf("comment_btn_commit");
  const std::vector<Color> disabled = pixelsIn(commit);
  tap(percent(50, 40));
  type("a");
  EXPECT_TRUE(pixelsIn(commit) == disabled);

  for (const char* button : {"comment_btn_commit", "comment_btn_cancel"}) {
    const Rect face = boxOf(button);
    down(face.centre());
    EXPECT_EQ(boxOf(button), face) << button;
    cancel();
  }
}

TEST_F(Feedback, AnAnswerMayComeAfterTheSceneHasGone) {
  write(server.url, "hello");
  commit();
  server.receive();
  goBack();
  takeEffects();
  server.answer(500);
  std::this_thread::sleep_for(200ms);
  frames(1);
  EXPECT_THAT(takeEffects(), IsEmpty());
}

TEST_F(Feedback, ALongCommentScrollsByWholeLines) {
  // The box's text area, as rows and columns of the screenshot.
  constexpr int kTop = 480 - 306 + 18;
  constexpr int kLeft = 400 - 264 + 18;
  constexpr int kRight = 400 + 264 - 18;
  const auto firstInkedRow = [&](const Image& shot) {
    for (int y = kTop; y < shot.height; ++y) {
      for (int x = kLeft; x < kRight; ++x) {
        if (shot.at(x, y).r < 100) return y;
      }
    }
    return shot.height;
  };
  open(CommentSence::createScene());
  tap(percent(50, 40));
  type("十");
  const int top = firstInkedRow(screenshot());
  ASSERT_LT(top, 240);

  for (int line = 0; line < 8; ++line) {
    type("十十十十十十十十十十十十十十十十十十十十\n");
    EXPECT_EQ(firstInkedRow(screenshot()), top) << "after line " << line;
  }
}

TEST_F(Feedback, SilencesTheMusicAndTheBackKeyLeavesInEveryState) {
  // Waiting comes last, as its request is never answered.
  for (const char* state : {"empty", "typed", "thanked", "waiting"}) {
    SCOPED_TRACE(state);
    restart({.commentHost = server.url});
    frames(2);
    ASSERT_EQ(music(), "bgmusic_menu.mp3");
    open(CommentSence::createScene());
    EXPECT_EQ(music(), "");

    tap(percent(50, 40));
    if (state != std::string_view("empty")) type("hello");
    if (state == std::string_view("thanked") || state == std::string_view("waiting")) commit();
    if (state == std::string_view("thanked")) {
      server.receive();
      server.answer(200);
      awaitOutcome();
      ASSERT_TRUE(thanks());
    }
    back();
    EXPECT_EQ(scene(), "MenuSence");
    settle();
  }
}

}  // namespace
}  // namespace park
