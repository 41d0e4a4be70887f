#include "tools/pack/expression.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "tools/pack/functions.h"
#include "tools/pack/words.h"

namespace latchkey::pack {
namespace {

constexpr double kLongestRange = 10'000;

// Works the value out while it reads. In a branch that is not taken it only reads.
class Parser {
 public:
  Parser(std::string_view text, const Scope& scope) : rest_(text), scope_(scope) {}

  Json whole() {
    Json value = choice();
    // Anything left over is a fault, so "1 2" is refused and not read as 1.
    if (!trimmed(rest_).empty()) fail();
    return value;
  }

 private:
  Json choice() {
    Json test = logic();
    if (!take("?")) return test;
    const bool holds = isTrue(test);
    Json first = onlyIf(holds, &Parser::choice);
    expect(":");
    Json second = onlyIf(!holds, &Parser::choice);
    return holds ? first : second;
  }

  Json logic() {
    Json value = conjunction();
    while (takeWord("or")) {
      // The right side has to be read even when the left already decides, or rest_ would stop in
      // front of it. Without an "or" the first value passes through with its own type.
      const bool other = isTrue(onlyIf(!isTrue(value), &Parser::conjunction));
      value = isTrue(value) || other;
    }
    return value;
  }

  Json conjunction() {
    Json value = comparison();
    while (takeWord("and")) {
      const bool other = isTrue(onlyIf(isTrue(value), &Parser::comparison));
      value = isTrue(value) && other;
    }
    return value;
  }

  Json comparison() {
    // "not" takes in a whole comparison: "not a == b" means not (a == b).
    if (takeWord("not")) return !isTrue(comparison());
    Json left = range();
    if (take("==")) return left == range();
    if (take("!=")) return left != range();
    // The two-character signs are tried before ">" and "<", which would otherwise leave the "="
    // behind.
    if (take(">=")) return left >= range();
    if (take("<=")) return left <= range();
    if (take(">")) return left > range();
    if (take("<")) return left < range();
    return left;
  }

  Json range() {
    Json first = sum();
    if (!take("..")) return first;
    const double from = number(first);
    // Both ends count: 2..5 gives 5 - 2 + 1 = 4 values. 1..3.5 gives 1, 2, 3, and 3..1 gives an
    // empty list.
    const double count = number(sum()) - from + 1;
    if (count > kLongestRange) throw std::invalid_argument("the range is too long");
    Json list = Json::array();
    for (int step = 0; step + 1 <= count; ++step) list.push_back(from + step);
    return list;
  }

  Json sum() {
    Json value = product();
    while (true) {
      if (take("+")) {
        value = added(std::move(value), product());
      } else if (take("-")) {
        value = number(value) - number(product());
      } else {
        return value;
      }
    }
  }

  Json added(Json left, const Json& right) const {
    // One text is enough to make "+" join texts; two lists are joined end to end.
    if (left.is_string() || right.is_string()) return textOf(left) + textOf(right);
    if (!left.is_array() || !right.is_array()) return number(left) + number(right);
    left.insert(left.end(), right.begin(), right.end());
    return left;
  }

  Json product() {
    Json value = signedValue();
    while (true) {
      if (take("*")) {
        value = number(value) * number(signedValue());
      } else if (take("/")) {
        value = number(value) / number(signedValue());
      } else if (take("%")) {
        const double divisor = number(signedValue());
        // The result takes the divisor's sign, unlike fmod: -1 % 4 is -1 - 4 * floor(-0.25) = 3,
        // which suits counting round a cycle.
        value = number(value) - divisor * std::floor(number(value) / divisor);
      } else {
        return value;
      }
    }
  }

  Json signedValue() {
    // The minus covers the indexes that follow, so -a[0] negates the element.
    if (take("-")) return -number(signedValue());
    Json value = primary();
    while (true) {
      if (take("[")) {
        const Json index = choice();
        expect("]");
        value = live_ ? elementOf(value, index) : Json();
      } else if (!rest_.starts_with("..") && take(".")) {
        const Json key = word();
        value = live_ ? elementOf(value, key) : Json();
      } else {
        return value;
      }
    }
  }

  Json primary() {
    if (take("(")) {
      Json value = choice();
      expect(")");
      return value;
    }
    if (take("[")) return list("]");
    if (take("#")) return "#" + word();
    if (take("'")) {
      // There is no escape for a quote inside a text. If the closing quote is missing, all the
      // rest is taken and expect fails.
      const std::string text(rest_.substr(0, rest_.find('\'')));
      rest_.remove_prefix(text.size());
      expect("'");
      return text;
    }
    if (rest_.empty()) fail();
    if (std::isalpha(static_cast<unsigned char>(rest_.front())) == 0) return literal();
    const std::string name = word();
    if (take("(")) {
      const Json arguments = list(")");
      return live_ ? call(name, arguments) : Json();
    }
    const Json* value = scope_.find(name);
    // A missing name is a fault only where the value is needed, so an untaken branch may mention
    // one.
    if (!value && live_) throw std::invalid_argument("nothing is called " + name);
    return value ? *value : Json();
  }

  Json literal() {
    // Cut before "..", since from_chars would read "1." out of "1..3" and spoil the range.
    const std::string_view digits = rest_.substr(0, rest_.find(".."));
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc()) fail();
    rest_.remove_prefix(static_cast<size_t>(end - digits.data()));
    return value;
  }

  Json list(std::string_view closer) {
    Json values = Json::array();
    while (!take(closer)) {
      if (!values.empty()) expect(",");
      values.push_back(choice());
    }
    return values;
  }

  Json onlyIf(bool wanted, Json (Parser::*read)()) {
    // A branch inside an untaken branch stays untaken, whatever its own test says.
    const bool before = std::exchange(live_, live_ && wanted);
    Json value = (this->*read)();
    live_ = before;
    return value;
  }

  double number(const Json& value) const { return live_ ? numberOf(value) : 1; }

  static bool inWord(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
  }

  std::string word() {
    std::string read;
    for (; !rest_.empty() && inWord(rest_.front()); rest_.remove_prefix(1)) read += rest_.front();
    return read;
  }

  bool take(std::string_view token) {
    rest_ = trimmed(rest_);
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
  }

  bool takeWord(std::string_view token) {
    rest_ = trimmed(rest_);
    // The next character must end the word, so "or" is not found at the start of "orange".
    return (rest_.size() <= token.size() || !inWord(rest_[token.size()])) && take(token);
  }

  void expect(std::string_view token) {
    if (!take(token)) fail();
  }

  [[noreturn]] void fail() const {
    throw std::invalid_argument("cannot read the expression at \"" + std::string(rest_) + "\"");
  }

  std::string_view rest_;
  const Scope& scope_;
  bool live_ = true;
};

}  // namespace

const Json* Scope::find(std::string_view name) const {
  const auto found = values_.find(name);
  if (found != values_.end()) return &found->second;
  return outer_ ? outer_->find(name) : nullptr;
}

Json evaluate(std::string_view expression, const Scope& scope) {
  return Parser(expression, scope).whole();
}

std::string interpolate(std::string_view text, const Scope& scope) {
  std::string result;
  for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
    // The first closing brace ends the expression, so an expression cannot contain one, even in
    // quotes. Results are not scanned again for braces.
    const size_t close = text.find('}', open);
    if (close == std::string_view::npos) throw std::invalid_argument("a brace is not closed");
    result += text.substr(0, open);
    result += textOf(evaluate(text.substr(open + 1, close - open - 1), scope));
    text.remove_prefix(close + 1);
  }
  return result.append(text);
}

Json valueOf(std::string_view text, const Scope& scope) {
  // The first closing brace must also be the last character: "{a}" keeps its type, while "{a}{b}"
  // is joined as text.
  if (text.starts_with('{') && text.find('}') == text.size() - 1) {
    return evaluate(text.substr(1, text.size() - 2), scope);
  }
  const std::string plain = interpolate(text, scope);
  Json numbers = Json::array();
  for (const std::string& word : wordsOf(plain)) {
    const auto number = parseReal(word);
    // One word that is no number keeps the whole text: "10 20" becomes a list, "10 red" stays as
    // it is.
    if (!number) return plain;
    numbers.push_back(*number);
  }
  if (numbers.empty()) return plain;
  return numbers.size() == 1 ? numbers[0] : numbers;
}

}  // namespace latchkey::pack
