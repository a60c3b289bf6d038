#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace park {

struct HostOptions {
  bool help = false;
  bool list = false;
  bool fullscreen = false;
  std::optional<std::string> dataFolder;
  std::string webHost;
  std::string commentHost;
  std::optional<int> family;
};

extern const std::string_view kUsage;

/// Throws std::invalid_argument with one line for the user.
HostOptions parseHostOptions(std::span<const char* const> arguments);

}  // namespace park
