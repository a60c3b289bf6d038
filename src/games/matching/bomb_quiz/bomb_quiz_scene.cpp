/*
 * Draws one question and turns taps and the one-second tick into calls on bomb_, whose outcome
 * decides what may still happen. A win or a loss leads through showLifeChangeAnim to showResult,
 * which books the question in run_ and brings up the button onward. The next question is a new
 * scene, and the run reaches it through the settings.
 */
#include "games/matching/bomb_quiz/bomb_quiz_scene.h"

#include "common/play/badges.h"
#include "engine/graphics/bitmap_label.h"
#include "games/matching/bomb_quiz/bomb_menu_scene.h"

namespace park {
namespace {

using Result = QuizRun::Result;

constexpr BadgeStyle kBadge{
    .scale = 0.35f, .numberOffset = percent(1.2f, 0.2f), .fontSize = 32, .numberScale = 0.5f};

struct AnswerLayout {
  char letter;
  Vec2 plate;
  Vec2 wire;
  float wireRotation;
};

// Listed in wire order, since wire n, answer picture n and the letter at index n - 1 belong
// together: a right answer of 3 means C.
constexpr std::array<AnswerLayout, Bomb::kWires> kAnswers{{
    {'A', percent(25, 75), percent(40, 66), 40},
    {'B', percent(75, 75), percent(63, 66), 145},
    {'C', percent(25, 25), percent(36, 35), 145},
    {'D', percent(75, 25), percent(63, 35), 30},
}};

constexpr FrameAnimation kSplash{.prefix = "game516_splash_", .count = 7, .secondsPerFrame = 0.25f};
constexpr Color kRed{255, 0, 0};

/// As the names of the result's picture and sound have it.
std::string_view nameOf(Result result) {
  switch (result) {
    case Result::Success:
      return "success";
    case Result::Fail:
      return "fail";
    case Result::GameOver:
      return "over";
    case Result::Finish:
      return "finish";
  }
  return {};
}

// Anchored at the left edge, so a longer number grows to the right; z 4 puts it above the panel at
// z 3.
BitmapLabel* addResultNumber(Node* parent, int number, Vec2 leftEdge) {
  return parent->add(std::make_unique<BitmapLabel>(int2str(number), "num.fnt"), leftEdge,
                     {.z = 4, .anchor = kLeftMiddle});
}

}  // namespace

// run_ has to be declared before bomb_, because the bomb takes its right answer and its seconds
// from the run's question and position.
GameSence516::GameSence516(int id, bool startsRun)
    : Screen("GameSence516"),
      run_(settings(), rng(), id, startsRun),
      bomb_(texts().getInt(concat("game516_right_", run_.getThisGateQuestionId())),
            QuizRun::calBelowTime(run_.position())) {
  startMusic({"bgmusic_game516.mp3"});
  addBackground("game516_gamebg.png");
  backButton_ = addSprite("btn_fallback.png", kBackButtonPlace, {.z = 5});
  // finishQuestion stores at least 1 as the best position, so 0 means that none has been finished
  // yet. The tick is scheduled either way, but isRunning holds the countdown while the tip is up.
  if (startsRun && run_.bestQuestion() == 0) {
    tipSprite_ = addSprite("game516_msg_tishi.png", kViewCentre, {.scale = 0.8f, .z = 3});
  } else {
    startGame();
  }
  schedule(1, [this] { update(); });
}

void GameSence516::startGame() {
  splash_ = picturesOf(kSplash);
  addBadge(this, "game516_gate.png", run_.position(), percent(8, 93), kBadge);
  livesLabel_ = addBadge(this, "game516_life.png", run_.lives(), percent(8, 86), kBadge);

  apparatus_ = addGroup({.z = 1});
  addLine();
  apparatus_->addSprite("game516_boom.png", kViewCentre, {.scale = 0.7f});
  timeLabel_ =
      apparatus_->add(std::make_unique<BitmapLabel>(int2str(bomb_.secondsLeft()), "game516_lednum.fnt"),
                      percent(50, 44), {.scale = 0.4f});
  addAnswerBgAndLabel();

  addLabel(texts().get(concat("game516_ask_", run_.getThisGateQuestionId())), percent(50, 5),
           {.size = 56, .box = {1300, 200}}, {.scale = 0.5f});
  if (run_.hasReward()) {
    Sprite* const reward = addSprite("game516_life_jlg.png", percent(25, 46), {.scale = 0.7f});
    blinkAndRemoveSelf(reward, 3, 10);
  }
}

void GameSence516::addAnswerBgAndLabel() {
  int number = 0;
  for (const AnswerLayout& answer : kAnswers) {
    apparatus_->addSprite(concat("game516_answerbg_", ++number, ".png"), answer.plate, {.scale = 0.8f});
    apparatus_->addLabel(
        texts().get(concat("game516_answer", answer.letter, "_", run_.getThisGateQuestionId())),
        answer.plate + percent(2, 0), {.size = 50, .color = kBlack}, {.scale = 0.5f});
  }
}

void GameSence516::addLine() {
  for (int i = 0; i < Bomb::kWires; ++i) {
    wires_[i] = apparatus_->addSprite(concat("game516_line_", i + 1, ".png"), kAnswers[i].wire,
                                      {.rotation = kAnswers[i].wireRotation});
    scaleBigToSmallRepeat(wires_[i]);
  }
}

void GameSence516::touchBegan(const Touch& touch) {
  if (backButton_->contains(touch.point)) return keyback();
  if (tipSprite_ && tipSprite_->contains(touch.point)) return dismissTip();
  if (resultButton_ && resultButton_->contains(touch.point)) return resultButtonPressed();
  // Until startGame has run, wires_ holds null pointers; the tip keeps isRunning false for that
  // time, so the loop below is not reached.
  if (!isRunning()) return;
  for (int wire = 1; wire <= Bomb::kWires; ++wire) {
    if (wires_[wire - 1]->contains(touch.point)) return cutWire(wire);
  }
}

void GameSence516::keyback() {
  playClick();
  replaceScene(Game516GateSence::createScene(1, true), Transition::FadeDown);
}

void GameSence516::dismissTip() {
  playClick();
  // The pointer becomes null along with the removal: touchBegan must not test a removed sprite,
  // and isRunning waits for the null.
  std::exchange(tipSprite_, nullptr)->removeFromParent();
  startGame();
}

void GameSence516::resultButtonPressed() {
  // keyback plays the click itself, so the one below is only for going on. There is a next
  // position then, because the last one ends in Finish, which leaves runGoesOn_ false.
  if (!runGoesOn_) return keyback();
  playClick();
  replaceScene(createScene(run_.position() + 1, false), Transition::FlipY);
}

void GameSence516::update() {
  if (!isRunning()) return;
  bomb_.passSecond();
  timeLabel_->setText(int2str(bomb_.secondsLeft()));
  if (bomb_.outcome() == Outcome::Lost) return boon();
  audio().playEffect("game516_di.mp3");
}

void GameSence516::cutWire(int wire) {
  // A second tap on a cut wire only makes a sound. The right answer's wire never counts as cut,
  // since cutting it ends the question.
  if (bomb_.isCut(wire)) return audio().playEffect("game516_wrong.mp3");
  bomb_.cut(wire);
  if (bomb_.outcome() == Outcome::Lost) return boon();
  audio().playEffect("game516_right.mp3");
  changeLineToCutState(wire);
  if (bomb_.outcome() == Outcome::Won) showLifeChangeAnim(true);
}

void GameSence516::changeLineToCutState(int wire) {
  wires_[wire - 1]->setTexture(concat("game516_cutline_", wire, ".png"));
  wires_[wire - 1]->stopAllActions();
}

// Happens once at most, since both paths to it start from isRunning and the outcome is Lost by
// now. The splash is put on the scene, not on apparatus_, and so stays visible.
void GameSence516::boon() {
  audio().playEffect("game516_boon.mp3");
  apparatus_->setVisible(false);
  runAnimOnce(this, kViewCentre, kSplash);
  showLifeChangeAnim(false);
}

void GameSence516::showLifeChangeAnim(bool won) {
  std::string_view change = "rm";
  if (won) change = run_.hasReward() ? "add" : "nothing";
  // The result waits 1.5 seconds, one for the rise and half for the fade. The outcome is already
  // settled, so wires and ticks are ignored meanwhile.
  addSprite(concat("game516_life_", change, ".png"), kViewCentre, {.z = 3})
      ->run(sequence(
          {moveBy(1, {0, 50}), fadeOut(0.5f), call([this, won] { showResult(won); }), removeSelf()}));
}

void GameSence516::showResult(bool won) {
  // Must be called once per question, since it changes and stores the lives. The numbers below are
  // read after it and show the new state.
  const Result result = run_.finishQuestion(won);
  runGoesOn_ = result == Result::Success || result == Result::Fail;
  livesLabel_->setText(int2str(run_.lives()));
  audio().playEffect(concat("game516_game_", nameOf(result), ".mp3"));

  addSprite(concat("game516_resultbg_", nameOf(result), ".png"), kViewCentre, {.z = 3});
  if (runGoesOn_) addResultNumber(this, run_.lives(), percent(56, 43));
  if (result == Result::GameOver) {
    addResultNumber(this, run_.position(), percent(63, 46));
    addResultNumber(this, run_.bestQuestion(), percent(63, 33))->setTint(kRed);
  }
  resultButton_ = addSprite(runGoesOn_ ? "game516_resultbtn_next.png" : "game516_resultbtn_back.png",
                            percent(50, 10), {.z = 3});
}

}  // namespace park
