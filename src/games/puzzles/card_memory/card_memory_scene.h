#pragma once

// Card memory. The child looks at all the cards for a while; then they turn face down and have to be found in
// pairs. A right pair earns a life and a wrong one costs a life.

#include "common/choosers/gate_grid.h"
#include "common/play/pair_matching.h"
#include "games/puzzles/puzzle_frame.h"

namespace park {

inline constexpr int kCardMemoryGates = 3;

extern const GateGridStyle kCardMemoryGrid;
struct Game2GateSence : GateGridScene<kCardMemoryGrid> {};

class GameSence2 : public PuzzleFrame {
 public:
  static ScenePtr createScene(int id) { return std::make_unique<GameSence2>(id); }

  explicit GameSence2(int id);

 private:
  void addMemoriseBar();
  void addAllClosedSprite();
  void secondWaited() override;
  void playTouchBegan(const Touch& touch) override;
  /// The fast tick, which compares two cards once they have been up long enough.
  void update4Physics();
  void rewardPair(const CardTable::ComparedPair& pair);
  void punishPair(const CardTable::ComparedPair& pair);
  /// Adds `change` to the lives, and sends `picture` flying from `from` to their label.
  void updateLife(int change, std::string_view picture, Vec2 from);

  int lives_;
  int memoriseLeft_;
  Label* livesLabel_ = nullptr;
  /// Shown only while the cards are being memorised.
  Node* memoriseClock_ = nullptr;
  ProgressBar* memoriseBar_ = nullptr;
  CardTable* cards_ = nullptr;
};

}  // namespace park
