#pragma once

#include <string>
#include <vector>

#include "runtime/flag.h"
#include "stage/time.h"

namespace latchkey::runtime {

// Something that a level's rules make happen.
struct Action {
  enum class Deed {
    setFlag,
    removeStack,
    openMember,  // plays its opening, if it is in the view shown
    showView,
    lockInput,
    releaseInput,
    endLevel,
  };

  Deed deed = Deed::endLevel;
  Flag flag;
  int item = 0;
  std::string name;  // of the member or the view
  Condition when;
  stage::Duration delay{};  // a delayed action happens whatever view is shown by then
};

std::vector<Action> readActions(const Field& field);

// Milliseconds.
stage::Duration readDelay(const Field& field, stage::Duration fallback = {});

}  // namespace latchkey::runtime
