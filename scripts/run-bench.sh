#!/usr/bin/env bash
# Builds and runs the benchmark (tools/bench) in a network namespace of its own, so that its bus port is free and
# nothing it sends leaves the namespace. Arguments go to the benchmark: a count of round trips (default 2000) for
# every phase, or one phase: --requests N, --reads ROUNDS, --search DEVICES, --idle SECONDS [DEVICES],
# --restore ROUNDS, --write ROUNDS, --dispatch N.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/configure.sh >/dev/null
cmake --build --preset dev --target tavix_bench busim tavix_data
exec ./scripts/in-netns.sh ./build/bin/tavix_bench "$@"
