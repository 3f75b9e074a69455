#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test. Each stage that can run after an earlier one
# failed still runs (a red test still shows the package and fuzz results); the run ends with the wall time of each
# stage and exits non-zero naming the stages that failed.
#   scripts/run-tests.sh [tests|ci]
# The build is the preset named (CMakePresets.json), in a folder of its own: "tests" (the default) in build-tests/,
# "ci" (.ci/run) in build-ci/ with every compiler warning an error. Either compiles each target in one batch, the
# quickest build of a new folder (a seventh less processor time than the working folder's batches of 16); the
# working folder build/ is left alone.
# Everything after the install runs with a temporary folder and a home folder of the run's own (TMPDIR and HOME with
# the XDG folders below it, and XDG_RUNTIME_DIR when the session has none, where Qt would make one in the temporary
# folder): the run fails naming whatever the build, the tests, the package or the fuzz run left in either, by the stage
# that left it, and removes both, so that the machine's temporary folder and the user's home are left as the run found
# them whatever other programs of the user write there meanwhile. ccache keeps its cache where the user has it (its
# folder and configuration are taken from the user's own home before the run's takes its place).
set -uo pipefail
cd "$(dirname "$0")/.."
preset=${1:-tests}
case $preset in
  tests | ci) ;;
  *) echo "usage: $0 [tests|ci]" >&2; exit 2 ;;
esac
dir=build-$preset
declare -a stages=() failed=()
# Runs the stage's command, notes how long it took and whether it failed.
timed() {
  local name=$1 start=$SECONDS status=0
  shift
  echo "=== $name"
  "$@" || status=$?
  [ -z "${home_left:-}" ] || note_home "$name"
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
# Without the tools or the build nothing else can run.
timed install ./scripts/install-deps.sh || summary
run_temporary=$(mktemp -d -t tavix-test-run.XXXXXX) || exit 1
# A folder a test left without permissions is removed too.
trap 'chmod -R u+rwX "$run_temporary" 2>/dev/null; rm -rf "$run_temporary"' EXIT
mkdir -m 0700 "$run_temporary/tmp" "$run_temporary/runtime" "$run_temporary/home"
export TMPDIR=$run_temporary/tmp
[ -n "${XDG_RUNTIME_DIR:-}" ] || export XDG_RUNTIME_DIR=$run_temporary/runtime
# ccache's cache and configuration as the user's home names them (ccache reads its configuration from CCACHE_DIR once
# that is set, so the user's own file is named too).
if command -v ccache >/dev/null; then
  if [ -n "${CCACHE_CONFIGPATH:-}" ]; then ccache_configuration=$CCACHE_CONFIGPATH
  elif [ -n "${CCACHE_DIR:-}" ]; then ccache_configuration=$CCACHE_DIR/ccache.conf
  elif [ -d "$HOME/.ccache" ]; then ccache_configuration=$HOME/.ccache/ccache.conf
  else ccache_configuration=${XDG_CONFIG_HOME:-$HOME/.config}/ccache/ccache.conf
  fi
  CCACHE_DIR=$(ccache -k cache_dir) && mkdir -p "$CCACHE_DIR" && export CCACHE_DIR CCACHE_CONFIGPATH=$ccache_configuration
fi
export HOME=$run_temporary/home
export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache XDG_DATA_HOME=$HOME/.local/share \
  XDG_STATE_HOME=$HOME/.local/state
# What a stage left in the run's temporary folder, named.
nothing_left() {
  local left
  left=$(find "$TMPDIR" -mindepth 1 -maxdepth 1 -printf '  %f\n' | sort)
  [ -z "$left" ] && return 0
  echo "left in the temporary folder:"
  echo "$left"
  return 1
}
# What each stage left in the run's home folder, by the stage: noted at each stage's end.
home_seen=$run_temporary/home-seen
home_left=$run_temporary/home-left
: >"$home_seen"
: >"$home_left"
note_home() {
  find "$HOME" -mindepth 1 -printf '%P\n' | sort >"$home_seen.now"
  comm -13 "$home_seen" "$home_seen.now" | sed "s|^|  $1: ~/|" >>"$home_left"
  mv "$home_seen.now" "$home_seen"
}
home_unchanged() {
  [ -s "$home_left" ] || return 0
  echo "left in the run's home folder:"
  cat "$home_left"
  return 1
}
timed configure cmake --preset "$preset" || summary
timed build cmake --build --preset "$preset" || summary
# ccache (installed above, used by the build) keeps its cache in the user's cache folder between runs.
command -v ccache >/dev/null && ccache --show-stats | grep -E '^ *(Hits|Misses|Cache size)' || true
# Two tests a processor: many of them spend part of their time waiting (pauses a device needs, time-outs), which the
# other one fills.
timed tests ctest --preset "$preset" -j "$((2 * $(nproc)))"
# The Debian package, and its program started from the unpacked package with the shipped files read-only.
timed package bash -c "(cd $dir && cpack -G DEB) && ./tests/package/test-installed-tree.sh $dir"
# The receive path under the sanitizers, for a bounded time.
timed fuzz ./scripts/run-fuzz.sh
timed leftovers nothing_left
timed home home_unchanged
summary
