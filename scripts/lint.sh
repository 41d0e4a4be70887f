#!/bin/bash
# lint.sh [PATTERN...]: checks the formatting of every source, then runs clang-tidy on those whose
# paths match a pattern, or on all. Needs a configured build/.
set -euo pipefail
cd "$(dirname "$0")/.."

find . \( -path './build*' -o -name '.?*' \) -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 clang-format --dry-run --Werror

if ! report=$(run-clang-tidy -quiet -p build -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "$@" 2>&1); then
  grep -v -e 'clang-tidy.* -quiet ' -e ' generated\.$' <<<"$report"
  exit 1
fi
