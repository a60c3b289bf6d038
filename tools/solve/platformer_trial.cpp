/*
 * Plays a platformer gate for the search as one long walk to the right. The opening move presses
 * the finger down and the later ones rely on it staying down; only a pause lifts it and presses
 * again. Losing a life sets a flag that ends the attempt.
 */
#include "games/physics/platformer/platformer.h"
#include "solve/trials.h"

namespace park {
namespace {

constexpr float kPixelsPerTick = 4.5f;
constexpr int kMarginTicks = 5;
constexpr int kTicksPerMove = 6;
constexpr int kTicksPerPause = 18;

/// Walks to the right, jumps, shoots and waits. Being hit spoils the attempt.
class PlatformerTrial : public Trial, private Platformer::Listener {
 public:
  explicit PlatformerTrial(const TileMap& map) : game_(Platformer::create(map, 2, *this)) {}

  bool isPlayable() const override { return game_ != nullptr; }
  PhysicsWorld& world() override { return *game_; }
  bool isSpoiled() const override { return hit_; }
  bool awaitsMove() const override { return game_->hero().canJump(); }
  int margin() const override { return kMarginTicks; }

  void apply(const Input& input) override {
    if (input.target == "jump") game_->jump();
    if (input.target == "fire") game_->heroFire();
    if (input.gesture == Gesture::Press) game_->walk(Side::Right);
    if (input.gesture == Gesture::Lift) game_->stopWalking();
  }

  std::vector<Move> moves() const override {
    // Inputs are applied only before a move's end tick, so a press at tick 18 needs a move of 19
    // ticks.
    const Input goOn{kTicksPerPause, Gesture::Press, "right"};
    if (game_->ticks() == 0) return {{{goOn}, kTicksPerPause + 1}};
    return {{{}, kTicksPerMove},
            {{{0, Gesture::Tap, "jump"}}, kTicksPerMove},
            {{{0, Gesture::Tap, "fire"}}, kTicksPerPause},
            {{{0, Gesture::Lift, "right"}, goOn}, kTicksPerPause + 1}};
  }
  // Falls as the hero gets further right: 900 pixels give -200. Only differences matter to the
  // search, so the goal's place is not needed.
  float ticksLeft() const override { return -game_->heroPosition().x / kPixelsPerTick; }
  std::vector<int> situation() const override {
    const Vec2 hero = game_->heroPosition();
    // The time is part of the situation, so waiting on one spot for 18 ticks counts as something
    // new.
    return {static_cast<int>(hero.x / 12), static_cast<int>(hero.y / 12), game_->ticks() / kTicksPerPause,
            static_cast<int>(game_->enemies().size())};
  }

 private:
  void heroLostLife() override { hit_ = true; }

  std::unique_ptr<Platformer> game_;
  bool hit_ = false;
};

}  // namespace

std::unique_ptr<Trial> platformerTrial(const TileMap& map) {
  return std::make_unique<PlatformerTrial>(map);
}

}  // namespace park
