/*
 * Expands written elements recursively. addFolder comes first and sorts top-level elements into
 * definitions and pending drawings; drawings then sets the globals before it expands anything, and
 * draw reads those same globals. expand repeats an element for its loop, expandOnce settles its
 * bindings, condition and attributes, and expandBody fills in its children, either its own or
 * those of the definition it uses. Site carries the scope, the caller and the depth along, which
 * lets content find its way back to the caller's children. Finished resources go to resources_
 * instead of the tree.
 */
#include "tools/pack/expander.h"

#include <algorithm>
#include <set>

#include "tools/pack/functions.h"
#include "tools/pack/words.h"

namespace latchkey::pack {
namespace {

// Each nested use of a definition adds one to the depth, so a definition that draws itself ends in
// an error with a place and not in endless recursion.
constexpr int kDeepestUse = 40;

bool isOneOf(const std::string& word, std::initializer_list<std::string_view> words) {
  return std::ranges::find(words, word) != words.end();
}

bool isResource(const std::string& tag) {
  return isOneOf(tag,
                 {"linearGradient", "radialGradient", "pattern", "filter", "clipPath", "mask"});
}

bool isBuiltIn(const std::string& tag) {
  // The capital keeps the rule narrow: feOffset is a filter step, while a definition may still be
  // called fern.
  const bool filterStep = tag.size() > 2 && tag.starts_with("fe") && std::isupper(tag[2]) != 0;
  return filterStep || isResource(tag) ||
         isOneOf(tag, {"g", "path", "rect", "circle", "ellipse", "line", "polygon", "polyline",
                       "text", "stop", "hit", "field", "veil", "label", "light", "shot"});
}

// Stray attributes are nearly always misspelt parameters, which SVG would ignore in silence.
bool mayStandOnGroup(const std::string& key) {
  return isStageAttribute(key) || key.starts_with("stroke") || key.starts_with("fill") ||
         key.starts_with("font") ||
         isOneOf(key, {"at", "transform", "opacity", "color", "filter", "mask", "clip", "clip-path",
                       "blur", "shadow", "clue", "symbol", "hint", "start", "letter-spacing",
                       "paint-order"});
}

bool isDirective(const std::string& key) { return isOneOf(key, {"for", "let", "if", "part"}); }

// Moves the stage's attributes, and the place, to a group round an element that cannot hold them.
// Says whether it did.
bool liftStageAttributes(Element& element) {
  const auto onStage = [](const auto& attribute) { return isStageAttribute(attribute.first); };
  const bool effect = element.has("blur") || element.has("shadow") || element.has("filter");
  // A group with a blur, shadow or filter does not count as a holder, so its stage attributes move
  // to a new group outside the effect.
  const bool holds = isOneOf(element.tag, {"hit", "field"}) || (element.tag == "g" && !effect);
  if (holds || std::ranges::none_of(element.attributes, onStage)) return false;
  Element group{.tag = "g", .where = element.where};
  // The loop walks a copy because take erases from the element's own map.
  for (const auto& [key, value] : std::map(element.attributes)) {
    // The position moves along with the stage's attributes, so the new group stands where the
    // element stood and the element sits at its origin.
    if (isStageAttribute(key) || key == "at" || key == "transform") {
      group.attributes[key] = element.take(key);
    }
  }
  group.children.push_back(std::move(element));
  element = std::move(group);
  return true;
}

Element faceGroup(int face, const Where& where) {
  return {.tag = "g", .attributes = {{"on", std::to_string(face)}}, .where = where};
}

}  // namespace

void Expander::addFolder(const std::filesystem::path& folder) {
  // A directory is listed in no fixed order; the set sorts the paths, so drawings come out in the
  // same order each time.
  std::set<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".svg") files.insert(entry.path());
  }
  // This set lasts for one folder, so a repeated id fails within a folder but may replace one from
  // an earlier folder.
  std::set<std::string> defined;
  for (const auto& file : files) {
    for (Element& element : readDrawing(file)) {
      if (element.tag != "def") {
        pending_.push_back(std::move(element));
        continue;
      }
      // The id is taken out because the attributes that remain on a definition are its parameters
      // and their defaults.
      const std::string name = element.take("id");
      if (name.empty() || isBuiltIn(name)) element.fail("a <def> needs an id of its own");
      if (!defined.insert(name).second) element.fail(name + " is defined twice");
      definitions_[name] = std::move(element);
    }
  }
}

std::vector<Element> Expander::drawings() {
  // A let can use globals set by earlier ones. Within one element the names are set in the map's
  // alphabetical order, not as written.
  for (const Element& element : pending_) {
    if (element.tag != "let") continue;
    for (const auto& [name, text] : element.attributes) {
      globals_.set(name, blaming(element, [&, &text = text] { return valueOf(text, globals_); }));
    }
  }
  std::vector<Element> all;
  for (const Element& element : pending_) {
    if (element.tag != "let") expand(element, {globals_}, all);
  }
  return all;
}

Element Expander::draw(const std::string& definition, const Where& askedAt) {
  Element group{.tag = "g", .where = askedAt};
  expand({.tag = definition, .where = askedAt}, {globals_}, group.children);
  return group;
}

// for="value in list" or for="value, place in list"
void Expander::expand(const Element& source, const Site& site, std::vector<Element>& into) {
  blaming(source, [&] {
    if (!source.has("for")) return expandOnce(source, site, into);
    const std::string loop = source.get("for");
    const size_t in = loop.find(" in ");
    const auto names = wordsOf(loop.substr(0, in));
    if (in == std::string::npos || names.empty()) source.fail("write for=\"value in list\"");
    int place = 0;
    for (const Json& value : evaluate(loop.substr(in + 4), site.scope)) {
      Scope scope(&site.scope);
      scope.set(names[0], value);
      // Places count from 1: over the list [5, 8], the first copy gets 5 and 1, the second 8 and
      // 2.
      if (names.size() > 1) scope.set(names[1], ++place);
      expandOnce(source, {scope, site.caller, site.depth}, into);
    }
  });
}

void Expander::expandOnce(const Element& source, const Site& site, std::vector<Element>& into) {
  Scope scope(&site.scope);
  // Each binding sees those before it, so "w=4; h=w*2" sets h to 8. The condition below comes
  // later and can use them all.
  for (const std::string& binding : split(source.get("let"), ";")) {
    const size_t equals = binding.find('=');
    scope.set(std::string(trimmed(binding.substr(0, equals))),
              evaluate(binding.substr(equals + 1), scope));
  }
  if (source.has("if") && !isTrue(evaluate(source.get("if"), scope))) return;
  const Site inner{scope, site.caller, site.depth};
  if (source.tag == "content") return expandContent(source, inner, into);

  const Element* definition = definitionFor(source, scope);
  Element made{.tag = definition ? "g" : source.tag, .where = source.where};
  for (const auto& [key, value] : source.attributes) {
    // Arguments that the definition declares become parameters in expandBody and stay off the
    // group. Others must be attributes that a group may carry.
    const bool argument = definition && (definition->has(key) || key == "def");
    if (isDirective(key) || argument) continue;
    if (made.tag == "g" && !mayStandOnGroup(key)) source.fail("<" + source.tag + "> has no " + key);
    // An empty value leaves the attribute out, so that a definition can make it optional.
    if (std::string text = interpolate(value, scope); !text.empty()) made.attributes[key] = text;
  }
  made.text = interpolate(source.text, scope);

  if (made.has("faces")) {
    made.attributes["frames"] = made.get("faces");
    for (int face = 1; face <= made.real("faces"); ++face) {
      // inner refers to this scope and does not copy it, so each new face number is seen by the
      // body expanded next. With faces="3" the body is expanded three times, into groups that are
      // on for 1, 2 and 3.
      scope.set("face", face);
      expandBody(source, inner, made.children.emplace_back(faceGroup(face, source.where)));
    }
  } else {
    expandBody(source, inner, made);
  }

  if (made.tag == "label" && made.has("key")) expandLabel(made);
  // After a lift the drawn element is the only child and the new group holds its position, so
  // spellOut has to run on both.
  if (liftStageAttributes(made)) spellOut(made.children.front(), resources_);
  spellOut(made, resources_);
  if (isResource(made.tag)) {
    resources_.add(made);
  } else {
    into.push_back(std::move(made));
  }
}

void Expander::expandBody(const Element& source, const Site& site, Element& made) {
  const Element* definition = definitionFor(source, site.scope);
  if (!definition) {
    for (const Element& child : source.children) expand(child, site, made.children);
    return;
  }
  if (site.depth > kDeepestUse) source.fail("<" + source.tag + "> is drawn inside itself");
  // A definition sees the globals and its own parameters, not the names at the place of use.
  // Arguments are worked out in the user's scope, defaults in the globals alone, so a default
  // cannot refer to another parameter.
  Scope parameters(&globals_);
  for (const auto& [name, fallback] : definition->attributes) {
    parameters.set(name, source.has(name) ? valueOf(source.get(name), site.scope)
                                          : valueOf(fallback, globals_));
  }
  // This lives on the stack and holds references, so it is valid only while the definition's
  // children are being expanded.
  const Caller caller{source, site.scope, site.caller};
  try {
    for (const Element& child : definition->children) {
      expand(child, {parameters, &caller, site.depth + 1}, made.children);
    }
  } catch (const SourceError& error) {
    // The fault is thrown again at the place of use, so nested uses build up a trail with one
    // heading for each level.
    source.fail("in <" + source.tag + ">:\n" + error.what());
  }
}

// <content of="lid" k="{k}"/> draws the caller's children that say part="lid", and lends them k.
void Expander::expandContent(const Element& source, const Site& site, std::vector<Element>& into) {
  if (!site.caller) source.fail("<content> belongs in a <def>");
  // The caller's children were written in the caller's scope, so names resolve there, with the
  // lent values in front. The lent values themselves come from the definition's scope.
  Scope scope(&site.caller->scope);
  for (const auto& [name, value] : source.attributes) {
    if (!isDirective(name) && name != "of") scope.set(name, valueOf(value, site.scope));
  }
  for (const Element& child : site.caller->element.children) {
    // The names are compared as written, without expressions. Children without a part go to a
    // content without an of.
    if (child.get("part") != source.get("of")) continue;
    // The caller's own caller is passed on, so that a content among these children refers to the
    // definition round the caller.
    expand(child, {scope, site.caller->outer, site.depth}, into);
  }
}

// A label with a key becomes a clip with one frame for each language of the table of texts.
void Expander::expandLabel(Element& label) const {
  const Json* table = globals_.find("texts");
  if (!table) label.fail("there is no table of texts");
  const Json translations = elementOf(elementOf(*table, "texts"), label.take("key"));
  Element clip{.tag = "g", .attributes = {{"language", "yes"}}, .where = label.where};
  // Stage attributes and position go to the clip, before the label is copied into each frame;
  // otherwise each language would repeat them.
  for (const auto& [key, value] : std::map(label.attributes)) {
    if (isStageAttribute(key) || key == "at") clip.attributes[key] = label.take(key);
  }
  int face = 0;
  for (const Json& language : elementOf(*table, "languages")) {
    label.attributes["lang"] = textOf(elementOf(language, "code"));
    label.text = textOf(elementOf(translations, label.get("lang")));
    clip.children.emplace_back(faceGroup(++face, label.where)).children.push_back(label);
  }
  clip.attributes["frames"] = clip.attributes["faces"] = std::to_string(face);
  label = std::move(clip);
}

// <draw def="{name}"/> uses a definition whose name is worked out.
const Element* Expander::definitionFor(const Element& source, const Scope& scope) const {
  if (isBuiltIn(source.tag)) return nullptr;
  const std::string name =
      source.tag == "draw" ? interpolate(source.get("def"), scope) : source.tag;
  const auto found = definitions_.find(name);
  if (found == definitions_.end()) source.fail("there is no <def id=\"" + name + "\">");
  return &found->second;
}

}  // namespace latchkey::pack
