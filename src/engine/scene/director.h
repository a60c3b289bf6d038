#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/touch_router.h"
#include "engine/scene/transition.h"

namespace park {

/// Owns the running scene, changes it and gives it the input.
class Director {
 public:
  /// `sceneReleased` is called whenever a scene that was left has been destroyed.
  explicit Director(std::function<void()> sceneReleased) : sceneReleased_(std::move(sceneReleased)) {}

  /// Any callback may ask for this. The running scene stops at once, the swap comes with the next frame, and
  /// no input is delivered until the transition has ended.
  void replaceScene(ScenePtr scene, Transition transition = Transition::None, float seconds = 1);
  /// Swaps without waiting for a frame, and so is not for callbacks: the host shows the first scene with it.
  void showAtOnce(ScenePtr scene);
  /// Ends the app.
  void end();

  bool hasEnded() const { return ended_; }
  bool isChangingScene() const { return requested_ || outgoing_; }
  /// The scene that runs, or is about to.
  Scene* scene() const { return requested_ ? requested_->scene.get() : running_.get(); }

  /// A change of scene as the next frame draws it; `progress` goes from 0 to 1.
  struct ShownChange {
    Transition transition;
    float progress;
    const Scene& from;
    const Scene& to;
  };
  /// Nothing when a single scene is drawn.
  std::optional<ShownChange> shownChange() const;
  /// The transition of a change that has been asked for and begins with the next frame, if it takes time.
  std::optional<Transition> pendingTransition() const {
    if (!requested_ || requested_->duration == 0) return std::nullopt;
    return requested_->transition;
  }

  /// While stopped no time passes. Fingers that are down are cancelled.
  void stopAnimation();
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }

  void touchBegan(int finger, Vec2 point);
  void touchMoved(int finger, Vec2 point) { touches_.move(finger, point); }
  void touchEnded(int finger, Vec2 point) { touches_.end(finger, point); }
  void cancelTouches() { touches_.cancelAll(); }
  void keyReleased(Key key);
  void textEdited(const TextEdit& edit);

  /// Runs one frame.
  void step();
  void draw(Canvas& canvas) const;

 private:
  /// A scene on its way in or out.
  struct Change {
    ScenePtr scene;
    Transition transition;
    Micros duration;
    Micros elapsed = 0;
  };

  bool takesInput() const { return running_ && animating_ && !ended_ && !isChangingScene(); }
  void broadcast(const std::function<void(Node&)>& tell);
  void swapScenes();
  void advanceTransition();

  std::function<void()> sceneReleased_;
  ScenePtr running_;
  std::optional<Change> requested_;
  std::optional<Change> outgoing_;
  TouchRouter touches_;
  bool animating_ = true;
  bool ended_ = false;
};

/// The running engine's director.
Director& director();

}  // namespace park
