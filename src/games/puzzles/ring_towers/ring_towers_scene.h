#pragma once

// The ring towers. The child drags the top ring of one tower to another, never onto a smaller ring, until all
// the rings have gone from the left tower to the right one. Each gate has one ring more.

#include <map>

#include "common/choosers/gate_grid.h"
#include "games/puzzles/puzzle_frame.h"
#include "games/puzzles/ring_towers/ring_towers.h"

namespace park {

inline constexpr int kRingTowerGates = 6;

extern const GateGridStyle kRingTowerGrid;
struct Game3GateSence : GateGridScene<kRingTowerGrid> {};

class GameSence3 : public DragPuzzle {
 public:
  static ScenePtr createScene(int id) { return std::make_unique<GameSence3>(id); }

  explicit GameSence3(int id);

 private:
  void addTower();
  void addGateRings();
  void addOneRing(int ring, Vec2 place);
  Sprite* topRingOf(int tower) const { return rings_.at(*towers_.topRing(tower)); }
  /// Puts the picture of a tower's top ring where that ring belongs.
  void settleTopRing(int tower);

  bool pick(Vec2 point) override;
  void carry(Vec2 point) override { topRingOf(sourceTower_)->setPosition(point); }
  void drop(Vec2 point) override;
  void cancelDrag() override { settleTopRing(sourceTower_); }
  void putBack(std::string_view sound);

  RingTowers towers_;
  /// By ring number.
  std::map<int, Sprite*> rings_;
  /// During a drag. To the rules the carried ring is still on top of it.
  int sourceTower_ = 0;
};

}  // namespace park
