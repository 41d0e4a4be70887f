#pragma once

#include <string>
#include <variant>
#include <vector>

#include "runtime/flag.h"
#include "stage/time.h"

namespace latchkey::runtime {

// Something that a level's rules make happen.
struct Action {
  struct SetFlag { Flag flag; };
  struct RemoveStack { int item; };
  struct OpenMember { std::string name; };  // plays its opening, if it is in the view shown
  struct ShowView { std::string label; };
  struct LockInput { bool on; };
  struct EndLevel {};

  std::variant<SetFlag, RemoveStack, OpenMember, ShowView, LockInput, EndLevel> what;
  Condition when;
  stage::Duration delay{};  // a delayed action happens whatever view is shown by then
};

std::vector<Action> readActions(const Field& field);

// Milliseconds.
stage::Duration readDelay(const Field& field, stage::Duration fallback = {});

}  // namespace latchkey::runtime
