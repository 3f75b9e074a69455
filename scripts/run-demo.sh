#!/usr/bin/env bash
# Installs what is needed, builds the program and the bus simulator and starts both. Everything speaks on
# loopback only: the program's new project holds the PC address 127.0.0.1, the simulated devices answer from
# 127.0.0.2 on the bus port 6000 and announce themselves every few seconds (the program lists the few that no
# reply unit takes before any search; a search finds them all). The offered account: admin, password admin. A
# simulated touch screen listens on 127.0.0.3, port 9000, for the designer's upload window. The simulator stops
# when the program ends.
# The demo's project lives in a fresh folder of its own, removed at the end like the simulated devices: it
# never touches the user's data folder (~/.local/share/tavix).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/configure.sh
cmake --build --preset dev --target tavix busim

data=$(mktemp -d -t tavix-demo.XXXXXX)
busim_pid=""
cleanup() {
  [ -n "$busim_pid" ] && kill "$busim_pid" 2>/dev/null || true
  rm -rf "$data"
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting with the offscreen platform." >&2
  export QT_QPA_PLATFORM=offscreen
fi
./build/bin/busim --quiet --announce 3 --touch-screen 127.0.0.3 &
busim_pid=$!
# No USB IR learner here: the learner window talks to the scripted one.
export TAVIX_IR_LEARNER=scripted
./build/bin/tavix --data-dir "$data"
