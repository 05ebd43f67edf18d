// The slimes of the first old game and the king they bow to. The slimes butt and bite; the king squashes, bombs,
// heals himself and calls more slimes onto the field whenever his court has thinned.
#include "foes/boss/boss.h"
#include "foes/retro/retro.h"
#include "text/text.h"

namespace vm::family {
namespace {

// ---- Turns

void kingTurn(Foe& foe) {
    // A turn that does not start ends here, before a word is said or a move is drawn.
    if (!retro::startTurn(foe)) return;
    // One line a turn at most: the first that the speech box takes.
    for (const int line : {3, 4}) {
        if (Text::speech(Text::qtx1[line])) break;
    }
    if (below(foe, 60)) Text::speech(Text::qtx1[5]);
    if (below(foe, 40)) Text::speech(Text::qtx1[6]);
    // The order matters, because the adjustments below pick moves by their place in this list.
    static constexpr Action kMoves[] = {"attack1", "attack2", "attack3", "special1", "special2"};
    int roll = randomInt(5);
    // Berserk narrows the draw to 2 or 3, which is attack3 or special1, so he neither heals nor
    // flops.
    if (foe.has(Status::BERSERK)) roll = 2 + randomInt(2);
    // This has to follow the berserk roll, which can itself give 2. A king under both statuses
    // ends with 1 or 3, attack2 or special1.
    if (foe.has(Status::SYPHON) && roll == 2) roll = 1;
    // The name is a key twice over: it picks the clip in kKingClips, whose ownerMove step then
    // runs the move listed under that name in his record. Rename one and the other must follow.
    foe.animate(kMoves[roll]);
}

void slimeTurn(Foe& foe) {
    if (!retro::startTurn(foe)) return;
    foe.animate(anyOf({"attack1", "attack2"}));
}

// ---- Moves

// Two more slimes, where two of the court are gone; none for a king who holds court alone.
void callSlimes(Foe& king) {
    // The newcomers take the king's level, so they keep pace with him.
    for (int call = 0; call < 2; ++call) king.spawnFoe({"ClassicSlime"}, king.level, 0, -1, true);
}

// Bound to attack2, which kingCounter also plays, so a blow against the king can bring slimes
// outside his own turn.
void bellyFlop(Foe& king) {
    strike(120).element(Element::EARTH, 50).on(TargetKind::ALL_ENEMY)(king);
    callSlimes(king);
}

// The heal plays the king's own heal clip, which ends the action in place of this one.
void royalJelly(Foe& king) {
    Battle::action.target = &king;
    // With hit2HP at 8 the base is 8/50, or 16 percent of full health: 160 for a maximum of 1000,
    // before the randomness. The 50.0 keeps the division from being cut to a whole number.
    king.getHeal({.damage = king.maxHP * king.hit2HP / 50.0, .randomness = 20});
    callSlimes(king);
}

// Aims before animating, so that attack3, which names no target group, falls on the last attacker.
// Syphon settles the choice on attack2 without a toss; otherwise each answer has an even chance.
void kingCounter(Foe& king) {
    if (king.dead) return;
    FoeAI::targetLastAttackerOf(king);
    king.animate(king.has(Status::SYPHON) || chance(0.5) ? "attack2" : "attack3");
}

// ---- Records

const FoeRecord kSlimeFolk = retro::commonRecord({
    .stats = {.attack = 4, .magicAttack = 4, .defence = 4, .magicDefence = 4, .accuracy = 400, .evade = 0},
    .statuses = {.burn = 0, .freeze = 0, .curse = 0, .stagger = 0, .wet = 0, .weight = 0, .weak = 0},
    .extraResistance = {.elements = {.fire = 0.8, .thunder = 0.8, .ice = 0.8, .earth = 0.8, .wind = 0.8, .water = 0.8,
                                     .bio = 0.8, .bomb = 0.8, .holy = 0.8, .dark = 0.8}},
    .counterChance = 0.5,
});

// Both records give only HP under stats and take the rest from kSlimeFolk, including the king's
// counter chance of 0.5. The name ClassicSlime is also what callSlimes spawns by, and graphicType
// ties each record to its clips and look.
const FoeFamily kSlimeKingdom{kSlimeFolk, {
    {.name = "ClassicSlimeKing", .graphicType = "ClassicKingSlimeMC", .graphicScale = 100, .skins = 1, .icon = 1169,
     .catchRate = Catching::KING_SLIME_RATE, .boxSize = 2,
     .stats = {.HP = 1005},
     .hit2HP = 8,
     .statuses = {.stun = 0, .death = 0},
     .buffs = {.all = 1.3},
     .extraResistance = {.elements = {.fire = 0.8, .thunder = 0.8, .ice = 0.8, .earth = 0.8, .wind = 0.8, .water = 0.8,
                                      .bio = 0.8, .bomb = 0.8, .holy = 0.8, .dark = 0.8},
                         .buffs = {.all = 1.5}},
     .rewards = {.EXP = 125, .AP = 18, .SP = 18, .gold = 300},
     .drops = {{Items::wool, 100}, {Items::brick, 100}, {Items::powder, 100}, {Items::bomb, 100}, {Items::steel, 100}},
     .takeTurn = kingTurn,
     .counter = kingCounter,
     .moves = {{"attack1", strike(200)},
               {"attack2", bellyFlop},
               {"attack3", magic(250).element(Element::BOMB, 75)},
               {"special1", magic(150).element(Element::BOMB, 75).on(TargetKind::ALL_ENEMY)},
               {"special2", royalJelly}}},

    {.name = "ClassicSlime", .graphicType = "ClassicSlimeMC", .graphicScale = 64, .skins = {2, 6}, .icon = 1168,
     .catchRate = Catching::FURRY_SLIME_RATE, .boxSize = 1,
     .stats = {.HP = 103},
     .hit2HP = 50,
     .buffs = {.all = 1.4},
     .rewards = {.EXP = 5, .AP = 1, .SP = 1, .gold = 8},
     .drops = {{Items::fur, 15}, {Items::fur, 15}, {Items::fur, 15}},
     .takeTurn = slimeTurn,
     .counter = retro::counter("attack1"),
     .moves = {{"attack1", strike(44)}, {"attack2", strike(50)}}},
}};

// ---- Clips

Step line(int number) { return say("qtx1", number); }

// Runs in the king's death clip after his last line and before dead() closes it.
const Step kMedal = [](TargetMC&) { Battle::extremeMedal(); };

// For a foe, special2 has no k() of its own because the heal clip ends the action; the summon
// branch never heals, so it must call k() itself.
const ClipFamily kKingClips{"ClassicKingSlimeMC", {
    {"attack1", at(14, approach(-70, 12)), at(20, swapLayer()), at(27, ownerMove()), at(38, goHome(25)),
                at(51, resetLayer()), at(70, k())},
    {"attack2", at(23, ownerMove(), shake("small")), at(44, k())},
    {"attack3", at(14, ownerMove()), at(36, k())},
    {"special1", at(68, shake("small")), at(69, ownerMove()), at(104, k())},
    {"special2", at(31, either(isSummon(), all(effectOf("ClassicSlimeKing"), k()), ownerMove()))},

    {"intro", label(20, "intro2"), at(42, summonOnly([](TargetMC& clip) {
                  // Added to the summon's present position rather than set, so running this step
                  // twice would shift it twice.
                  clip.x += 40;
                  clip.y += 25;
              })),
              at(78, foeOnly(line(2))), at(80, retro::summonLine(), summonOnly(line(21), line(22))), at(82, k())},
    {"stand", at(1, stand()), at(44, ks())},
    {"hit1", at(26, k())},
    {"hit2", at(27, k())},
    {"heal", at(37, k())},
    {"die", at(2, dropItems()), at(50, line(7)), at(52, kMedal), at(56, dead())},
    {"flee", at(40, flee())},
}};

// A summoned slime plays the effect by record name where a foe runs its own move, both on frame
// 24.
const ClipFamily kSlimeClips{"ClassicSlimeMC", {
    {"attack1", at(10, approach(10, 14)), at(17, swapLayer()),
                at(24, either(isSummon(), effectOf("ClassicSlime"), ownerMove())),
                at(56, goHome(1), resetLayer()), at(71, k())},
    {"attack2", at(10, approach(10, 14)), at(16, swapLayer()),
                at(24, either(isSummon(), effectOf("ClassicSlime"), ownerMove())), at(31, goHome(14)),
                at(37, resetLayer()), at(62, k())},

    {"intro", at(1, randomDelay(20)), label(21, "intro2"), at(58, foeOnly(line(0))), at(59, retro::summonLine()),
              at(60, k())},
    {"stand", at(1, stand()), at(39, ks())},
    {"hit1", at(1, sound("ceyehit")), at(21, k())},
    {"hit2", at(1, sound("ceyehit")), at(27, k())},
    {"heal", at(1, sound("ceyehit")), at(21, k())},
    {"die", at(1, sound("ceyedie")), at(30, line(1)), at(55, dead())},
    {"flee", at(40, flee())},
}};

// ---- Looks

// One rig for the court: the king is a slime with a crown, a cape and a sceptre.
const FoeLook kKingLook{"ClassicKingSlimeMC", {
    .rig = "foes/retro_slime",
    .species = {"king"},
    .palettes = {"acid"},
}};

// Skins count from one and the lists are read in step: skin 2 is green with acid, skin 6 violet
// with violet. The leading "none" fills the place of skin 1, which ClassicSlime does not use;
// without it every colour would slip by one.
const FoeLook kSlimeLook{"ClassicSlimeMC", {
    .rig = "foes/retro_slime",
    .species = {"none", "green", "blue", "red", "gold", "violet"},
    .palettes = {"none", "acid", "water", "fire", "thunder", "violet"},
}};

}  // namespace
}  // namespace vm::family
