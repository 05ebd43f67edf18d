/*
 * Switches music through a small state machine. `play` just records a request and turns the fade
 * downwards; `loop` moves the level by one step per call and, at 0, starts the waiting track,
 * which then fades in. `suspend` stores a position that the next `loop` takes up again. All of
 * them share `state`, and a new request replaces one that is still waiting.
 */
#include "shell/bgm.h"

#include <cmath>
#include <limits>
#include <optional>

#include "runtime/random.h"
#include "runtime/rehearsal.h"
#include "runtime/services.h"
#include "shell/debug.h"
#include "shell/game.h"
#include "shell/options.h"

namespace vm::BGM {
namespace {

// clang-format off
constexpr std::string_view kTracks[] = {
    SUNSET_HARBOR, RAINY_FOREST_MORNING, PLAISANTERIE_SAVANTE, FORTRESS_THEME, BREEZE_FROM_HOME, PATH_TO_YGGDRASIL,
    SNOWDRIFT_ON_THE_CLOUDS, REDPINE_THEME, RAPTURE_THEME, HOUSE_THEME, OF_RAINBOWS, ANIMA, WALKING_BONES, CAPTAIN_8BIT,
    GLITCH, NYMPHIS_FAE, SECONDARY_BATTLE, TERTIARY_BATTLE, RETURN_OF_SNOW_QUEEN, BLADE_AND_SWITCH,
    MECHANICAL_CONDAMNATION, NO_X1B, FINAL_BATTLE, POSH_BATTLE, BLOSSOM, PETALS_OF_BLADE, UNDER_MY_SKIN, BREEZE_VOCALS,
    ARCADE, GAME_OVER, VICTORY, CAVE_AMBIENCE, EVIL_AMBIENCE, SPACE_AMBIENCE, MACHINE_AMBIENCE, TPF_TRANS, HEROES_MARCH,
    INTO_COMBAT, JUMP_INTO_BATTLE, THE_TREK, WINGS_2, YOULL_NEVER_GUESS,
};
// clang-format on

struct Loudness {
    std::string_view track;
    double factor;
};
// Tracks without a row play at factor 1.
constexpr Loudness kLoudness[] = {
    {PLAISANTERIE_SAVANTE, 0.6},
    {PETALS_OF_BLADE, 0.75},
    {REDPINE_THEME, 0.81},
    {PATH_TO_YGGDRASIL, 0.85},
    {BLOSSOM, 0.9},
    {YOULL_NEVER_GUESS, 0.9},
    {FINAL_BATTLE, 1.05},
    {POSH_BATTLE, 1.1},
    {HEROES_MARCH, 1.1},
    {TPF_TRANS, 1.1},
    {INTO_COMBAT, 1.1},
    {JUMP_INTO_BATTLE, 1.2},
    {OF_RAINBOWS, 1.23},
};

constexpr int kFadeSteps = 25;
constexpr int kEndless = std::numeric_limits<int>::max();

struct Playback {
    std::string playing;
    std::string waiting;  // starts once the playing track has faded out
    int level = 0;        // of the fade, up to kFadeSteps
    // Stays true at full level; false means that the playing track is on its way out.
    bool fadingIn = false;
    bool skipFadeIn = false;
    int repeats = 999;
    double loopFrom = 0;  // where the repeats of the playing track begin: the title's theme, the victory's tune
    // Set from `suspend` until the next step of `loop`.
    std::optional<double> resumeAt;
};
Playback state;

// Plays the rest of the track, and from then on its loop, so that neither an opening nor a fanfare comes again.
void playFromTheMiddle(double position) {
    platform().audio->playMusic(state.playing, position, 0, [] {
        // A track without repeats, such as GAME_OVER, ends here.
        if (state.repeats > 0) platform().audio->playMusic(state.playing, state.loopFrom, state.repeats);
    });
}

void startWaitingTrack() {
    platform().audio->stopMusic();
    // Emptying `waiting` keeps `loop` from starting the track again on its next step.
    state.playing = std::exchange(state.waiting, {});
    const bool jingle = state.playing == GAME_OVER || state.playing == VICTORY;
    // VICTORY keeps the count that is already set.
    if (state.playing != VICTORY) state.repeats = state.playing == GAME_OVER ? 0 : kEndless;
    // The exchange comes first, so a jingle uses up the flag too, though it starts at its
    // beginning.
    const bool anywhere = std::exchange(randomize, false) && !jingle;
    state.level = std::exchange(state.skipFadeIn, false) || jingle ? kFadeSteps : 1;
    state.fadingIn = true;
    // Set before playing, so that the first sound already has the new track's level and loudness.
    setVolume();

    // SILENCE still counts as the playing track, so asking for it again changes nothing.
    if (state.playing == SILENCE) return;
    const auto& audio = platform().audio;
    const bool onTitle = state.playing == OF_RAINBOWS && Game::mode == Game::MAIN_MENU;
    state.loopFrom =
        (onTitle ? audio->musicBarStart(state.playing, TITLE_THEME_BAR) : audio->musicLoopStart(state.playing))
            .value_or(0);
    if (anywhere) {
        // An unknown length counts as 0, which starts the track at its beginning.
        const double length = audio->musicLength(state.playing).value_or(0);
        playFromTheMiddle(std::floor(looksRandom().real() * length / 1.5));
    } else {
        audio->playMusic(state.playing, onTitle ? state.loopFrom : 0, state.repeats);
    }
}

}  // namespace

double loudnessOf(std::string_view track) {
    for (const Loudness& row : kLoudness) {
        if (row.track == track) return row.factor;
    }
    return 1;
}

std::span<const std::string_view> allTracks() {
    return kTracks;
}

void play(std::string_view track, bool fromStart, bool instant) {
    if (rehearsing()) return;
    const bool keepsItsMood = currentTrack == EVIL_AMBIENCE || currentTrack == GLITCH || currentTrack == BREEZE_VOCALS;
    // The victory tune does not interrupt these three tracks. A track that is already waiting is
    // not requested twice.
    if (track.empty() || (track == VICTORY && keepsItsMood) || track == state.waiting) return;
    // A copy, because callers hand in currentTrack itself.
    std::string wanted(track);
    if (wanted != SILENCE) currentTrack = wanted;
    // Asking for the playing track is ignored unless it is fading out; then it becomes the waiting
    // track, fades to 0 and starts anew.
    if (wanted == state.playing && state.fadingIn) return;

    if (!fromStart) randomize = true;
    state.fadingIn = false;
    if (instant) {
        // At level 0 the next `loop` switches at once instead of after up to 25 steps.
        state.level = 0;
        state.skipFadeIn = true;
    }
    state.waiting = std::move(wanted);
}

void loop() {
    if (Debug::mobileTest) return;
    // A switch from full level takes 25 calls down; the new track starts at 1 and needs 24 more to
    // reach full.
    state.level = std::clamp(state.level + (state.fadingIn ? 1 : -1), 0, kFadeSteps);
    // Taken out as it is read, so the music resumes once. It restarts at level 1 and fades in; a
    // track on its way out gets 0, which lets the waiting one start in this same call.
    if (const auto position = std::exchange(state.resumeAt, {})) {
        // A track that was on its way out stays stopped.
        state.level = state.fadingIn ? 1 : 0;
        setVolume();
        if (state.fadingIn) playFromTheMiddle(*position);
    }
    if (state.level == 0 && !state.waiting.empty()) startWaitingTrack();
    setVolume();
}

void setVolume() {
    // Set on every tick, while the track changes seldom: its loudness is looked up once for each.
    static std::string loudnessTrack;
    static double loudness = loudnessOf(loudnessTrack);
    if (state.playing != loudnessTrack) loudnessTrack = state.playing, loudness = loudnessOf(loudnessTrack);
    const double fade = static_cast<double>(state.level) / kFadeSteps;
    // Level 10 of 25, a music setting of 50 and a loudness of 0.9 give 0.4 * 0.5 * 0.9 = 0.18.
    platform().audio->setMusicVolume(fade * Options::music / 100 * loudness);
}

void suspend() {
    const bool audible = !state.playing.empty() && state.playing != SILENCE;
    // Read before the music stops, while there is still a position to ask for.
    const double position = platform().audio->musicPosition();
    // A track without repeats that stands at 0 has ended and must not start again on return.
    const bool playedOut = state.repeats == 0 && position == 0;
    // A second call before the next `loop` keeps the first position, since the music has already
    // stopped by then.
    if (audible && !playedOut && !state.resumeAt) state.resumeAt = position;
    platform().audio->stopMusic();
}

void reset() {
    platform().audio->stopMusic();
    // The level returns to 0, so the next request starts on the following step without a fade-out.
    state = {};
    currentTrack.clear();
    randomize = false;
}

}  // namespace vm::BGM
