/*
 * Plays a runner gate for the search, which chooses between running on for a moment and jumping
 * whenever the hero is able to jump. A jump is the only input, so applying one need not look at
 * its gesture or target.
 */
#include "games/physics/runner/runner.h"
#include "solve/trials.h"

namespace park {
namespace {

constexpr float kPixelsPerTick = 5.3f;
constexpr int kMarginTicks = 5;
constexpr int kTicksPerMove = 4;
/// Until the top of a jump is past: a child should not need the second jump that is possible there.
constexpr int kTicksPerJump = 28;

class RunnerTrial : public Trial, private Runner::Listener {
 public:
  explicit RunnerTrial(const TileMap& map) : game_(Runner::create(map, *this)) {}

  bool isPlayable() const override { return game_ != nullptr; }
  PhysicsWorld& world() override { return *game_; }
  void apply(const Input&) override { game_->jump(); }
  bool awaitsMove() const override { return game_->canJump(); }
  int margin() const override { return kMarginTicks; }

  std::vector<Move> moves() const override {
    return {{{}, kTicksPerMove}, {{{0, Gesture::Tap, "jump"}}, kTicksPerJump}};
  }
  // At 5.3 pixels a tick, a flag 530 pixels ahead is 100 ticks away.
  float ticksLeft() const override { return (game_->flag().x - hero().x) / kPixelsPerTick; }
  std::vector<int> situation() const override {
    // Running on for 4 ticks covers about 21 pixels, enough to leave a 10-pixel cell and count as
    // progress.
    return {static_cast<int>(hero().x / 10), static_cast<int>(hero().y / 10)};
  }

 private:
  Vec2 hero() const { return game_->positionOf(game_->hero()); }

  std::unique_ptr<Runner> game_;
};

}  // namespace

std::unique_ptr<Trial> runnerTrial(const TileMap& map) {
  return std::make_unique<RunnerTrial>(map);
}

}  // namespace park
