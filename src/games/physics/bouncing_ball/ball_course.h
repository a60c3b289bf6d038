#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tilemap/tile_map.h"
#include "games/physics/frame/physics_world.h"

namespace park {

/// One gate of the bouncing ball. The ball springs up from every block that it lands on, and is pushed
/// sideways until it has touched all the stars.
class BallCourse : public PhysicsWorld {
 public:
  static constexpr float kTickSeconds = 0.03f;

  /// The numbers of the map's tiles, which are also the tags of their bodies.
  enum Kind {
    kRoad = 4,
    kBox,
    kJumpPad,
    kStar,
    kThorns,
    kStone,
    kHero,
    kLeftArrow,
    kRightArrow,
    kFire,
    kMovingRoad = 22,
  };

  struct Block {
    b2Body* body = nullptr;
    /// As it is written in the name of its picture.
    std::string name;
  };

  struct Star {
    Vec2 centre;
    bool taken = false;
  };

  struct MovingRoad {
    b2Body* body = nullptr;
    Vec2 centre;
    int range = 0;
    int stepsLeft = 0;
    Side direction = Side::Right;
  };

  /// What happens, for whoever shows it.
  class Listener {
   public:
    virtual ~Listener() = default;

    virtual void bounced(Kind /*block*/) {}
    virtual void boxBurst(b2Body& /*box*/) {}
    virtual void shotByArrow(Side) {}
    virtual void starTaken(std::size_t /*index*/) {}
    virtual void heroDied() {}
  };

  /// Null if the map lacks its blocks, its ball or a star.
  static std::unique_ptr<BallCourse> create(const TileMap& map, Listener& listener);
  BallCourse(const TileMap& map, Listener& listener);

  b2Body& hero() const { return *hero_; }
  Vec2 heroPosition() const { return positionOf(*hero_); }
  const std::vector<Block>& blocks() const { return blocks_; }
  const std::vector<MovingRoad>& movingRoads() const { return movingRoads_; }
  const std::vector<Star>& stars() const { return stars_; }

  /// The stars spin, which widens the box in which they can be taken. This is its present width.
  void setStarSize(float size) { starSize_ = size; }

  /// A finger goes down on that half of the view.
  void push(Side side) { push_ = side; }
  /// The finger is lifted, which also ends an arrow's flight.
  void release();

 private:
  void loadTmxObjs(const TileMap& map);
  void makeB2bodyByTmxGid(const Tile& tile);
  b2Body* addBox(std::string name, Kind kind, const Rect& box);
  void addHero(Vec2 centre);

  void applyRules() override;
  void pushHero();
  void takeStar();
  void usePendingBlock();
  void shoot(const b2Body& arrow, Side side);
  void moveRoads();
  void killHero();

  void contactBegan(const Contact& contact) override;
  void land(const Contact& contact, Kind block);

  Listener& listener_;
  b2Body* hero_ = nullptr;
  std::vector<Block> blocks_;
  std::vector<Star> stars_;
  std::vector<MovingRoad> movingRoads_;
  std::optional<Side> push_;
  float starSize_ = 32;
  // Touched during a step, and dealt with after it.
  b2Body* pendingBox_ = nullptr;
  b2Body* pendingLeftArrow_ = nullptr;
  b2Body* pendingRightArrow_ = nullptr;
};

}  // namespace park
