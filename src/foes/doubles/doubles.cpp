/*
 * Gives the doubles their common base record and the small tools that their turns and moves are
 * built from. Each double's counters live in the foe's own state, reached through memory(). A turn
 * sets multiattack there, and chainStrike and chainOn read it back as the clip plays, so turn and
 * clip meet in that record and in Battle::action. counterInto breaks into this flow and must leave
 * no chain behind.
 */
#include "foes/doubles/doubles.h"

#include <algorithm>

#include "shell/constants.h"

namespace vm::family::doubles {

Double& memory(Foe& foe) { return foe.state<Double>(); }

Double& freshTurn(Foe& foe) {
    Double& mind = memory(foe);
    mind.multiattack = 0;
    return mind;
}

const FoeRecord& doubleFrame() {
    // Built at the first call, so it is ready for the global FoeFamily objects of other source
    // files, whose order of initialization against this one is not fixed.
    static const FoeRecord frame{
        .graphicScale = 68, .skins = 1, .catchRate = Catching::MEGA_BOSS_RATE, .boxSize = 3, .cantFlee = true,
        .zombieMode = true,
        .hit2HP = 4, .hit2Anim = "hit1", .dieAnim = "die2",
        .statuses = {.stun = 0, .freeze = 0, .dispel = 0.5, .death = 0},
        .buffs = {.HP = Constants::HP_RESISTANCE_HIGH},
        .rewards = {.EXP = 1500, .AP = 80, .SP = 200, .gold = 800},
        .scaling = {.when = BossScaling::AFTER_INIT, .fixed = true},
        .beforeInit = [](Foe& foe) { foe.textCount = 1; },
        .afterInit = [](Foe& foe) { foe.zombieAggroMax = 35; },
        // The curse dies with its double, even while its summons fight on.
        .onDeath = [](Foe& foe) {
            if (!foe.graphic) return;
            Flags::battleEvent = Flags::NONE;
            for (Player* hero : Battle::players) hero->refreshStatusDisplay();
        },
    };
    return frame;
}

int heroesStanding() { return static_cast<int>(std::ranges::count(Battle::players, false, &Player::dead)); }

int roll(int count, int first) { return first + randomInt(count); }

int thinness() {
    const int standing = Battle::foeCount();
    return standing == 2 ? 1 : standing == 1 ? 2 : 0;
}

void turnToAnotherHero() {
    Battle::action.target = Battle::randomPlayerButNot(Battle::action.target.get());
    if (!Battle::action.target) Battle::action.target = Battle::randomPlayer();
}

Move chainOn(Action label) {
    return [label](Foe& foe) {
        Double& mind = memory(foe);
        // With multiattack at 1, the first pass lowers it to 0 and replays the clip, and the
        // second pass stops here: two strikes in all.
        if (mind.multiattack <= 0) return;
        turnToAnotherHero();
        --mind.multiattack;
        foe.animate(label);
    };
}

Move chainStrike(Strike blow) {
    return [blow](Foe& foe) {
        if (memory(foe).multiattack == 0 && heroesStanding() == 1) Battle::finalHit = false;
        blow(foe);
    };
}

Move counterInto(std::vector<Action> actions, bool skipsFollowUp) {
    return [actions, skipsFollowUp](Foe& foe) {
        if (foe.dead) return;
        FoeAI::targetLastAttackerOf(foe);
        Double& mind = memory(foe);
        // A chain that the counter cuts off would otherwise go on from the counter's own clip.
        mind.multiattack = 0;
        if (skipsFollowUp) mind.counterSpell = true;
        std::vector<Action> choices = actions;
        foe.animate(rulesRandom().pick(choices));
    };
}

void strengthen(Foe& foe, std::initializer_list<Stats> stats, Amount degree) {
    for (const Stats stat : stats) foe.buff(stat, toInt(degree.of(foe)));
}

void clear(Foe& foe, std::initializer_list<Status> statuses) {
    for (const Status key : statuses) foe.status[key] = 0;
}

}  // namespace vm::family::doubles
