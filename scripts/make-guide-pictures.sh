#!/usr/bin/env bash
# Makes the pictures of the installer's guide (docs/USER-GUIDE.md) into docs/pictures/: the gallery renders the
# windows below in English, offscreen, and each chosen view is copied under the guide's name and optimised with
# optipng, which it needs (apt install optipng). Run it again after a window changes; the folder then holds exactly
# these files. The pictures are committed: neither CI nor the tests run this script.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v optipng >/dev/null; then
  echo "This script needs optipng (apt install optipng) to keep the pictures small." >&2
  exit 1
fi

# The guide's name, then the gallery's file (window name, view, language, page).
pictures=(
  "main-window             frmMainZanVelmora-Eng.png"
  "dimmer-editor           frmQueControl-Eng-tabsheetQue.png"
  "panel-editor            frmPanel-604-Eng.png"
  "sensor-editor           frm12ChannelSensor-Eng-tabsheetConfig.png"
  "timer-editor            frmTimer-104-Eng.png"
  "logic-editor            frmLogicDevice-1102-Eng.png"
  "security-editor         frmNewSecu-area-Eng.png"
  "ir-editor               frmRemoteSender-306-Eng.png"
  "room-division           frmRoomDivision-200-Eng.png"
  "rs485-converter         frmRS232To485-1011-switches-Eng.png"
  "eib-converter           frmEIB-1001-Eng.png"
  "target-editor           frmEditGroupMember-Eng.png"
  "backup-window           frmDataBackup-Eng.png"
  "designer                frmEditImage-room-open-Eng.png"
  "designer-scenes         frmEditImageQue-scene-targets-Eng.png"
  "designer-upload         frmPCToTouchScreen-chosen-Eng.png"
)

./scripts/configure.sh >/dev/null
cmake --build --preset dev --target tavix_gallery

forms=()
for entry in "${pictures[@]}"; do
  read -r _ file <<<"$entry"
  form=${file%%-*}
  [[ " ${forms[*]} " == *" $form "* ]] || forms+=("$form")
done

rendered=$(mktemp -d -t tavix-guide-pictures.XXXXXX)
trap 'rm -rf "$rendered"' EXIT
# The gallery also reports layout problems (the test run fails on them); the pictures are taken either way.
QT_QPA_PLATFORM=offscreen ./build/bin/tavix_gallery "$rendered" "${forms[@]}" >/dev/null || true

mkdir -p docs/pictures
rm -f docs/pictures/*.png
for entry in "${pictures[@]}"; do
  read -r name file <<<"$entry"
  if [ ! -f "$rendered/$file" ]; then
    echo "The gallery drew no $file (for $name.png)." >&2
    exit 1
  fi
  cp "$rendered/$file" "docs/pictures/$name.png"
done
optipng -quiet -o5 -strip all docs/pictures/*.png
du -ch docs/pictures/*.png | tail -1
