// The snek: a long green snake out of a cabinet's maze game, that has grown with every dot it ever ate. It bites
// twice, the second bite worse than the first, lashes its tail from hero to hero and spits logs and poison. While one
// snek is left, the game keeps sending more in the places of the fallen.
#include "foes/arcade/arcade.h"

namespace vm::family {
namespace {

using namespace arcade;

struct Snek {
    bool berserked = false;  // has sent itself wild, which it does once
};

// ---- Turns

void snekTurn(Foe& snek) {
    if (!snek.startTurn()) return;
    Snek& state = snek.state<Snek>();
    if (below(snek, 25) && !state.berserked) {
        Skills::giveStatus(snek, Status::BERSERK, snek.isHard ? 5 : 3);
        state.berserked = true;
    }
    int move = roll(3);
    // Syphoned or wild, it only bites and lashes; with both, the second draw stands.
    if (snek.has(Status::SYPHON)) move = roll(2);
    if (snek.has(Status::BERSERK)) move = roll(2);
    if (below(snek, 50)) speak(Text::snek, 4);

    if (move == 0) {
        FoeAI::targetRandomPlayerWeakTo(Element::FIRE);
        stepUpAndPlay(snek, "attack1");
    } else if (move == 1) {
        stepUpAndPlay(snek, "attack2");
    } else {
        snek.animate("magic2");
    }

    // The game sends a new snek into every place that has come free, and it joins in from the next round.
    if (Battle::foeCount() < 3) speak(Text::snek, 5);
    snek.spawnFoe({"ArcadeSnek"}, snek.level);
}

// ---- Moves

// Two bites at one hero: the first burns, the second, on the hard difficulties, leaves it reeling or doomed.
void bite(Foe& snek, int step) {
    const Strike fang = strike(105.0 / 2).accuracy(150);
    if (step != 2) return fang.status(Status::SCORCHED, 5, 100)(snek);
    fang.status(chance(0.5) ? Status::CONFUSE : Status::DOOM, 3, hard(0, 100))(snek);
}

void tailLash(Foe& snek) {
    strike(75).status(Status::DISABLE, hard(2, 3), hard(66, 100))(snek);
    turnToAnotherHero();
}

void logsOrPoison(Foe& snek) {
    if (chance(0.5)) {
        FoeAI::targetRandomPlayerWeakTo(Element::EARTH);
        snek.castSpell("TotomWood");
    } else {
        FoeAI::targetRandomPlayerWeakTo(Element::BIO);
        snek.castSpell("MermaidPoison");
    }
}

// ---- Record

const FoeFamily kSnekRecord{bossFrame(31), {
    {.name = "ArcadeSnek", .skins = kSnek, .icon = 1203, .catchRate = Catching::SNEK_RATE, .boxSize = 1,
     .stats = {.HP = 1839, .attack = 3, .magicAttack = 3, .defence = 3.7, .magicDefence = 4.4, .accuracy = 4.4,
               .evade = 5.66},
     .hit2HP = 10,
     .elements = {.earth = 1.5, .bio = 1.5},
     .statuses = {.stun = 0.2, .freeze = 0.2, .syphon = 0.5, .curse = 0.5, .weight = 0.5, .weak = 0.5, .death = 0.2},
     .buffs = {.attack = 1.2, .magicAttack = 1.2, .defence = 1.2, .magicDefence = 1.2, .accuracy = 1.6, .evade = 1.6},
     .extraResistance = {.elements = {.fire = -1, .bio = 1},
                         .statuses = {.stun = 0, .freeze = 0},
                         .buffs = {.attack = 1.4, .magicAttack = 1.4}},
     .rewards = {.EXP = 130, .AP = 10, .SP = 16, .gold = 66},
     .drops = {{Items::claw, 75}, {Items::leather, 75}, {Items::amber, 75}, {Items::raspberries, 75},
               {Items::scales, 25}},
     .afterInit = bringsBackground(Backgrounds::SNEK),
     .takeTurn = snekTurn,
     .counter = retaliate("attack2"),
     .counterChance = 0.25,
     .moves = {{"attack1", bite}, {"attack2", tailLash}, {"magic2", logsOrPoison}}},
}};

}  // namespace
}  // namespace vm::family
