#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/store.h"

namespace latchkey::platform {

// A value is written as a type letter, a length, a colon and that many bytes: "b1:1", "n3:200",
// "s5:zoom6", and a list as "l9:n1:7s2:ab". Unlike SQLite's own types this keeps NaN and tells
// true from 1.
std::string encodeValue(const StoreValue& value);

// Nothing when `text` is not exactly one value.
std::optional<StoreValue> decodeValue(std::string_view text);

}  // namespace latchkey::platform
