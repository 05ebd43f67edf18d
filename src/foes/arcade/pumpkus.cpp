// Gourdon, the pumpkin: calm until a blow lands, then twenty times as strong until a heal calms it down again.
#include "battle/background_ids.h"
#include "foes/arcade/arcade.h"

namespace vm::family {
namespace {

using namespace arcade;

// ---- Temper

// The multipliers go on and come off together, so that a calm pumpkin always has its numbers as it was made.
void setTemper(Foe& foe, bool angry) {
    // The divisions use 1.0 because 1 / 20 in whole numbers would be 0 and wipe the stats out. An
    // attack of 3 becomes 60 in anger and returns to 3 in calm. Nothing here checks the present
    // temper, so callers must call this only when it really changes.
    const double power = angry ? 20 : 1.0 / 20, guard = angry ? 4 : 1.0 / 4, speed = angry ? 2 : 1.0 / 2;
    foe.attack *= power;
    foe.magicAttack *= power;
    foe.defence *= guard;
    foe.magicDefence *= guard;
    foe.accuracy *= speed;
    foe.evade *= speed;
    // The skin is set even when there is no figure to redraw, since it is also the record of the
    // temper.
    foe.skin = angry ? kAngryPumpkus : kPumpkus;
    if (foe.graphic) foe.graphic->setLook(&FigureState::skin, foe.skin);
}

// No separate flag exists: the skin alone tells the temper, so a change to it elsewhere would
// upset the pairing of the multipliers.
bool isAngry(const Foe& foe) { return foe.skin == kAngryPumpkus; }

void getAngry(Foe& foe) {
    // Without this, a second blow would multiply attack by 20 again, 400 times in all.
    if (isAngry(foe)) return;
    speak(Text::pumpkus, 1);
    setTemper(foe, true);
}

void getCalm(Foe& foe) {
    // A heal while calm must change nothing, or attack would drop to a twentieth of its made
    // value.
    if (!isAngry(foe)) return;
    speak(Text::pumpkus, 3);
    speak(Text::pumpkus, 8);
    setTemper(foe, false);
}

void angryLines(const Foe& foe) {
    if (!isAngry(foe)) return;
    speak(Text::pumpkus, 2);
    speak(Text::pumpkus, 7);
}

// Its looks follow its wounds: marked below 60 % of its health and worse below 30 %.
const Move kWounds = woundsAt({60, 30});

// ---- Turn

void pumpkusTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    if (foe.isHard) foe.gain(Status::MORALE, 1);
    int choice = roll(3);
    // Each later test overrides the earlier ones, so berserk has the last word and forces the body
    // blow. Anger redraws between 0 and 1, which leaves the glow to a calm pumpkin.
    if (noTarget()) choice = 2;
    if (isAngry(foe)) choice = roll(2);
    if (foe.has(Status::BERSERK)) choice = 0;
    if (choice == 0) return stepUpAndPlay(foe, "attack2b");
    foe.animate(choice == 1 ? "magic2" : "magic3");
}

// ---- Moves

void bodyBlow(Foe& foe) {
    angryLines(foe);
    strike(35)(foe);
    // Turning after the strike keeps this blow on the hero it was aimed at.
    turnToAnotherHero();
}

void rootsOrVines(Foe& foe) {
    // Neither the turn nor the counter looks for syphon before playing magic2, so this check stops
    // the spell for both.
    if (foe.has(Status::SYPHON)) return;
    angryLines(foe);
    // The temper is read at the cast, not when the turn chose the move, so a change in between
    // changes the spell.
    foe.castMultiSpell(isAngry(foe) ? Spells::arcadeRoots : Spells::arcadeVines);
}

void glow(Foe& foe) {
    if (foe.isHard) foe.gain(Status::BLESS, 3);
    foe.gain(Status::LOVED, 1);
}

void pumpkusCounter(Foe& foe) {
    if (foe.dead) return;
    FoeAI::targetLastAttackerOf(foe);
    foe.animate("magic2");
}

void moraleOnHard(Foe& foe) {
    // Gives it morale before its first turn; pumpkusTurn gains it anew on each turn it takes.
    if (foe.isHard) foe.status[Status::MORALE] = 1;
    bringsBackground(Backgrounds::PUMPKUS)(foe);
}

// ---- Record

const FoeFamily kPumpkusFamily{bossFrame(25), {
    {.name = "ArcadePumpkus", .skins = kPumpkus, .icon = 1204, .catchRate = Catching::PUMPKUS_RATE, .boxSize = 1,
     .stats = {.HP = 456, .attack = 1, .magicAttack = 1, .defence = 4, .magicDefence = 4, .accuracy = 4,
               .evade = 3.5},
     .hit2HP = 10,
     .elements = {.fire = 1.5, .earth = 1.5, .wind = 1.5, .water = -0.5, .bio = -0.5, .dark = 1.5},
     .statuses = {.stun = 0.2, .freeze = 0.2, .death = 0},
     .buffs = {.attack = 1.2, .magicAttack = 1.2, .defence = 1.6, .magicDefence = 1.6, .accuracy = 1.2,
               .evade = 1.2},
     .extraResistance = {.elements = {.wind = 1, .dark = 1},
                         .statuses = {.stun = 0, .freeze = 0, .poison = 0},
                         .buffs = {.accuracy = 1.4, .evade = 1.4}},
     .rewards = {.EXP = 156, .AP = 12, .SP = 16, .gold = 16},
     .drops = {{Items::pumpkin, 75}, {Items::pumpkin, 75}, {Items::pumpkin, 75}, {Items::pumpkin, 75},
               {Items::watermelon, 25}},
     .afterInit = moraleOnHard,
     .takeTurn = pumpkusTurn,
     .counter = pumpkusCounter,
     .counterChance = 1,
     .onHit = sequence({getAngry, kWounds}),
     .onHeal = getCalm,
     .moves = {{"attack2", bodyBlow}, {"magic2", rootsOrVines}, {"magic3", glow}}},
}};

}  // namespace
}  // namespace vm::family
