/*
 * Turns input scripts from text into lists of inputs for each gate, and back into text. Parsing
 * cuts a file into lines and a gate's lines at their commas, and formatting writes the same form,
 * with one table of gesture names serving both ways. A target stays text until it is looked up
 * among the controls or read as a point.
 */
#include "solve/input_script.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "engine/core/strings.h"

namespace park {
namespace {

// Must keep the order of the Gesture enumerators, since indices are cast both ways: "lift" at
// index 2 is Gesture::Lift.
constexpr std::array<std::string_view, 4> kGestureNames{"press", "move", "lift", "tap"};
constexpr std::size_t kInputsPerLine = 6;

void require(bool readable, std::string_view text) {
  if (!readable) throw std::runtime_error(concat("input script: cannot read \"", text, '"'));
}

Input parseInput(const std::string& text) {
  std::istringstream words(text);
  Input input;
  std::string gesture;
  // Takes the whole rest as the target, so that "400 240" keeps its space. A missing target fails
  // the read and is refused below.
  std::getline(words >> input.tick >> gesture >> std::ws, input.target);
  const auto name = std::ranges::find(kGestureNames, gesture);
  require(words && name != kGestureNames.end(), text);
  input.gesture = static_cast<Gesture>(name - kGestureNames.begin());
  return input;
}

}  // namespace

std::string targetAt(Vec2 point) {
  return concat(std::lround(point.x), ' ', std::lround(point.y));
}

Vec2 pointOf(const Input& input) {
  Vec2 point;
  require(!(std::istringstream(input.target) >> point.x >> point.y).fail(), input.target);
  return point;
}

std::string formatScript(const InputScript& script) {
  std::string text;
  for (std::size_t i = 0; i < script.size(); ++i) {
    const Input& input = script[i];
    const bool startsLine = i % kInputsPerLine == 0;
    const bool endsLine = (i + 1) % kInputsPerLine == 0 || i + 1 == script.size();
    text += concat(startsLine ? "  " : ", ", input.tick, ' ', kGestureNames[static_cast<int>(input.gesture)],
                   ' ', input.target, endsLine ? "\n" : "");
  }
  return text;
}

ScriptFile ScriptFile::parse(std::string_view text) {
  ScriptFile file;
  int gate = 0;
  for (const std::string& line : split(text, '\n')) {
    std::istringstream words(line);
    std::string keyword;
    if (!(words >> keyword) || keyword.starts_with('#')) continue;
    if (keyword == "control") {
      std::string name;
      // Named fingers count from 1, which leaves 0 for the points without a name.
      Place place{.finger = static_cast<int>(file.controls.size()) + 1};
      require(!(words >> name >> place.point.x >> place.point.y).fail(), line);
      file.controls[name] = place;
    } else if (keyword == "gate") {
      // A second block for the same gate is an error, not an addition to the first.
      require(words >> gate && file.gates.try_emplace(gate).second, line);
    } else {
      require(file.gates.contains(gate), line);
      for (const std::string& input : split(line, ',')) file.gates[gate].push_back(parseInput(input));
    }
  }
  return file;
}

ScriptFile::Place ScriptFile::placeOf(const Input& input) const {
  if (const auto control = controls.find(input.target); control != controls.end()) return control->second;
  return {pointOf(input)};
}

}  // namespace park
