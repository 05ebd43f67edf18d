// The glob: a heap of green slime out of a cabinet's swamp stage. It raises roots and vines out of the floor, and
// breathes a long gust in six puffs, each of which leaves the hero it hits with something worse. It steers clear of
// a hero hidden in its own fog, while it has anyone else to hit.
#include "foes/arcade/arcade.h"

namespace vm::family {
namespace {

using namespace arcade;

// ---- Turns

void globTurn(Foe& glob) {
    if (!glob.startTurn()) return;
    int move = roll(3);
    if (glob.has(Status::BERSERK)) move = 0;
    if (glob.has(Status::SYPHON)) move = 2;
    if (targetHas(Status::SHROUD) && Battle::playerCount() > 1) turnToAnotherHero();
    if (noTarget()) Battle::action.target = Battle::randomPlayer();
    if (noTarget()) {
        glob.animate("evade");
        Skills::giveStatus(glob, Status::BERSERK, 2);
        return;
    }
    glob.animate(move == 2 ? "special3" : "magic2");
}

// ---- Moves

// Roots under three heroes in a row, or vines round every one of them; the vines' sap poisons the glob itself.
void rootsOrVines(Foe& glob) {
    if (below(glob, 50)) speak(Text::glob, 2);
    if (roll(2) == 0) return glob.castRandomMultiSpell(Spells::arcadeRoots, 3);
    glob.castMultiSpell(Spells::arcadeVines);
    if (glob.isHard) {
        Skills::giveStatus(glob, Status::VIRUS, 1);
    } else {
        Skills::giveStatus(glob, Status::POISON, 2);
    }
}

// What each of the six puffs of the gust leaves behind, drawn as the puff lands.
struct Puff {
    Status usually, other;
    double otherShare;  // how often it is the other one
    int turns;
    Amount chance;
};

constexpr Puff kPuffs[] = {
    {Status::DISPEL, Status::DISPEL, 0, 1, 100},
    {Status::STAGGER, Status::SYPHON, 0.5, 3, hard(66, 150)},
    {Status::STUFFED, Status::DOOM, 0.5, 4, hard(33, 100)},
    {Status::WEAKEN, Status::TIRED, 0.5, 6, hard(66, 150)},
    {Status::CONFUSE, Status::STUN, 0.25, 2, hard(33, 100)},
    {Status::SHROUD, Status::SHROUD, 0, 5, 100},
};

void gust(Foe& glob, int puff) {
    const Puff& what = kPuffs[std::clamp(puff, 1, 6) - 1];
    send({.type = Stats::MAGIC_ATTACK,
          .damage = 70.0 / 5,
          .randomness = 60,
          .element = Element::WIND,
          .elementDegree = 25,
          .statusEffect = chance(what.otherShare) ? what.other : what.usually,
          .statusChance = static_cast<int>(what.chance.of(glob)),
          .statusDegree = what.turns,
          .accuracy = puff == 6 ? 150.0 : 125.0});
}

// ---- Record

const FoeFamily kGlobRecord{bossFrame(23), {
    {.name = "ArcadeGlob", .skins = kGlob, .icon = 1201, .catchRate = Catching::GLOB_RATE, .boxSize = 1,
     .stats = {.HP = 3134, .attack = 2.5, .magicAttack = 2.5, .defence = 2, .magicDefence = 2, .accuracy = 4.2,
               .evade = 4.2},
     .hit2HP = 8,
     .elements = {.fire = 1.5, .ice = 1.5, .earth = -0.5, .water = 0.5, .bio = -0.5, .holy = 1.5, .dark = 0.5},
     .statuses = {.stun = 0.2, .freeze = 0.2, .curse = 0.5, .weak = 0.5, .death = 0},
     .buffs = {.attack = 1.6, .magicAttack = 1.2, .defence = 1.2, .magicDefence = 1.2, .accuracy = 1.6, .evade = 1.2,
               .HP = 1.5},
     .extraResistance = {.elements = {.fire = 1, .bio = -1, .dark = -0.5},
                         .statuses = {.stun = 0, .freeze = 0},
                         .buffs = {.magicAttack = 1.4, .defence = 1.4}},
     .rewards = {.EXP = 211, .AP = 17, .SP = 17, .gold = 12},
     .drops = {{Items::turd, 75}, {Items::root, 75}, {Items::amber, 75}, {Items::virus, 75}, {Items::garlic, 25}},
     .afterInit = bringsBackground(Backgrounds::GLOB),
     .takeTurn = globTurn,
     .counter = retaliateUnlessSyphoned("magic2"),
     .counterChance = 0.33,
     .moves = {{"magic2", rootsOrVines}, {"special3", gust}}},
}};

}  // namespace
}  // namespace vm::family
