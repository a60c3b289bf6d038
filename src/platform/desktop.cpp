/*
 * Builds the window, the sound and the other devices, hands them to one engine and lets the window
 * run each frame. The application is launched only when all of them exist.
 */
#include "platform/desktop.h"

#include <ctime>
#include <random>

#include "platform/graphics/sdl_images.h"
#include "platform/graphics/sdl_typeface.h"
#include "platform/host/curl_client.h"
#include "platform/host/desktop_activity.h"
#include "platform/host/folders.h"
#include "platform/sound/sdl_sound.h"
#include "platform/window.h"

namespace park {

// Members are built in the order written here and destroyed in reverse, so the engine, which is
// given the devices, comes last and goes first. assetsFolder must precede the typeface, whose font
// path is made from it.
struct Desktop::Machine {
  Machine(Application& application, const std::string& wantedDataFolder, bool fullscreen)
      : dataFolder(prepareDataFolder(wantedDataFolder)), window(application, fullscreen) {}

  std::string assetsFolder = findAssetsFolder();
  std::string dataFolder;
  Window window;
  SdlImages images;
  SdlTypeface typeface{fontPath(assetsFolder)};
  SdlSound sound{SdlSound::Output::Speakers};
  CurlClient http;
  DesktopActivity activity{dataFolder};
  Engine engine{{images, typeface, sound, http, window, activity},
                {.assetsFolder = assetsFolder,
                 .dataFolder = dataFolder,
                 .seed = std::random_device()(),
                 .calendarClock = [] { return std::time(nullptr); }}};
};

Desktop::Desktop(Application& application, const std::string& dataFolder, bool fullscreen)
    : machine_(std::make_unique<Machine>(application, dataFolder, fullscreen)) {
  application.launched();
}

// Defined here, where Machine is complete, because unique_ptr needs the whole type to delete it.
Desktop::~Desktop() = default;

void Desktop::runFrame() {
  machine_->window.runFrame();
}

void Desktop::resizeWindow(int width, int height) {
  machine_->window.resize(width, height);
}

}  // namespace park
