#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace park {

/// The root of one screen's nodes.
class Scene : public Node {
 public:
  /// `name` is the class name by which the tools and tests know the scene.
  explicit Scene(std::string_view name) : name_(name) { setSize(kViewSize); }

  const std::string& name() const { return name_; }

  /// Runs one frame: all actions, then all timers.
  void step();
  /// Ends all actions, timers and pending completions for good.
  void leave() { halt(); }

 private:
  using TaskList = std::vector<std::shared_ptr<Task>>;

  static void collect(Node& node, TaskList& actions, TaskList& timers);

  std::string name_;
};

using ScenePtr = std::unique_ptr<Scene>;

}  // namespace park
