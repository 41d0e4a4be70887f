#pragma once

#include <string>
#include <vector>

#include "platform/canvas.h"
#include "runtime/level.h"
#include "tools/sheet/options.h"

namespace latchkey::sheet {

// Draws a level's views, hint pages and icons through the game's own scene.
class LevelViews {
 public:
  // Throws std::runtime_error when the package is refused.
  LevelViews(std::string package, runtime::Package chrome);

  // Spells "hints" out. Asking for nothing gives every view.
  std::vector<std::string> subjectsFor(const std::vector<std::string>& asked) const;
  void draw(platform::Canvas& canvas, const std::string& subject, const Options& options) const;

 private:
  runtime::Level load() const;
  std::vector<runtime::Flag> flagsFor(const std::string& asked) const;
  void drawIcons(platform::Canvas& canvas) const;
  void drawHint(platform::Canvas& canvas, const std::string& page) const;

  std::string package_;
  runtime::Package chrome_;
  runtime::Level level_;
};

}  // namespace latchkey::sheet
