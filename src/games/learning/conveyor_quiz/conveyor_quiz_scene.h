#pragma once

// The conveyor quiz. Thirty questions come one after another, each with half a minute on the clock, and the
// child answers by tapping tiles on a belt. Enough right answers pass the gate.

#include "common/choosers/gate_grid.h"
#include "common/screen.h"
#include "games/learning/conveyor_quiz/question_board.h"

namespace park {

extern const GateGridStyle kConveyorQuizGrid;

/// The eight gates of the conveyor quiz, which the child follows along a winding path of arrows.
struct Game408GateSence : GateGridScene<kConveyorQuizGrid> {};

class GameSence408 : public Screen {
 public:
  static constexpr int kGates = 8;

  static ScenePtr createScene(int id);

  explicit GameSence408(int id);

 private:
  int getNeedRightAskNum() const { return 2 * id_ + 12; }
  int getGateSelectAnswerNum() const { return id_ + 6; }

  void gateInfoRun();
  void initGame();
  void changeToNextAsk();
  void updateRight();

  void clockTick();
  void showRoundResult(bool right);
  void playPointAnimam(bool right);
  /// Goes on to the next question, or after the last one to the result.
  void updateData();
  void addResultSprites(bool success);

  void touchBegan(const Touch& touch) override;
  void keyback() override;
  void openGate(int id);

  int id_;
  /// From 1; 0 during the intro.
  int askNo_ = 0;
  int rightNum_ = 0;
  int timeLeft_ = 0;

  Sprite* backButton_;
  // These come after the intro.
  QuestionBoard* board_ = nullptr;
  Label* pointLabel_ = nullptr;
  Label* rightLabel_ = nullptr;
  Label* timeLabel_ = nullptr;
  // These come with the result.
  Sprite* retryButton_ = nullptr;
  Sprite* nextButton_ = nullptr;
};

}  // namespace park
