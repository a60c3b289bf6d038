/*
 * Turns a tile layer into a platform world and keeps the rules of its fruits. The tile numbers
 * decide what becomes a block, a fruit or the hero. Fruits have no bodies; they are found by
 * comparing rectangles. A reached fruit is marked as eaten and its number becomes the open card,
 * which blocks further fruits until putAway() stores the number and checks for the win.
 */
#include "games/physics/orchard/orchard.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace park {
namespace {

constexpr WorldRules kRules{.gravity = -10, .pixelsPerMetre = 40, .step = 0.0333f};
constexpr float kWalkSpeed = 2.5f;
constexpr float kJumpSpeed = 9;

/// The numbers of the tiles. The fruits come in two runs, with the blocks between them.
enum Gid { kFirstBlock = 25, kLastBlock = 29, kFirstLateFruit = 31, kLastLateFruit = 36, kHero };

constexpr Size kHeroSize{45.5, 60};
/// By fruit number: the box at the corner of its cell in which a fruit is centred.
constexpr std::array<Size, 30> kFruitBoxes{{
    {26.5, 30},  {23, 30},    {25.5, 30},  {30, 22.25}, {30, 24.75}, {24.5, 30},  {30, 29.5}, {25.75, 30},
    {23.5, 30},  {30, 15.75}, {30, 25.75}, {30, 20.5},  {30, 26.75}, {30, 24.5},  {29.5, 30}, {29, 30},
    {30, 24},    {26.75, 30}, {30, 20.75}, {29.5, 30},  {30, 18.25}, {30, 28.25}, {30, 18.5}, {30, 23},
    {30, 27.75}, {30, 27},    {30, 28},    {30, 23.75}, {30, 19},    {26.5, 30},
}};

/// That of a fruit's picture in the level, which swells by a tenth and shrinks again all the time.
Size shownFruitSize(int ticks) {
  constexpr Size kSmallest{36, 36};
  constexpr float kSecondsEachWay = 0.6f;
  // The remainder lies between -1 and 1, so its absolute value runs from 0 to 1 and back over two
  // swings. At 1.5 swings it is 0.5, which gives a size of 36 * 1.05 = 37.8.
  const float swings = static_cast<float>(ticks) * Orchard::kTickSeconds / kSecondsEachWay;
  return kSmallest * (1 + 0.1f * std::abs(std::remainder(swings, 2.0f)));
}

}  // namespace

std::unique_ptr<Orchard> Orchard::create(const TileMap& map, Listener& listener) {
  const TileLayer* const layer = map.layer("blocks");
  if (!layer) return nullptr;
  auto orchard = std::make_unique<Orchard>(*layer, listener);
  return orchard->hero_ && !orchard->fruits_.empty() ? std::move(orchard) : nullptr;
}

Orchard::Orchard(const TileLayer& layer, Listener& listener) : PhysicsWorld(kRules), listener_(listener) {
  for (const Tile& tile : layer.tiles()) makeB2bodyByTmxGid(tile);
}

// Gids below 25 are fruit numbers as they stand, 25 to 29 become the block kinds 1 to 5, and 31 to
// 36 become the fruits 25 to 30. Gid 37 is the hero, of which the first one counts. Others are
// ignored.
void Orchard::makeB2bodyByTmxGid(const Tile& tile) {
  if (tile.gid < kFirstBlock) {
    addFruit(tile.gid, tile.cell.origin());
  } else if (tile.gid <= kLastBlock) {
    addBody(fixedBox(tile.cell, tile.gid));
    blocks_.push_back({tile.gid - kFirstBlock + 1, tile.cell.centre()});
  } else if (tile.gid >= kFirstLateFruit && tile.gid <= kLastLateFruit) {
    addFruit(tile.gid - kFirstLateFruit + kFirstBlock, tile.cell.origin());
  } else if (tile.gid == kHero && !hero_) {
    hero_ = addBody(uprightBall(Rect::at(tile.cell.origin(), kHeroSize).centre(), kHeroSize.height / 2, 0));
  }
}

void Orchard::addFruit(int number, Vec2 corner) {
  fruits_.push_back({number, corner + kFruitBoxes[number - 1].centre()});
}

bool Orchard::jump() {
  // The permission is used up by the jump, so a second one in the air fails until contactBegan()
  // sees a landing.
  if (!std::exchange(canJump_, false)) return false;
  setVelocityY(*hero_, kJumpSpeed);
  return true;
}

void Orchard::applyRules() {
  // Only the horizontal speed is set; the vertical one is left to gravity and jumps.
  setVelocityX(*hero_, direction_ ? signOf(*direction_) * kWalkSpeed : 0);
  if (!card_) reachFruit();
}

void Orchard::contactBegan(const Contact& contact) {
  const auto ofHero = contact.of(hero_);
  if (ofHero && ofHero->isOnTopOfBlock()) canJump_ = true;
}

void Orchard::reachFruit() {
  const Rect reach = Rect::around(positionOf(*hero_), kHeroSize);
  const auto reached = std::ranges::find_if(fruits_, [&](const Fruit& fruit) {
    return !fruit.eaten && reach.intersects(Rect::around(fruit.centre, shownFruitSize(ticks())));
  });
  if (reached == fruits_.end()) return;
  // The fruit is marked and the card opened before the listener is told, because the listener may
  // ask for card() at once.
  reached->eaten = true;
  openCard(reached->number);
  listener_.fruitReached(reached - fruits_.begin());
}

void Orchard::openCard(int number) {
  card_ = number;
  stopWalking();
}

std::optional<int> Orchard::freeSlot() const {
  for (int slot = 0; slot < kSlots; ++slot) {
    if (!slots_[slot]) return slot;
  }
  return std::nullopt;
}

void Orchard::putAway() {
  if (const auto slot = freeSlot()) slots_[*slot] = card_;
  card_.reset();
  // A fruit counts as eaten from the moment it is reached, so testing here rather than there
  // delays the win until the last card has been put away.
  if (std::ranges::all_of(fruits_, &Fruit::eaten)) decide(Outcome::Won);
}

bool Orchard::takeOut(int slot) {
  // Emptying the slot first makes room for the same fruit when its card is put away again.
  const std::optional<int> number = std::exchange(slots_[slot], std::nullopt);
  if (number) openCard(*number);
  return number.has_value();
}

}  // namespace park
