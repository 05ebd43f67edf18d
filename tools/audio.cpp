// `audio`: every track and effect as a WAV file, measured. `check`: every sound that is named has a recipe.
#include <cstring>

#include "clips/clip_script.h"
#include "harness/headless.h"
#include "harness/score_check.h"
#include "harness/score_measures.h"
#include "piano_roll.h"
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
constexpr double kAmbienceLevel = -27;     // a place's hum sits under the music of the places around it
constexpr double kLevelTolerance = 1.5;    // each way, for one track
constexpr double kWidestMusicSpread = 2;   // decibels between the loudest and the quietest tune, ambiences aside
constexpr double kEffectLevel = -18;       // the loudest moment of an effect, a step under the music's
constexpr double kMomentLength = 100;      // milliseconds
constexpr double kHighestPeak = -1;        // decibels below full scale, room for the mixer
constexpr double kPeakRoom = 0.5;          // decibels under the highest peak that count as reaching it
constexpr double kSeamSpan = 2000;         // milliseconds heard on each side of a loop point
constexpr double kSeamWindow = 50;         // milliseconds over which a gap is measured
constexpr double kDeepestGap = 24;         // decibels under the music around a seam
constexpr double kLargestJump = 6;         // decibels between the seconds either side of a seam
constexpr std::size_t kMelodyPhrase = 16;  // this many intervals in a row make two tracks the same tune
constexpr std::size_t kWavHeaderSize = 44;
constexpr int kBarsPerChordChange = 8;  // a tune whose harmony moves inside fewer bars than one in this many is a grid
constexpr int kMostTimesAPhrase = 2;    // heard: once, and once more when it comes back

// The tracks that fights open on, each on its own groove, since every fight plays its first bars.
// clang-format off
constexpr std::string_view kBattleThemes[] = {
    BGM::SECONDARY_BATTLE, BGM::TERTIARY_BATTLE, BGM::NYMPHIS_FAE, BGM::BLADE_AND_SWITCH, BGM::MECHANICAL_CONDAMNATION,
    BGM::POSH_BATTLE, BGM::BLOSSOM, BGM::RETURN_OF_SNOW_QUEEN, BGM::HEROES_MARCH, BGM::INTO_COMBAT,
    BGM::JUMP_INTO_BATTLE, BGM::ARCADE, BGM::UNDER_MY_SKIN, BGM::BREEZE_VOCALS, BGM::WINGS_2, BGM::YOULL_NEVER_GUESS,
    BGM::NO_X1B, BGM::PETALS_OF_BLADE, BGM::FINAL_BATTLE,
};

// clang-format on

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
    if (measures.peak > kHighestPeak) run.problem(fmt::format("{} peaks above {} dB", name, kHighestPeak));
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

bool isAmbience(std::string_view track) {
    return track == BGM::CAVE_AMBIENCE || track == BGM::EVIL_AMBIENCE || track == BGM::SPACE_AMBIENCE ||
           track == BGM::MACHINE_AMBIENCE;
}

double loudnessOf(std::span<const float> samples) {
    double energy = 0;
    for (const float sample : samples) energy += sample * sample;
    return 10 * std::log10(std::max(energy / std::max<std::size_t>(samples.size(), 1), 1e-12));
}

// Plays a track from `start` to its end and on for a while into its first repeat, as the game does.
std::vector<float> playOverItsEnd(MusicPlayer& player, const std::shared_ptr<const Score>& score, double start) {
    std::vector<float> samples(2 * toInt<std::size_t>((score->length - start + kSeamSpan) / 1000 * kSampleRate));
    player.play(score, start, 1);
    player.render(samples);
    player.stop();
    return samples;
}

// Says whether the join of a track's end and its repeat, at the end of `samples` less `kSeamSpan`, has a gap or a
// jump in level. The seconds around the join are written beside the track, to be heard.
void checkSeam(Run& run, const std::string& name, std::span<const float> samples, double loopStart) {
    const std::size_t span = 2 * toInt<std::size_t>(kSeamSpan / 1000 * kSampleRate);
    const std::span<const float> heard = samples.last(2 * span);
    if (writeFileSafely(run.args.out / fmt::format("{}-seam-{}.wav", name, std::lround(loopStart)),
                        stereoWav({heard.begin(), heard.end()})))
        run.problem("cannot write the seam of " + name);

    const double before = loudnessOf(heard.first(span)), after = loudnessOf(heard.last(span));
    const std::size_t window = 2 * toInt<std::size_t>(kSeamWindow / 1000 * kSampleRate);
    double quietest = 0;
    for (std::size_t at = span - 4 * window; at + window <= span + 4 * window; at += window / 2)
        quietest = std::min(quietest, loudnessOf(heard.subspan(at, window)) - std::max(before, after));
    run.say(fmt::format("{:<24} loop at {:8.0f} ms: {:5.1f} dB before, {:5.1f} dB after, deepest dip {:5.1f} dB", "",
                        loopStart, before, after, quietest));
    if (std::abs(after - before) > kLargestJump)
        run.problem(fmt::format("{} jumps by {:+.1f} dB where it loops", name, after - before));
    if (quietest < -kDeepestGap) run.problem(fmt::format("{} falls silent where it loops", name));
}

// The faults that a score can hide from its reader: see `notesOutOfRange` and `chordClashes`.
void checkNotes(Run& run, const Score& score, const std::string& name, std::string_view abc) {
    std::vector<std::string> findings = notesOutOfRange(score);
    std::ranges::move(chordClashes(abc), std::back_inserter(findings));
    for (const std::string& finding : findings) run.problem(name + ": " + finding);
}

// How a tune is written: how often its harmony moves, how much comes back unchanged, where its bars lean.
void measureWriting(Run& run, const Score& score, const std::string& name, std::string_view abc,
                    std::map<std::vector<std::pair<int, int>>, std::string>& grooves) {
    const ChordPace pace = chordPaceOf(abc);
    const bool mayHoldItsChords = isAmbience(name) || name == BGM::GAME_OVER;
    if (!mayHoldItsChords && pace.changingBars * kBarsPerChordChange < pace.bars)
        run.problem(name + fmt::format(" has fewer than one bar in {} with two chords", kBarsPerChordChange));

    const int loopBar =
        static_cast<int>(std::ranges::lower_bound(score.bars, score.loopStart - 0.5) - score.bars.begin()) + 1;
    const Phrases phrases = phrasesOf(score, loopBar);
    if (phrases.mostTimes > kMostTimesAPhrase)
        run.problem(name + fmt::format(": a phrase comes back note for note {} times", phrases.mostTimes - 1));

    const AccentShapes shapes = accentShapesOf(score);
    const auto share = [&](int bars) { return std::lround(100.0 * bars / std::max(shapes.bars(), 1)); };
    run.say(
        fmt::format("{:<24} {} of {} bars change chord; {} of {} phrases differ, the commonest heard {} times; "
                    "accents fall in {}%, rise in {}%, peak inside {}%, level in {}% of bars",
                    "", pace.changingBars, pace.bars, phrases.distinct, phrases.heard, phrases.mostTimes,
                    share(shapes.falls), share(shapes.rises), share(shapes.inside), share(shapes.level)));

    if (std::ranges::find(kBattleThemes, name) != std::end(kBattleThemes)) {
        const std::vector<std::pair<int, int>> groove = openingGroove(score);
        const auto [other, isNew] = grooves.emplace(groove, name);
        if (!groove.empty() && !isNew) run.problem(name + " opens on the drum bar of " + other->second);
    }
}

const Step kMusic{
    "audio", "music", [](Run& run) {
        std::map<std::string, std::vector<int>> melodies;
        std::map<std::vector<std::pair<int, int>>, std::string> grooves;  // the battle themes' opening drum bars
        std::map<double, std::string> tuneLevels;                         // of the tracks other than ambiences
        MusicPlayer player;
        for (const std::string_view track : BGM::allTracks()) {
            const std::string name(track);
            if (!run.wants(name)) continue;
            const auto score = Score::load(name);
            if (!score) {
                run.problem("there is no score " + name);
                continue;
            }
            const std::string abc = readFile(contentFolder() / "music" / (name + ".abc")).value_or("");
            checkNotes(run, *score, name, abc);
            player.volume = BGM::loudnessOf(name);
            // Once through, and on into the repeat for the seam; the defeat plays once.
            const bool loops = name != BGM::GAME_OVER;
            const std::vector<float> samples = playOverItsEnd(player, score, 0);
            const std::vector<float> once(samples.begin(),
                                          samples.begin() + 2 * toInt<std::size_t>(score->length / 1000 * kSampleRate));
            if (writeFileSafely(run.args.out / (name + ".wav"), stereoWav(once))) run.problem("cannot write " + name);
            pianoRoll(*score).savePng(run.args.out / (name + ".png"));
            const Measures measures = measure(once, 2);
            report(run, name, measures);
            if (loops && measures.seconds < kShortestLoop) run.problem(name + " loops too soon");
            const double level = isAmbience(name) ? kAmbienceLevel : kMusicLevel;
            if (!isAmbience(name)) tuneLevels.emplace(measures.loudness, name);
            if (std::abs(measures.loudness - level) > kLevelTolerance) {
                run.problem(fmt::format("{}: change its level by {:+.1f}", name, level - measures.loudness));
            }
            measureWriting(run, *score, name, abc, grooves);
            if (loops) checkSeam(run, name, samples, score->loopStart);
            if (name == BGM::OF_RAINBOWS) {
                const double themeStart = score->barStart(BGM::TITLE_THEME_BAR);
                checkSeam(run, name, playOverItsEnd(player, score, themeStart), themeStart);
            }
            const std::vector<int> melody = melodyOf(*score);
            for (const auto& [otherName, other] : melodies) {
                if (shareInCommon(melody, other) > 0.5) run.problem(name + " has the melody of " + otherName);
            }
            melodies[name] = melody;
            run.count("tracks");
        }
        if (tuneLevels.size() > 1) {
            const auto& [quietest, quietName] = *tuneLevels.begin();
            const auto& [loudest, loudName] = *tuneLevels.rbegin();
            run.say(fmt::format("from the quietest tune, {}, to the loudest, {}: {:.1f} dB", quietName, loudName,
                                loudest - quietest));
            if (loudest - quietest > kWidestMusicSpread)
                run.problem(fmt::format("{} is {:.1f} dB louder than {}", loudName, loudest - quietest, quietName));
        }
    }};

// How far above the other effects each recipe asks to stand: "name +4dB = ...", or nothing for "name = ...".
std::map<std::string, double> effectOffsets() {
    std::map<std::string, double> offsets;
    for (const std::string& book : contentFiles("sounds", ".sounds")) {
        for (const ContentLine& line : readContentLines(book)) {
            const auto words = line.words();
            std::string level = words.size() > 1 && words[1] != "=" ? words[1] : "0dB";
            if (!level.ends_with("dB")) line.fail("a recipe's level reads like \"+4dB\"");
            level.resize(level.size() - 2);
            offsets[words[0]] = line.real(level.starts_with('+') ? level.substr(1) : level);
        }
    }
    return offsets;
}

// The loudness of the loudest moment, which is what a listener hears of a short sound.
double loudestMoment(std::span<const float> samples) {
    const std::size_t window = std::min<std::size_t>(samples.size(), kSampleRate * kMomentLength / 1000);
    double loudest = -120;
    for (std::size_t at = 0; at + window <= samples.size(); at += std::max<std::size_t>(window / 4, 1))
        loudest = std::max(loudest, loudnessOf(samples.subspan(at, window)));
    return loudest;
}

const Step kEffects{"audio", "sounds", [](Run& run) {
                        for (const auto& [name, offset] : effectOffsets()) {
                            if (!run.wants(name)) continue;
                            const std::string bytes =
                                readFile(builtContentFolder() / "sounds" / (name + ".wav")).value_or("");
                            std::vector<float> samples;
                            for (std::size_t at = kWavHeaderSize; at + 1 < bytes.size(); at += 2) {
                                std::int16_t sample;
                                std::memcpy(&sample, &bytes[at], sizeof sample);
                                samples.push_back(sample / 32768.f);
                            }
                            Measures measures = measure(samples, 1);
                            measures.loudness = loudestMoment(samples);
                            report(run, name, measures);
                            const double wanted = kEffectLevel + offset;
                            // A sharp sound can be quieter, if its peaks already reach the highest.
                            const bool asLoudAsItsPeaksAllow = measures.peak > kHighestPeak - kPeakRoom;
                            if (measures.loudness > wanted + kLevelTolerance ||
                                (measures.loudness < wanted - kLevelTolerance && !asLoudAsItsPeaksAllow)) {
                                run.problem(fmt::format("{} is {:.1f} dB loud at its loudest, not {:.0f}", name,
                                                        measures.loudness, wanted));
                            }
                            if (writeFileSafely(run.args.out / ("effect-" + name + ".wav"), bytes))
                                run.problem("cannot write " + name);
                            run.count(offset > 0 ? "effects that stand out" : "effects");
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
