// The bats. With nobody to single out, most of them simply sweep over the whole row.
#include "foes/family.h"

namespace vm::family {
namespace {

// `blows` are what is left to a bat that is berserk or syphoned.
Move turnOf(std::vector<Action> actions, std::vector<Action> blows, Action sweep) {
    // The lists and the sweep are captured by value because the returned move is kept in kBats and
    // runs long after turnOf has returned; captured references would dangle.
    return [=](Foe& foe) {
        if (!foe.startTurn()) return;
        // This check precedes the pick because the picked actions may need a target. No sweep here
        // is among the same bat's blows, so a berserk or syphoned bat has nothing it may use on
        // the row and plays "evade" instead.
        if (noTarget()) return foe.animate(keptToBlows(foe) ? "evade" : sweep);
        // The name chosen here selects a clip in kBatClips, and that clip in turn runs the move of
        // the same name, so an action added to a list needs an entry in both tables.
        foe.animate(rulesRandom().pick(keptToBlows(foe) ? blows : actions));
    };
}

// The order of the checks decides the overlaps. Without a target the bat gives up even if
// syphoned, and a bat both syphoned and berserk only evades. That is stricter than turnOf, where a
// syphoned bat with a target still lands its blows.
void thunderTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    if (noTarget()) return foe.giveUp();
    if (foe.has(Status::SYPHON)) return foe.animate("evade");
    foe.animate(foe.has(Status::BERSERK) ? "attack6" : anyOf({"attack6", "magic3", "magic2"}));
}

// The status lands at either difficulty. The defence change is always sent too, but its degree is
// 0 unless the foe is hard, so only there does it take 20 off.
void markPrey(Foe& foe) {
    send({.type = Stats::MAGIC_ATTACK, .damage = 10, .randomness = 20, .statusEffect = Status::TARGET,
          .statusChance = 100, .statusDegree = 4, .buffEffect = Stats::DEFENCE, .buffChance = 100,
          .buffDegree = foe.isHard ? -20 : 0});
}

void darkShriek(Foe& foe) {
    sendToAll({.type = Stats::MAGIC_ATTACK, .damage = 11, .randomness = 30, .element = Element::DARK,
               .elementDegree = 100, .statusEffect = Status::SHROUD, .statusChance = foe.isHard ? 33 : 0,
               .statusDegree = 2});
}

// The sweep itself is weak at 10, against 25 for a wing slap, since it reaches the whole enemy
// row. The element is the only thing that differs between the bats that use it.
Move sweepOf(Element element) {
    return strike(10).element(element, 50).status(Status::CONFUSE, 2, hard(0, 10)).on(TargetKind::ALL_ENEMY);
}

// No hit is sent from here; the move only creates the ball, offset from the bat's own figure.
void spitPlasma(Foe& foe) {
    foe.graphic->makeMagic("PlasmaBall", foe.graphic->x + 40, foe.graphic->y + 80);
}

// Kept per foe, so that two blood bats in one wave don't mix up their bites. It carries a number
// from bite, at frame 32 of the "attack2" clip, to drain at frame 53.
struct BloodBat {
    int drainage = 0;  // what its last bite dealt
};

// Each bite overwrites the figure, so drain judges the latest one only.
void bite(Foe& foe) {
    foe.state<BloodBat>().drainage = foe.sendHit(HitStats{
        .damage = 35, .element = Element::BIO, .elementDegree = 50, .statusEffect = Status::VIRUS,
        .statusChance = foe.isHard ? 25 : 10, .statusDegree = 2});
}

// Ends the bite: by the heal's own clip if the bat drew blood.
void drain(Foe& foe) {
    // Reading and clearing in one step means that one bite can pay for one heal at most. Zero and
    // negative results both count as no blood.
    if (std::exchange(foe.state<BloodBat>().drainage, 0) <= 0) return foe.graphic->k();
    if (!Options::idlePlayers) foe.animate("stand");
    // The heal depends on maxHP and not on the size of the bite, which only had to be above zero.
    // The divisors are doubles to keep fractions: a maxHP of 90 gives 22.5, or 45 on hard, before
    // the randomness.
    foe.getHeal({.damage = foe.maxHP / (foe.isHard ? 2.0 : 4.0), .randomness = 10});
}

const FoeRecord kBat{
    .graphicType = "Bat", .graphicScale = 67, .catchRate = Catching::BAT_RATE, .boxSize = 1,
    .stats = {.HP = 90, .attack = 4, .magicAttack = 4, .defence = 4, .magicDefence = 4, .accuracy = 4, .evade = 4.6},
    .elements = {.earth = 0, .wind = 1.8},
    .statuses = {.stun = 1.5, .weak = 2},
    .rewards = {.EXP = 11, .AP = 1, .SP = 1, .gold = 9},
    .counterChance = 0.25,
};

// Must stay above kBats, which reads it while being built: constants with run-time initialisers
// are set up in the order they are defined within a file.
const Move kWingSlap = strike(25).element(Element::WIND, 50);

// Entries state what sets a bat apart from kBat. "drain" is in no action list, because the
// "attack2" clip asks for it by name once the bite is over.
const FoeFamily kBats{kBat, {
    {.name = "BatBone", .skins = {1, 3}, .icon = 1117,
     .elements = {.holy = 1.8, .dark = -1},
     .extraResistance = {.elements = {.fire = 0.5, .thunder = 0.5, .ice = 0.5, .bio = -0.5}},
     .drops = {{Items::leather, 15}, {Items::coffee, 5}, {Items::claw, 5}, {Items::spike, 5}},
     .takeTurn = turnOf({"attack1", "special2", "special1", "magic1"}, {"attack1"}, "special1"),
     .counter = retaliate("special2"),
     .moves = {{"attack1", kWingSlap}, {"special1", darkShriek}, {"special2", markPrey}, {"magic1", cast("Bones")}}},

    {.name = "BatSnow", .skins = {4, 6}, .icon = 1119,
     .elements = {.thunder = 1.8, .ice = 0, .wind = 1, .holy = 0.5},
     .extraResistance = {.elements = {.ice = -1, .wind = 0.5, .water = 0, .holy = 0}},
     .drops = {{Items::snowball, 25}, {Items::leather, 15}, {Items::glass, 5}, {Items::water, 10}},
     .takeTurn = turnOf({"attack1", "attack5", "attack4", "magic1"}, {"attack1", "attack5"}, "attack4"),
     .counter = retaliate("attack5"),
     .moves = {{"attack1", kWingSlap},
               {"attack4", sweepOf(Element::ICE)},
               {"attack5", strike(35).element(Element::ICE, 100)},
               {"magic1", cast("Whirlwind")}}},

    {.name = "BatBlood", .skins = {7, 9}, .icon = 1118,
     .elements = {.thunder = 1.8, .ice = 1.5, .bio = 1.5},
     .extraResistance = {.elements = {.fire = -0.5, .bio = 0.5, .dark = 0.5}},
     .drops = {{Items::leather, 15}, {Items::raspberries, 10}, {Items::claw, 5}, {Items::watermelon, 5}},
     .takeTurn = turnOf({"attack1", "attack2", "attack3"}, {"attack2"}, "attack3"),
     .counter = retaliate("attack2"),
     .moves = {{"attack1", kWingSlap}, {"attack2", bite}, {"drain", drain}, {"attack3", sweepOf(Element::WIND)}}},

    {.name = "BatThunder", .skins = {10, 12}, .icon = 1120,
     .elements = {.thunder = -1, .bio = 1.5, .dark = 0.5},
     .statuses = {.stun = 0},
     .extraResistance = {.elements = {.wind = 1, .holy = 0, .dark = 0}},
     .drops = {{Items::butterflywing, 20}, {Items::banana, 10}, {Items::pumpkin, 5}, {Items::pineapple, 5}},
     .takeTurn = thunderTurn,
     .counter = retaliateUnlessSyphoned("magic3"),
     .moves = {{"attack6", strike(25).element(Element::THUNDER, 100).status(Status::STUN, 1, hard(10, 30))},
               {"magic2", cast("Thunderbolt")},
               {"magic3", spitPlasma}}},
}};

// The flight has to end before the blow falls. In "attack1" it starts at frame 7 and takes 14, so
// the bat arrives at 21, ahead of the hit at 29.
Step flyTo(double dx, int frames) { return approachFacing(dx, frames, Ease::inOut); }

// What a summoned bat drinks goes to the hero who called it.
void feedSummoner() {
    // Relies on the current action's caster being the summoning hero, which is why the "attack2"
    // clip comes here only when isSummon() holds; a foe's bat goes to drain instead.
    Battle::action.caster->graphic->activeMC->drainage();
}

const ClipFamily kBatClips{"Bat", {
    {"attack1", at(7, flyTo(30, 14)), at(15, swapLayer()), at(29, ownerOrSummon(), makeMagic("EffectWind")),
                at(46, glideHome(14)), at(52, resetLayer()), at(59, k())},
    {"attack2", at(8, flyTo(-15, 14)), at(15, swapLayer()), at(32, ownerOrSummon()), at(40, glideHome(14)),
                at(46, resetLayer()), at(53, either(isSummon(), all(feedSummoner, k()), ownerMove("drain")))},
    {"attack3", at(21, ownerMove(), onEachHero("EffectWind2")), at(40, reenter("intro"))},
    {"attack4", at(23, ownerMove(), onEachHero("EffectIce2")), at(43, reenter("intro"))},
    {"attack5", at(7, flyTo(-40, 20)), at(16, swapLayer()), at(34, ownerMove()), at(48, glideHome(20)),
                at(57, resetLayer()), at(70, k())},
    {"attack6", at(7, flyTo(30, 14)), at(15, swapLayer()), at(29, ownerOrSummon()), at(46, glideHome(14)),
                at(52, resetLayer()), at(59, k())},
    {"magic1", at(33, ownerOrSummon()), at(43, k())},
    {"magic2", at(7, flyTo(-60, 20)), at(29, ownerMove()), at(30, goHome(1)), at(44, reenter("intro"))},
    {"magic3", at(13, ownerOrSummon()), at(23, k())},
    {"special1", at(36, onEachHero("EffectDark"), ownerMove()), at(64, k())},
    {"special2", at(30, ownerMove()), at(39, k())},

    {"intro", at(3, randomDelay(15)), label(17, "intro2"), at(38, greeting()), at(39, k())},
    {"stand", at(2, stand()), at(18, ks())},
    {"hit1", at(2, sound("229")), at(20, k())},
    {"hit2", at(2, sound("230")), at(26, k())},
    {"evade", at(16, remarkOnMiss()), at(18, k())},
    {"heal", at(2, sound("heal")), at(26, k())},
    {"freeze", at(2, freezeSound()), at(15, frozen())},
    {"die", at(2, sound("231")), at(29, randomDelay(20)), at(52, dropItems()), at(76, dead())},
    {"flee", at(31, flee())},
}};

// Skins run in threes, so the order of both lists must follow the skin ranges in kBats: 4 to 6
// belong to the second entry, snow with the ice palette, and 10 to 12 to the fourth.
const FoeLook kBatLook{"Bat", {
    .rig = "foes/bat",
    .species = {"bone", "snow", "claret", "thunder"},
    .palettes = {"dark", "ice", "red", "thunder"},
    .skinsEach = 3,
}};

}  // namespace
}  // namespace vm::family
