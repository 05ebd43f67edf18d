// The flybots: maintenance drones that turn raised stats into lowered ones, and back, wherever it helps their side.
#include "foes/family.h"

namespace vm::family {
namespace {

// ---- Turns

// Both spells are cast through the clip "magic1".
constexpr Action kRecycle = "recycle", kOwnSpell = "own spell";

// Carries the choice of spell from the turn to the later frame of "magic1" where the move runs.
// finishShift() writes it and recycleOr() reads it, separately for each foe.
struct Flybot {
    bool ownSpell = false;
};

// Returns false if the flybot has left instead.
bool startShift(Foe& foe) {
    if (!foe.startTurn()) return false;
    // Only a syphoned flybot without a target goes on to flee. Callers must return at once on
    // false, since the foe has then either lost its turn or left.
    if (!noTarget() || !foe.has(Status::SYPHON)) return true;
    foe.quickFlee();
    return false;
}

// A good chance to recycle overrides whatever the flybot had in mind.
void finishShift(Foe& foe, Action action, double recycleOdds) {
    // Berserk and syphoned flybots skip this override, though the turn functions can still hand in
    // kRecycle when there is no target.
    if (chance(recycleOdds) && !keptToBlows(foe)) {
        // Without a worthwhile target the result is null, and both the action and the aim stay as
        // the turn function left them.
        if (const Ptr<Target> best = FoeAI::getBestRecycleTarget()) {
            Battle::action.target = best;
            action = kRecycle;
        }
    }
    // These two checks come after the override, so a flybot that switched to recycling keeps the
    // target just picked for it. Of the three turns, only blueTurn() draws attack5 or attack4.
    if (action == "attack5") FoeAI::targetRandomPlayerWeakTo(Element::WATER);
    if (action == "attack4") FoeAI::targetRandomPlayerWeakTo(Element::ICE);
    const bool casts = action == kRecycle || action == kOwnSpell;
    // Must be stored before animate(), because the clip reads it. Other actions leave the old
    // value alone, which does no harm as they never play "magic1".
    if (casts) foe.state<Flybot>().ownSpell = action == kOwnSpell;
    // kRecycle and kOwnSpell are not clip names, so both are turned into "magic1" here.
    foe.animate(casts ? "magic1" : action);
}

void redTurn(Foe& foe) {
    if (!startShift(foe)) return;
    // Draws a new hero on each call, and needs at least one living hero to look at.
    const auto someHeroCasts = [] { return !anyHero()->has(Status::SYPHON); };
    Action action = anyOf({"attack1", "special4"});
    // Asking twice makes the alarm rarer as more heroes are syphoned. With one of two heroes
    // syphoned and even draws, both calls succeed 1 time in 4, on top of the 0.2 chance and the
    // check for Brave.
    if (chance(0.2) && !Battle::randomFoe()->has(Status::BRAVE) && someHeroCasts() && someHeroCasts())
        action = "special1";
    // targetHas() is also false without a target, so kOwnSpell can be chosen with nobody to aim
    // at. The noTarget() block below then replaces it.
    if (chance(0.1) && !targetHas(Status::TARGET)) action = kOwnSpell;
    if (foe.has(Status::BERSERK)) action = "special1";
    if (foe.has(Status::SYPHON)) action = anyOf({"attack1", "special4"});
    if (noTarget()) {
        // With no ordinary target, recycling is aimed at a random hero, loved or not.
        // finishShift() may still swap in a better target.
        Battle::action.target = anyHero();
        action = kRecycle;
    }
    finishShift(foe, action, 0.3);
}

void yellowTurn(Foe& foe) {
    if (!startShift(foe)) return;
    // A buff of 110 still counts as bare and 111 does not. Each call samples another foe, so if 1
    // foe in 4 is bare, two successes come up 1 time in 16 and the wave is seldom buffed again
    // needlessly.
    const auto someFoeIsBare = [] { return Battle::randomFoe()->buffs[Stats::MAGIC_DEFENCE] <= 110; };
    Action action = anyOf({"attack2", "special5"});
    if (chance(0.15) && someFoeIsBare() && someFoeIsBare()) action = "special2";
    if (chance(0.2) && !targetHas(Status::STUN)) action = kOwnSpell;
    if (foe.has(Status::BERSERK)) action = anyOf({"attack2", "special5"});
    if (foe.has(Status::SYPHON)) action = "attack2";
    if (noTarget()) {
        // The fallback differs by colour: red recycles a hero, blue one of the foes, and yellow
        // takes whatever randomTarget() gives.
        Battle::action.target = Battle::randomTarget();
        action = kRecycle;
    }
    finishShift(foe, action, 0.2);
}

void blueTurn(Foe& foe) {
    if (!startShift(foe)) return;
    // Blue's own spell is an ordinary draw, 1 in 4, without the status check that red and yellow
    // make first. The berserk line draws again from the three attacks alone.
    Action action = anyOf({"attack3", "attack5", "attack4", kOwnSpell});
    if (foe.has(Status::BERSERK)) action = anyOf({"attack3", "attack5", "attack4"});
    if (foe.has(Status::SYPHON)) action = "attack3";
    if (noTarget()) {
        Battle::action.target = Battle::randomFoe();
        action = kRecycle;
    }
    finishShift(foe, action, 0.2);
}

// ---- Moves

Move recycleOr(std::string_view ownSpell) {
    // The state is read when the move runs, not when the record is built, so one move serves both
    // spells.
    return [ownSpell](Foe& foe) { foe.castSpell(foe.state<Flybot>().ownSpell ? ownSpell : "Recycle"); };
}

void soundAlarm(Foe& foe) {
    sendToAll({.statusEffect = Status::SYPHON, .statusChance = foe.isHard ? 50 : 25, .statusDegree = 1,
               .accuracy = 150, .statusOnly = true});
    // Walks a copy of the list, so changes to Battle::foes meanwhile can't break the loop. The
    // caller is not left out, so it can gain Brave as well.
    for (Foe* ally : std::vector(Battle::foes)) {
        if (!ally->dead) ally->gain(Status::BRAVE, 2);
    }
}

void launchPlasma(Foe& foe) {
    // The ball starts at an offset from the figure: from (100, 200) it would appear at (370, 320).
    // The special5 clip runs the move on frames 22 and 37, and aimedAt() draws a hero each time,
    // so the two balls may go to different heroes.
    foe.graphic->makeMagic("PlasmaBall", foe.graphic->x + 270, foe.graphic->y + 120);
}

// ---- Records

const FoeRecord kFlybot{
    .graphicType = "Flybot", .graphicScale = 68, .catchRate = Catching::FLYBOT_RATE, .boxSize = 2,
    .stats = {.HP = 201, .attack = 4, .magicAttack = 4, .defence = 4, .magicDefence = 4, .accuracy = 4, .evade = 4.1},
    .hit2HP = 40,
    .elements = {.earth = 0, .bio = 0.5, .bomb = 1.5},
    .statuses = {.stun = 0.5, .poison = 0, .syphon = 0.5, .death = 0.5},
    .extraResistance = {.elements = {.fire = 0.5, .ice = 0.5, .bio = 0},
                        .buffs = {.magicAttack = 1.3, .magicDefence = 1.3, .evade = 1.3}},
    .rewards = {.EXP = 37, .AP = 2, .SP = 2, .gold = 16},
    .counterChance = 0.33,
};

// Every species files its own spell under "magic1" through recycleOr(), since finishShift() sends
// both spells there. A counter does not pass through finishShift(), so blue's attack4 is not aimed
// by weakness then.
const FoeFamily kFlybots{kFlybot, {
    {.name = "FlybotRed", .skins = 1, .icon = 1097,
     .elements = {.thunder = 1.5, .water = 1.5, .bomb = 1.8},
     .extraResistance = {.elements = {.thunder = 0, .water = 0.5, .dark = -1}},
     .drops = {{Items::spring, 50}, {Items::plastic, 50}, {Items::iron, 50}, {Items::floppy, 50}, {Items::rune, 5}},
     .takeTurn = redTurn,
     .counter = counterWith("special4", "attack1"),
     .moves = {{"attack1", strike(33)},
               {"special1", soundAlarm},
               {"special4", magic(38).status(Status::CONFUSE, 1, hard(0, 33))},
               {"magic1", recycleOr("SetTarget")}}},

    {.name = "FlybotYellow", .skins = 2, .icon = 1098,
     .elements = {.thunder = -1, .water = 1.8},
     .extraResistance = {.elements = {.bomb = 1}},
     .drops = {{Items::pipe, 50}, {Items::plastic, 50}, {Items::glass, 50}, {Items::floppy, 50}, {Items::cpu, 5}},
     .takeTurn = yellowTurn,
     .counter = counterWith("special5", "attack2"),
     .moves = {{"attack2", strike(28).element(Element::THUNDER, 100).status(Status::STUN, 1, hard(0, 10))},
               {"special2", raiseWave(Stats::MAGIC_DEFENCE, hard(30, 50))},
               {"special5", aimedAt(anyHero, launchPlasma)},
               {"magic1", recycleOr("PlasmaCage")}}},

    {.name = "FlybotBlue", .skins = 3, .icon = 1099,
     .elements = {.thunder = 1.8, .water = -1},
     .extraResistance = {.elements = {.bomb = 1}},
     .drops = {{Items::gear, 50}, {Items::plastic, 50}, {Items::ice, 50}, {Items::floppy, 50}, {Items::cpu, 5}},
     .takeTurn = blueTurn,
     .counter = counterWith("attack4", "attack3"),
     .moves = {{"attack3", magic(30).element(Element::WIND, 100)},
               {"attack4", magic(28).element(Element::ICE, 100).status(Status::CHILL, 3, 100)},
               {"attack5", magic(33).element(Element::WATER, 100).status(Status::WET, 3, 100)},
               {"magic1", recycleOr("BubbleRing")}}},
}};

// ---- Clips

const Step kFlyBack = glideHome(24);

// The flight times have to fit between the marks. In attack1 the 22 frames out, from frame 1, are
// over before the hit on 26, and the 24 frames back, from 39, end by 63, ahead of the close on 65.
// attack4 and attack5 start back on 43 and 45 and close 4 and 2 frames later than a plain copy of
// attack1 would, at 69 and 71. A longer glide needs the later marks moved too.
const ClipFamily kFlybotClips{"Flybot", {
    {"attack1", at(1, glideTo(10, 22)), at(11, swapLayer(true)), at(26, ownerMove()), at(39, kFlyBack),
                at(51, resetLayer()), at(65, k())},
    {"attack2", at(1, glideTo(10, 22)), at(11, swapLayer(true)), at(26, ownerMove(), makeMagic("EffectThunder2")),
                at(39, kFlyBack), at(51, resetLayer()), at(65, k())},
    {"attack3", at(1, glideTo(50, 22)), at(11, swapLayer(true)), at(26, ownerMove(), makeMagic("EffectWind")),
                at(39, kFlyBack), at(51, resetLayer()), at(65, k())},
    {"attack4", at(1, glideTo(20, 22)), at(11, swapLayer(true)), at(26, ownerMove()), at(43, kFlyBack),
                at(55, resetLayer()), at(69, k())},
    {"attack5", at(1, glideTo(30, 22)), at(11, swapLayer(true)), at(26, ownerMove()), at(45, kFlyBack),
                at(57, resetLayer()), at(71, k())},
    {"magic1", at(30, ownerOrSummon()), at(36, k())},
    {"special1", at(38, ownerMove()), at(56, k())},
    {"special2", at(37, ownerMove()), at(52, k())},
    {"special4", at(22, shake("tiny")), at(23, setXY(), ownerMove(), makeMagic("EffectSmash3")), at(44, k())},
    {"special5", each({22, 37}, ownerMove()), at(58, k())},

    {"intro", at(1, randomDelay(30)), label(31, "intro2"),
              at(72, foeOnly(say("flybots", 1)), when(skinIs(3), say("flybots", 2)), foeOnly(say("flybots", 3))),
              at(75, k())},
    {"stand", at(1, stand()), at(46, ks())},
    {"hit1", at(1, sound("327")), at(21, k())},
    {"hit2", at(1, sound("328")), at(2, sound("329")), at(12, sound("330")), at(31, k())},
    {"evade", at(1, sound("331")), at(26, k())},
    {"heal", at(1, sound("heal")), at(36, k())},
    {"freeze", at(1, freezeSound()), at(14, frozen())},
    {"die", at(1, sound("332")), at(6, sound("335")), at(11, sound("336")),
            at(14, when(inBattleEvent(Flags::TOVREK_BATTLE_2), say("tovrek", 8)), sound("337")),
            at(22, say("flybots", 5, 6)), at(24, randomDelay(20)), at(67, dropItems()), at(95, dead())},
    {"flee", at(38, flee())},
}};

// The order of species and palettes follows the skins 1, 2 and 3 in the records. The intro's
// skinIs(3) line depends on it to mean the blue one.
const FoeLook kFlybotLook{"Flybot", {
    .rig = "foes/flybot",
    .species = {"red", "yellow", "blue"},
    .palettes = {"red", "thunder", "water"},
}};

}  // namespace
}  // namespace vm::family
