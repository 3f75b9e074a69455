#!/usr/bin/env bash
# moc as every build here runs it: the real moc ($1) with only the include folders under the source ($2)
# and build ($3) folders, the rest of its arguments as given. moc reads every header a class's header includes,
# for a window some 400 Qt headers and 2 s of processor time a class; the project's classes need none of them:
# for every class here it writes the same code, but for the headers that Qt's own headers ask it to include
# (Q_MOC_INCLUDE), which the compiler reaches through the class's header anyway.
set -euo pipefail
moc=$1
source=$2
build=$3
shift 3
args=()
for arg; do
    if [[ $arg == -I* && ${arg#-I} != "$source"* && ${arg#-I} != "$build"* ]]; then
        continue
    fi
    args+=("$arg")
done
exec "$moc" "${args[@]}"
