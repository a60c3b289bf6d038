/*
 * Turns the command line into HostOptions in one pass from left to right, so a repeated option
 * overwrites its earlier value. Whatever cannot be understood ends the parse with an exception
 * whose text names the option.
 */
#include "platform/host/host_options.h"

#include <stdexcept>

#include "engine/core/strings.h"

namespace park {

const std::string_view kUsage = R"(Usage: puzzle-park [options]

  --data DIR          keep progress and written pages in DIR
                      (default: $XDG_DATA_HOME/puzzle-park)
  --fullscreen        fill the screen
  --open FAMILY       start that family of games in place of the catalogue
  --list              print each family's number and name
  --web-host URL      open the consent pages there, not the bundled copies
  --comment-host URL  post feedback there; without it nothing is sent
  --help              print this text
)";

namespace {

/// Without a trailing slash, so that a path can follow.
std::string parseHost(std::string_view option, std::string url) {
  while (url.ends_with('/')) url.pop_back();
  if (!url.starts_with("http://") && !url.starts_with("https://")) {
    throw std::invalid_argument(concat(option, " needs a URL that starts with http:// or https://"));
  }
  return url;
}

}  // namespace

HostOptions parseHostOptions(std::span<const char* const> arguments) {
  HostOptions options;
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string_view option = *next++;
    // Shares `next` with the loop, so taking a value also moves past it. The value is not
    // examined: "--data --list" names a folder "--list".
    const auto value = [&]() -> std::string {
      if (next == arguments.end()) throw std::invalid_argument(concat(option, " needs a value"));
      return *next++;
    };

    if (option == "--help") {
      options.help = true;
    } else if (option == "--list") {
      options.list = true;
    } else if (option == "--fullscreen") {
      options.fullscreen = true;
    } else if (option == "--data") {
      options.dataFolder = value();
    } else if (option == "--web-host") {
      options.webHost = parseHost(option, value());
    } else if (option == "--comment-host") {
      options.commentHost = parseHost(option, value());
    } else if (option == "--open") {
      // Only the form of the number is checked here; play() checks that such a family exists.
      options.family = parseInt(value());
      if (!options.family) throw std::invalid_argument("--open needs a family's number; see --list");
    } else {
      throw std::invalid_argument(concat("unknown option ", option, "; see --help"));
    }
  }
  return options;
}

}  // namespace park
