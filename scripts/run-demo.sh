#!/usr/bin/env bash
# Installs what is needed, builds the program and the bus simulator and starts both. Everything speaks on
# loopback only: the program's new database holds the PC address 127.0.0.1, the simulated devices answer from
# 127.0.0.2 on the bus port 6000. The simulator stops when the program ends.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -G Ninja
cmake --build build --target tavix busim
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting with the offscreen platform." >&2
  export QT_QPA_PLATFORM=offscreen
fi
./build/bin/busim --quiet &
busim_pid=$!
trap 'kill "$busim_pid" 2>/dev/null || true' EXIT
./build/bin/tavix
