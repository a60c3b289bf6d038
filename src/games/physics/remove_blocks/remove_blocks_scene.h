#pragma once

// A hamster, rolled into a ball, lies among blocks. The child taps the sweet ones away so that it rolls into
// its home. A gate cannot be lost, only started again.

#include <memory>

#include "common/choosers/gate_grid.h"
#include "games/physics/frame/physics_screen.h"
#include "games/physics/remove_blocks/block_pile.h"

namespace park {

extern const GateGridStyle kRemoveBlocksGrid;
struct Game102GateSence : GateGridScene<kRemoveBlocksGrid> {};

class GameSence102 : public PhysicsScreen {
 public:
  static constexpr int kGates = 18;

  static ScenePtr createScene(int id) { return std::make_unique<GameSence102>(id); }

  explicit GameSence102(int id);

 private:
  void showPile(const TileMap& map);
  void addHome();
  void runGoHomeAnim();
  void runGoHomeAnimCallBack();

  void ticked() override;
  void worldWon() override;
  void playTouchBegan(const Touch& touch) override;
  void secondPlayed() override { ++secondsPlayed_; }

  std::unique_ptr<BlockPile> pile_;
  Sprite* hero_ = nullptr;
  Sprite* home_ = nullptr;
  Sprite* hint_ = nullptr;
  int secondsPlayed_ = 0;
};

}  // namespace park
