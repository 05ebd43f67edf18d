# The monkey starts only on the screens named after its command, and refuses a screen that does not exist.
set -eu
tool=$1/vellmoor-dev
output=$("$tool" monkey --part game --frames 40000 --seed 7 20 137 || true)  # what it finds there is not this test's
started=$(grep -o 'starts on map [0-9]*' <<< "$output" | sort -u | tr '\n' ' ')
if [ "$started" != "starts on map 137 starts on map 20 " ]; then
    echo "the monkey was to start on 20 and 137 alone, but: $started"
    exit 1
fi
if output=$("$tool" monkey --part game --frames 100 20 nine 2>&1); then
    echo "the monkey took a screen called \"nine\""
    exit 1
fi
grep -q 'there is no screen "nine" to start on' <<< "$output" || {
    echo "the monkey refused \"nine\", but not by name:"
    echo "$output"
    exit 1
}
