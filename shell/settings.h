#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "runtime/level_services.h"

namespace latchkey::shell {

// The outside pages that buttons open.
struct Links {
  std::string rate;  // this game in the app store
  std::array<std::string, 4> otherGames;
  std::string walkthroughSite;                 // without a path
  std::vector<std::string> walkthroughTitles;  // page names, from level 1 on
  std::vector<std::string> walkthroughVideos;  // addresses, from level 45 on
  std::vector<std::string> levelWalkthroughs;  // for a level's own button, from level 1 on
  runtime::LevelLinks maker;                   // all but `walkthrough`
};

// All that may differ from one installation to the next.
struct Settings {
  std::filesystem::path levelFolder;        // holds the packages that ship with the game
  std::string levelServer;                  // base address of the others; may be empty
  std::map<int, std::string> levelDigests;  // SHA-256 in lower-case hexadecimal, by level
  std::string probeUrl;                     // empty: the network is never probed
  std::string advertAppId;
  std::string advertUnitId;
  Links links;
};

}  // namespace latchkey::shell
