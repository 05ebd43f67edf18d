// The robo: a tin robot out of a cabinet's factory stage, a spark of life inside a shell that hardly anything dents.
// Every blow of its fists can crack a hero wide open. It goes for whoever has built up the most, and leaves a hero
// who is already reeling for another.
#include "foes/arcade/arcade.h"

namespace vm::family {
namespace {

using namespace arcade;

// ---- Turns

void roboTurn(Foe& robo) {
    if (!robo.startTurn()) return;
    int move = roll(3);
    if (robo.has(Status::BERSERK)) move = 2;
    if (robo.has(Status::SYPHON)) move = 1;
    // One line a turn at most, the first that the speech box takes.
    if (below(robo, 90)) speak(Text::robo, 1);
    if (below(robo, 50)) speak(Text::robo, 2);
    if (below(robo, 30)) speak(Text::robo, 7);
    if (Battle::foeCount() == 1) speak(Text::robo, 6);
    if ((targetHas(Status::STUN) || targetHas(Status::CONFUSE)) && Battle::playerCount() > 1) turnToAnotherHero();
    if (move == 0) Battle::action.target = FoeAI::getBestDispelPlayer();
    if (noTarget()) Battle::action.target = Battle::randomPlayer();
    if (noTarget()) {
        robo.animate("evade");
        Skills::giveStatus(robo, Status::BERSERK, 2);
        return;
    }
    static constexpr Action kMoves[] = {"attack3", "attack4", "magic1"};
    robo.animate(kMoves[move]);
}

// ---- Moves

// Two punches, four jolts and a last jolt that stuns; only the last carries anything. Syphoned, it stops after the
// punches, and the second is its last.
void punchAndJolt(Foe& robo, int step) {
    if (step != 3 && !robo.has(Status::SYPHON)) Battle::finalHit = false;
    if (step == 1) return strike(50.0 / 2).critical(200)(robo);
    const Strike jolt = strike(step == 2 ? 40.0 / 4 : 10).element(Element::THUNDER, 25).accuracy(125).critical(200);
    if (step == 2) return jolt(robo);
    jolt.status(Status::STUN, hard(2, 5), 100)(robo);
}

// ---- Record

const FoeFamily kRoboRecord{bossFrame(22), {
    {.name = "ArcadeRobo", .skins = kRobo, .icon = 1200, .catchRate = Catching::ROBO_RATE, .boxSize = 1,
     .stats = {.HP = 112, .attack = 2, .magicAttack = 2, .defence = 40, .magicDefence = 40, .accuracy = 4, .evade = 4},
     .hit2HP = 8,
     .elements = {.fire = 0.5, .thunder = 1.5, .ice = 0.5, .wind = 0, .water = 1.5, .bio = 0, .bomb = 1.5},
     .statuses = {.stun = 0, .freeze = 0.2, .poison = 0, .syphon = 0.2, .weak = 0, .dispel = 0.5, .death = 0},
     .buffs = {.attack = 1.6, .magicAttack = 1.2, .defence = 1.6, .magicDefence = 1.2, .accuracy = 1.2, .evade = 1.2},
     .extraResistance = {.elements = {.thunder = -1, .holy = -1},
                         .statuses = {.syphon = 0, .dispel = 0},
                         .buffs = {.accuracy = 1.4, .evade = 1.4}},
     .rewards = {.EXP = 220, .AP = 16, .SP = 16, .gold = 111},
     .drops = {{Items::steel, 75}, {Items::pipe, 75}, {Items::plastic, 75}, {Items::gear, 75}, {Items::cpu, 25}},
     .afterInit = bringsBackground(Backgrounds::ROBO),
     .takeTurn = roboTurn,
     .counter = retaliateUnlessSyphoned("magic1"),
     .counterChance = 0.25,
     .moves = {{"attack3", strike(125).element(Element::BOMB, 25).status(Status::DISPEL, 1, 100).accuracy(150)
                               .critical(200)},
               {"attack4", punchAndJolt},
               {"magic1", cast("RobboExplosion")}}},
}};

}  // namespace
}  // namespace vm::family
