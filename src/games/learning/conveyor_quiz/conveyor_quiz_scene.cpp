/*
 * Runs one gate of timed questions, from the sliding title to the result. The end of the title
 * calls initGame(), which builds the labels and the board and asks the first question. A round
 * ends in one of two ways: the clock runs out in clockTick(), or the board reports an answer to
 * showRoundResult(). Both lead to updateData(), at once or after a short flight of the point, and
 * it asks the next question or closes the gate.
 */
#include "games/learning/conveyor_quiz/conveyor_quiz_scene.h"

#include <algorithm>

#include "common/play/badges.h"
#include "common/play/gate_progress.h"

namespace park {
namespace {

constexpr int kAskTotal = 30;
constexpr int kSecondsPerAsk = 30;
constexpr int kTickingFrom = 5;
constexpr Vec2 kVerdictPlace = percent(48, 25);
constexpr BadgeStyle kBadge{.scale = 0.5f, .numberOffset = percent(2, 0.3f), .fontSize = 20};

std::string numberedIcon(int gate, bool open) {
  return concat(open ? "game408_gateicon_" : "game408_gateicon_close_", gate, ".png");
}

// Seven arrows join the eight gates in order, each about halfway between two neighbours: gate 1 is
// at (20, 60) and gate 2 at (20, 30), so the first points down at (20, 47). They have to move
// along with the places in kConveyorQuizGrid.
void addDirectionIcon(Node* front) {
  const auto addArrow = [front](std::string_view direction, Vec2 place) {
    front->addSprite(concat("game408_direction_", direction, ".png"), place, {.scale = 0.6f});
  };
  addArrow("down", percent(20, 47));
  addArrow("right", percent(30, 32));
  addArrow("up", percent(40, 47));
  addArrow("right", percent(50, 62));
  addArrow("down", percent(60, 47));
  addArrow("right", percent(70, 32));
  addArrow("up", percent(80, 47));
}

}  // namespace

const GateGridStyle kConveyorQuizGrid{
    .family = 408,
    .gates = GameSence408::kGates,
    .iconScale = 0.8f,
    .places = {percent(20, 60), percent(20, 30), percent(40, 30), percent(40, 60), percent(60, 60),
               percent(60, 30), percent(80, 30), percent(80, 60)},
    .iconPicture = &numberedIcon,
    .decorate = &addDirectionIcon,
    .nextGatePulses = false,
    .musicVolume = std::nullopt,
    .backTransition = Transition::FlipX,
    .play = &GameSence408::createScene};

ScenePtr GameSence408::createScene(int id) {
  return std::make_unique<GameSence408>(id);
}

// An id outside the range is pulled to the nearest gate, 0 to 1 and 9 to 8, because the question
// numbers and the pass mark are computed from it.
GameSence408::GameSence408(int id) : Screen("GameSence408"), id_(std::clamp(id, 1, kGates)) {
  startMusic({"bgmusic_game408.mp3"});
  addBackground("game408_gamebg.png");
  backButton_ = addSprite("btn_fallback.png", kBackButtonPlace, {.z = 3});
  gateInfoRun();
  schedule(1, [this] { clockTick(); });
}

void GameSence408::gateInfoRun() {
  playIfWanted("game408_gateinfo.mp3");
  // The title slides in, swells, and leaves on the left. initGame() is called after that, so the
  // board and labels are null until then.
  addSprite(concat("game408_start_game_", id_, ".png"), percent(140, 50), {.scale = 0.8f})
      ->run(sequence({moveTo(1.5f, kViewCentre), thereAndBack(scaleBy(1, 1.2f)),
                      moveTo(1.7f, percent(-40, 50)), call([this] { initGame(); }), removeSelf()}));
}

void GameSence408::initGame() {
  pointLabel_ = addBadge(this, "game408_game_total.png", 0, percent(18, 75), kBadge);
  rightLabel_ = addBadge(this, "game408_game_right.png", 0, percent(43, 75), kBadge);
  timeLabel_ = addBadge(this, "game408_game_time.png", 0, percent(68, 75), kBadge);
  board_ = add(std::make_unique<QuestionBoard>(getGateSelectAnswerNum(),
                                               [this](bool right) { showRoundResult(right); }));
  updateRight();
  // Comes last, as it writes to the labels and asks through the board.
  changeToNextAsk();
}

void GameSence408::changeToNextAsk() {
  ++askNo_;
  timeLeft_ = kSecondsPerAsk;
  pointLabel_->setText(concat(askNo_, " / ", kAskTotal));
  timeLabel_->setText(int2str(timeLeft_));
  // Questions are numbered on through the gates: gate 1 asks 1 to 30, gate 2 starts at 31, and
  // gate 8 ends at 240.
  board_->ask((id_ - 1) * kAskTotal + askNo_);
}

void GameSence408::updateRight() {
  // The pass mark rises by two a gate, from 14 at gate 1 to 28 at gate 8.
  rightLabel_->setText(concat(rightNum_, " / ", getNeedRightAskNum()));
}

void GameSence408::clockTick() {
  // The clock is scheduled from the constructor, so it also fires during the title, when there is
  // no board. Time passes only while the board can take an answer.
  if (!board_ || !board_->canAnswer()) return;
  timeLabel_->setText(int2str(--timeLeft_));
  // Heard at 5, 4, 3, 2, 1 and 0.
  if (timeLeft_ <= kTickingFrom) audio().playEffect("game408_ticking_clock.mp3");
  if (timeLeft_ > 0) return;

  // The old question is closed before updateData() asks the next. A timeout earns no point and
  // moves on at once, while the sign is still blinking.
  board_->close();
  Sprite* const timeUp = addSprite("game408_timeup.png", kVerdictPlace, {.scale = 0.4f, .z = 3});
  blinkAndRemoveSelf(timeUp, 0.9f, 2);
  updateData();
}

void GameSence408::showRoundResult(bool right) {
  const std::string_view name = right ? "game408_answer_right" : "game408_answer_wrong";
  audio().playEffect(concat(name, ".mp3"));
  Sprite* const verdict = addSprite(concat(name, ".png"), kVerdictPlace, {.scale = 0.4f});
  playPointAnimam(right);
  blinkAndRemoveSelf(verdict, 1.5f, 4);
}

void GameSence408::playPointAnimam(bool right) {
  const auto landed = [this, right] {
    // Counted before updateData(), which compares the total after the last question. At gate 1, a
    // right last answer that lifts 13 to 14 passes.
    if (right) ++rightNum_;
    updateRight();
    updateData();
  };
  // A wrong answer sends its own picture along the same way, so either verdict holds the next
  // question back for 1.5 seconds.
  addSprite(right ? "game408_point_1.png" : "game408_point_0.png", kVerdictPlace,
            {.scale = 0.35f, .anchor = kBottomCentre})
      ->run(
          sequence({moveBy(1, {0, 50}), moveTo(0.5f, rightLabel_->position()), call(landed), removeSelf()}));
}

void GameSence408::updateData() {
  if (askNo_ < kAskTotal) {
    audio().playEffect("game408_change.mp3");
    return changeToNextAsk();
  }
  const bool success = rightNum_ >= getNeedRightAskNum();
  audio().playEffect(success ? "game408_gate_success.mp3" : "game408_gate_fail.mp3");
  // A failed gate leaves the progress as it was.
  if (success) finishGate(kConveyorQuizGrid.family, id_);
  addResultSprites(success);
}

void GameSence408::addResultSprites(bool success) {
  const bool isLastGate = id_ == kGates;
  const std::string_view passed = isLastGate ? "finish" : "success";
  addSprite("resultbg_2.png", kViewCentre);
  addSprite(concat("game408_result_", success ? passed : "fail", ".png"), percent(50, 35), {.scale = 0.85f});
  addLabel(int2str(getNeedRightAskNum()), percent(55, 40), {.size = 33});
  addLabel(int2str(rightNum_), percent(55, 31), {.size = 33});
  retryButton_ = addSprite("game408_btn_retry.png", percent(38, 17), {.scale = 0.75f});
  // The last gate has no successor, so it offers no next button even when passed; openGate(id_ +
  // 1) therefore never goes beyond kGates.
  if (success && !isLastGate)
    nextButton_ = addSprite("game408_btn_start.png", percent(62, 17), {.scale = 0.75f});
}

void GameSence408::touchBegan(const Touch& touch) {
  if (backButton_->contains(touch.point)) return keyback();
  // Both buttons stay null until the result. They are tried before the board, which remains in the
  // scene beneath it.
  if (retryButton_ && retryButton_->contains(touch.point)) return openGate(id_);
  if (nextButton_ && nextButton_->contains(touch.point)) return openGate(id_ + 1);
  if (board_) board_->tap(touch.point);
}

void GameSence408::openGate(int id) {
  playClick();
  // Trying again builds a new scene, so the counts and the clock start afresh and the title plays
  // once more.
  replaceScene(createScene(id), Transition::RotoZoom);
}

void GameSence408::keyback() {
  playClick();
  replaceScene(Game408GateSence::createScene(1, true), Transition::FadeDown);
}

}  // namespace park
