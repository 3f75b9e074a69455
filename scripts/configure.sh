#!/usr/bin/env bash
# Configures the build folder build/ (Ninja); arguments go to CMake. A new folder compiles with clang 14
# (scripts/install-deps.sh installs it): it builds this project in two thirds of gcc's processor time. A folder
# configured before keeps its compiler (CMAKE_CXX_COMPILER chooses another: cmake -S . -B build ...).
set -euo pipefail
cd "$(dirname "$0")/.."
compiler=()
if [ ! -f build/CMakeCache.txt ] && command -v clang++-14 >/dev/null; then
  compiler=(-DCMAKE_CXX_COMPILER=clang++-14)
fi
exec cmake -S . -B build -G Ninja "${compiler[@]}" "$@"
