/*
 * Reads a Standard MIDI file into messages ordered by time in milliseconds. `Reader` eats bytes
 * from the front of a view, and `readTrack` uses it to gather a track's messages and tempo changes
 * in ticks. `parse` converts ticks only after the last track, since a tempo found in one track
 * governs them all. `load` adds the gain, bar length and loop point from the text of the score.
 */
#include "sound/score.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "runtime/content.h"
#include "runtime/files.h"

namespace vm {
namespace {

constexpr int kMeta = 0xff, kSetTempo = 0x51;

// Holds views only, so the file's bytes must outlive it. A chunk is a reader of its own, which
// keeps a track from running into the next one.
class Reader {
public:
    Reader(std::string_view file, std::string_view bytes) : file_(file), bytes_(bytes) {}

    bool atEnd() const { return bytes_.empty(); }
    // Reads from a copy, so this reader does not move.
    int peek() const { return Reader(*this).number(1); }

    // The other reads all come through here, so this one check bounds them.
    Reader take(std::size_t count) {
        if (count > bytes_.size()) throw ContentError(file_, 0, "the MIDI file is cut short");
        const Reader taken(file_, bytes_.substr(0, count));
        bytes_.remove_prefix(count);
        return taken;
    }

    // The high byte comes first: 01 E0 gives 480.
    std::uint32_t number(int size) {
        std::uint32_t value = 0;
        for (const unsigned char byte : take(size).bytes_) value = value << 8 | byte;
        return value;
    }

    // Each byte brings seven bits, and its top bit says that another follows: 81 48 gives 1 << 7 |
    // 72 = 200.
    std::uint32_t variableNumber() {
        std::uint32_t value = 0, byte = 0;
        do {
            byte = number(1);
            value = value << 7 | (byte & 0x7f);
        } while (byte & 0x80);
        return value;
    }

    Reader chunk(std::string_view type) {
        if (take(4).bytes_ != type) throw ContentError(file_, 0, "this is no MIDI file");
        return take(number(4));
    }

private:
    std::string_view file_, bytes_;
};

// Adds a track's messages, timed in ticks, and returns the tick at which it ends.
double readTrack(Reader track, std::vector<Score::Message>& messages, std::map<double, double>& tempoChanges) {
    using Message = Score::Message;
    double tick = 0;
    // Kept from event to event, because a file may leave out a status byte that equals the last
    // one.
    int status = 0;
    while (!track.atEnd()) {
        tick += track.variableNumber();
        if (track.peek() & 0x80) status = track.number(1);
        if (status >= 0xf0) {
            const int type = status == kMeta ? track.number(1) : 0;
            Reader body = track.take(track.variableNumber());
            // The file gives microseconds per quarter note: 500000 becomes 500 ms.
            if (type == kSetTempo) tempoChanges[tick] = body.number(3) / 1000.0;
            continue;
        }
        // The status byte holds the kind above and the channel below: 0x93 is a `NoteOn` on
        // channel 3.
        Message message{tick, static_cast<Message::Kind>(status >> 4), static_cast<std::uint8_t>(status & 15)};
        message.first = track.number(1) & 0x7f;
        // The kinds 0xC0 and 0xD0 carry one data byte; the mask catches both.
        if ((status & 0xe0) != 0xc0) message.second = track.number(1) & 0x7f;
        // A note struck with no force is MIDI's other way to end it. `MusicPlayer::seek` would
        // otherwise take it for a held note.
        if (message.kind == Message::NoteOn && message.second == 0) message.kind = Message::NoteOff;
        messages.push_back(message);
    }
    return tick;
}

// What the build does not carry over from a score into its MIDI file.
struct ScoreNotes {
    double gain = 1;
    double beatsPerBar = 0;  // in quarter notes
    int loopBar = 1;
};

// "% level -2.5" gives the gain in decibels, "M:6/8" the length of a bar and "% loop from bar 5" where the repeats
// begin.
ScoreNotes notesOf(const std::string& file) {
    ScoreNotes notes;
    for (const ContentLine& line : readContentLines(file)) {
        // -2.5 dB gives 10^(-0.125), about 0.75.
        if (line.text.starts_with("% level ")) notes.gain = std::pow(10, line.real(line.words()[2]) / 20);
        if (line.text.starts_with("% loop from bar ")) notes.loopBar = line.integer(line.words()[4]);
        const auto slash = line.text.find('/');
        // Only the first metre written as a fraction counts; M:6/8 gives 4 * 6 / 8 = 3 quarter
        // notes. Without one no bars are counted, and the loop starts at 0.
        if (line.text.starts_with("M:") && slash != std::string::npos && notes.beatsPerBar == 0) {
            notes.beatsPerBar =
                4.0 * line.real(line.text.substr(2, slash - 2)) / line.real(line.text.substr(slash + 1));
        }
    }
    return notes;
}

}  // namespace

double Score::barStart(int number) const {
    return number >= 1 && number <= static_cast<int>(bars.size()) ? bars[number - 1] : 0;
}

Score Score::parse(std::string_view file, std::string_view bytes, double beatsPerBar) {
    Reader reader(file, bytes);
    Reader header = reader.chunk("MThd");
    header.number(2);
    const int tracks = header.number(2);
    // At least 1, since `timeAt` divides by it.
    const double ticksPerBeat = std::max(1u, header.number(2));

    Score score;
    // Until a tempo is set a beat lasts 500 ms, the MIDI default; a tempo at tick 0 replaces this
    // entry.
    std::map<double, double> beatLengths{{0, 500}};
    double lastTick = 0;
    for (int track = 0; track < tracks; ++track) {
        lastTick = std::max(lastTick, readTrack(reader.chunk("MTrk"), score.messages, beatLengths));
    }
    // Walks back through the tempo changes and adds up the stretch under each. With 480 ticks to a
    // beat, 500 ms beats from tick 0 and 250 ms beats from 960, tick 1440 gives 250 + 1000 = 1250
    // ms.
    const auto timeAt = [&](double tick) {
        double time = 0;
        for (auto change = beatLengths.rbegin(); change != beatLengths.rend(); ++change) {
            if (change->first >= tick) continue;
            time += (tick - change->first) / ticksPerBeat * change->second;
            tick = change->first;
        }
        return time;
    };
    // Stable, so that messages of the same tick keep their order, such as a program change before
    // its note.
    std::ranges::stable_sort(score.messages, {}, &Message::time);
    for (Message& message : score.messages) message.time = timeAt(message.time);
    // The file runs a few ticks past the last bar, which would make a loop stumble.
    score.length = timeAt(std::round(lastTick * 2 / ticksPerBeat) / 2 * ticksPerBeat);
    // The 1 ms of slack keeps a rounding error from adding a bar that begins at the very end.
    for (double tick = 0; beatsPerBar > 0 && timeAt(tick) < score.length - 1; tick += beatsPerBar * ticksPerBeat) {
        score.bars.push_back(timeAt(tick));
    }
    return score;
}

std::shared_ptr<const Score> Score::load(std::string_view name) {
    const std::string stem = "music/" + std::string(name);
    const auto bytes = readFile(builtContentFolder() / (stem + ".mid"));
    if (!bytes) return nullptr;
    const ScoreNotes notes = notesOf(stem + ".abc");
    Score score = parse(stem + ".mid", *bytes, notes.beatsPerBar);
    score.gain = notes.gain;
    score.loopStart = score.barStart(notes.loopBar);
    return std::make_shared<Score>(std::move(score));
}

}  // namespace vm
