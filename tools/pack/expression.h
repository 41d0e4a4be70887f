#pragma once

#include <map>
#include <string>
#include <string_view>

#include "tools/pack/source.h"

// The arithmetic that drawings may hold between braces; docs/drawings.md describes it.
// Faults are thrown as std::invalid_argument, and the caller adds the place.
namespace latchkey::pack {

class Scope {
 public:
  explicit Scope(const Scope* outer = nullptr) : outer_(outer) {}

  void set(const std::string& name, Json value) { values_[name] = std::move(value); }
  const Json* find(std::string_view name) const;

 private:
  const Scope* outer_;
  std::map<std::string, Json, std::less<>> values_;
};

Json evaluate(std::string_view expression, const Scope& scope);

// Replaces each "{expression}" in `text`.
std::string interpolate(std::string_view text, const Scope& scope);

// As `interpolate`, but a lone expression keeps its type, and numbers become a number or a list.
Json valueOf(std::string_view text, const Scope& scope);

}  // namespace latchkey::pack
