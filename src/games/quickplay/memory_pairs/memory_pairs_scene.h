#pragma once

// The child turns over two cards at a time until every pair is found. Level n has n + 1 pairs. There is no
// clock, and no way to lose.

#include "common/play/pair_matching.h"
#include "common/play/result_panel.h"
#include "common/screen.h"

namespace park {

/// The list of the memory levels, scrolled to row `itemNo`. All are open from the start.
struct Game583GateSence {
  static ScenePtr createScene(int itemNo);
};

class GameSence583 : public Screen {
 public:
  static constexpr int kLevels = 15;

  static ScenePtr createScene(int id, bool isAutoPlay);

  explicit GameSence583(int id);

 private:
  void touchBegan(const Touch& touch) override;
  void keyback() override;

  void tick();
  void rewardPair(const CardTable::ComparedPair& pair);
  void addResultSprites();
  void follow(ResultChoice choice);

  int id_;
  Sprite* backSprite_;
  CardTable* table_;
  /// Counted from the last pair.
  int ticksToResult_ = 10;
  ResultPanel* resultPanel_ = nullptr;
};

}  // namespace park
