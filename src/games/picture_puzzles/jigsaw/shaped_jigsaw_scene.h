#pragma once

// A jigsaw of four shaped pieces. The child drags each onto its own outline, and the picture comes together.

#include "common/choosers/gallery.h"
#include "games/picture_puzzles/jigsaw/jigsaw.h"

namespace park {

extern const GalleryStyle kShapedGallery;
/// Eight pictures, four to a page.
struct Game201GateSence : GalleryScene<kShapedGallery> {};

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
