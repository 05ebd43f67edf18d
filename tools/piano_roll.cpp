/*
 * Turns a score into a picture by drawing one long strip and then cutting it into rows. Times
 * become columns through the bar list, and the grid is painted first so that notes lie over it.
 * Note messages are paired by channel and pitch as they come, which needs them in time order, and
 * a note is drawn once its end is known. The strip is cut only after the last note is in.
 */
#include "piano_roll.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace vm::dev {
namespace {

constexpr int kColumnsPerBar = 64;
constexpr int kBarsPerRow = 16;
constexpr int kLowestPitch = 24, kHighestPitch = 108, kPitchRows = 3;
constexpr int kLowestDrum = 35, kHighestDrum = 81, kDrumRows = 2;
constexpr int kGap = 6;
// Channels count from 0 here, so this is MIDI channel 10, the percussion channel.
constexpr int kDrumChannel = 9;
constexpr std::uint32_t kBackground = 0xff141018, kOctaveLine = 0xff221c28, kBarLine = 0xff3a3440,
                        kPhraseLine = 0xff6a6270, kLoopLine = 0xffd03030;
constexpr std::array<std::uint32_t, 16> kChannelColours = {
    0xfff2c94c, 0xff56ccf2, 0xffbb6bd9, 0xff6fcf97, 0xffeb5757, 0xfff2994a, 0xff9b51e0, 0xff2d9cdb,
    0xffa0e060, 0xffe0e0e0, 0xffff8fb0, 0xff40e0d0, 0xffc0a080, 0xff8080ff, 0xffffe080, 0xff80ffa0,
};

// Scales red, green and blue and keeps the colour opaque. The share must not be negative; above 1
// the channels stop at 255.
std::uint32_t dimmed(std::uint32_t colour, double share) {
    std::uint32_t result = 0xff000000;
    for (const int shift : {0, 8, 16}) {
        const auto channel = static_cast<std::uint32_t>(std::lround(((colour >> shift) & 0xff) * share));
        result |= std::min<std::uint32_t>(channel, 255) << shift;
    }
    return result;
}

// A long strip cut into rows of a few bars, one under the other, to be seen whole.
Bitmap wrapped(const Bitmap& strip) {
    const int rowWidth = kColumnsPerBar * kBarsPerRow;
    // Rounds up: a strip of 2500 columns takes three rows of 1024, the last filled for 452 and
    // black beyond. The strip must be at least one column wide, or the page height would be
    // negative.
    const int rows = (strip.width + rowWidth - 1) / rowWidth;
    Bitmap page(std::min(rowWidth, strip.width), rows * (strip.height + kGap) - kGap, 0xff000000);
    for (int row = 0; row < rows; ++row) {
        const int left = row * rowWidth, width = std::min(rowWidth, strip.width - left);
        for (int y = 0; y < strip.height; ++y)
            std::copy_n(strip.row(y) + left, width, page.row(row * (strip.height + kGap) + y));
    }
    return page;
}

}  // namespace

Bitmap pianoRoll(const Score& score) {
    // Every bar is as wide as the others, so that a bar that holds back does not push the rows off their bars.
    const auto column = [&](double time) {
        if (score.bars.empty()) return static_cast<int>(time * kColumnsPerBar / 2000);
        // Finds the bar that holds the time, then how far into it the time lies. With bars at 0,
        // 2000 and 5000, time 3500 is halfway through bar 1 and lands on column 96. The bars must
        // be in ascending order; one without length gives share 0 instead of a division by zero.
        const auto next = std::ranges::upper_bound(score.bars, time);
        const std::size_t bar = next == score.bars.begin() ? 0 : next - score.bars.begin() - 1;
        const double end = next == score.bars.end() ? score.length : *next;
        const double share = end > score.bars[bar] ? (time - score.bars[bar]) / (end - score.bars[bar]) : 0;
        return static_cast<int>((static_cast<double>(bar) + share) * kColumnsPerBar);
    };
    const int pitchHeight = (kHighestPitch - kLowestPitch + 1) * kPitchRows;
    const int drumTop = pitchHeight + kGap;
    Bitmap roll(std::max(1, column(score.length)), drumTop + (kHighestDrum - kLowestDrum + 1) * kDrumRows, kBackground);

    // Right and bottom are exclusive, and whatever lies outside the roll is cut off.
    const auto fill = [&](int left, int right, int top, int bottom, std::uint32_t colour) {
        for (int y = std::max(0, top); y < std::min(bottom, roll.height); ++y) {
            std::fill(roll.row(y) + std::clamp(left, 0, roll.width), roll.row(y) + std::clamp(right, 0, roll.width),
                      colour);
        }
    };
    for (int pitch = kLowestPitch; pitch <= kHighestPitch; pitch += 12) {
        // Higher pitches stand higher up, and the line takes the lowest of the pitch's three rows.
        const int y = (kHighestPitch - pitch) * kPitchRows;
        fill(0, roll.width, y + kPitchRows - 1, y + kPitchRows, kOctaveLine);
    }
    for (std::size_t bar = 0; bar < score.bars.size(); ++bar) {
        const int x = column(score.bars[bar]);
        fill(x, x + 1, 0, roll.height, bar % 4 == 0 ? kPhraseLine : kBarLine);
    }
    if (score.loopStart > 0) {
        const int x = column(score.loopStart);
        fill(x, x + 2, 0, roll.height, kLoopLine);
    }

    std::map<std::pair<int, int>, Score::Message> sounding;  // by channel and pitch
    const auto draw = [&](const Score::Message& start, double end) {
        const int left = column(start.time);
        // Even the shortest note keeps one visible column. Stopping a column early below parts a
        // repeated note from the one before: columns 10 to 20 fill 10 to 18.
        const int right = std::max(left + 2, column(end));
        // Loudness 127 gives the full colour and 80 about half; from 39 down it stays at a tenth,
        // so quiet notes can still be seen.
        const std::uint32_t colour =
            dimmed(kChannelColours[start.channel], std::clamp((start.second - 30) / 97.0, 0.1, 1.0));
        if (start.channel == kDrumChannel) {
            const int y =
                drumTop + (kHighestDrum - std::clamp<int>(start.first, kLowestDrum, kHighestDrum)) * kDrumRows;
            // A drum hit is a mark of fixed width; when it ends makes no difference.
            fill(left, left + 3, y, y + kDrumRows, colour);
        } else {
            const int y = (kHighestPitch - std::clamp<int>(start.first, kLowestPitch, kHighestPitch)) * kPitchRows;
            fill(left, right - 1, y, y + kPitchRows, colour);
        }
    };
    for (const Score::Message& message : score.messages) {
        const std::pair key(message.channel, message.first);
        if (message.kind != Score::Message::NoteOn && message.kind != Score::Message::NoteOff) continue;
        // A second start of a held note ends the first one there. An end with nothing held draws
        // nothing.
        if (const auto held = sounding.find(key); held != sounding.end()) {
            draw(held->second, message.time);
            sounding.erase(held);
        }
        if (message.kind == Score::Message::NoteOn) sounding[key] = message;
    }
    // Notes that were never ended last until the end of the score.
    for (const auto& [key, start] : sounding) draw(start, score.length);
    return wrapped(roll);
}

}  // namespace vm::dev
