#pragma once

// The way to a pinyin lesson: the child picks a type of letter, and then a letter from its table.

#include <vector>

#include "writing/writing_screen.h"

namespace park {

/// Three pulsing cards: finals, initials and whole syllables. A tap opens the table of that type.
class Game404GateSence : public Screen {
 public:
  /// All three cards are on the one page, so every page number shows the same.
  static ScenePtr createScene(int page);

  Game404GateSence();

 private:
  void touchEnded(const Touch& touch) override;
  void keyback() override;

  Sprite* backButton_;
  std::vector<Sprite*> iconList_;
};

/// Every letter of one type in rows of eight. Touching one starts its lesson.
class GameSence404Table : public WritingScreen {
 public:
  static ScenePtr createScene(int type);

  explicit GameSence404Table(int typeId);

 private:
  void touchedAt(Vec2 point) override;
  void keyback() override;

  int typeId_;
  std::vector<Sprite*> letterList_;
};

}  // namespace park
