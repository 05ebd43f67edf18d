/*
 * Two independent checks turn a score into lines of text, one for each kind of mistake met, and an
 * empty list means that nothing was found. One walks the played messages, keeps the instrument
 * that each channel currently has, and tallies the notes that fall outside that instrument's row
 * in the range table. The other reads ABC source line by line and carries the current voice, that
 * voice's accompaniment pattern and the known chord sizes along. Both depend on order, since a
 * program change or a `%%MIDI` directive affects what comes after it. Nothing is kept between
 * calls.
 */
#include "harness/score_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <ranges>
#include <tuple>

namespace vm {
namespace {

// Channels count from 0 here, so this is the one that General MIDI calls channel 10; the findings
// print channels from 1.
constexpr int kDrumChannel = 9;
constexpr int kLowestDrum = 35, kHighestDrum = 81;  // the General MIDI kit

// The range in which each General MIDI instrument sounds like itself; a row holds until the next one.
struct Range {
    // Programs count from 0. The rows must stay in ascending order and begin with program 0, or
    // the lookup picks the wrong row.
    int firstProgram, lowest, highest;
};
// clang-format off
constexpr Range kRanges[] = {
    {0, 21, 108},   {6, 29, 89},    {7, 36, 96},                                                     // pianos
    {8, 60, 108},   {9, 72, 108},   {10, 60, 96},   {11, 53, 89},   {12, 45, 96},   {13, 60, 108},   // mallets
    {14, 60, 77},   {15, 48, 96},
    {16, 36, 96},   {19, 21, 108},  {20, 36, 96},   {21, 53, 89},   {22, 60, 84},   {23, 53, 89},    // organs
    {24, 40, 86},   {32, 28, 67},                                                                     // guitars, basses
    {40, 55, 103},  {41, 48, 91},   {42, 36, 76},   {43, 28, 67},   {44, 28, 100},  {46, 23, 103},   // strings
    {47, 36, 57},
    {48, 28, 100},  {52, 48, 86},   {55, 48, 72},                                     // ensembles
    {56, 52, 88},   {57, 40, 72},   {58, 28, 58},   {59, 52, 82},   {60, 41, 77},   {61, 36, 84},    // brass
    {62, 36, 96},
    {64, 56, 87},   {65, 49, 84},   {66, 44, 76},   {67, 36, 69},   {68, 58, 91},   {69, 52, 81},    // reeds
    {70, 34, 72},   {71, 50, 91},
    {72, 74, 108},  {73, 60, 96},   {77, 55, 84},   {78, 60, 96},   {79, 60, 84},                     // pipes
    {80, 36, 100}, {88, 36, 96},                                                                                     // synths
    {104, 48, 77},  {105, 48, 84},  {106, 50, 86},  {107, 50, 96},  {108, 48, 88},  {109, 36, 77},   // from afar
    {110, 55, 96},  {111, 48, 72},
    {112, 72, 96},  {113, 60, 84},  {114, 52, 76},  {115, 48, 84},  {116, 36, 72},  {119, 36, 84},   // percussion
    {120, 24, 96},                                                                                    // effects
};
// clang-format on

const Range& rangeOf(int program) {
    // Searching from the back, the first row that starts at or below the program is the one that
    // holds for it: program 30 passes over row 32 and stops at row 24, so its range is 40 to 86.
    // The row for program 0 ends the search for whatever program from 0 up has no later row.
    return *std::ranges::find_if(kRanges | std::views::reverse,
                                 [&](const Range& row) { return row.firstProgram <= program; });
}

// How many notes each chord of abc2midi's own table has; `%%MIDI chordname` adds to it.
const std::map<std::string, int, std::less<>> kChordSizes = {
    {"", 3},    {"m", 3},    {"7", 4},    {"m7", 4},    {"maj7", 4},  {"M7", 4}, {"6", 4},    {"m6", 4}, {"aug", 3},
    {"+", 3},   {"aug7", 4}, {"dim", 3},  {"dim7", 4},  {"9", 5},     {"m9", 5}, {"maj9", 5}, {"M9", 5}, {"dim9", 5},
    {"sus", 3}, {"sus4", 3}, {"sus2", 3}, {"7sus2", 4}, {"7sus4", 4}, {"5", 2},  {"m7b5", 4},
};

// The highest chord note (from 1) that a pattern asks for: g, h, i and j are the first four, G to J the same an
// octave down.
int notesWanted(std::string_view pattern) {
    int wanted = 0;
    for (const char letter : pattern) {
        // Setting this bit turns a capital into its small letter, so G counts as g. Other pattern
        // letters and digits fall outside g to j and ask for nothing: "fzcz" gives 0, "ghih" gives
        // 3.
        const char lower = static_cast<char>(letter | 0x20);
        if (lower >= 'g' && lower <= 'j') wanted = std::max(wanted, lower - 'g' + 1);
    }
    return wanted;
}

// Splits at blanks and tabs, without empty words for leading, trailing or doubled ones. The words
// are views into the line, so the text behind it must outlive them.
std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    while (!line.empty()) {
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string_view::npos) break;
        const std::size_t end = std::min(line.find_first_of(" \t", start), line.size());
        words.push_back(line.substr(start, end - start));
        line.remove_prefix(end);
    }
    return words;
}

}  // namespace

std::vector<std::string> notesOutOfRange(const Score& score) {
    // A channel that has had no program change yet is measured as program 0.
    std::array<int, 16> programs{};
    std::map<std::tuple<int, int, int>, int> strays;  // channel, program, pitch: how often
    for (const Score::Message& message : score.messages) {
        if (message.kind == Score::Message::Program) programs[message.channel] = message.first;
        if (message.kind != Score::Message::NoteOn) continue;
        const int pitch = message.first;
        const bool drum = message.channel == kDrumChannel;
        const Range& range = rangeOf(programs[message.channel]);
        const bool fits =
            drum ? pitch >= kLowestDrum && pitch <= kHighestDrum : pitch >= range.lowest && pitch <= range.highest;
        // Drums share the key -1 whatever program their channel has, so one missing drum makes one
        // finding; the -1 also selects the wording below.
        if (!fits) ++strays[{message.channel + 1, drum ? -1 : programs[message.channel], pitch}];
    }
    std::vector<std::string> findings;
    // The map's order makes the findings come by channel, then instrument, then pitch, not by when
    // the notes sound.
    for (const auto& [where, count] : strays) {
        const auto [channel, program, pitch] = where;
        findings.push_back(
            program < 0 ? fmt::format("channel {} plays drum {}, which the kit lacks, {} times", channel, pitch, count)
                        : fmt::format("channel {} plays note {} on instrument {} (from {} to {}) {} times", channel,
                                      pitch, program, rangeOf(program).lowest, rangeOf(program).highest, count));
    }
    return findings;
}

std::vector<std::string> chordClashes(std::string_view abc) {
    // A copy, so that the chord names which one score defines do not reach the next call.
    std::map<std::string, int, std::less<>> sizes = kChordSizes;
    // Patterns and bar counts are kept by voice because a score may leave a voice and come back to
    // it later, where both must go on as they were.
    std::map<std::string, std::string, std::less<>> patterns;  // by voice
    std::map<std::string, int, std::less<>> bars;              // finished so far, by voice
    std::string voice = "1";
    std::vector<std::string> findings;
    int lineNumber = 0;
    for (std::size_t at = 0; at < abc.size(); ++lineNumber) {
        const std::size_t end = std::min(abc.find('\n', at), abc.size());
        const std::string_view line = abc.substr(at, end - at);
        // Steps over the line break; after a last line without one this lies past the end, which
        // ends the loop.
        at = end + 1;
        const auto words = wordsOf(line);
        if (line.starts_with("V:")) voice = std::string(wordsOf(line.substr(2)).at(0));
        if (words.size() >= 3 && words[0] == "%%MIDI" && words[1] == "gchord") patterns[voice] = words[2];
        // The words after the name are the chord's notes, so three words are taken off: `%%MIDI
        // chordname m11 0 3 7 10` has seven words and gives 4. The new size holds for all voices
        // from here on, while a gchord pattern belongs to the current voice.
        if (words.size() >= 3 && words[0] == "%%MIDI" && words[1] == "chordname")
            sizes[std::string(words[2])] = static_cast<int>(words.size()) - 3;
        // Comments, directives and fields such as `K:` hold no music. This must come after the
        // directives are read, since they start with a percent sign too.
        if (line.empty() || line[0] == '%' || (line.size() > 1 && line[1] == ':')) continue;

        bool inBarLine = false;
        for (std::size_t index = 0; index < line.size(); ++index) {
            const char letter = line[index];
            if (letter == '|' || letter == ':' || letter == ']') {
                if (!inBarLine && letter == '|') ++bars[voice];
                inBarLine = letter != ']';
                continue;
            }
            inBarLine = false;
            if (letter == '%') break;
            if (letter != '"') continue;
            // A quote that is never closed runs to the end of the line. Jumping to the closing
            // quote keeps the characters inside from being taken for bar lines or comments.
            const std::size_t close = std::min(line.find('"', index + 1), line.size());
            const std::string_view symbol = line.substr(index + 1, close - index - 1);
            index = close;
            // A first character from this set marks a text annotation and where to print it, not a
            // chord.
            if (symbol.empty() || std::string_view("^_<>@").find(symbol[0]) != std::string_view::npos) continue;

            // What lies between the root and a bass note is the kind: in "Bb7/D" the root takes
            // two characters and the slash is at 3, which leaves "7". A plain "C" leaves the empty
            // kind, which the table lists as a triad.
            const std::size_t rootLength = 1 + (symbol.size() > 1 && (symbol[1] == '#' || symbol[1] == 'b'));
            const std::size_t slash = symbol.find('/');
            const std::string_view kind =
                symbol.substr(rootLength, slash == std::string_view::npos ? slash : slash - rootLength);
            const std::string where =
                fmt::format("line {}, voice {}, bar {}: \"{}\"", lineNumber + 1, voice, bars[voice] + 1, symbol);
            const auto size = sizes.find(kind);
            if (symbol[0] < 'A' || symbol[0] > 'G' || size == sizes.end()) {
                // Without a known size there is nothing to hold against the pattern, so an unknown
                // chord gets this finding alone.
                findings.push_back(where + " is no chord that abc2midi knows");
            } else if (const int wanted = notesWanted(patterns[voice]); wanted > size->second) {
                // A voice without a pattern wants 0 notes and cannot clash. Under "ghij", which
                // wants 4, "Am" with 3 notes is a finding and "Am7" with 4 is not.
                findings.push_back(fmt::format("{} has {} notes, and the pattern {} plays a note {}", where,
                                               size->second, patterns[voice], wanted));
            }
        }
    }
    return findings;
}

}  // namespace vm
