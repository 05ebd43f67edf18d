// Dravik's double: chained sword strikes with earth or water after them, boulders, one meal, rock foes, and two
// limit moves. Its battle turns the heroes to stone in the sixteenth round.
#include "foes/doubles/doubles.h"
#include "text/text.h"

namespace vm::family {
namespace {

using namespace doubles;

const BanterLadder kDravikBanter{
    Text::evilDravik,
    {{{1}}, {lineBelow(2, 90)}, {lineBelow(3, 70)}, {lineBelow(4, 50)}, {lineBelow(5, 35)}, {lineBelow(6, 20)}},
    false};

void dravikTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    // The element is global and may still hold what an earlier move set, so the turn starts from
    // none.
    Global::element = Element::NONE;
    Double& mind = freshTurn(foe);
    kDravikBanter.climb(foe);

    // Health picks the range, and a later test overrules an earlier one, so the lowest threshold
    // has to come last: 0 to 1 at first, 0 to 4 below 75 percent, 2 to 6 below 40. At 30 percent
    // all three are drawn and the last one counts.
    int outcome = roll(2);
    if (below(foe, 75)) outcome = roll(5);
    if (below(foe, 40)) outcome = roll(5, 2);
    // Half the time a rolled boulder follows the better element instead of the dice. Between 40
    // and 75 percent of health the roll stops at 4, so this is the one way to the bomb, outcome 5.
    if ((outcome == 4 || outcome == 5) && chance(0.5))
        outcome = FoeAI::getBestElement({Element::EARTH, Element::BOMB}) == Element::BOMB ? 5 : 4;
    // Adds 1 a turn with one companion left and 2 when alone, so from zero the call for help comes
    // on the seventh turn or, alone, on the fourth (2, 4, 6, 8).
    mind.summons += thinness();

    // The order is the priority: the meal, then a limit move, then help. What loses is not lost,
    // as zombieLimit stays set until a limit move clears it and summons keeps its count until help
    // is called.
    if (mind.mealToCome && below(foe, 50)) {
        outcome = 8;
    } else if (foe.zombieLimit) {
        outcome = limitOverThird(foe) ? 10 : 9;
    } else if (mind.summons >= 7) {
        outcome = 7;
        mind.summons = 0;
    }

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
            // Cleared as the meal is chosen, so the next turn cannot choose it again, whatever
            // becomes of the clip.
            mind.mealToCome = false;
            Global::itemIcon = Items::bacon.icon;
            return foe.animate("itemeat");
        case 9: return foe.animate("attack6");
        default: return foe.animate("magic1");
    }
}

// A quake or a flood on the hero struck last, after the last strike of a chain and never after a counter.
void dravikFollowUp(Foe& foe) {
    // Needs both tests. A counter sets multiattack to 0, just as the last strike of a chain does,
    // so the count alone would let the spell follow a counter. The flag is dropped on every pass,
    // cast or not, so one counter holds back one follow-up.
    Double& mind = memory(foe);
    if (mind.multiattack == 0 && !mind.counterSpell) foe.castSpell(chance(0.5) ? "Quake" : "Flood");
    mind.counterSpell = false;
}

void dravikFlurry(Foe& foe, int blow) {
    // The blow numbered 2 is the one that dispels; the others share the stronger split strike.
    if (blow == 2) return strike(150).status(Status::DISPEL, 1, hard(0, 100))(foe);
    strike(200).split(8, 5)(foe);
}

// A boulder from high over the double, at a freshly chosen hero: dirt on one, or a bomb that aims at the middle.
void dropBoulder(Foe& foe) {
    turnToAnotherHero();
    // The turn left its choice in spell, 0 for dirt and 1 for the bomb, as both outcomes play the
    // same clip.
    const bool bomb = memory(foe).spell == 1;
    foe.graphic->makeMagic(bomb ? "BoulderBomb" : "BoulderDirt1", foe.graphic->x + 150, foe.graphic->y - 800, false,
                           bomb ? 6 : 2);
}

void dravikBlades(Foe& foe) {
    Text::speech(Text::evilDravik[12]);
    // Holds pointers, so the pick hands castMultiSpell the shared spell itself and not a copy from
    // the list.
    std::vector blades{&Spells::surgingskewer, &Spells::shreddingshrub, &Spells::cataclysmiccut};
    foe.castMultiSpell(*rulesRandom().pick(blades));
}

const std::vector<std::string_view> kRockFoes{"SpriteRock", "SpriteRock", "WraithLeaf", "CreepThorny"};

void callTheRocks(Foe& foe) {
    const double level = foe.level + 1;
    // The alternative foes come in two calls and the usual ones in three, all one level above the
    // double.
    if (Options::altFoes) {
        foe.spawnFoe({"GolemAmethyst", "GolemBone", "GolemPearl", "GolemTopaz"}, level, 0, 0);
        foe.spawnFoe({"BitFire", "BitHoly", "BitIce", "BitPoison", "BitThunder", "BitWater", "BitWind"}, level, 0, 2);
        return;
    }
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
    // Dividing by 5.0 keeps the fraction: a maxHP of 5501 gives a base of 1100.2.
    foe.getHeal({.damage = foe.maxHP / 5.0, .randomness = 10});
    memory(foe).mealToCome = false;
}

void ragnarok(Foe& foe) {
    // While this flag is set, the turn goes on choosing a limit move, so each of the two, this one
    // and attack6, has to clear it.
    foe.zombieLimit = false;
    foe.castSpell("Ragnarok");
}

// Ties the turn to its effects: dravikTurn picks a clip, and the names listed under moves say what
// the calls from the clips do. Each chained strike has a second entry ending in b that replays its
// clip. The counter passes true because it plays the same clips as the turn, and dravikFollowUp
// would otherwise cast after it.
const FoeFamily kDouble{doubleFrame(), {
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
                    foe.zombieLimit = false;
                }},
               {"magic1", ragnarok}}}
}};

}  // namespace
}  // namespace vm::family
