/*
 * Starts a puzzle's gate, after its hint where there is one, and keeps a drag to a single finger.
 * `startGate` lays out the pieces before play begins. In `DragPuzzle`, `finger_` is set from a
 * successful `pick` until the drag ends, and touches of other fingers are passed over by comparing
 * with it.
 */
#include "games/puzzles/puzzle_frame.h"

namespace park {

PuzzleFrame::PuzzleFrame(const TimedFrameStyle& style, int gate)
    : TimedFrame(style, gate), family_(style.family) {
  startMusic({concat("bgmusic_game", family_, ".mp3"), 0.5f});
  addBackground(concat("game", family_, "_gamebg.png"));
}

void PuzzleFrame::addTopBar() {
  addSprite("game_top.png", percent(49, 90), {.scale = {1, 0.9f}, .z = 1});
  showTimeOn(addLongBar(this, percent(50, 89), kFrameZ));
  addBackButton(percent(90, 90));
}

void PuzzleFrame::startAfterHint(const PuzzleHint& hint) {
  if (gate() != 1) return startGate();
  tipSprite_ =
      addSprite(concat("game", family_, "_msg_tishi.png"), hint.place, {.scale = hint.scale, .z = kFrameZ});
  tipSound_ = hint.sound;
}

void PuzzleFrame::waitingTouchBegan(const Touch& touch) {
  if (!tipSprite_ || !tipSprite_->contains(touch.point)) return;
  audio().playEffect(tipSound_);
  tipSprite_->removeFromParent();
  // Cleared so that a later touch cannot reach the removed sprite or start the gate twice.
  tipSprite_ = nullptr;
  startGate();
}

void PuzzleFrame::startGate() {
  initData();
  start();
}

void DragPuzzle::touchBegan(const Touch& touch) {
  if (!finger_) PuzzleFrame::touchBegan(touch);
}

void DragPuzzle::playTouchBegan(const Touch& touch) {
  if (pick(touch.point)) finger_ = touch.finger;
}

void DragPuzzle::playTouchMoved(const Touch& touch) {
  if (finger_ == touch.finger) carry(touch.point);
}

void DragPuzzle::playTouchEnded(const Touch& touch) {
  if (finger_ != touch.finger) return;
  // Cleared before `drop`: if that brings up the result, `resultShown` finds no finger and
  // `cancelDrag` does not follow as well.
  finger_.reset();
  drop(touch.point);
}

void DragPuzzle::touchCancelled(const Touch& touch) {
  if (finger_ == touch.finger) abandonDrag();
}

void DragPuzzle::resultShown() {
  if (finger_) abandonDrag();
}

void DragPuzzle::abandonDrag() {
  finger_.reset();
  cancelDrag();
}

}  // namespace park
