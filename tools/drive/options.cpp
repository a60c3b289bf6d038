/*
 * Turns park-drive's arguments, read as pairs of option and value, into DriverOptions; an unknown
 * option ends in the usage error, and of a repeated option the last one counts.
 */
#include <array>
#include <stdexcept>

#include "drive/driver.h"
#include "engine/core/strings.h"
#include "platform/host/host_options.h"

namespace park {

DriverOptions parseDriverOptions(std::span<const char* const> arguments) {
  DriverOptions options;
  for (std::size_t i = 0; i < arguments.size(); i += 2) {
    const std::string_view option = arguments[i];
    // A value that is not empty also shows that arguments[i + 1] exists, as --comment-host needs
    // below.
    const std::string_view value = i + 1 < arguments.size() ? arguments[i + 1] : "";
    if (option == "--data" && !value.empty()) {
      options.dataFolder = value;
    } else if (const auto seed = parseInt(value); option == "--seed" && seed) {
      options.seed = *seed;
    } else if (option == "--comment-host" && !value.empty()) {
      // Read as the app reads it.
      options.commentHost = parseHostOptions(std::array{arguments[i], arguments[i + 1]}).commentHost;
    } else {
      throw std::invalid_argument("usage: park-drive [--data DIR] [--seed N] [--comment-host URL]");
    }
  }
  return options;
}

}  // namespace park
