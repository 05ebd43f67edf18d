// The heroes' evil doubles: five superbosses, each fought in a battle that lays a curse on the heroes. They wear their
// heroes' figures, mirrored, and the hero clips call the moves below by name. Each chains its strikes at changing
// heroes, counters, fills a limit gauge with every 35 percent of its health that it loses, and calls help when its
// side thins out. Killing a double lifts its curse at once.
#include <algorithm>

#include "battle/players.h"
#include "foes/boss/boss.h"
#include "shell/constants.h"
#include "text/text.h"

namespace vm::family {
namespace {

// What a double keeps count of. Each uses the fields its own turns need.
struct Double {
    // Grows by what thinness() returns, while Mireth's double adds 1 and only when it stands
    // alone. The turn that answers it sets it back to 0, so pressure beyond the threshold is not
    // carried over.
    int summons = 0;        // pressure to call help, growing while its side is thin
    // The number means something different for each clip. A turn sets it just before it starts a
    // clip whose move reads it, and a value left from an earlier clip means nothing to the next
    // one.
    int spell = 0;          // which variant the next clip's move performs
    // Whiskett's double uses it differently: there it holds the whole number of cuts in the dance,
    // the first included, and nothing counts it down.
    int multiattack = 0;    // strikes still to chain after the one playing
    bool mealToCome = true;  // Dravik's double eats once
    // Set by counterInto and cleared by the follow-up move of Dravik's and Lirien's doubles, so it
    // lasts for one counter.
    bool counterSpell = false;  // the strike playing is a counter: no follow-up spell
    bool firstActionNext = true;  // Whiskett's double: the next action is the first of its round's two
    // Goes up on every action, so it grows by two in a round of two actions. A meal or guard
    // forced by an ailment does not reset it.
    int turnsSinceSnack = 0;    // Whiskett's double: turns since its last random meal or guard
    bool spiritBomb = false;    // Whiskett's double: the bomb is charged
    bool dispelSelf = true;     // Lirien's double: the next dispel cleans its own side
    int whackWait = 0;          // Mireth's double: turns since the last whack
};

// The state lives with the foe and comes back by reference. That is how a turn hands its choices
// to moves that run later, when the clip reaches their frames.
Double& memory(Foe& foe) { return foe.state<Double>(); }

// What a double remembers as its turn begins. A chain whose clip was replaced before its last strike leaves none over.
Double& freshTurn(Foe& foe) {
    // Only the strike count is dropped here. The summons pressure, the charged bomb, the meal and
    // the waits have to survive from turn to turn.
    Double& mind = memory(foe);
    mind.multiattack = 0;
    return mind;
}

// Only death is looked at, so a hero who is charmed or otherwise unable to act still counts as
// standing.
int heroesStanding() { return static_cast<int>(std::ranges::count(Battle::players, false, &Player::dead)); }

// A whole number from `first` up to `first + count - 1`, each as likely.
int roll(int count, int first = 0) { return first + randomInt(count); }

// How thin the double's side has grown: 1 with one companion left, 2 when it stands alone.
int thinness() {
    // With three or more standing it returns 0, which stops the pressure growing but does not
    // lower it. A double that loses its companions again carries on from the count it had.
    const int standing = Battle::foeCount();
    return standing == 2 ? 1 : standing == 1 ? 2 : 0;
}

// Another hero than the one just struck, or the same if none other stands.
void turnToAnotherHero() {
    // The hero to avoid is read from the current target, so this has to run after the blow that
    // struck that hero.
    Battle::selectedTarget = Battle::randomPlayerButNot(Battle::selectedTarget.get());
    if (!Battle::selectedTarget) Battle::selectedTarget = Battle::randomPlayer();
}

// The move at a chained strike's late frame: strikes again, at another hero, while strikes are left.
Move chainOn(Action label) {
    return [label](Foe& foe) {
        Double& mind = memory(foe);
        // With a count of 1 the clip plays twice. The first late frame finds 1, lowers it to 0 and
        // restarts the clip, and the second finds 0 and stops. A counter also sets the count to 0,
        // so its single strike ends here.
        if (mind.multiattack <= 0) return;
        turnToAnotherHero();
        // Lowered before the clip restarts, because the next strike reads the count to learn
        // whether it is the last of its chain.
        --mind.multiattack;
        foe.animate(label);
    };
}

// The last strike of a chain, on the only hero left, is sent not final: what it carries would land on a hero it has
// already struck.
Move chainStrike(Strike blow) {
    return [blow](Foe& foe) {
        // The flag has to be set before the blow is sent. With two or more heroes standing the
        // chain has moved on to a fresh target, so the last strike stays final.
        if (memory(foe).multiattack == 0 && heroesStanding() == 1) Battle::finalHit = false;
        blow(foe);
    };
}

// A counter at the last attacker: a single strike, never chained.
Move counterInto(std::vector<Action> actions, bool skipsFollowUp) {
    return [actions, skipsFollowUp](Foe& foe) {
        // A counter may come due from the very blow that killed the double, and a dead one must
        // not start a new clip.
        if (foe.dead) return;
        FoeAI::targetLastAttackerOf(foe);
        Double& mind = memory(foe);
        // The counter may play the same clip as a chained attack. A count left over from the turn
        // would make its late frame strike again.
        mind.multiattack = 0;
        if (skipsFollowUp) mind.counterSpell = true;
        // The captured list is const inside this lambda, so the choice is made from a copy that
        // can be changed.
        std::vector<Action> choices = actions;
        foe.animate(rulesRandom().pick(choices));
    };
}

void strengthen(Foe& foe, std::initializer_list<Stats> stats, Amount degree) {
    // The degree is worked out for this foe, so one call can carry a plain 50 or a pair such as
    // hard(80, 100) that depends on the difficulty.
    for (const Stats stat : stats) foe.buff(stat, toInt(degree.of(foe)));
}

void clear(Foe& foe, std::initializer_list<Status> statuses) {
    for (const Status key : statuses) foe.status[key] = 0;
}

// Splits the limit in two: a double picks one finishing move while it has more than 33 percent of
// its health and another from 33 down. Tovrek's double does not use it and chooses by element.
bool limitOverThird(const Foe& foe) { return foe.getHpPercent() > 33; }

// Each foe of the wave that still stands.
template <class Act>
void eachFoe(Act act) {
    // The loop walks a copy of the list, so an act that adds or removes foes cannot upset it.
    for (Foe* foe : std::vector(Battle::foes)) {
        if (!foe->dead && !foe->gone) act(*foe);
    }
}

// ---- Dravik's double: chained sword strikes, boulders, one meal, rock foes, and the stone curse.

const BanterLadder kDravikBanter{
    Text::evilDravik,
    {{{1}}, {lineBelow(2, 90)}, {lineBelow(3, 70)}, {lineBelow(4, 50)}, {lineBelow(5, 35)}, {lineBelow(6, 20)}},
    false};

void dravikTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    Global::element = Element::NONE;
    Double& mind = freshTurn(foe);
    kDravikBanter.climb(foe);

    // Later rolls replace earlier ones, so the lowest threshold passed decides the range: 0 to 1
    // at first, 0 to 4 below 75 percent, 2 to 6 below 40.
    int outcome = roll(2);
    if (below(foe, 75)) outcome = roll(5);
    if (below(foe, 40)) outcome = roll(5, 2);
    // Half of the boulder turns pick the boulder the heroes resist least, and the rest keep the
    // roll. Between 40 and 75 percent the roll stops at 4, so the bomb boulder comes up there only
    // through this choice.
    if ((outcome == 4 || outcome == 5) && chance(0.5))
        outcome = FoeAI::getBestElement({Element::EARTH, Element::BOMB}) == Element::BOMB ? 5 : 4;
    mind.summons += thinness();

    // The meal comes before the limit and the call for help. Neither is lost by waiting: the limit
    // flag and the pressure stay as they are and are looked at again next turn.
    if (mind.mealToCome && below(foe, 50)) {
        outcome = 8;
    } else if (foe.zombieLimit) {
        // The flag is not cleared here but in the move that spends the limit. If the clip is
        // replaced before that move runs, the limit is still ready on the next turn.
        outcome = limitOverThird(foe) ? 10 : 9;
    } else if (mind.summons >= 7) {
        // With one companion left the pressure grows by 1 a turn and help comes on the seventh.
        // Alone it grows by 2, so the fourth turn reaches 8 and calls.
        outcome = 7;
        mind.summons = 0;
    }

    // Outcomes 0 and 2 set one strike more, which makes two in all. The count and the variant are
    // set before animate, since the moves of the clip read them.
    switch (outcome) {
        case 0: mind.multiattack = 1; return foe.animate("attack1");
        case 1: return foe.animate("special4");
        case 2: mind.multiattack = 1; return foe.animate("attack2");
        case 3: return foe.animate("attack3");
        case 4: mind.spell = 0; return foe.animate("special3");
        case 5: mind.spell = 1; return foe.animate("special3");
        case 6: return foe.animate("magic2");
        case 7: return foe.animate("magic4");
        case 8:
            // Cleared on choosing the meal as well as on eating it, so a clip that is cut short
            // does not bring the meal back on a later turn.
            mind.mealToCome = false;
            Global::itemIcon = Items::bacon.icon;
            return foe.animate("itemeat");
        case 9: return foe.animate("attack6");
        default: return foe.animate("magic1");
    }
}

// A quake or a flood on the hero struck last, after the last strike of a chain and never after a counter.
void dravikFollowUp(Foe& foe) {
    Double& mind = memory(foe);
    // The chained strike lowers the count before it replays the clip, so a count of 0 means that
    // no strike is left. The counter flag is cleared afterwards in either case, which lets the
    // next ordinary attack cast again.
    if (mind.multiattack == 0 && !mind.counterSpell) foe.castSpell(chance(0.5) ? "Quake" : "Flood");
    mind.counterSpell = false;
}

void dravikFlurry(Foe& foe, int blow) {
    // The second blow of the clip carries the dispel and deals less. Any other blow is the plain
    // flurry, its 200 shared over several hits.
    if (blow == 2) return strike(150).status(Status::DISPEL, 1, hard(0, 100))(foe);
    strike(200).split(8, 5)(foe);
}

// A boulder from high over the double, at a freshly chosen hero: dirt on one, or a bomb that aims at the middle.
void dropBoulder(Foe& foe) {
    // The target changes before the boulder is made, so that its landing strike finds the new hero
    // already chosen.
    turnToAnotherHero();
    const bool bomb = memory(foe).spell == 1;
    foe.graphic->makeMagic(bomb ? "BoulderBomb" : "BoulderDirt1", foe.graphic->x + 150, foe.graphic->y - 800, false,
                           bomb ? 6 : 2);
}

void dravikBlades(Foe& foe) {
    Text::speech(Text::evilDravik[12]);
    // The list holds pointers, so the pick hands on the spell record itself and makes no copies of
    // the three.
    std::vector blades{&Spells::surgingskewer, &Spells::shreddingshrub, &Spells::cataclysmiccut};
    foe.castMultiSpell(*rulesRandom().pick(blades));
}

// The rock sprite fills two of the four places, so an even pick brings it half of the time.
const std::vector<std::string_view> kRockFoes{"SpriteRock", "SpriteRock", "WraithLeaf", "CreepThorny"};

void callTheRocks(Foe& foe) {
    const double level = foe.level + 1;
    if (Options::altFoes) {
        foe.spawnFoe({"GolemAmethyst", "GolemBone", "GolemPearl", "GolemTopaz"}, level, 0, 0);
        foe.spawnFoe({"BitFire", "BitHoly", "BitIce", "BitPoison", "BitThunder", "BitWater", "BitWind"}, level, 0, 2);
        return;
    }
    // Three separate calls, each with its own list: the middle one brings a boulder, and the two
    // around it draw from the mixed rock list.
    foe.spawnFoe(kRockFoes, level);
    foe.spawnFoe({"BoulderDirt", "BoulderSandstone", "BoulderCoral"}, level);
    foe.spawnFoe(kRockFoes, level);
}

void dravikGuard(Foe& foe) {
    Skills::giveStatus(foe, Status::DEFEND, 1);
    foe.castSpell("Protect");
}

void dravikMeal(Foe& foe) {
    strengthen(foe, {Stats::MAGIC_DEFENCE, Stats::DEFENCE, Stats::EVADE}, 50);
    // A fifth of full health: 5000 gives 1000 before the random spread. Dividing by 5.0 keeps the
    // fraction that whole-number division would drop.
    foe.getHeal({.damage = foe.maxHP / 5.0, .randomness = 10});
    memory(foe).mealToCome = false;
}

void ragnarok(Foe& foe) {
    // Without this the flag would stay up and the next turn would choose a limit move again.
    foe.zombieLimit = false;
    foe.castSpell("Ragnarok");
}

// ---- Whiskett's double: two actions a round, cats, a star shower and the spirit bomb.

const BanterLadder kWhiskettBanter{
    Text::evilWhiskett, {{{2}}, {lineBelow(3, 90)}, {lineBelow(4, 70)}, {lineBelow(5, 50)}, {lineBelow(6, 30)}}, false};

// Called straight from the turn and not from a clip, so the cat arrives in addition to the action
// that the double goes on to choose.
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
    // A charged bomb goes off before anything else and leaves the turn free for a normal action.
    // The marker for the first action is not touched, so the pair goes on from where the charge
    // left it.
    if (mind.spiritBomb) {
        foe.castSpell("SpiritBomb");
        // Has to be cleared here: the turn stays free, and the next call would otherwise throw the
        // bomb again.
        mind.spiritBomb = false;
        foe.turnTaken = false;
        return;
    }
    // Two actions a round: the first frees the turn for the second.
    const bool firstAction = mind.firstActionNext;
    // Flipped on each normal action, before any outcome is chosen, so every path through the rest
    // of the turn keeps the pairs in step.
    mind.firstActionNext = !firstAction;
    if (firstAction) foe.turnTaken = false;
    kWhiskettBanter.climb(foe);

    // The ranges are 0 to 3 at first, 4 to 7 below 75 percent and 6 to 9 below 50. From 10 upwards
    // the outcomes are never rolled and come only from the rules further down.
    int outcome = roll(4);
    if (below(foe, 75)) outcome = roll(4, 4);
    if (below(foe, 50)) outcome = roll(4, 6);
    ++mind.turnsSinceSnack;
    mind.summons += thinness();
    // Alone, the pressure goes 2 then 4, so a cat comes on the second action. With one companion
    // it takes three.
    if (mind.summons >= 3) {
        callACat(foe);
        mind.summons = 0;
    }
    // Only a first action may turn into a random meal or guard, so the round still has its second
    // action for an attack.
    if (firstAction && mind.turnsSinceSnack > 2 && chance(0.2)) {
        outcome = chance(0.5) ? 10 : 11;
        mind.turnsSinceSnack = 0;
    }
    // Some moves belong to one half of the round: 5 and 7 are kept for the second action, 9 for
    // the first. A rolled 7 becomes 9 on a first action, and the next line leaves it alone because
    // it looks only at second actions.
    if (outcome == 5 && firstAction) outcome = 4;
    if (outcome == 7 && firstAction) outcome = 9;
    if (outcome == 9 && !firstAction) outcome = 6;
    // From here on the last rule that applies wins: the meal over the guard, and the limit over
    // both. An ailment passed over stays on the foe, so its cure is chosen again on a later
    // action.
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
        // Four cuts in all: whiskettCutCount takes off the one already made and leaves 3. Outcome
        // 8 asks for 7 and so leaves 6.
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
    // Both clips are free of the strike count and the follow-up flag, so this counter needs no
    // change to the double's memory.
    foe.animate(chance(0.66) ? "attack1" : "attack2");
}

// The vanishing strikes: one on the hero in sight, then the next hero is sought. With none left, the cuts end.
void whiskettCut(Foe& foe) {
    strike(120)(foe);
    turnToAnotherHero();
    // The clip on show may be missing, so it is checked before its counter is touched. With the
    // cuts at 0 the dance does not go round again for heroes who are all down.
    if (heroesStanding() == 0 && foe.graphic->activeMC) foe.graphic->activeMC->cuts = 0;
}

// The cuts after the first. The dance is played with a count only from a turn; without one it is a single cut.
void whiskettCutCount(Foe& foe) {
    if (foe.graphic->activeMC) foe.graphic->activeMC->cuts = std::max(memory(foe).multiattack - 1, 0);
}

// The shower confuses twice as often on the hard difficulties. It strikes after this, so the chance is set first.
void starShower(Foe& foe) {
    // The spell record is shared and keeps what was last written, so the chance is set on every
    // cast and not just on the hard difficulties.
    Spells::evilStarshower.statusChance = {foe.isHard ? 66 : 33};
    foe.castSpell("StarShower");
}

void whiskettSnack(Foe& foe) {
    strengthen(foe, {Stats::ATTACK, Stats::MAGIC_ATTACK}, hard(80, 100));
    // These are the ailments that make whiskettTurn choose the meal. Were one of them left on, the
    // next action would pick the meal again.
    clear(foe, {Status::WEAKEN, Status::TIRED, Status::CURSE, Status::SYPHON});
    // A fortieth of full health, so 14000 gives 350 before the random spread. The meal is worth
    // more for its buffs and its cure.
    foe.getHeal({.damage = foe.maxHP / 40.0, .randomness = 10});
}

void whiskettGuard(Foe& foe) {
    strengthen(foe, {Stats::DEFENCE, Stats::MAGIC_DEFENCE}, hard(80, 100));
    // Poison and virus are what force the guard at 7 or more, so clearing them lets the next
    // action be an attack again.
    clear(foe, {Status::POISON, Status::VIRUS});
    if (foe.isHard) Skills::giveStatus(foe, Status::BLESS, 2);
    Skills::giveStatus(foe, Status::DEFEND, 1);
}

void chargeSpiritBomb(Foe& foe) {
    // The charge takes the place of the limit: the flag goes down here, and the bomb itself is
    // thrown at the start of the double's next turn.
    memory(foe).spiritBomb = true;
    foe.zombieLimit = false;
}

// ---- Lirien's double: staff blows with fire or holy after them, volleys, dispels, and allies that it shields.

const BanterLadder kLirienBanter{
    Text::evilLirz, {{{1}}, {lineBelow(2, 90)}, {lineBelow(3, 70)}, {lineBelow(4, 50)}, {lineBelow(5, 30)}}, false};

// What the heroes say of her, one a turn, each once.
void lirienRemarks(const Foe& foe) {
    Text::speech(Text::evilLirz[10]);
    if (foe.zombieLimit) Text::speech(Text::evilLirz[16]);
    Text::speech(Text::evilLirz[9]);
    Text::speech(Text::evilLirz[15]);
    if (below(foe, 40)) Text::speech(Text::evilLirz[14]);
    if (below(foe, 60)) Text::speech(Text::evilLirz[13]);
    if (below(foe, 80)) Text::speech(Text::evilLirz[12]);
}

void lirienTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    Double& mind = freshTurn(foe);
    // The wind-up clips only set this flag, 1 for fire and 2 for holy. The volley leaves at the
    // start of the next turn, and as the flag is then cleared and the turn left free, a normal
    // action follows it.
    if (foe.delayedSpellFlag != 0) {
        foe.castRandomMultiSpell(foe.delayedSpellFlag == 1 ? Spells::smallfireball : Spells::smallholyball, 4);
        foe.delayedSpellFlag = 0;
        foe.turnTaken = false;
        return;
    }
    kLirienBanter.climb(foe);
    lirienRemarks(foe);

    // The ranges are 0 to 1 at first, 0 to 3 below 75 percent and 2 to 5 below 50, so the staff
    // blows drop out in the last part of the fight.
    int outcome = roll(2);
    if (below(foe, 75)) outcome = roll(4);
    if (below(foe, 50)) outcome = roll(4, 2);
    if (foe.isHard && FoeAI::arePlayersBuffed(2450) && chance(0.33)) {
        outcome = 8;
        mind.dispelSelf = false;
    }
    // Tested after the heroes' buffs, so cleaning its own side wins when both apply. The limit and
    // the call for help can still replace either, and any turn that picks a dispel sets the side
    // anew.
    if (FoeAI::isFoeDebuffed(foe, 620)) {
        outcome = 7;
        mind.dispelSelf = true;
    }
    mind.summons += thinness();
    if (foe.zombieLimit) {
        outcome = limitOverThird(foe) ? 9 : 10;
    } else if (mind.summons >= 7) {
        outcome = 6;
        mind.summons = 0;
    }

    // Two clips serve several outcomes by way of the variant: magic2 is an eruption at 0, a dispel
    // of its own side at 1 and of the heroes at 2, while magic6 is one limit spell or the other.
    switch (outcome) {
        case 0: mind.spell = 0; return foe.animate("attack1");
        case 1: mind.spell = 1; return foe.animate("attack1");
        case 2: return foe.animate("special3");
        case 3: return foe.animate("special4");
        case 4: mind.spell = 0; return foe.animate("magic2");
        case 5: return foe.animate("magic5");
        case 6: return foe.animate("magic4");
        case 7: mind.spell = 1; return foe.animate("magic2");
        case 8: mind.spell = 2; return foe.animate("magic2");
        case 9: mind.spell = 0; return foe.animate("magic6");
        default: mind.spell = 1; return foe.animate("magic6");
    }
}

void lirienFollowUp(Foe& foe) {
    Double& mind = memory(foe);
    // A counter plays the same clip but sets no variant of its own. The flag keeps it from casting
    // whatever the last turn left there.
    if (!mind.counterSpell) foe.castSpell(mind.spell == 0 ? "FireBlast" : "HolySword");
    mind.counterSpell = false;
}

void dispelOn(Foe& foe, TargetKind side, std::string_view clip) {
    Battle::selectedSkill = Spells::dispel;
    // The record keeps the side of the last cast, and this double dispels both ways, so the side
    // is written every time.
    Spells::dispel.target = side;
    Battle::targetType = side;
    foe.castSpell(clip);
}

void lirienEruptionOrDispel(Foe& foe) {
    const Double& mind = memory(foe);
    if (mind.spell == 0) return foe.castMultiSpell(Spells::eruption);
    const TargetKind side = mind.dispelSelf ? TargetKind::ALL_ALLY : TargetKind::ALL_ENEMY;
    dispelOn(foe, side, mind.spell == 1 ? "Dispel" : "Dispel2");
}

// Two of one kind, a mirror angel likelier than the rest.
void callAPair(Foe& foe) {
    const double level = foe.level + (Options::altFoes ? 2 : 1);
    std::vector<std::string_view> kinds{"DogMage", "MirrorAngel", "MirrorAngel", "GloopAsh", "FishGold"};
    if (Options::altFoes) kinds = {"DollLirien", "DollWhiskett", "DollMireth", "DollDravik", "DollTovrek"};
    // The kind is drawn once and passed as a list of one name, twice. Passing the whole list would
    // let the two differ. The angel fills two of the five places.
    const std::string_view kind = rulesRandom().pick(kinds);
    foe.spawnFoe({kind}, level);
    foe.spawnFoe({kind}, level);
}

void shieldTheWave(Foe& foe) {
    // The difficulty is read from the caster and applied to the whole wave. The caster is in the
    // list too, so it shields itself as well.
    const bool onHard = foe.isHard;
    eachFoe([onHard](Foe& each) {
        if (onHard) each.buff(Stats::EVADE, 35);
        Skills::giveStatus(each, Status::DEFEND, 1);
    });
}

void lirienLimit(Foe& foe) {
    const bool nova = memory(foe).spell == 0;
    Battle::selectedSkill = nova ? Spells::supernova : Spells::genesis;
    foe.castSpell(nova ? "Supernova" : "Genesis");
    foe.zombieLimit = false;
}

// ---- Mireth's double: poisoned arrows with wind after them, flasks, dark spells and a whack every third turn.

const BanterLadder kMirethBanter{
    Text::evilMireth, {{{1}}, {lineBelow(2, 90)}, {lineBelow(3, 70)}, {lineBelow(4, 50)}, {lineBelow(5, 30)}}, false};

void mirethTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    Global::element = Element::NONE;
    Double& mind = freshTurn(foe);
    // Counts every call, including the action that follows a whack, since the whack leaves the
    // turn free.
    ++mind.whackWait;
    kMirethBanter.climb(foe);
    Text::speech(Text::evilMireth[10]);
    Text::speech(Text::evilMireth[12]);
    if (below(foe, 80)) Text::speech(Text::evilMireth[9]);

    // The ranges are 0 to 2 at first, 1 to 5 below 75 percent and 3 to 9 below 40. Outcomes 10 to
    // 13 come only from the rules below.
    int outcome = roll(3);
    if (below(foe, 75)) outcome = roll(5, 1);
    if (below(foe, 40)) outcome = roll(7, 3);
    // The comparison adds 1 when the double is alone and 0 otherwise, so help comes on its fourth
    // lonely turn. A single companion is enough to hold the count still.
    mind.summons += Battle::foeCount() == 1;
    if (foe.zombieLimit) {
        outcome = limitOverThird(foe) ? 12 : 13;
    } else if (mind.summons >= 4) {
        outcome = 11;
        mind.summons = 0;
    }
    // The whack needs a hero to aim at; with every hero charmed it waits for a turn that has one.
    if (mind.whackWait >= 3 && FoeAI::targetStrongestPlayer()) outcome = 10;

    switch (outcome) {
        case 0: mind.multiattack = 1; return foe.animate("shoot1");
        case 1: mind.spell = 0; return foe.animate("special4");
        case 2: mind.spell = 0; return foe.animate("special3");
        case 3: mind.spell = 1; return foe.animate("special4");
        case 4: return foe.animate("magic1");
        case 5: Global::arrow = 15; return foe.animate("shoot4");
        case 6:
            Global::itemIcon = 6666;
            // Two more after the first make three flasks, each thrown at another hero if one
            // stands.
            mind.multiattack = 2;
            return foe.animate("itemthrow");
        case 7: return foe.animate("shoot2");
        case 8: mind.spell = 2; return foe.animate("special4");
        case 9: mind.spell = 1; return foe.animate("special3");
        case 10:
            foe.animate("attack2");
            // The whack comes on top of the normal action. The wait goes back to 0 with it, or the
            // freed turn would choose the whack again.
            foe.turnTaken = false;
            mind.whackWait = 0;
            return;
        case 11: return foe.animate("equip");
        case 12: return foe.animate("shoot5");
        default: mind.spell = 2; return foe.animate("special3");
    }
}

void mirethShot(Foe& foe) {
    // The last arrow is not final because the whirlwind still follows it. With one hero left every
    // arrow lands on that same hero, so none of them is.
    if (memory(foe).multiattack == 0 || heroesStanding() == 1) Battle::finalHit = false;
    Global::element = Element::DARK;
    foe.castSpell("PiercingShot");
}

void mirethWhirlwind(Foe& foe) {
    if (memory(foe).multiattack != 0) return;
    // The last arrow may have felled its target, so the whirlwind looks for another hero before it
    // is cast.
    if (!Battle::selectedTarget || Battle::selectedTarget->dead) Battle::selectedTarget = Battle::randomPlayer();
    foe.castSpell("Whirlwind");
}

Move darkArrows(std::string_view clip) {
    // The move keeps a view of the name and not a copy, so the text has to outlive it, as a string
    // literal does.
    return [clip](Foe& foe) {
        Global::element = Element::DARK;
        foe.castSpell(clip);
    };
}

void mirethScream(Foe& foe) {
    const int spell = memory(foe).spell;
    foe.castSpell(spell == 0 ? "Screamer" : spell == 1 ? "Ritual" : "BlackHole");
    // Variant 2 is set only by the limit outcome for low health, so this is the one scream that
    // spends the limit.
    if (spell == 2) foe.zombieLimit = false;
}

void mirethVolley(Foe& foe) {
    // Variants 0 and 1 send four missiles of one kind, and 2 is a single cast. The turn picks
    // among them by how far the fight has gone.
    const int spell = memory(foe).spell;
    if (spell == 2) return foe.castSpell("Syphon2");
    foe.castRandomMultiSpell(spell == 0 ? Spells::blackspikes : Spells::tentacles, 4);
}

void poisonFlask(Foe& foe) {
    foe.graphic->makeMagic("EffectPoison");
    strike(60)
        .element(Element::BIO, 100)
        .status(Status::VIRUS, hard(3, 5), 100)
        .debuff(Stats::MAGIC_DEFENCE, hard(-20, -30), 100)(foe);
}

void whack(Foe& foe) {
    // Invisibility goes before the blow is sent, so it cannot shield the hero from the strike that
    // follows.
    if (Battle::selectedTarget) Battle::selectedTarget->status[Status::INVISIBLE] = 0;
    // The arrows leave the shared element dark. The whack is also the counter, which can come
    // outside a turn, so it cannot rely on the reset made when a turn starts.
    Global::element = Element::NONE;
    strike(60).status(Status::DISPEL, 9, 100)(foe);
}

void mirethCall(Foe& foe) {
    if (Options::altFoes) {
        foe.spawnFoe({"HydraMagma", "HydraZombie", "HydraIce"}, foe.level + 2);
    } else {
        foe.spawnFoe({"GolemTopaz", "ChomperMutant"}, foe.level + 2);
    }
}

void mirethGuard(Foe& foe) {
    // Only on the hard difficulties does the wave get brave as well, and it is given before the
    // guard that everyone gets.
    const bool onHard = foe.isHard;
    eachFoe([onHard](Foe& each) {
        if (onHard) Skills::giveStatus(each, Status::BRAVE, 3);
        Skills::giveStatus(each, Status::DEFEND, 1);
    });
}

void annihilate(Foe& foe) {
    foe.castSpell("Annihilate");
    foe.zombieLimit = false;
}

// ---- Tovrek's double: killing shots, the heroes' weakest element, curses, turrets, and a last explosion.

const BanterLadder kTovrekBanter{
    Text::evilTovrek, {{{1}}, {lineBelow(2, 90)}, {lineBelow(3, 70)}, {lineBelow(4, 50)}, {lineBelow(5, 30)}}, false};

bool thunderHurtsMore() { return FoeAI::getBestElement({Element::FIRE, Element::THUNDER}) == Element::THUNDER; }

void tovrekTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    Global::element = Element::NONE;
    // This double chains no strikes by count, so it takes its memory as it is, without the reset
    // the others need.
    Double& mind = memory(foe);
    kTovrekBanter.climb(foe);

    // The ranges are 0 to 3 at first, 1 to 6 below 75 percent and 3 to 9 below 50. Calling help is
    // 10, and the limit is 11 or 12.
    int outcome = roll(4);
    if (below(foe, 75)) outcome = roll(6, 1);
    if (below(foe, 50)) outcome = roll(7, 3);
    mind.summons += thinness();
    if (foe.zombieLimit) {
        outcome = chance(0.5) ? 11 : 12;
    } else if (mind.summons >= 7) {
        outcome = 10;
        mind.summons = 0;
    }
    // A roll of 1 or 2 means the gun, and the element that hurts the heroes more decides which. If
    // that is thunder, a rolled 2 becomes 1 and the shot is PlasmaCross, otherwise BulletHell.
    if (outcome == 1 || outcome == 2) outcome = thunderHurtsMore() ? 1 : 2;
    // The limit follows the same rule: 11 for thunder, which makes the Ion, and 12 for fire, which
    // makes the Nuke2. The call for help is 10 and passes untouched.
    if (outcome >= 11) outcome = thunderHurtsMore() ? 11 : 12;

    switch (outcome) {
        case 0: return foe.animate("attack3");
        case 1: mind.spell = 0; return foe.animate("shoot1");
        case 2: mind.spell = 1; return foe.animate("shoot1");
        case 3: Global::element = Element::DARK; return foe.animate("special1");
        case 4: return foe.animate("attack4");
        case 5: return foe.animate("special3");
        case 6: mind.spell = 0; return foe.animate("magic2");
        case 7: return foe.animate("attack5");
        case 8: return foe.animate("special4");
        case 9: mind.spell = 1; return foe.animate("magic2");
        case 10: return foe.animate("equip");
        case 11: mind.spell = 0; return foe.animate("magic1");
        default: mind.spell = 1; return foe.animate("magic1");
    }
}

void tovrekRetarget(Foe&) {
    Text::speech(Text::evilTovrek[10]);
    // Runs between the shots of one clip, so the next shot goes to another hero while more than
    // one stands.
    turnToAnotherHero();
}

void tovrekRapidShot(Foe& foe) {
    Text::speech(Text::evilTovrek[10]);
    // A fresh hero is drawn for each burst, and it may be the same one again, unlike in
    // tovrekRetarget.
    Battle::selectedTarget = Battle::randomPlayer();
    strike(600).split(6, 6).element(Element::BOMB, 30).status(Status::DEATH, 1, 30)(foe);
}

void tovrekGuns(Foe& foe) { foe.castSpell(memory(foe).spell == 0 ? "PlasmaCross" : "BulletHell"); }

void tovrekGasOrDrill(Foe& foe) {
    // Four times in ten the gas replaces the projectiles whatever the variant. Otherwise variant 0
    // fires bullets and variant 1, which comes only below half health, fires drills.
    if (chance(0.4)) return foe.castSpell("PoisonGas");
    foe.castMultiSpell(memory(foe).spell == 0 ? Spells::bigbullet : Spells::teradrill);
}

void raiseTurrets(Foe& foe) {
    strengthen(foe, {Stats::ACCURACY, Stats::EVADE, Stats::ATTACK, Stats::MAGIC_ATTACK}, 50);
    // Both arms name the vector type, because a bare list in braces cannot stand in a conditional
    // expression.
    const std::vector<std::string_view> guards =
        Options::altFoes ? std::vector<std::string_view>{"BombShockwave", "BombEarthquake", "BombAcid",
                                                         "TurretHarpoon2", "TurretHarpoon2"}
                         : std::vector<std::string_view>{"TurretCannon", "TurretHarpoon", "TurretLaser"};
    // Two separate calls on the same list, so the pair may be alike or mixed.
    foe.spawnFoe(guards, foe.level + 1);
    foe.spawnFoe(guards, foe.level + 1);
}

void tovrekLimit(Foe& foe) {
    foe.graphic->makeMagic(memory(foe).spell == 0 ? "Ion" : "Nuke2");
    foe.zombieLimit = false;
}

// The beaten double blows itself up: the explosion is sent from it, although it has fallen.
void selfDestruct(Foe& foe) {
    // The double may fall during someone else's action. Both records of who is acting are pointed
    // at it before the explosion is made, so that the damage is reckoned as its own.
    Battle::currentFoe = &foe;
    Skills::user = &foe;
    foe.graphic->makeMagic("DeathExplosion");
}

// ---- Records

const FoeRecord kDouble{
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
        // A double without a figure leaves the battle event as it is. Otherwise the event is
        // cleared before the heroes' displays are refreshed, so they are redrawn with the curse
        // already gone.
        if (!foe.graphic) return;
        Flags::battleEvent = Flags::NONE;
        for (Player* hero : Battle::players) hero->refreshStatusDisplay();
    },
};

// Each entry starts from kDouble and states what differs, as Whiskett's does with its rewards and
// scale. The names in moves are the link to the clips: a name with a trailing b is a second cue of
// the same clip, often the late frame where a chain goes on.
const FoeFamily kDoubles{kDouble, {
    {.name = "EvilDravik", .graphicType = "Dravik", .icon = 1151,
     .stats = {.HP = 5501, .attack = 5, .magicAttack = 5, .defence = 3.5, .magicDefence = 3.5, .accuracy = 5,
               .evade = 3.8},
     .elements = {.thunder = 0, .ice = 1.5, .earth = -1, .wind = 0, .water = 1.8, .bomb = 1.8},
     .statuses = {.syphon = 0, .curse = 0, .stagger = 0, .wet = 2, .weak = 0.5},
     .buffs = {.attack = 1.4, .magicAttack = 1.4, .defence = 1.8, .magicDefence = 1.8, .accuracy = 1.4,
               .evade = 1.4},
     .extraResistance = {.elements = {.fire = 0.5, .ice = 1, .bio = 0.5, .dark = 0.5}},
     .drops = {{Items::turd, 100}, {Items::geode, 100}, {Items::steel, 100}, {Items::buckle, 100},
               {Items::mythril, 100}},
     .takeTurn = dravikTurn, .counter = counterInto({"attack1", "attack2"}, true), .counterChance = 0.33,
     .moves = {{"attack1", chainStrike(strike(110).status(Status::DOOM, hard(4, 2), 100))},
               {"attack1b", chainOn("attack1")},
               {"attack2", chainStrike(strike(140).status(Status::WEAKEN, hard(2, 4), 100).accuracy(150))},
               {"attack2b", chainOn("attack2")},
               {"bonusSpell", dravikFollowUp},
               {"attack3", dravikFlurry},
               // Sent not final, as the blades that follow it at once end the action.
               {"special4", [](Foe& foe) {
                    Battle::finalHit = false;
                    strike(140).on(TargetKind::CENTER_ENEMY)(foe);
                }},
               {"special4b", [](Foe& foe) {
                    std::vector spells{&Spells::earthedge, &Spells::nettleknife, &Spells::geysergush};
                    foe.castMultiSpell(*rulesRandom().pick(spells));
                }},
               {"special3", dropBoulder},
               {"boulderDirt", strike(120).element(Element::EARTH, 100).on(TargetKind::CENTER_ENEMY)
                                   .status(Status::TIRED, 2, hard(25, 50))},
               {"bigBomb", magic(85).element(Element::BOMB, 100).on(TargetKind::ALL_ENEMY)
                               .status(Status::STAGGER, 1, hard(0, 33))},
               {"magic2", dravikBlades},
               {"magic4", callTheRocks},
               {"defend", dravikGuard},
               {"eatItem", dravikMeal},
               {"attack6", [](Foe& foe) {
                    strike(330).split(5, 5).on(TargetKind::ALL_ENEMY).critical(20).accuracy(200)(foe);
                    // Spends the limit, as ragnarok does for the other half of the health range.
                    foe.zombieLimit = false;
                }},
               {"magic1", ragnarok}}},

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
                    // Below half health the same flurry grows from 440 to 720 in all, shared over
                    // the same number of hits.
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
               {"special4", chargeSpiritBomb}}},

    {.name = "EvilLirien", .graphicType = "Lirien", .icon = 1152,
     .stats = {.HP = 5311, .attack = 4, .magicAttack = 4, .defence = 3.5, .magicDefence = 12, .accuracy = 5.5,
               .evade = 4},
     .elements = {.fire = -1, .wind = 1.8, .water = 1.8, .holy = -1, .dark = 1.8},
     .statuses = {.syphon = 0, .curse = 0.5, .stagger = 0.5, .weak = 0.5, .enchanted = 0, .invisible = 0},
     .buffs = {.attack = 1.4, .magicAttack = 1.8, .defence = 1.4, .magicDefence = 1.8, .accuracy = 1.4,
               .evade = 1.4},
     .extraResistance = {.elements = {.thunder = -1, .ice = -1, .wind = 1.5, .water = 1.5, .bio = 0.5, .dark = 1.5}},
     .drops = {{Items::silk, 100}, {Items::satin, 100}, {Items::gold, 100}, {Items::ruby, 100}, {Items::rune, 100}},
     .takeTurn = lirienTurn, .counter = counterInto({"attack1"}, true), .counterChance = 1,
     .moves = {{"attack1", strike(60)},
               {"bonusSpell", lirienFollowUp},
               {"special3", [](Foe& foe) { foe.delayedSpellFlag = 1; }},
               {"special4", [](Foe& foe) { foe.delayedSpellFlag = 2; }},
               {"magic2", lirienEruptionOrDispel},
               {"magic5", castOnEach(Spells::judgement)},
               {"magic4", callAPair},
               {"magic1", shieldTheWave},
               {"magic6", lirienLimit}}},

    {.name = "EvilMireth", .graphicType = "Mireth", .icon = 1154,
     .stats = {.HP = 4856, .attack = 3.6, .magicAttack = 3.6, .defence = 3.5, .magicDefence = 3.5, .accuracy = 4.5,
               .evade = 4.5},
     .elements = {.fire = -1, .ice = 1.5, .wind = 1.5, .bio = -1, .bomb = 0, .holy = 1.8, .dark = -1},
     .statuses = {.syphon = 0, .curse = 0, .weak = 0},
     .buffs = {.attack = 1.8, .magicAttack = 1.8, .defence = 1.4, .magicDefence = 1.4, .accuracy = 1.4,
               .evade = 1.4},
     .extraResistance = {.elements = {.thunder = 0.5, .earth = 0.5, .wind = -1}},
     .drops = {{Items::claw, 100}, {Items::spike, 100}, {Items::satin, 100}, {Items::rune, 100},
               {Items::darkmatter, 100}},
     .takeTurn = mirethTurn, .counter = counterInto({"attack2"}, false), .counterChance = 0.66,
     .moves = {{"shoot1", mirethShot},
               {"shoot1b", chainOn("shoot1")},
               {"bonusSpell", mirethWhirlwind},
               {"shoot2", darkArrows("ComboShot")},
               {"shoot4", darkArrows("ArrowRain")},
               {"bonusSpell2", cast("Hurricane")},
               {"special3", mirethScream},
               {"special4", mirethVolley},
               {"magic1", castOnEach(Spells::tempest)},
               {"throwItem", poisonFlask},
               {"throwItemb", chainOn("itemthrow")},
               {"attack2", whack},
               {"equip1", mirethCall},
               {"defend1", mirethGuard},
               {"shoot5", annihilate}}},

    {.name = "EvilTovrek", .graphicType = "Tovrek", .icon = 1153,
     .stats = {.HP = 4822, .attack = 5, .magicAttack = 5, .defence = 12, .magicDefence = 3.5, .accuracy = 6.5,
               .evade = 3.7},
     .elements = {.fire = 1.5, .thunder = 1.5, .earth = 1.5, .wind = 0, .bio = 0, .bomb = 1.8, .holy = 1.5,
                  .dark = -1},
     .statuses = {.burn = 0, .poison = 0, .syphon = 0, .stagger = 0, .weak = 0},
     .buffs = {.attack = 1.4, .magicAttack = 1.4, .defence = 1.8, .magicDefence = 1.4, .accuracy = 1.8,
               .evade = 1.4},
     .extraResistance = {.elements = {.fire = -1, .thunder = -1, .holy = 1}},
     .drops = {{Items::powder, 100}, {Items::gear, 100}, {Items::spring, 100}, {Items::gamechild, 100},
               {Items::titanium, 100}},
     .takeTurn = tovrekTurn, .counter = counterInto({"attack3"}, false), .counterChance = 0.5,
     .moves = {{"attack4", strike(120).element(Element::BOMB, 30).status(Status::DEATH, 1, hard(50, 100))},
               {"attack4b", tovrekRetarget},
               {"attack5", tovrekRapidShot},
               {"shoot1", tovrekGuns},
               {"hyperbeam", magic(170).split(3, 1).element(Element::DARK, 50).on(TargetKind::ALL_ENEMY)
                                 .status(Status::CURSE, hard(3, 5), 100).accuracy(200)},
               {"special3", magic(150).split(6, 2).element(Element::BOMB, 50).on(TargetKind::ALL_ENEMY)
                                .status(Status::STUN, 1, hard(50, 100))},
               {"special4", [](Foe& foe) {
                    // Sends the confusion alone, with no damage. The chance must be a whole number
                    // here, so the pair for the difficulties is worked out for this foe on the
                    // spot.
                    sendToAll({.statusEffect = Status::CONFUSE, .statusChance = toInt(hard(50, 100).of(foe)),
                               .statusDegree = 2, .accuracy = 300, .statusOnly = true});
                }},
               {"special4b", magic(100).element(Element::WIND, 100).on(TargetKind::ALL_ENEMY).accuracy(300)
                                 .status(Status::DISABLE, 3, hard(0, 100))},
               {"magic2", tovrekGasOrDrill},
               {"equip1", raiseTurrets},
               {"magic1", tovrekLimit},
               {"deathExplosion", selfDestruct},
               {"deathExplode", magic(600).split(6, 6).element(Element::BOMB, 50).on(TargetKind::ALL_ENEMY)
                                    .accuracy(300)}}},
}};

}  // namespace
}  // namespace vm::family
