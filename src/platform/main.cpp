/*
 * Runs the program: parses the arguments, then prints the help, lists the families or plays until
 * the director has ended. Failures thrown as std::exception on the way become one message on
 * stderr and a nonzero exit status.
 */
#include <cstdio>
#include <stdexcept>

#include "app/families.h"
#include "app/game_application.h"
#include "engine/core/strings.h"
#include "platform/desktop.h"
#include "platform/host/folders.h"
#include "platform/host/host_options.h"

namespace park {
namespace {

void listFamilies() {
  for (const Family& family : families()) std::printf("%3d  %s\n", family.number, family.name.c_str());
}

void play(const HostOptions& options) {
  // Checked before anything is built, so a wrong number fails without opening a window.
  if (options.family && !findFamily(*options.family)) {
    throw std::invalid_argument(concat("there is no family ", *options.family, "; see --list"));
  }
  // Declared before `desktop`, which is given it, so that it is destroyed after it.
  GameApplication application(
      {.webHost = options.webHost, .commentHost = options.commentHost, .openFamily = options.family});
  Desktop desktop(application, options.dataFolder ? *options.dataFolder : defaultDataFolder(),
                  options.fullscreen);
  while (!director().hasEnded()) desktop.runFrame();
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
    // Status 2 marks a mistake in the arguments, 1 any other failure.
    return dynamic_cast<const std::invalid_argument*>(&error) ? 2 : 1;
  }
}
