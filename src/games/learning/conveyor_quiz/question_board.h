#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/graphics/label.h"
#include "engine/graphics/sprite.h"
#include "games/learning/conveyor_quiz/answer_slots.h"

namespace park {

/// Where one question of the conveyor quiz is answered: its text, its slots, and the belt that brings the
/// tiles. A tap on a tile copies it into the lowest empty slot; a tap on a slot empties it.
class QuestionBoard : public Node {
 public:
  /// `answered` is told whether the answer is right, as soon as its last slot is filled.
  QuestionBoard(int tileCount, std::function<void(bool right)> answered);

  /// Shows a question of the dictionary, from 1, and starts to bring in its tiles.
  void ask(int question);

  /// From the arrival of the last tile until the answer is complete.
  bool canAnswer() const { return canAnswer_; }
  void close() { canAnswer_ = false; }

  void tap(Vec2 point);

 private:
  /// A slot or a tile.
  struct Cell {
    Node* group;
    Sprite* plate;
    Label* label;
  };

  Cell addCell(std::string_view picture, float scale, const TextStyle& style, Vec2 position);
  void updateTargetFontBgAndLabel(int question);
  void updateSelectFontBgAndLabel(int question);
  void spriteMoveToCallback();

  void addOneFontFormSelectToTarget(const Cell& tile);
  void fontBackToSelectFromTarget(int slot);

  int tileCount_;
  std::function<void(bool)> answered_;
  Label* askLabel_;
  Sprite* belt_;
  /// Holds the slots and tiles of the current question.
  Node* cells_;
  std::vector<Cell> slots_;
  std::vector<Cell> tiles_;
  AnswerSlots answer_;
  int tilesUnderWay_ = 0;
  bool canAnswer_ = false;
};

}  // namespace park
