/*
 * Reduces a score to a few counts that can be compared between tunes. The chord pace comes
 * straight from the ABC text, read character by character for voice 1. The other measures start
 * from the played messages: the note-ons of one channel are each given a bar and a position in it,
 * and are then grouped into phrases, bars or the first drum bar. The bar starts and the messages
 * must be in time order for this to work. Nothing is changed in the score or kept between calls.
 */
#include "harness/score_measures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <tuple>

namespace vm {
namespace {

constexpr int kTuneChannel = 0;
constexpr int kDrumChannel = 9;
constexpr int kPlacesInABar = 96;  // places a note can start on, fine enough for triplets and sixteenths
constexpr int kPhraseBars = 4;

// The bar that a moment lies in (from 0) and where in it, from 0 to 1; nothing before the first bar.
struct Place {
    int bar = 0;
    double within = 0;
};
std::optional<Place> placeOf(const Score& score, double time) {
    // The half unit takes in a note that rounding put just before its bar line: with bars at 0 and
    // 480, a note at 479.6 belongs to the second bar, and the clamp below sets it at 0 instead of
    // slightly under.
    const auto after = std::ranges::upper_bound(score.bars, time + 0.5);
    if (after == score.bars.begin()) return std::nullopt;
    const int bar = static_cast<int>(after - score.bars.begin()) - 1;
    // The last bar has no successor and ends with the score. The minimum length keeps an empty bar
    // from causing a division by zero.
    const double end = after == score.bars.end() ? score.length : *after;
    const double length = std::max(end - score.bars[bar], 1.0);
    return Place{bar, std::clamp((time - score.bars[bar]) / length, 0.0, 1.0)};
}

// The note-ons of one channel, each with its place.
struct Hit {
    Place place;
    int pitch = 0, velocity = 0;
};
// Keeps the order of the messages, which the accent and groove measures rely on; notes before the
// first bar are dropped.
std::vector<Hit> hitsOf(const Score& score, int channel) {
    std::vector<Hit> hits;
    for (const Score::Message& message : score.messages) {
        if (message.kind != Score::Message::NoteOn || message.channel != channel) continue;
        if (const auto place = placeOf(score, message.time)) hits.push_back({*place, message.first, message.second});
    }
    return hits;
}

// Runs from 0 to 96 inclusive: a note at 0.995 of its bar rounds to 96, the same place as the
// start of the next bar when a phrase lines its bars up.
int slotOf(const Place& place) {
    return static_cast<int>(std::lround(place.within * kPlacesInABar));
}

// Whether two phrases are one tune: all but a tenth of the notes of each (or all but one) found in the other, in any
// octave and within a sixteenth of their place, so that a grace note, a shifted note or a new instrument does not make
// a new phrase.
bool nearlyAlike(const std::vector<std::pair<int, int>>& one, const std::vector<std::pair<int, int>>& other) {
    constexpr int kNearby = kPlacesInABar / 16;
    const auto foundIn = [](const auto& notes, const auto& in) {
        return std::ranges::count_if(notes, [&](const std::pair<int, int>& note) {
            return std::ranges::any_of(in, [&](const std::pair<int, int>& candidate) {
                return candidate.second == note.second && std::abs(candidate.first - note.first) <= kNearby;
            });
        });
    };
    // The integer division leaves two notes of 25 free to be missing, and one of 8.
    const auto enough = [](std::size_t found, std::size_t of) {
        return found + std::max<std::size_t>(1, of / 10) >= of;
    };
    // Both directions count, or a short phrase would equal any longer one that contains it: 8
    // notes may all be found among 16, but the other 8 of those are then missing.
    return enough(foundIn(one, other), one.size()) && enough(foundIn(other, one), other.size());
}

}  // namespace

// Chords and notes gather until a bar line closes the bar, and the last chord is carried into the
// next one. A bar may run on across line ends, since these do not reset what was gathered.
ChordPace chordPaceOf(std::string_view abc) {
    ChordPace pace;
    std::string voice = "1", held, bar;
    std::vector<std::string> chords;
    bool soundedBeforeAChord = false;
    // Ends a bar and readies the next. A stretch without chord, note or rest is not a bar, so a
    // bar line that opens a line of music adds nothing.
    const auto endBar = [&] {
        if (chords.empty() && !soundedBeforeAChord) return;
        int heard = 0;
        // The held chord is heard in this bar only if something sounds before the first new chord.
        // With C held, a bar that plays a note and then "G" hears two chords, while one that opens
        // on "G" hears one.
        std::string last = soundedBeforeAChord ? held : "";
        if (!last.empty()) ++heard;
        // Counts changes, not symbols: "C" "C" adds one to a bar that opens on it, "C" "G" "C"
        // adds three.
        for (const std::string& chord : chords) heard += chord != std::exchange(last, chord);
        ++pace.bars;
        pace.changingBars += heard >= 2;
        if (!chords.empty()) held = chords.back();
        chords.clear();
        soundedBeforeAChord = false;
    };
    for (std::size_t at = 0; at < abc.size();) {
        const std::size_t end = std::min(abc.find('\n', at), abc.size());
        const std::string_view line = abc.substr(at, end - at);
        at = end + 1;
        if (line.starts_with("V:")) {
            voice = std::string(line.substr(2, line.find_first_of(" \t", 2) - 2));
            continue;
        }
        if (voice != "1" || line.empty() || line[0] == '%' || (line.size() > 1 && line[1] == ':')) continue;
        bool inBarLine = false;
        for (std::size_t index = 0; index < line.size(); ++index) {
            const char letter = line[index];
            if (letter == '|') {
                if (!inBarLine) endBar();
                inBarLine = true;
                continue;
            }
            // These belong to a bar line such as `|:` or `|]`, so they leave the flag alone and
            // the sign ends one bar. A bracket elsewhere closes a group of notes.
            if (letter == ':' || (letter == ']' && inBarLine)) continue;
            inBarLine = false;
            if (letter == '%') break;
            // Fields and decorations are skipped whole, because their letters would otherwise pass
            // for notes: `[K:G]` would seem to sound a G before the chord.
            if (letter == '[' && index + 2 < line.size() && line[index + 2] == ':') {
                index = std::min(line.find(']', index), line.size());  // an inline field
            } else if (letter == '!') {
                index = std::min(line.find('!', index + 1), line.size());  // a decoration
            } else if (letter == '"') {
                const std::size_t close = std::min(line.find('"', index + 1), line.size());
                const std::string symbol(line.substr(index + 1, close - index - 1));
                index = close;
                if (!symbol.empty() && symbol[0] >= 'A' && symbol[0] <= 'G') chords.push_back(symbol);
            } else if (chords.empty() && std::string_view("ABCDEFGabcdefgzxZ").find(letter) != std::string_view::npos) {
                soundedBeforeAChord = true;
            }
        }
    }
    // The last bar may have no bar line; if it had one, this call finds nothing gathered and adds
    // nothing.
    endBar();
    return pace;
}

Phrases phrasesOf(const Score& score, int firstBar) {
    using Phrase = std::vector<std::pair<int, int>>;  // place from the phrase's start, pitch class
    std::map<int, Phrase> numbered;
    for (const Hit& hit : hitsOf(score, kTuneChannel)) {
        // `firstBar` counts from 1 and the places from 0. With `firstBar` 5, a note in bar index 9
        // is 5 bars into the loop: phrase 1, second bar, so its slot is moved on by 96.
        const int fromTheLoop = hit.place.bar - (firstBar - 1);
        if (fromTheLoop < 0) continue;
        numbered[fromTheLoop / kPhraseBars].emplace_back(
            (fromTheLoop % kPhraseBars) * kPlacesInABar + slotOf(hit.place), hit.pitch % 12);
    }
    std::vector<Phrase> phrases;
    for (auto& [number, notes] : numbered) phrases.push_back(std::move(notes));

    Phrases found{static_cast<int>(phrases.size()), 0, 0};
    // Each phrase is also compared with itself, so `mostTimes` is at least 1 once there is a
    // phrase. A phrase is distinct if no earlier one is like it; likeness does not pass along a
    // chain, so a phrase that is like the second but not the first still counts as heard before.
    for (std::size_t at = 0; at < phrases.size(); ++at) {
        int times = 0;
        bool heardBefore = false;
        for (std::size_t other = 0; other < phrases.size(); ++other) {
            const bool alike = nearlyAlike(phrases[at], phrases[other]);
            times += alike;
            heardBefore = heardBefore || (alike && other < at);
        }
        found.distinct += !heardBefore;
        found.mostTimes = std::max(found.mostTimes, times);
    }
    return found;
}

AccentShapes accentShapesOf(const Score& score) {
    std::map<int, std::vector<int>> velocities;  // by bar, in the order played
    for (const Hit& hit : hitsOf(score, kTuneChannel)) velocities[hit.place.bar].push_back(hit.velocity);
    AccentShapes shapes;
    for (const auto& [bar, notes] : velocities) {
        if (notes.size() < 2) continue;
        const auto loudest = std::ranges::max_element(notes);
        // The order of these tests settles ties. Level bars must go first, as their first note
        // equals the loudest too, and velocities 90, 70, 90 count as a fall, not a rise.
        if (std::ranges::all_of(notes, [&](int velocity) { return velocity == notes.front(); })) {
            ++shapes.level;
        } else if (*loudest == notes.front()) {
            ++shapes.falls;
        } else if (*loudest == notes.back()) {
            ++shapes.rises;
        } else {
            ++shapes.inside;
        }
    }
    return shapes;
}

std::vector<std::pair<int, int>> openingGroove(const Score& score) {
    const std::vector<Hit> hits = hitsOf(score, kDrumChannel);
    std::vector<std::pair<int, int>> groove;
    for (const Hit& hit : hits) {
        // The first hit in message order sets the bar. Without hits the loop does not run, so
        // `front()` is not reached on an empty list.
        if (hit.place.bar == hits.front().place.bar) groove.emplace_back(hit.pitch, slotOf(hit.place));
    }
    // Sorted by drum and then place, so that two grooves compare equal whatever order their hits
    // were sent in.
    std::ranges::sort(groove);
    return groove;
}

}  // namespace vm
