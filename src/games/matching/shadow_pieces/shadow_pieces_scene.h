#pragma once

// Four pieces stand below their four shadows, which are shuffled. The child drags each piece onto its own
// shadow, where both vanish in a puff. After the fourth come a word of praise and the next level.

#include <memory>
#include <vector>

#include "common/choosers/gallery.h"
#include "games/matching/dragging/hand.h"

namespace park {

extern const GalleryStyle kGallery512;

/// The gallery of the sixteen numbered levels.
struct Game512GateSence : GalleryScene<kGallery512> {};

class GameSence512 : public Screen {
 public:
  static ScenePtr createScene(int id) { return std::make_unique<GameSence512>(id); }

  explicit GameSence512(int id);

 private:
  struct Pair {
    int number;
    Sprite* shadow;
    Sprite* piece;
  };

  void addBgSprites();
  void addMoveSprites();

  void touchBegan(const Touch& touch) override;
  void touchMoved(const Touch& touch) override { hand_.follow(touch); }
  void touchEnded(const Touch& touch) override;
  void keyback() override;
  void pagingButtonPressed(int step);
  void turnPage(int step);

  void hideOneGroupObj(const Pair& pair);
  bool isWin() const { return unplaced_.empty(); }
  void update();

  int id_;
  int ticksSinceWin_ = 0;
  Hand hand_{3, 1};

  Sprite* backButton_ = nullptr;
  Sprite* prevButton_ = nullptr;
  Sprite* nextButton_ = nullptr;
  /// In the order of their numbers.
  std::vector<Pair> unplaced_;
};

}  // namespace park
