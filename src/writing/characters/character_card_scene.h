#pragma once

// One character: a picture of its meaning, its strokes in their order, its pinyin, radical, stroke count and
// words. It is said after a second and on every tap. Buttons turn the cards, or lead to writing and its
// records.

#include "writing/characters/character.h"
#include "writing/writing_screen.h"

namespace park {

/// The 48 cards in a strip. The child taps one to open it.
struct Game301GateSence {
  static ScenePtr createScene(int itemNo);
};

class GameSence301 : public WritingScreen {
 public:
  /// With `isAutoPlay` the next card follows as soon as the word has been said.
  static ScenePtr createScene(int id, bool isAutoPlay);

  GameSence301(Character character, bool isAutoPlay);

 private:
  /// Something that bounces and says the word when it is tapped.
  struct Speaker {
    Node* node;
    Scale scale;
  };

  void touchedAt(Vec2 point) override;
  void keyback() override;

  void addFacts();
  void tick();
  void playWord();
  void turnTo(int id, Transition transition);

  Character character_;
  bool isAutoPlay_;
  bool hasTicked_ = false;
  std::vector<Speaker> speakers_;
  Sprite* prevButton_;
  Sprite* nextButton_;
};

}  // namespace park
