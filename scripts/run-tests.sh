#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test. Each stage that can run after an earlier one
# failed still runs (a red test still shows the package and fuzz results); the run ends with the wall time of each
# stage and exits non-zero naming the stages that failed.
set -uo pipefail
cd "$(dirname "$0")/.."
declare -a stages=() failed=()
# Runs the stage's command, notes how long it took and whether it failed.
timed() {
  local name=$1 start=$SECONDS status=0
  shift
  echo "=== $name"
  "$@" || status=$?
  stages+=("$(printf '%-9s %5d s%s' "$name" $((SECONDS - start)) "$([ $status -eq 0 ] || echo "  FAILED ($status)")")")
  [ $status -eq 0 ] || failed+=("$name")
  return $status
}
summary() {
  echo "wall time on $(nproc) processors:"
  printf '  %s\n' "${stages[@]}"
  if ((${#failed[@]})); then
    echo "failed stages: ${failed[*]}"
    exit 1
  fi
}
# Extra compiler flags for the build (CI passes -Werror, so that a new warning fails it there and nowhere else).
build_flags=${TAVIX_EXTRA_CXX_FLAGS:-}
# Without the tools or the build nothing else can run.
timed install ./scripts/install-deps.sh || summary
# A build folder made here compiles each target in one batch: the quickest clean build (a seventh less processor
# time than batches of 16), while a working folder keeps the batches it was made with (16 by default, so that a
# change recompiles a sixteenth of its family).
first_build=()
[ -f build/CMakeCache.txt ] || first_build=(-DTAVIX_UNITY_BATCH_SIZE=0)
timed configure ./scripts/configure.sh -DTAVIX_EXTRA_CXX_FLAGS="$build_flags" "${first_build[@]}" || summary
timed build cmake --build build || summary
# ccache (installed above, used by the build) keeps its cache in the user's cache folder between runs.
command -v ccache >/dev/null && ccache --show-stats | grep -E '^ *(Hits|Misses|Cache size)' || true
# Two tests a processor: many of them spend part of their time waiting (pauses a device needs, time-outs), which the
# other one fills.
timed tests env QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$((2 * $(nproc)))"
# The Debian package, and its program started from the unpacked package with the shipped files read-only.
timed package bash -c '(cd build && cpack -G DEB) && ./tests/package/test-installed-tree.sh build'
# The receive path under the sanitizers, for a bounded time.
timed fuzz ./scripts/run-fuzz.sh
summary
