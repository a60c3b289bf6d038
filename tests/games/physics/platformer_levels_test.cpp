// No platformer gate has a place that the fox can reach but not leave for the door. He is tried from each
// place where he can come to stand with the moves that a child makes, on the gate's real ground and rules.
// The enemies are left out: they can hurt him, but they never shut a way.

#include <cmath>
#include <map>
#include <queue>
#include <set>

#include "engine/core/strings.h"
#include "games/physics/platformer/platformer.h"
#include "physics_test.h"

namespace park {
namespace {

constexpr int kGates = 12;
constexpr float kPixelsPerMetre = 54;
constexpr int kTicksPerCell = 12;
/// From the jump to the top of it.
constexpr int kTicksToTop = 21;

enum class Act { Jump, PressLeft, PressRight, Lift };
/// By the tick at which each act comes.
using Move = std::multimap<int, Act>;

std::vector<Move> childMoves() {
  std::vector<Move> moves{{{0, Act::Jump}}};
  for (const Act press : {Act::PressLeft, Act::PressRight}) {
    const auto walk = [&](int from, float cells) {
      return Move{{from, press}, {from + static_cast<int>(cells * kTicksPerCell), Act::Lift}};
    };
    for (const float cells : {1.0f, 3.0f}) moves.push_back(walk(0, cells));
    for (const float cells : {1.5f, 2.5f, 4.0f}) {
      moves.push_back(walk(0, cells));
      moves.back().emplace(0, Act::Jump);
    }
    // Up a high step: the walk begins near the top of the jump.
    moves.push_back(walk(kTicksToTop - 4, 2));
    moves.back().emplace(0, Act::Jump);
  }
  return moves;
}

/// Where the fox has come to stand, or that he has reached the door or died on the way.
struct Landing {
  Vec2 place;
  bool atDoor = false;
  bool dead = false;
};

/// A move takes him no further than this, so that the ground beyond it can be left out, which makes a trial
/// quick.
constexpr int kReachInCells = 8;

TileMap groundNear(const TileMap& map, Vec2 place) {
  TileMap near = map;
  const int column = static_cast<int>(place.x / kPixelsPerMetre);
  for (TileLayer& layer : near.layers) {
    if (layer.name != "roads") continue;
    for (std::size_t cell = 0; cell < layer.gids.size(); ++cell) {
      if (std::abs(static_cast<int>(cell) % layer.columns - column) > kReachInCells) layer.gids[cell] = 0;
    }
  }
  return near;
}

/// The fox put down at a place of a fresh gate, and made to move.
class Trial : private Platformer::Listener {
 public:
  Trial(const TileMap& map, Vec2 place) : game_(Platformer::create(groundNear(map, place), 1, *this)) {
    game_->hero().body().SetTransform({place.x / kPixelsPerMetre, place.y / kPixelsPerMetre}, 0);
    settle();
  }

  Landing make(const Move& move) {
    const int last = move.empty() ? 0 : std::prev(move.end())->first;
    for (int tick = 0; tick <= last && game_->isPlaying(); ++tick) {
      for (auto [act, end] = move.equal_range(tick); act != end; ++act) apply(act->second);
      game_->tick();
    }
    settle();
    const Outcome outcome = game_->outcome();
    return {game_->heroPosition(), outcome == Outcome::Won, outcome == Outcome::Lost};
  }

 private:
  void apply(Act act) {
    if (act == Act::Jump) game_->jump();
    if (act == Act::PressLeft) game_->walk(Side::Left);
    if (act == Act::PressRight) game_->walk(Side::Right);
    if (act == Act::Lift) game_->stopWalking();
  }

  /// Until he has stood still for a few ticks, which he never does in the air.
  void settle() {
    constexpr int kStillTicks = 4;
    for (int still = 0, tick = 0; still < kStillTicks && tick < 300 && game_->isPlaying(); ++tick) {
      game_->tick();
      const b2Body& body = game_->hero().body();
      const bool stands = game_->hero().canJump() && body.GetLinearVelocity().Length() < 0.01f;
      still = stands ? still + 1 : 0;
    }
  }

  std::unique_ptr<Platformer> game_;
};

/// Places closer than half a cell count as one.
std::pair<int, int> keyOf(Vec2 place) {
  return {static_cast<int>(std::round(place.x / 27)), static_cast<int>(std::round(place.y / 27))};
}

class PlatformerLevels : public PhysicsTest, public testing::WithParamInterface<int> {};

TEST_P(PlatformerLevels, TheDoorCanBeReachedFromEveryPlaceWhereTheFoxCanStand) {
  TileMap map = TileMap::load(concat("game104_gate", GetParam(), ".tmx"));
  for (TileLayer& layer : map.layers) {
    if (layer.name == "enemys") std::ranges::fill(layer.gids, 0);
  }
  Platformer::Listener nobody;
  const std::unique_ptr<Platformer> gate = Platformer::create(map, 1, nobody);
  ASSERT_NE(gate, nullptr);

  // Every place where the fox can come to stand, and each way from one to another.
  std::map<std::pair<int, int>, Vec2> places;
  std::multimap<std::pair<int, int>, std::pair<int, int>> cameFrom;
  std::set<std::pair<int, int>> reachDoor;
  std::queue<Vec2> open;
  const auto arrive = [&](Vec2 place) {
    if (places.emplace(keyOf(place), place).second) open.push(place);
  };
  const Landing start = Trial(map, gate->heroPosition()).make({});
  ASSERT_FALSE(start.dead || start.atDoor);
  arrive(start.place);
  // A place on the very edge of a block holds him only as he arrives there. Put down afresh, he falls.
  std::set<std::pair<int, int>> brinks;
  for (; !open.empty(); open.pop()) {
    const Landing still = Trial(map, open.front()).make({});
    if (still.dead || keyOf(still.place) != keyOf(open.front())) {
      brinks.insert(keyOf(open.front()));
      continue;
    }
    for (const Move& move : childMoves()) {
      const Landing landing = Trial(map, open.front()).make(move);
      if (landing.atDoor) reachDoor.insert(keyOf(open.front()));
      if (landing.dead || landing.atDoor) continue;
      cameFrom.emplace(keyOf(landing.place), keyOf(open.front()));
      arrive(landing.place);
    }
  }
  ASSERT_FALSE(reachDoor.empty()) << "the door cannot be reached from the start";

  // Back from the places next to the door to every place from which one of them can be reached.
  std::queue<std::pair<int, int>> back;
  for (const auto& key : reachDoor) back.push(key);
  for (; !back.empty(); back.pop()) {
    for (auto [way, end] = cameFrom.equal_range(back.front()); way != end; ++way) {
      if (reachDoor.insert(way->second).second) back.push(way->second);
    }
  }
  for (const auto& [key, place] : places) {
    if (brinks.contains(key)) continue;
    EXPECT_TRUE(reachDoor.contains(key))
        << "from (" << place.x << ", " << place.y << "), in column " << static_cast<int>(place.x / 54)
        << ", the fox cannot reach the door";
  }
}

INSTANTIATE_TEST_SUITE_P(Maps, PlatformerLevels, testing::Range(1, kGates + 1),
                         [](const auto& test) { return concat("Gate", test.param); });

}  // namespace
}  // namespace park
