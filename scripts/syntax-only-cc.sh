#!/usr/bin/env bash
# Compiler launcher of scripts/check-unity.sh: checks a source for errors only and leaves an empty object
# behind, so that the libraries a failing one feeds still get checked (a failing batch's object is dated 1970,
# so the next run checks it again). A failure is reported on stderr as "UNITY-CHECK-FAILED <object>".
out="" prev=""
for arg in "$@"; do
  [ "$prev" = "-o" ] && out=$arg
  prev=$arg
done
failed=0
"$@" -fsyntax-only || failed=1
[ -n "$out" ] && echo "int unity_check_placeholder_$RANDOM$RANDOM;" | "$1" -x c++ -c -o "$out" - 2>/dev/null
if [ "$failed" -eq 1 ]; then
  echo "UNITY-CHECK-FAILED $out" >&2
  # Older than any source, so that the next run checks this batch again.
  [ -n "$out" ] && touch -d @0 "$out"
fi
exit 0
