// Plays the app from commands on standard input; see README.md.

#include <iostream>
#include <stdexcept>

#include "drive/commands.h"

int main(int argc, char* argv[]) {
  // Declared outside the try so that the handler can name the command that threw. It is still
  // empty when the options or the driver fail, and then the message has no prefix.
  std::string line;
  try {
    const park::DriverOptions options =
        park::parseDriverOptions({argv + 1, static_cast<std::size_t>(argc - 1)});
    park::Driver driver(options);
    park::Commands commands(driver, options.seed, std::cout);
    while (std::getline(std::cin, line)) commands.run(line);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "park-drive: " << (line.empty() ? "" : line + ": ") << error.what() << '\n';
    return 2;
  }
}
