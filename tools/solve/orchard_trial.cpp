/*
 * Lets the search play an orchard gate, where a move is either a walk, with or without a jump, or
 * the closing of an open card. Each input becomes a call on the game or spoils the attempt, and
 * closing a card starts a countdown that the ticks run down. Attempts are ranked by the fruits
 * left and then by the way to the next one, so that the search works through them one at a time.
 */
#include <algorithm>
#include <queue>
#include <set>
#include <utility>

#include "games/physics/orchard/orchard.h"
#include "solve/trials.h"

namespace park {
namespace {

constexpr float kCellSize = 40;
constexpr int kTicksPerCell = 12;
constexpr int kMarginTicks = 4;
/// From closing a card until its fruit is surely in its slot.
constexpr int kTicksOfFlight = 34;

/// Moves from one standing place to the next.
class OrchardTrial : public Trial, private Orchard::Listener {
 public:
  explicit OrchardTrial(const TileMap& map) : game_(Orchard::create(map, *this)) {}

  bool isPlayable() const override { return game_ != nullptr; }
  PhysicsWorld& world() override { return *game_; }
  bool isSpoiled() const override { return spoiled_; }
  int margin() const override { return kMarginTicks; }
  // Being able to jump is not enough: the hero must also have all but stopped, so that each move
  // starts from rest.
  bool awaitsMove() const override {
    return game_->canJump() && game_->hero().GetLinearVelocity().Length() < 0.01f;
  }

  void tick() override {
    game_->tick();
    // The 34th tick after the card is closed puts the fruit away, once. After that the counter
    // rests at 0 until the next card.
    if (flight_ > 0 && --flight_ == 0) game_->putAway();
  }

  void apply(const Input& input) override {
    // Lifts are handled before the card is looked at, so a walk that ends under an open card does
    // not spoil the attempt.
    if (input.gesture == Gesture::Lift) {
      game_->stopWalking();
    } else if (game_->card().has_value() != (input.target == "close")) {
      // An open card accepts only "close", and "close" needs an open card. A touch that comes too
      // early or too late therefore loses the attempt.
      spoiled_ = true;
    } else if (input.target == "close") {
      flight_ = kTicksOfFlight;
    } else if (input.target == "jump") {
      game_->jump();
    } else {
      game_->walk(input.target == "left" ? Side::Left : Side::Right);
    }
  }

  std::vector<Move> moves() const override {
    if (game_->card())
      return {{{{kTicksPerCell, Gesture::Tap, "close"}}, kTicksPerCell * 2 + kTicksOfFlight}};
    // A pause at the start, so that the first touch can come early too.
    if (game_->ticks() == 0) return {{{}, kTicksPerCell}};
    std::vector<Move> moves;
    for (const char* side : {"left", "right"}) {
      for (const float cells : {3.0f, 1.0f, 0.5f}) moves.push_back(walk(side, 0, cells, {}));
      const InputScript jump{{0, Gesture::Tap, "jump"}};
      for (const float cells : {4.0f, 5.0f, 3.0f, 2.0f}) moves.push_back(walk(side, 0, cells, jump));
      // The jump comes at tick 0 and the walk only at tick 12, for places where the hero must rise
      // before moving sideways.
      for (const float cells : {3.0f, 2.0f}) moves.push_back(walk(side, kTicksPerCell, cells, jump));
    }
    return moves;
  }

  /// Goes for the fruits in the order of their numbers.
  float ticksLeft() const override {
    // One fruit weighs as much as 833 cells of way, so eating one counts for more than coming
    // nearer to the next.
    constexpr float kTicksPerFruit = 10'000;
    const Orchard::Fruit* next = nullptr;
    for (const Orchard::Fruit& fruit : game_->fruits()) {
      if (!fruit.eaten && (!next || fruit.number < next->number)) next = &fruit;
    }
    if (!next) return 0;
    const auto left = std::ranges::count(game_->fruits(), false, &Orchard::Fruit::eaten);
    const int cells = cellsBetween(cellOf(game_->positionOf(game_->hero())), cellOf(next->centre));
    return kTicksPerFruit * static_cast<float>(left) + static_cast<float>(cells * kTicksPerCell);
  }

  std::vector<int> situation() const override {
    const Vec2 hero = game_->positionOf(game_->hero());
    // The flag for tick 0 sets the start apart from the end of the opening pause. The hero may
    // stand on the same spot in both, and the search drops a situation it has already seen.
    std::vector<int> numbers{static_cast<int>(hero.x / 20), static_cast<int>(hero.y / 20),
                             game_->card().value_or(0), game_->ticks() == 0 ? 1 : 0};
    for (const Orchard::Fruit& fruit : game_->fruits()) numbers.push_back(fruit.eaten ? 1 : 0);
    return numbers;
  }

 private:
  using Cell = std::pair<int, int>;

  static Cell cellOf(Vec2 point) { return {point.x / kCellSize, point.y / kCellSize}; }

  /// The shortest way round the blocks, for a boy who could fly.
  int cellsBetween(Cell from, Cell to) const {
    // Holds the blocks as well as the cells already reached, so that a single insert tells whether
    // a step is new and free.
    std::set<Cell> closed{from};
    for (const Orchard::Block& block : game_->blocks()) closed.insert(cellOf(block.centre));
    std::queue<std::pair<Cell, int>> open({{from, 0}});
    // Cells leave the queue in order of distance, so the count is the shortest when the goal comes
    // to the front.
    for (; !open.empty() && open.front().first != to; open.pop()) {
      const auto [x, y] = open.front().first;
      for (const Cell& step : {Cell{x - 1, y}, Cell{x + 1, y}, Cell{x, y - 1}, Cell{x, y + 1}}) {
        if (closed.insert(step).second) open.emplace(step, open.front().second + 1);
      }
    }
    return open.empty() ? 0 : open.front().second;
  }

  /// The inputs `before`, then from tick `from` a walk of some cells, then a breath.
  static Move walk(const char* side, int from, float cells, InputScript before) {
    // Three cells from tick 0 lift the finger at tick 36 and end the move at 48.
    const int until = from + static_cast<int>(cells * kTicksPerCell);
    before.push_back({from, Gesture::Press, side});
    before.push_back({until, Gesture::Lift, side});
    return {std::move(before), until + kTicksPerCell};
  }

  std::unique_ptr<Orchard> game_;
  int flight_ = 0;
  bool spoiled_ = false;
};

}  // namespace

std::unique_ptr<Trial> orchardTrial(const TileMap& map) {
  return std::make_unique<OrchardTrial>(map);
}

}  // namespace park
