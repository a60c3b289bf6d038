// The pictures that an app loads as it starts are decoded once, for the window that it starts in.

#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "platform/desktop.h"

namespace park {
namespace {

/// Preloads a picture of the whole view and shows it at once, as the loading scene does.
class Preloading : public Application {
 public:
  ContextAttributes contextAttributes() const override { return {8, 8, 8, 8, 24, 8, 0}; }
  void launched() override {
    textures().preload("menubg.png", [] {});
    auto scene = std::make_unique<Scene>("Shown");
    scene->addSprite("menubg.png", kViewCentre);
    director().showAtOnce(std::move(scene));
  }
  void enteredBackground() override {}
  void enteredForeground() override {}
};

/// A window that needs no display, drawn by SDL's own software.
class OffscreenWindow : public testing::Test {
 protected:
  OffscreenWindow() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
  }
  ~OffscreenWindow() override {
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_RENDER_DRIVER");
  }
};

TEST_F(OffscreenWindow, DecodesThePicturesPreloadedAtTheLaunchOnceForItsSize) {
  struct Case {
    const char* window;
    bool fullscreen;
    /// None for the size that it is made with.
    std::optional<Size> size;
    /// The picture is 800 x 480 in the view, its file 1600 x 960, and the copy at half its size 800 x 480.
    int pixels;
  };
  // The screen without a display is 1024 x 768.
  for (const auto& [window, fullscreen, size, pixels] :
       {Case{"as made", false, {}, 800}, Case{"full screen", true, {}, 1600},
        Case{"made larger", false, Size{1800, 1080}, 1600}}) {
    SCOPED_TRACE(window);
    const TemporaryFolder data;
    Preloading app;
    Desktop desktop(app, data.path(), fullscreen);
    if (size) desktop.resizeWindow(static_cast<int>(size->width), static_cast<int>(size->height));
    desktop.runFrame();
    textures().awaitDecoding();
    const TexturePtr picture = textures().get("menubg.png");
    const Image* const decoded = &picture->image();
    EXPECT_EQ(decoded->width, pixels);
    // A picture decoded again for the window is taken in at the next frame.
    desktop.runFrame();
    EXPECT_EQ(&picture->image(), decoded) << "decoded again";
  }
}

}  // namespace
}  // namespace park
