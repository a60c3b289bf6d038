#pragma once

#include "common/play/timed_frame.h"
#include "engine/tilemap/tile_map.h"
#include "games/physics/frame/physics_frame.h"

namespace park {

/// One gate of a physics game. The world's outcome becomes the gate's, and the world freezes under the result
/// panel. A scene whose map cannot be played never calls `play`, and so offers only the way back.
class PhysicsScreen : public TimedFrame {
 protected:
  PhysicsScreen(const TimedFrameStyle& style, int gate) : TimedFrame(style, gate), family_(style.family) {}

  /// "game<N>_gate<gate>.tmx".
  TileMap loadMap() const;

  /// Starts the gate, with the world ticking every `interval` seconds. The frame lies at z 0.
  PhysicsFrame* play(PhysicsWorld& world, float interval);
  /// Null before `play`.
  PhysicsFrame* level() const { return level_; }

  /// After every tick, when the nodes and the camera have moved.
  virtual void ticked() {}
  /// For a scene that shows something before it calls `win`. It must freeze the level meanwhile.
  virtual void worldWon() { win(); }
  void resultShown() override { level_->freeze(); }

 private:
  int family_;
  PhysicsFrame* level_ = nullptr;
};

}  // namespace park
