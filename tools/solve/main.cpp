// park-solve FAMILY GATE...
//
// Finds an input script that wins each gate, for tests/games/physics/scripts/, and says how much slack it
// has.

#include <algorithm>
#include <iostream>
#include <map>

#include "engine/core/strings.h"
#include "engine/storage/assets.h"
#include "platform/host/folders.h"
#include "solve/trials.h"

namespace park {
namespace {

constexpr int kMoveLimit = 30'000;

using Game = std::unique_ptr<Trial> (*)(const TileMap&);
const std::map<std::string, Game> kGames{
    {"101", &bouncingBallTrial}, {"102", &removeBlocksTrial}, {"103", &bigFishTrial},
    {"104", &platformerTrial},   {"406", &runnerTrial},       {"410", &orchardTrial},
};

bool solve(const std::string& family, const std::string& gate) {
  const TileMap map =
      TileMap::parse(Assets(findAssetsFolder()).read(concat("game", family, "_gate", gate, ".tmx")));
  const TrialMaker start = [&] { return kGames.at(family)(map); };
  std::optional<InputScript> script = start()->isPlayable() ? search(start, kMoveLimit) : std::nullopt;
  if (!script || script->empty()) {
    std::cerr << "gate " << gate << (script ? " is won by doing nothing\n" : " was not solved\n");
    return false;
  }
  std::cout << "\ngate " << gate << '\n';
  if (const int margin = start()->margin()) {
    std::cout << "  # Ticks of slack: at least " << 2 * margin + 1 << " for every move.\n";
  } else if (start()->hasFixedCourse()) {
    std::vector<int> windows = relax(start, *script);
    std::ranges::sort(windows);
    std::cout << "  # Ticks of slack: least " << windows.front() << ", median " << windows[windows.size() / 2]
              << ".\n";
  }
  std::cout << formatScript(*script) << std::flush;
  return true;
}

}  // namespace
}  // namespace park

int main(int argc, char** argv) {
  if (argc < 3 || !park::kGames.contains(argv[1])) {
    std::cerr << "usage: park-solve FAMILY GATE...\n";
    return 2;
  }
  bool solvedAll = true;
  for (int i = 2; i < argc; ++i) solvedAll &= park::solve(argv[1], argv[i]);
  return solvedAll ? 0 : 1;
}
