/*
 * A ticker drives the level. Each tick looks at the outcome, now and then sends a mouse, keeps the
 * wool with the hero and then judges the mice. The mice move by their own actions and show their
 * progress in state(), which judge() passes on to raid_, the keeper of the counts and the free
 * holes. Touches steer the hero and drop the wool, and ready_ ties the two sides together: it is
 * false while the wool falls. Once the outcome is settled, the ticker stops and the result panel
 * takes the touches.
 */
#include "games/learning/mice/mice_scene.h"

#include <algorithm>
#include <array>

#include "common/play/gate_progress.h"
#include "games/learning/gate_stars.h"

namespace park {
namespace {

constexpr int kFamily = 407;
// At 0.0333 seconds a tick, there is a chance to send a mouse about every two seconds.
constexpr int kTicksPerMouse = 60;
/// Pixels a second.
constexpr float kHeroSpeed = 250;
/// How near the hero comes to the sides of the view.
constexpr float kHeroMargin = 10;
constexpr float kDropHeight = percent(0, 82).y;

// The index is the hole number that MouseRaid hands out. addHoleMap() fills holes_ in the same
// order, so one number finds both the place and the sprite.
constexpr std::array<Vec2, MouseRaid::kHoles> kHolePlaces{
    percent(25, 25), percent(50, 25), percent(75, 25), percent(15, 40), percent(30, 40), percent(56, 40),
    percent(70, 40), percent(85, 40), percent(20, 55), percent(40, 55), percent(60, 55), percent(80, 55)};

std::string timesText(int count) {
  return concat(" x ", count);
}

// An open gate without saved stars has a picture of its own, as the starred names begin at 1.
std::string iconWithStars(int gate, bool open) {
  if (!open) return "game407_gate_close.png";
  const int stars = savedStars(kFamily, gate);
  return stars > 0 ? concat("game407_gate_open_levlel", stars, ".png") : "game407_gate_open.png";
}

std::unique_ptr<ResultPanel> resultPanel(GateResult result, int stars) {
  const std::string starredPicture = concat("game407_result_success_level", stars, ".png");
  // Winning the last level looks and sounds like any other win. The stars play no part in the look
  // of a loss.
  const ResultPanelStyle::Look win{starredPicture, "game407_game_success.mp3"};
  const ResultPanelStyle style{.backdrop = "",
                               .success = win,
                               .finish = win,
                               .fail = {"game407_result_fail.png", "game407_game_fail.mp3"},
                               .picturePlace = percent(50, 36),
                               .pictureScale = 1,
                               .main = {"game407_btn_main.png", percent(35, 25)},
                               .retry = {"game407_btn_retry.png", percent(50, 25)},
                               .next = {"game407_btn_start.png", percent(65, 25)}};
  return std::make_unique<ResultPanel>(result, style);
}

}  // namespace

// Four columns by two rows make eight gates a page, so the sixteen levels need two pages and two
// dots.
const GateGridStyle kMiceGrid{.family = kFamily,
                              .gates = MouseRaid::kLevels,
                              .iconScale = 0.95f,
                              .places = grid({20, 40, 60, 80}, {58, 32}),
                              .number = GateNumberStyle{.size = 27, .color = kBlack, .offset = {0, 5}},
                              .iconPicture = &iconWithStars,
                              .nextGatePulses = false,
                              .dots = grid({47, 53}, {10}),
                              .currentDot = "ball_selected2.png",
                              .previousButton = "tumblekin_btn_prev.png",
                              .nextButton = "tumblekin_btn_next.png",
                              .musicVolume = std::nullopt,
                              .backButton = "btn_fallback2.png",
                              .backTransition = Transition::FlipX,
                              .play = &GameSence407::createScene};

GameSence407::GameSence407(int id)
    : Screen("GameSence407"), id_(std::clamp(id, 1, MouseRaid::kLevels)), raid_(id_, rng()) {
  startMusic({"bgmusic_game407.mp3"});
  addBackground("game407_gamebg.png");
  backButton_ = addSprite("btn_fallback4.png", kBackButtonPlace);
  hero_ = addSprite("game407_hero_1.png", percent(50, 74), {.scale = 0.7f});
  buttle_ = addSprite("game407_buttle.png", {kViewCentre.x, kDropHeight}, {.scale = 0.65f, .z = 1});
  addMouseBelowNum();
  addFailCondition();
  addMoveBtn();
  addHoleMap();
  heroRunStandedAnimam();
  // Comes last because a tick uses the hero, the wool, the holes and the counter label.
  ticker_ = schedule(0.0333f, [this] { tick(); });
}

// The icon goes 2 percent left of the panel's centre and the text 1 percent right of it: for 5
// they are at 3 and 6. The label is returned for counters that change later.
Label* GameSence407::addCounter(std::string_view panel, std::string_view icon, float percentX, int count) {
  addSprite(panel, percent(percentX, 93), {.scale = 0.6f});
  addSprite(icon, percent(percentX - 2, 91), {.scale = 0.3f});
  return addLabel(timesText(count), percent(percentX + 1, 91), {.size = 24}, {.scale = 0.5f});
}

// Level 1 starts at 5 * 1 + 15 = 20 mice, and addMouse() rewrites the text after each one sent.
void GameSence407::addMouseBelowNum() {
  miceToComeLabel_ =
      addCounter("game407_mouse_below_num_bg.png", "game407_mouse_go_down_1.png", 5, raid_.miceToCome());
}

// The limit is fixed for the whole level, so the label is not kept.
void GameSence407::addFailCondition() {
  addCounter("game407_fail_condition_bg.png", "game407_hole_in.png", 13, MouseRaid::kFailLimit);
}

void GameSence407::addMoveBtn() {
  leftArrow_ = addSprite("game407_move_left.png", percent(4, 40));
  rightArrow_ = addSprite("game407_move_right.png", percent(96, 40));
}

void GameSence407::addHoleMap() {
  for (const Vec2 place : kHolePlaces)
    holes_.push_back(add(Game407Hole::createtHole(), place, {.scale = 0.5f}));
}

void GameSence407::touchBegan(const Touch& touch) {
  // The order matters. The back button works even under the result panel, the panel then shuts out
  // the arrows and the wool, and a tap on an arrow never drops the wool. While the wool is
  // falling, a tap elsewhere does nothing.
  if (backButton_->contains(touch.point)) return keyback();
  if (panel_) {
    if (const auto choice = panel_->choiceAt(touch.point)) choose(*choice);
  } else if (leftArrow_->contains(touch.point)) {
    pressArrow(leftArrow_);
    heroRunLeftAnimam();
  } else if (rightArrow_->contains(touch.point)) {
    pressArrow(rightArrow_);
    heroRunRightAnimam();
  } else if (ready_) {
    buttleMoveDown();
  }
}

void GameSence407::touchEnded(const Touch&) {
  // After the end the hero has been stopped, and lifting the finger must not set him moving again.
  if (!panel_) heroRunStandedAnimam();
}

void GameSence407::keyback() {
  playClick();
  replaceScene(Game407GateSence::createScene(kMiceGrid.pageOf(id_), true), Transition::FadeDown);
}

void GameSence407::choose(ResultChoice choice) {
  // keyback() plays the click itself, so this returns before the one below.
  if (choice == ResultChoice::Main) return keyback();
  playClick();
  // Any choice but Main and Next plays the same level again.
  replaceScene(createScene(choice == ResultChoice::Next ? id_ + 1 : id_), Transition::RotoZoom);
}

void GameSence407::heroRunStandedAnimam() {
  loopFrames(hero_, "game407_hero_", 2, kSecondsPerStep);
}

void GameSence407::heroRunLeftAnimam() {
  const Vec2 from = hero_->position();
  loopFrames(hero_, "game407_hero_left_", 4, kSecondsPerStep);
  // The time is reckoned to the edge of the view, though he stops at the margin: from x = 250 he
  // takes one second for 240 pixels. The time therefore stays above zero even when he already
  // stands at the margin.
  hero_->run(moveTo(from.x / kHeroSpeed, {kHeroMargin, from.y}));
}

void GameSence407::heroRunRightAnimam() {
  const Vec2 from = hero_->position();
  loopFrames(hero_, "game407_hero_right_", 4, kSecondsPerStep);
  hero_->run(moveTo((kView.width - from.x) / kHeroSpeed, {kView.width - kHeroMargin, from.y}));
}

void GameSence407::pressArrow(Sprite* arrow) {
  scaleOnce(arrow, 1);
  playClick();
}

void GameSence407::buttleMoveDown() {
  audio().playEffect("game407_buttle.mp3");
  // Until the callback, this keeps tick() from pulling the wool back to the hero and further taps
  // from dropping it again.
  ready_ = false;
  buttle_->run(sequence({fallOf(*buttle_), call([this] { buttleMoveDownCallback(); })}));
}

void GameSence407::buttleMoveDownCallback() {
  ready_ = true;
  // Brings the wool back up at once instead of leaving it below the view until the next tick.
  carryButtle();
}

void GameSence407::carryButtle() {
  buttle_->setPosition({hero_->position().x, kDropHeight});
}

void GameSence407::tick() {
  // Looked at before anything moves on, so a level decided by judge() ends on the following tick.
  // addResultSprites() stops the ticker, so it runs once.
  if (raid_.outcome() != Outcome::Playing) return addResultSprites(raid_.outcome() == Outcome::Won);
  // The count goes up even when no mouse may come. A chance missed because the screen is full is
  // not made up; the next is 60 ticks later.
  if (++tickCount_ % kTicksPerMouse == 0 && raid_.canSendMouse()) addMouse();
  if (ready_) carryButtle();
  // judge() has side effects, which is sound here because erase_if asks once for each mouse.
  std::erase_if(mice_, [this](Game407Mouse* mouse) { return judge(mouse); });
}

void GameSence407::addMouse() {
  const MouseRaid::Raider raider = raid_.sendMouse(rng());
  // The scene owns the mouse and mice_ merely points to it. Those that walk left enter from beyond
  // the right side, the others from beyond the left. The mouse must be in place before it sets
  // off, since its walk is timed from its position.
  Game407Mouse* const mouse = add(Game407Mouse::createtMouse(raider, kHolePlaces[raider.hole]),
                                  percent(raider.walksLeft ? 110 : -10, 6), {.scale = 0.75f});
  mouse->mouseGoLeftOrRight();
  mice_.push_back(mouse);
  miceToComeLabel_->setText(timesText(raid_.miceToCome()));
}

bool GameSence407::judge(Game407Mouse* mouse) {
  switch (mouse->state()) {
    case Game407Mouse::State::OnItsWay:
      if (mouse->boundingBox().intersects(buttle_->boundingBox())) {
        audio().playEffect("game407_mouse.mp3");
        // Reported once for each mouse, because mouseMoveDown() changes its state straight away.
        // The wool falls on, so one drop can strike several mice.
        raid_.mouseStruck(mouse->hole());
        mouse->mouseMoveDown();
      }
      return false;
    case Game407Mouse::State::Struck:
      return false;
    case Game407Mouse::State::InHole:
      audio().playEffect("game407_hole_in.mp3");
      // Runs on the scene, as the mouse itself is removed a moment later.
      runAnimOnce(this, mouse->position(), puff(0.1f, {.z = 1}));
      holes_[mouse->hole()]->changeHolePic();
      raid_.mouseGotIn();
      break;
    case Game407Mouse::State::Fallen:
      raid_.mouseFell();
      break;
  }
  // The last use of the mouse: its place and hole are read above, and true makes tick() drop the
  // pointer.
  mouse->removeFromParent();
  return true;
}

void GameSence407::addResultSprites(bool won) {
  ticker_.stop();
  // After a loss some mice may still be on their way. They freeze where they are.
  for (Game407Mouse* mouse : mice_) mouse->stopAllActions();
  hero_->stopAllActions();
  buttle_->stopAllActions();

  if (won) {
    finishGate(kFamily, id_);
    // A poorer replay never lowers the saved stars. Two mice in holes still give 3 stars, four
    // give 2 and seven give 1.
    if (raid_.stars() > savedStars(kFamily, id_)) saveStars(kFamily, id_, raid_.stars());
  }
  // Lies above the wool and the puffs, which are at 1. From here on panel_ is set, which changes
  // how touches are handled.
  panel_ = add(resultPanel(gateResult(won, id_ == MouseRaid::kLevels), raid_.stars()), {}, {.z = 2});
}

}  // namespace park
