// The treagure: a treasure chest out of a cabinet's dungeon crawler, that bites whoever opens it. It snaps its lid,
// bumps from hero to hero, bursts open in a blast, and flings its gems, each of which carries its own curse. Hurt,
// it leans more and more on the gems; the last chest standing goes wild, once.
#include "foes/arcade/arcade.h"
#include "shell/constants.h"

namespace vm::family {
namespace {

using namespace arcade;

struct Treagure {
    bool berserked = false;  // has sent itself wild, which it does once
};

// ---- Turns

int treagureMove(Foe& chest) {
    int move = roll(4);
    if (below(chest, 70)) move = roll(5);
    if (below(chest, 40)) move = 1 + roll(4);
    if (below(chest, 20)) move = 5;
    if (move == 1 && chance(0.4)) move = 3;
    if (noTarget()) move = 3;
    if (chest.has(Status::BERSERK)) move = 0;
    return move;
}

void treagureTurn(Foe& chest) {
    if (!chest.startTurn()) return;
    Treagure& state = chest.state<Treagure>();
    if (Battle::foeCount() < 2 && !state.berserked) {
        Skills::giveStatus(chest, Status::BERSERK, 3);
        state.berserked = true;
    }
    // 3 and 5 both throw gems; a chest below a fifth of its health does nothing else.
    static constexpr Action kMoves[] = {"attack1b", "attack2b", "attack3b", "special4", "magic3", "special4"};
    const int move = treagureMove(chest);
    if (move == 4) return chest.animate(kMoves[move]);
    stepUpAndPlay(chest, kMoves[move]);
}

// ---- Moves

void snap(Foe&) {
    speak(Text::treagure, 1);
    Skills::basicFoeAttack(160.0 / 3);
}

void bump(Foe& chest) {
    speak(Text::treagure, 1);
    Skills::basicFoeAttack(65, Element::NONE, 0, Status::STAGGER, 2, chest.isHard ? 50 : 0);
    turnToAnotherHero();
}

// The blast falls full on the hero in front and a third as hard on the others.
void burstOpen(Foe& chest) {
    speak(Text::treagure, 1);
    Battle::action.reach = TargetKind::CENTER_ENEMY;
    Skills::basicFoeAttack(100, Element::BOMB, 25, Status::DISPEL, 1, chest.isHard ? 100 : 50);
}

// Shuts its lid and glitters: hard to hit, and the hero it dazzles loses the strength of its spells.
void glitter(Foe& chest) {
    if (chest.isHard) Skills::giveStatus(chest, Status::LOVED, 3);
    chest.buff(Stats::EVADE, 50);
    send({.buffEffect = Stats::MAGIC_ATTACK, .buffChance = 100, .buffDegree = -30, .accuracy = 150, .statusOnly = true});
}

// One gem out of the lid at another hero, thrown from above the chest.
void flingGem(Foe& chest) {
    speak(Text::treagure, 1);
    turnToAnotherHero();
    GraphicController& figure = *chest.graphic;
    figure.setXY();
    figure.makeMagic("GemThrow", figure.x - (30 + random01() * 40), figure.y - (100 + random01() * 25));
}

struct Gem {
    Element element;
    Status usually, whenHard;
    Amount turns;
};

constexpr Gem kGems[] = {
    {Element::ICE, Status::FREEZE, Status::FREEZE, 2},       {Element::THUNDER, Status::STUN, Status::STUN, 1},
    {Element::FIRE, Status::BURN, Status::SCORCHED, 2},      {Element::WIND, Status::SYPHON, Status::SYPHON, 2},
    {Element::HOLY, Status::DOOM, Status::DOOM, 3},          {Element::BOMB, Status::CONFUSE, Status::CONFUSE, hard(1, 2)},
    {Element::WATER, Status::DISABLE, Status::DISABLE, 2},
};

void gemStrikes(Foe& chest, int gem) {
    for (const int line : {2, 5, 6}) speak(Text::treagure, line);
    const Gem& what = kGems[std::clamp(gem, 1, 7) - 1];
    send({.type = Stats::MAGIC_ATTACK,
          .damage = 25,
          .element = what.element,
          .elementDegree = 25,
          .statusEffect = chest.isHard ? what.whenHard : what.usually,
          .statusChance = chest.isHard ? 100 : 66,
          .statusDegree = static_cast<int>(what.turns.of(chest))});
}

// ---- Record

const FoeFamily kTreagureRecord{bossFrame(30), {
    {.name = "ArcadeTreagure", .skins = kTreagure, .icon = 1208, .catchRate = Catching::TREAGURE_RATE, .boxSize = 2,
     .stats = {.HP = 2440, .attack = 4, .magicAttack = 4, .defence = 6, .magicDefence = 3, .accuracy = 4.2,
               .evade = 3.8},
     .hit2HP = 5,
     .elements = {.holy = -0.5, .dark = 2},
     .statuses = {.stun = 0, .freeze = 0, .syphon = 0, .curse = 0, .weight = 0, .weak = 0, .dispel = 0.5, .death = 0},
     .buffs = {.attack = 1.4, .magicAttack = 1.4, .defence = 1.4, .magicDefence = 1.4, .accuracy = 1.4, .evade = 1,
               .HP = Constants::HP_RESISTANCE_LOW},
     .extraResistance = {.elements = {.fire = 0.5, .thunder = 0.5, .ice = 0.5, .earth = 0.5, .wind = 0.5,
                                      .water = 0.5, .bio = 0.5, .bomb = 0.5},
                         .statuses = {.dispel = 0},
                         .buffs = {.attack = 1.5, .magicAttack = 1.5, .defence = 1.5, .magicDefence = 1.5,
                                   .accuracy = 1.5}},
     .rewards = {.EXP = 330, .AP = 28, .SP = 22, .gold = 500},
     .drops = {{Items::topaz, 75}, {Items::emerald, 75}, {Items::sapphire, 75}, {Items::ruby, 75},
               {Items::diamond, 25}},
     .afterInit = bringsBackground(Backgrounds::TREAGURE),
     .takeTurn = treagureTurn,
     .counter = retaliate("special4"),
     .counterChance = 0.25,
     .moves = {{"attack1", snap}, {"attack2", bump}, {"attack3", burstOpen}, {"magic3", glitter},
               {"special4", flingGem}, {"gem", gemStrikes}}},
}};

}  // namespace
}  // namespace vm::family
