#!/bin/bash
# Installs what is missing, builds everything and runs every test. Arguments go to ctest:
# ./test.sh -R Stores runs the tests of that name.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh build test
cmake --preset release --log-level=WARNING
cmake --build --preset release
ctest --preset release --parallel "$(nproc)" "$@"
