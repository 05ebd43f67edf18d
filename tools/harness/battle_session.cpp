/*
 * Plays battles by calling the menu and the stage directly, with no pointer input, and draws its
 * choices from a seeded generator. After begin, a caller alternates between waiting for a turn and
 * giving a command. The waits all rest on await, which steps the game, dismisses boxes and notices
 * a hang. Once hung_ is set, every wait fails at once until the next begin clears it. The battle's
 * state is global, so the destructor leaves a battle that is still standing.
 */
#include "harness/battle_session.h"

#include <fmt/format.h>

#include "battle/battle.h"
#include "battle/battle_stage.h"
#include "battle/foe.h"
#include "battle/players.h"
#include "battle_screen/battle_menu.h"
#include "battle_screen/battle_text.h"
#include "battle_screen/foe_naming.h"
#include "battle_screen/frame.h"
#include "battle_screen/target_button.h"
#include "capture/summon.h"
#include "capture/summons.h"
#include "clips/clip_look.h"
#include "items/items.h"
#include "shell/debug.h"
#include "shell/game.h"
#include "shell/main.h"
#include "skills/spells.h"

namespace vm::dev {
namespace {

constexpr int kMostPhases = 3 * 200;

constexpr Point kFoePlaces[] = {{700, 230}, {760, 310}, {820, 390}, {850, 250}, {910, 330}};

// Builds the pool for a random command. The first limit skill is offered unconditionally and comes
// up a second time once the limit reaches 100, which makes it likelier to be drawn.
std::vector<SelectedSkill> commandsOnOffer(const Player& hero) {
    std::vector<SelectedSkill> offered{hero.skillsLimit.at(0), Spells::defend, Spells::scan, Spells::capture};
    if (Battle::standbyPlayers[0]) offered.push_back(Spells::standby1);
    if (Battle::standbyPlayers[1]) offered.push_back(Spells::standby2);
    for (Spell* skill : hero.skillsMain) {
        if (!skill || skill->level == 0) continue;
        // The level is checked on the base skill, but the cooldown and the syphon rule on the form
        // that getUpgrades gives, and it is that form which is offered.
        Spell* const form = Spell::getUpgrades(skill);
        if (form->cooldown == 0 && (form->unsyphonable || !hero.has(Status::SYPHON))) offered.push_back(form);
    }
    for (Spell* skill : hero.skillsLimit) {
        if (skill && skill->level > 0 && hero.limit >= 100) offered.push_back(skill);
    }
    for (Summon* summon : Summons::PARTY_SUMMONS) {
        if (summon && summon->SP <= Battle::SP) offered.push_back(static_cast<Spell*>(summon));
    }
    for (Item* item : Items::FOOD_LIST) {
        if (item->quantity > 0) offered.push_back(item);
    }
    return offered;
}

}  // namespace

// The seed's complement keeps the choices from starting at the same seed as the session itself.
BattleSession::BattleSession(const Setup& setup, bool withLooks) : GameSession(setup), choices(~setup.seed) {
    ClipLooks::enabled = withLooks;
    // These outlast a battle on purpose, but must not outlast a launch.
    Battle::weatherFlag = Battle::finalHit = true;
    Battle::arrows = 0;
}

BattleSession::~BattleSession() {
    if (Battle::stage) leave();
    // The switch is global, so it is turned back on for whatever runs after this session.
    ClipLooks::enabled = true;
}

void BattleSession::setParty(const std::vector<int>& heroNumbers, int level) {
    Game::party.clear();
    for (const int number : heroNumbers) Game::party.push_back(&*Players::byNumber(number));
    // setLevel is given a difference, not a target: a hero at level 5 who should be at 12 gets 7.
    // Everyone in PLAYERS is levelled, including those outside the party.
    for (Player* hero : Players::PLAYERS) Debug::setLevel(level - toInt(hero->level), *hero);
}

void BattleSession::learnEverything() {
    for (Spell* skill : Spells::ALL_SPELLS) {
        skill->owned = true;
        skill->level = std::max(skill->maxLevel(), skill->level);
    }
}

Formation& BattleSession::formationOf(const std::vector<std::vector<std::string_view>>& waves) {
    Formation& formation = formations_.emplace_back(Formation{.name = "trial"});
    for (const auto& classes : waves) {
        Wave& wave = formation.waves.emplace_back();
        for (const std::string_view foeClass : classes) {
            // A lone foe takes the second place, (760, 310). In larger waves the wave's size
            // before the push is the foe's index, and a sixth foe wraps round to the first place,
            // as 5 % 5 is 0.
            const Point place = kFoePlaces[classes.size() == 1 ? 1 : wave.size() % std::size(kFoePlaces)];
            wave.push_back({.foe = std::string(foeClass), .x = toInt(place.x), .y = toInt(place.y)});
        }
    }
    return formation;
}

bool BattleSession::begin(const Formation& formation, int background) {
    // Lets a session whose last battle hung go on to another one.
    hung_ = false;
    stage().run([&] {
        Game::background = background;
        Battle::begin(formation, background);
        Game::frame = &Game::root->add<Frame>();
    });
    return awaitTurn();
}

// One call advances a speech by at most one text, so a long one is read over several ticks of
// await.
void BattleSession::dismissBoxes() {
    // Asked before every tick: the menu is looked up once.
    if (const Ref<BattleMenu> menu = BattleMenu::shown(); !menu || !menu->isBusy()) return;
    stage().run([] {
        if (BattleMenu::shown()->naming->busy()) BattleMenu::shown()->naming->close();
        if (BattleMenu::shown()->speechBox) BattleMenu::shown()->speechBox->nextText();
    });
}

// Gives false on a hang, or when the condition has not come true within kMostPhases changes of
// phase. The condition is tested before each step, so one that already holds costs no tick.
bool BattleSession::await(const std::function<bool()>& condition) {
    if (hung_) return false;
    // Heroes who are stunned or out of their minds may go many rounds without a choice; only a phase must end.
    int phases = 0;
    for (int waited = 0; !hung_ && phases < kMostPhases; ++waited) {
        dismissBoxes();
        if (condition()) return true;
        const int phase = Battle::turnPhase;
        step();
        if (Battle::turnPhase != phase) {
            // A new phase restarts the patience, so a long battle that keeps moving is not taken
            // for a hang; the count of phases bounds it instead.
            waited = 0;
            ++phases;
        }
        hung_ = waited == kPatience;
    }
    reportFault("the battle hangs. " + digest() + "\n" + (Battle::stage ? Battle::stage->printBusy() : std::string()));
    // Set here as well for a wait that ran out of phases, so that later waits return false without
    // reporting the same fault again.
    hung_ = true;
    return false;
}

// The end of the battle also ends the wait, and the second check of over() turns that into false.
// checkBusy is asked only once turnStarted holds.
bool BattleSession::awaitTurn() {
    // With a turn open, asking the gate starts nothing.
    return await([] { return over() || (BattleMenu::shown()->turnStarted && Battle::stage->checkBusy() == 0); }) &&
           !over();
}

bool BattleSession::command(SelectedSkill skill, const Target* target) {
    return command(skill, [target](const TargetButton& button) { return !target || button.target == target; });
}

// Needs an open turn. True means the command was given; false means that no offered target was
// accepted and the selection was cancelled, so the caller may try something else.
bool BattleSession::command(SelectedSkill skill, const std::function<bool(const TargetButton&)>& accepts) {
    if (over() || !BattleMenu::shown()->turnStarted) throw Fault("it is no hero's turn");
    BattleMenu& menu = *BattleMenu::shown();
    stage().run([&] { menu.selectSkill(skill); });
    // The turn closed on the choice of skill alone, so there is no target to pick.
    if (!menu.turnStarted) return true;

    // A copy, so that filtering leaves the menu's own crosshairs as they are.
    std::vector<Ref<TargetButton>> offered = menu.crosshairs;
    std::erase_if(offered, [&](const Ref<TargetButton>& button) { return !accepts(*button); });
    stage().run([&] {
        if (offered.empty()) return menu.cancelSelection();
        const TargetButton& button = *choices.pick(offered);
        menu.selectTarget(button.target, button.alternative, button.ring);
    });
    return !offered.empty();
}

// Other heroes' turns are skipped on the way, 30 at most. False also covers a battle that ends or
// hangs first.
bool BattleSession::awaitTurnOf(const Player& hero) {
    for (int turns = 0; turns < 30 && awaitTurn(); ++turns) {
        if (Battle::currentPlayer == &hero) return true;
        command(Spells::skip);
    }
    return false;
}

// Skips every remaining turn until the phase is no longer 0, then waits for the next turn to open.
// After a hang the loop stops and awaitTurn gives false at once.
bool BattleSession::finishRound() {
    const auto foesPhase = [] { return over() || Battle::turnPhase != 0; };
    while (await([&] { return foesPhase() || BattleMenu::shown()->turnStarted; }) && !foesPhase())
        command(Spells::skip);
    return awaitTurn();
}

void BattleSession::commandAnything() {
    const std::vector<SelectedSkill> offered = commandsOnOffer(*Battle::currentPlayer);
    // The drawn command may find no target, in which case the hero defends.
    if (!command(choices.pick(offered))) command(Spells::defend);
}

// An empty policy means random commands. A hang stops the loop too, but then the result is false
// unless the battle is over.
bool BattleSession::playOut(int mostTurns, const std::function<void()>& policy) {
    for (int turn = 0; turn < mostTurns && awaitTurn(); ++turn) policy ? policy() : commandAnything();
    // Lets the last command take effect before the battle is judged; without it, a win on the
    // final permitted turn could be missed.
    awaitTurn();
    return over();
}

bool BattleSession::over() {
    return !Battle::stage || Battle::end;
}

bool BattleSession::won() {
    return Battle::stage && Battle::end && Battle::foes.empty();
}

void BattleSession::leave() {
    stage().run([] {
        // won() reads the stage and the foes, so it is asked before endBattle.
        Game::win = won();
        Game::gameOver = true;  // so that no map is built
        Game::endBattle();
        Game::mode = Game::MAP;
    });
}

// Sums up the battle as text for fault reports. Statuses appear only on fighters who have them,
// and a stat only when its buff differs from 100: one at 150 is listed, one at 100 is left out.
std::string BattleSession::digest() {
    std::string text = fmt::format("tick {} wave {} SP {} pools {}/{}/{}", stage().ticks(), Battle::wave, Battle::SP,
                                   Battle::goldPool, Battle::experiencePool, Battle::abilityPool);
    const auto describe = [&text](const Target& fighter) {
        text += fmt::format("\n{} {}/{}", fighter.name, fighter.realHP, fighter.maxHP);
        for (const Status key : Status::LIST) {
            if (fighter.has(key)) text += fmt::format(" {}:{}", key.key(), fighter.status[key]);
        }
        for (const Stats stat : Stats::STATS) {
            if (fighter.buffs[stat] != 100) text += fmt::format(" {}:{}", stat.key(), fighter.buffs[stat]);
        }
    };
    for (const Player* hero : Battle::allPlayers()) describe(*hero);
    for (const Foe* foe : Battle::foes) describe(*foe);
    return text;
}

}  // namespace vm::dev
