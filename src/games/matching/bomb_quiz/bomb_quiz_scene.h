#pragma once

// One question of the bomb quiz. A wire runs from the ticking bomb to each of four answers, and the child
// taps the wires of the three wrong ones to cut them. A panel then tells how the run stands.

#include <array>
#include <memory>

#include "common/screen.h"
#include "games/matching/bomb_quiz/bomb.h"
#include "games/matching/bomb_quiz/quiz_run.h"

namespace park {

class GameSence516 : public Screen {
 public:
  /// `id` is the position in the run. Position 1 with `isNew` starts a new run.
  static ScenePtr createScene(int id, bool isNew) {
    return std::make_unique<GameSence516>(id, id == 1 && isNew);
  }

  GameSence516(int id, bool startsRun);

 private:
  void startGame();
  void addAnswerBgAndLabel();
  void addLine();

  void touchBegan(const Touch& touch) override;
  void keyback() override;
  void dismissTip();
  void resultButtonPressed();

  bool isRunning() const { return !tipSprite_ && bomb_.outcome() == Outcome::Playing; }
  void update();
  void cutWire(int wire);
  void changeLineToCutState(int wire);
  void boon();
  void showLifeChangeAnim(bool won);
  void showResult(bool won);

  QuizRun run_;
  Bomb bomb_;
  /// Whether the result button leads to another question.
  bool runGoesOn_ = false;

  Sprite* backButton_ = nullptr;
  /// Shown before a player's very first question, which waits until it is tapped; otherwise null.
  Sprite* tipSprite_ = nullptr;
  /// The bomb, its countdown, the wires and the answers: all that an explosion takes away.
  Node* apparatus_ = nullptr;
  TextNode* timeLabel_ = nullptr;
  Label* livesLabel_ = nullptr;
  std::array<Sprite*, Bomb::kWires> wires_{};
  /// Null until the result is shown.
  Sprite* resultButton_ = nullptr;
  /// The explosion's pictures, held from the start of a question so that a wrong cut shows it at once.
  std::vector<TexturePtr> splash_;
};

}  // namespace park
