#include <cstdio>
#include <ctime>
#include <random>

#include "app/families.h"
#include "app/game_application.h"
#include "engine/core/strings.h"
#include "platform/curl_client.h"
#include "platform/desktop_activity.h"
#include "platform/folders.h"
#include "platform/host_options.h"
#include "platform/sdl_images.h"
#include "platform/sdl_sound.h"
#include "platform/sdl_typeface.h"
#include "platform/window.h"

namespace park {
namespace {

void listFamilies() {
  for (const Family& family : families()) std::printf("%3d  %s\n", family.number, family.name.c_str());
}

void play(const HostOptions& options) {
  if (options.family && !findFamily(*options.family)) {
    throw std::invalid_argument(concat("there is no family ", *options.family, "; see --list"));
  }
  const std::string assetsFolder = findAssetsFolder();
  const std::string dataFolder =
      prepareDataFolder(options.dataFolder ? *options.dataFolder : defaultDataFolder());

  Window window(options.fullscreen);
  SdlImages images;
  SdlTypeface typeface(fontPath(assetsFolder));
  SdlSound sound(SdlSound::Output::Speakers);
  CurlClient http;
  DesktopActivity activity(dataFolder);

  Engine engine({images, typeface, sound, http, window, activity},
                {.assetsFolder = assetsFolder,
                 .dataFolder = dataFolder,
                 .seed = std::random_device()(),
                 .calendarClock = [] { return std::time(nullptr); }});
  GameApplication application(
      {.webHost = options.webHost, .commentHost = options.commentHost, .openFamily = options.family});
  window.run(application);
}

}  // namespace
}  // namespace park

int main(int argc, char* argv[]) {
  using namespace park;
  try {
    const HostOptions options = parseHostOptions({argv + 1, argv + argc});
    if (options.help) {
      std::fputs(std::string(kUsage).c_str(), stdout);
    } else if (options.list) {
      listFamilies();
    } else {
      play(options);
    }
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "puzzle-park: %s\n", error.what());
    return dynamic_cast<const std::invalid_argument*>(&error) ? 2 : 1;
  }
}
