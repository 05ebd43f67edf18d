// The bench of the bosses' busiest battles: the hover tank of the ambush with Tovrek and a turret under the air
// strikes, the giga tank with its bombs and harpoon turret, the two nests with their broods, the library's four
// sketches on their paper, the two golems with their rock bits, and the last battle.
// Every frame is stepped and drawn, and the opening of each battle is saved as a picture where the sheets go.
#include <algorithm>
#include <array>
#include <filesystem>

#include <fmt/format.h>

#include "battle/background_ids.h"
#include "battle/battle.h"
#include "battle/foe.h"
#include "battle/players.h"
#include "battle_screen/battle_menu.h"
#include "battle_screen/frame.h"
#include "battle_screen/frame_timer.h"
#include "formations/formation.h"
#include "harness/battle_by_hand.h"
#include "registry.h"
#include "shell/debug.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "shell/main.h"
#include "shell/options.h"
#include "skills/spells.h"
#include "skills/weather.h"

namespace vm::dev {
namespace {

struct BossBattle {
    std::string_view name, formation;
    int event;
    std::initializer_list<int> party;
    Weather* weather;
    Backgrounds::Id background = Backgrounds::FORTRESS_HALL;
    int wave = 0;  // the wave of the formation to fight alone, for a boss that comes after others
};

const std::array kTankBattles{
    BossBattle{"tank ambush", "boss2", Flags::TOVREK_BATTLE_3, {1, 5, 2, 4}, &Weather::AIRSTRIKES},
    BossBattle{"giga tank", "superboss2", Flags::GIGA_TANK_BATTLE, {1, 5, 2, 4, 3}, &Weather::NONE},
};
const std::array kNestBattles{
    BossBattle{"cat nest", "boss3", Flags::NONE, {1, 5, 2, 4, 3}, &Weather::LEAVES, Backgrounds::GREEN_WOODS_BOSS},
    BossBattle{"ninja nest", "superboss3", Flags::NONE, {1, 5, 2, 4, 3}, &Weather::NONE, Backgrounds::ZOMBIE_BOSS},
};
// The paper battle brings its sketches one after another: each is fought here as if it came first.
const std::array kPaperBattles{
    BossBattle{
        "guncat sketch", "paperboss", Flags::PAPER_BATTLE, {1, 5, 2, 4, 3}, &Weather::NONE, Backgrounds::PAPER, 0},
    BossBattle{
        "papalotl sketch", "paperboss", Flags::PAPER_BATTLE, {1, 5, 2, 4, 3}, &Weather::NONE, Backgrounds::PAPER, 1},
    BossBattle{
        "xolotl sketch", "paperboss", Flags::PAPER_BATTLE, {1, 5, 2, 4, 3}, &Weather::NONE, Backgrounds::PAPER, 2},
    BossBattle{
        "glaurung sketch", "paperboss", Flags::PAPER_BATTLE, {1, 5, 2, 4, 3}, &Weather::NONE, Backgrounds::PAPER, 3},
};
const std::array kGolemBattles{
    BossBattle{"water golem", "boss4", Flags::NONE, {1, 5, 2, 4, 3}, &Weather::NONE, Backgrounds::VALLEY_BOSS},
    BossBattle{"fire golem",
               "superboss4",
               Flags::FIRE_GOLEM_BATTLE,
               {1, 5, 2, 4, 3},
               &Weather::NONE,
               Backgrounds::LAVA_CRYSTALS},
};

// The last battle: the gigalith alone, and the Devourer with its four parts.
const std::array kLastBattles{
    BossBattle{"gigalith", "finalboss", Flags::FINAL_BOSS, {1, 5, 2, 4, 3}, &Weather::NONE, Backgrounds::FINAL_BOSS},
    BossBattle{"devourer", "finalboss2", Flags::FINAL_BOSS, {1, 5, 2, 4, 3}, &Weather::NONE, Backgrounds::FINAL_BOSS},
};

void measure(Run& run, const BossBattle& battle) {
    GameSession game({.seed = run.args.seed});
    game.setParty(battle.party, 16);
    Options::screenShake = Options::multihits = Options::stylus = true;
    Debug::dialogueEnabled = false;
    Debug::maxSkills();
    const Formation* formation = Battles::find(battle.formation);
    if (!formation) return run.problem(fmt::format("there is no formation {} to fight", battle.formation));
    if (battle.wave >= int(formation->waves.size()))
        return run.problem(fmt::format("the formation {} has no wave {}", battle.formation, battle.wave));
    // Formations are told apart by address: a wave fought alone is a formation of its own.
    Formation alone;
    if (battle.wave > 0) {
        alone = *formation;
        alone.waves = {formation->waves.at(battle.wave)};
        formation = &alone;
    }
    Flags::battleEvent = battle.event;
    Weather::currentWeather = battle.weather;
    stage().run([&] {
        Battle::begin(*formation, battle.background);
        Game::frame = &Game::root->add<Frame>();
    });
    BattleByHand hand(game);
    hand.waitForTurn();
    std::filesystem::create_directories(run.args.out);
    game.screenshot(run.args.out / fmt::format("{}.png", battle.name));
    std::string lineUp;
    for (const Foe* foe : Battle::foes) lineUp += fmt::format(" {}", foe->className());
    run.say(fmt::format("{}: against{}", battle.name, lineUp));

    FrameTimer timer(game);
    // The loudest skills in turn, the foes kept standing and the heroes alive, so that the tank, its turrets and its
    // bombs go on moving.
    using namespace Spells;
    const std::array<Spell*, 6> repertoire{&ragnarok, &genesis, &bullethell, &airstrike3, &nuke, &firestorm};
    const int turns = run.args.quick ? 4 : 16;
    for (int turn = 0; turn < turns && !Battle::end; ++turn) {
        stage().run([&] {
            for (Foe* foe : Battle::foes) {
                if (!foe->dead) foe->HP = std::max(foe->HP, 1e6), foe->setHP();
            }
            for (Player* hero : Battle::players) hero->realHP = hero->maxHP;
            Battle::updateFoeBars();
            Battle::updatePlayerBars();
            // Against a lone foe a skill for all foes is cast in its other, single form, in the pose of the hero whose
            // skill that is: another hero has no such pose, and would wait in his for ever.
            Spell* skill = repertoire.at(turn % repertoire.size());
            if (Battle::foeCount() == 1 && skill->alternative) skill = repertoire.at((turn + 1) % repertoire.size());
            BattleMenu::shown()->selectSkill(skill);
        });
        hand.press(game.find("ring") ? "ring" : "crosshair");
        if (!hand.waitForTurn()) break;
    }
    timer.report(run, battle.name);
}

const Step kTankBench{"bench", "tank frames", [](Run& run) {
                          for (const BossBattle& battle : kTankBattles) measure(run, battle);
                      }};
const Step kNestBench{"bench", "nest frames", [](Run& run) {
                          for (const BossBattle& battle : kNestBattles) measure(run, battle);
                      }};
const Step kPaperBench{"bench", "paper frames", [](Run& run) {
                           for (const BossBattle& battle : kPaperBattles) measure(run, battle);
                       }};
const Step kGolemBench{"bench", "golem frames", [](Run& run) {
                           for (const BossBattle& battle : kGolemBattles) measure(run, battle);
                       }};
const Step kLastBattleBench{"bench", "final frames", [](Run& run) {
                                for (const BossBattle& battle : kLastBattles) measure(run, battle);
                            }};

}  // namespace
}  // namespace vm::dev
