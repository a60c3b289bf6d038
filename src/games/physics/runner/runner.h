#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/tilemap/tile_map.h"
#include "games/physics/frame/physics_world.h"

namespace park {

/// One course of the runner: the hero runs to the flag by itself, and can only be made to jump.
class Runner : public PhysicsWorld {
 public:
  /// What happens, for whoever shows it.
  class Listener {
   public:
    virtual ~Listener() = default;

    /// `index` is the coin's place in coins().
    virtual void coinTaken(std::size_t /*index*/) {}
    virtual void heroDied() {}
    virtual void flagPassed() {}
  };

  /// A piece of road or an enemy; neither moves.
  struct Piece {
    /// From 1 to 4.
    int kind = 0;
    Vec2 centre;
  };
  struct Coin {
    Vec2 centre;
    bool taken = false;
  };

  /// Null if the map lacks its layer, hero or flag.
  static std::unique_ptr<Runner> create(const TileMap& map, Listener& listener);
  Runner(const TileLayer& layer, Listener& listener);

  const std::vector<Piece>& roads() const { return roads_; }
  const std::vector<Piece>& enemies() const { return enemies_; }
  const std::vector<Coin>& coins() const { return coins_; }
  Vec2 flag() const { return *flag_; }
  b2Body& hero() const { return *hero_; }
  int money() const { return money_; }

  /// True on the ground, and again at the top of a jump.
  bool canJump() const { return canJump_ && isPlaying(); }
  /// False if the hero cannot.
  bool jump();

 private:
  void makeB2bodyByTmxGid(const Tile& tile);
  void applyRules() override;
  void contactBegan(const Contact& contact) override;
  void takeCoin();
  /// True unless the course was already decided.
  bool finish(Outcome outcome);

  Listener& listener_;
  std::vector<Piece> roads_;
  std::vector<Piece> enemies_;
  std::vector<Coin> coins_;
  std::optional<Vec2> flag_;
  b2Body* hero_ = nullptr;
  int money_ = 0;
  bool canJump_ = true;
};

}  // namespace park
