#!/bin/bash
# fuzz.sh package|manifest|save [SECONDS]: fuzzes one target, ten minutes unless told otherwise.
# What it finds lands in tests/fuzz/cases/, where the tests replay it.
set -euo pipefail
cd "$(dirname "$0")/.."
target=$1

scripts/install-packages.sh build test fuzz
cmake --preset release --log-level=WARNING
cmake --build --preset release --target fuzz_case_tests fixture_tiny
cmake --preset fuzz --log-level=WARNING
cmake --build --preset fuzz

corpus=build/fuzz/corpus/$target
mkdir -p "$corpus"
if [ "$target" = package ]; then cp build/fixtures/tiny.pack "$corpus"; fi
"build/fuzz/fuzz-$target" -max_total_time="${2:-600}" -timeout=20 \
  -artifact_prefix="tests/fuzz/cases/$target/" "$corpus" "tests/fuzz/cases/$target"
