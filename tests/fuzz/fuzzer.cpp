/*
 * Hands each libFuzzer input to the target that LATCHKEY_FUZZ_TARGET names.
 */
#include "tests/fuzz/targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  latchkey::fuzz::LATCHKEY_FUZZ_TARGET({data, size});
  return 0;
}
