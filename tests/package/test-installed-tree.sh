#!/usr/bin/env bash
# The Debian package as a user gets it: its file list and dependencies, then its program started from the
# unpacked tree with every shipped file read-only and a fresh home, up to the log-in dialog. The shipped files
# must be unchanged afterwards and the project must have been made in the home's data folder.
# Usage: tests/package/test-installed-tree.sh <build folder>   (after `cpack -G DEB` in it)
set -euo pipefail
build=${1:-build}
debs=("$build"/package/tavix_*.deb)
deb=${debs[0]}
[ -f "$deb" ] || { echo "no package in $build/package" >&2; exit 1; }

work=$(mktemp -d)
tavix_pid=""
cleanup() {
  [ -n "$tavix_pid" ] && kill "$tavix_pid" 2>/dev/null || true
  chmod -R u+w "$work"
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for file in ./usr/bin/tavix ./usr/share/tavix/Database/schema/step-001/10-foundation.sql \
            ./usr/share/tavix/language/ZanChn.ini ./usr/share/tavix/language/ZanEng.ini \
            ./usr/share/tavix/Eng/frmLogIn.ini ./usr/share/tavix/Chn/frmLogIn.ini \
            ./usr/share/applications/tavix.desktop ./usr/share/icons/hicolor/scalable/apps/tavix.svg \
            ./usr/share/icons/hicolor/48x48/apps/tavix.png ./usr/share/icons/hicolor/256x256/apps/tavix.png; do
  grep -qx "$file" <<<"$contents" || fail "the package lacks $file"
done
grep -q "Database/Environment.db\|language/Default.ini" <<<"$contents" && fail "the package holds a user's file"
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6sql6-sqlite libqt6serialport6 qt6-qpa-plugins qt6-translations-l10n \
               fonts-noto-cjk; do
  grep -q "$package" <<<"$depends" || fail "the package does not depend on $package: $depends"
done

tree="$work/root"
dpkg-deb -x "$deb" "$tree"
program="$tree/usr/bin/tavix"
desktop-file-validate "$tree/usr/share/applications/tavix.desktop" || fail "the desktop entry is not valid"

# Without any display: the answers are for a terminal.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version)
[[ "$version" == "tavix "[0-9]* ]] || fail "--version answered '$version'"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help | grep -q -- "--data-dir" || fail "--help"
refusal=$(QT_QPA_PLATFORM=offscreen "$program" --no-such-option 2>&1) && fail "an unknown option was taken"
grep -q "Unknown option 'no-such-option'" <<<"$refusal" || fail "an unknown option: $refusal"

snapshot() { (cd "$tree" && find . -type f -print0 | sort -z | xargs -0 sha1sum); }
before=$(snapshot)
chmod -R a-w "$tree"

# Starts the unpacked program with a fresh home and the given arguments; true once it shows the log-in dialog.
reaches_login() {
  local home=$1 log=$2
  shift 2
  mkdir -p "$home"
  env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u TAVIX_DATA_DIR HOME="$home" QT_QPA_PLATFORM=offscreen \
    QT_LOGGING_RULES="tavix.startup.info=true" "$program" "$@" >"$log" 2>&1 &
  tavix_pid=$!
  local shown=1
  for _ in $(seq 1 300); do
    if grep -q "log-in dialog shown" "$log"; then shown=0; break; fi
    kill -0 "$tavix_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$tavix_pid" 2>/dev/null || true
  wait "$tavix_pid" 2>/dev/null || true
  tavix_pid=""
  cat "$log"
  [ $shown -eq 0 ]
}

# The user's standard data folder.
reaches_login "$work/home" "$work/first.log" || fail "the installed program did not reach the log-in dialog"
grep -q "shipped files: $tree/usr/share/tavix " "$work/first.log" || fail "shipped files not from share/tavix"
[ -f "$work/home/.local/share/tavix/Database/Environment.db" ] || fail "no project in the user's data folder"

# A folder of one's choice.
reaches_login "$work/home2" "$work/second.log" --data-dir "$work/chosen" || fail "--data-dir did not start"
[ -f "$work/chosen/Database/Environment.db" ] || fail "no project in the folder given by --data-dir"
[ ! -e "$work/home2/.local/share/tavix" ] || fail "--data-dir still wrote into the user's data folder"

chmod -R u+w "$tree"
[ "$(snapshot)" == "$before" ] || fail "the shipped files changed"
echo "installed tree: OK"
