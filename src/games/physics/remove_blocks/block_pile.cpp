/*
 * Builds the pile for one gate from the map's objects and decides when the hero ball is home. An
 * object's name chooses between hero, home, ball and box, and for a box also whether it is fixed
 * and whether a tap may remove it. The hero and the home are kept apart from pieces_, which holds
 * the ground first and then the rest in the map's order. removeAt() takes a box out of both the
 * world and that list, and applyRules() looks for the win.
 */
#include "games/physics/remove_blocks/block_pile.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace park {
namespace {

constexpr WorldRules kRules{.gravity = -9, .pixelsPerMetre = 40, .step = 0.03f};

constexpr float kHeroRadius = 30;
constexpr float kHomeRadius = 40;
constexpr float kPieceFriction = 0.2f;
constexpr float kBallRestitution = 0.2f;

const std::set<std::string> kBalls{"ball_0.5", "ball_1.5", "ball_2", "ball_3"};

// A box of any other name is both loose and removable.
const std::set<std::string> kRemovableBoxes{"delbox_1x1", "delbox_1x1.5", "delbox_1x4",
                                            "delbox_2x1", "delbox_4x1",   "delbox_5x0.5",
                                            "delbox_6x1", "delbox_10x1",  "delbox_16x1"};
const std::set<std::string> kLooseBoxes{"box_0.5x2", "box_0.5x5",  "box_0.5x8", "box_1x1",
                                        "box_2x1",   "box_4x1",    "box_5x0.5", "box_6x1",
                                        "box_8x0.5", "box_12x0.5", "box_16x1"};
const std::set<std::string> kFixedBoxes{"staticbox_1x1",   "staticbox_1x4",  "staticbox_2x1",
                                        "staticbox_3x0.5", "staticbox_4x1",  "staticbox_5x0.5",
                                        "staticbox_6x1",   "staticbox_10x1", "staticbox_16x1"};

/// The larger a piece, the denser it is.
float densityOf(const Rect& box) {
  // With 40 pixels to a metre, a box of 80 by 40 gets 2 * 1 * 0.1 = 0.2 and one of 160 by 40 gets
  // 0.4. Twice the area thus weighs four times as much.
  return box.width / kRules.pixelsPerMetre * box.height / kRules.pixelsPerMetre * 0.1f;
}

}  // namespace

std::unique_ptr<BlockPile> BlockPile::create(const TileMap& map) {
  const ObjectGroup* const level = map.objectGroup("objs");
  if (!level) return nullptr;
  // Exactly one of each is required, so a map with two heroes is refused as well. Without a hero,
  // applyRules() would follow a null pointer.
  const auto hasOne = [&](const char* name) {
    return std::ranges::count(level->objects, name, &MapObject::name) == 1;
  };
  return hasOne("hero") && hasOne("home") ? std::make_unique<BlockPile>(*level) : nullptr;
}

BlockPile::BlockPile(const ObjectGroup& level) : PhysicsWorld(kRules) {
  addEdges(edgesRoundView(0));
  addBottomRoad();
  for (const MapObject& object : level.objects) makeB2bodyByTmxObjs(object);
}

void BlockPile::addBottomRoad() {
  // Spans the width from 0 to 800 and the height from -5 to 15. At 40 pixels to a metre that is 20
  // by 0.5, as in the name of its picture.
  b2Body* const road = addBody({.centre = {400, 5}, .shape = Size{800, 20}, .friction = kPieceFriction});
  pieces_.push_back({road, "staticbox_20x0.5"});
}

void BlockPile::makeB2bodyByTmxObjs(const MapObject& object) {
  if (object.name == "hero") {
    // The hero and the home are placed by the corner of their box with a fixed radius, so the size
    // drawn in the map has no effect on them.
    addHero(object.box.origin());
  } else if (object.name == "home") {
    home_ = object.box.origin() + Vec2{kHomeRadius, kHomeRadius};
  } else if (kBalls.contains(object.name)) {
    addCircle(object);
  } else {
    addBox(object);
  }
}

void BlockPile::addHero(Vec2 corner) {
  hero_ = addBody({.type = b2_dynamicBody,
                   .centre = corner + Vec2{kHeroRadius, kHeroRadius},
                   .shape = Circle{kHeroRadius},
                   .density = 0.225f,
                   .friction = 0.5f,
                   .restitution = kBallRestitution,
                   .bullet = true});
}

void BlockPile::addCircle(const MapObject& object) {
  b2Body* const ball = addBody({.type = b2_dynamicBody,
                                .centre = object.box.centre(),
                                .shape = Circle{object.box.width / 2},
                                .density = densityOf(object.box),
                                .friction = kPieceFriction,
                                .restitution = kBallRestitution,
                                .bullet = true});
  pieces_.push_back({ball, object.name});
}

void BlockPile::addBox(const MapObject& object) {
  const bool isStatic = kFixedBoxes.contains(object.name) || kRemovableBoxes.contains(object.name);
  // A delbox is fixed but does not stay, so it can be removed; a staticbox is fixed and stays; a
  // listed loose box moves and stays.
  const bool stays = kFixedBoxes.contains(object.name) || kLooseBoxes.contains(object.name);
  // The type is the box's turn in degrees clockwise, with 180 for upright.
  b2Body* const box = addBody({.type = isStatic ? b2_staticBody : b2_dynamicBody,
                               .centre = object.box.centre(),
                               .shape = object.box.size(),
                               .density = densityOf(object.box),
                               .friction = kPieceFriction,
                               .angle = (1 - object.type / 180) * std::numbers::pi_v<float>});
  pieces_.push_back({box, object.name, !stays});
}

void BlockPile::applyRules() {
  // The hero's centre has to be inside the square, so touching its edge is not enough. At a width
  // of 80 the centre must come within 40 pixels of the home's on both axes.
  if (Rect::around(home_, {homeSize_, homeSize_}).contains(positionOf(*hero_))) decide(Outcome::Won);
}

bool BlockPile::isHeroMoving() const {
  const b2Vec2 velocity = hero_->GetLinearVelocity();
  // The axes are judged separately, in metres per second: 0.9 on both counts as still, though the
  // speed is about 1.27.
  return std::abs(velocity.x) > 1 || std::abs(velocity.y) > 1;
}

bool BlockPile::removeAt(Vec2 point) {
  const auto piece = std::ranges::find_if(pieces_, [&](const Piece& candidate) {
    return candidate.removable && candidate.body->GetFixtureList()->TestPoint(toMetres(point));
  });
  if (piece == pieces_.end()) return false;
  // The body and its entry must go together. An entry left behind would keep pointing at the
  // removed body, and the next tap would test it.
  remove(*piece->body);
  pieces_.erase(piece);
  return true;
}

}  // namespace park
