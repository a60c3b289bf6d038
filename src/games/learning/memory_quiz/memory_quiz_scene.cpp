/*
 * Leads the child through four phases: looking at the picture, answering, a review of each answer,
 * and the stars. phase_ decides what a tap may do and whether the countdown still counts. What
 * belongs to the first two phases hangs under phaseNodes_ and is cleared at each change, so the
 * pointers to those nodes may be used only in their own phase. The review runs by itself, each
 * mark starting the next question, and ends in showStars, which saves the result and offers the
 * way on.
 */
#include "games/learning/memory_quiz/memory_quiz_scene.h"

#include <algorithm>

#include "common/play/badges.h"
#include "engine/graphics/bitmap_label.h"
#include "games/learning/gate_stars.h"

namespace park {
namespace {

constexpr int kTickingFrom = 5;
constexpr int kPanelZ = 3;
constexpr int kAbovePanelZ = 4;
constexpr BadgeStyle kBadge{.scale = 0.5f, .numberOffset = percent(2, 0.2f), .fontSize = 20};

std::string iconWithStars(int gate, bool open) {
  if (!open) return "game304_gate_close.png";
  const int stars = savedStars(304, gate);
  return stars > 0 ? concat("game304_gate_open", stars, ".png") : "game304_gate_open.png";
}

}  // namespace

const GateGridStyle kMemoryQuizGrid{.family = 304,
                                    .gates = MemoryQuiz::kGates,
                                    .places = grid({20, 35, 50, 65, 80}, {70, 50, 30}),
                                    .number = GateNumberStyle{.size = 25, .color = kBlack, .offset = {0, 5}},
                                    .iconPicture = &iconWithStars,
                                    .nextGatePulses = false,
                                    .dots = grid({45, 50, 55}, {10}),
                                    .previousButton = "btn_prev2.png",
                                    .nextButton = "btn_next2.png",
                                    .musicVolume = std::nullopt,
                                    .backTransition = Transition::FlipY,
                                    .play = &GameSence304::createScene,
                                    .playTransition = Transition::Fade};

ScenePtr GameSence304::createScene(int id) {
  return std::make_unique<GameSence304>(id);
}

GameSence304::GameSence304(int id)
    : Screen("GameSence304"), id_(std::clamp(id, 1, MemoryQuiz::kGates)), quiz_(id_) {
  startMusic({"bgmusic_game304.mp3"});
  addBackground("game304_gamebg.png");
  backButton_ = addSprite("btn_fallback.png", kBackButtonPlace);
  addBadge(this, "game304_game_gate.png", id_, percent(10, 90), kBadge);
  addBadge(this, "game304_game_star.png", MemoryQuiz::savedPoints(), percent(10, 80), kBadge);
  // The badges and the back button stay outside this group, because they outlast a change of
  // phase.
  phaseNodes_ = addGroup();
  addLookPhase();
  schedule(1, [this] { countDown(); });
}

void GameSence304::addLookPhase() {
  // Added to the scene itself and not to phaseNodes_, since the review shows it again, above the
  // result panel.
  picture_ = add(std::make_unique<Node>(), percent(70, 40), {.z = kAbovePanelZ});
  picture_->addSprite("game304_question_bg.png", {}, {.scale = 0.92f});
  picture_->addSprite(concat("game304_", id_, ".jpg"), {});

  Sprite* const prompt = phaseNodes_->addSprite("game304_game_text_1.png", percent(25, 60), {.scale = 0.8f});
  scaleBigToSmallRepeat(prompt, 1.02f);
  timeLabel_ = phaseNodes_->add(std::make_unique<BitmapLabel>(int2str(secondsLeft_), "game304_num.fnt"),
                                percent(25, 40));
  timeUpButton_ = phaseNodes_->addSprite("game304_button_timeup.png", percent(25, 17), {.scale = 0.6f});
}

void GameSence304::countDown() {
  // The timer goes on after this phase, when timeLabel_ has been removed; this return keeps it
  // from being used.
  if (phase_ != Phase::Look) return;
  timeLabel_->setText(int2str(--secondsLeft_));
  // Ticks at 5, 4, 3, 2, 1 and 0; at 0 the questions begin.
  if (secondsLeft_ <= kTickingFrom) audio().playEffect("ef_clock2.mp3");
  if (secondsLeft_ == 0) startAsk();
}

void GameSence304::startAsk() {
  // Reached when the time is up or by the button. The new phase ends the countdown and the
  // button's test before their nodes are removed.
  phase_ = Phase::Questions;
  picture_->setVisible(false);
  phaseNodes_->removeAllChildren();
  addAskAndAnswer();
  updateAskAndAnswerLabels();
}

void GameSence304::addAskAndAnswer() {
  phaseNodes_->addSprite("game304_bganswer_ask.png", percent(25, 40), {.scale = 0.8f});
  askLabel_ = phaseNodes_->addLabel("", percent(25, 26), {.size = 28, .box = {300, 200}});
  for (int i = 0; i < MemoryQuiz::kAnswers; ++i) {
    // The four answers stand at heights 57, 43, 29 and 15.
    const float y = 57 - 14 * i;
    const std::string plate = concat("game304_bganswer_", "abcd"[i], ".png");
    answerPlates_[i] = phaseNodes_->addSprite(plate, percent(73, y), {.scale = 0.75f});
    answerLabels_[i] = phaseNodes_->addLabel("", percent(75, y), {.size = 22, .color = kBlack});
  }
}

void GameSence304::updateAskAndAnswerLabels() {
  const MemoryQuiz::Question& question = quiz_.currentQuestion();
  askLabel_->setText(question.text);
  for (int i = 0; i < MemoryQuiz::kAnswers; ++i) answerLabels_[i]->setText(question.answers[i]);
}

void GameSence304::userSelectAnswer(int answer) {
  playClick();
  quiz_.choose(answer);
  // After the last choice there is no current question, and refreshing the labels would read past
  // the end of the array, so this test comes first.
  if (quiz_.isOver()) return showResult();
  updateAskAndAnswerLabels();
}

void GameSence304::showResult() {
  // In this phase touchBegan ignores every tap, so no tap can break into the chain of marks.
  phase_ = Phase::Review;
  phaseNodes_->removeAllChildren();
  audio().playEffect("game304_game_success.mp3");
  addSprite("game304_resultbg.png", kViewCentre, {.z = kPanelZ});
  // During the look phase it stood at the right; here it moves to the left to make room for the
  // answers.
  picture_->setPosition(percent(25, 45));
  picture_->setVisible(true);
  showAskAndUserAnswer(0);
}

void GameSence304::showAskAndUserAnswer(int n) {
  // Ends the chain that the call at the bottom of this method continues, with n running from 0 to
  // 3.
  if (n == MemoryQuiz::kQuestions) return showStars();

  // Each question takes a row 20 lower than the last: the answers are at 70, 50 and 30, each with
  // its question 8 below it.
  const Vec2 answerPlace = percent(55, 70 - 20 * n);
  const Placement text{.z = kAbovePanelZ, .anchor = kLeftMiddle};
  addLabel(quiz_.question(n).text, percent(50, 62 - 20 * n), {.size = 22, .box = {400, 200}}, text);
  addLabel(quiz_.chosenText(n), answerPlace, {.size = 22}, text);

  const bool right = quiz_.isAnswerRight(n);
  const std::string_view mark = right ? "game304_answer_right" : "game304_answer_wrong";
  audio().playEffect(concat(mark, ".mp3"));
  if (right) playTiShiAnimam(answerPlace);
  // Anchored by its right edge, 2 points left of where the answer's text begins, so the mark
  // stands before the text whatever its width. The next question follows after 1.5 seconds of
  // blinking, and the three take about 4.5.
  addSprite(concat(mark, ".png"), answerPlace - Vec2{2, 0},
            {.scale = 0.4f, .z = kAbovePanelZ, .anchor = kRightMiddle})
      ->run(sequence({blink(1.5f, 3), call([this, n] { showAskAndUserAnswer(n + 1); })}));
}

void GameSence304::playTiShiAnimam(Vec2 position) {
  Sprite* const star =
      addSprite("game304_star2.png", position, {.scale = 0.5f, .z = kAbovePanelZ, .anchor = kLeftMiddle});
  moveUpAndRemovSelf(star, 20);
}

void GameSence304::showStars() {
  phase_ = Phase::Result;
  audio().playEffect("game304_star.mp3");
  // Reached once in a quiz, as the last step of the review. On a replay it stores nothing, yet the
  // stars below still show the present run.
  quiz_.saveFirstCompletion();
  for (int i = 0; i < MemoryQuiz::kQuestions; ++i) {
    // Fills from the left by number, not by question: right answers to questions 1 and 3 light the
    // first two stars.
    const std::string_view star = i < quiz_.stars() ? "game304_star2.png" : "game304_star1.png";
    blink(addSprite(star, percent(65 + 10 * i, 20), {.scale = 0.5f, .z = kAbovePanelZ}));
  }

  const bool isLastGate = id_ == MemoryQuiz::kGates;
  const Placement button{.scale = 0.8f, .z = kPanelZ};
  // From here on taps are tested against this button and no longer against the one in the corner.
  // On the last gate it stands alone at 75, under the middle star; otherwise it makes room for the
  // next button.
  backButton_ = addSprite("game304_resultbtn_back.png", percent(isLastGate ? 75 : 65, 7), button);
  if (!isLastGate) nextButton_ = addSprite("game304_resultbtn_next.png", percent(85, 7), button);
}

void GameSence304::touchBegan(const Touch& touch) {
  // Comes before the test of the back button, which therefore does not answer either until the
  // stars are shown.
  if (phase_ == Phase::Review) return;
  if (backButton_->contains(touch.point)) return keyback();

  if (phase_ == Phase::Look && timeUpButton_->contains(touch.point)) {
    playClick();
    startAsk();
  } else if (phase_ == Phase::Questions) {
    for (int i = 0; i < MemoryQuiz::kAnswers; ++i) {
      if (answerPlates_[i]->contains(touch.point)) return userSelectAnswer(i);
    }
  } else if (nextButton_ && nextButton_->contains(touch.point)) {
    playClick();
    // nextButton_ is set only when this isn't the last gate, so id_ + 1 is at most 45.
    replaceScene(createScene(id_ + 1), Transition::RotoZoom);
  }
}

void GameSence304::keyback() {
  playClick();
  // Returns to the page that holds this gate, not to the first one.
  replaceScene(Game304GateSence::createScene(kMemoryQuizGrid.pageOf(id_), true), Transition::FadeDown);
}

}  // namespace park
