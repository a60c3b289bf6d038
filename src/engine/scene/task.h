#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/time.h"

namespace park {

/// The time that a task may still use in this frame.
struct TimeSlice {
  Micros left;
  /// Turns true when a callback stops the task; nothing more may happen then.
  const bool& stopped;
};

/// Uses up time from the slice, and returns true when it has finished.
using Stepper = std::function<bool(TimeSlice&)>;

/// A running action or timer.
struct Task {
  Stepper step;
  /// Tasks advance in the order in which they started.
  std::uint64_t serial = 0;
  bool stopped = false;
};

/// Stops one action or timer. It may be dropped, and may outlive the task.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::weak_ptr<Task> task) : task_(std::move(task)) {}

  void stop() const {
    if (const auto task = task_.lock()) task->stopped = true;
  }
  bool isRunning() const {
    const auto task = task_.lock();
    return task && !task->stopped;
  }

 private:
  std::weak_ptr<Task> task_;
};

}  // namespace park
