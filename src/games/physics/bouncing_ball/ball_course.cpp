/*
 * Runs a ball that bounces by itself among blocks, steered by pushes, until it has taken all the
 * stars or dies. The constructor turns the map's tiles and objects into bodies, star points and
 * moving roads. Contacts make the ball bounce or kill it at once, but bursting a box and shooting
 * from an arrow are only noted, and applyRules carries them out. A shot switches gravity off; land
 * and release switch it on again.
 */
#include "games/physics/bouncing_ball/ball_course.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace park {
namespace {

constexpr WorldRules kRules{.gravity = -10, .pixelsPerMetre = 32, .step = 0.0333f};

// In pixels.
constexpr float kHeroRadius = 8;
constexpr float kFireHeight = 21.344f;
constexpr float kPushPerTick = 2;
constexpr float kArrowTip = 16;

// In m/s.
constexpr float kBounceSpeed = 5.5f;
// Under a gravity of 10, a speed v lifts the ball by about v * v / 20: 5.5 m/s gives 1.5 m or 48
// pixels, 8.5 m/s gives 3.6 m or 116 pixels.
constexpr float kJumpPadSpeed = 8.5f;
constexpr float kArrowSpeed = 5;

// A block's tile number is also its Kind and the tag of its body. The hero and the stars are
// absent, as makeB2bodyByTmxGid handles them first.
const std::map<int, std::string> kBlockNames{
    {BallCourse::kRoad, "r_road"},          {BallCourse::kBox, "r_box"},
    {BallCourse::kJumpPad, "r_jump"},       {BallCourse::kThorns, "r_ci"},
    {BallCourse::kStone, "r_stone"},        {BallCourse::kLeftArrow, "r_goleft"},
    {BallCourse::kRightArrow, "r_goright"}, {BallCourse::kFire, "fire_1"},
};

const std::set<std::string> kMovingRoadNames{"move_road1", "move_road2", "move_road3"};

}  // namespace

std::unique_ptr<BallCourse> BallCourse::create(const TileMap& map, Listener& listener) {
  const TileLayer* const blocks = map.layer("blocks");
  if (!blocks) return nullptr;
  const auto count = [&](Kind kind) { return std::ranges::count(blocks->gids, kind); };
  // Exactly one hero, since hero_ holds a single body that the rules use, and at least one star,
  // since the game is won by taking the last one.
  return count(kHero) == 1 && count(kStar) > 0 ? std::make_unique<BallCourse>(map, listener) : nullptr;
}

BallCourse::BallCourse(const TileMap& map, Listener& listener) : PhysicsWorld(kRules), listener_(listener) {
  addEdges(edgesRoundView(-10));
  loadTmxObjs(map);
}

void BallCourse::loadTmxObjs(const TileMap& map) {
  for (const Tile& tile : map.layer("blocks")->tiles()) makeB2bodyByTmxGid(tile);

  const ObjectGroup* const group = map.objectGroup("objs");
  if (!group) return;
  for (const MapObject& object : group->objects) {
    if (!kMovingRoadNames.contains(object.name)) continue;
    const int range = static_cast<int>(object.type);
    movingRoads_.push_back({addBox(object.name, kMovingRoad, object.box), object.box.centre(), range, range});
  }
}

void BallCourse::makeB2bodyByTmxGid(const Tile& tile) {
  if (tile.gid == kStar) {
    stars_.push_back({tile.cell.centre()});
  } else if (tile.gid == kHero) {
    addHero(tile.cell.centre());
  } else if (kBlockNames.contains(tile.gid)) {
    Rect box = tile.cell;
    if (tile.gid == kFire) box.height = kFireHeight;
    addBox(kBlockNames.at(tile.gid), static_cast<Kind>(tile.gid), box);
  }
}

b2Body* BallCourse::addBox(std::string name, Kind kind, const Rect& box) {
  BodyPlan plan = fixedBox(box, kind);
  plan.friction = 0.2f;
  // Static bodies are meant to stay in place in Box2D; a kinematic one can move and still is not
  // pushed by the ball.
  if (kind == kMovingRoad) plan.type = b2_kinematicBody;
  return blocks_.emplace_back(Block{addBody(plan), std::move(name)}).body;
}

void BallCourse::addHero(Vec2 centre) {
  BodyPlan plan = uprightBall(centre, kHeroRadius, 0, 0.025f);
  plan.friction = 0.5f;
  hero_ = addBody(plan);
}

// Ends an arrow's flight as well as a push: gravity returns and the sideways speed is gone.
void BallCourse::release() {
  push_.reset();
  setGravity(kRules.gravity);
  setVelocityX(*hero_, 0);
}

void BallCourse::applyRules() {
  pushHero();
  if (isPlaying()) {
    const Vec2 position = heroPosition();
    if (position.x <= 0 || position.x >= kViewSize.width || position.y <= 0) {
      killHero();
    } else {
      takeStar();
    }
  }
  usePendingBlock();
  moveRoads();
}

void BallCourse::pushHero() {
  if (!push_) return;
  // Shifting the ball leaves its velocity alone, so it goes on rising or falling while it is
  // pushed.
  place(*hero_, heroPosition() + Vec2{signOf(*push_) * kPushPerTick, 0});
  // Placing a body does not wake it, and a sleeping ball would not fall.
  hero_->SetAwake(true);
}

// A star has no body; it is taken when the ball's centre lies in a square of starSize_ round it,
// at most one star per tick.
void BallCourse::takeStar() {
  const auto star = std::ranges::find_if(stars_, [this](const Star& candidate) {
    return !candidate.taken &&
           Rect::around(candidate.centre, {starSize_, starSize_}).contains(heroPosition());
  });
  if (star == stars_.end()) return;
  star->taken = true;
  listener_.starTaken(static_cast<std::size_t>(star - stars_.begin()));
  if (std::ranges::all_of(stars_, &Star::taken)) decide(Outcome::Won);
}

// The contact came in the middle of a Box2D step, when bodies may not be disabled or moved. One
// block is used per tick: an arrow noted together with a box waits for the next.
void BallCourse::usePendingBlock() {
  if (b2Body* const box = std::exchange(pendingBox_, nullptr)) {
    box->SetEnabled(false);
    listener_.boxBurst(*box);
  } else if (pendingLeftArrow_) {
    shoot(*std::exchange(pendingLeftArrow_, nullptr), Side::Left);
  } else if (pendingRightArrow_) {
    shoot(*std::exchange(pendingRightArrow_, nullptr), Side::Right);
  }
}

void BallCourse::shoot(const b2Body& arrow, Side side) {
  place(*hero_, positionOf(arrow) + Vec2{signOf(side) * kArrowTip, 0});
  setGravity(0);
  hero_->SetLinearVelocity({signOf(side) * kArrowSpeed, 0});
  listener_.shotByArrow(side);
}

// With a range of 40, a road moves one pixel on each of 40 ticks, spends one tick turning and then
// goes back 40 pixels.
void BallCourse::moveRoads() {
  for (MovingRoad& road : movingRoads_) {
    if (road.stepsLeft > 0) {
      --road.stepsLeft;
      road.centre.x += signOf(road.direction);
      place(*road.body, road.centre);
    } else {
      road.stepsLeft = road.range;
      road.direction = opposite(road.direction);
    }
  }
}

void BallCourse::killHero() {
  // Thorns, fire and leaving the view can each report a death; the listener hears of it only if
  // decide accepts the loss.
  if (decide(Outcome::Lost)) listener_.heroDied();
}

void BallCourse::contactBegan(const Contact& contact) {
  const std::optional<Contact> touch = contact.of(hero_);
  if (!touch) return;
  switch (const int tag = tagOf(touch->other)) {
    case kRoad:
    case kBox:
    case kJumpPad:
    case kStone:
    case kMovingRoad:
      land(*touch, static_cast<Kind>(tag));
      break;
    case kLeftArrow:
      pendingLeftArrow_ = &touch->other;
      break;
    case kRightArrow:
      pendingRightArrow_ = &touch->other;
      break;
    case kThorns:
    case kFire:
      killHero();
      break;
    default:
      break;
  }
}

void BallCourse::land(const Contact& contact, Kind block) {
  // Stands before the test for the top, so that hitting the side of a block also ends an arrow's
  // flight.
  setGravity(kRules.gravity);
  if (!contact.isOnTopOfBlock()) return;
  hero_->SetLinearVelocity({0, block == kJumpPad ? kJumpPadSpeed : kBounceSpeed});
  // The ball bounces off the box first; the box bursts when usePendingBlock runs.
  if (block == kBox) pendingBox_ = &contact.other;
  listener_.bounced(block);
}

}  // namespace park
