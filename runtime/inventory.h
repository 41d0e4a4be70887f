#pragma once

#include <algorithm>
#include <vector>

namespace latchkey::runtime {

// The number of inventory slots. No level has more items than this, so a pickup always has room.
inline constexpr int itemcount = 30;

struct Stack {
  int item = 0;
  int count = 0;

  friend bool operator==(const Stack&, const Stack&) = default;
};

// What the player holds: one stack for each item, packed from the first slot on.
class Inventory {
 public:
  const std::vector<Stack>& stacks() const { return stacks_; }

  // Counted from 0. For an item that is not held, the first free slot.
  int slotOf(int item) const {
    return static_cast<int>(std::ranges::find(stacks_, item, &Stack::item) - stacks_.begin());
  }
  int countOf(int item) const {
    const auto found = std::ranges::find(stacks_, item, &Stack::item);
    return found == stacks_.end() ? 0 : found->count;
  }

  // Adds or takes units. A stack that runs out leaves, and the later ones close up.
  void change(int item, int by) {
    if (countOf(item) == 0) stacks_.push_back({item, 0});
    stacks_[static_cast<size_t>(slotOf(item))].count += by;
    std::erase_if(stacks_, [](const Stack& stack) { return stack.count <= 0; });
  }

 private:
  std::vector<Stack> stacks_;
};

}  // namespace latchkey::runtime
