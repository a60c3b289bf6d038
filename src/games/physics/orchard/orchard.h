#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/tilemap/tile_map.h"
#include "games/physics/frame/physics_world.h"

namespace park {

/// One level of the fruit platformer. The boy walks and jumps to the fruits; each opens a card, and when that
/// is closed the fruit goes to a slot. The level is won when the last fruit is put away, and cannot be lost.
class Orchard : public PhysicsWorld {
 public:
  /// What happens, for whoever shows it.
  class Listener {
   public:
    virtual ~Listener() = default;

    /// Its card is open now. `index` is the fruit's place in fruits().
    virtual void fruitReached(std::size_t /*index*/) {}
  };

  struct Block {
    /// From 1 to 4 for the roads, or kBox.
    int kind = 0;
    Vec2 centre;
  };
  struct Fruit {
    /// From 1 to 30, as in the names of its pictures and voices.
    int number = 0;
    Vec2 centre;
    bool eaten = false;
  };

  static constexpr int kBox = 5;
  static constexpr int kSlots = 3;
  static constexpr float kTickSeconds = 0.033f;

  /// Null if the map lacks its layer, its hero or any fruit.
  static std::unique_ptr<Orchard> create(const TileMap& map, Listener& listener);
  Orchard(const TileLayer& layer, Listener& listener);

  const std::vector<Block>& blocks() const { return blocks_; }
  const std::vector<Fruit>& fruits() const { return fruits_; }
  b2Body& hero() const { return *hero_; }

  void walk(Side side) { direction_ = side; }
  void stopWalking() { direction_.reset(); }
  /// True from landing on a block until the next jump, so also after walking off a ledge.
  bool canJump() const { return canJump_; }
  /// False if the boy cannot.
  bool jump();

  /// The number of the fruit whose card is open, until that fruit has been put away.
  std::optional<int> card() const { return card_; }
  /// Where the open card's fruit will go.
  std::optional<int> freeSlot() const;
  /// Ends the card. Its fruit goes to the free slot, if there is one.
  void putAway();
  /// Takes a slot's fruit out and opens its card again. False for an empty slot.
  bool takeOut(int slot);

 private:
  void makeB2bodyByTmxGid(const Tile& tile);
  void addFruit(int number, Vec2 corner);
  void applyRules() override;
  void contactBegan(const Contact& contact) override;
  void reachFruit();
  void openCard(int number);

  Listener& listener_;
  std::vector<Block> blocks_;
  std::vector<Fruit> fruits_;
  b2Body* hero_ = nullptr;
  std::optional<Side> direction_;
  bool canJump_ = true;
  std::optional<int> card_;
  std::array<std::optional<int>, kSlots> slots_;
};

}  // namespace park
