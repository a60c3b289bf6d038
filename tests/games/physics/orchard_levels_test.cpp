// No orchard has a hollow that the boy cannot leave: from every place where he can come to stand, each of
// the level's fruits can still be reached. He is tried from each such place with the moves that a child
// makes, on the level's real map and rules.

#include <set>

#include "engine/core/strings.h"
#include "games/physics/orchard/orchard.h"
#include "physics_test.h"
#include "reachability.h"

namespace park {
namespace {

constexpr int kLevels = 10;
constexpr float kPixelsPerMetre = 40;
constexpr int kTicksPerCell = 12;

std::vector<Move> childMoves() {
  std::vector<Move> moves{{{0, Act::Jump}}};
  for (const Act press : {Act::PressLeft, Act::PressRight}) {
    for (const float cells : {0.5f, 1.0f, 3.0f}) moves.push_back(walk(press, 0, cells, kTicksPerCell));
    for (const float cells : {2.0f, 3.0f, 4.0f, 5.0f})
      moves.push_back(jumpAndWalk(press, 0, cells, kTicksPerCell));
    // Up a high step: the walk begins near the top of the jump.
    for (const float cells : {2.0f, 3.0f}) {
      moves.push_back(jumpAndWalk(press, kTicksPerCell, cells, kTicksPerCell));
    }
  }
  return moves;
}

/// Where the boy has come to stand, and which fruits, by their order in the map, he reached on the way.
struct Landing {
  Vec2 place;
  std::set<std::size_t> fruits;
};

/// The boy put down at a place of a fresh level, and made to move.
class Trial : private Orchard::Listener {
 public:
  Trial(const TileMap& map, Vec2 place) : game_(Orchard::create(map, *this)) {
    game_->hero().SetTransform({place.x / kPixelsPerMetre, place.y / kPixelsPerMetre}, 0);
    settle();
  }

  Landing make(const Move& move) {
    const int last = move.empty() ? 0 : std::prev(move.end())->first;
    for (int tick = 0; tick <= last; ++tick) {
      for (auto [act, end] = move.equal_range(tick); act != end; ++act) apply(act->second);
      step();
    }
    settle();
    return {game_->positionOf(game_->hero()), fruits_};
  }

 private:
  void fruitReached(std::size_t index) override { fruits_.insert(index); }

  void apply(Act act) {
    if (act == Act::Jump) game_->jump();
    if (act == Act::PressLeft) walking_ = Side::Left;
    if (act == Act::PressRight) walking_ = Side::Right;
    if (act == Act::Lift) walking_.reset();
    walk();
  }

  void walk() {
    if (walking_) game_->walk(*walking_);
    if (!walking_) game_->stopWalking();
  }

  void step() {
    game_->tick();
    // As if the card were closed at once, and the finger were still on the button. A fruit that has been
    // taken no longer stops him, so it does not stand in his way.
    if (!game_->card()) return;
    game_->putAway();
    walk();
  }

  /// Until he has stood still for a few ticks, which he never does in the air.
  void settle() {
    constexpr int kStillTicks = 4;
    for (int still = 0, tick = 0; still < kStillTicks && tick < 300; ++tick) {
      step();
      const bool stands = game_->canJump() && game_->hero().GetLinearVelocity().Length() < 0.01f;
      still = stands ? still + 1 : 0;
    }
  }

  std::unique_ptr<Orchard> game_;
  std::optional<Side> walking_;
  std::set<std::size_t> fruits_;
};

class OrchardLevels : public PhysicsTest, public testing::WithParamInterface<int> {};

TEST_P(OrchardLevels, EveryFruitCanBeReachedFromEveryPlaceWhereTheBoyCanStand) {
  const TileMap map = TileMap::load(concat("game410_gate", GetParam(), ".tmx"));
  Orchard::Listener nobody;
  const std::unique_ptr<Orchard> level = Orchard::create(map, nobody);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->fruits().size(), Orchard::kSlots);

  PlaceGraph graph(40);
  // By fruit, the places from which a move reaches it.
  std::vector<std::set<PlaceGraph::Key>> nextToFruit(level->fruits().size());
  graph.arrive(Trial(map, level->positionOf(level->hero())).make({}).place);
  while (graph.hasOpen()) {
    const Vec2 from = graph.takeOpen();
    for (const Move& move : childMoves()) {
      const Landing landing = Trial(map, from).make(move);
      for (const std::size_t fruit : landing.fruits) nextToFruit[fruit].insert(graph.keyOf(from));
      graph.addWay(from, landing.place);
      graph.arrive(landing.place);
    }
  }

  for (std::size_t fruit = 0; fruit < level->fruits().size(); ++fruit) {
    const std::set<PlaceGraph::Key> leadThere = graph.leadingTo(nextToFruit[fruit]);
    for (const auto& [key, place] : graph.places()) {
      EXPECT_TRUE(leadThere.contains(key))
          << "from (" << place.x << ", " << place.y << ") the boy cannot reach fruit "
          << level->fruits()[fruit].number;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Maps, OrchardLevels, testing::Range(1, kLevels + 1),
                         [](const auto& test) { return concat("Level", test.param); });

}  // namespace
}  // namespace park
