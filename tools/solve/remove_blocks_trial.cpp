/*
 * Plays a block pile for the search with taps alone. Each move taps the place where a removable
 * piece lies at that moment, and the pile gets that point back when the tap is applied.
 */
#include "games/physics/remove_blocks/block_pile.h"
#include "solve/trials.h"

namespace park {
namespace {

/// Nearly three seconds: a child takes this long to choose the next block.
constexpr int kTicksToThink = 90;
constexpr int kTicksToSettle = 600;

/// Tries the removable blocks in every order, without hurry.
class RemoveBlocksTrial : public Trial {
 public:
  explicit RemoveBlocksTrial(const TileMap& map) : game_(BlockPile::create(map)) {}

  bool isPlayable() const override { return game_ != nullptr; }
  PhysicsWorld& world() override { return *game_; }
  void apply(const Input& input) override { game_->removeAt(pointOf(input)); }

  std::vector<Move> moves() const override {
    // The one move without a tap, which gives the pile 600 ticks to come to rest.
    std::vector<Move> moves{{{}, kTicksToSettle}};
    for (const BlockPile::Piece& piece : game_->pieces()) {
      if (!piece.removable) continue;
      const std::string target = targetAt(game_->positionOf(*piece.body));
      // The tap comes at tick 90 and the move ends at 180, which leaves 90 ticks for the pile to
      // move.
      moves.push_back({{{kTicksToThink, Gesture::Tap, target}}, 2 * kTicksToThink});
    }
    return moves;
  }

  // With no estimate, the search orders attempts by the ticks used, shortest first.
  float ticksLeft() const override { return 0; }

  std::vector<int> situation() const override {
    std::vector<int> numbers;
    const auto addPlace = [&](const b2Body& body) {
      const Vec2 cell = game_->positionOf(body) / 20;
      numbers.insert(numbers.end(), {static_cast<int>(cell.x), static_cast<int>(cell.y)});
    };
    addPlace(game_->hero());
    for (const BlockPile::Piece& piece : game_->pieces()) addPlace(*piece.body);
    return numbers;
  }

 private:
  std::unique_ptr<BlockPile> game_;
};

}  // namespace

std::unique_ptr<Trial> removeBlocksTrial(const TileMap& map) {
  return std::make_unique<RemoveBlocksTrial>(map);
}

}  // namespace park
