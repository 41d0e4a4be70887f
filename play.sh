#!/bin/bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh build
cmake --preset release -DLATCHKEY_TESTS=OFF --log-level=WARNING
cmake --build --preset release
exec build/latchkey "$@"
