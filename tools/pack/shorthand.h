#pragma once

#include <map>
#include <string>

#include "tools/pack/element.h"

namespace latchkey::pack {

// Gradients, patterns, filters, clips and masks, which elements refer to by id.
class Resources {
 public:
  void add(const Element& resource);
  // Adds a resource under an id made from its content, and gives the reference to it.
  std::string intern(Element resource);
  // The definitions of all that `svg` refers to. Throws std::invalid_argument for an unknown id.
  std::string neededBy(const std::string& svg) const;

 private:
  void collect(const std::string& svg, std::map<std::string, std::string>& needed) const;

  std::map<std::string, std::string> byId_;
};

// Rewrites the short forms (at, box, c, @id, gradients, clip, blur, shadow) as plain SVG. The
// element's children are already complete.
void spellOut(Element& element, Resources& resources);

// Cuts an element to a path given in its own units.
void clipTo(Element& element, const std::string& path, Resources& resources);

std::string digestOf(const std::string& bytes);

}  // namespace latchkey::pack
