/*
 * Turns a score's timed messages into stereo samples with FluidSynth. `render` cuts each request
 * into short blocks; before a block it sends the messages that have fallen due, then has the
 * synthesiser write the block, scales it and moves the clock on. The clock thus runs only as
 * samples are drawn. A null score means that nothing plays, though the last notes may still ring.
 */
#include "sound/music_player.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "runtime/fault.h"

namespace vm {
namespace {

using Message = Score::Message;

// Messages go out only between blocks, so a note may start up to 64 / 44100 s, about 1.5 ms, late.
constexpr std::size_t kBlock = 64;  // the synthesiser's own step, in frames
constexpr double kRingTime = 3000;
// After 500 frames (11 ms) about 37% of the gap to the wanted level is left.
constexpr double kVolumeGlide = 0.002;  // per frame; a fade in steps of a tick would buzz
constexpr int kDrumChannel = 9;
constexpr int kAllChannels = -1;
constexpr int kReverbSend = 91;

// The scores are balanced for the first.
constexpr const char* kSoundFonts[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
                                       "/usr/share/soundfonts/default.sf2", "/usr/share/soundfonts/FluidR3_GM.sf2"};

// The environment variable wins without a look at the disk. If none of the listed files exists,
// the first is returned all the same, so that the load fails and the error names a path.
const char* findSoundFont() {
    if (const char* chosen = std::getenv("VELLMOOR_SOUND_FONT")) return chosen;
    // With an error code `exists` does not throw; a path that cannot be examined counts as absent.
    std::error_code ignored;
    const auto found =
        std::ranges::find_if(kSoundFonts, [&](const char* path) { return std::filesystem::exists(path, ignored); });
    return found == std::end(kSoundFonts) ? kSoundFonts[0] : *found;
}

}  // namespace

struct MusicPlayer::Synthesiser {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;

    Synthesiser() {
        // The library would otherwise probe, and complain about, every sound system that it knows.
        const char* noDrivers[] = {nullptr};
        // Has to come before `new_fluid_settings`, which asks the registered drivers for their
        // options.
        fluid_audio_driver_register(noDrivers);
        for (const int level : {FLUID_ERR, FLUID_WARN, FLUID_INFO}) fluid_set_log_function(level, nullptr, nullptr);
        settings = new_fluid_settings();
        fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
        fluid_settings_setnum(settings, "synth.gain", 0.6);
        fluid_settings_setint(settings, "synth.polyphony", 96);
        // Only the instruments that a tune plays are read in, rather than the whole font.
        fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings, "synth.chorus.active", 0);
        fluid_settings_setint(settings, "synth.lock-memory", 0);
        fluid_settings_setnum(settings, "synth.reverb.room-size", 0.6);
        fluid_settings_setnum(settings, "synth.reverb.damp", 0.3);
        fluid_settings_setnum(settings, "synth.reverb.width", 0.9);
        synth = new_fluid_synth(settings);
    }

    ~Synthesiser() {
        // The synthesiser goes first because it still refers to the settings.
        delete_fluid_synth(synth);
        delete_fluid_settings(settings);
    }

    // Gives all 16 channels the same state, so that no instrument, bend or held pedal of the last
    // tune leaks into the next. 8192 is the centre of the 14-bit bend range.
    void resetInstruments() {
        for (int channel = 0; channel < 16; ++channel) {
            fluid_synth_program_change(synth, channel, 0);
            fluid_synth_pitch_bend(synth, channel, 8192);
            for (const auto& [control, value] :
                 {std::pair(1, 0), {7, 100}, {10, 64}, {11, 127}, {64, 0}, {kReverbSend, 55}}) {
                fluid_synth_cc(synth, channel, control, value);
            }
        }
    }

    // A bend arrives as two 7-bit halves, the low one first: 0 and 64 give 64 << 7 | 0 = 8192, no
    // bend. Kinds without a case, such as the pressure messages that a file may hold, are dropped.
    void send(const Message& m) {
        switch (m.kind) {
            case Message::NoteOff: fluid_synth_noteoff(synth, m.channel, m.first); break;
            case Message::NoteOn: fluid_synth_noteon(synth, m.channel, m.first, m.second); break;
            case Message::Control: fluid_synth_cc(synth, m.channel, m.first, m.second); break;
            case Message::Program: fluid_synth_program_change(synth, m.channel, m.first); break;
            case Message::PitchBend: fluid_synth_pitch_bend(synth, m.channel, m.second << 7 | m.first); break;
        }
    }
};

MusicPlayer::MusicPlayer() : synthesiser_(std::make_unique<Synthesiser>()) {
    const char* font = findSoundFont();
    if (!synthesiser_->synth || fluid_synth_sfload(synthesiser_->synth, font, true) == FLUID_FAILED) {
        throw Fault(std::string("cannot load the sound font ") + font);
    }
}

// Defined here because deleting the `Synthesiser` needs its complete type.
MusicPlayer::~MusicPlayer() = default;

// The reset must precede `seek`, which sends the score's own instruments on top of it. A start at
// or past the end falls back to 0.
void MusicPlayer::play(std::shared_ptr<const Score> score, double start, int repeats) {
    if (playing()) stop();
    synthesiser_->resetInstruments();
    score_ = std::move(score);
    start_ = start > 0 && start < score_->length ? start : 0;
    repeats_ = score_->length > 0 ? repeats : 0;
    gain_ = score_->gain;
    seek(start_, true);
}

// Cuts every note off at once; with `ringing_` at 0 `render` writes plain silence.
void MusicPlayer::stop() {
    score_ = nullptr;
    ringing_ = 0;
    fluid_synth_all_sounds_off(synthesiser_->synth, kAllChannels);
}

// Sends every control, program and bend before `time`, so that the channels stand as if the score
// had been played up to there. With `soundHeldNotes` a note that began at 900 ms and ends at 1500
// is struck again for a seek to 1000; drums are left out.
void MusicPlayer::seek(double time, bool soundHeldNotes) {
    const std::vector<Message>& messages = score_->messages;
    std::map<std::pair<int, int>, Message> held;
    for (next_ = 0; next_ < messages.size() && messages[next_].time < time; ++next_) {
        const Message& message = messages[next_];
        if (message.kind == Message::NoteOn) {
            if (soundHeldNotes && message.channel != kDrumChannel) held[{message.channel, message.first}] = message;
        } else if (message.kind == Message::NoteOff) {
            held.erase({message.channel, message.first});
        } else {
            synthesiser_->send(message);
        }
    }
    for (const auto& [key, note] : held) synthesiser_->send(note);
    position_ = time;
}

void MusicPlayer::sendDueMessages() {
    if (position_ >= score_->length) {
        fluid_synth_all_notes_off(synthesiser_->synth, kAllChannels);
        // Tested before it is lowered: `repeats` 2 passes with 2 and 1 and stops at 0, which makes
        // three plays in all.
        if (repeats_-- <= 0) {
            score_ = nullptr;
            return;
        }
        // Carrying the excess over keeps the beat: at 10001 ms of a 10000 ms score that loops to
        // 2000, play goes on at 2001.
        const double overshoot = position_ - score_->length;
        seek(start_ > 0 ? start_ : score_->loopStart, false);
        position_ += overshoot;
    }
    const std::vector<Message>& messages = score_->messages;
    while (next_ < messages.size() && messages[next_].time <= position_) synthesiser_->send(messages[next_++]);
    ringing_ = kRingTime;
}

void MusicPlayer::render(std::span<float> samples) {
    while (samples.size() >= 2) {
        const int frames = std::min(samples.size() / 2, kBlock);
        const std::span<float> block = samples.first(frames * 2);
        samples = samples.subspan(block.size());
        if (playing()) sendDueMessages();
        if (ringing_ <= 0) {
            std::ranges::fill(block, 0);
            continue;
        }
        // Both channels share the buffer: left starts at 0, right at 1, each in steps of 2.
        fluid_synth_write_float(synthesiser_->synth, frames, block.data(), 0, 2, block.data(), 1, 2);
        for (int frame = 0; frame < frames; ++frame) {
            level_ += (volume * gain_ - level_) * kVolumeGlide;
            block[frame * 2] *= level_;
            block[frame * 2 + 1] *= level_;
        }
        position_ += frames * 1000.0 / kSampleRate;
        ringing_ -= frames * 1000.0 / kSampleRate;
    }
}

}  // namespace vm
