#include "games/learning/mice/mouse_raid.h"

#include <array>

namespace park {
namespace {

struct Level {
  int mostOnScreen;
  int slowest;
  int fastest;
};

// clang-format off
constexpr std::array<Level, MouseRaid::kLevels> kLevelTable{{
    {2, 20, 50},  {2, 25, 60},  {2, 30, 70},  {3, 35, 80},
    {3, 40, 90},  {3, 45, 100}, {4, 50, 110}, {4, 55, 120},
    {4, 60, 130}, {4, 65, 140}, {4, 70, 150}, {4, 72, 152},
    {4, 75, 155}, {4, 78, 158}, {4, 80, 160}, {4, 90, 170},
}};
// clang-format on

}  // namespace

MouseRaid::MouseRaid(int level, Random& random)
    : level_(level), miceToCome_(5 * level + 15), freeHoles_(random.shuffledNumbers(0, kHoles - 1)) {}

bool MouseRaid::canSendMouse() const {
  return miceToCome_ > 0 && miceOnScreen_ < kLevelTable[level_ - 1].mostOnScreen;
}

MouseRaid::Raider MouseRaid::sendMouse(Random& random) {
  const Level& level = kLevelTable[level_ - 1];
  // A hole is always free: until the level is lost at most seven are filled, and three have a mouse on its
  // way.
  const Raider raider{.walksLeft = random.between(0, 1) == 1,
                      .speed = random.between(level.slowest, level.fastest),
                      .hole = freeHoles_.front()};
  freeHoles_.erase(freeHoles_.begin());
  --miceToCome_;
  ++miceOnScreen_;
  return raider;
}

void MouseRaid::mouseGotIn() {
  --miceOnScreen_;
  ++miceInHoles_;
}

Outcome MouseRaid::outcome() const {
  if (miceInHoles_ >= kFailLimit) return Outcome::Lost;
  return miceToCome_ == 0 && miceOnScreen_ == 0 ? Outcome::Won : Outcome::Playing;
}

int MouseRaid::stars() const {
  if (miceInHoles_ < 3) return 3;
  return miceInHoles_ < 5 ? 2 : 1;
}

}  // namespace park
