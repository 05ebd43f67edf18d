#pragma once

#include <memory>
#include <span>

#include "sound/score.h"

namespace vm {

inline constexpr int kSampleRate = 44100;

// Plays one score at a time on a General MIDI synthesiser. It needs no sound card: its owner asks it for samples.
class MusicPlayer {
public:
    // Loads the system's sound font, or the one that VELLMOOR_SOUND_FONT names. Throws a `Fault` if there is none.
    MusicPlayer();
    ~MusicPlayer();

    // Plays from `start` (milliseconds) to the end, and then `repeats` more times from `start`, or from the score's
    // loop point if `start` is 0.
    void play(std::shared_ptr<const Score> score, double start, int repeats);
    void stop();

    double volume = 1;

    bool playing() const { return score_ != nullptr; }
    double position() const { return playing() ? position_ : 0; }

    // The next samples, left and right in turn.
    void render(std::span<float> samples);

private:
    struct Synthesiser;

    void seek(double time, bool soundHeldNotes);
    void sendDueMessages();

    std::unique_ptr<Synthesiser> synthesiser_;
    std::shared_ptr<const Score> score_;
    std::size_t next_ = 0;
    double start_ = 0;
    double position_ = 0;
    double gain_ = 1;
    double level_ = 0;
    double ringing_ = 0;  // milliseconds for which the last notes may still sound
    int repeats_ = 0;
};

}  // namespace vm
