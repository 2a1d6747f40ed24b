#!/usr/bin/env bash
# Fails when a file of src/ includes a header from a folder its layer may not use.
# Layers, lowest first: platform and core (settings, state, texts, code page 860,
# numbers as text), which do not see each other; the engine (circuit, analysis, its
# solver and its poles and zeros) and the toolkit, which do not see each other either; then the program's folders
# in one order, each using only those before it: program (the context and the state it
# gathers), toolbar, editor, plot, files, analysis_views, shell; the front ends (app, cli,
# web). The keys, the window and browser backends and the font generator under platform/
# also use core's code page 860.
set -euo pipefail
cd "$(dirname "$0")/../src"

engine="core circuit analysis analysis/solver analysis/poles"
lower="platform core circuit analysis analysis/solver analysis/poles toolkit"
# The program's folders, lowest first.
program_order=(program toolbar editor plot files analysis_views shell)
features="${program_order[*]}"

# A program folder may use the lower layers, the folders before it and itself.
program_allowed() {
    local seen="$lower"
    for folder in "${program_order[@]}"; do
        seen="$seen $folder"
        [[ "$folder" == "$1" ]] && { echo "$seen"; return; }
    done
}

allowed() {
    case "$1" in
        platform) echo "platform" ;;
        platform/input | platform/tools) echo "platform core $1" ;;  # code page 860 for keys and fonts
        platform/sdl | platform/web) echo "platform core platform/input $1" ;;
        core) echo "core" ;;
        circuit) echo "core circuit" ;;
        analysis | analysis/solver | analysis/poles) echo "$engine" ;;
        toolkit) echo "platform core toolkit" ;;
        program | toolbar | editor | plot | files | analysis_views | shell) program_allowed "$1" ;;
        app) echo "$lower $features platform/sdl app" ;;
        web) echo "$lower $features platform/web web" ;;
        cli) echo "$lower $features cli" ;;
        *) echo "" ;;
    esac
}

status=0
while IFS= read -r file; do
    folder=$(dirname "$file")
    permitted=$(allowed "$folder")
    if [[ -z "$permitted" ]]; then
        echo "$file: folder $folder has no layer" >&2
        status=1
        continue
    fi
    while IFS= read -r header; do
        target=$(dirname "$header")
        [[ " $permitted " == *" $target "* ]] && continue
        echo "$file includes $header: $folder may use only: $permitted" >&2
        status=1
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\/[^"]*\)".*/\1/p' "$file")
done < <(find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort)

[[ $status -eq 0 ]] && echo "Include layers hold."
exit $status
