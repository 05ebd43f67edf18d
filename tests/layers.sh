# The layers check fails on an include that runs upward, in each way it can be written, and on a table in the
# architecture document that is not its own: each case seeds one fault into a fresh copy of the sources.
set -eu
build=$1
sources=$2
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT

fresh() {
    rm -rf "$copy/src" "$copy/docs"
    mkdir -p "$copy/docs"
    cp -r "$sources/src" "$copy/src"
    cp "$sources/docs/architecture.md" "$copy/docs/"
}

fresh
"$build/vellmoor-dev" check --part layers "$copy" > /dev/null || {
    echo "the check fails on an untouched copy of the sources"
    exit 1
}

# Each case: the line added to a file (or, for the document, a sed script run on it), and what the check must say.
expect_failure() {
    local seed=$1 file=$2 says=$3
    fresh
    if [[ $file == *.md ]]; then sed -i "$seed" "$copy/$file"; else echo "$seed" >> "$copy/$file"; fi
    if output=$("$build/vellmoor-dev" check --part layers "$copy" 2>&1); then
        echo "the check passed $file with: $seed"
        exit 1
    fi
    grep -qF "$says" <<< "$output" || {
        echo "the check failed on $file with $seed, but did not say '$says':"
        echo "$output"
        exit 1
    }
}

expect_failure '#include "battle_screen/battle_menu.h"' src/battle/battle.cpp \
    'battle includes battle_screen/battle_menu.h, which lies above it'
expect_failure '#include "../battle_screen/battle_menu.h"' src/battle/battle.cpp \
    'battle includes battle_screen/battle_menu.h, which lies above it'
expect_failure '#include <overworld/npcs/npc.h>' src/battle/battle.cpp \
    'battle includes overworld/npcs/npc.h, which lies above it'
expect_failure '#  include "../../tools/registry.h"' src/battle/battle.cpp 'which is outside the sources'
expect_failure 's/^| rules | \(.*\) | progress, /| rules | \1 | screens, progress, /' docs/architecture.md 'are not the check'"'"'s'
