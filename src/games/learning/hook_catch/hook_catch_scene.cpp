/*
 * Drives the hook through three states, one step for each call of tickAfterClock. While it swings,
 * its place is computed from hookAngle_; a tap hands it to a running move, and the ticks then
 * watch where it has got to. lookForCatch ends the shot and pullIn ends the return, which gives
 * the hook back to the swing. A caught creature passes from objects_ to caughtObject_ and is
 * carried along until land() removes and scores it.
 */
#include "games/learning/hook_catch/hook_catch_scene.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/canvas.h"

namespace park {
namespace {

const ScoreFrameStyle kFrame{.family = 303,
                             .goals = {{{150, 10}, {130, 12}, {110, 13}, {90, 14}, {70, 15}}},
                             .tickSeconds = 0.03333f,
                             .ticksPerSecond = 30,
                             .clockSound = "ef_clock.mp3",
                             .play = &GameSence303::createScene,
                             .gateList = &Game303GateSence::createScene};

constexpr int kObjectCount = 15;
constexpr int kKinds = 8;

constexpr Vec2 kBasePlace = percent(50, 73);
constexpr int kWidestAngle = 80;
constexpr float kHookRadius = 70;
constexpr float kShotLength = 600;
/// Pixels a second, with a catch on the hook.
constexpr float kPullSpeed = 150;
constexpr float kEmptyReturnSeconds = 2;

/// The way that is `length` long, along a rope at that angle.
Vec2 alongRope(int angle, float length) {
  // The unturned vector points straight down, so at angle 0 a length of 70 puts the hook 70 below
  // the base.
  return Transform::rotation(angle).apply({0, -length});
}

bool isSpriteOverScreen(const Sprite& sprite) {
  constexpr float kMargin = 10;
  const Size reach{kView.width + 2 * kMargin, kView.height + 2 * kMargin};
  return !Rect::around(kViewCentre, reach).contains(sprite.position());
}

bool isPointNearPoint(Vec2 p, Vec2 q) {
  return axisDistance(p, q) < 5;
}

/// A line from the base to wherever the hook is as the frame is drawn.
class Rope : public Node {
 public:
  // Keeps a reference and reads the position at each drawing, so nobody has to update the rope,
  // but the hook must outlive it.
  explicit Rope(const Node& hook) : hook_(hook) {}

 private:
  void draw(const DrawContext& context) const override {
    context.canvas.drawLine(kBasePlace, hook_.position(), 2, context.toView, kWhite.faded(context.opacity));
  }

  const Node& hook_;
};

}  // namespace

const GateGridStyle kHookCatchGrid =
    scoreGateGrid(303, "btn_fallback4.png", &GameSence303::createScene, Transition::SplitRows);

GameSence303::GameSence303(int id) : ScoreFrame(kFrame, id), hookAngle_(kWidestAngle) {
  addSprite("game303_dizuo.png", kBasePlace, {.scale = 0.7f});
  hook_ = addSprite("game303_gouzi.png", {}, {.scale = 0.6f, .anchor = Vec2{0.5f, 0.65f}});
  placeHook();
  for (int n = 0; n < kObjectCount; ++n) addRandomEnemy();
  add(std::make_unique<Rope>(*hook_), {}, {.z = -1});
}

// Called by the constructor only, so one run offers no more than fifteen catches.
void GameSence303::addRandomEnemy() {
  const int kind = range_random(1, kKinds);
  const int x = range_random(5, 95);
  const int y = range_random(5, 50);
  objects_.push_front({addSprite(concat("game303_", kind, ".png"), percent(x, y), {.scale = 0.4f}), kind});
}

void GameSence303::placeHook() {
  hook_->setRotation(hookAngle_);
  hook_->setPosition(kBasePlace + alongRope(hookAngle_, kHookRadius));
}

void GameSence303::playTouchBegan(Vec2) {
  // A tap during a shot or a return is ignored; otherwise hookStart_ would be overwritten with a
  // place in the middle of the way.
  if (hookState_ != HookState::Swinging) return;
  hookState_ = HookState::ShootingOut;
  audio().playEffect("ef_fire.mp3");
  hookStart_ = hook_->position();
  hook_->run(moveBy(2.5f, alongRope(hookAngle_, kShotLength)));
}

void GameSence303::tickAfterClock() {
  switch (hookState_) {
    case HookState::Swinging:
      return gouziLeftAndRightMove();
    case HookState::ShootingOut:
      return lookForCatch();
    case HookState::ComingBack:
      return pullIn();
  }
}

void GameSence303::timeRanOut() {
  hook_->stopAllActions();
}

void GameSence303::gouziLeftAndRightMove() {
  // At -80 with a step of -1 the sum would be -81, so the step turns to 1 and the angle becomes
  // -79. The angle thus stays within -80 to 80.
  if (std::abs(hookAngle_ + swingStep_) > kWidestAngle) swingStep_ = -swingStep_;
  hookAngle_ += swingStep_;
  placeHook();
}

void GameSence303::lookForCatch() {
  const auto touched = std::ranges::find_if(objects_, [this](const Object& object) {
    return object.sprite->boundingBox().intersects(hook_->boundingBox());
  });
  if (touched != objects_.end()) {
    audio().playEffect(concat("game303_", touched->kind, ".mp3"));
    // Far creatures take longer: one that is 300 from the start of the shot is pulled in for 2
    // seconds.
    turnBack((touched->sprite->position() - hookStart_).length() / kPullSpeed);
    // Copied before the erase, which invalidates `touched`.
    caughtObject_ = *touched;
    objects_.erase(touched);
  } else if (isSpriteOverScreen(*hook_)) {
    turnBack(kEmptyReturnSeconds);
  }
}

void GameSence303::turnBack(float seconds) {
  hookState_ = HookState::ComingBack;
  // Without this the outward move would go on and pull against the return.
  hook_->stopAllActions();
  hook_->run(moveTo(seconds, hookStart_));
}

void GameSence303::pullIn() {
  // Moved before the arrival test, so that the catch is also at the hook on the last tick.
  if (caughtObject_) caughtObject_->sprite->setPosition(hook_->position());
  // Being near is enough, as a tick need not fall on the exact end of the move. The next swing
  // step sets the exact place again.
  if (!isPointNearPoint(hook_->position(), hookStart_)) return;
  hookState_ = HookState::Swinging;
  hook_->stopAllActions();
  // land() gets a reference into caughtObject_, so the reset has to come after it.
  if (caughtObject_) land(*caughtObject_);
  caughtObject_.reset();
}

void GameSence303::land(const Object& object) {
  object.sprite->removeFromParent();
  playSpalshAnim(hook_->position());
  audio().playEffect("ef_point_add.mp3");
  addPoints(1, concat("game303_add_point", object.kind, ".png"), hook_->position());
}

void GameSence303::playSpalshAnim(Vec2 place) {
  runAnimOnce(this, place, boom(0.15f, {.scale = 0.25f}));
}

}  // namespace park
