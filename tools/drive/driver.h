#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/graphics/image.h"
#include "engine/scene/scene.h"
#include "engine/scene/transition.h"

namespace park {

struct AppOptions;

/// A sprite or a label that the child can see.
struct ShownNode {
  const Node* node;
  /// Exactly one of the two is set.
  std::optional<std::string> picture;
  std::optional<std::string> text;
  /// In the view.
  Rect box;
  /// The percentage shown of a progress bar.
  std::optional<float> fill;
  /// With that of the parents.
  float opacity = 1;
};

/// A change of scene while it is drawn.
struct ShownTransition {
  Transition kind;
  /// The incoming scene's nodes where the change draws them, in drawing order.
  std::vector<ShownNode> incoming;
};

struct DriverOptions {
  /// Empty for a temporary folder that goes with the driver.
  std::string dataFolder;
  /// Empty for the folder beside the executable.
  std::string assetsFolder;
  std::uint64_t seed = 1;
  /// Where feedback goes, as the app's --comment-host has it; empty for nowhere.
  std::string commentHost;
};

/// Reads park-drive's options. Throws std::invalid_argument with one line for the user.
DriverOptions parseDriverOptions(std::span<const char* const> arguments);

/// Plays the real app without a display or an audio device, on a simulated clock, as fast as it can. While it
/// lives, director(), settings() and the other services are those of its app.
class Driver {
 public:
  /// Launches the app as a user would.
  explicit Driver(const DriverOptions& options = {});
  ~Driver();

  /// Quits, and launches again on the same data folder, with the driver's options.
  void restart();
  void restart(const AppOptions& options);
  /// Shows a scene at once.
  void open(ScenePtr scene);

  // Each of these is followed by one frame; a tap is a down and an up.
  void tap(Vec2 point);
  void down(Vec2 point, int finger = 0);
  void move(Vec2 point, int finger = 0);
  void up(Vec2 point, int finger = 0);
  /// Cancels every finger that is down.
  void cancel();
  void back();
  void type(const std::string& text);
  void drag(Vec2 from, Vec2 to, int moves = 8);

  void frames(int count);
  /// Runs `after` after each frame from now on, as a window draws one; an empty function stops that.
  void afterEachFrame(std::function<void()> after);
  void wait(double seconds);
  /// Runs frames until a change of scene, if one is under way, has ended.
  void settle();

  /// The class name of the scene.
  std::string scene() const;
  bool ended() const;
  /// In drawing order.
  std::vector<ShownNode> nodes() const;
  /// Also a change that has been asked for and begins with the next frame. Nothing when one scene is drawn.
  std::optional<ShownTransition> transition() const;
  /// "" when silent.
  std::string music() const;
  /// How often music has been started since the driver began, also music that was already playing.
  int musicStarts() const;
  /// The effects played since the last call.
  std::vector<std::string> takeEffects();
  /// Whether the effects were stopped since the last call.
  bool takeEffectsStopped();
  /// Every file or key that was asked for and not found, since the driver began.
  std::vector<std::string> missing() const;
  /// Every web address opened since the driver began.
  const std::vector<std::string>& openedUrls() const;
  /// Those opened since the last call.
  std::vector<std::string> takeOpenedUrls();
  const std::string& dataFolder() const;

  /// The view as a window of 800 x 480 would show it.
  Image screenshot();
  /// The view as a window of that size, 5:3, shows it without a GPU, its pictures decoded for that size.
  Image screenshot(int width, int height);
  bool shot(const std::string& pngFile);
  bool shot(const std::string& pngFile, int width, int height);

 private:
  struct Machine;

  std::unique_ptr<Machine> machine_;
};

/// A new empty folder that is removed, with all in it, when this is destroyed.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace park
