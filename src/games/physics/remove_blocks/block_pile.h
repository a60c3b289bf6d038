#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tilemap/tile_map.h"
#include "games/physics/frame/physics_world.h"

namespace park {

/// One gate of remove-the-blocks: the hero ball, and the boxes and balls among which it rolls. It is won
/// when the hero reaches its home.
class BlockPile : public PhysicsWorld {
 public:
  static constexpr float kTickSeconds = 0.03f;

  struct Piece {
    b2Body* body = nullptr;
    /// As it is written in the name of its picture.
    std::string name;
    bool removable = false;
  };

  /// Null if the map lacks its hero or its home.
  static std::unique_ptr<BlockPile> create(const TileMap& map);
  explicit BlockPile(const ObjectGroup& level);

  b2Body& hero() const { return *hero_; }
  Vec2 home() const { return home_; }
  /// The ground, and the boxes and balls that are left, in the map's order.
  const std::vector<Piece>& pieces() const { return pieces_; }
  bool isHeroMoving() const;

  /// The home spins, which widens the box in which it catches the hero. This is its present width.
  void setHomeSize(float size) { homeSize_ = size; }

  /// Removes the first removable box that covers the point. False if there is none.
  bool removeAt(Vec2 point);

 private:
  void addBottomRoad();
  void makeB2bodyByTmxObjs(const MapObject& object);
  void addHero(Vec2 corner);
  void addCircle(const MapObject& object);
  void addBox(const MapObject& object);

  void applyRules() override;

  b2Body* hero_ = nullptr;
  Vec2 home_;
  float homeSize_ = 80;
  std::vector<Piece> pieces_;
};

}  // namespace park
