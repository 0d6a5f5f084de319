#!/usr/bin/env bash
# The source checks catch what they guard against: a copy of src/ with an include of a
# later subsystem in the shell, and one with a screen named by text and by number.
set -u
tools="$1"; src="$2"; layers="$3"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$tools/check_layers.sh" "$src" "$layers" >/dev/null || fail "the tree as it is breaks the layers"
"$tools/check_screen_ids.sh" "$src" >/dev/null || fail "the tree as it is names screens outside the ids"

cp -r "$src" "$dir/layers"
printf '#include "settings/settings_actions.hpp"\n' >> "$dir/layers/shell/navigation.cpp"
out=$("$tools/check_layers.sh" "$dir/layers" "$layers") && fail "a shell include of settings passed"
grep -q 'shell/navigation.cpp:.*settings/settings_actions.hpp' <<<"$out" || fail "no line names the include: $out"

cp -r "$src" "$dir/names"
printf 'void f(Engine& e) { e.gotoScreen("MAIN_HOME"); }\n' >> "$dir/names/home/MAIN_HOME.cpp"
"$tools/check_screen_ids.sh" "$dir/names" >/dev/null && fail "a screen name as text passed"

cp -r "$src" "$dir/numbers"
printf 'void f(Engine& e) { global(e).StanzaPrecedente = 12; }\n' >> "$dir/numbers/body/DIETA_INGRESSO.cpp"
"$tools/check_screen_ids.sh" "$dir/numbers" >/dev/null && fail "a screen number passed"
echo ok
