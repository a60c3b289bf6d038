// No platformer gate has a place that the fox can reach but not leave for the door. He is tried from each
// place where he can come to stand with the moves that a child makes, on the gate's real ground and rules.
// The enemies are left out: they can hurt him, but they never shut a way.

#include <cmath>
#include <set>

#include "engine/core/strings.h"
#include "games/physics/platformer/platformer.h"
#include "physics_test.h"
#include "reachability.h"

namespace park {
namespace {

constexpr int kGates = 12;
constexpr float kPixelsPerMetre = 54;
constexpr int kTicksPerCell = 12;
/// From the jump to the top of it.
constexpr int kTicksToTop = 21;

std::vector<Move> childMoves() {
  std::vector<Move> moves{{{0, Act::Jump}}};
  for (const Act press : {Act::PressLeft, Act::PressRight}) {
    for (const float cells : {1.0f, 3.0f}) moves.push_back(walk(press, 0, cells, kTicksPerCell));
    for (const float cells : {1.5f, 2.5f, 4.0f}) moves.push_back(jumpAndWalk(press, 0, cells, kTicksPerCell));
    // Up a high step: the walk begins near the top of the jump.
    moves.push_back(jumpAndWalk(press, kTicksToTop - 4, 2, kTicksPerCell));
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

class PlatformerLevels : public PhysicsTest, public testing::WithParamInterface<int> {};

TEST_P(PlatformerLevels, TheDoorCanBeReachedFromEveryPlaceWhereTheFoxCanStand) {
  TileMap map = TileMap::load(concat("game104_gate", GetParam(), ".tmx"));
  for (TileLayer& layer : map.layers) {
    if (layer.name == "enemys") std::ranges::fill(layer.gids, 0);
  }
  Platformer::Listener nobody;
  const std::unique_ptr<Platformer> gate = Platformer::create(map, 1, nobody);
  ASSERT_NE(gate, nullptr);

  PlaceGraph graph(kPixelsPerMetre);
  // The places from which a move reaches the door.
  std::set<PlaceGraph::Key> nextToDoor;
  const Landing start = Trial(map, gate->heroPosition()).make({});
  ASSERT_FALSE(start.dead || start.atDoor);
  graph.arrive(start.place);
  // A place on the very edge of a block holds him only as he arrives there. Put down afresh, he falls.
  std::set<PlaceGraph::Key> brinks;
  while (graph.hasOpen()) {
    const Vec2 from = graph.takeOpen();
    const Landing still = Trial(map, from).make({});
    if (still.dead || graph.keyOf(still.place) != graph.keyOf(from)) {
      brinks.insert(graph.keyOf(from));
      continue;
    }
    for (const Move& move : childMoves()) {
      const Landing landing = Trial(map, from).make(move);
      if (landing.atDoor) nextToDoor.insert(graph.keyOf(from));
      if (landing.dead || landing.atDoor) continue;
      graph.addWay(from, landing.place);
      graph.arrive(landing.place);
    }
  }
  ASSERT_FALSE(nextToDoor.empty()) << "the door cannot be reached from the start";

  const std::set<PlaceGraph::Key> reachDoor = graph.leadingTo(nextToDoor);
  for (const auto& [key, place] : graph.places()) {
    if (brinks.contains(key)) continue;
    EXPECT_TRUE(reachDoor.contains(key))
        << "from (" << place.x << ", " << place.y << "), in column "
        << static_cast<int>(place.x / kPixelsPerMetre) << ", the fox cannot reach the door";
  }
}

INSTANTIATE_TEST_SUITE_P(Maps, PlatformerLevels, testing::Range(1, kGates + 1),
                         [](const auto& test) { return concat("Gate", test.param); });

}  // namespace
}  // namespace park
