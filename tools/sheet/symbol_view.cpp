/*
 * Draws library symbols over each other on a two-tone page, after changing the parts that the
 * tweaks name. drawSymbols builds a stage for one picture, and applyTweaks, which also serves
 * finished game scenes, finds each part by its path and alters it.
 */
#include "tools/sheet/symbol_view.h"

#include <sstream>
#include <string>
#include <vector>

#include "runtime/field.h"
#include "stage/clip.h"
#include "stage/leaves.h"
#include "stage/stage.h"

namespace latchkey::sheet {
namespace {

// Unlike the packer's split, this keeps empty pieces between separators: "a//b" gives three. An
// empty text gives none, so an empty path means the symbol itself.
std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  std::istringstream in{std::string(text)};
  for (std::string piece; std::getline(in, piece, separator);) pieces.push_back(piece);
  return pieces;
}

stage::Node* partAt(stage::Clip& symbol, std::string_view path) {
  stage::Node* node = &symbol;
  for (const std::string& name : split(path, '/')) {
    // The symbol's own name may lead the path: in "door", both "door/knob" and "knob" lead to the
    // knob.
    if (node == &symbol && name == symbol.name()) continue;
    node = node->find(name);
    if (!node) break;
  }
  return node;
}

// Setting a part that is neither a text field nor a clip does nothing.
void apply(const Tweak& tweak, stage::Node& part) {
  if (tweak.kind != Tweak::Kind::set) {
    part.setVisible(tweak.kind == Tweak::Kind::show);
  } else if (auto* field = dynamic_cast<stage::TextField*>(&part)) {
    field->setText(tweak.value);
  } else if (auto* clip = dynamic_cast<stage::Clip*>(&part)) {
    // A value that reads as a number is a frame's number; anything else is taken as a label.
    if (const auto frame = runtime::parseNumber(tweak.value)) {
      clip->gotoAndStop(*frame);
    } else {
      clip->gotoAndStop(tweak.value);
    }
  }
}

// Dark above and light below, as rooms can be either.
void drawBackdrop(platform::Canvas& canvas) {
  const double middle = kPage.centre().y;
  canvas.fill(0x2F5A60, kPage, {}, {});
  canvas.fill(0xD8C8A4, {0, middle, kPage.width, middle}, {}, {});
}

}  // namespace

void applyTweaks(stage::Clip& symbol, std::span<const Tweak> tweaks) {
  for (const Tweak& tweak : tweaks) {
    // A path that leads nowhere is passed over, because the same tweaks go to every symbol and not
    // all have the part.
    if (stage::Node* part = partAt(symbol, tweak.path)) apply(tweak, *part);
  }
}

void drawSymbols(platform::Canvas& canvas, const stage::Library& library, std::string_view subject,
                 int language, std::span<const Tweak> tweaks) {
  stage::Stage stage;
  // Must be in place before any symbol is added, so that clips with a language tag are caught as
  // they spawn and turned to the frame of that language.
  stage.root().onSpawn([language](stage::Clip& clip) {
    if (!clip.tag("language").empty()) clip.gotoAndStop(language);
  });
  for (const std::string& name : split(subject, '+')) {
    auto& symbol = stage.root().add<stage::Clip>(library.get(name), name);
    // Tweaks come before the symbol is placed, since they can change the bounds that decide its
    // position.
    applyTweaks(symbol, tweaks);
    // A symbol that is drawn round its origin would lie mostly off the page.
    if (!kPage.grown(-20).contains(symbol.bounds().centre())) symbol.setPosition(kPage.centre());
  }
  drawBackdrop(canvas);
  stage.draw(canvas);
}

}  // namespace latchkey::sheet
