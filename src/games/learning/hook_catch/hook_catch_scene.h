#pragma once

// A hook swings on a rope under a boat, above fifteen sea creatures. A tap shoots it out along the rope; the
// first creature that it touches is named and pulled in, and counts one point when it arrives.

#include <deque>
#include <optional>

#include "games/learning/score_frame.h"

namespace park {

class GameSence303 : public ScoreFrame {
 public:
  static ScenePtr createScene(int id) { return std::make_unique<GameSence303>(id); }

  explicit GameSence303(int id);

 private:
  enum class HookState { Swinging, ShootingOut, ComingBack };

  struct Object {
    Sprite* sprite;
    int kind;
  };

  void addRandomEnemy();
  void placeHook();

  void playTouchBegan(Vec2 point) override;
  void tickAfterClock() override;
  void timeRanOut() override;
  void gouziLeftAndRightMove();
  void lookForCatch();
  void turnBack(float seconds);
  void pullIn();
  void land(const Object& object);
  void playSpalshAnim(Vec2 place);

  Sprite* hook_ = nullptr;
  HookState hookState_ = HookState::Swinging;
  /// In degrees clockwise: 0 hangs straight down, and positive is to the left.
  int hookAngle_;
  int swingStep_ = -1;
  /// Where the shot began.
  Vec2 hookStart_;
  /// Those that are still to be caught, newest first.
  std::deque<Object> objects_;
  std::optional<Object> caughtObject_;
};

extern const GateGridStyle kHookCatchGrid;

struct Game303GateSence : GateGridScene<kHookCatchGrid> {};

}  // namespace park
