#!/usr/bin/env bash
# Checks that each target compiles as one unity batch: every source of a target in one compiler run, so that no
# two files of a target define the same name in an anonymous namespace or as a static. The build puts a target's
# files into batches of TAVIX_UNITY_BATCH_SIZE; a target that passes here builds with any batch size.
#   scripts/check-unity.sh [ninja targets...]   (default: everything)
# Syntax only (no code is generated), in build-unity-check/ (the preset "unity-check" of CMakePresets.json).
# Exits non-zero when a target fails.
set -uo pipefail
cd "$(dirname "$0")/.."
dir=build-unity-check
cmake --preset unity-check >/dev/null || exit 1
log=$dir/check.log
ninja -C "$dir" -k 0 "$@" >"$log" 2>&1
failed=$(grep -c '^UNITY-CHECK-FAILED' "$log")
if [ "$failed" -gt 0 ]; then
  grep -E '^[^ ]+:[0-9]+:[0-9]+: error:' "$log" | sort -u | head -n 200
  echo "unity check: $failed target batch(es) failed; the whole log is $log"
  exit 1
fi
echo "unity check: every target compiles as one batch"
