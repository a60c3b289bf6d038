/*
 * Loads a gate's map and, after each tick, turns the world's outcome into the gate's.
 */
#include "games/physics/frame/physics_screen.h"

namespace park {

TileMap PhysicsScreen::loadMap() const {
  return TileMap::load(concat("game", family_, "_gate", gate(), ".tmx"));
}

PhysicsFrame* PhysicsScreen::play(PhysicsWorld& world, float interval) {
  level_ = add(std::make_unique<PhysicsFrame>(world, interval));
  level_->afterTick([this, &world] {
    // A won world stays won, so the gate's own outcome is checked too, which keeps worldWon from
    // being called again after the gate is decided.
    if (outcome() == Outcome::Playing && world.outcome() == Outcome::Won) worldWon();
    if (world.outcome() == Outcome::Lost) lose();
    ticked();
  });
  start();
  return level_;
}

}  // namespace park
