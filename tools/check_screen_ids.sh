#!/usr/bin/env bash
# Fails when a screen's name or number stands in src/ outside the id list.
# usage: check_screen_ids.sh SRC_DIR
# A line may say "not a screen name" when a text only looks like one (a menu label).
set -u
src="$1"
ids="$src/shell/screen_ids.hpp"
names=$(sed -n 's/^[[:space:]]*X(\([A-Za-z_0-9]*\), .*/\1/p' "$ids")
[ -n "$names" ] || { echo "no screen names found in $ids"; exit 1; }

files=$(find "$src" \( -name '*.cpp' -o -name '*.hpp' \) ! -path "$ids" ! -path "$src/platform/*")
pattern=$(printf '"%s"\n' $names | paste -sd'|')
bad=0
if out=$(grep -nE "$pattern" $files | grep -v 'not a screen name'); then
  echo "screen names as text:"; echo "$out"; bad=1
fi
# Where a screen is held or handed on: a target field, a screen change, a size.
held='(StanzaPrecedente|Stanza|stanza|RoomGoto|RoomDefinita|RoomRitorno|room|[A-Za-z]+_ROOM|k[A-Za-z]*Room)[[:space:]]*(=|==|!=)[[:space:]]*[0-9]'
calls='(gotoScreen|setScreenSize|screenSize|onScreen|MENU_TOUCH|APRI_CON_OVERLAY|AVVIA_ANIMA_BACK[A-Z_]*|GO_ROOM[A-Z_]*|ROOM_GOTO)\(((e|engine\(\)),[[:space:]]*)?[0-9]'
if out=$(grep -nE "(^|[^A-Za-z_])($held|$calls)" $files); then
  echo "screen numbers outside the id list:"; echo "$out"; bad=1
fi
[ "$bad" -eq 0 ] && echo ok
exit "$bad"
