#include <algorithm>

#include "games/physics/big_fish/sea.h"
#include "games/physics/frame/physics_frame.h"
#include "solve/trials.h"

namespace park {
namespace {

/// The finger moves less than twice a second.
constexpr int kTicksPerMove = 24;
constexpr float kPixelsPerMove = 60;
constexpr int kCourses = 16;
constexpr int kCoursesTried = 3;
/// Near enough to the hero to be in the view and clear of the back button.
constexpr float kFingerDistance = 90;
constexpr Rect kFingerArea{0, 0, 800, 479};
constexpr Rect kBackButton{700, 305, 90, 90};

/// Swims for the nearest prey and shies away from bigger fish. The search only takes back fatal moves.
class BigFishTrial : public Trial, private Sea::Listener {
 public:
  explicit BigFishTrial(const TileMap& map) : game_(Sea::create(map, random_, *this)) {}

  bool isPlayable() const override { return game_ != nullptr; }
  PhysicsWorld& world() override { return *game_; }
  bool hasFixedCourse() const override { return false; }

  void apply(const Input& input) override {
    finger_ = input.target;
    game_->swimTowards(pointOf(input) - camera());
  }

  std::vector<Move> moves() const override {
    std::vector<Vec2> courses;
    for (int i = 0; i < kCourses; ++i) {
      const Vec2 course = Transform::rotation(360.0f * i / kCourses).xAxis;
      if (kFingerArea.contains(fingerFor(course)) && !kBackButton.contains(fingerFor(course))) {
        courses.push_back(course);
      }
    }
    std::ranges::stable_sort(courses, std::greater{}, [this](Vec2 course) { return appealOf(course); });
    courses.resize(std::min<std::size_t>(courses.size(), kCoursesTried));

    std::vector<Move> moves;
    moves.reserve(courses.size());
    for (const Vec2 course : courses) moves.push_back({pointAt(targetAt(fingerFor(course))), kTicksPerMove});
    return moves;
  }

  float ticksLeft() const override { return -static_cast<float>(game_->ticks()); }

  std::vector<int> situation() const override {
    const Vec2 hero = game_->heroPosition();
    return {static_cast<int>(hero.x), static_cast<int>(hero.y), game_->ticks()};
  }

 private:
  Vec2 camera() const { return cameraOffset(game_->heroPosition(), Sea::kSize); }
  Vec2 fingerFor(Vec2 course) const { return game_->heroPosition() + course * kFingerDistance + camera(); }

  /// A finger that stays where it is sends nothing.
  InputScript pointAt(const std::string& target) const {
    if (target == finger_) return {};
    return {{0, finger_.empty() ? Gesture::Press : Gesture::Move, target}};
  }

  /// How good it will be to have swum that way for one move.
  float appealOf(Vec2 course) const {
    constexpr float kWaryDistance = 90;
    const Vec2 hero = game_->heroPosition() + course * kPixelsPerMove;
    float prey = 0;
    float danger = 0;
    for (const Game103Enemy& enemy : game_->enemies()) {
      const b2Vec2 velocity = enemy.body().GetLinearVelocity();
      const Vec2 place = game_->positionOf(enemy.body()) + Vec2{velocity.x, velocity.y} * kTicksPerMove;
      const float gap = std::max(0.0f, (place - hero).length() - enemy.kind().radius());
      if (game_->hero().canEat(enemy.kind())) {
        prey = std::max(prey, 1 / (gap + kPixelsPerMove));
      } else {
        danger += std::max(0.0f, 1 - gap / kWaryDistance);
      }
    }
    return prey - danger;
  }

  Random random_{kScriptSeed};
  std::unique_ptr<Sea> game_;
  std::string finger_;
};

}  // namespace

std::unique_ptr<Trial> bigFishTrial(const TileMap& map) {
  return std::make_unique<BigFishTrial>(map);
}

}  // namespace park
