#pragma once

// A cat guards a great cheese from its top while mice climb towards the holes. The child holds an arrow to
// walk and taps anywhere else to drop a ball of wool on them. The fewer mice get in, the more stars.

#include <vector>

#include "common/choosers/gate_grid.h"
#include "common/play/result_panel.h"
#include "common/screen.h"
#include "games/learning/mice/mice.h"
#include "games/learning/mice/mouse_raid.h"

namespace park {

class GameSence407 : public Screen {
 public:
  static ScenePtr createScene(int id) { return std::make_unique<GameSence407>(id); }

  explicit GameSence407(int id);

 private:
  Label* addCounter(std::string_view panel, std::string_view icon, float percentX, int count);
  void addMouseBelowNum();
  void addFailCondition();
  void addMoveBtn();
  void addHoleMap();

  void touchBegan(const Touch& touch) override;
  void touchEnded(const Touch& touch) override;
  void keyback() override;
  void choose(ResultChoice choice);
  void heroRunStandedAnimam();
  void heroRunLeftAnimam();
  void heroRunRightAnimam();
  void pressArrow(Sprite* arrow);
  void buttleMoveDown();
  void buttleMoveDownCallback();
  void carryButtle();

  void tick();
  void addMouse();
  /// Says whether the mouse has left the screen.
  bool judge(Game407Mouse* mouse);
  void addResultSprites(bool won);

  int id_;
  MouseRaid raid_;
  TaskHandle ticker_;
  int tickCount_ = 0;
  Sprite* backButton_ = nullptr;
  Sprite* leftArrow_ = nullptr;
  Sprite* rightArrow_ = nullptr;
  Sprite* hero_ = nullptr;
  /// What the hero drops.
  Sprite* buttle_ = nullptr;
  /// Whether the hero is carrying it.
  bool ready_ = true;
  Label* miceToComeLabel_ = nullptr;
  std::vector<Game407Hole*> holes_;
  std::vector<Game407Mouse*> mice_;
  /// Only once the level is over.
  ResultPanel* panel_ = nullptr;
};

extern const GateGridStyle kMiceGrid;

/// The levels, eight to a page, each with the most stars that the child has won there.
struct Game407GateSence : GateGridScene<kMiceGrid> {};

}  // namespace park
