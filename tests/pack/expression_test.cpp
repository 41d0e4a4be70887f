/*
 * Feeds short texts with expressions in braces to interpolate() and compares the text that comes
 * back, or the message of the exception. One helper supplies the names that the expressions may
 * use, so both tables rely on its values.
 */
#include "tools/pack/expression.h"
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace latchkey::pack {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The inner scope holds k = 2, and the lookup of lock and order goes on to the outer one. Elements
// count from 1, so lock.dials[k] is 8 and lock.dials[0] is a fault.
std::string workedOut(const std::string& text) {
  Scope outer;
  outer.set("lock", {{"dials", {3, 8, 2}}});
  outer.set("order", 1);
  Scope scope(&outer);
  scope.set("k", 2);
  return interpolate(text, scope);
}

// Some rows pin down less obvious rules. A remainder takes the sign of the divisor, so -1 % 3 is
// 2. A range that runs backwards is empty, and find gives 0 for no match. cycle wraps round the
// three dials, so place 4 is the first (3) and place 0 the last (2). The rows with lock.dials[9]
// expect the branch not chosen to do no harm.
TEST(Expression, IsWorkedOutAsTheGuideSays) {
  for (const auto& [text, expected] : std::vector<std::pair<std::string, std::string>>{
           {"M{1 + k*3} {-k - 1}h{(1 + k)/4}", "M7 -3h0.75"},
           {"{10 - 3 - 2} {-1 % 3} {.1 + .2} {-0}", "5 2 0.3 0"},
           {"{1..k + 1}|{3..2}|{[1] + [2]}", "1 2 3||1 2"},
           {"{lock.dials[k]} {'abc'[3]} {'item' + k}", "8 c item2"},
           {"{k == lock.dials[3] and not k > 2 or 0}", "1"},
           {"{order ? order : 0}", "1"},
           {"{k > 3 ? lock.dials[9] : k > 1 ? #a33 : nothing}", "#a33"},
           {"{k < 2 and lock.dials[9]}", "0"},
           {"{sin(30)} {cos(90)} {angle(0, 1)} {max(k, pow(k, 3))}", "0.5 0 90 8"},
           {"{find(lock.dials, 2)} {find(lock.dials, 7)} {count([1, 2, 1], 1)}", "3 0 2"},
           {"{cycle(lock.dials, 4)} {cycle(lock.dials, 0)} {len(words('a b c'))}", "3 2 3"},
           {"{mix(#000, #fff, .5)} {dark(#f00, 1)}", "#808080 #000000"},
           {"{rand(k, 1) == rand(2, 1)} {rand(1) == rand(2)}", "1 0"}}) {
    EXPECT_EQ(workedOut(text), expected) << text;
  }
}

TEST(Expression, AFaultNamesItsCause) {
  for (const auto& fault :
       std::vector<std::pair<std::string, std::string>>{{"{k", "a brace is not closed"},
                                                        {"{k +}", "cannot read the expression"},
                                                        {"{[1, 2}", "cannot read the expression"},
                                                        {"{j}", "nothing is called j"},
                                                        {"{tan(1)}", "there is no function tan"},
                                                        {"{min(1)}", "min needs more arguments"},
                                                        {"{lock.dials[0]}", "has no element 0"},
                                                        {"{lock.order}", "has no element order"},
                                                        {"{'a' * 2}", "is not a number"},
                                                        {"{dark('red', .5)}", "is not a colour"},
                                                        {"{1/0}", "no usable result"},
                                                        {"{1..1e9}", "the range is too long"}}) {
    // ThrowsMessage calls the lambda itself, so the throw must happen inside it; the message need
    // only contain the cause.
    EXPECT_THAT([&] { workedOut(fault.first); },
                ThrowsMessage<std::invalid_argument>(HasSubstr(fault.second)))
        << fault.first;
  }
}

}  // namespace
}  // namespace latchkey::pack
