#!/usr/bin/env bash
# render-sounds.sh RECIPES OUT_FOLDER INGREDIENT_FOLDER: one WAV file for each line (see docs/content/sound.md).
# Effects are levelled by loudness, the loudest tenth of a second of each, so that they sit together in the mix;
# ingredients, the raw material of effects, by peak.
set -euo pipefail
set -f
recipes=$1 out=$2 ingredients=$3
effect_loudness=-18 # dB, a step under the loud moments of the music
highest_peak=-1     # dB, room for the mixer
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$out"
number=0

fail() { echo "$recipes:$number: $*" >&2; exit 1; }

# render_layer FILE SOURCE [WORD...]
render_layer() {
    local file=$1 source=$2 word effects=() input=(-r 44100 -c 1 -n)
    if [[ $source == synth ]]; then
        effects=(synth)
    else
        input=("$ingredients/$source.wav")
        [[ -f ${input[0]} ]] || fail "there is no ingredient \"$source\""
    fi
    for word in "${@:3}"; do
        case $word in
            @*) effects+=(pad "${word#@}") ;;
            x[0-9.]*) effects+=(speed "${word#x}" rate -m 44100) ;;
            *dB) effects+=(gain "${word%dB}") ;;
            '~') effects+=(pad 0 0.5 reverb 45 50 70) ;;
            *) effects+=("$word") ;;
        esac
    done
    [[ $source != synth ]] || effects+=(norm -12)
    sox -R -V1 "${input[@]}" -b 32 "$file" "${effects[@]}" || fail "SoX refused \"${*:2}\""
}

# level_by_loudness IN OUT OFFSET: OFFSET dB above the effects' loudness, or as near as its peaks allow.
level_by_loudness() {
    local loudest gain
    # The mean square of each quarter of a tenth of a second, and the loudest four in a row.
    loudest=$(sox -V1 "$1" -t dat - | awk -v quarter=1102 '
        !/^;/ { energy += $2 * $2; if (++count % quarter == 0) { blocks[n++] = energy; energy = 0 } }
        END {
            if (count % quarter) blocks[n++] = energy
            for (i = 0; i < n; ++i) {
                sum = 0; width = 0
                for (j = i; j < i + 4 && j < n; ++j) { sum += blocks[j]; width += quarter }
                if (width > count) width = count
                if (sum / width > best) best = sum / width
                if (i + 4 >= n) break
            }
            printf "%.2f", 10 * log(best > 0 ? best : 1e-12) / log(10)
        }')
    # The mix peaks at -6 dB: the gain stops just short of where its peaks would pass the highest peak.
    gain=$(awk -v loudest="$loudest" -v target="$effect_loudness" -v offset="$3" -v room="$highest_peak" \
        'BEGIN { gain = target + offset - loudest; if (gain > room + 5.8) gain = room + 5.8; printf "%.2f", gain }')
    sox -R -V1 "$1" -b 16 "$2" gain "$gain" || fail "SoX could not level \"$name\""
}

while read -r name level equals recipe; do
    number=$((number + 1))
    [[ -n $name && $name != '#'* ]] || continue
    if [[ $level == = ]]; then
        recipe="$equals${recipe:+ $recipe}" equals== level=0dB
    fi
    [[ $equals == = && $level == [-+0]*dB ]] || fail 'a recipe reads "name = layer + layer", or "name +4dB = ..."'
    [[ $out != "$ingredients" || $level == -*dB ]] || fail 'an ingredient names its peak, as in "tick -12dB = ..."'
    mixed=() count=0
    while read -r -a layer; do
        count=$((count + 1))
        render_layer "$scratch/$count.wav" "${layer[@]}"
        mixed+=("$scratch/$count.wav")
    done <<<"${recipe// + /$'\n'}"
    ((count == 1)) || mixed=(-m "${mixed[@]}")
    # The silent tail is cut off, and the end faded so that it cannot click.
    if [[ $out == "$ingredients" ]]; then
        sox -R -V1 "${mixed[@]}" -b 16 "$out/$name.wav" highpass 25 norm "${level%dB}" \
            reverse silence 1 1s 0.08% fade t 0.004 reverse || fail "SoX could not mix \"$name\""
    else
        sox -R -V1 "${mixed[@]}" -b 32 "$scratch/mixed.wav" highpass 25 norm -6 \
            reverse silence 1 1s 0.08% fade t 0.004 reverse || fail "SoX could not mix \"$name\""
        level_by_loudness "$scratch/mixed.wav" "$out/$name.wav" "${level%dB}"
    fi
done <"$recipes"
