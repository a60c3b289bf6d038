#pragma once

// The base of every scene in the app. This header also brings in what nearly every scene is written with.

#include <string_view>

#include "common/game_util.h"
#include "common/motions.h"
#include "common/places.h"
#include "engine/audio.h"
#include "engine/core/strings.h"
#include "engine/graphics/label.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/actions.h"
#include "engine/scene/scene.h"
#include "engine/scene/transition.h"
#include "engine/storage/settings.h"
#include "engine/storage/texts.h"

namespace park {

inline constexpr Vec2 kBackButtonPlace = percent(93, 90);

/// The catalogue at the row last chosen, with its music: the way back from every family. The app defines it.
ScenePtr catalogueScene();

/// A scene that follows every finger that no widget swallows, and answers the back key. A subclass builds its
/// nodes in its constructor and offers a static `createScene`.
class Screen : public Scene {
 public:
  using Scene::Scene;

  TouchResponse offerTouch(const Touch& touch) final;
  void keyReleased(Key key) final;

 protected:
  /// Its companions `touchMoved`, `touchEnded` and `touchCancelled` are the node's.
  virtual void touchBegan(const Touch&) {}
  /// What the back key does, and the back button with it.
  virtual void keyback() = 0;

  /// Fills the view, at z -1.
  Sprite* addBackground(std::string_view picture);

  /// Goes on to another scene. This one's timers and actions stop at once and it gets no more input.
  static void replaceScene(ScenePtr next, Transition transition, float seconds = 1);
};

}  // namespace park
