// `audio`: every track and effect as a WAV file, measured. `check`: every sound that is named has a recipe.
#include <cstring>

#include "clips/clip_script.h"
#include "harness/headless.h"
#include "registry.h"
#include "runtime/content.h"
#include "runtime/files.h"
#include "runtime/numbers.h"
#include "shell/bgm.h"
#include "sound/music_player.h"

namespace vm::dev {
namespace {

constexpr double kShortestLoop = 45;       // seconds
constexpr double kMusicLevel = -21;        // decibels below full scale
constexpr double kLevelTolerance = 1.5;    // each way
constexpr std::size_t kMelodyPhrase = 16;  // this many intervals in a row make two tracks the same tune
constexpr std::size_t kWavHeaderSize = 44;

struct Measures {
    double seconds, peak, loudness;  // the last two in decibels
};

Measures measure(const std::vector<float>& samples, int channels) {
    double peak = 0, energy = 0;
    for (const float sample : samples) {
        peak = std::max<double>(peak, std::abs(sample));
        energy += sample * sample;
    }
    return {1.0 * samples.size() / channels / kSampleRate, 20 * std::log10(peak),
            10 * std::log10(energy / samples.size())};
}

void report(Run& run, const std::string& name, const Measures& measures) {
    run.say(fmt::format("{:<24} {:6.2f} s  peak {:5.1f} dB  loudness {:5.1f} dB", name, measures.seconds, measures.peak,
                        measures.loudness));
    if (!(measures.peak > -40)) run.problem(name + " is silent");
    if (measures.peak > -0.1) run.problem(name + " clips");
}

std::string stereoWav(const std::vector<float>& samples) {
    std::string bytes;
    const auto put = [&](std::uint32_t value, int size) {
        for (int index = 0; index < size; ++index) bytes += static_cast<char>(value >> 8 * index);
    };
    bytes += "RIFF";
    put(kWavHeaderSize - 8 + samples.size() * 2, 4);
    bytes += "WAVEfmt ";
    for (const auto& [value, size] :
         {std::pair(16, 4), {1, 2}, {2, 2}, {kSampleRate, 4}, {kSampleRate * 4, 4}, {4, 2}, {16, 2}})
        put(value, size);
    bytes += "data";
    put(samples.size() * 2, 4);
    for (const float sample : samples) put(toInt<std::int16_t>(sample * 32767), 2);
    return bytes;
}

// The steps between the notes of the tune, which every score has on its first channel.
std::vector<int> melodyOf(const Score& score) {
    std::vector<int> steps;
    int last = 0;
    for (const Score::Message& message : score.messages) {
        if (message.kind == Score::Message::NoteOn && message.channel == 0)
            steps.push_back(message.first - std::exchange(last, message.first));
    }
    return steps;
}

// The share of a tune's phrases that another has too, in any key. Quoting the main theme stays well below a half.
double shareInCommon(const std::vector<int>& tune, const std::vector<int>& other) {
    int phrases = 0, shared = 0;
    for (std::size_t at = 0; at + kMelodyPhrase <= tune.size(); ++at, ++phrases) {
        shared += !std::ranges::search(other, std::span(tune).subspan(at, kMelodyPhrase)).empty();
    }
    return phrases > 0 ? 1.0 * shared / phrases : 0;
}

const Step kMusic{
    "audio", "music", [](Run& run) {
        std::map<std::string, std::vector<int>> melodies;
        MusicPlayer player;
        for (const std::string_view track : BGM::allTracks()) {
            const std::string name(track);
            if (!run.wants(name)) continue;
            const auto score = Score::load(name);
            if (!score) {
                run.problem("there is no score " + name);
                continue;
            }
            std::vector<float> samples(2 * toInt<std::size_t>(score->length / 1000 * kSampleRate));
            player.volume = BGM::loudnessOf(name);
            player.play(score, 0, 0);
            player.render(samples);
            player.stop();
            if (writeFileSafely(run.args.out / (name + ".wav"), stereoWav(samples)))
                run.problem("cannot write " + name);

            const Measures measures = measure(samples, 2);
            report(run, name, measures);
            if (name != BGM::GAME_OVER && measures.seconds < kShortestLoop) run.problem(name + " loops too soon");
            if (std::abs(measures.loudness - kMusicLevel) > kLevelTolerance) {
                run.problem(fmt::format("{}: change its level by {:+.1f}", name, kMusicLevel - measures.loudness));
            }
            const std::vector<int> melody = melodyOf(*score);
            for (const auto& [otherName, other] : melodies) {
                if (shareInCommon(melody, other) > 0.5) run.problem(name + " has the melody of " + otherName);
            }
            melodies[name] = melody;
            run.count("tracks");
        }
    }};

const Step kEffects{"audio", "sounds", [](Run& run) {
                        for (const std::string& name : soundRecipes()) {
                            if (!run.wants(name)) continue;
                            const std::string bytes =
                                readFile(builtContentFolder() / "sounds" / (name + ".wav")).value_or("");
                            std::vector<float> samples;
                            for (std::size_t at = kWavHeaderSize; at + 1 < bytes.size(); at += 2) {
                                std::int16_t sample;
                                std::memcpy(&sample, &bytes[at], sizeof sample);
                                samples.push_back(sample / 32768.f);
                            }
                            report(run, name, measure(samples, 1));
                            if (writeFileSafely(run.args.out / ("effect-" + name + ".wav"), bytes))
                                run.problem("cannot write " + name);
                            run.count("effects");
                        }
                    }};

// Sounds that code picks while it runs are checked whenever a tool or a test plays them: see `SilentAudio`.
const Step kSoundsExist{"check", "sounds", [](Run& run) {
                            std::map<std::string, std::string> wanted;
                            for (const ClipScript* clip : allClipScripts()) {
                                clip->forEachStep([&](int, const script::StepData& step) {
                                    if (step.names == script::Names::SOUND) wanted.emplace(step.name, clip->name);
                                });
                            }
                            for (const std::string& file : contentFiles("effects", ".fx")) {
                                for (const ContentLine& line : readContentLines(file)) {
                                    if (const auto words = line.words(); words[0] == "sound")
                                        wanted.emplace(words.at(1), file);
                                }
                            }
                            for (const ContentLine& person : readContentLines("maps/people.txt"))
                                wanted.emplace(person.words().at(1), person.file);
                            wanted.erase("-");
                            wanted.erase("none");

                            const auto recipes = soundRecipes();
                            for (const auto& [name, user] : wanted) {
                                if (!recipes.contains(name))
                                    run.problem(fmt::format("no sound {}, which {} plays", name, user));
                            }
                            for (const std::string_view track : BGM::allTracks()) {
                                if (!contentExists(fmt::format("music/{}.abc", track)))
                                    run.problem(fmt::format("no score {}", track));
                            }
                            run.count("sounds", recipes.size());
                        }};

}  // namespace
}  // namespace vm::dev
