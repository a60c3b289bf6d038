#pragma once

// The runner. A rabbit runs to the right by itself, and a tap anywhere makes it jump over gaps and enemies.
// Coins give points, and the flag wins the course.

#include <memory>
#include <vector>

#include "games/physics/frame/physics_screen.h"
#include "games/physics/runner/runner.h"

namespace park {

/// The list of the six courses, which open one after another.
struct Game406GateSence {
  static ScenePtr createScene(int itemNo);
};

class GameSence406 : public PhysicsScreen, private Runner::Listener {
 public:
  static ScenePtr createScene(int id) { return std::make_unique<GameSence406>(id); }

  explicit GameSence406(int id);

 private:
  void loadTmxObjs(const TileMap& map);
  void playTouchBegan(const Touch& touch) override;

  void coinTaken(std::size_t index) override;
  void heroDied() override;
  void flagPassed() override;
  void playAddPointAnimam(Vec2 place);

  std::unique_ptr<Runner> game_;
  Sprite* hero_ = nullptr;
  /// In the order of the game's coins; null once taken.
  std::vector<Sprite*> coins_;
  Label* moneyLabel_ = nullptr;
};

}  // namespace park
