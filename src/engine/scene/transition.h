#pragma once

namespace park {

class Canvas;
class Scene;

enum class Transition {
  None,
  /// Through black.
  Fade,
  /// The old scene melts away in stripes, from the top down.
  FadeDown,
  /// The old scene melts away in tiles, towards the top right corner.
  FadeTilesToTopRight,
  SplitColumns,
  SplitRows,
  /// The new scene pushes the old one out.
  SlideInFromLeft,
  SlideInFromRight,
  /// The new scene covers the old one.
  MoveInFromLeft,
  MoveInFromRight,
  /// Turns over from side to side.
  FlipX,
  /// Turns over from top to bottom.
  FlipY,
  PageTurnForward,
  PageTurnBackward,
  RotoZoom,
};

/// Draws the moment `progress`, from 0 to 1, of a change of scene.
void drawTransition(Canvas& canvas, Transition transition, const Scene& from, const Scene& to,
                    float progress);

}  // namespace park
