/*
 * Shows one gate of the bouncing ball and turns touches into pushes. The constructor builds a
 * BallCourse from the gate's map, and showCourse then gives its blocks, stars and hero their
 * sprites inside the frame that ticks the course. From there touches go to the course through push
 * and release, while the course answers through the Listener calls, which play sounds, start
 * animations and hide sprites. The sprites in stars_ keep the order of course_->stars(), so one
 * index serves both.
 */
#include "games/physics/bouncing_ball/bouncing_ball_scene.h"

#include <utility>

namespace park {
namespace {

constexpr int kGatesPerPage = 21;

const TimedFrameStyle kFrame{.family = 101,
                             .gates = GameSence101::kGates,
                             .play = &GameSence101::createScene,
                             .gateList = &Game101GateSence::createScene,
                             .perPage = kGatesPerPage};

constexpr FrameAnimation kDeathPuff = fog(0.15f, {.scale = 0.9f, .z = 2});
constexpr FrameAnimation kStarSparkle{
    .prefix = "game101_heal", .count = 10, .secondsPerFrame = 0.15f, .scale = 0.5f, .z = 2};
constexpr FrameAnimation kBoxBurst = boom(0.15f, {.scale = 0.2f, .z = 2});

}  // namespace

// Seven columns by three rows make 21 places, which must agree with kGatesPerPage. The 63 gates
// then fill three pages, one for each dot.
const GateGridStyle kBouncingBallGrid{.family = 101,
                                      .gates = GameSence101::kGates,
                                      .iconScale = 0.8f,
                                      .places = grid({8, 22, 36, 50, 64, 78, 92}, {70, 50, 30}),
                                      .number = {{.size = 24, .color = kBlack, .offset = {0, 6}}},
                                      .dots = grid({43, 50, 57}, {10}),
                                      .play = &GameSence101::createScene};

GameSence101::GameSence101(int id) : PhysicsScreen(kFrame, id) {
  startMusic({"bgmusic_game101.mp3", 0.5f});
  addBackground("game101_gamebg.png");
  addBadge(this, "game_gate.png", gate(), percent(10, 90), {.scale = 0.7f, .z = kFrameZ});
  addBackButton();

  course_ = BallCourse::create(loadMap(), *this);
  // Returning before play leaves level() null and schedules no tick, so ticked never runs without
  // a course.
  if (!course_) return;
  if (gate() == 1) hint_ = addSprite("game101_msg_tishi.png", kViewCentre, {.z = kFrameZ});
  showCourse();
}

void GameSence101::showCourse() {
  // Has to come first, since it creates the frame that level() returns and that the sprites below
  // are added to.
  play(*course_, BallCourse::kTickSeconds);
  for (const BallCourse::Block& block : course_->blocks()) addBlock(block);
  for (const BallCourse::Star& star : course_->stars()) addStar(star.centre);
  hero_ = level()->addSpriteFor(course_->hero(), "game101_hero.png", {.scale = 0.25f, .z = 2});
}

void GameSence101::addBlock(const BallCourse::Block& block) {
  Sprite* const sprite =
      level()->addSpriteFor(*block.body, concat("game101_", block.name, ".png"), {.scale = 0.5f, .z = 1});
  // Fire keeps the width scale of 0.5, but its height scale drops to two thirds of that.
  if (tagOf(*block.body) == BallCourse::kFire) {
    sprite->setScale({0.5f, 0.3335f});
    loopFrames(sprite, "game101_fire_", 9, 0.15f);
  }
}

void GameSence101::addStar(Vec2 centre) {
  stars_.push_back(level()->addSprite("game101_star.png", centre, {.scale = 0.5f, .z = 1}));
  rotate(stars_.back(), 0.75f);
}

// Reading the first star is enough, and it is there because a course without stars is not created.
// Taken stars are only hidden, so it also stays valid later. A square picture turned by 45
// degrees, for example, reports about 1.41 times its side.
void GameSence101::ticked() {
  // All the stars spin in step.
  course_->setStarSize(stars_.front()->boundingBox().width);
}

void GameSence101::playTouchBegan(const Touch& touch) {
  // Clears hint_ as it removes the sprite, so that later touches do not remove it again. It is
  // null from the start on gates other than the first.
  if (hint_) std::exchange(hint_, nullptr)->removeFromParent();
  course_->push(touch.point.x > kViewCentre.x ? Side::Right : Side::Left);
}

void GameSence101::playTouchEnded(const Touch&) {
  course_->release();
}

void GameSence101::bounced(BallCourse::Kind block) {
  if (block == BallCourse::kJumpPad) return audio().playEffect("ef_jump.mp3");
  audio().playEffect(block == BallCourse::kBox ? "ef_box.mp3" : "ef_go.mp3");
}

void GameSence101::boxBurst(b2Body& box) {
  runAnimOnce(level(), course_->positionOf(box), kBoxBurst);
  // The node stays attached to the body, and the frame removes it if the body is destroyed.
  PhysicsFrame::nodeOf(box)->setVisible(false);
}

void GameSence101::shotByArrow(Side side) {
  audio().playEffect(concat("ef_go", nameOf(side), ".mp3"));
}

void GameSence101::starTaken(std::size_t index) {
  audio().playEffect("ef_getstar.mp3");
  runAnimOnce(level(), stars_[index]->position(), kStarSparkle);
  // Hidden rather than erased, which would shift the indexes of the stars after it.
  stars_[index]->setVisible(false);
}

void GameSence101::heroDied() {
  audio().playEffect("ef_dead.mp3");
  hero_->setVisible(false);
  runAnimOnce(level(), course_->heroPosition(), kDeathPuff);
}

}  // namespace park
