/*
 * Checks that a damaged package or a faulty manifest is refused with a message that names the
 * cause. A fixture's manifest is taken out as JSON, changed in one place, written back into a copy
 * of the package and loaded; faultOf turns the outcome into text to match. Every altered manifest
 * starts from a fixture known to load, so the fault reported comes from the change.
 */
#include <zip.h>
#include <nlohmann/json.hpp>
#include "platform/temporary_folder.h"
#include "runtime/archive.h"
#include "runtime/puzzle_kinds.h"
#include "tests/runtime/played_level.h"
#include "tests/support/files.h"

namespace latchkey::runtime {
namespace {

using nlohmann::json;
using testing::HasSubstr;

json manifestOf(const std::string& package) {
  // At most 1 MiB is read, and a manifest that cannot be read becomes an empty string, on which
  // parse throws and so fails the test.
  return json::parse(Archive::open(package)->read("manifest.json", 1 << 20).value_or(""));
}

std::string withManifest(const std::string& package, const std::string& manifest) {
  const platform::TemporaryFolder folder;
  const auto file = folder.path() / "level.pack";
  test::writeFile(file, package);
  // The archive is edited on disk, so the folder has to exist until the result has been read back.
  zip_t* archive = zip_open(file.c_str(), 0, nullptr);
  // The last argument of zip_source_buffer, 0, leaves the bytes owned by manifest. They are read
  // when zip_close writes the archive, so manifest must live until then, and the file may be read
  // back just after it.
  zip_file_add(archive, "manifest.json",
               zip_source_buffer(archive, manifest.data(), manifest.size(), 0), ZIP_FL_OVERWRITE);
  EXPECT_EQ(zip_close(archive), 0);
  return test::readFile(file);
}

std::string faultOf(const std::string& package) {
  const auto level = loadLevel(package, PuzzleKinds::kit());
  return level ? "none" : level.fault().text();
}

TEST(Manifest, WhatIsNoPackageIsRefused) {
  const std::string tiny = fixtureBytes("tiny");
  // Rewriting the manifest unchanged must load; this shows that withManifest itself brings in no
  // fault.
  EXPECT_EQ(faultOf(withManifest(tiny, manifestOf(tiny).dump())), "none");
  EXPECT_THAT(faultOf(""), HasSubstr("manifest is missing"));
  EXPECT_THAT(faultOf(tiny.substr(0, tiny.size() / 2)), HasSubstr("not a zip"));
  EXPECT_THAT(faultOf(withManifest(tiny, "{\"version\": ")), HasSubstr("not a JSON object"));
  // A long run of open brackets is refused for its depth, and 5 MiB of spaces for its size.
  EXPECT_THAT(faultOf(withManifest(tiny, std::string(100'000, '['))), HasSubstr("too deeply"));
  EXPECT_THAT(faultOf(withManifest(tiny, std::string(5 << 20, ' '))), HasSubstr("too large"));
}

TEST(Manifest, OneFaultRefusesTheWholeLevelAndNamesItsCause) {
  struct Case {
    std::string path;
    json value;
    std::string fault;
  };
  const std::string lock = "/level/views/zoom1/holds/0";
  const std::string slide = "/level/views/zoom19/holds/0";
  // A path may replace a value, add a key, or append with "-". An index past the end lengthens the
  // list and fills the gap with nulls, so "/pictures/0/7" makes it eight long, over the limit of
  // 7. The child of symbol 0 that names symbol 0 would make it contain itself. That list is parsed
  // from text because nested braces of name and value pairs could become an object instead.
  const std::vector<Case> cases{
      {"/version", 2, "/version: must be a whole number from 1 to 1"},
      {"/pictures/0/0", 100'000, "/pictures/0: holds a bad number"},
      {"/pictures/-", {8, 8, 0, 0, 8, 8}, "webp is missing"},
      {"/pictures/0/6", 20, "/pictures/0: has bands that are not a multiple of 16 rows"},
      {"/pictures/0/6", 4096, "/pictures/0: has bands that are not a multiple of 16 rows"},
      {"/pictures/0/6", 16, "pictures/0-0.webp is missing"},
      {"/pictures/0/7", 16, "/pictures/0: must be a list of 6 to 7 numbers"},
      {"/sounds", {"../../etc"}, "must be a short name"},
      {"/symbols/0/children", json::parse(R"([{"symbol": 0}])"), "/symbols/0/children/0/symbol"},
      {"/symbols/0/frames", 1e9, "/symbols/0/frames"},
      {"/exports/main1", -1, "/exports/main1"},
      {"/level", nullptr, "/level/store: is missing"},
      {"/level/store", "room1", "is the progress store's name"},
      {"/level/items/9", {{"name", "Gap"}}, "items count 1, 2, 3"},
      {"/level/items/1/closeUp", "zoom1", "zoom1 is no close-up view"},
      {"/level/items/4/from", 20, "gives no item"},
      {"/level/views/attic", json::object(), "a view is called"},
      {"/level/views/main2", json::object(), "the view is not drawn"},
      {"/level/views/zoom1/back", "zoom1", "its way back leads to no room"},
      {"/level/views/zoom1/hint", json::object(), "its hint has no page"},
      {"/level/views/main1/marks", {{"zom99", "mc"}}, "mc, which names more than one element"},
      {lock + "/kind", "Trapdoor", "there is no kind Trapdoor"},
      {lock + "/dails", 3, "dails: is not a known key"},
      {lock + "/flag", "puzzlesolved26", "puzzlesolved26 is not a flag"},
      {lock + "/needs", "Clue26_saw", "beyond the level's record"},
      {lock + "/name", "puzzlesolved2", "a second member is called"},
      {lock + "/dials", {1, 1, 1, 1}, "s4 is not drawn"},
      {lock + "/dials", {4, 1, 1}, "s1 needs 5 frames"},
      {lock + "/frames", 13, "is not drawn with its member's frames"},
      {lock + "/removes", 5, "removes an item that the level lacks"},
      {lock + "/leadsTo", "zoom40", "zoom40 is no room or zoom view"},
      {lock + "/ended", {{"open", "nobody"}}, "no member is called nobody"},
      {lock + "/delay", -1, "delay: must be a whole number"},
      {slide + "/goal", {1, 1, 0}, "asks for tiles that the board lacks"},
      {slide + "/genarr/0", {4}, "genarr/0/0: must be a whole number from 1 to 3"},
      {slide + "/empty", 2, "is on no cell"}};
  const std::string kit = fixtureBytes("kit");
  const json sound = manifestOf(kit);
  for (const Case& each : cases) {
    // A fresh copy for each case keeps one fault from hiding the next.
    json manifest = sound;
    manifest[json::json_pointer(each.path)] = each.value;
    EXPECT_THAT(faultOf(withManifest(kit, manifest.dump())), HasSubstr(each.fault)) << each.path;
  }
}

TEST(Manifest, AMemberIsCheckedInEveryViewWhereItCanBePlayed) {
  const std::string kit = fixtureBytes("kit");
  json manifest = manifestOf(kit);
  // Taken before anything is added, the size is the index that the next symbol gets: with 40
  // symbols, the childless one becomes 40 and the one that holds it 41.
  const size_t bare = manifest["symbols"].size();
  manifest["symbols"].push_back({{"frames", 12}});
  manifest["symbols"].push_back({{"children", {{{"name", "puzzlesolved11"}, {"symbol", bare}}}}});
  // Now main2 draws puzzlesolved11 as well, but without its parts. The drawing that the fixture
  // already had does not excuse this second one.
  manifest["exports"]["main2"] = bare + 1;
  manifest["level"]["views"]["main2"] = json::object();
  EXPECT_THAT(faultOf(withManifest(kit, manifest.dump())), HasSubstr("a1 is not drawn"));
}

}  // namespace
}  // namespace latchkey::runtime
