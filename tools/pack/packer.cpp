/*
 * Runs a whole pack: shared tables and both folders of drawings go into the expander, a level or
 * plain drawings go into the package writer, the pictures are baked, and the finished zip is
 * checked before it is returned. A folder counts as a level if it holds level.yaml.
 */
#include "tools/pack/packer.h"

#include "runtime/package.h"
#include "tools/pack/expander.h"
#include "tools/pack/level_source.h"
#include "tools/pack/package_writer.h"

namespace latchkey::pack {
namespace {

// Each YAML file of the shared folder is known to expressions under its own name.
void addTables(const std::filesystem::path& folder, Scope& globals) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".yaml") continue;
    globals.set(entry.path().stem().string(), YamlSource(entry.path()).json());
  }
}

void addSymbols(PackageWriter& writer, Expander& expander) {
  for (const Element& drawing : expander.drawings()) {
    if (drawing.children.empty()) continue;  // it only made paints
    if (!drawing.has("symbol")) drawing.fail("a top-level drawing needs a symbol=\"name\"");
    writer.addSymbol(drawing.get("symbol"), slice(drawing, std::nullopt));
  }
}

}  // namespace

Packed pack(const PackJob& job, const runtime::PuzzleKinds& kinds) {
  Expander expander;
  addTables(job.shared, expander.globals());
  expander.addFolder(job.shared);
  expander.addFolder(job.source);
  Bakery bakery(expander.resources(), job.cache);
  PackageWriter writer(bakery);

  std::optional<LevelSource> level;
  if (const auto rules = job.source / "level.yaml"; std::filesystem::exists(rules)) {
    level.emplace(rules, kinds);
    // The rules become known to expressions before the level's contents are added.
    level->lendRulesTo(expander.globals());
    level->addTo(writer, expander);
  } else {
    addSymbols(writer, expander);
  }
  for (const auto& sound : job.sounds) writer.addSound(sound.stem().string(), readFile(sound));

  // This stands between the last order for a picture and finish(), which reads the baked results.
  const size_t painted = bakery.bakeAll(job.threads);
  Packed packed{writer.finish(), painted};
  if (level) {
    // A level checks the finished bytes itself; plain drawings are loaded as a package here, and a
    // fault in that is reported against the source folder.
    level->check(packed.bytes);
  } else if (auto loaded = runtime::loadPackage(packed.bytes); !loaded) {
    throw SourceError(job.source.string(), loaded.fault().text());
  }
  return packed;
}

}  // namespace latchkey::pack
