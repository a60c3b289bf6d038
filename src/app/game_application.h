#pragma once

#include <optional>
#include <string>

#include "engine/engine.h"

namespace park {

/// What the host decides for one run of the app.
struct AppOptions {
  /// Where the consent pages are; empty for the bundled copies.
  std::string webHost;
  /// Where feedback goes; empty for nowhere.
  std::string commentHost;
  /// A family that takes the catalogue's place once loading and consent are done.
  std::optional<int> openFamily;
};

class GameApplication : public Application {
 public:
  explicit GameApplication(AppOptions options);

  /// Those of the running app.
  static AppOptions& options();

  ContextAttributes contextAttributes() const override {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .multisamples = 0};
  }
  void launched() override;
  /// The picture stands still in the background, but the music plays on.
  void enteredBackground() override { director().stopAnimation(); }
  void enteredForeground() override { director().startAnimation(); }
};

}  // namespace park
