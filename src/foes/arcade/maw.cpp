// Gnashmouth, the mouth with arms: it acts twice a round, arms over the whole row first and then a bite or a spray of
// teeth, and both grow as it is hurt. Each mark of health it passes readies a poison belch at the row.
#include "battle/background_ids.h"
#include "foes/arcade/arcade.h"
#include "shell/bgm.h"
#include "shell/constants.h"

namespace vm::family {
namespace {

using namespace arcade;

struct Maw {
    int s = 1;          // 1 before the round's first action, 0 before its second
    int spell = 0;      // teeth or arms; raised by two for each of its marks of health
    bool push = false;  // the next arms that land after a turn mark the hero they struck
    int blood = 80;     // the health below which the next belch is readied
};

// Its looks follow its wounds: marked below 60 % of its health and worse below 30 %.
const Move kWounds = woundsAt({60, 30});

// ---- Turn

void mawTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    Maw& maw = foe.state<Maw>();
    speak(Text::maw, 7);
    if (below(foe, 70)) speak(Text::maw, 2);
    if (below(foe, 55)) speak(Text::maw, 8);
    if (below(foe, 40)) speak(Text::maw, 3);
    if (below(foe, 30)) speak(Text::maw, 5);
    if (below(foe, 15)) speak(Text::maw, 9);
    if (maw.s == 1) {
        foe.turnTaken = false;
        maw.s = 0;
    } else {
        maw.s = 1;
    }
    int choice = maw.s == 0 ? 2 : roll(2);
    if (choice == 0) {
        stepUpAndPlay(foe, "attack1b");
    } else {
        maw.spell = choice == 1 ? 0 : 1;
        foe.animate("magic1c");
    }
    maw.push = true;
}

// ---- Moves

void teethOrArms(Foe& foe) {
    int& spell = foe.state<Maw>().spell;
    if (below(foe, 70)) spell += 2;
    if (below(foe, 40)) spell += 2;
    switch (spell) {
        case 0: return foe.castRandomMultiSpell(Spells::arcadeTeeth, 2);
        case 1: return foe.castMultiSpell(Spells::arcadeTentacles1);
        case 2: return foe.castRandomMultiSpell(Spells::arcadeTeeth, 3);
        case 3: return foe.castMultiSpell(Spells::arcadeTentacles2);
        case 4: return foe.castRandomMultiSpell(Spells::arcadeTeeth, 4);
        default: return foe.castMultiSpell(Spells::arcadeTentacles3);
    }
}

void teeth(Foe& foe) {
    speak(Text::maw, 1);
    strike(70).split(3).status(Status::DOOM, 3, 100).critical(300)(foe);
}

// The arms of each clip: heavier the more of them there are, shared over their extra blows with the multi-hit option.
void arms(Foe& foe, int heft) {
    static const Strike kArms[] = {strike(60).critical(300), strike(90).split(2).critical(300),
                                   strike(120).split(3).critical(300)};
    const bool finalBlow = Battle::finalHit;
    const Ptr<Target> struck = Battle::action.target;
    kArms[std::clamp(heft, 1, 3) - 1](foe);
    Maw& maw = foe.state<Maw>();
    if (!maw.push || !finalBlow || !struck) return;
    const auto place = std::ranges::find(Battle::players, struck.get());
    if (place != Battle::players.end()) Global::pushedPlayer = static_cast<int>(place - Battle::players.begin());
    maw.push = false;
}

void belch(Foe& foe) {
    speak(Text::maw, 4);
    foe.gain(Status::POISON, 3);
    Battle::action.reach = TargetKind::ALL_ENEMY;
    magic(35).accuracy(150).element(Element::BIO, 25).status(foe.isHard ? Status::VIRUS : Status::POISON, 5, 100)
        .debuff(Stats::DEFENCE, -25, 100).on(TargetKind::ALL_ENEMY)(foe);
}

// Every hit shows on its teeth, and may ready a belch, one mark at a time: below 80, 60, 40 and 20, or in smaller
// steps with counters on.
void countWounds(Foe& foe) {
    kWounds(foe);
    int& blood = foe.state<Maw>().blood;
    if (!below(foe, blood)) return;
    foe.readyCounterAttack(1);
    blood -= 20;
    if (Options::counterAttacks) blood += 8;
}

void mawCounter(Foe& foe) {
    if (!foe.dead) foe.animate("special5");
}

void mawArrives(Foe& foe) {
    bringsBackground(Backgrounds::MAW)(foe);
    if (foe.graphic && Flags::battleEvent == Flags::ARCADE_RUSH) BGM::play(BGM::NO_X1B, true);
}

// ---- Record

const FoeFamily kMawFamily{bossFrame(33), {
    {.name = "ArcadeMaw", .graphicScale = 115, .skins = kMaw, .icon = 1210, .catchRate = Catching::MAW_RATE,
     .boxSize = 2, .cantFlee = true,
     .stats = {.HP = 4133, .attack = 2.5, .magicAttack = 3, .defence = 4, .magicDefence = 4, .accuracy = 5.5,
               .evade = 4.5},
     .hit2HP = 4,
     .elements = {.bio = -0.5, .bomb = 1.5, .holy = 1.5, .dark = -0.5},
     .statuses = {.stun = 0, .freeze = 0, .poison = 2, .syphon = 0, .curse = 0, .weight = 0, .weak = 0, .dispel = 0,
                  .death = 0},
     .buffs = {.all = 1.5, .HP = Constants::HP_RESISTANCE_HIGH},
     .extraResistance = {.elements = {.bomb = 1},
                         .buffs = {.attack = 1.8, .magicAttack = 1.8, .defence = 1.6, .magicDefence = 1.6,
                                   .accuracy = 1.6, .evade = 1.6}},
     .rewards = {.EXP = 999, .AP = 66, .SP = 66, .gold = 666},
     .drops = {{Items::claw, 100}, {Items::claw, 100}, {Items::spike, 100}, {Items::spike, 100},
               {Items::darkmatter, 100}},
     .afterInit = mawArrives,
     .takeTurn = mawTurn,
     .counter = mawCounter,
     .onHit = countWounds,
     .moves = {{"attack1", strike(250.0 / 7).status(Status::DISABLE, 3, 200).critical(300)},
               {"magic1", teethOrArms},
               {"special5", belch},
               {"teeth", teeth},
               {"tentacles", arms}}},
}};

}  // namespace
}  // namespace vm::family
