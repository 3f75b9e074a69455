#!/usr/bin/env bash
# Gathers the operation codes the receive path tells apart and keeps them in the fuzz dictionary, so that the
# fuzzer tries every family's replies and not only those someone wrote down.
#
# The codes are the 16-bit constants (0x followed by four hex digits) of the reply code: the dispatcher's files,
# every file of a family whose name says it receives (reply, unitRec, receive) and every file that defines a
# family's reply entry (ReceiveUDPOf..., Rec...Reply, Process...Reply). A mask or a colour among them costs the
# fuzzer one useless dictionary word; a missing reply code costs it a whole family.
#
#   gather-reply-codes.sh          rewrites the generated part of tools/fuzz/fuzz_receive.dict
#   gather-reply-codes.sh --check  lists the codes the dictionary lacks and fails when there are any
set -euo pipefail
cd "$(dirname "$0")/../.."
dict=tools/fuzz/fuzz_receive.dict
marker='# Reply codes gathered by tools/fuzz/gather-reply-codes.sh (generated below this line, do not edit).'

reply_files() {
    {
        find src/comm src/mainwindow src/devices -name '*.cpp' | grep -iE '/[^/]*(reply|unitrec|receiv|dispatch)[^/]*$'
        grep -rlE 'void (ReceiveUDPOf[A-Za-z]*|Rec[A-Za-z]*Reply|Process[A-Za-z]*Reply)\(' src/devices src/mainwindow \
            --include='*.cpp'
    } | sort -u
}

# One code a line, upper-case hex without 0x, sorted.
gathered_codes() {
    reply_files | xargs grep -ohE '\b0x[0-9A-Fa-f]{4}\b' | cut -c3- | tr 'a-f' 'A-F' | sort -u
}

dictionary_codes() {
    grep -oE '^op_[0-9A-F]{4}=' "$dict" | cut -c4-7 | sort -u
}

if [ "${1:-}" = "--check" ]; then
    missing=$(comm -23 <(gathered_codes) <(dictionary_codes))
    if [ -n "$missing" ]; then
        echo "fuzz_receive.dict lacks these reply codes (run tools/fuzz/gather-reply-codes.sh):" >&2
        echo "$missing" | tr '\n' ' ' >&2
        echo >&2
        exit 1
    fi
    exit 0
fi

# The written part stays; the generated part is made again from what it does not hold already.
written=$(sed "/^$(printf '%s' "$marker" | sed 's/[].[*^$/]/\\&/g')\$/,\$d" "$dict")
{
    printf '%s\n' "$written"
    printf '%s\n' "$marker"
    comm -23 <(gathered_codes) <(printf '%s\n' "$written" | grep -oE '^op_[0-9A-F]{4}=' | cut -c4-7 | sort -u) |
        while read -r code; do
            printf 'op_%s="\\x%s\\x%s"\n' "$code" "${code:0:2}" "${code:2:2}"
        done
} >"$dict.new"
mv "$dict.new" "$dict"
