// Replays the fuzzers' seeds, and all that they have ever found.

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/fuzz/targets.h"
#include "tests/support/files.h"

namespace latchkey::fuzz {
namespace {

void replay(const std::string& folder, void (*target)(Input)) {
  for (const auto& file :
       std::filesystem::directory_iterator(LATCHKEY_SOURCE_DIR "/tests/fuzz/cases/" + folder)) {
    const std::string bytes = test::readFile(file.path());
    EXPECT_NO_THROW(target(std::vector<std::uint8_t>(bytes.begin(), bytes.end()))) << file.path();
  }
}

TEST(FuzzCases, Packages) { replay("package", package); }
TEST(FuzzCases, Manifests) { replay("manifest", manifest); }
TEST(FuzzCases, Saves) { replay("save", save); }

}  // namespace
}  // namespace latchkey::fuzz
