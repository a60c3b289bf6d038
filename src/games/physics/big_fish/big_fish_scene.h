#pragma once

// A little fish swims towards the child's finger. It grows by eating smaller fish and must keep away from
// bigger ones until the bar at the top is full.

#include <memory>
#include <string_view>
#include <vector>

#include "common/choosers/gate_grid.h"
#include "games/physics/big_fish/sea.h"
#include "games/physics/frame/physics_screen.h"

namespace park {

extern const GateGridStyle kBigFishGrid;
struct Game103GateSence : GateGridScene<kBigFishGrid> {};

class GameSence103 : public PhysicsScreen, private Sea::Listener {
 public:
  static constexpr int kGates = 12;

  static ScenePtr createScene(int id) { return std::make_unique<GameSence103>(id); }

  explicit GameSence103(int id);

 private:
  void addTopBar();
  void initData();
  Sprite* addFish(b2Body& body, std::string_view prefix, int frames, const Placement& placement);
  void turnFish();
  void updateProgess();
  void updateTop(int level);
  void heroBlink(float seconds, int blinks);
  void runEnemyDieAnim(Vec2 place, int kind);
  void runHeroDieAnim();
  void showRising(std::string_view picture, Vec2 place, float scale);

  void ticked() override { turnFish(); }
  void playTouchBegan(const Touch& touch) override { playTouchMoved(touch); }
  void playTouchMoved(const Touch& touch) override { sea_->swimTowards(level()->toLevel(touch.point)); }
  void playTouchEnded(const Touch&) override { sea_->stopSwimming(); }

  void enemyEaten(const Game103Enemy& enemy) override;
  void heroUpdate() override;
  void targetReached() override;
  void heroEaten() override;
  void pickupAppeared(const Game103Eat& pickup) override;
  void pickupTaken(Game103Eat::Type type) override;

  std::unique_ptr<Sea> sea_;
  Sprite* hero_ = nullptr;
  std::vector<TaskHandle> heroBlinks_;
  ProgressBar* scoreBar_ = nullptr;
  /// Shows the biggest fish that the hero can eat.
  Sprite* levelBadge_ = nullptr;
};

}  // namespace park
