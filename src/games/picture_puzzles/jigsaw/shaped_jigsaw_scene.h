#pragma once

#include "games/picture_puzzles/jigsaw/jigsaw.h"

namespace park {

/// Eight pictures, four to a page.
struct Game201GateSence {
  static ScenePtr createScene(int page, bool changeBgMusic);
};

/// A jigsaw of four shaped pieces, each with an outline of its own to be laid on.
class GameSence201 : public Jigsaw {
 public:
  static ScenePtr createScene(int id, int pieces, bool changeBgMusic);

  GameSence201(int id, int pieces, bool changeBgMusic);

 private:
  void addBgSprites(int pieces);
  void addMoveSprites(int pieces);
  Node* addFinishedPicture(Vec2 place) override;
};

}  // namespace park
