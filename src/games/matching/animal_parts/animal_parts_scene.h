#pragma once

// An animal's head is hidden under a blank jigsaw piece. The child drags the right head onto it, then the
// right Chinese name and the right English name onto their boxes, each chosen from four. The finished animal
// and its names then line up, and speak when they are tapped.

#include <memory>
#include <string_view>
#include <vector>

#include "common/screen.h"
#include "games/matching/dragging/hand.h"

namespace park {

/// The list of the animals.
struct Game511GateSence {
  static ScenePtr createScene(int itemNo);
};

class GameSence511 : public Screen {
 public:
  /// Nothing plays by itself in this game, whatever the flag says.
  static ScenePtr createScene(int id, bool /*isAutoPlay*/) { return std::make_unique<GameSence511>(id); }

  explicit GameSence511(int id);

 private:
  enum class Stage { Head = 1, Chinese, English, Won };

  struct Option {
    int animal;
    Sprite* sprite;
  };

  void startStage(Stage stage);
  void addMoveSprites();
  /// Where the right option of this stage belongs.
  Sprite* target() const;
  /// What the options of this stage are, as the names of their files have it.
  std::string_view partName() const;

  void touchBegan(const Touch& touch) override;
  void touchMoved(const Touch& touch) override { hand_.follow(touch); }
  void touchEnded(const Touch& touch) override;
  void keyback() override;
  void turnPage(int step);
  void pickUpAt(const Touch& touch);
  void speakAt(Vec2 point);

  void playAnim();
  void actionAnimFinishCallback();
  void win();

  int id_;
  /// Only the very first play of an installation is talked through.
  bool isFirstPlay_;
  Stage stage_ = Stage::Head;
  bool isBursting_ = false;
  Hand hand_{3, 1};

  Sprite* backButton_ = nullptr;
  Sprite* prevButton_ = nullptr;
  Sprite* nextButton_ = nullptr;
  Sprite* cnBox_ = nullptr;
  Sprite* enBox_ = nullptr;
  /// The body, and from the second stage on the whole animal.
  Sprite* animalSprite_ = nullptr;
  std::vector<Option> options_;
};

}  // namespace park
