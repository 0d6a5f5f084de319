#!/usr/bin/env bash
# Fails when a source file includes a folder of src/ that its library does not declare.
# usage: check_layers.sh SRC_DIR LAYERS_FILE
# LAYERS_FILE holds one line per library: "name:folder,folder,..." (itself and what it links).
set -u
src="$1"
layers=$(realpath "$2")
cd "$src" || exit 1
grep -rn --include='*.cpp' --include='*.hpp' '^[[:space:]]*#include "[^"]*/' . |
  awk -v layers="$layers" '
    BEGIN {
      while ((getline line < layers) > 0) {
        split(line, p, ":"); allowed[p[1]] = "," p[2] ","
      }
    }
    {
      file = $0; sub(/^\.\//, "", file); sub(/:.*/, "", file)
      rest = $0; sub(/^[^:]*:/, "", rest); lineno = rest; sub(/:.*/, "", lineno)
      inc = rest; sub(/^[^"]*"/, "", inc); sub(/".*/, "", inc)
      owner = file; sub(/\/.*/, "", owner)
      top = inc; sub(/\/.*/, "", top)
      if (!(owner in allowed) || !(top in allowed)) next
      if (index(allowed[owner], "," top ",") == 0) {
        print file ":" lineno ": includes " inc ", but " owner " does not link " top
        bad = 1
      }
    }
    END { if (!bad) print "ok"; exit bad }'
