// Plays the app from commands on standard input; see README.md.

#include <iostream>
#include <stdexcept>

#include "drive/commands.h"
#include "engine/core/strings.h"

namespace {

park::DriverOptions parseOptions(int argc, char* argv[]) {
  park::DriverOptions options;
  for (int i = 1; i < argc; i += 2) {
    const std::string_view option = argv[i];
    const std::string_view value = i + 1 < argc ? argv[i + 1] : "";
    if (option == "--data" && !value.empty()) {
      options.dataFolder = value;
    } else if (const auto seed = park::parseInt(value); option == "--seed" && seed) {
      options.seed = *seed;
    } else {
      throw std::invalid_argument("usage: park-drive [--data DIR] [--seed N]");
    }
  }
  return options;
}

}  // namespace

int main(int argc, char* argv[]) {
  std::string line;
  try {
    const park::DriverOptions options = parseOptions(argc, argv);
    park::Driver driver(options);
    park::Commands commands(driver, options.seed, std::cout);
    while (std::getline(std::cin, line)) commands.run(line);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "park-drive: " << (line.empty() ? "" : line + ": ") << error.what() << '\n';
    return 2;
  }
}
