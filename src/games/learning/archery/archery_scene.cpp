/*
 * Plays a shooting game on top of ScoreFrame, which supplies the gate, the tick count and the
 * points. A touch turns the bow or sends the arrow off. Before the clock a tick brings back a
 * hidden arrow and may add a balloon; after it, hidden balloons are cleared and the arrow is
 * tested against the rest. Visibility is the shared signal: a flight or a rise ends by hiding its
 * sprite, and a later tick cleans up.
 */
#include "games/learning/archery/archery_scene.h"

#include <algorithm>

namespace park {
namespace {

const ScoreFrameStyle kFrame{.family = 302,
                             .goals = {{{200, 100}, {190, 150}, {180, 200}, {170, 250}, {160, 300}}},
                             .tickSeconds = 0.1f,
                             .ticksPerSecond = 10,
                             .backButtonPlace = percent(7, 10),
                             .clockSound = "ef_clock2.mp3",
                             .clockSoundsAtZero = true,
                             .play = &GameSence302::createScene,
                             .gateList = &Game302GateSence::createScene};

/// How a gate's balloons come, all in tenths of a second.
struct BalloonPace {
  int spawnInterval;
  int riseTimeMin;
  int riseTimeMax;
};

// One row for each gate, from gate 1. There a balloon comes every 30 ticks, which is 3 seconds,
// and rises for 15 to 25 seconds; at gate 5 it is every 2 seconds, and 2 to 15 seconds.
constexpr std::array<BalloonPace, kScoreGates> kPaces{
    {{30, 150, 250}, {27, 100, 230}, {25, 50, 200}, {23, 30, 170}, {20, 20, 150}}};

/// The kinds below it are worth their number.
constexpr int kPenaltyKind = 10;
constexpr int kPenalty = 10;

// The bow's limits and its step, in degrees clockwise.
constexpr float UP_MAX = -30;
constexpr float DOWN_MAX = 30;
// Six full steps from level reach either limit exactly.
constexpr float kAimStep = 5;

constexpr Vec2 kShoulder = percent(26, 37);
constexpr Scale kButtonScale{0.8f, 0.5f};

}  // namespace

const GateGridStyle kArcheryGrid =
    scoreGateGrid(302, "btn_fallback3.png", &GameSence302::createScene, Transition::SplitColumns);

GameSence302::GameSence302(int id) : ScoreFrame(kFrame, id) {
  addSprite("game302_boy.png", percent(25, 35));
  leftArm_ = addSprite("game302_armleft.png", kShoulder, {.z = -1, .anchor = kLeftMiddle});
  bow_ = addSprite("game302_bow.png", percent(27, 37), {.anchor = kLeftMiddle});
  arrow_ = addSprite("game302_arrow.png", kShoulder, {.scale = 0.4f, .z = -1, .anchor = kLeftMiddle});
  addSprite("game302_armright1.png", percent(25, 37));
  upButton_ = addSprite("game302_up.png", percent(35, 60), {.scale = kButtonScale});
  downButton_ = addSprite("game302_down.png", percent(35, 15), {.scale = kButtonScale});
}

void GameSence302::playTouchBegan(Vec2 point) {
  if (upButton_->contains(point)) return aim(upButton_, -kAimStep);
  if (downButton_->contains(point)) return aim(downButton_, kAimStep);
  if (arrowReady_) shoot();
}

void GameSence302::aim(Sprite* button, float degrees) {
  scaleOnce(button, kButtonScale);
  // A negative turn goes up. Each direction is checked against its own limit alone, so an arrow at
  // one end can still turn back.
  const bool atLimit = degrees < 0 ? arrow_->rotation() <= UP_MAX : arrow_->rotation() >= DOWN_MAX;
  if (atLimit) return audio().playEffect("ef_cannot.mp3");
  playGameClick();
  for (Sprite* part : {arrow_, bow_, leftArm_}) part->run(rotateBy(0.05f, degrees));
}

void GameSence302::shoot() {
  arrowReady_ = false;
  audio().playEffect("ef_fire.mp3");
  // The path is one view width long and is fixed at this moment, so turning the bow later does not
  // bend a flight. A miss ends hidden too, which is what makes the next tick reload.
  const Vec2 way = Transform::rotation(arrow_->rotation()).apply({kView.width, 0});
  flight_ = arrow_->run(sequence({moveBy(1.2f, way), hide()}));
}

void GameSence302::tickBeforeClock() {
  if (!arrow_->isVisible()) reload();
  if (tickCount() % kPaces[gate() - 1].spawnInterval == 0) addRandomBoolan();
}

void GameSence302::tickAfterClock() {
  // Hidden balloons go first, so that one which has burst or flown away cannot be hit again.
  sweep();
  const auto hit = std::ranges::find_if(balloons_, [this](const Balloon& balloon) {
    return balloon.sprite->boundingBox().intersects(arrow_->boundingBox());
  });
  // One tick bursts one balloon at most. If several touch the arrow it is the newest, as that one
  // stands nearest the front.
  if (hit != balloons_.end()) burst(*hit);
}

void GameSence302::reload() {
  arrow_->setPosition(kShoulder);
  arrow_->setVisible(true);
  arrowReady_ = true;
}

void GameSence302::addRandomBoolan() {
  const BalloonPace& pace = kPaces[gate() - 1];
  const int kind = range_random(1, kPenaltyKind);
  // The draw is in tenths of a second: 155 gives 15.5 seconds.
  const float seconds = range_random(pace.riseTimeMin, pace.riseTimeMax) / 10.0f;
  const int x = range_random(60, 95);
  Sprite* const sprite = addSprite(concat("game302_", kind, ".png"), percent(x, -10), {.scale = 0.45f});
  sprite->run(sequence({moveTo(seconds, percent(x, 110)), hide()}));
  balloons_.push_front({sprite, kind});
}

void GameSence302::sweep() {
  std::erase_if(balloons_, [](const Balloon& balloon) {
    if (balloon.sprite->isVisible()) return false;
    // The sprite and its entry go together, so the list keeps no pointer to a sprite that has left
    // the scene.
    balloon.sprite->removeFromParent();
    return true;
  });
}

void GameSence302::burst(const Balloon& balloon) {
  const Vec2 place = balloon.sprite->position();
  playSpalshAnim(place, balloon.kind);
  if (balloon.kind == kPenaltyKind) {
    audio().playEffect("ef_point_remove.mp3");
    addPoints(-kPenalty, "game302_remove_point.png", place);
  } else {
    audio().playEffect("game302_add_point.mp3");
    addPoints(balloon.kind, concat("game302_add_point", balloon.kind, ".png"), place);
  }
  // Hiding is enough here: the reference points into balloons_, and the next sweep removes both
  // the entry and the sprite.
  balloon.sprite->setVisible(false);
  // Only the flight stops: a turn that is under way has to end, to keep the arrow in line with the bow.
  flight_.stop();
  arrow_->setVisible(false);
  arrowReady_ = false;
}

void GameSence302::playSpalshAnim(Vec2 place, int kind) {
  constexpr FrameAnimation kBurst = boom(0.2f, {.scale = 0.5f});
  runAnimOnce(this, place, kBurst);
  if (kind == kPenaltyKind) return;
  // The number's own sound waits until the burst animation is over; the penalty kind has left
  // above without one.
  run(after(kBurst.seconds(), [kind] { audio().playEffect(concat("game302_", kind, ".mp3")); }));
}

}  // namespace park
