// The beholder of the first old game and the watchers of its lair: floating eyeballs and trees with faces. The
// beholder bites four times with poison, lashes with tentacles and, left alone for long enough, calls a watcher back.
#include "battle/background_ids.h"
#include "foes/boss/boss.h"
#include "foes/retro/retro.h"
#include "text/text.h"

namespace vm::family {
namespace {

// ---- Turns

struct Beholder {
    // Turns spent as the only foe since the last call for company. It lives in the foe's own
    // state, so it carries over from one turn to the next, and company arriving does not clear it.
    int turnsAlone = 0;
};

// A turn refused by retro::startTurn ends at once: no move is played and the turn does not count
// towards the call for a watcher.
void beholderTurn(Foe& foe) {
    if (!retro::startTurn(foe)) return;
    int roll = randomInt(6);
    if (foe.has(Status::BERSERK)) roll = 2;
    // This check has to come after the berserk one, because it also catches the 2 that berserk
    // forces. A beholder with both statuses goes from 2 to 5 and bites with attack3. With syphon
    // alone, special1's one chance in six passes to attack3, which then has two in six.
    if (foe.has(Status::SYPHON) && roll == 2) roll = 5;
    // Repeated entries are the weights: of six rolls, two give attack1, one special1, two attack2
    // and one attack3. Adding or removing an entry means changing the range of the roll and the
    // fixed indices 2 and 5 above.
    static constexpr Action kMoves[] = {"attack1", "attack1", "special1", "attack2", "attack2", "attack3"};
    foe.animate(kMoves[roll]);
    // Four turns alone and it calls a watcher back, whether or not there is room for one.
    int& turnsAlone = foe.state<Beholder>().turnsAlone;
    // The beholder counts itself, so 1 means nobody is beside it. Turns with company leave the
    // count standing rather than resetting it: alone on turns 1 and 2, joined on turn 3, alone
    // again on turns 4 and 5, it calls on turn 5.
    if (Battle::foeCount() == 1) ++turnsAlone;
    if (turnsAlone >= 4) {
        // Cleared before the call and whatever comes of it, so a call that finds no room is not
        // repeated next turn but waits for four more turns alone.
        turnsAlone = 0;
        // These strings must match the names of the two watchers in kLair below. The newcomer gets
        // the beholder's own level.
        foe.spawnFoe({"ClassicEyeball", "ClassicTree"}, foe.level, 0, -1, true);
    }
}

void eyeballTurn(Foe& foe) {
    if (!retro::startTurn(foe)) return;
    int roll = randomInt(5);
    if (foe.has(Status::BERSERK)) roll = 2;
    // Syphon is tested last and so wins over berserk: with both, the roll goes to 2 and then to 0,
    // which is attack1, the one move of the eyeball's three that is built as a strike and not as
    // magic.
    if (foe.has(Status::SYPHON)) roll = 0;
    // Out of five rolls, two give attack1, one special1 and two special2.
    static constexpr Action kMoves[] = {"attack1", "attack1", "special1", "special2", "special2"};
    foe.animate(kMoves[roll]);
}

void treeTurn(Foe& foe) {
    if (!retro::startTurn(foe)) return;
    int roll = randomInt(3);
    // Index 2 is attack1. Unlike the two turns above, one test covers the restriction here, and
    // without it the three moves are equally likely.
    if (keptToBlows(foe)) roll = 2;
    static constexpr Action kMoves[] = {"special1", "special2", "attack1"};
    foe.animate(kMoves[roll]);
}

// ---- Records

const FoeRecord kLairFolk = retro::commonRecord({
    .stats = {.attack = 4, .magicAttack = 4, .defence = 4, .magicDefence = 4, .accuracy = 400, .evade = 0},
    .statuses = {.burn = 0, .freeze = 0, .curse = 0, .stagger = 0, .wet = 0, .weight = 0, .weak = 0},
    .buffs = {.all = 1.3},
});

// The move keys tie three places together: the turn functions pick a label, the clip family of the
// same graphicType plays it, and its ownerMove step performs the entry listed here. The keys
// "tentacles" and "vines" are different: no turn picks them and no clip bears their name. The
// beholder's attack3 holds a quarter of its strength, 200 / 4 = 50, because its clip lands four
// times.
const FoeFamily kLair{kLairFolk, {
    {.name = "ClassicBeholder", .graphicType = "ClassicBeholderMC", .graphicScale = 101, .skins = 1, .icon = 1166,
     .catchRate = Catching::BEHOLDER_RATE, .boxSize = 3,
     .stats = {.HP = 2169},
     .hit2HP = 6,
     .elements = {.ice = 2},
     .statuses = {.stun = 0, .death = 0},
     .buffs = {.all = 1.4},
     .extraResistance = {.elements = {.ice = 1.5}, .buffs = {.all = 1.5}},
     .rewards = {.EXP = 250, .AP = 25, .SP = 25, .gold = 150},
     .drops = {{Items::virus, 100}, {Items::virus, 100}, {Items::virus, 100}, {Items::virus, 100},
               {Items::scales, 100}},
     .takeTurn = beholderTurn,
     .counter = retro::counter("attack2"),
     .counterChance = 0.25,
     .moves = {{"attack1", strike(160)},
               {"special1", magic(140).on(TargetKind::ALL_ENEMY)},
               {"attack2", cast("ClassicTentacles")},
               {"tentacles", strike(190).element(Element::EARTH, 25)},
               {"attack3", strike(200.0 / 4).element(Element::BIO, 25).status(Status::POISON, 5, 100)}}},

    {.name = "ClassicEyeball", .graphicType = "ClassicEyeballMC", .graphicScale = 78, .skins = 1, .icon = 1165,
     .catchRate = Catching::EYEBALL_RATE, .boxSize = 2,
     .stats = {.HP = 197},
     .hit2HP = 40,
     .elements = {.ice = 2},
     .extraResistance = {.elements = {.ice = 1.5, .earth = 0}},
     .rewards = {.EXP = 14, .AP = 5, .SP = 5, .gold = 44},
     .drops = {{Items::turd, 40}, {Items::turd, 40}, {Items::virus, 10}, {Items::cloudberries, 5}},
     .afterInit = [](Foe&) { retro::bringBackground(Flags::TWO_PLAYER_RUSH, Backgrounds::QTX1_BEHOLDER); },
     .takeTurn = eyeballTurn,
     .counter = retro::counter("special1", true),
     .counterChance = 0.25,
     .moves = {{"attack1", strike(50)},
               {"special1", magic(25).on(TargetKind::ALL_ENEMY)},
               {"special2", magic(60)}}},

    {.name = "ClassicTree", .graphicType = "ClassicTreeMC", .graphicScale = 100, .skins = 1, .icon = 1167,
     .catchRate = Catching::TREE_RATE, .boxSize = 2,
     .stats = {.HP = 298},
     .hit2HP = 35,
     .elements = {.fire = 2},
     .extraResistance = {.elements = {.fire = 1.5, .bio = 0, .dark = 0}},
     .rewards = {.EXP = 15, .AP = 6, .SP = 6, .gold = 25},
     .drops = {{Items::root, 80}, {Items::wood, 80}, {Items::amber, 20}, {Items::herb, 20}},
     .takeTurn = treeTurn,
     .counter = retro::counter("attack1"),
     .counterChance = 0.33,
     .moves = {{"attack1", cast("ClassicVines")},
               {"vines", strike(70).element(Element::BIO, 25)},
               {"special1", magic(15).element(Element::BIO, 100).status(Status::POISON, hard(3, 4), 100)
                                .on(TargetKind::ALL_ENEMY)},
               {"special2", magic(25).element(Element::BIO, 25).status(Status::STUN, 1, hard(25, 100))
                                .on(TargetKind::ALL_ENEMY)}}},
}};

// ---- Clips

Step line(int number) { return say("qtx1", number); }

// Played in the beholder's death clip alone, a few frames before dead() ends it; the two watchers
// have no such step.
const Step kMedal = [](TargetMC&) { Battle::extremeMedal(); };

// The shift is added to wherever the clip already stands, so it must run once per entrance. The
// watchers' intros place it one frame after "intro2", where it is reached from either label. The
// numbers are captured by value because the step outlives this call.
Step shiftSummon(double right, double down) {
    return summonOnly([right, down](TargetMC& clip) {
        clip.x += right;
        clip.y += down;
    });
}

// Its four bites are one blow: only the last may leave the poison, for the beholder and its summon alike.
const Step kBite = either(isSummon(), effectOf("ClassicBeholder"), ownerMove());

// In attack1 and attack3 the layer swapped on the way in is reset before k(), and goHome undoes
// the approach. The bites of attack3 fall on frames 25, 38, 52 and 65, the first three partial;
// changing their number means changing the divisor in the record too. For a summon the heroes are
// hidden in the intro and shown again in "flee", so those two steps belong together.
const ClipFamily kBeholderClips{"ClassicBeholderMC", {
    {"attack1", at(12, approach(40, 12)), at(19, swapLayer(true)), at(31, ownerMove()), at(38, goHome(24)),
                at(45, resetLayer()), at(63, k())},
    {"attack2", at(14, ownerMove()), at(17, shake("small")), at(68, k())},
    {"attack3", at(12, either(isSummon(), approach(-20, 12), approach(40, 12))), at(18, swapLayer(true)),
                each({25, 38, 52}, partial(kBite)), at(65, kBite), at(68, goHome(24)),
                at(76, foeOnly(line(13), line(14))), at(80, resetLayer()), at(93, k())},
    {"special1", at(12, shake("small")), at(19, ownerMove()), at(20, shake("big")), at(22, foeOnly(line(15))),
                 at(51, k())},

    {"intro", label(20, "intro2"), at(45, summonOnly(hidePlayers())), at(84, foeOnly(line(12))),
              at(98, retro::summonLine(), unless([](TargetMC&) { return Flags::isVideoGameBattle(); },
                                                 summonOnly(line(20)))),
              at(103, k())},
    {"stand", at(1, stand()), at(48, ks())},
    {"hit1", at(20, k())},
    {"hit2", at(10, foeOnly(line(16), line(17))), at(24, k())},
    {"die", at(2, dropItems()), at(19, foeOnly(line(18))), at(47, kMedal), at(50, dead())},
    {"flee", at(40, summonOnly(showPlayers())), at(64, flee())},
}};

// Only special1 has a branch for a summon: it applies the summon's effect where a foe would
// perform its move, and its change of layer is undone at frame 37, before the clip ends.
const ClipFamily kEyeballClips{"ClassicEyeballMC", {
    {"attack1", at(8, approach(10, 13)), at(14, swapLayer()), at(22, ownerMove()), at(26, goHome(24)),
                at(37, resetLayer()), at(50, k())},
    {"special1", at(13, summonOnTop()), at(25, either(isSummon(), effectOf("ClassicEyeball"), ownerMove())),
                 at(37, summonOnly(resetLayer())), at(50, k())},
    {"special2", at(23, ownerMove()), at(33, k())},

    {"intro", at(1, randomDelay(30)), label(31, "intro2"), at(32, shiftSummon(50, 20)), at(61, foeOnly(line(10))),
              at(62, retro::summonLine()), at(63, k())},
    {"stand", at(1, stand()), at(44, ks())},
    {"hit1", at(1, sound("ceyehit")), at(18, k())},
    {"hit2", at(1, sound("ceyehit")), at(25, k())},
    {"die", at(1, sound("ceyedie")), at(2, dropItems()), at(6, foeOnly(line(11))), at(38, dead())},
    {"flee", at(28, flee())},
}};

// Here special2 is the label with the summon's branch, not special1 as with the eyeball.
const ClipFamily kTreeClips{"ClassicTreeMC", {
    {"attack1", at(21, ownerMove()), at(94, k())},
    {"special1", at(37, ownerMove()), at(52, k())},
    {"special2", at(6, summonOnTop()), at(37, either(isSummon(), effectOf("ClassicTree"), ownerMove())), at(53, k())},

    {"intro", at(2, randomDelay(15)), label(17, "intro2"), at(18, shiftSummon(40, 25)), at(53, foeOnly(line(8))),
              at(54, retro::summonLine()), at(55, k())},
    {"stand", at(1, stand()), at(23, ks())},
    {"hit1", at(1, sound("treehit")), at(29, k())},
    {"hit2", at(1, sound("treehit")), at(34, k())},
    {"die", at(1, sound("treedie")), at(2, dropItems()), at(29, foeOnly(line(9))), at(41, dead())},
    {"flee", at(41, flee())},
}};

// ---- Looks

const FoeLook kBeholderLook{"ClassicBeholderMC", {.rig = "foes/retro_eye", .species = {"beholder"},
                                                  .palettes = {"violet"}}};
// Shares its rig with the beholder; species and palette tell the two apart, so a change to that
// rig touches both.
const FoeLook kEyeballLook{"ClassicEyeballMC", {.rig = "foes/retro_eye", .species = {"eyeball"},
                                                .palettes = {"flesh"}}};
const FoeLook kTreeLook{"ClassicTreeMC", {.rig = "foes/retro_tree", .species = {"tree"}, .palettes = {"leaf"}}};

}  // namespace
}  // namespace vm::family
