#pragma once

#include <string>
#include <utility>
#include <variant>

namespace latchkey::runtime {

// Why a package was refused.
struct Fault {
  std::string where;  // a path into the manifest, such as "/level/views/zoom6/holds/0/dials"
  std::string cause;

  std::string text() const { return where.empty() ? cause : where + ": " + cause; }
};

// A whole value, or the reason why there is none.
template <typename T>
class Result {
 public:
  Result(T value) : held_(std::move(value)) {}
  Result(Fault fault) : held_(std::move(fault)) {}

  explicit operator bool() const { return held_.index() == 0; }
  T& operator*() { return std::get<0>(held_); }
  T* operator->() { return &std::get<0>(held_); }
  const Fault& fault() const { return std::get<1>(held_); }

 private:
  std::variant<T, Fault> held_;
};

}  // namespace latchkey::runtime
