#!/bin/sh
# A program of the project run from a terminal as a user would, in an empty folder of its own:
#   command-line.sh help <program> [argument...]     --help prints the usage on standard output and ends at once
#                                                    with 0, whatever arguments follow it
#   command-line.sh unknown <program> [argument...]  an option it does not know is refused on standard error with
#                                                    the usage line and a non-zero exit, at once
# In neither case does the program write anything into the folder it was started in, nor run its work: a
# program still running after a minute has taken the option for something else and fails.
set -u
mode=$1
program=$2
shift 2
work=$(mktemp -d)
data=$(mktemp -d)
logs=$(mktemp -d)
trap 'rm -rf "$work" "$data" "$logs"' EXIT
fail() { echo "FAIL: $(basename "$program") $mode: $*"; exit 1; }

case "$mode" in
help) option=--help ;;
unknown) option=--no-such-option ;;
*) fail "no such mode" ;;
esac
# The program itself, were it to start, keeps its files in a folder of the test's own.
(cd "$work" && TAVIX_DATA_DIR=$data QT_QPA_PLATFORM=offscreen timeout 60 "$program" "$option" "$@" \
    >"$logs/out" 2>"$logs/err")
status=$?
cat "$logs/out" "$logs/err"
[ "$status" -ne 124 ] || fail "still running after a minute: it took $option for something else"
case "$mode" in
help)
    [ "$status" -eq 0 ] || fail "exit status $status"
    grep -q '^Usage: ' "$logs/out" || fail "no usage on standard output"
    ;;
unknown)
    [ "$status" -ne 0 ] || fail "exit status 0"
    grep -q 'no-such-option' "$logs/err" || fail "the option is not named on standard error"
    grep -q '^Usage: ' "$logs/err" || fail "no usage line on standard error"
    ;;
esac
written=$(ls -A "$work")
[ -z "$written" ] || fail "wrote into the folder it was started in: $written"
echo "passed"
