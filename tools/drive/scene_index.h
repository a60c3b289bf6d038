#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/scene.h"

namespace park {

/// The values that one argument of a `createScene` takes.
using Values = std::vector<int>;

/// `first` to `last`, both included.
Values range(int first, int last);

/// A scene class as the tools know it.
struct SceneClass {
  std::string name;
  /// For each argument, whether it is a bool; there are as many as the scene takes.
  std::vector<bool> isBool;
  std::function<ScenePtr(std::span<const int>)> create;
  /// The arguments for each of its gates, levels or items.
  std::vector<std::vector<int>> openings;
};

class SceneIndex {
 public:
  /// Every scene class of the app.
  static const SceneIndex& all();

  /// Lists a class with every combination of its arguments' values; a bool is 0 or 1. Adding a name again
  /// adds further openings.
  template <typename... Args>
  void add(std::string_view name, ScenePtr (*createScene)(Args...), const std::vector<Values>& values = {}) {
    const auto create = [createScene]<std::size_t... i>([[maybe_unused]] std::span<const int> arguments,
                                                        std::index_sequence<i...>) {
      return createScene(static_cast<Args>(arguments[i])...);
    };
    add({.name = std::string(name),
         .isBool = {std::is_same_v<Args, bool>...},
         .create =
             [create](auto arguments) { return create(arguments, std::index_sequence_for<Args...>()); }},
        values);
  }

  const std::vector<SceneClass>& classes() const { return classes_; }
  /// Null for an unknown name.
  const SceneClass* find(std::string_view name) const;

 private:
  void add(SceneClass sceneClass, const std::vector<Values>& values);

  std::vector<SceneClass> classes_;
};

/// The driver's command for one opening of a class.
std::string openLine(const SceneClass& sceneClass, std::span<const int> arguments);

// One for each folder of games, in scenes/.
void addAppScenes(SceneIndex& index);
void addQuickplayScenes(SceneIndex& index);
void addPuzzleScenes(SceneIndex& index);
void addPhysicsScenes(SceneIndex& index);
void addPicturePuzzleScenes(SceneIndex& index);
void addMatchingScenes(SceneIndex& index);
void addWritingScenes(SceneIndex& index);
void addLearningScenes(SceneIndex& index);
void addWordcardScenes(SceneIndex& index);

}  // namespace park
