#pragma once

#include <cstdint>
#include <span>

// What the fuzzers run. Whatever the input, each must return soon and break nothing.
namespace latchkey::fuzz {

using Input = std::span<const std::uint8_t>;

// The input is a package file.
void package(Input input);
// The input is a list of edits to a sound level's manifest. A level that still loads is played.
void manifest(Input input);
// The input is a save, as lines of "key=value" in the save file's own encoding. It is continued.
void save(Input input);

}  // namespace latchkey::fuzz
