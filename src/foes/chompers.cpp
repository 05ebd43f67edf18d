// The chompers: man-high flytraps that heal by biting, and bring their own weather.
#include "foes/family.h"

namespace vm::family {
namespace {

// ---- Turns

// A chomper looks at one fighter only to judge whether its roar would be wasted.
using RoarIsWasted = bool (*)();

// Draws from five actions and, if the roar comes up where it would be wasted, draws again from the
// other four. With even draws that lifts each of the four from 1 in 5 to 1 in 4 (1/5 + 1/5 x 1/4),
// so a wasted roar does not cost the chomper its turn.
Action drawAction(Action secondSpell, Action roar, RoarIsWasted wasted) {
    const Action action = anyOf({"attack1", "magic2", "magic1", secondSpell, roar});
    return action == roar && wasted() ? anyOf({"attack1", "magic2", "magic1", secondSpell}) : action;
}

// The statuses have the last word over the drawn action, and their order matters: SYPHON comes
// after BERSERK, so a chomper with both draws between attack1 and magic2 instead of being held to
// magic2.
void finishTurn(Foe& foe, Action action) {
    if (foe.has(Status::BERSERK)) action = "magic2";
    if (foe.has(Status::SYPHON)) action = anyOf({"attack1", "magic2"});
    // The roars and magic1 go ahead without a target. Under SYPHON the action is by now attack1 or
    // magic2, and magic1 is no way out, so the turn is given up.
    if (noTarget() && (action == "attack1" || action == "magic2" || action == "magic3")) {
        if (foe.has(Status::SYPHON)) return foe.giveUp();
        action = "magic1";
    }
    foe.animate(action);
}

// Runs between startTurn() and finishTurn(), which reads BERSERK, so a status gained here already
// steers the same turn.
void bristle(Foe& foe) {
    if (foe.isScared(Foe::TREES)) foe.gain(Status::BERSERK, 1);
}

void leafyTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    bristle(foe);
    // One random member stands in for the whole wave: at 110 or more it counts as already roused
    // by special1. The lambda must capture nothing, or it could not turn into the plain function
    // pointer RoarIsWasted.
    const auto wasted = [] { return Battle::randomFoe()->buffs[Stats::MAGIC_ATTACK] >= 110; };
    finishTurn(foe, drawAction("magic1", "special1", wasted));
}

void seaweedTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    bristle(foe);
    Action action = drawAction("magic3", "special2", [] { return anyHero()->buffs[Stats::MAGIC_DEFENCE] <= 90; });
    // Rain on a hero who is already WET is swapped for thunder. This comes before finishTurn(),
    // which can still override it: with no target, magic3 turns back into magic1.
    if (action == "magic1" && anyHero()->has(Status::WET)) action = "magic3";
    finishTurn(foe, action);
}

void magmaTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    // special1 raises Attack for this chomper, so the test reads Attack; the stat here and the one
    // in its record must be changed together.
    finishTurn(foe, drawAction("magic1", "special1", [] { return Battle::randomFoe()->buffs[Stats::ATTACK] >= 110; }));
}

void mutantTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    finishTurn(foe, drawAction("magic1", "special2", [] { return anyHero()->buffs[Stats::DEFENCE] <= 90; }));
}

// ---- Moves

struct Chomper {
    // Filled by bite() at frame 35 of the attack1 clip and emptied by drain() at frame 67.
    int drainage = 0;  // what the bite in progress dealt
};

Move bite(Element element, int degree, Amount poisonChance = 0) {
    return [=](Foe& foe) {
        // Worked out at each hit, because the chance depends on the foe's difficulty: hard(33, 66)
        // gives 33 on normal and 66 on hard. At 0, the default, the status becomes NONE and its
        // degree 0.
        const int odds = toInt(poisonChance.of(foe));
        foe.state<Chomper>().drainage = foe.sendHit(HitStats{
            .damage = 65, .element = element, .elementDegree = degree,
            .statusEffect = odds > 0 ? Status::POISON : Status::NONE, .statusChance = odds,
            .statusDegree = odds > 0 ? 2 : 0});
    };
}

// Ends the bite: by the heal's own clip if the chomper got a mouthful.
void drain(Foe& foe) {
    // Reads and clears in one step, so one mouthful pays for one heal. Zero or less just ends the
    // clip.
    if (std::exchange(foe.state<Chomper>().drainage, 0) <= 0) return foe.graphic->k();
    // The heal follows the chomper's own maximum, not the size of the bite: of 600 HP it is 60 on
    // normal and 120 on hard, before the randomness.
    foe.getHeal({.damage = foe.maxHP * (foe.isHard ? 0.2 : 0.1), .randomness = 10});
}

// On hard a chomper now and then leaves its own element, and always if the whole row resists it.
bool changesElement(const Foe& foe, Element usual) {
    return foe.isHard && (chance(0.33) || FoeAI::getPlayersWeakTo(usual, false, true).empty());
}

void leafyMagic(Foe& foe) {
    const Ptr<Foe> patient = Battle::mostDamagedFoe();
    // The patient may be null, so that is tested before its HP is read.
    if (chance(0.33) && patient && patient->getHpPercent() < 50 && foe.level > 10) {
        Battle::action.target = patient;
        return foe.castSpell("Remedy");
    }
    // finishTurn() can send a chomper here without a target; Toxic is then ruled out and RazorLeaf
    // remains.
    foe.castSpell(chance(0.5) && !noTarget() ? "Toxic" : "RazorLeaf");
}

void seaweedThunder(Foe& foe) {
    FoeAI::targetRandomPlayerWeakTo(Element::THUNDER);
    if (chance(0.5)) return foe.castSpell("LaserBlade");
    foe.castRandomMultiSpell(Spells::thunder, 3);
}

// The tests run in turn, so each takes its share of what the last one left. On hard, with a hero
// who does not resist fire, that is 25% Syphon, 33% of the other 75% (about 25%) for scald, and
// the remaining half split evenly. On normal there is just the even split.
void magmaMagic(Foe& foe) {
    if (foe.isHard && chance(0.25)) return aimedAt(anyHero, cast("Syphon"))(foe);
    if (changesElement(foe, Element::FIRE)) return foe.castMultiSpell(Spells::scald);
    if (chance(0.5)) return foe.castSpell("FireSpin");
    foe.castRandomMultiSpell(Spells::ember, 3);
}

void mutantMagic(Foe& foe) {
    if (changesElement(foe, Element::BIO)) return foe.castSpell("DarkFlare");
    if (chance(0.5)) return foe.castSpell("AcidRain");
    foe.castRandomMultiSpell(Spells::acid, 2);
}

// ---- Records

const FoeRecord kChomper{
    .graphicType = "Plant", .graphicScale = 83, .catchRate = Catching::PLANT_RATE, .boxSize = 2,
    .stats = {.attack = 4, .magicAttack = 4, .defence = 4, .magicDefence = 4, .accuracy = 4, .evade = 3.8},
    .hit2HP = 25,
    .statuses = {.stun = 0.5, .freeze = 0.5, .death = 0.3},
    .buffs = {.attack = 1.3, .defence = 1.3},
    .extraResistance = {.buffs = {.attack = 1.6, .defence = 1.6}},
    .rewards = {.EXP = 80, .AP = 8, .SP = 8, .gold = 48},
    .counter = retaliate("magic2"),
    .counterChance = 0.33,
    .moves = {{"drain", drain}},
};

// The shared counter names magic2, so each member must supply a move of that name, while drain
// comes from kChomper. The roar is special1 or special2 to match the action its turn passes to
// drawAction().
const FoeFamily kChompers{kChomper, {
    {.name = "ChomperLeafy", .skins = 1, .icon = 1057,
     .stats = {.HP = 522},
     .elements = {.fire = 1.8, .ice = 1.5, .earth = 1.5, .wind = 1.5, .water = -0.5, .bio = -0.5},
     .extraResistance = {.elements = {.ice = 1, .wind = 1, .bio = -1}},
     .drops = {{Items::herb, 100}, {Items::wood, 75}, {Items::root, 75}, {Items::cactus, 50}, {Items::emerald, 5}},
     .afterInit = onHard([](Foe& foe) { foe.status[Status::POISON] = 3; }),  // which feeds it
     .takeTurn = leafyTurn,
     .moves = {{"attack1", bite(Element::BIO, 25, hard(33, 66))},
               {"magic1", leafyMagic},
               {"magic2", cast("RootSpike")},
               {"special1", raiseWave(Stats::MAGIC_ATTACK, hard(20, 30))}}},

    {.name = "ChomperSeaweed", .skins = 2, .icon = 1059,
     .stats = {.HP = 544},
     .elements = {.thunder = -0.5, .ice = 1.8, .earth = 1.5, .wind = 1.5, .water = -0.5, .holy = 1.8},
     .extraResistance = {.elements = {.wind = 1, .bio = -1, .holy = 1}},
     .drops = {{Items::seashell, 50}, {Items::root, 50}, {Items::ice, 50}, {Items::spike, 20}, {Items::moonpearl, 3}},
     .takeTurn = seaweedTurn,
     .moves = {{"attack1", bite(Element::BIO, 25)},
               {"magic1", cast("Rain")},
               {"magic2", cast("RootSpike2")},
               {"magic3", seaweedThunder},
               {"special2", lowerHeroes(Stats::MAGIC_DEFENCE, hard(-20, -30), 100, 150)}}},

    {.name = "ChomperMagma", .skins = 3, .icon = 1058,
     .stats = {.HP = 566},
     .elements = {.fire = -0.5, .earth = 1.8, .wind = 1.5, .water = -0.5, .holy = 1.5},
     .extraResistance = {.elements = {.wind = 1, .bio = -1, .holy = 1, .dark = -1}},
     .drops = {{Items::magma, 100}, {Items::powder, 75}, {Items::magma, 75}, {Items::amber, 25}},
     .takeTurn = magmaTurn,
     .moves = {{"attack1", bite(Element::FIRE, 50)},
               {"magic1", magmaMagic},
               {"magic2", cast("RootSpike3")},
               {"special1", raiseWave(Stats::ATTACK, hard(20, 30))}}},

    {.name = "ChomperMutant", .skins = 4, .icon = 1060,
     .stats = {.HP = 588},
     .elements = {.fire = 1.5, .thunder = 0.5, .ice = 0.5, .earth = 1.8, .water = 0.5, .bio = -1, .holy = 1.5,
                  .dark = 0.5},
     .extraResistance = {.elements = {.earth = 0.5, .wind = 0.5, .bomb = 0.5, .dark = -1}},
     .drops = {{Items::root, 100}, {Items::spike, 30}, {Items::virus, 50}, {Items::scales, 10}, {Items::darkmatter, 3}},
     .takeTurn = mutantTurn,
     .moves = {{"attack1", bite(Element::BIO, 50)},
               {"magic1", mutantMagic},
               {"magic2", castAny({"Tentacles", "RootSpike4"})},
               {"special2", lowerHeroes(Stats::DEFENCE, hard(-20, -30), 100, 150)}}},
}};

// ---- Clips

const ClipFamily kChomperClips{"Plant", {
    {"attack1", at(8, glideTo(40, 22)), at(24, swapLayer()),
                at(34, when(skinIs(1), makeMagic("EffectPoison")), when(skinIs(3), makeMagic("EffectFire2"))),
                at(35, ownerMove()), at(36, shake("tiny")), at(39, say("dragons", 12)), at(42, glideHome(24)),
                at(44, say("chompers", 1)), at(48, resetLayer()), at(66, say("chompers", 5)),
                at(67, ownerMove("drain"))},
    {"magic1", at(39, ownerOrSummon()), at(51, k())},
    {"magic2", at(22, ownerMove()), at(57, k())},
    {"magic3", at(27, ownerMove()), at(33, say("chompers", 4)), at(37, k())},
    {"special1", at(17, shake()), at(46, ownerOrSummon()), at(56, k())},
    {"special2", at(16, shake("tiny")), at(41, ownerOrSummon()), at(56, k())},

    {"intro", at(1, randomDelay(20)), label(21, "intro2"),
              at(69, when(skinIn(1, 2), say("chompers", 3)), foeOnly(when(skinIs(4), say("chompers", 4)))),
              at(72, k())},
    {"stand", at(1, stand()), at(52, ks())},
    {"hit1", at(1, sound("426")), at(5, sound("427")), at(23, k())},
    {"hit2", at(1, sound("428")), at(2, sound("429")), at(28, k())},
    {"evade", at(22, k())},
    {"heal", at(1, sound("heal2")), at(30, k())},
    {"freeze", at(1, freezeSound()), at(16, frozen())},
    {"die", at(1, sound("428")), at(2, sound("429")), at(18, sound("430")), at(38, randomDelay(20)),
            at(76, dropItems()), at(97, dead())},
    {"flee", at(70, flee())},
}};

// Species and palettes run in the order of the skins, 1 for leafy to 4 for mutant, so a new one
// belongs at the end.
const FoeLook kChomperLook{"Plant", {
    .rig = "foes/chomper",
    .species = {"leafy", "kelp", "magma", "mutant"},
    .palettes = {"leaf", "water", "fire", "venom"},
}};

}  // namespace
}  // namespace vm::family
