#!/usr/bin/env bash
# Builds the receive-path fuzz target (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) in
# build-fuzz/ (the preset "fuzz" of CMakePresets.json), checks that its seeds reach every registered reply unit, runs it for FUZZ_SECONDS (60 by default)
# with leak detection off, then a short run over the corpus with leak detection on. Any finding fails the run;
# the input that caused it is kept in build-fuzz/artifacts/. Beside the receive path's run (on a second processor),
# the serial-string target (fuzz_hex_list) runs 20 s, then the touch-screen file target (fuzz_screen_files) 20 s.
# Prints the rate (inputs per second) and the coverage reached.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-60}"

cmake --preset fuzz
cmake --build --preset fuzz

target=./build-fuzz/bin/fuzz_receive
corpus=build-fuzz/corpus
seeds=build-fuzz/seeds
artifacts=build-fuzz/artifacts
rm -rf "$seeds"
mkdir -p "$corpus" "$seeds" "$artifacts"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Seeds: byte 0 picks the path (0 datagram, 1 serial stream, 2 and 5 frames, 3 while a request waits, 4 one
# reply unit), byte 1 the state. The target writes one for every reply unit and every registered family, and one
# for every code of every reply unit that the dispatcher's registrations reach (gather-reply-codes.sh --units).
search='\xAA\xAA\x0B\x01\xFE\xFF\xFE\x00\x0E\xFF\xFF\xFC\x37'
printf "\x00\x00\x7F\x00\x00\x02ZANVELMORA${search}" >"$seeds/seed-datagram"
printf "\x01\x03\x55${search}${search}" >"$seeds/seed-serial"
printf "\x05\x00\x20\x01\x14\x02\x58\x00\x0F\x01\xFE%s\x02\x05\x00\x00" "Hall                " >"$seeds/seed-remark"
printf "\x05\x30\x0D\x01\x14\x02\x58\xF0\x04\x01\xFE\x01\x02\x03\x04\x05\x06\x07\x08\x00\x00" >"$seeds/seed-mac"
# Path 5 routes a frame by its sender's type: a scene-level reply of a dimmer (area 1) that is listed.
printf "\x05\x00\x0F\x01\x0A\x70\x01\x00\x01\x01\xFE\x02\x03\x00\x05\x00\x00" >"$seeds/seed-dimmer"
# The same path with the windows open: a 12-channel dimmer's zone configuration.
printf "\x05\x88\x14\x01\x0A\x00\x07\x00\x05\x01\xFE\x01\x0A\x00\x00\x02\x01\x01\x02\x02\x00\x00" >"$seeds/seed-dimmer-list"
# A wall panel's HVAC connection state (0xE0E9, object 3) for the panel family's entry.
printf "\x05\x00\x10\x01\x28\x00\xAC\xE0\xE9\x01\xFE\xF8\x03\x07\xFF\xFF\x00\x00" >"$seeds/seed-panel"
units=build-fuzz/reply-units.txt
tools/fuzz/gather-reply-codes.sh --units >"$units"
TAVIX_FUZZ_SEEDS="$seeds" TAVIX_FUZZ_REPLY_UNITS="$units" "$target" >/dev/null 2>&1

# Every registered reply unit is reached: the seeds once each, with what each function ran printed at the end.
ASAN_OPTIONS="detect_leaks=0:abort_on_error=1" \
  "$target" -runs=0 -print_coverage=1 -artifact_prefix="$artifacts/" "$seeds" >build-fuzz/reach.log 2>&1 \
  || { tail -n 60 build-fuzz/reach.log; exit 1; }
tools/fuzz/check-reach.sh "$units" build-fuzz/reach.log >build-fuzz/reach.txt \
  || { grep -B1 '^    ' build-fuzz/reach.txt; echo "fuzz: the seeds miss reply units (build-fuzz/reach.txt)"; exit 1; }

# The two short targets run beside the receive path's run when there is a processor for them.
run_short_targets() {
  # The converters' typed serial strings: a short run of their own target (no corpus to keep).
  hexlog=build-fuzz/fuzz-hex-list.log
  mkdir -p build-fuzz/corpus-hex-list
  printf '\x18 1, 2 ,ff,' >build-fuzz/corpus-hex-list/seed-list
  printf '\x04ABCD<CR>' >build-fuzz/corpus-hex-list/seed-text
  ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" ./build-fuzz/bin/fuzz_hex_list -max_total_time=20 -max_len=256 \
    -artifact_prefix="$artifacts/" build-fuzz/corpus-hex-list >"$hexlog" 2>&1 || { tail -n 60 "$hexlog"; return 1; }

  # The files received from a touch screen: byte 0 picks the reader (0 INI form, 1 text form, 2 room list, 3 icon
  # list).
  screenlog=build-fuzz/fuzz-screen-files.log
  mkdir -p build-fuzz/corpus-screen-files
  printf '\x00[AllCount]\r\nLampCount=1\r\nSceneCount=1\r\n[Lamp1]\r\nPointX=1\r\nPointY=2\r\nSubNetID=1\r\nDeviceID=2\r\nLoopOrder=3\r\nLight=4\r\nStartTime=5\r\nCloseTime=6\r\nRemark=a\r\nRemarkShow=1\r\nIconID=1\r\n[Scene1]\r\nOpenRemark=o\r\nCloseRemark=NULL\r\nSceneMode=1\r\nCommandCount=1\r\n[Scene1Element1]\r\nCommandType=8\r\nSubnetID=1\r\nDeviceID=2\r\nLParam=3\r\nCParam=4\r\nRParam=5\r\n' \
    >build-fuzz/corpus-screen-files/seed-ini
  printf '\x011\r\n#LightState*1\r\n1\r\n2\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\na,1\r\n1\r\n#EndLight\r\n#ZoneState*1\r\no\r\n0\r\n1,2,3,4,5,4\r\n#EndZone\r\n#SceneType\r\n1\r\nNULL\r\n#EndSceneType\r\n' \
    >build-fuzz/corpus-screen-files/seed-text
  printf '\x021,Hall|2,Bath|' >build-fuzz/corpus-screen-files/seed-room-list
  printf '\x031,Lamp1On.bmp,Lamp1Off.bmp,1\r\n2,A.bmp,B.bmp\r\n' >build-fuzz/corpus-screen-files/seed-icon-list
  ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" ./build-fuzz/bin/fuzz_screen_files -max_total_time=20 -max_len=2048 \
    -artifact_prefix="$artifacts/" build-fuzz/corpus-screen-files >"$screenlog" 2>&1 || { tail -n 60 "$screenlog"; return 1; }
}
if [ "$(nproc)" -ge 2 ]; then
  run_short_targets &
  short_targets=$!
else
  run_short_targets
  short_targets=""
fi

log=build-fuzz/fuzz.log
status=0
ASAN_OPTIONS="quarantine_size_mb=16:detect_leaks=0:abort_on_error=1" \
  "$target" -max_total_time="$seconds" -max_len=2048 -detect_leaks=0 -print_final_stats=1 \
  -dict=tools/fuzz/fuzz_receive.dict -artifact_prefix="$artifacts/" "$corpus" "$seeds" >"$log" 2>&1 || status=$?
[ "$status" -eq 0 ] || { [ -z "$short_targets" ] || kill "$short_targets" 2>/dev/null; tail -n 60 "$log"; exit "$status"; }

# Leaks: every input of the corpus and every seed once more, with leak detection.
ASAN_OPTIONS="quarantine_size_mb=16:detect_leaks=1:abort_on_error=1" \
  "$target" -runs=0 -detect_leaks=1 -artifact_prefix="$artifacts/" "$corpus" "$seeds" >build-fuzz/leaks.log 2>&1 \
  || { tail -n 60 build-fuzz/leaks.log; exit 1; }

runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)
features=$(grep -o 'ft: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)
[ -z "$short_targets" ] || wait "$short_targets"

echo "fuzz: ${runs} inputs in ${seconds} s, ${rate} inputs/s, coverage ${coverage} edges (${features} features), no finding, no leak"
