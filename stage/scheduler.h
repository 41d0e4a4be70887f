#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "stage/time.h"

namespace latchkey::stage {

class Node;

enum class TaskId : std::uint64_t { none = 0 };

// A delay, a timer or a tween.
struct Task {
  const Node* owner = nullptr;
  Duration length{};
  std::function<void(double)> step;  // given the share of `length` that has passed
  std::function<void()> done;
  bool repeats = false;
  bool ambient = false;  // nobody waits for it to end
};

// Runs tasks in the order of their times, and in the order of their making at equal times.
class Scheduler {
 public:
  Duration now() const { return now_; }

  TaskId add(Task task);
  void cancel(TaskId id) { tasks_.erase(id); }
  void cancelOwnedBy(const Node* owner);

  void advanceTo(Duration time);

  bool busy() const;
  bool animating() const;
  std::optional<Duration> nextDue() const;

 private:
  struct Running {
    Task task;
    Duration due;
  };

  void stepAll();

  Duration now_{};
  std::uint64_t lastId_ = 0;
  std::map<TaskId, Running> tasks_;
};

}  // namespace latchkey::stage
