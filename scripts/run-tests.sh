#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -G Ninja
cmake --build build
# ccache (installed above, used by the build) keeps its cache in the user's cache folder between runs.
command -v ccache >/dev/null && ccache --show-stats | grep -E '^ *(Hits|Misses|Cache size)' || true
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$(nproc)"
# The Debian package, and its program started from the unpacked package with the shipped files read-only.
(cd build && cpack -G DEB)
./tests/package/test-installed-tree.sh build
# The receive path under the sanitizers, for a bounded time.
./scripts/run-fuzz.sh
