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
# A run on every screen takes one share of them when asked, and refuses a share that is none.
output=$("$tool" monkey --part every-screen --frames 5 1/1000 || true)
grep -q 'started on 1 screens' <<< "$output" || {
    echo "the first of a thousand shares was to start on one screen:"
    echo "$output"
    exit 1
}
if output=$("$tool" monkey --part every-screen --frames 5 7/5 2>&1); then
    echo "the monkey took a share 7/5"
    exit 1
fi
grep -q '"7/5" is no share' <<< "$output" || {
    echo "the monkey refused 7/5, but not as a share:"
    echo "$output"
    exit 1
}
