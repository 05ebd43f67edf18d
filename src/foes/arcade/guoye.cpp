// Ogleby, the floating eye: it throws gloved hands at the row and rains swords, slashes or dark suns. Left alone on
// the stage it flies into a rage once, and when that has worn off and it is badly hurt, it runs.
#include "battle/background_ids.h"
#include "foes/arcade/arcade.h"

namespace vm::family {
namespace {

using namespace arcade;

struct Guoye {
    bool berserked = false;
    int spell = 0;             // what the next shower is made of: swords, slashes or dark suns
    bool counterSpell = false;  // after its first counter its hands go for one hero only
};

enum Shower : int { kSwords, kSlashes, kDarkSuns };

// Its looks follow its wounds: marked below 60 % of its health and worse below 30 %.
const Move kWounds = woundsAt({60, 30});

// ---- Turn

void guoyeTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    Guoye& eye = foe.state<Guoye>();
    const bool alone = Battle::foeCount() == 1;
    if (alone && !eye.berserked) {
        foe.gain(Status::BERSERK, 3);
        eye.berserked = true;
    } else if (alone && below(foe, 50) && !foe.has(Status::BERSERK)) {
        surrender(foe);
        foe.animate("flee");
        return;
    }
    int choice = roll(4);
    if (foe.has(Status::BERSERK)) choice = 3;
    if (foe.has(Status::SYPHON)) choice = 0;
    if (choice == 0) return foe.animate("magic1b");
    eye.spell = choice - 1;
    foe.animate("magic2c");
}

// ---- Moves

void hands(Foe& foe) {
    if (foe.state<Guoye>().counterSpell) return foe.castSpell("SlimeHand");
    foe.castMultiSpell(Spells::arcadeHands);
}

// A hero to aim at, drawn again (at most twice) while it has the status that would waste the blow.
Ptr<Target> heroWithout(Status spoiler, Ptr<Target> first) {
    for (int redraw = 0; redraw < 2 && first && first->has(spoiler); ++redraw) {
        first = Battle::randomPlayerButNot(first.get());
    }
    return first;
}

// One pulse of the shower: one sword clip for the whole clip, or a slash or a dark sun on every pulse.
void shower(Foe& foe, int pulse) {
    for (const int line : {1, 6}) speak(Text::guoye, line);
    if (below(foe, 50)) speak(Text::guoye, 3);
    if (below(foe, 70)) speak(Text::guoye, 7);
    if (below(foe, 50)) speak(Text::guoye, 8);
    if (below(foe, 50)) speak(Text::guoye, 9);
    foe.graphic->setXY();
    switch (foe.state<Guoye>().spell) {
        case kSwords:
            if (pulse != 1) return;
            Battle::action.target = heroWithout(Status::INVISIBLE, Battle::action.target);
            return foe.castSpell("SlimeSwords");
        case kSlashes:
            Battle::action.target = heroWithout(Status::ENCHANTED, Battle::randomPlayer());
            return foe.castSpell("SlimeSlash");
        default: {
            Battle::action.target = heroWithout(Status::ENCHANTED, Battle::randomPlayer());
            Random& scatter = looksRandom();
            const double left = 20 + scatter.real() * 25, up = 70 + scatter.real() * 60;
            foe.graphic->makeMagic("BlackBall", foe.graphic->x - left, foe.graphic->y - up);
        }
    }
}

void swords(Foe& foe) {
    if (below(foe, 60)) speak(Text::guoye, 2);
    strike(110.0 / 3).element(Element::ICE, 25).status(Status::FREEZE, 2, hard(100, 300))(foe);
}

void guoyeCounter(Foe& foe) {
    if (foe.dead) return;
    FoeAI::targetLastAttackerOf(foe);
    foe.state<Guoye>().counterSpell = true;
    foe.animate("magic1b");
}

// ---- Record

const FoeFamily kGuoyeFamily{bossFrame(29), {
    {.name = "ArcadeGuoye", .skins = kGuoye, .icon = 1205, .catchRate = Catching::GUOYE_RATE, .boxSize = 1,
     .stats = {.HP = 1543, .attack = 5, .magicAttack = 5, .defence = 4, .magicDefence = 4, .accuracy = 4.4,
               .evade = 4.4},
     .hit2HP = 6,
     .elements = {.earth = 1.5, .wind = -0.5, .water = -0.5, .bio = -0.5, .holy = 1.5, .dark = -0.5},
     .statuses = {.stun = 0, .freeze = 0, .syphon = 0.5, .curse = 0.5, .stagger = 0.5, .wet = 2, .weight = 2,
                  .weak = 0.5, .death = 0},
     .buffs = {.attack = 1.2, .magicAttack = 1.2, .defence = 1.2, .magicDefence = 1.2, .accuracy = 1.6, .evade = 1.6},
     .extraResistance = {.elements = {.holy = 1},
                         .statuses = {.burn = 0.2, .syphon = 0, .stagger = 0, .dispel = 0.5},
                         .buffs = {.attack = 1.4, .magicAttack = 1.4}},
     .rewards = {.EXP = 222, .AP = 18, .SP = 22, .gold = 88},
     .drops = {{Items::butterflywing, 75}, {Items::butterflywing, 75}, {Items::butterflywing, 75},
               {Items::moonpearl, 20}, {Items::starfragment, 20}},
     .afterInit = bringsBackground(Backgrounds::GUOYE),
     .takeTurn = guoyeTurn,
     .counter = guoyeCounter,
     .counterChance = 1,
     .onHit = kWounds,
     .moves = {{"magic1", hands},
               {"magic2", shower},
               {"hand", strike(35).status(Status::ENCHANTED, 4, 20).debuff(Stats::EVADE, -25, hard(20, 40))},
               {"swords", swords},
               {"slash", magic(20).element(Element::WIND, 25).status(Status::DISABLE, 1, hard(15, 30))
                             .debuff(Stats::MAGIC_DEFENCE, -25, hard(11, 22))},
               {"ball", magic(15).element(Element::DARK, 25).status(Status::INVISIBLE, 4, 8)
                            .debuff(Stats::DEFENCE, -25, hard(11, 22))}}},
}};

}  // namespace
}  // namespace vm::family
