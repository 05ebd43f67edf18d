// Whiskett's double, the strongest: two actions a round, a cat whenever its side thins out, meals and guards that
// clean off what ails it, and a spirit bomb charged one turn and dropped the next. Its battle makes the heroes stronger
// every round.
#include "foes/doubles/doubles.h"
#include "text/text.h"

namespace vm::family {
namespace {

using namespace doubles;

const BanterLadder kWhiskettBanter{
    Text::evilWhiskett, {{{2}}, {lineBelow(3, 90)}, {lineBelow(4, 70)}, {lineBelow(5, 50)}, {lineBelow(6, 30)}}, false};

void callACat(Foe& foe) {
    if (Options::altFoes) {
        foe.spawnFoe({"CatSkeleton"}, foe.level + 4);
    } else {
        foe.spawnFoe({"CatWarrior", "CatWizard", "CatBomber", "CatNinja", "CatSniper"}, foe.level + 2);
    }
}

void whiskettTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    Global::element = Element::NONE;
    Double& mind = freshTurn(foe);
    if (mind.spiritBomb) {
        foe.castSpell("SpiritBomb");
        mind.spiritBomb = false;
        foe.turnTaken = false;
        return;
    }
    // Two actions a round: the first frees the turn for the second.
    const bool firstAction = mind.firstActionNext;
    mind.firstActionNext = !firstAction;
    if (firstAction) foe.turnTaken = false;
    kWhiskettBanter.climb(foe);

    int outcome = roll(4);
    if (below(foe, 75)) outcome = roll(4, 4);
    if (below(foe, 50)) outcome = roll(4, 6);
    ++mind.turnsSinceSnack;
    mind.summons += thinness();
    if (mind.summons >= 3) {
        callACat(foe);
        mind.summons = 0;
    }
    if (firstAction && mind.turnsSinceSnack > 2 && chance(0.2)) {
        outcome = chance(0.5) ? 10 : 11;
        mind.turnsSinceSnack = 0;
    }
    if (outcome == 5 && firstAction) outcome = 4;
    if (outcome == 7 && firstAction) outcome = 9;
    if (outcome == 9 && !firstAction) outcome = 6;
    if (foe.status[Status::POISON] >= 7 || foe.status[Status::VIRUS] >= 7) outcome = 11;
    if (foe.status[Status::WEAKEN] >= 6 || foe.status[Status::TIRED] >= 6 || foe.status[Status::CURSE] >= 6 ||
        foe.has(Status::SYPHON))
        outcome = 10;
    if (foe.zombieLimit) outcome = 12;

    switch (outcome) {
        case 0: return foe.animate("attack1");
        case 1: return foe.animate("attack2");
        case 2: return foe.animate("attack4");
        case 3: return foe.animate("magic4");
        case 4: mind.multiattack = 4; return foe.animate("attack5");
        case 5: return foe.animate("equip");
        case 6: return foe.animate("attack3");
        case 7: return foe.animate("special1");
        case 8: mind.multiattack = 7; return foe.animate("attack5");
        case 9: return foe.animate("special3");
        case 10: Global::itemIcon = Items::bacon.icon; return foe.animate("itemeat");
        case 11: return foe.animate("defend");
        default:
            foe.turnTaken = true;  // the charge ends the round
            return foe.animate("special4");
    }
}

void whiskettCounter(Foe& foe) {
    if (foe.dead) return;
    FoeAI::targetLastAttackerOf(foe);
    foe.animate(chance(0.66) ? "attack1" : "attack2");
}

// The vanishing strikes: one on the hero in sight, then the next hero is sought. With none left, the cuts end.
void whiskettCut(Foe& foe) {
    strike(120)(foe);
    turnToAnotherHero();
    if (heroesStanding() == 0 && foe.graphic->activeMC) foe.graphic->activeMC->cuts = 0;
}

// The cuts after the first. The dance is played with a count only from a turn; without one it is a single cut.
void whiskettCutCount(Foe& foe) {
    if (foe.graphic->activeMC) foe.graphic->activeMC->cuts = std::max(memory(foe).multiattack - 1, 0);
}

// The shower confuses twice as often on the hard difficulties. It strikes after this, so the chance is set first.
void starShower(Foe& foe) {
    Spells::evilStarshower.statusChance = {foe.isHard ? 66 : 33};
    foe.castSpell("StarShower");
}

void whiskettSnack(Foe& foe) {
    strengthen(foe, {Stats::ATTACK, Stats::MAGIC_ATTACK}, hard(80, 100));
    clear(foe, {Status::WEAKEN, Status::TIRED, Status::CURSE, Status::SYPHON});
    foe.getHeal({.damage = foe.maxHP / 40.0, .randomness = 10});
}

void whiskettGuard(Foe& foe) {
    strengthen(foe, {Stats::DEFENCE, Stats::MAGIC_DEFENCE}, hard(80, 100));
    clear(foe, {Status::POISON, Status::VIRUS});
    if (foe.isHard) Skills::giveStatus(foe, Status::BLESS, 2);
    Skills::giveStatus(foe, Status::DEFEND, 1);
}

void chargeSpiritBomb(Foe& foe) {
    memory(foe).spiritBomb = true;
    foe.zombieLimit = false;
}

const FoeFamily kDouble{doubleFrame(), {
    {.name = "EvilWhiskett", .graphicType = "Whiskett", .graphicScale = 72, .icon = 1155,
     .stats = {.HP = 14000, .attack = 5.5, .magicAttack = 6, .defence = 2.7, .magicDefence = 2.7, .accuracy = 9,
               .evade = 9},
     .hit2HP = 3,
     .statuses = {.burn = 0.5, .poison = 0.5, .syphon = 0.5, .curse = 0.5, .weak = 0.5},
     .buffs = {.all = 1.4},
     .extraResistance = {.buffs = {.all = 1.5}},
     .rewards = {.EXP = 3000, .AP = 120, .SP = 250, .gold = 1200},
     .drops = {{Items::wool, 100}, {Items::wool, 100}, {Items::wool, 100}, {Items::wool, 100}, {Items::wool, 100}},
     .takeTurn = whiskettTurn, .counter = whiskettCounter, .counterChance = 0.33,
     .moves = {{"attack1", strike(180).status(Status::STAGGER, 1, hard(33, 100))},
               {"attack2", strike(220).split(4, 2).status(Status::WEAKEN, 3, hard(33, 100))},
               {"attack3", [](Foe& foe) {
                    strike(below(foe, 50) ? 720 : 440).split(11, 5).status(Status::WEAKEN, 3, hard(33, 100))(foe);
                }},
               {"attack4", strike(80).on(TargetKind::ALL_ENEMY)},
               {"attack5", whiskettCut},
               {"attack5b", whiskettCutCount},
               {"magic4", starShower},
               {"special3", magic(360).split(4, 1).on(TargetKind::ALL_ENEMY)},
               {"equip1", magic(60).on(TargetKind::ALL_ENEMY).status(Status::STUN, 5, hard(33, 100))},
               {"equip2", onHard(magic(60).on(TargetKind::ALL_ENEMY).status(Status::CONFUSE, 2, 100))},
               {"eatItem", whiskettSnack},
               {"defend2", whiskettGuard},
               {"special4", chargeSpiritBomb}}}
}};

}  // namespace
}  // namespace vm::family
