/*
 * Runs the comment scene against a small HTTP server that lives in the test itself, on a loopback
 * port. A test writes a comment, commits it, lets the server receive the request and answer it,
 * and then steps frames until the scene shows its thanks or its failure text. Game time is
 * simulated but the network is not, so waiting for an outcome mixes real sleeps with frames.
 * Whatever the scene does while a request is open can be checked between receive and answer.
 */
#include <chrono>
#include <thread>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "app/feedback_scene.h"
#include "app/game_application.h"
#include "engine/core/strings.h"
#include "support/game_test.h"

namespace park {
namespace {

using namespace std::chrono_literals;
using testing::EndsWith;
using testing::StartsWith;

/// An HTTP server on loopback that the test works by hand, one request at a time.
class Server {
 public:
  // The port is left at zero, so the system picks a free one; getsockname then reads it back for
  // the url. This lets several servers exist without agreeing on a port.
  Server() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), length), 0);
    listen(listener_, 4);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    url = concat("http://127.0.0.1:", ntohs(address.sin_port));
  }
  ~Server() {
    close(client_);
    close(listener_);
  }

  /// Reads a request up to the end of its body.
  std::string receive() {
    // If no connection comes within the time limit, the request is empty and the caller's
    // expectation fails instead of the test hanging in accept.
    if (!isReadable(listener_)) return {};
    client_ = accept(listener_, nullptr, nullptr);
    std::string request;
    char byte = 0;
    // Reads single bytes, so that the header loop stops exactly at the blank line and leaves the
    // body to the counted loop below. A timeout or a closed connection ends either loop.
    const auto more = [&] { return isReadable(client_) && read(client_, &byte, 1) == 1; };
    while (!request.ends_with("\r\n\r\n") && more()) request += byte;
    // The header's name and colon are 15 characters; stoi skips the space after them and stops at
    // the line's end.
    int length = std::stoi(request.substr(request.find("Content-Length:") + 15));
    while (length-- > 0 && more()) request += byte;
    return request;
  }

  void answer(int status) {
    const std::string reply = concat("HTTP/1.1 ", status, " Status\r\nContent-Length: 2\r\n\r\nno");
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE that
    // would end the test program.
    send(client_, reply.data(), reply.size(), MSG_NOSIGNAL);
    // Resetting the descriptor keeps the destructor from closing the same number again, which
    // might by then belong to something else.
    close(std::exchange(client_, -1));
  }

  std::string url;

 private:
  static bool isReadable(int socket) {
    pollfd wanted{.fd = socket, .events = POLLIN};
    return poll(&wanted, 1, 10'000) == 1;
  }

  int listener_ = socket(AF_INET, SOCK_STREAM, 0);
  int client_ = -1;
};

class Feedback : public GameTest {
 protected:
  // A proxy set in the environment would otherwise be asked for the loopback address.
  Feedback() { setenv("no_proxy", "127.0.0.1", 1); }

  // The tap gives the text box the focus, without which typed text would not reach it.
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
    // 2000 rounds of 5 ms give up after some ten seconds. The loop ends silently, so the caller
    // has to check the outcome itself.
    for (int i = 0; i < 2000 && !thanks() && !saysNotSent(); ++i) {
      std::this_thread::sleep_for(5ms);
      frames(1);
    }
  }

  Server server;
};

TEST_F(Feedback, ThanksComeOnlyWithTheServersAnswer) {
  write(server.url, "好玩 a&b=c+100%");
  commit();
  const std::string request = server.receive();
  EXPECT_THAT(request, StartsWith("POST /app/addComment.php "));
  // In the body & becomes %26, + becomes %2B and % becomes %25, while = and the Chinese characters
  // go out as they are.
  EXPECT_THAT(request, EndsWith("\r\n\r\npackge=com.corvane.qel_brambleton&comment=好玩 a%26b=c%2B100%25"));

  // While the request is open, a second commit and more typing change nothing: the text stays and
  // only the first commit is heard.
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
  // The second round does not type again, so it also shows that the text outlives the error. The
  // failure text must be gone once the comment is committed again, as awaitOutcome returns at once
  // while it shows.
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
  // The temporary server is destroyed at the end of this statement, so nothing listens on its port
  // any more.
  const std::string closedPort = Server().url;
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
  // Deleting the only character leaves the box empty again, and the commit then plays no effect at
  // all.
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
  // Compared inside EXPECT_TRUE, a mismatch does not print every pixel.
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
  // Real time for the answer to arrive; the frame after it is where a late outcome would be
  // handled and ef_wrong.mp3 be heard.
  std::this_thread::sleep_for(200ms);
  frames(1);
  EXPECT_THAT(takeEffects(), IsEmpty());
}

TEST_F(Feedback, ALongCommentScrollsByWholeLines) {
  // The box's text area, as rows and columns of the screenshot.
  constexpr int kTop = 480 - 306 + 18;
  // The box is 528 wide around x 400 with a margin of 18, so columns 154 to 645 are searched. Its
  // upper edge lies at 306 from the bottom, which is row 174 from the top, or 192 inside the
  // margin.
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
  // With no ink found the helper returns the full height, so this also proves that the text was
  // seen.
  ASSERT_LT(top, 240);

  for (int line = 0; line < 8; ++line) {
    // Each round adds a full line and a break. Scrolling by part of a line would cut through the
    // characters at the top and move the first inked row.
    type("十十十十十十十十十十十十十十十十十十十十\n");
    EXPECT_EQ(firstInkedRow(screenshot()), top) << "after line " << line;
  }
}

TEST_F(Feedback, SilencesTheMusicAndTheBackKeyLeavesInEveryState) {
  // Waiting comes last, as its request is never answered.
  for (const char* state : {"empty", "typed", "thanked", "waiting"}) {
    SCOPED_TRACE(state);
    restart({.commentHost = server.url});
    // Two frames bring the restarted game past its loading scene to the menu.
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
