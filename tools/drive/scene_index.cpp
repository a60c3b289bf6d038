/*
 * Builds the list of scene classes and their openings that the tools walk through. The first call
 * of `all` runs each folder's function once, and those functions call the public `add` template,
 * which wraps `createScene` and passes it to the private `add` here. That one multiplies the
 * argument values out into openings. Classes stay in the order in which they were first added, and
 * tools that seed or share out work by position depend on that order.
 */
#include "drive/scene_index.h"

#include <algorithm>
#include <cassert>

#include "engine/core/strings.h"

namespace park {
namespace {

// Starts from one empty list and lengthens every list by each value of the next argument, so the
// last argument varies fastest: {1, 2} and {4, 9} give (1, 4), (1, 9), (2, 4), (2, 9). No
// arguments leave the one empty list, hence one opening; an argument without values leaves no
// openings.
std::vector<std::vector<int>> combinations(const std::vector<Values>& values) {
  std::vector<std::vector<int>> result(1);
  for (const Values& argument : values) {
    std::vector<std::vector<int>> longer;
    for (const std::vector<int>& start : result) {
      for (const int value : argument) longer.emplace_back(start).push_back(value);
    }
    result = std::move(longer);
  }
  return result;
}

}  // namespace

// Empty when `last` is below `first`.
Values range(int first, int last) {
  Values values;
  for (int value = first; value <= last; ++value) values.push_back(value);
  return values;
}

// Built on first use and constant afterwards, so pointers and references into it stay good for the
// rest of the run.
const SceneIndex& SceneIndex::all() {
  static const SceneIndex index = [] {
    SceneIndex built;
    for (const auto addScenes :
         {addAppScenes, addQuickplayScenes, addPuzzleScenes, addPhysicsScenes, addPicturePuzzleScenes,
          addMatchingScenes, addWritingScenes, addLearningScenes, addWordcardScenes}) {
      addScenes(built);
    }
    return built;
  }();
  return index;
}

// There must be one set of values for each argument.
void SceneIndex::add(SceneClass sceneClass, const std::vector<Values>& values) {
  assert(values.size() == sceneClass.isBool.size());
  auto entry = std::ranges::find(classes_, sceneClass.name, &SceneClass::name);
  // A known name keeps its first `create` and `isBool`; only the new openings are appended, and
  // repeated ones are not filtered out.
  if (entry == classes_.end()) entry = classes_.insert(entry, std::move(sceneClass));
  std::ranges::move(combinations(values), std::back_inserter(entry->openings));
}

// The pointer leads into the vector, so adding a further class may invalidate it.
const SceneClass* SceneIndex::find(std::string_view name) const {
  const auto found = std::ranges::find(classes_, name, &SceneClass::name);
  return found != classes_.end() ? &*found : nullptr;
}

// For example, `open GameSence405 1 4 1`; a bool is written as 0 or 1.
std::string openLine(const SceneClass& sceneClass, std::span<const int> arguments) {
  std::string line = "open " + sceneClass.name;
  for (const int argument : arguments) line += concat(" ", argument);
  return line;
}

}  // namespace park
