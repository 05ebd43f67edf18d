# The layers check fails on an include that runs upward: a copy of the sources with one seeded into the rules.
set -eu
build=$1
sources=$2
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -r "$sources/src" "$copy/src"
"$build/vellmoor-dev" check --part layers "$copy/src" > /dev/null
echo '#include "battle_screen/battle_menu.h"' >> "$copy/src/battle/battle.cpp"
if output=$("$build/vellmoor-dev" check --part layers "$copy/src" 2>&1); then
    echo "the check passed a battle file that includes the battle screen"
    exit 1
fi
grep -q 'battle/battle.cpp:[0-9]*: battle includes battle_screen/battle_menu.h' <<< "$output" || {
    echo "the check failed, but not on the seeded include:"
    echo "$output"
    exit 1
}
