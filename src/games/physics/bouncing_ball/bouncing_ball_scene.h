#pragma once

// A ball bounces on blocks. The child holds the left or the right half of the view to steer it to every star,
// past thorns, fire and gaps.

#include <memory>
#include <vector>

#include "common/choosers/gate_grid.h"
#include "games/physics/bouncing_ball/ball_course.h"
#include "games/physics/frame/physics_screen.h"

namespace park {

extern const GateGridStyle kBouncingBallGrid;
struct Game101GateSence : GateGridScene<kBouncingBallGrid> {};

class GameSence101 : public PhysicsScreen, private BallCourse::Listener {
 public:
  static constexpr int kGates = 63;

  static ScenePtr createScene(int id) { return std::make_unique<GameSence101>(id); }

  explicit GameSence101(int id);

 private:
  void showCourse();
  void addBlock(const BallCourse::Block& block);
  void addStar(Vec2 centre);

  void ticked() override;
  void playTouchBegan(const Touch& touch) override;
  void playTouchEnded(const Touch& touch) override;

  void bounced(BallCourse::Kind block) override;
  void boxBurst(b2Body& box) override;
  void shotByArrow(Side side) override;
  void starTaken(std::size_t index) override;
  void heroDied() override;

  std::unique_ptr<BallCourse> course_;
  Sprite* hero_ = nullptr;
  std::vector<Sprite*> stars_;
  Sprite* hint_ = nullptr;
};

}  // namespace park
