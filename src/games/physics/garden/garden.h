#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/tilemap/tile_map.h"
#include "games/physics/frame/physics_world.h"

namespace park {

/// The garden seen from above: a walker, and the solid things that it can walk up to.
class Garden : public PhysicsWorld {
 public:
  static constexpr float kTickSeconds = 0.033f;
  static constexpr Size kSize{1920, 1920};
  static constexpr Size kHeroSize{34, 34};

  enum class Direction { Left, Right, Up, Down };

  struct Plant {
    b2Body* body = nullptr;
    /// As it is written in the name of its picture.
    std::string name;
    /// 0 for a thing that needs no care.
    int id = 0;
  };

  /// `reached` is told the id of each plant that the hero walks into. A start outside the garden is moved in.
  Garden(const ObjectGroup& plants, Vec2 start, std::function<void(int id)> reached);

  b2Body& hero() const { return *hero_; }
  const std::vector<Plant>& plants() const { return plants_; }

  /// Nothing while the hero stands.
  std::optional<Direction> direction() const { return direction_; }
  void walk(Direction direction) { direction_ = direction; }
  void stand() { direction_.reset(); }

 private:
  enum Tag { kPlant = 1, kHero };

  void addHero(Vec2 start);

  void applyRules() override;
  void contactBegan(const Contact& contact) override;

  std::function<void(int id)> reached_;
  b2Body* hero_ = nullptr;
  std::vector<Plant> plants_;
  std::optional<Direction> direction_;
};

}  // namespace park
