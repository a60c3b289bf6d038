/*
 * Lets the child drag lines between points and shows the loop as it grows. A touch begins on a
 * point's sprite, its moves shift the loose end of the line, and its end has `loop_` accept or
 * refuse the join. Then the drag is dropped and the lines are drawn again. A point is known by its
 * index, which has to be the same in the level, in the kinds handed to `loop_` and in
 * `powerSpriteMap_`.
 */
#include "games/puzzles/line_loop/line_loop_scene.h"

namespace park {
namespace {

constexpr TimedFrameStyle kFrame{.family = 1,
                                 .gates = kLineLoopGates,
                                 .seconds = 300,
                                 .play = &GameSence1::createScene,
                                 .gateList = &Game1GateSence::createScene};

constexpr float kPointScale = 0.5f;
constexpr float kLineWidth = 6;
/// Of the points that go to and fro, in pixels a second.
constexpr float kPointSpeed = 90;
constexpr float kSecondsPerLap = 5.5f;

std::vector<PointKind> kindsOf(const LineLoopLevel& level) {
  std::vector<PointKind> kinds;
  kinds.reserve(level.points.size());
  for (const Game1PowerPoint& point : level.points) kinds.push_back(point.kind);
  return kinds;
}

// Both legs take the distance divided by the speed, so 180 pixels take 2 seconds each way. The
// sequence ends where it began and can be repeated without a jump.
Action toAndFro(Vec2 from, Vec2 to) {
  const float seconds = (to - from).length() / kPointSpeed;
  return sequence({moveTo(seconds, to), moveTo(seconds, from)});
}

}  // namespace

const GateGridStyle kLineLoopGrid{.family = 1,
                                  .gates = kLineLoopGates,
                                  .iconScale = 0.5f,
                                  .places = grid({15, 29, 43, 57, 71, 85}, {69, 52, 35, 18}),
                                  .number = GateNumberStyle{.size = 28},
                                  .play = &GameSence1::createScene};

// `level_` is declared before `loop_`, which is built from it. The draw node has to exist before
// `startAfterHint`, because on gates after the first that call runs `initData`, and so `onDraw`,
// at once.
GameSence1::GameSence1(int id)
    : PuzzleFrame(kFrame, id), level_(initPowerPointMap(gate())), loop_(kindsOf(level_), level_.obstacles) {
  addTopBar();
  addRetryButton(percent(10, 90));
  drawNode_ = add(std::make_unique<DrawNode>(kLineWidth));
  startAfterHint({.place = percent(50, 42), .scale = 0.5f, .sound = "ef_btn.mp3"});
}

void GameSence1::initData() {
  addPowerSprites();
  onDraw();
}

void GameSence1::addPowerSprites() {
  for (const Game1PowerPoint& point : level_.points) addPowerSprite(point);
  // The ends of obstacles stay out of `powerSpriteMap_`, so no touch can pick them and the indices
  // remain those of the points.
  for (const Game1Line& obstacle : level_.obstacles) {
    for (const Vec2 end : {obstacle.a, obstacle.b}) addSprite("game1_power_0.png", end, {.scale = 0.15f});
  }
}

void GameSence1::addPowerSprite(const Game1PowerPoint& point) {
  std::vector<Vec2> track;
  track.reserve(point.track.size());
  for (const VQPoint place : point.track) track.push_back(place.inView());

  Sprite* const sprite = addSprite(concat("game1_power_", static_cast<int>(point.kind), ".png"),
                                   track.front(), {.scale = kPointScale});
  // The place in this list becomes the point's id, so sprites have to be pushed in level order.
  powerSpriteMap_.push_back(sprite);
  if (point.motion == PointMotion::ToAndFro) {
    sprite->run(repeatForever(toAndFro(track.front(), track.back())));
  } else if (point.motion == PointMotion::ClosedPath) {
    // A lap takes the same time whatever its length, so points on longer paths move faster.
    sprite->run(repeatForever(cardinalSpline(kSecondsPerLap, track)));
  }
}

// Tests the sprites where they are now, so a moving point is hit at its present place. Where two
// overlap, the earlier in the level wins.
std::optional<int> GameSence1::pointAt(Vec2 place) const {
  for (int point = 0; point < std::ssize(powerSpriteMap_); ++point) {
    if (powerSpriteMap_[point]->contains(place)) return point;
  }
  return std::nullopt;
}

void GameSence1::playTouchBegan(const Touch& touch) {
  const std::optional<int> start = pointAt(touch.point);
  if (drag_ || !start) return;
  if (!loop_.canStartAt(*start)) return audio().playEffect("ef_cannot.mp3");

  playGameClick();
  // The line needs a fixed start. The action may be the pulse from `joinTo`, cut off at any size,
  // hence the scale is set back.
  powerSpriteMap_[*start]->stopAllActions();
  powerSpriteMap_[*start]->setScale(kPointScale);
  drag_ = Drag{.startId = *start};
}

void GameSence1::playTouchMoved(const Touch& touch) {
  if (!drag_) return;
  drag_->touchPoint = touch.point;
  onDraw();
}

void GameSence1::playTouchEnded(const Touch& touch) {
  if (!drag_) return;
  if (const std::optional<int> end = pointAt(touch.point)) {
    // `joinTo` and `onDraw` read the start from `drag_`, so it is cleared after the join and not
    // before.
    joinTo(*end);
  } else {
    refuse(LineRefusal::MustEndOnPoint, touch.point);
  }
  resetDrawState();
}

void GameSence1::joinTo(int end) {
  Sprite* const endSprite = powerSpriteMap_[end];
  const Game1Line line{powerSpriteMap_[drag_->startId]->position(), endSprite->position()};
  // An answer from `join` is the reason for refusing, shown at the end point. No answer means that
  // the line was accepted.
  if (const auto refusal = loop_.join(drag_->startId, end, line)) return refuse(*refusal, line.b);

  audio().playEffect("ef_right.mp3");
  // The pulse shows where the next line has to start.
  endSprite->stopAllActions();
  scaleBigToSmallRepeat(endSprite, 1.25f, 0.5f);
  if (loop_.isGameWin()) win();
}

void GameSence1::refuse(LineRefusal refusal, Vec2 place) {
  audio().playEffect("ef_cannot.mp3");
  playMsgAction(place, refusal);
}

void GameSence1::playMsgAction(Vec2 place, LineRefusal refusal) {
  // The number of the refusal picks the picture, so the values of `LineRefusal` have to match the
  // file names.
  Sprite* const message = addSprite(concat("game1_cannot", static_cast<int>(refusal), ".png"), place,
                                    {.scale = 0.65f, .z = 2, .anchor = kBottomCentre});
  moveUpAndRemovSelf(message, 20);
}

void GameSence1::resetDrawState() {
  drag_.reset();
  onDraw();
}

// Draws everything anew, since the node keeps its old strokes until it is cleared.
void GameSence1::onDraw() {
  drawNode_->clear();
  for (const Game1Line& line : loop_.lines()) drawNode_->drawLine(line.a, line.b, kWhite);
  for (const Game1Line& line : level_.obstacles) drawNode_->drawLine(line.a, line.b, kWhite);
  if (drag_ && drag_->touchPoint) {
    drawNode_->drawLine(powerSpriteMap_[drag_->startId]->position(), *drag_->touchPoint, kWhite);
  }
}

}  // namespace park
