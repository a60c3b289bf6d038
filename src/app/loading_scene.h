#pragma once

// The child sees a percentage count up while the shared pictures load; then the title menu takes over.

#include "engine/scene/scene.h"

namespace park {

class LoadingSence : public Scene {
 public:
  /// The number of rows in the catalogue.
  static constexpr int objNum = 15;

  static ScenePtr createScene() { return std::make_unique<LoadingSence>(); }
  LoadingSence();

 private:
  void loadingCallBack();

  Label* percentLabel_;
  int totalCount_ = 0;
  int loadedCount_ = 0;
};

}  // namespace park
