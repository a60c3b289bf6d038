#pragma once

// A boy with a bow faces numbered balloons that rise on the right. The child tilts the bow with two buttons
// and taps anywhere else to shoot. A burst balloon scores its number; the dark one takes ten points away.

#include <deque>

#include "games/learning/score_frame.h"

namespace park {

class GameSence302 : public ScoreFrame {
 public:
  static ScenePtr createScene(int id) { return std::make_unique<GameSence302>(id); }

  explicit GameSence302(int id);

 private:
  struct Balloon {
    Sprite* sprite;
    int kind;
  };

  void playTouchBegan(Vec2 point) override;
  void aim(Sprite* button, float degrees);
  void shoot();

  void tickBeforeClock() override;
  void tickAfterClock() override;
  void reload();
  void addRandomBoolan();
  void sweep();
  void burst(const Balloon& balloon);
  void playSpalshAnim(Vec2 place, int kind);

  Sprite* leftArm_ = nullptr;
  Sprite* bow_ = nullptr;
  Sprite* arrow_ = nullptr;
  Sprite* upButton_ = nullptr;
  Sprite* downButton_ = nullptr;
  bool arrowReady_ = true;
  TaskHandle flight_;
  /// Newest first. One that has burst or flown away is hidden until the next sweep.
  std::deque<Balloon> balloons_;
};

extern const GateGridStyle kArcheryGrid;

struct Game302GateSence : GateGridScene<kArcheryGrid> {};

}  // namespace park
