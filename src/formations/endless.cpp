// The endless battle: counts its waves, keeps its score, and chooses what comes next.
#include <algorithm>

#include "battle/battle.h"
#include "battle/battle_view.h"
#include "formations/endless_patterns.h"
#include "progress/medals.h"
#include "progress/save_data.h"
#include "runtime/random.h"
#include "shell/debug.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "shell/global.h"
#include "skills/weather.h"

namespace vm::Battles {
namespace {

constexpr int kMedalWave = 30, kHeavyEvery = 5;

// The medal falls on wave 30 exactly, and the score is stored and saved only when beaten: with a
// best of 12, wave 12 returns early and wave 13 is written.
void countWave() {
    const int wave = ++Battle::endlessBattleWave;
    if (wave == kMedalWave) Medals::unlock(Medals::endgame);
    if (SaveData::endlessBattlesScore >= wave) return;
    SaveData::endlessBattlesScore = wave;
    Medals::saveMisc();
}

const Wave& waveOf(std::string_view formationName, int index) {
    const Formation* formation = find(formationName);
    if (!formation) throw Fault("there is no formation " + std::string(formationName));
    // Past the end the last wave repeats: with three waves, index 4 is clamped to 2. The formation
    // must have at least one wave, which readFormations ensures for those from the files.
    return formation->waves.at(std::clamp<int>(index, 0, std::ssize(formation->waves) - 1));
}

// The line-ups of the boss demo, by Debug::boss.
Wave bossDemoWave() {
    // The wave index counts from 0 but Debug::boss counts from 1: 0 or 1 gives pier4, and a number
    // past the end gives the last line-up.
    struct LineUp {
        std::string_view formation;
        int event = Flags::NONE;
        int wave = 0;
    };
    // clang-format off
    static constexpr LineUp kLineUps[] = {
        {"pier4", Flags::WHISKETT_BATTLE}, {"lirien", Flags::LIRIEN_BATTLE}, {"boss1"},
        {"mireth", Flags::MIRETH_BATTLE}, {"tovrek2", Flags::TOVREK_BATTLE_2}, {"boss2", Flags::TOVREK_BATTLE_3},
        {"boss3"}, {"boss4"}, {"canopy2", Flags::CHIBI_BATTLE, 1}, {"snow8C"}, {"space3"}, {"glitch"},
        {"snowflake", Flags::SNOWFLAKE}, {"rapture66", Flags::BLAZE_HYDRA, 1}, {"space6", Flags::ZOMBIE_HYDRA},
        {"superboss1", Flags::SISTERS_BATTLE}, {"superboss2", Flags::GIGA_TANK_BATTLE}, {"superboss3"},
        {"superboss4", Flags::FIRE_GOLEM_BATTLE}, {"superboss5", Flags::ICE_HYDRA},
        {"evildravik", Flags::EVIL_DRAVIK}, {"evillirz", Flags::EVIL_LIRIEN}, {"eviltovrek", Flags::EVIL_TOVREK},
        {"evilmireth", Flags::EVIL_MIRETH}, {"evilwhiskett", Flags::EVIL_WHISKETT}, {"tovrek1", Flags::TOVREK_BATTLE_1},
    };
    // clang-format on
    const LineUp& chosen = kLineUps[std::clamp<int>(Debug::boss, 1, std::ssize(kLineUps)) - 1];
    // A line-up without an event of its own keeps one already set; CHIBI_BATTLE stands in only
    // when there is none.
    if (Flags::battleEvent == Flags::NONE) Flags::battleEvent = Flags::CHIBI_BATTLE;
    if (chosen.event != Flags::NONE) Flags::battleEvent = chosen.event;
    return waveOf(chosen.formation, chosen.wave);
}

void endExhibition() {
    // Without this guard a further call would play the transition again.
    if (Battle::end) return;
    Battle::end = Battle::defeated = true;
    Game::win = false;
    if (Battle::menu) Battle::menu->playTransition("gameover");
}

// The order of the tests matters: skillSet 1 means demo1 inside the expo demo but the test
// patterns outside it. In ordinary play waves 5, 10 and 15 are heavy.
Wave chooseWave(int number) {
    if (Debug::bossDemo) return bossDemoWave();
    if (Debug::expoDemo && Debug::skillSet == 1) return waveOf("demo1", number - 1);
    if (Debug::expoDemo && Debug::skillSet == 2) return waveOf("demo2", number - 1);
    if (Debug::skillSet == 1) return rulesRandom().pick(kTestPatterns).draw();
    return rulesRandom().pick(number % kHeavyEvery == 0 ? kHeavyPatterns : kUsualPatterns).draw();
}

}  // namespace

Wave generateEndlessBattleWave(bool advance) {
    // Without advance the number stays and the wave is drawn anew, so its foes may differ.
    if (advance) countWave();
    // With a limit of 10, wave 11 ends the battle and comes back empty, and the weather is left as
    // it was.
    if (Debug::expoDemo && Battle::endlessBattleWave > Debug::limitedWaves) {
        endExhibition();
        return {};
    }
    Wave wave = chooseWave(Battle::endlessBattleWave);
    Weather::currentWeather = &Weather::NONE;
    return wave;
}

// Leaves out CatSkeleton, which the cats pool of the endless patterns includes.
std::string_view getCat() {
    static const Pool soldiers{"CatWizard", "CatWarrior", "CatBomber", "CatNinja", "CatSniper"};
    return rulesRandom().pick(soldiers);
}

}  // namespace vm::Battles
