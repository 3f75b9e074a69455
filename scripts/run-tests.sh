#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test. Ends with the wall time of each stage.
set -euo pipefail
cd "$(dirname "$0")/.."
declare -a stages=()
# Runs the stage's command and notes how long it took.
timed() {
  local name=$1 start=$SECONDS
  shift
  "$@"
  stages+=("$(printf '%-9s %5d s' "$name" $((SECONDS - start)))")
}
timed install ./scripts/install-deps.sh
timed configure cmake -S . -B build -G Ninja
timed build cmake --build build
# ccache (installed above, used by the build) keeps its cache in the user's cache folder between runs.
command -v ccache >/dev/null && ccache --show-stats | grep -E '^ *(Hits|Misses|Cache size)' || true
timed tests env QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$(nproc)"
# The Debian package, and its program started from the unpacked package with the shipped files read-only.
timed package bash -c '(cd build && cpack -G DEB) && ./tests/package/test-installed-tree.sh build'
# The receive path under the sanitizers, for a bounded time.
timed fuzz ./scripts/run-fuzz.sh
echo "wall time on $(nproc) processors:"
printf '  %s\n' "${stages[@]}"
