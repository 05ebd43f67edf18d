// The chair: an angry office chair out of a cabinet's brawler, which spins into the heroes, kicks out with its
// castors and throws stools at all of them. It only fights in company: the last chair on the stage rolls away.
#include "foes/arcade/arcade.h"

namespace vm::family {
namespace {

using namespace arcade;

// ---- Turns

void rollAway(Foe& chair) {
    Skills::giveStatus(chair, Status::SURRENDER, 99);
    chair.animate("flee");
}

void chairTurn(Foe& chair) {
    if (!chair.startTurn()) return;
    if (Battle::foeCount() < 2) return rollAway(chair);
    int move = roll(3);
    if (chair.has(Status::SYPHON)) move = roll(2);
    if (chair.has(Status::BERSERK)) move = 1;
    if (below(chair, 50)) speak(Text::chair, 5);
    if (below(chair, 30)) speak(Text::chair, 6);
    if (noTarget()) {
        if (chair.has(Status::SYPHON)) return rollAway(chair);
        move = 2;
    }
    if (move == 0) {
        if (!FoeAI::targetStrongestPlayer()) Battle::action.target = Battle::randomPlayer();
        stepUpAndPlay(chair, "attack1b");
    } else if (move == 1) {
        stepUpAndPlay(chair, "attack2b");
    } else {
        chair.animate("magic2");
    }
}

// ---- Moves

// Three spins at the hero in the best shape. The last one knocks the wind and the lunch out of it.
void spin(Foe& chair) {
    Skills::basicFoeAttack(75.0 / 3, Element::NONE, 0, Status::HUNGRY, 2, chair.isHard ? 100 : 33);
}

void castorKick(Foe&) {
    Skills::basicFoeAttack(35);
    turnToAnotherHero();
}

void stools(Foe& chair) {
    speak(Text::chair, 2);
    chair.castMultiSpell(Spells::arcadeStool);
}

// ---- Record

const FoeFamily kChairRecord{bossFrame(11), {
    {.name = "ArcadeChair", .skins = kChair, .icon = 1211, .catchRate = Catching::CHAIR_RATE, .boxSize = 1,
     .stats = {.HP = 965, .attack = 2, .magicAttack = 2, .defence = 4, .magicDefence = 4, .accuracy = 4.2,
               .evade = 4.4},
     .hit2HP = 8,
     .elements = {.fire = 1.5, .wind = 1.5, .holy = 1.5},
     .statuses = {.stun = 0.2, .freeze = 0.2, .weak = 0, .death = 0},
     .buffs = {.attack = 1.6, .magicAttack = 1.6, .defence = 1.2, .magicDefence = 1.2, .accuracy = 1.2, .evade = 1.2},
     .extraResistance = {.elements = {.wind = 1, .holy = 1, .dark = -1},
                         .statuses = {.stun = 0, .syphon = 0.2, .curse = 0},
                         .buffs = {.defence = 1.4, .magicDefence = 1.4}},
     .rewards = {.EXP = 111, .AP = 15, .SP = 15, .gold = 130},
     .drops = {{Items::wood, 75}, {Items::claw, 75}, {Items::wood, 75}, {Items::claw, 75}, {Items::satin, 25}},
     .afterInit = bringsBackground(Backgrounds::CHAIR),
     .takeTurn = chairTurn,
     .counter = retaliateUnlessSyphoned("magic2"),
     .counterChance = 0.25,
     .moves = {{"attack1", spin}, {"attack2", castorKick}, {"magic2", stools}}},
}};

}  // namespace
}  // namespace vm::family
