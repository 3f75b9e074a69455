#!/usr/bin/env bash
# Compiler launcher of scripts/check-unity.sh: checks a source for errors only and leaves an empty object
# behind, so that the libraries a failing one feeds still get checked. A failure is reported on stderr as
# "UNITY-CHECK-FAILED <object>".
out="" prev=""
for arg in "$@"; do
  [ "$prev" = "-o" ] && out=$arg
  prev=$arg
done
"$@" -fsyntax-only || echo "UNITY-CHECK-FAILED $out" >&2
[ -n "$out" ] && echo "int unity_check_placeholder_$RANDOM$RANDOM;" | "$1" -x c++ -c -o "$out" - 2>/dev/null
exit 0
