#!/usr/bin/env bash
# Checks that the fuzz target's seeds reach every registered reply unit, from what the target printed when it ran
# the seeds once each with -print_coverage=1: every function a registration names (a family's reply entry, a
# keeper of the dispatcher's own answers, an open window's handler, the dispatcher) and every store of the unit
# (a free function whose name says it stores, saves, keeps or shows what an answer says: Store..., Save...,
# Keep..., Show...) ran at least once.
#
#   check-reach.sh <units> <coverage log>    <units>: what tools/fuzz/gather-reply-codes.sh --units printed
#
# Prints one line per unit (functions reached of all it has) and every function it misses; fails on a miss that
# tools/fuzz/known-unreached.txt does not list, and on a listed function that the seeds reach or that is no store
# of a unit.
set -euo pipefail
units=$(realpath "$1")
coverage=$(realpath "$2")
cd "$(dirname "$0")/../.."

awk -F'\t' '
    # The stores known to be missed: "<file> <function>", comments and empty lines aside.
    FILENAME == ARGV[1] {
        if ($0 !~ /^#/ && NF > 0) {
            split($0, fields, " ")
            known[fields[1] SUBSEP fields[2]] = 1
        }
        next
    }
    # The coverage lines: "COVERED_FUNC: hits: N edges: a/b name(args) /path/src/file.cpp:line".
    FILENAME == ARGV[2] {
        if ($0 !~ /^(UN)?COVERED_FUNC: hits: [0-9]+ .*\/src\/[^ ]*:[0-9]+$/)
            next
        split($0, words, " ")
        hits = words[3]
        file = $0
        sub(/^.* /, "", file)
        sub(/:[0-9]+$/, "", file)
        sub(/^.*\/src\//, "src/", file)
        name = $0
        sub(/^(UN)?COVERED_FUNC: hits: [0-9]+ edges: [0-9]+\/[0-9]+ /, "", name)
        gsub(/\(anonymous namespace\)::/, "", name)
        sub(/[(<].*/, "", name)
        sub(/.* /, "", name)   # a template function is printed with its return type
        sub(/.*::/, "", name)
        key = file SUBSEP name
        instrumented[key] = 1
        instrumented_file[file] = 1
        if (hits > 0)
            ran[key] = 1
        next
    }
    $1 == "unit" { label[$2] = $3 " (" $4 ")"; order[++units] = $2 }
    $1 == "func" {
        name = $5
        sub(/.*::/, "", name)   # a member function is printed by its name alone
        key = $3 SUBSEP name
        required = $6 == "named" || ($5 !~ /::/ && name ~ /^(Store|Save|Keep|Show)[A-Z0-9]/)
        # A function the compiler put inline into its callers has no coverage of its own: its callers tell.
        if (!required || (!(key in instrumented) && ($3 in instrumented_file)))
            next
        total[$2]++
        if (key in known)
            still_a_store[key] = 1
        if (key in ran) {
            reached[$2]++
            if (key in known)
                missed[$2] = missed[$2] "\n    " $5 " (" $3 ":" $4 ") is reached: take it off known-unreached.txt"
        } else if (key in known) {
            listed[$2]++
        } else {
            missed[$2] = missed[$2] "\n    " $5 " (" $3 ":" $4 ")" ($3 in instrumented_file ? "" : ", not instrumented")
        }
    }
    END {
        status = 0
        for (i = 1; i <= units; i++) {
            u = order[i]
            printf "reply unit %-40s %3d of %3d reached%s%s\n", label[u], reached[u], total[u],
                   listed[u] ? sprintf(" (%d known-unreached)", listed[u]) : "", missed[u]
            if (missed[u] != "")
                status = 1
        }
        for (key in known)
            if (!(key in still_a_store)) {
                split(key, parts, SUBSEP)
                print "known-unreached.txt lists " parts[2] " (" parts[1] "), which is no store of a reply unit"
                status = 1
            }
        exit status
    }
' tools/fuzz/known-unreached.txt "$coverage" "$units"
