#!/usr/bin/env bash
# Installs what is needed, builds the program and the bus simulator and starts both. Everything speaks on
# loopback only: the program's new project holds the PC address 127.0.0.1, the simulated devices answer from
# 127.0.0.2 on the bus port 6000 and announce themselves every few seconds, so that they appear in the on-line
# list after the login (the offered account: admin, password admin). The simulator stops when the program ends.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -G Ninja
cmake --build build --target tavix busim

# A project kept from an earlier run must still speak on loopback: the demo never sends beyond this machine.
project=build/bin/Database/Environment.db
if [ -f "$project" ]; then
  address=$(sqlite3 "$project" "select IPAddr from tblCurCommunicateWay where CommunicateWayID<>0 limit 1;" || true)
  case "$address" in
    127.*) ;;
    *)
      echo "The project $project does not use the network way on a loopback address (127.x.x.x)." >&2
      echo "Remove it (a new one is created at start) or set the PC address back to 127.0.0.1." >&2
      exit 1
      ;;
  esac
fi

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting with the offscreen platform." >&2
  export QT_QPA_PLATFORM=offscreen
fi
./build/bin/busim --quiet --announce 3 &
busim_pid=$!
trap 'kill "$busim_pid" 2>/dev/null || true' EXIT
./build/bin/tavix
