#pragma once

// The fruit platformer. The child walks and jumps a boy to three fruits. Each opens a card with its names,
// and then flies into a slot at the bottom of the view, where a tap opens the card again.

#include <array>
#include <memory>
#include <vector>

#include "games/physics/frame/physics_screen.h"
#include "games/physics/orchard/fruit_card.h"
#include "games/physics/orchard/orchard.h"

namespace park {

/// The list of the ten levels, which are all open.
struct Game410GateSence {
  static ScenePtr createScene(int itemNo);
};

class GameSence410 : public PhysicsScreen, private Orchard::Listener {
 public:
  /// This game has no automatic play, so the flag changes nothing.
  static ScenePtr createScene(int id, bool /*isAutoPlay*/) { return std::make_unique<GameSence410>(id); }

  explicit GameSence410(int id);

 private:
  struct Slot {
    Sprite* frame = nullptr;
    Sprite* fruit = nullptr;
  };

  void addControls();
  void loadTmxObjs();

  void playTouchBegan(const Touch& touch) override;
  void playTouchEnded(const Touch& touch) override;
  void tapControls(Vec2 point);
  void walk(Side side, Sprite* button);
  void face(Side side);
  void tapSlot(int slot);

  void fruitReached(std::size_t index) override;
  void showFruitInfo();
  void infoClose();
  void smallAndMove(Sprite* fruit, Vec2 target);
  void smallAndMoveCallBack();

  std::unique_ptr<Orchard> game_;
  Sprite* hero_ = nullptr;
  /// In the order of the game's fruits.
  std::vector<Sprite*> fruits_;
  std::array<Slot, Orchard::kSlots> slots_;
  /// Null while the game's card is closed, and also while its fruit is flying to a slot.
  FruitCard* card_ = nullptr;
  Sprite* leftButton_ = nullptr;
  Sprite* rightButton_ = nullptr;
  Sprite* jumpButton_ = nullptr;
};

}  // namespace park
