#!/usr/bin/env bash
# render-sounds.sh RECIPES OUT_FOLDER INGREDIENT_FOLDER: one WAV file for each line (see docs/content/sound.md).
set -euo pipefail
set -f
recipes=$1 out=$2 ingredients=$3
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

while read -r name peak equals recipe; do
    number=$((number + 1))
    [[ -n $name && $name != '#'* ]] || continue
    [[ $equals == = && $peak == -*dB ]] || fail 'a recipe reads "name -6dB = layer + layer"'
    mixed=() count=0
    while read -r -a layer; do
        count=$((count + 1))
        render_layer "$scratch/$count.wav" "${layer[@]}"
        mixed+=("$scratch/$count.wav")
    done <<<"${recipe// + /$'\n'}"
    ((count == 1)) || mixed=(-m "${mixed[@]}")
    # The silent tail is cut off, and the end faded so that it cannot click.
    sox -R -V1 "${mixed[@]}" -b 16 "$out/$name.wav" highpass 25 norm "${peak%dB}" \
        reverse silence 1 1s 0.08% fade t 0.004 reverse || fail "SoX could not mix \"$name\""
done <"$recipes"
