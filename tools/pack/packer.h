#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/puzzle_kinds.h"

namespace latchkey::pack {

struct PackJob {
  std::filesystem::path source;  // a folder of drawings; with a level.yaml in it, a level
  std::filesystem::path shared;  // the drawings and tables that every source may use
  std::filesystem::path cache;
  std::vector<std::filesystem::path> sounds;
  unsigned threads = 1;
};

struct Packed {
  std::string bytes;
  size_t picturesPainted = 0;  // the others came from the cache
};

// Throws SourceError.
Packed pack(const PackJob& job, const runtime::PuzzleKinds& kinds);

}  // namespace latchkey::pack
