// Measures the app against its budgets and prints a table; see README.md.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/game_application.h"
#include "drive/blind_canvas.h"
#include "drive/drawn_change.h"
#include "drive/driver.h"
#include "drive/scene_index.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/scene/director.h"
#include "engine/scene/transition.h"
#include "platform/desktop.h"
#include "platform/graphics/software_view.h"

namespace park {
namespace {

/// The benchmark starts itself with this option to time a real launch.
constexpr std::string_view kLaunchOption = "--launch-to-menu";

struct Sample {
  double value;
  std::string where;
};

double millisecondsOf(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Sample percentile(std::vector<Sample> samples, std::size_t percent) {
  std::ranges::sort(samples, {}, &Sample::value);
  return samples[(samples.size() - 1) * percent / 100];
}

void printRow(const char* what, const Sample& sample, double budget, const char* unit) {
  std::printf("%-44s %8.2f %-2s %6.1f %-2s  %-4s  %s\n", what, sample.value, unit, budget, unit,
              sample.value <= budget ? "ok" : "OVER", sample.where.c_str());
}

[[noreturn]] void launchToMenu(const std::string& dataFolder, int width, int height) {
  GameApplication application({});
  Desktop desktop(application, dataFolder, false);
  desktop.resizeWindow(width, height);
  while (director().scene()->name() != "MenuSence" || director().isChangingScene()) desktop.runFrame();
  _exit(0);
}

void measureLaunch(int width, int height) {
  const TemporaryFolder data;
  std::array<std::string, 5> words{"/proc/self/exe", std::string(kLaunchOption), data.path(),
                                   std::to_string(width), std::to_string(height)};
  std::array<char*, 6> arguments{};
  std::ranges::transform(words, arguments.begin(), [](std::string& word) { return word.data(); });
  std::vector<Sample> launches;
  for (int run = 0; run < 5; ++run) {
    int status = 1;
    launches.push_back({millisecondsOf([&] {
      pid_t child = 0;
      if (posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0) {
        waitpid(child, &status, 0);
      }
    })});
    if (status != 0) return static_cast<void>(std::puts("The launch needs a display; try xvfb-run."));
  }
  const std::string what = concat("From exec to the drawn title menu, ", width, " x ", height);
  printRow(what.c_str(), percentile(launches, 50), 350, "ms");
}

double residentMegabytes() {
  double pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

/// Opens every scene, and gives the time that each took to build, with the pictures of its first frame
/// decoded.
std::vector<Sample> visitEveryScene(Driver& driver) {
  BlindCanvas canvas;
  std::vector<Sample> builds;
  for (const SceneClass& sceneClass : SceneIndex::all().classes()) {
    for (const auto& arguments : sceneClass.openings) {
      driver.open(std::make_unique<Scene>("Nothing"));  // Empties the caches.
      const double milliseconds = millisecondsOf([&] {
        driver.open(sceneClass.create(arguments));
        director().draw(canvas);
      });
      builds.push_back({milliseconds, openLine(sceneClass, arguments)});
      driver.wait(0.5);
    }
  }
  return builds;
}

void measureScenesAndMemory(Driver& driver) {
  driver.wait(1);
  printRow("Memory at the title menu", {residentMegabytes()}, 80, "MB");
  const std::vector<Sample> builds = visitEveryScene(driver);
  printRow("Memory after every scene", {residentMegabytes()}, 150, "MB");
  visitEveryScene(driver);
  printRow("Memory after a second round", {residentMegabytes()}, 150, "MB");
  printRow("Building a scene, median", percentile(builds, 50), 25, "ms");
  printRow("Building a scene, slowest", percentile(builds, 100), 150, "ms");
}

using DrawFrame = std::function<void()>;

/// Plays `frames` frames of a scene, with a touch every half second, and times the frames in which it stays.
void timeFrames(Driver& driver, const SceneClass& sceneClass, std::span<const int> arguments, int frames,
                const DrawFrame& draw, std::vector<Sample>& times) {
  Vec2 point;
  const auto open = [&] {
    driver.open(sceneClass.create(arguments));
    draw();
  };
  open();
  for (int frame = 0; frame < frames; ++frame) {
    const double milliseconds = millisecondsOf([&] {
      if (frame % 20 == 10) director().touchBegan(0, point = {rng().between(0, 800), rng().between(0, 380)});
      if (frame % 20 == 15) director().touchEnded(0, point);
      engine().step();
      draw();
    });
    if (director().isChangingScene() || driver.scene() != sceneClass.name) {
      open();
    } else {
      times.push_back({milliseconds, openLine(sceneClass, arguments)});
    }
  }
}

struct SceneTimes {
  std::vector<Sample> frames;
  /// The 99th percentile of each scene.
  std::vector<Sample> slowFrames;
};

/// Plays every scene `rounds` times over, a round of all of them apart, each time with the same touches and
/// draws; gives every frame, and each scene's 99th percentile, the median of its rounds', so that a few
/// seconds in which the machine is busy with something else set no scene's figure. Each round's figure is
/// named after the scene.
SceneTimes timeEveryScene(Driver& driver, int frames, const DrawFrame& draw, int rounds = 1) {
  SceneTimes times;
  std::vector<std::vector<Sample>> byScene;
  for (int round = 0; round < rounds; ++round) {
    std::size_t scene = 0;
    for (const SceneClass& sceneClass : SceneIndex::all().classes()) {
      for (const auto& arguments : sceneClass.openings) {
        std::vector<Sample> played;
        rng() = Random(scene + 1);
        timeFrames(driver, sceneClass, arguments, frames, draw, played);
        if (scene == byScene.size()) byScene.emplace_back();
        if (!played.empty()) byScene[scene].push_back(percentile(played, 99));
        ++scene;
        times.frames.insert(times.frames.end(), played.begin(), played.end());
      }
    }
  }
  for (std::vector<Sample>& rounded : byScene) {
    if (rounded.empty()) continue;
    Sample median = percentile(rounded, 50);
    if (rounds > 1) {
      std::string each;
      for (const Sample& round : rounded) {
        std::array<char, 16> figure{};
        std::snprintf(figure.data(), figure.size(), "%.2f", round.value);
        each += concat(each.empty() ? "" : ", ", figure.data());
      }
      median.where += concat(" (", each, ")");
    }
    times.slowFrames.push_back(std::move(median));
  }
  return times;
}

void measureFrames(Driver& driver) {
  BlindCanvas canvas;
  const SceneTimes times = timeEveryScene(driver, 400, [&] { director().draw(canvas); });
  printRow("Update and draw, p99 of the median scene", percentile(times.slowFrames, 50), 2.5, "ms");
  printRow("Update and draw, p99 of the slowest scene", percentile(times.slowFrames, 100), 2.5, "ms");
}

/// The same with real drawing, in memory, as a window of that size without a GPU would draw.
void measureDrawing(Driver& driver, SoftwareView& view, const char* size, double budget) {
  const SceneTimes times = timeEveryScene(
      driver, 40, [&] { view.draw(director()); }, 3);
  const auto row = [&](const char* what) { return std::string("Drawn at ") + size + ", " + what; };
  printRow(row("median frame").c_str(), percentile(times.frames, 50), budget, "ms");
  printRow(row("p99 of every frame").c_str(), percentile(times.frames, 99), budget, "ms");
  printRow(row("p99 of slowest scene").c_str(), percentile(times.slowFrames, 100), budget, "ms");
}

/// Times the frames of every kind of change of scene, from the title menu to the map of games, drawn in
/// memory, and gives the median frame of each.
void measureTransitions(Driver& driver, SoftwareView& view, const char* size, double budget) {
  const SceneClass& fromClass = *SceneIndex::all().find("MenuSence");
  const SceneClass& toClass = *SceneIndex::all().find("GateSence");
  const auto draw = [&] { view.draw(director()); };
  for (int kind = static_cast<int>(Transition::Fade); kind <= static_cast<int>(Transition::RotoZoom);
       ++kind) {
    driver.open(fromClass.create(fromClass.openings.front()));
    for (int frame = 0; frame < 5; ++frame) {
      engine().step();
      draw();
    }
    director().replaceScene(toClass.create(toClass.openings.front()), static_cast<Transition>(kind), 1);
    std::vector<Sample> times;
    while (true) {
      engine().step();
      if (!director().isChangingScene()) break;
      times.push_back({millisecondsOf(draw)});
    }
    const std::string what = concat(transitionName(static_cast<Transition>(kind)), ", ", size);
    if (!times.empty()) printRow(what.c_str(), percentile(times, 50), budget, "ms");
  }
}

}  // namespace
}  // namespace park

int main(int argc, char* argv[]) {
  using namespace park;
  try {
    if (argc == 5 && argv[1] == kLaunchOption) launchToMenu(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    // Each option picks a part of the table; with none, all of it is measured.
    const std::vector<std::string_view> options(argv + 1, argv + argc);
    const auto wanted = [&](std::string_view part) {
      return options.empty() || std::ranges::find(options, part) != options.end();
    };
    if (!std::ranges::all_of(options, [](std::string_view option) {
          return option == "--launch" || option == "--scenes" || option == "--drawing" ||
                 option == "--transitions";
        })) {
      std::fputs("usage: park-bench [--launch] [--scenes] [--drawing] [--transitions]\n", stderr);
      return 2;
    }
    // Before the driver, since they must outlive its textures.
    SoftwareView small(800, 480);
    SoftwareView large(1800, 1080);
    std::printf("%-44s %11s %9s\n", "", "measured", "budget");
    if (wanted("--launch")) {
      measureLaunch(800, 480);
      measureLaunch(1800, 1080);
    }
    if (!wanted("--scenes") && !wanted("--drawing") && !wanted("--transitions")) return 0;
    Driver driver;
    if (wanted("--scenes")) {
      measureScenesAndMemory(driver);
      measureFrames(driver);
    }
    if (wanted("--drawing")) {
      measureDrawing(driver, small, "800 x 480", 3);
      measureDrawing(driver, large, "1800 x 1080", 8);
    }
    if (wanted("--transitions")) {
      measureTransitions(driver, small, "800 x 480", 25);
      measureTransitions(driver, large, "1800 x 1080", 25);
    }
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "park-bench: %s\n", error.what());
    return 1;
  }
}
