#pragma once

#include <optional>
#include <string_view>

#include "common/play/timed_frame.h"

namespace park {

/// The picture that explains a puzzle before its first gate, and the sound of tapping it away.
struct PuzzleHint {
  Vec2 place;
  float scale = 1;
  std::string_view sound = "ef_gamebtn.mp3";
};

/// What the four puzzles have in common: music and background by the family's number, the bar along the top,
/// and the hint.
class PuzzleFrame : public TimedFrame {
 protected:
  PuzzleFrame(const TimedFrameStyle& style, int gate);

  /// The plate, the time bar and the back button. The left end is the subclass's to fill.
  void addTopBar();

  /// Gate 1 starts when its hint is tapped, and every other gate now.
  void startAfterHint(const PuzzleHint& hint);
  /// Lays out what the hint would have hidden.
  virtual void initData() {}

 private:
  void waitingTouchBegan(const Touch& touch) override;
  void startGate();

  int family_;
  Sprite* tipSprite_ = nullptr;
  std::string_view tipSound_;
};

/// A puzzle in which one finger carries one piece. Meanwhile other fingers are ignored.
class DragPuzzle : public PuzzleFrame {
 protected:
  using PuzzleFrame::PuzzleFrame;

  /// Says whether a piece was picked up. If so, exactly one of `drop` and `cancelDrag` follows.
  virtual bool pick(Vec2 point) = 0;
  virtual void carry(Vec2 point) = 0;
  virtual void drop(Vec2 point) = 0;
  /// The touch was cancelled, or the result panel has come up.
  virtual void cancelDrag() = 0;

 private:
  void touchBegan(const Touch& touch) override;
  void playTouchBegan(const Touch& touch) override;
  void playTouchMoved(const Touch& touch) override;
  void playTouchEnded(const Touch& touch) override;
  void touchCancelled(const Touch& touch) override;
  void resultShown() override;
  void abandonDrag();

  std::optional<int> finger_;
};

}  // namespace park
