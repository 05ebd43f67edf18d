// The bosh: a marsh bog with a face, out of the same swamp as the glob. It wears the heroes' guard down, slaps them
// with mud from hero to hero and floods whoever has built themselves up the most. It loses heart as its fellows fall:
// the first loss sends it wild, and the last bosh left simply gives up and sloshes off.
#include "foes/arcade/arcade.h"

namespace vm::family {
namespace {

using namespace arcade;

struct Bosh {
    bool berserked = false;    // has sent itself wild, which it does once
    bool counterSpell = false;  // the spell playing answers a blow, and is always the flood
};

// ---- Turns

void boshTurn(Foe& bosh) {
    if (!bosh.startTurn()) return;
    Bosh& state = bosh.state<Bosh>();
    if (Battle::foeCount() < 3 && !state.berserked) {
        Skills::giveStatus(bosh, Status::BERSERK, bosh.isHard ? 5 : 3);
        state.berserked = true;
    }
    if (Battle::foeCount() < 2) {
        Skills::giveStatus(bosh, Status::SURRENDER, 99);
        bosh.animate("flee");
        return;
    }
    if (below(bosh, 60)) speak(Text::bosh, 2);
    if (below(bosh, 20)) speak(Text::bosh, 5);

    int move = roll(3);
    if (keptToBlows(bosh) || noTarget()) move = 0;
    // Wearing down a guard that is already down is a wasted turn.
    if (move == 2 && Battle::action.target->buffs[Stats::DEFENCE] < 90) move = 0;
    if (move == 1) {
        // The flood goes to whoever has built up the most; with nobody much built up, the hero it was facing.
        if (const Ptr<Player> best = FoeAI::getBestDispelPlayer()) Battle::action.target = best;
    }
    static constexpr Action kMoves[] = {"special2", "magic2", "special1"};
    bosh.animate(kMoves[move]);
}

// ---- Moves

// Two waves of mud that soften every hero's guard, then a soak of its own.
void wearDown(Foe& bosh, int step) {
    Battle::action.reach = TargetKind::ALL_ENEMY;
    if (step == 3) return Skills::giveStatus(bosh, Status::REGEN, bosh.isHard ? 2 : 1);
    send({.buffEffect = step == 1 ? Stats::MAGIC_DEFENCE : Stats::DEFENCE,
          .buffChance = 100,
          .buffDegree = -25,
          .accuracy = 200,
          .statusOnly = true});
}

// Four slaps, each at another hero than the last.
void mudSlap(Foe&) {
    turnToAnotherHero();
    Skills::basicFoeAttack(160.0 / 4, Element::BIO, 25, Status::NONE, 0, 0, 90);
}

void floodOrVines(Foe& bosh) {
    Bosh& state = bosh.state<Bosh>();
    if (roll(2) == 0 || state.counterSpell) {
        bosh.castSpell("MermaidWater");
    } else {
        bosh.castMultiSpell(Spells::arcadeVines);
    }
    state.counterSpell = false;
}

void boshCounter(Foe& bosh) {
    if (bosh.dead || bosh.has(Status::SYPHON)) return;
    FoeAI::targetLastAttackerOf(bosh);
    bosh.state<Bosh>().counterSpell = true;
    bosh.animate("magic2");
}

// ---- Record

const FoeFamily kBoshRecord{bossFrame(22), {
    {.name = "ArcadeBosh", .skins = kBosh, .icon = 1202, .catchRate = Catching::BOSH_RATE, .boxSize = 1,
     .stats = {.HP = 1187, .attack = 2, .magicAttack = 2, .defence = 4, .magicDefence = 4, .accuracy = 4.5,
               .evade = 4.1},
     .hit2HP = 8,
     .elements = {.fire = 1.5, .earth = -0.5, .wind = 1.5, .water = -0.5, .bio = -0.5, .dark = 1.5},
     .statuses = {.stun = 0.2, .freeze = 0.2, .syphon = 0.5, .curse = 0.5, .weak = 0.5, .death = 0},
     .buffs = {.attack = 1.2, .magicAttack = 1.6, .defence = 1.2, .magicDefence = 1.6, .accuracy = 1.2, .evade = 1.2},
     .extraResistance = {.elements = {.fire = 1.3, .wind = 1.3, .holy = 0, .dark = 1.3},
                         .statuses = {.freeze = 0, .syphon = 0.2, .dispel = 0.5},
                         .buffs = {.attack = 1.4, .accuracy = 1.4}},
     .rewards = {.EXP = 235, .AP = 16, .SP = 16, .gold = 7},
     .drops = {{Items::herb, 75}, {Items::garlic, 75}, {Items::root, 75}, {Items::flower, 75},
               {Items::cloudberries, 25}},
     .afterInit = bringsBackground(Backgrounds::BOSH),
     .takeTurn = boshTurn,
     .counter = boshCounter,
     .counterChance = 0.25,
     .moves = {{"special1", wearDown}, {"special2", mudSlap}, {"magic2", floodOrVines}}},
}};

}  // namespace
}  // namespace vm::family
