#!/usr/bin/env bash
# seeded_translation.sh TOOL CASE: copies content/ with a French scene, banter list and person's talk from
# translation/, makes one mistake of the kind a translator makes, and expects the text checks to report exactly that
# one, as "file:line: what". The case "whole" makes none, and expects no report at all.
set -euo pipefail
tool=$1
here=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -r "$here/content" "$scratch/content"
cp -r "$here/tests/content/translation/." "$scratch/content/text/"

scene=text/french/dialogue/wastelands.txt
banter=text/french/battles/dogs.txt
talk=text/french/npcs/greenwood_houses.txt
long="C'est une longue histoire, et je vais vous la raconter depuis le début, parce que personne ne l'a jamais fait \
pour moi et que je me suis toujours promis de mieux faire. Tout a commencé un matin de printemps, quand la première \
pierre est tombée dans la baie, droite comme un phare, et que le passeur est allé frapper dessus avec sa rame. \
Depuis, les haies marchent, les limaces osent tout, et les vers crachent. Mon père dit que c'est le temps. Ma mère \
dit que c'est mon père. Moi, je dis que quelqu'un là-haut vise, et que nous ferions bien d'aller voir qui."

# Each case: the file, the sed command that makes the mistake, and the report it must give.
case $2 in
whole) seed=() ;;
draft) # The draft of a translation keeps its words, with the English above each row; what it lacks is left empty.
    seed=()
    for file in dialogue/wastelands battles/dogs npcs/greenwood_houses; do
        VELLMOOR_CONTENT=$scratch/content "$tool" draft --part translation --language 4 $file \
            --out "$scratch/content/text" >/dev/null
    done
    grep -q "^  # Mireth: Mireth. Warden. These were my trees.$" "$scratch/content/$scene"
    grep -q "^  3: Mireth. Gardienne. C'étaient mes arbres.$" "$scratch/content/$scene"
    grep -q "^  5: Oh, regardez ses pattes. Je ne peux pas lever l'épée contre ça.$" "$scratch/content/$banter"
    empty="has no words" ;;
scene-page-dropped) seed=("$scene" '/^  3: /d' "$scene:2: page 3 of 'mirethJoins' is missing") ;;
scene-page-added) seed=("$scene" '$a\  14: Et une page de plus.' "$scene:17: page 14 of 'mirethJoins' is not in English") ;;
scene-portrait) seed=("$scene" 's/^  4: /  4: [23] /' "$scene:7: page 4 of 'mirethJoins' gives a portrait") ;;
scene-too-long) seed=("$scene" "s/^  5: .*/  5: $long/" "$scene:8: page 5 of 'mirethJoins' is too long for its box") ;;
scene-placeholder) seed=("$scene" 's/, Lirien\././' "$scene:7: page 4 of 'mirethJoins' names Lirien otherwise") ;;
banter-line-dropped) seed=("$banter" '/^  5: /d' "$banter:2: line 5 of 'dogs' is missing") ;;
banter-speaker) seed=("$banter" 's/^  5: /  5: [39] /' "$banter:7: line 5 of 'dogs' gives a portrait") ;;
talk-page-dropped) seed=("$talk" '/^  1: /d' "$talk:2: page 1 of 'momD' is missing") ;;
talk-page-added) seed=("$talk" '$a\  2: Et une page de plus.' "$talk:5: page 2 of 'momD' is not in English") ;;
talk-portrait) seed=("$talk" 's/^  0: /  0: [91] /' "$talk:3: page 0 of 'momD' gives a portrait") ;;
talk-too-long) seed=("$talk" "s/^  1: .*/  1: $long/" "$talk:4: page 1 of 'momD' is too long for its box") ;;
talk-placeholder) seed=("$talk" 's/^  0: Mireth, ma/  0: Ma/' "$talk:3: page 0 of 'momD' names Mireth otherwise") ;;
*) echo "no case $2" >&2; exit 2 ;;
esac
if [[ ${#seed[@]} -gt 0 ]]; then
    before=$(md5sum <"$scratch/content/${seed[0]}")
    sed -i "${seed[1]}" "$scratch/content/${seed[0]}"
    if [[ $(md5sum <"$scratch/content/${seed[0]}") == "$before" ]]; then
        echo "the mistake was not made in ${seed[0]}" >&2
        exit 1
    fi
fi

for part in texts text-fit; do
    VELLMOOR_CONTENT=$scratch/content "$tool" check --part $part >>"$scratch/said" 2>&1 || true
done
sed -n 's/^  PROBLEM //p' "$scratch/said" | grep -v "${empty:-^$}" >"$scratch/problems" || true
if [[ ${#seed[@]} -eq 0 ]]; then
    if [[ -s $scratch/problems ]]; then
        echo "expected no report for the whole translation; check said:" >&2
        cat "$scratch/problems" >&2
        exit 1
    fi
elif [[ $(wc -l <"$scratch/problems") -ne 1 || $(head -1 "$scratch/problems") != "${seed[2]}"* ]]; then
    echo "expected one report, \"${seed[2]}...\"; check said:" >&2
    cat "$scratch/problems" >&2
    exit 1
fi
echo "$2: as expected"
