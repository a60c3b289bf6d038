#pragma once

#include <memory>
#include <string>

namespace park {

class Application;

/// An engine on the real window, speakers, network and disk, with an app launched on it.
class Desktop {
 public:
  /// Throws std::runtime_error, with one line for the user, if the app cannot run here.
  Desktop(Application& application, const std::string& dataFolder, bool fullscreen);
  ~Desktop();

  /// Sleeps until a frame is due, then runs and shows it.
  void runFrame();
  /// As if the user had resized it; for measuring.
  void resizeWindow(int width, int height);

 private:
  struct Machine;

  std::unique_ptr<Machine> machine_;
};

}  // namespace park
