#include "engine/scene/scene.h"

#include <algorithm>

namespace park {

void Scene::collect(Node& node, TaskList& actions, TaskList& timers) {
  const auto takeRunning = [](TaskList& own, TaskList& all) {
    std::erase_if(own, [](const auto& task) { return task->stopped; });
    all.insert(all.end(), own.begin(), own.end());
  };
  takeRunning(node.actions_, actions);
  takeRunning(node.timers_, timers);
  for (const auto& child : node.children_) collect(*child, actions, timers);
}

void Scene::step() {
  // Callbacks may change the tree at will, so the frame works from a list made beforehand. Whatever they
  // start takes its first step in the next frame.
  TaskList actions;
  TaskList timers;
  collect(*this, actions, timers);

  for (TaskList* tasks : {&actions, &timers}) {
    std::ranges::sort(*tasks, {}, &Task::serial);
    for (const auto& task : *tasks) {
      TimeSlice slice{kFrameMicros, task->stopped};
      if (!task->stopped && task->step(slice)) task->stopped = true;
    }
  }
  removed_.clear();
}

}  // namespace park
