/*
 * Keeps a clock that moves only in advanceTo, and finishes due tasks one by one on the way to the
 * new time. At each stop the clock is set first, then the tasks with a step get their share, and
 * only then is the due task erased or put off and its done called. Callbacks may add or cancel
 * tasks, so ids are looked up again after them.
 */
#include "stage/scheduler.h"

#include <algorithm>
#include <ranges>
#include <vector>

namespace latchkey::stage {
namespace {

// Delays of no length that keep making each other would never let the time move.
constexpr int kMostTasksPerInstant = 1000;

}  // namespace

TaskId Scheduler::add(Task task) {
  const TaskId id{++lastId_};
  const Duration due = now_ + task.length;
  tasks_.emplace(id, Running{std::move(task), due});
  return id;
}

void Scheduler::cancelOwnedBy(const Node* owner) {
  std::erase_if(tasks_, [owner](const auto& entry) { return entry.second.task.owner == owner; });
}

void Scheduler::advanceTo(Duration time) {
  int atThisInstant = 0;
  while (true) {
    // Ids only grow and the map is sorted by them, so among equal times the task made first wins.
    const auto first =
        std::ranges::min_element(tasks_, {}, [](const auto& entry) { return entry.second.due; });
    if (first == tasks_.end() || first->second.due > time) break;
    atThisInstant = first->second.due > now_ ? 0 : atThisInstant + 1;
    if (atThisInstant > kMostTasksPerInstant) break;

    const TaskId id = first->first;
    now_ = std::max(now_, first->second.due);
    stepAll();
    const auto entry = tasks_.find(id);
    if (entry == tasks_.end()) continue;
    // Copied, since the erase below destroys the task before done runs.
    const auto done = entry->second.task.done;
    if (entry->second.task.repeats) {
      // Counted from the due time, not from now_: a 100 ms timer advanced by 250 ms ends at 100
      // and 200, and is next due at 300.
      entry->second.due += entry->second.task.length;
    } else {
      tasks_.erase(entry);
    }
    if (done) done();
  }
  now_ = std::max(now_, time);
  stepAll();
}

void Scheduler::stepAll() {
  // A step may add and cancel tasks, its own among them.
  std::vector<TaskId> ids;
  for (const auto& [id, running] : tasks_) {
    if (running.task.step) ids.push_back(id);
  }
  for (const TaskId id : ids) {
    const auto entry = tasks_.find(id);
    if (entry == tasks_.end()) continue;
    const auto length = static_cast<double>(entry->second.task.length.count());
    const auto left = static_cast<double>((entry->second.due - now_).count());
    const auto step = entry->second.task.step;
    // With 200 of 800 left the share is 0.75; a task of no length takes the first branch and never
    // divides by 0.
    step(left <= 0 ? 1 : 1 - left / length);
  }
}

bool Scheduler::busy() const {
  return std::ranges::any_of(tasks_, [](const auto& entry) { return !entry.second.task.ambient; });
}

bool Scheduler::animating() const {
  return std::ranges::any_of(tasks_,
                             [](const auto& entry) { return entry.second.task.step != nullptr; });
}

std::optional<Duration> Scheduler::nextDue() const {
  std::optional<Duration> next;
  for (const auto& [id, running] : tasks_) next = std::min(next.value_or(running.due), running.due);
  return next;
}

}  // namespace latchkey::stage
