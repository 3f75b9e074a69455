#!/usr/bin/env bash
# Configures the working folder build/ with the preset "dev" of CMakePresets.json (Ninja, clang 14, batches of 16
# sources); arguments go to CMake (-D<name>=<value> for a setting of the folder's own). The test command, CI and the
# fuzz run build with presets of their own, each in its folder: `cmake --list-presets` lists them.
set -euo pipefail
cd "$(dirname "$0")/.."
exec cmake --preset dev "$@"
