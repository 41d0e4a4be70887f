/*
 * Gathers the program's settings into one Configuration. Each setting is looked up by name, first
 * through the `environment` function and then in the built-in table, and lists are split into
 * words. The level digests take one step more: their setting names a file, which is parsed here
 * into a map from level number to digest.
 */
#include "app/configuration.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <vector>

namespace latchkey::app {
namespace {

std::vector<std::string> entriesOf(const std::string& list) {
  std::istringstream words(list);
  return {std::istream_iterator<std::string>(words), {}};
}

// Lines that name no level's package are passed over.
std::map<int, std::string> readDigests(const std::string& file) {
  // Takes a digest of 64 hex digits, a space, a space or asterisk, and a path that ends in the
  // package's name. `level7.pack` gives key 7, while `level07.pack` and `level100.pack` do not
  // match. The optional `\r` admits files with Windows line ends.
  const std::regex entry(R"(([0-9a-fA-F]{64}) [ *](?:.*/)?level([1-9][0-9]?)\.pack\r?)");
  std::map<int, std::string> digests;
  // A file that cannot be opened yields no lines, and so an empty map rather than an error.
  std::ifstream lines(file);
  for (std::string line; std::getline(lines, line);) {
    std::smatch parts;
    if (!std::regex_match(line, parts, entry)) continue;
    // When a level is listed twice, the later line wins.
    std::string& digest = digests[std::stoi(parts[2])] = parts[1];
    std::ranges::transform(digest, digest.begin(), [](char c) { return std::tolower(c); });
  }
  return digests;
}

}  // namespace

std::optional<std::string> processEnvironment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  return value ? std::optional<std::string>(value) : std::nullopt;
}

Configuration readConfiguration(const std::filesystem::path& assetsFolder,
                                const Environment& environment) {
  const std::map<std::string, std::string> builtIn{
#include "built_in_settings.inc"
  };
  const auto setting = [&](const std::string& name) {
    const std::string variable = "LATCHKEY_" + name;
    // A variable that is set but empty still overrides the built-in value. The argument of
    // `value_or` is evaluated either way, so a name that the built-in table lacks throws
    // std::out_of_range even when the environment has it.
    return environment(variable).value_or(builtIn.at(variable));
  };
  shell::Links links{.rate = setting("LINK_RATE"),
                     .otherGames = {setting("LINK_GAME1"), setting("LINK_GAME2"),
                                    setting("LINK_GAME3"), setting("LINK_GAME4")},
                     .walkthroughSite = setting("WALKTHROUGH_SITE"),
                     .walkthroughTitles = entriesOf(setting("WALKTHROUGH_TITLES")),
                     .walkthroughVideos = entriesOf(setting("WALKTHROUGH_VIDEOS")),
                     .levelWalkthroughs = entriesOf(setting("LEVEL_WALKTHROUGHS")),
                     .maker = {.home = setting("LINK_HOME"),
                               .otherSite = setting("LINK_OTHER_SITE"),
                               .developer = setting("LINK_DEVELOPER"),
                               .twitter = setting("LINK_TWITTER"),
                               .google = setting("LINK_GOOGLE"),
                               .facebook = setting("LINK_FACEBOOK")}};
  return {.shell = {.levelFolder = assetsFolder / "levels",
                    .levelServer = setting("LEVEL_SERVER"),
                    .levelDigests = readDigests(setting("LEVEL_DIGESTS")),
                    .probeUrl = setting("PROBE_URL"),
                    .advertAppId = setting("ADVERT_APP_ID"),
                    .advertUnitId = setting("ADVERT_UNIT_ID"),
                    .links = std::move(links)},
          .caFile = setting("CA_FILE"),
          .debugLines = setting("DEBUG_LINES") == "1"};
}

}  // namespace latchkey::app
