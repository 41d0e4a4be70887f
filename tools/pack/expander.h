#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/pack/element.h"
#include "tools/pack/expression.h"
#include "tools/pack/shorthand.h"

namespace latchkey::pack {

// Turns drawings as they are written (definitions, repetition, expressions, short forms) into plain
// SVG trees that carry the stage's attributes on groups.
class Expander {
 public:
  Scope& globals() { return globals_; }
  Resources& resources() { return resources_; }

  // Takes in the files of one folder. Their definitions replace those of earlier folders.
  void addFolder(const std::filesystem::path& folder);
  // The top-level drawings of all the files.
  std::vector<Element> drawings();
  // One use of a definition, without arguments.
  Element draw(const std::string& definition, const Where& askedAt);

 private:
  // What <content/> stands for: the children of the element that uses a definition.
  struct Caller {
    const Element& element;
    const Scope& scope;
    const Caller* outer;
  };
  struct Site {
    const Scope& scope;
    const Caller* caller = nullptr;
    int depth = 0;
  };

  void expand(const Element& source, const Site& site, std::vector<Element>& into);
  void expandOnce(const Element& source, const Site& site, std::vector<Element>& into);
  void expandContent(const Element& source, const Site& site, std::vector<Element>& into);
  void expandBody(const Element& source, const Site& site, Element& made);
  void expandLabel(Element& label) const;
  const Element* definitionFor(const Element& source, const Scope& scope) const;

  Scope globals_;
  Resources resources_;
  std::map<std::string, Element> definitions_;
  std::vector<Element> pending_;
};

}  // namespace latchkey::pack
