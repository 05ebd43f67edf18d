#!/usr/bin/env bash
# seeded_check.sh TOOL CASE: copies content/, makes one mistake of a kind that `check` knows, and expects `check` to
# report exactly that one, as "file:line: what".
set -euo pipefail
tool=$1
here=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -r "$here/content" "$scratch/content"
# The check of the rooms' includes reads the sources beside the content folder, and the document that shows them.
ln -s "$here/src" "$scratch/src"
ln -s "$here/docs" "$scratch/docs"

# The line in a content file where a pattern first matches, so that a case survives lines added above it.
line_of() { grep -n -m1 -- "$2" "$here/content/$1" | cut -d: -f1; }

# Each case: the file and the sed command that makes the mistake, and the report it must give.
case $2 in
option)
    at=$(line_of maps/wild_tropics/025_pottery.map 'facing=')
    seed=(maps/wild_tropics/025_pottery.map "${at}s/facing=/facng=/")
    report="maps/wild_tropics/025_pottery.map:$at: unknown option \"facng\"" ;;
foe)
    seed=(formations/wild_tropics.formations '10s/WormPutrid/WormPutrud/')
    report='formations/wild_tropics.formations:10: there is no foe WormPutrud' ;;
picture)
    at=$(line_of maps/wild_tropics/025_pottery.map '^scenery kiln ')
    seed=(maps/wild_tropics/025_pottery.map "${at}s/kiln/kilm/")
    report="maps/wild_tropics/025_pottery.map:$at: there is no map drawing \"kilm\"" ;;
variable)
    seed=(effects/foes/mammoths.fx '4s/\$own/$owm/')
    report="effects/foes/mammoths.fx:4: unknown variable '\$owm'" ;;
text) # Hedger Reed's name is missing, in every language: he is the waterfall's first person.
    seed=(text/english/npcs/wild_tropics.txt '/^edward = /d')
    everywhere=1
    report="maps/wild_tropics/026_waterfall.map:$(line_of maps/wild_tropics/026_waterfall.map '^npc0 '): edward has no name under \"edward\"" ;;
head) # The first of the three heads, raised to where the foes' bars hide it, though not yet out of the window.
    seed=(formations/crystal_caverns.formations '68s/HydraIce 830,285 72%/HydraIce 840,230/')
    report='formations/crystal_caverns.formations:68: superboss5 1: 12% of the HydraIce at 840,230 is under the foes'"'"' bars' ;;
crown) # The fire sister put back where the window cut her flames off.
    seed=(formations/freezeflame.formations '86s/BossCyclopsInfernal 855,355/BossCyclopsInfernal 855,280/')
    report='formations/freezeflame.formations:86: superboss1 1: the top of the BossCyclopsInfernal at 855,280 is 15 above the stage' ;;
capitals) # The cyclops's last line, which he shouts like all the others.
    seed=(text/english/battles/cyclopes.txt '17s/YOU AGAIN?/You again?/')
    report="text/english/battles/cyclopes.txt:17: line 16 of 'cyclops' is in the voice of face 160" ;;
twice) # A second kiln, drawn for the harbour, that no screen could ever show.
    seed=(art/map/scenery/harbour.svg 's#</svg>#<g id="kiln"><path d="M0 0h9v9z"/></g></svg>#')
    report='art/map/scenery: kiln (map/scenery/buildings, map/scenery/harbour) is drawn in two files' ;;
sign) # A second page for the note in the gold room, which a sign would never turn to. The translations of the note
    # are left out, since each of them would lack the new page.
    seed=(text/english/dialogue/grand_gallery.txt '/^goldnote:/{n;p}')
    untranslated=goldnote
    report="maps/grand_gallery/163_gold_room.map:$(line_of maps/grand_gallery/163_gold_room.map '^sign1 '): sign1 reads \"goldnote\" in one page, not 2" ;;
*) echo "no case $2" >&2; exit 2 ;;
esac
sed -i "${seed[1]}" "$scratch/content/${seed[0]}"
if [[ -n ${untranslated:-} ]]; then
    for translated in "$scratch"/content/text/*/"${seed[0]#text/english/}"; do
        [[ $translated == */english/* ]] || awk -v key="$untranslated:" \
            '$0 == key { skip = 1; next } skip && /^ / { next } { skip = 0; print }' "$translated" >"$translated.new"
        [[ $translated == */english/* ]] || mv "$translated.new" "$translated"
    done
fi
# A text taken out of English is taken out of its translations too, which would otherwise hold a key that English lacks.
if [[ -n ${everywhere:-} ]]; then
    for translated in "$scratch"/content/text/*/"${seed[0]#text/english/}"; do sed -i "${seed[1]}" "$translated"; done
fi
if cmp -s "$here/content/${seed[0]}" "$scratch/content/${seed[0]}"; then
    echo "the mistake was not made in ${seed[0]}" >&2
    exit 1
fi

# Every part of the check but the world's, which plays the whole world for minutes: none of these mistakes is of its
# kind, and check-world proves the world once.
VELLMOOR_CONTENT=$scratch/content "$tool" check --skip world >"$scratch/said" 2>&1 || true
sed -n 's/^  PROBLEM //p' "$scratch/said" >"$scratch/problems"
if [[ $(wc -l <"$scratch/problems") -ne 1 || $(head -1 "$scratch/problems") != "$report"* ]]; then
    echo "expected one report, \"$report...\"; check said:" >&2
    cat "$scratch/problems" >&2
    exit 1
fi
