/*
 * Reads a package, draws the subjects asked for one at a time and writes them as a contact sheet.
 * main turns the arguments into options and errors into exit codes, and run does the work. One
 * canvas serves all the frames, so each is begun anew and handed to the sheet before the next.
 */
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "platform/raster/raster_canvas.h"
#include "runtime/package.h"
#include "tools/sheet/contact_sheet.h"
#include "tools/sheet/level_views.h"
#include "tools/sheet/options.h"
#include "tools/sheet/symbol_view.h"

namespace latchkey::sheet {
namespace {

std::string readBytes(const std::filesystem::path& file) {
  std::ostringstream bytes;
  // Inserting a stream buffer fails when it yields no characters, so an empty file is refused just
  // like a missing one.
  if (!(bytes << std::ifstream(file, std::ios::binary).rdbuf())) {
    throw std::runtime_error("cannot read " + file.string());
  }
  return std::move(bytes).str();
}

runtime::Package readPackage(const std::filesystem::path& file) {
  auto package = runtime::loadPackage(readBytes(file));
  if (!package) throw std::runtime_error(file.string() + ": " + package.fault().text());
  return std::move(*package);
}

// Takes the options by value, as it may fill in the subjects.
void run(Options options) {
  const runtime::Package package = readPackage(options.package);
  platform::RasterCanvas canvas(LATCHKEY_ASSETS);
  ContactSheet sheet(LATCHKEY_ASSETS, options.columns);
  // A package with this symbol is treated as a level; LevelViews takes the item icons from it. The
  // languages are not used on this path.
  if (package.library.find("tweenMc")) {
    // LevelViews parses the level itself, so it gets the raw bytes and not the package read above.
    const LevelViews level(readBytes(options.package), readPackage(LATCHKEY_ASSETS "/chrome.pack"));
    for (const std::string& subject : level.subjectsFor(options.subjects)) {
      canvas.beginFrame();
      level.draw(canvas, subject, options);
      sheet.add(canvas.frame(), subject);
    }
    return sheet.write(options.output);
  }
  if (options.subjects.empty()) {
    for (const auto& [name, symbol] : package.library.exports) options.subjects.push_back(name);
  }
  for (const std::string& subject : options.subjects) {
    // The languages of one subject stand side by side on the sheet.
    for (const int language : options.languages) {
      canvas.beginFrame();
      drawSymbols(canvas, package.library, subject, language, options.tweaks);
      // The first language goes unnamed: "door", then "door, language 2".
      sheet.add(canvas.frame(),
                language == 1 ? subject : subject + ", language " + std::to_string(language));
    }
  }
  sheet.write(options.output);
}

}  // namespace
}  // namespace latchkey::sheet

// Returns 0 when the sheet is written, 2 for arguments that make no sense, with the usage, and 1
// for any other failure. invalid_argument is itself a std::exception, so it must be caught first.
int main(int argc, char** argv) {
  namespace sheet = latchkey::sheet;
  try {
    sheet::run(sheet::parseOptions(std::span(argv, static_cast<size_t>(argc)).subspan(1)));
    return 0;
  } catch (const std::invalid_argument& error) {
    std::cerr << error.what() << '\n' << sheet::kUsage;
    return 2;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
