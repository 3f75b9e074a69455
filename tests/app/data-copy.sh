#!/bin/sh
# The build's copy of the shipped files (cmake/TavixCopyData.cmake), which runs while tests of the same folder read
# them: a file that did not change is left as it is, a changed one is replaced at once by a whole new file, a schema
# step that data/ no longer has goes, and nothing stays behind in the staging folder.
#   data-copy.sh <cmake> <TavixCopyData.cmake> <data folder>
set -u
cmake=$1
script=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R "$3" "$work/data"
copy() {
    "$cmake" -DSOURCE="$work/data" -DDESTINATION="$work/bin" -DSTAGING="$work/staging" -P "$script" >/dev/null ||
        fail "the copy failed"
}
fail() {
    echo "data-copy: $*" >&2
    exit 1
}
# inode and modification time
identity() { stat -c '%i %Y' "$1"; }

copy
diff -r "$work/data" "$work/bin" >/dev/null || fail "the first copy differs from data/"

texts=language/ZanEng.ini
step=$(cd "$work/bin/Database/schema" && ls -d step-* | head -n 1)
sql=$(cd "$work/bin" && ls "Database/schema/$step"/*.sql | head -n 1)
touch -d 2001-01-01 "$work/bin/$texts" "$work/bin/$sql"
unchangedText=$(identity "$work/bin/$texts")
unchangedStep=$(identity "$work/bin/$sql")
copy
[ "$(identity "$work/bin/$texts")" = "$unchangedText" ] || fail "an unchanged file was written again"
[ "$(identity "$work/bin/$sql")" = "$unchangedStep" ] || fail "an unchanged schema step was written again"

echo "; edited" >>"$work/data/$texts"
mkdir "$work/bin/Database/schema/step-999"
echo "select 1;" >"$work/bin/Database/schema/step-999/10-gone.sql"
echo "select 1;" >"$work/bin/$(dirname "$sql")/99-gone.sql"
copy
cmp -s "$work/data/$texts" "$work/bin/$texts" || fail "a changed file was not copied"
[ "$(stat -c %i "$work/bin/$texts")" != "${unchangedText%% *}" ] || fail "a changed file was rewritten in place"
[ ! -e "$work/bin/Database/schema/step-999" ] || fail "a step data/ does not have stayed"
[ ! -e "$work/bin/$(dirname "$sql")/99-gone.sql" ] || fail "a step file data/ does not have stayed"
[ -z "$(ls -A "$work/staging")" ] || fail "the staging folder is not empty"
diff -r "$work/data" "$work/bin" >/dev/null || fail "the copy differs from data/"
echo "data-copy: passed"
