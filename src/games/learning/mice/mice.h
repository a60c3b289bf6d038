#pragma once

#include <memory>

#include "engine/graphics/sprite.h"
#include "engine/scene/actions.h"
#include "games/learning/mice/mouse_raid.h"

namespace park {

/// How long the cat and the mice show each picture of their walk.
inline constexpr float kSecondsPerStep = 0.1f;

/// Straight down from where the node is, until it is below the view.
Tween fallOf(const Node& node);

class Game407Hole : public Sprite {
 public:
  static std::unique_ptr<Game407Hole> createtHole() { return std::make_unique<Game407Hole>(); }

  Game407Hole() : Sprite("game407_hole.png") {}

  /// Shows the mouse that has got in.
  void changeHolePic() { setTexture("game407_hole_in.png"); }
};

/// A mouse that walks along the floor to the point below its hole and climbs up into it, unless it is struck.
class Game407Mouse : public Sprite {
 public:
  enum class State { OnItsWay, InHole, Struck, Fallen };

  static std::unique_ptr<Game407Mouse> createtMouse(const MouseRaid::Raider& raider, Vec2 holePlace) {
    return std::make_unique<Game407Mouse>(raider, holePlace);
  }

  Game407Mouse(const MouseRaid::Raider& raider, Vec2 holePlace);

  State state() const { return state_; }
  int hole() const { return raider_.hole; }

  /// Sets off from where it has been placed.
  void mouseGoLeftOrRight();
  /// It is struck, and falls off the screen as it is.
  void mouseMoveDown();

 private:
  void mouseGoUp();
  Tween wayTo(Vec2 target) const;

  MouseRaid::Raider raider_;
  Vec2 holePlace_;
  State state_ = State::OnItsWay;
};

}  // namespace park
