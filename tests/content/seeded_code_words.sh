#!/usr/bin/env bash
# seeded_code_words.sh TOOL CASE: copies the sources and content/, writes one English word into the code where a
# player would read it, and expects `check --part code-words` to report exactly that one, at its file and line.
set -euo pipefail
tool=$1
here=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -r "$here/content" "$here/src" "$scratch/"

# Each case: the source file, the sed command that writes the words, and the words that must be reported.
case $2 in
heading) # The developer panel's heading, as it once was written.
    seed=(front_end/screens/options_panel.cpp 's/addLabel(panel, \(.*\), "developerPanel"/addText(panel, \1, "Developer"/')
    words='"Developer" is shown as it stands' ;;
pattern) # A hero's HP written into the pattern of the line that shows it.
    seed=(menus/party_menu.cpp 's/hp.setText(fmt::format("{} {}", SetStrings::menuText("HP"), /hp.setText(fmt::format("HP {}", /')
    words='"HP {}" is shown as it stands' ;;
*) echo "no case $2" >&2; exit 2 ;;
esac
sed -i "${seed[1]}" "$scratch/src/${seed[0]}"
if cmp -s "$here/src/${seed[0]}" "$scratch/src/${seed[0]}"; then
    echo "the words were not written into src/${seed[0]}" >&2
    exit 1
fi
line=$(grep -n -F "${words%% is shown*}" "$scratch/src/${seed[0]}" | head -1 | cut -d: -f1)
report="src/${seed[0]}:$line: $words"

VELLMOOR_CONTENT=$scratch/content "$tool" check --part code-words >"$scratch/said" 2>&1 || true
sed -n 's/^  PROBLEM //p' "$scratch/said" >"$scratch/problems"
if [[ $(wc -l <"$scratch/problems") -ne 1 || $(head -1 "$scratch/problems") != "$report"* ]]; then
    echo "expected one report, \"$report...\"; check said:" >&2
    cat "$scratch/problems" >&2
    exit 1
fi
