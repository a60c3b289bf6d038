#include <algorithm>
#include <cmath>

#include "games/physics/bouncing_ball/ball_course.h"
#include "solve/trials.h"

namespace park {
namespace {

/// The finger goes down and up only on this beat, which is a quarter of a bounce.
constexpr int kTicksPerBeat = 8;
constexpr int kMarginTicks = 3;
constexpr float kPixelsPerTick = 2;
constexpr float kTicksPerStar = 2000;
/// A moving road further above or below the ball than this has no bearing on the next move.
constexpr float kRoadReach = 100;

/// Moves from one bounce, or one arrow, to the next.
class BouncingBallTrial : public Trial, private BallCourse::Listener {
 public:
  explicit BouncingBallTrial(const TileMap& map) : game_(BallCourse::create(map, *this)) {}

  bool isPlayable() const override { return game_ != nullptr; }
  PhysicsWorld& world() override { return *game_; }
  bool awaitsMove() const override { return launchTick_ == game_->ticks(); }
  int margin() const override { return kMarginTicks; }

  void apply(const Input& input) override {
    if (input.gesture == Gesture::Lift) return game_->release();
    game_->push(input.target == "left" ? Side::Left : Side::Right);
  }

  std::vector<Move> moves() const override {
    std::vector<Move> moves;
    for (const char* side : {"right", "left"}) {
      for (const int beats : {12, 4, 5, 6, 7, 3, 2, 1}) moves.push_back(hold(side, 0, beats));
      for (const int beats : {2, 4}) moves.push_back(hold(side, 2, beats));
    }
    moves.push_back({});
    return moves;
  }

  /// Goes for the highest star first, as there is often no way back up.
  float ticksLeft() const override {
    const auto height = [](const BallCourse::Star& star) { return star.taken ? 0 : star.centre.y; };
    const Vec2 way = std::ranges::max(game_->stars(), {}, height).centre - game_->heroPosition();
    const auto left = std::ranges::count(game_->stars(), false, &BallCourse::Star::taken);
    return kTicksPerStar * static_cast<float>(left) + way.length() / kPixelsPerTick;
  }

  std::vector<int> situation() const override {
    const Vec2 hero = game_->heroPosition();
    std::vector<int> numbers{static_cast<int>(hero.x / 16), static_cast<int>(hero.y / 32)};
    for (const BallCourse::Star& star : game_->stars()) numbers.push_back(star.taken ? 1 : 0);
    for (const BallCourse::MovingRoad& road : game_->movingRoads()) {
      if (std::abs(road.centre.y - hero.y) > kRoadReach) continue;
      numbers.push_back(static_cast<int>(signOf(road.direction) * road.centre.x / 32));
    }
    return numbers;
  }

 private:
  static Move hold(const char* side, int fromBeat, int beats) {
    const int until = (fromBeat + beats) * kTicksPerBeat;
    return {{{fromBeat * kTicksPerBeat, Gesture::Press, side}, {until, Gesture::Lift, side}}, until + 1};
  }

  void bounced(BallCourse::Kind) override { launchTick_ = game_->ticks(); }
  void shotByArrow(Side) override { launchTick_ = game_->ticks(); }

  std::unique_ptr<BallCourse> game_;
  int launchTick_ = 0;
};

}  // namespace

std::unique_ptr<Trial> bouncingBallTrial(const TileMap& map) {
  return std::make_unique<BouncingBallTrial>(map);
}

}  // namespace park
