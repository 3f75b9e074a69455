#!/usr/bin/env bash
# Keeps the fuzz dictionary's reply codes in step with what the receive path answers, so that the fuzzer tries
# every family's replies and not only those someone wrote down.
#
# The reply units are what the families and the main window register with the dispatcher at start-up (reply
# entries by device area, keepers of the dispatcher's own answers, handlers of open windows) and the dispatcher's
# own cases; tools/fuzz/reply-units.awk follows each from its registration through the functions it names and
# gathers its 16-bit constants. A mask or a colour among them costs the fuzzer one useless dictionary word; a
# missing reply code costs it a whole unit.
#
#   gather-reply-codes.sh          rewrites the generated part of tools/fuzz/fuzz_receive.dict
#   gather-reply-codes.sh --check  fails naming every registered unit whose codes the dictionary lacks, that has
#                                  no code at all, or whose registration names no function of the sources
#   gather-reply-codes.sh --units  prints the units (reply-units.awk's lines), for the fuzz run's seeds and checks
set -euo pipefail
cd "$(dirname "$0")/../.."
dict=tools/fuzz/fuzz_receive.dict
marker='# Reply codes gathered by tools/fuzz/gather-reply-codes.sh (generated below this line, do not edit).'

units() {
    find src -name '*.cpp' | LC_ALL=C sort | xargs awk -f tools/fuzz/reply-units.awk
}

# "<unit number>\t<unit's name>\t<code>" for every code of every unit, units in registration order, codes sorted.
unit_codes() {
    awk -F'\t' '$1 == "unit" { name[$2] = $3 " (" $4 ")" } $1 == "code" { print $2 "\t" name[$2] "\t" $3 }' <<<"$1" |
        LC_ALL=C sort -t$'\t' -k1,1n -k3,3
}

dictionary_codes() {
    grep -oE '^op_[0-9A-F]{4}=' "$1" | cut -c4-7 | LC_ALL=C sort -u
}

case "${1:-}" in
--units)
    units
    exit 0
    ;;
--check)
    found=$(units)
    in_dict=$(dictionary_codes "$dict")
    status=0
    while IFS=$'\t' read -r kind unit label file; do
        [ "$kind" = unit ] || continue
        codes=$(awk -F'\t' -v u="$unit" '$1 == "code" && $2 == u { print $3 }' <<<"$found" | LC_ALL=C sort)
        if grep -qP "^lost\t$unit$" <<<"$found"; then
            echo "the reply unit of $label ($file) names no function the sources define" >&2
            status=1
        elif [ -z "$codes" ]; then
            echo "the reply unit of $label ($file) has no code the gatherer sees" >&2
            status=1
        fi
        missing=$(comm -23 <(printf '%s\n' "$codes" | grep .) <(printf '%s\n' "$in_dict") | tr '\n' ' ')
        if [ -n "$missing" ]; then
            echo "fuzz_receive.dict lacks codes of the reply unit of $label ($file): $missing" >&2
            status=1
        fi
    done <<<"$found"
    [ $status -eq 0 ] || echo "(run tools/fuzz/gather-reply-codes.sh)" >&2
    exit $status
    ;;
"") ;;
*)
    echo "usage: $0 [--check | --units]" >&2
    exit 2
    ;;
esac

# The written part stays; the generated part is made again, each unit's codes that no earlier line holds under
# the unit's name.
found=$(units)
written=$(sed "/^$(printf '%s' "$marker" | sed 's/[].[*^$/]/\\&/g')\$/,\$d" "$dict")
{
    printf '%s\n' "$written"
    printf '%s\n' "$marker"
    unit_codes "$found" | awk -F'\t' -v written="$(printf '%s\n' "$written" | grep -oE '^op_[0-9A-F]{4}=' | cut -c4-7)" '
        BEGIN { n = split(written, w, "\n"); for (i = 1; i <= n; i++) have[w[i]] = 1 }
        !($3 in have) {
            have[$3] = 1
            if ($1 != unit) { unit = $1; print "# " $2 }
            printf "op_%s=\"\\x%s\\x%s\"\n", $3, substr($3, 1, 2), substr($3, 3, 2)
        }'
} >"$dict.new"
mv "$dict.new" "$dict"
