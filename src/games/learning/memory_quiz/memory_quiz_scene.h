#pragma once

// The picture-memory quiz. The child looks at a picture for up to half a minute, answers three questions
// about it from memory, and then sees the picture again while the answers are marked.

#include <array>

#include "common/choosers/gate_grid.h"
#include "common/screen.h"
#include "games/learning/memory_quiz/memory_quiz.h"

namespace park {

extern const GateGridStyle kMemoryQuizGrid;

/// The gates of the memory quiz, fifteen to a page, each with the stars that the child won there.
struct Game304GateSence : GateGridScene<kMemoryQuizGrid> {};

class GameSence304 : public Screen {
 public:
  static ScenePtr createScene(int id);

  explicit GameSence304(int id);

 private:
  enum class Phase { Look, Questions, Review, Result };

  void addLookPhase();
  void countDown();

  void startAsk();
  void addAskAndAnswer();
  void updateAskAndAnswerLabels();
  void userSelectAnswer(int answer);

  void showResult();
  void showAskAndUserAnswer(int n);
  void playTiShiAnimam(Vec2 position);
  void showStars();

  void touchBegan(const Touch& touch) override;
  void keyback() override;

  int id_;
  MemoryQuiz quiz_;
  Phase phase_ = Phase::Look;
  int secondsLeft_ = 30;

  /// The one at the top right until the result brings its own.
  Sprite* backButton_;
  /// The picture in its frame.
  Node* picture_ = nullptr;
  /// Holds what only the current phase shows.
  Node* phaseNodes_;
  TextNode* timeLabel_ = nullptr;
  Sprite* timeUpButton_ = nullptr;
  Label* askLabel_ = nullptr;
  std::array<Sprite*, MemoryQuiz::kAnswers> answerPlates_{};
  std::array<Label*, MemoryQuiz::kAnswers> answerLabels_{};
  Sprite* nextButton_ = nullptr;
};

}  // namespace park
