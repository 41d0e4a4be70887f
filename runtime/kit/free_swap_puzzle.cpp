/*
 * The first press marks a cell; the second clears the mark and swaps both if maySwap agrees.
 */
#include "runtime/kit/free_swap_puzzle.h"

namespace latchkey::runtime {

void FreeSwapPuzzle::click_fun(int k) {
  const int marked = std::exchange(st, 0);
  if (marked == 0) {
    st = k;
    return mark(k);
  }
  unmarkAll();
  if (maySwap(marked, k)) move({{k, marked}, {marked, k}});
}

}  // namespace latchkey::runtime
