// park-solve [--margin TICKS] FAMILY GATE...
//
// Finds an input script that wins each gate, for tests/games/physics/scripts/, and says how much slack it
// has. For the games that ask each touch to work early and late, --margin says by how many ticks, so that
// the widest that still wins measures a gate.

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string_view>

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

bool solve(const std::string& family, const std::string& gate, int wantedMargin) {
  const TileMap map =
      TileMap::parse(Assets(findAssetsFolder()).read(concat("game", family, "_gate", gate, ".tmx")));
  const TrialMaker start = [&] { return kGames.at(family)(map); };
  std::optional<InputScript> script =
      start()->isPlayable() ? search(start, kMoveLimit, wantedMargin) : std::nullopt;
  if (!script || script->empty()) {
    std::cerr << "gate " << gate << (script ? " is won by doing nothing\n" : " was not solved\n");
    return false;
  }
  std::cout << "\ngate " << gate << '\n';
  if (const int margin = start()->margin() ? (wantedMargin > 0 ? wantedMargin : start()->margin()) : 0) {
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
  int first = 1;
  int margin = 0;
  if (argc > 2 && std::string_view(argv[1]) == "--margin") {
    margin = std::atoi(argv[2]);
    first = 3;
  }
  if (argc < first + 2 || margin < 0 || !park::kGames.contains(argv[first])) {
    std::cerr << "usage: park-solve [--margin TICKS] FAMILY GATE...\n";
    return 2;
  }
  bool solvedAll = true;
  for (int i = first + 1; i < argc; ++i) solvedAll &= park::solve(argv[first], argv[i], margin);
  return solvedAll ? 0 : 1;
}
