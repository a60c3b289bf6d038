#pragma once

// One picture card: its name is spoken while the picture acts out a little story. The child taps either for
// an encore, and pages through the cards in a ring.

#include <string_view>

#include "common/screen.h"

namespace park {

/// The list of the picture cards, scrolled to row `itemNo`.
struct Game581GateSence {
  static ScenePtr createScene(int itemNo);
};

class GameSence581 : public Screen {
 public:
  static constexpr int kCards = 55;

  static ScenePtr createScene(int id, bool isAutoPlay);

  explicit GameSence581(int id);

 private:
  void touchBegan(const Touch& touch) override;
  void keyback() override;

  std::string cardFile(std::string_view what) const { return concat("game581_", id_, '_', what); }
  void playVoice() const;
  void playAnim();
  void turnPage(int step);

  int id_;
  bool isAnimating_ = false;
  Sprite* backSprite_;
  Sprite* prevSprite_;
  Sprite* nextSprite_;
  Sprite* pictureSprite_;
  Sprite* nameSprite_;
};

}  // namespace park
