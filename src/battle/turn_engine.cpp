// The turn engine: each call of runBattle() starts one action, or moves the round on by one phase.
#include <algorithm>

#include "battle/battle.h"
#include "battle/battle_view.h"
#include "battle/foe.h"
#include "battle/graphic_controller.h"
#include "battle/player.h"
#include "battle/relationships.h"
#include "capture/catching.h"
#include "items/items.h"
#include "progress/save_data.h"
#include "runtime/random.h"
#include "shell/flags.h"
#include "shell/global.h"
#include "shell/options.h"
#include "skills/skills.h"
#include "skills/spells.h"
#include "skills/weather.h"

namespace vm::Battle {
namespace {

using enum TargetKind;

// Drives a battle one step at a time through runBattle(). A step ends the battle or wave, serves
// one waiting counter, fires one automatic skill, runs the weather, lets one fighter act, or moves
// the round on. The round goes from the heroes' phase to the foes' phase to its end, and turnTaken
// marks who is done. Shared state such as action, currentPlayer and multiSpell has to be set
// before a skill starts, because it carries over from the last step.
constexpr int kHeroesPhase = 0, kFoesPhase = 1, kRoundEnd = 2;

// ---- Counters

bool canStillCounter(const Target& fighter) {
    if (!fighter.isPlayer) {
        return fighter.isFish() || fighter.isDoll() || fighter.isMirror() ||
               (fighter.canMove() && !fighter.has(Status::SURRENDER));
    }
    const Target* const attacker = fighter.lastAttacker;
    return fighter.canMove() && attacker && !attacker->dead && attacker != Weather::weatherFoe.get() &&
           attacker != Weather::weatherPlayer.get();
}

void heroCounters(Player& hero) {
    // canStillCounter() ran earlier in this same step, so the attacker is present and alive.
    action.target = hero.lastAttacker;
    // The weapon may have lost its counter since, to a change of equipment or of wave.
    if (counterSkill) {
        action.reach = counterSkill->target;
        hero.useSkill(*counterSkill);
    }
    Battle::counter = true;
}

void foeCounters(Foe& foe) {
    // A foe strikes back at a random hero, not at the one who hit it.
    action.target = randomPlayer();
    action.caster = &foe;
    action.reach = ONE_ENEMY;
    guarded([&] { foe.counter2(); });
}

void serveCounter() {
    Target& fighter = *counterStack.back();
    // Popped before the counter runs, so an entry that the counter adds stays on the stack and a
    // failed counter isn't tried again. The newest entry is served first.
    counterStack.pop_back();
    multiSpell = -1;
    if (fighter.isPlayer) {
        currentPlayer = fighter.asPlayer();
        counterSkill = currentPlayer->getCounterSkill();
        heroCounters(*currentPlayer);
    } else {
        currentFoe = fighter.asFoe();
        foeCounters(*currentFoe);
    }
}

// ---- The heroes' phase

// Each hero's equipment gets one roll a round; the first that fires takes the step.
bool rollAutoSkills() {
    while (autoSpellState < std::ssize(players)) {
        // The index moves on before the roll and is kept between steps. If the hero at index 1
        // fires, the next step resumes at index 2, and endRound() sets it back to 0.
        Player* const hero = players[autoSpellState++];
        if (!hero->autoSpell()) continue;
        autoSpellFlag = false;
        // A summon is cast by the weather's own figure, though the hero stays the current player.
        action.caster = action.skill.summon() ? Weather::weatherPlayer.get() : hero;
        currentPlayer = hero;
        multiSpell = -1;
        return true;
    }
    return false;
}

void eatAnything(Player& hero) {
    using namespace Items;
    // Repeated entries act as weights: of 30 places, raspberries hold 5, bananas 4, pumpkins 3 and
    // garlic 2.
    static Item* const kLarder[] = {&pizza,      &burger,      &chips,       &crisps,      &chili,        &orangejuice,
                                    &watermelon, &pineapple,   &dragonfruit, &apple,       &cloudberries, &blueberries,
                                    &cola,       &beer,        &bru,         &energy,      &garlic,       &garlic,
                                    &pumpkin,    &pumpkin,     &pumpkin,     &banana,      &banana,       &banana,
                                    &banana,     &raspberries, &raspberries, &raspberries, &raspberries,  &raspberries};
    action.target = &hero;
    hero.useItem(*kLarder[randomInt(std::size(kLarder))]);
}

void actConfused(Player& hero) {
    using namespace Spells;
    static const Spell* const kNeedsAChoice[] = {&medipack, &medipack2, &charm, &charm2, &berserk, &berserk2};
    Spell* skill = rulesRandom().pick(hero.skillsMain);
    // An empty pick, an unlearned skill or one that needs a choice falls back to the first limit
    // skill.
    if (!skill || skill->level < 1 || std::ranges::count(kNeedsAChoice, skill) > 0) skill = hero.skillsLimit.at(0);
    action.reach = skill->target;
    if (action.reach == ONE_ALLY || action.reach == ANY_ALLY) action.target = randomPlayer();
    if (action.reach == ONE_ENEMY || action.reach == CENTER_ENEMY || action.reach == ONE_ANY)
        action.target = randomFoe();
    hero.useSkill(*skill);
}

void actBerserk(Player& hero) {
    action.target = randomFoe();
    action.reach = ONE_ENEMY;
    // Each learned skill gets a 40% roll in turn. With all three learned the chances are 40%, 24%
    // and 14.4%, which leaves 21.6% for the first limit skill.
    for (const Ptr<Spell> skill : {hero.berserkSkill, hero.berserkSkill2, hero.berserkSkill3}) {
        if (skill && skill->level > 0 && random01() < 0.4) {
            hero.useSkill(*skill);
            return;
        }
    }
    hero.useSkill(*hero.skillsLimit.at(0));
}

void heroActs(Player& hero) {
    // A hero at 0 HP who isn't marked dead takes a one-point hit in place of a turn, so that
    // takeHit() deals with the fall.
    if (!hero.dead && hero.realHP == 0) {
        hero.takeHit(HitStats{.damage = 1, .accuracy = 99999999, .critical = 0});
        return;
    }
    // The order is the priority: Hungry overrides Confuse, which overrides Berserk.
    const auto forced = hero.has(Status::HUNGRY)    ? eatAnything
                        : hero.has(Status::CONFUSE) ? actConfused
                        : hero.has(Status::BERSERK) ? actBerserk
                                                    : nullptr;
    if (forced) {
        multiSpell = -1;  // or the skill's clip would carry on the last chain that anyone cast
        guarded([&] { forced(hero); });
        // Stands outside the guarded call, so an action that fails still costs the turn and isn't
        // repeated on each step.
        hero.spendTurn();
    } else {
        // Weather that starts after a hero gets the menu waits until beginFoesPhase() sets this
        // flag again.
        weatherFlag = false;
        menu->startTurn();
    }
}

// ---- Steps in which no hero acts

bool thawHero() {
    for (Player* hero : players) {
        const Ref<GraphicController> figure = hero->graphic;
        if (hero->dead || hero->has(Status::FREEZE) || !figure || !figure->freeze || figure->lastAnim == "stand")
            continue;
        currentPlayer = hero;
        figure->k();
        return true;
    }
    return false;
}

void beginFoesPhase() {
    turnPhase = kFoesPhase;
    weatherFlag = true;
    foeTurnOver = false;
    // Must come before the heroes' negativeEffects(), which strikes when this timer stands at -1.
    --Flags::stonedTimer;
    fadeCooldowns();
    SaveData::buildRelationships();
    for (Player* hero : allPlayers()) {
        hero->negativeEffects();
        // Keeps a hero who missed a turn, for example while disabled, from becoming ready during
        // the foes' phase.
        hero->turnTaken = true;
    }
    for (Foe* foe : std::vector(foes)) foe->positiveEffects();
}

bool nextFoeActs() {
    const auto ready = std::ranges::find_if(foes, &Foe::canTakeTurn);
    // foeTurnOver stays set through the end of the round, so a foe that becomes ready late can't
    // act in it.
    if (foeTurnOver || ready == foes.end()) return false;
    Foe& foe = **ready;
    // A turn that fails is over, or it would fail again in every step.
    if (!guarded([&] { foe.takeTurn(); })) foe.turnTaken = true;
    currentFoe = &foe;
    return true;
}

void endFoesPhase() {
    foeTurnOver = true;
    turnPhase = kRoundEnd;
    for (Player* hero : standbyPlayers) {
        // Living heroes on standby recover a fifth of their maximum, rounded down: 499 gives 99.
        if (hero && !hero->dead) hero->outsideHeal(hero->maxHP / 5);
    }
    // Heroes suffer before the foes act and benefit after; foes have it the other way round.
    for (Player* hero : allPlayers()) hero->positiveEffects();
    for (Foe* foe : std::vector(foes)) {
        // Looks for the last stack of Freeze before negativeEffects() fades the counters.
        if (foe->graphic && foe->graphic->lastAnim == "freeze" && foe->status[Status::FREEZE] == 1)
            foe->animate("stand");
        foe->negativeEffects();
        foe->turnTaken = true;
    }
}

void endRound() {
    if (Options::turnTimeLimit) menu->resetTurnTimer();
    for (Player* hero : players) hero->autoStatus();
    for (Player* hero : allPlayers()) hero->turnTaken = false;
    for (Foe* foe : foes) foe->turnTaken = false;
    Global::element = Element::NONE;
    turnPhase = kHeroesPhase;
    action.target = nullptr;
    autoSpellState = 0;
}

// Moves the round on by one piece per call: start the foes' phase, let one foe act, close the
// phase, then end the round. A hero still to be thawed comes before all of these.
void advanceRound() {
    if (thawHero()) return;
    if (turnPhase == kHeroesPhase) {
        beginFoesPhase();
    } else if (!nextFoeActs()) {
        afterTurns = 0;
        turnPhase == kFoesPhase ? endFoesPhase() : endRound();
    }
}

// ---- One step

void nextAction() {
    // A swapped-in hero takes the step ahead of the others and without the readiness test; the
    // exchange makes this happen once.
    if (swapPlayer) {
        currentPlayer = std::exchange(swapPlayer, nullptr);
    } else if (const auto ready = std::ranges::find_if(players, &Player::canTakeTurn); ready != players.end()) {
        currentPlayer = *ready;
    }
    if (rollAutoSkills()) return;
    if (!currentPlayer) {
        advanceRound();
    } else if (weatherFlag && Weather::isActive()) {
        weatherFlag = false;
        Weather::doWeather();
    } else {
        heroActs(*currentPlayer);
    }
}

void actionStep() {
    currentPlayer = nullptr;
    currentFoe = nullptr;
    Spell::SUMMON = false;
    std::erase(counterStack, nullptr);
    counterStack.empty() ? nextAction() : serveCounter();

    // Calls considerSurrender() at most once a step. If two heroes have acted and afterTurns is 1,
    // it runs and the count becomes 2, so later steps skip it until another hero is done.
    if (std::ranges::count_if(players, &Player::turnTaken) > afterTurns) {
        ++afterTurns;
        Catching::considerSurrender();
    }
}

}  // namespace

void runBattle() {
    bonusSpellFlag = false;
    Battle::counter = false;
    for (Player* hero : players) hero->damageNumber = nullptr;
    for (Foe* foe : foes) foe->damageNumber = nullptr;
    for (Target*& waiting : counterStack) {
        // Entries are only blanked here; actionStep() erases them before it serves the stack.
        if (waiting && !canStillCounter(*waiting)) waiting = nullptr;
    }
    // Does nothing while a hero is choosing in the menu or once the battle has ended, so it can be
    // called repeatedly.
    if (!menu || menu->turnStarted || end) return;

    // Tested first, so a battle in which both sides fall is lost. A cleared wave, in contrast,
    // waits for the counters still to be served.
    if (playersDead()) {
        gameover();
    } else if (foesDead() && counterStackEmpty()) {
        for (Foe* foe : foes) {
            if (foe->gone && !foe->unreplacable) foe->removeGraphic();
        }
        nextWave();
    } else {
        actionStep();
    }
}

void fadeCooldowns() {
    for (Spell* skill : Spells::ALL_SPELLS) {
        if (skill->cooldown != 0) --skill->cooldown;
    }
}

}  // namespace vm::Battle
