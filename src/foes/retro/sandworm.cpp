// The sandworm of the second old game, a head and a tail that rise out of the dunes apart, and the desert wasps that
// swarm before it. The head grows wilder as it weakens and, left alone, raises its tail again; the wasps sting, sap
// and call more wasps.
#include "battle/background_ids.h"
#include "foes/boss/boss.h"
#include "foes/retro/retro.h"
#include "text/text.h"

namespace vm::family {
namespace {

// ---- Turns

struct SandwormHead {
    int turnsAlone = 0;  // over the whole battle, not in a row
};

void headTurn(Foe& foe) {
    if (!retro::startTurn(foe)) return;
    if (below(foe, 90)) Text::speech(Text::qtx2[13]);
    // The pool shifts as the head weakens: 0 to 3 at first, 1 to 4 below 80 %, 1 to 8 below 40 %.
    // So attack1 belongs to the healthy head, special3 joins below 80 % and special4 below 40 %.
    int roll = randomInt(4);
    if (below(foe, 80)) roll = randomInt(4) + 1;
    if (below(foe, 40)) roll = randomInt(8) + 1;
    // Must come before the berserk test: a syphoned head is driven berserk and falls to attack2 in
    // the same turn instead of casting.
    if (foe.has(Status::SYPHON)) Skills::giveStatus(foe, Status::BERSERK, 1);
    if (foe.has(Status::BERSERK)) roll = 1;
    // In the widest pool, 1 to 8, attack2, special3 and special4 hold two entries each, special1
    // and special2 one each.
    static constexpr Action kMoves[] = {"attack1",  "attack2",  "special1", "special2", "special3",
                                        "special4", "special3", "special4", "attack2"};
    foe.animate(kMoves[roll]);
    // Left alone for a third time, it raises its tail again, and a wasp where the wave has room for one.
    int& turnsAlone = foe.state<SandwormHead>().turnsAlone;
    // Company does not reset the count: alone on turns 1 and 2, joined on 3 and alone on 4 makes
    // three, and the tail returns. Then the wait starts again from 0.
    if (Battle::foeCount() == 1) ++turnsAlone;
    if (turnsAlone >= 3) {
        turnsAlone = 0;
        foe.spawnFoe({"ClassicSandwormTail"}, foe.level, 0, 1, true);
        foe.spawnFoe({"ClassicWaspRed"}, foe.level, 0, 2, true);
    }
}

// All three attacks are strikes, so syphon and berserk need no case of their own.
void tailTurn(Foe& foe) {
    if (!retro::startTurn(foe)) return;
    foe.animate(anyOf({"attack1", "attack2", "attack3"}));
}

void redWaspTurn(Foe& foe) {
    if (!retro::startTurn(foe)) return;
    // Entries 1 and 2 are magic, so a wasp kept to blows is put back on entry 0.
    int roll = randomInt(3);
    if (keptToBlows(foe)) roll = 0;
    static constexpr Action kMoves[] = {"attack1", "special2", "special1"};
    foe.animate(kMoves[roll]);
}

void blackWaspTurn(Foe& foe) {
    if (!retro::startTurn(foe)) return;
    int roll = randomInt(3);
    // Syphon narrows the roll to the two strikes by leaving out the last entry. Berserk is tested
    // after it and settles on attack2, whose clip stings three times for 20, 60 in all, against a
    // single 42.
    if (foe.has(Status::SYPHON)) roll = randomInt(2);
    if (foe.has(Status::BERSERK)) roll = 1;
    static constexpr Action kMoves[] = {"attack1", "attack2", "special1"};
    foe.animate(kMoves[roll]);
}

// ---- Moves

// Half the time a wasp's gust brings another; never in the fourth game's garden, where wasps do not belong.
Move gustThenCallWasps(Strike gust, std::vector<std::string_view> swarm) {
    // Captured by value, because the returned move outlives this call and references to the
    // parameters would dangle.
    return [gust, swarm](Foe& wasp) {
        // The gust comes first, so it blows whether or not a wasp follows.
        gust(wasp);
        if (!chance(0.5)) return;
        if (Flags::battleEvent == Flags::QTX4A || Flags::battleEvent == Flags::THREE_PLAYER_RUSH) return;
        // The line is spoken only if spawnFoe reports a newcomer.
        if (wasp.spawnFoe(swarm, wasp.level, 0, -1, true)) Text::speech(Text::qtx2[11]);
    };
}

// Four blasts of spores, each sapping another of the heroes' strengths.
void sporeBlasts(Foe& head, int blast) {
    // The order here is the order of the blasts: 1 saps attack, 4 magic defence. A number out of
    // range is pulled to the nearer end, 0 to attack and 7 to magic defence, so the index stays
    // within 0 to 3. Four blasts of 40 make 160 when all land.
    static constexpr Stats kSapped[] = {Stats::ATTACK, Stats::MAGIC_ATTACK, Stats::DEFENCE, Stats::MAGIC_DEFENCE};
    const Stats sapped = kSapped[std::clamp(blast, 1, 4) - 1];
    magic(40).element(Element::BIO, 100).accuracy(120).debuff(sapped, -30, hard(40, 60)).on(TargetKind::ALL_ENEMY)(head);
}

void headOnHit(Foe& head) {
    if (!Options::counterAttacks) return;
    // The lowest threshold is tested first, as a head below 10 % is also below 50 %: the chance is
    // 0.2 at 60 %, 0.3 at 45 % and certain at 9 %. At 80 % or more a readied counter comes to
    // nothing, as headCounter plays no clip there.
    head.readyCounterAttack(below(head, 10) ? 1 : below(head, 50) ? 0.3 : 0.2);
}

// Unhurt, it does not answer at all.
void headCounter(Foe& head) {
    if (head.dead) return;
    // Tested before 80 % for the same reason. Both answers reach the whole row, so no target has
    // to be set.
    if (below(head, 20)) return head.animate("special4");
    if (below(head, 80)) head.animate("special3");
}

// attack3 strikes a single target, so the attacker must be picked before the clip starts; its
// blows would otherwise go to whatever target the last action left.
void tailCounter(Foe& tail) {
    if (tail.dead) return;
    FoeAI::targetLastAttackerOf(tail);
    tail.animate("attack3");
}

// The answer is a spell, so a syphoned wasp stays silent; it covers the whole row and needs no
// aim.
void redWaspCounter(Foe& wasp) {
    if (!wasp.dead && !wasp.has(Status::SYPHON)) wasp.animate("special2");
}

// ---- Records

const FoeRecord kDuneFolk = retro::commonRecord({
    .stats = {.attack = 4, .magicAttack = 4, .defence = 4, .magicDefence = 4},
    .statuses = {.burn = 0, .freeze = 0, .curse = 0, .stagger = 0, .wet = 0, .weight = 0, .weak = 0},
});

// Head and tail share this hide, so a change here reaches both.
const ElementResistances kWormHide{.fire = 0.5, .thunder = 0.5, .ice = 1.5, .earth = 0.5, .wind = 0.5, .water = 1.5};
// Shared by both wasps, which part in their extraResistance: the red one lists holy where the
// black one lists fire.
const ElementResistances kWaspShell{.fire = 1.5, .thunder = 1.3, .ice = 1.3, .earth = 0.5, .wind = 1.8, .bio = 0.5,
                                    .holy = 1.5};

// headTurn and the swarms call these foes by name, as does the rafflesia's spawnFlower for the
// wasps, so a renamed foe must be renamed there too. The head has no counterChance because
// headOnHit sets the odds at each blow, while the tail's is 1.
const FoeFamily kSandworms{kDuneFolk, {
    {.name = "ClassicSandworm", .graphicType = "ClassicSandwormMC", .graphicScale = 93, .skins = 1, .icon = 1191,
     .catchRate = Catching::SANDWORM_RATE, .boxSize = 3,
     .stats = {.HP = 2266, .accuracy = 4.4, .evade = 4},
     .hit2HP = 6,
     .elements = kWormHide,
     .statuses = {.stun = 0, .poison = 0.5, .syphon = 0.3, .dispel = 0.5, .death = 0},
     .buffs = {.all = 1.4},
     .extraResistance = {.elements = {.bio = -1}, .buffs = {.all = 1.5}},
     .rewards = {.EXP = 280, .AP = 30, .SP = 30, .gold = 350},
     .drops = {{Items::claw, 100}, {Items::claw, 100}, {Items::spike, 100}, {Items::spike, 100}, {Items::virus, 100}},
     .takeTurn = headTurn,
     .counter = headCounter,
     .onHit = headOnHit,
     .moves = {{"attack1", strike(150)},
               {"attack2", strike(200).debuff(Stats::DEFENCE, hard(-20, -30), hard(50, 100))},
               {"special1", magic(70).element(Element::WIND, 100).accuracy(150)
                                .debuff(Stats::MAGIC_ATTACK, -30, hard(50, 100)).on(TargetKind::ALL_ENEMY)},
               {"special2", magic(70).element(Element::EARTH, 100).accuracy(150)
                                .debuff(Stats::ACCURACY, -30, hard(25, 50)).on(TargetKind::ALL_ENEMY)},
               {"special3", magic(140).element(Element::BIO, 100).accuracy(120)
                                .status(Status::POISON, hard(2, 5), hard(60, 100)).on(TargetKind::ALL_ENEMY)},
               {"special4", sporeBlasts}}},

    {.name = "ClassicSandwormTail", .graphicType = "ClassicSandwormTailMC", .graphicScale = 93, .skins = 1,
     .icon = 1192, .catchRate = Catching::UNCATCHABLE, .boxSize = 2,
     .stats = {.HP = 303, .accuracy = 4, .evade = 4},
     .hit2HP = 25,
     .elements = kWormHide,
     .statuses = {.stun = 0, .poison = 0.5, .syphon = 0.3, .dispel = 0.5, .death = 0.5},
     .buffs = {.all = 1.4},
     .extraResistance = {.elements = {.bio = -1}, .buffs = {.all = 1.5}},
     .rewards = {.EXP = 17, .AP = 7, .SP = 7, .gold = 0},
     .drops = {{Items::turd, 100}, {Items::turd, 50}, {Items::turd, 25}},
     .takeTurn = tailTurn,
     .counter = tailCounter,
     .counterChance = 1,
     .moves = {{"attack1", strike(45).element(Element::EARTH, 25)},
               {"attack2", strike(60).status(Status::STUN, 2, hard(50, 100))},
               {"attack3", strike(100).split(7, 4).element(Element::EARTH, 25).accuracy(75)}}},

    {.name = "ClassicWaspRed", .graphicType = "ClassicWaspMC", .graphicScale = 73, .skins = 2, .icon = 1173,
     .catchRate = Catching::WASP_RATE, .boxSize = 2,
     .stats = {.HP = 104, .accuracy = 4, .evade = 5.5},
     .hit2HP = 35,
     .elements = kWaspShell,
     .buffs = {.all = 1.3},
     .extraResistance = {.elements = {.thunder = 1, .ice = 1, .wind = 1.3, .bio = -0.5, .holy = 1, .dark = -0.5}},
     .rewards = {.EXP = 12, .AP = 2, .SP = 2, .gold = 18},
     .drops = {{Items::butterflywing, 50}, {Items::butterflywing, 50}},
     .takeTurn = redWaspTurn,
     .counter = redWaspCounter,
     .counterChance = 0.25,
     .moves = {{"attack1", strike(38).status(Status::STUN, 1, hard(5, 20))},
               {"special1", gustThenCallWasps(magic(35).element(Element::WIND, 100)
                                                  .debuff(Stats::MAGIC_DEFENCE, hard(-20, -30), hard(50, 100)),
                                              {"ClassicWaspBlack", "ClassicWaspRed", "ClassicWaspRed"})},
               {"special2", magic(25).element(Element::BIO, 100).debuff(Stats::ACCURACY, -30, 20)
                                .on(TargetKind::ALL_ENEMY)}}},

    {.name = "ClassicWaspBlack", .graphicType = "ClassicWaspMC", .graphicScale = 73, .skins = 3, .icon = 1174,
     .catchRate = Catching::WASP_RATE, .boxSize = 2,
     .stats = {.HP = 160, .accuracy = 4, .evade = 4.5},
     .hit2HP = 40,
     .elements = kWaspShell,
     .buffs = {.all = 1.3},
     .extraResistance = {.elements = {.fire = 1, .thunder = 1, .ice = 1, .wind = 1.3, .bio = -0.5, .dark = -0.5}},
     .rewards = {.EXP = 14, .AP = 3, .SP = 3, .gold = 20},
     .drops = {{Items::claw, 30}, {Items::cactus, 25}, {Items::butterflywing, 20}, {Items::amber, 15},
               {Items::spike, 10}},
     .afterInit = [](Foe&) { retro::bringBackground(Flags::TWO_PLAYER_RUSH, Backgrounds::QTX2_SANDWORM); },
     .takeTurn = blackWaspTurn,
     .counter = retro::counter("special1"),
     .counterChance = 0.33,
     .moves = {{"attack1", strike(42)},
               {"attack2", strike(20).accuracy(90).status(Status::POISON, 3, hard(25, 50))},
               {"special1", gustThenCallWasps(magic(35).element(Element::WIND, 100)
                                                  .debuff(Stats::DEFENCE, hard(-20, -30), hard(50, 100)),
                                              {"ClassicWaspBlack", "ClassicWaspBlack", "ClassicWaspRed"})}}},
}};

// ---- Clips

Step line(int number) { return say("qtx2", number); }

// Played at frame 101 of the head's death, just before dead(); the tail dies without it.
const Step kMedal = [](TargetMC&) { Battle::extremeMedal(); };

// The head swallows its target whole for a moment, and lets it go with the blow.
Step swallowTarget(bool swallowed) {
    // The target is looked up when the frame plays, not when the step is made: the clip table is
    // built once and has to serve whichever hero is attacked.
    return [swallowed](TargetMC&) {
        const Ptr<Target> target = Battle::action.target;
        if (target && target->graphic && target->graphic->activeMC) target->graphic->activeMC->visible = !swallowed;
    };
}

// For special4, which the head plays on its turn below 40 % or as a counter below 20 %. special3
// has the same lines without 20.
const Step kDesperateLines = foeOnly(line(16), line(17), line(18), line(20), line(19));

// attack2 hides its target at frame 27 and shows it again at 55 together with the blow; the two
// calls belong together, or the hero stays invisible. special4 hands over 1 to 4 at frames 23, 27,
// 31 and 35, the numbers by which sporeBlasts picks the strength to sap.
const ClipFamily kHeadClips{"ClassicSandwormMC", {
    {"attack1", at(9, approach(25, 12)), at(15, swapLayer()), at(24, ownerMove()), at(35, goHome(24)),
                at(47, resetLayer()), at(66, k())},
    {"attack2", at(9, approach(-10, 12)), at(16, swapLayer()), at(27, swallowTarget(true), shake("small")),
                at(34, foeOnly(line(15))), at(55, swallowTarget(false), ownerMove()), at(59, goHome(24)),
                at(71, resetLayer()), at(91, k())},
    {"special1", at(14, shake("small")), at(31, ownerMove()), at(33, foeOnly(line(14))), at(36, k())},
    {"special2", at(14, shake("small")), at(34, ownerMove()), at(51, k())},
    {"special3", at(29, either(isSummon(), line(22), foeOnly(line(16), line(17), line(18), line(19)))),
                 at(31, ownerMove()), at(58, k())},
    {"special4", at(6, summonOnTop()),
                 at(23, either(isSummon(), effectOf("ClassicSandworm", 1, 1), ownerMove({}, 1))),
                 at(27, either(isSummon(), effectOf("ClassicSandworm", 1, 2), ownerMove({}, 2))),
                 at(31, either(isSummon(), effectOf("ClassicSandworm", 1, 3), ownerMove({}, 3))),
                 at(33, either(isSummon(), line(22), kDesperateLines)),
                 at(35, either(isSummon(), effectOf("ClassicSandworm", 1, 4), ownerMove({}, 4))), at(58, k())},

    {"intro", label(10, "intro2"), at(16, summonOnly(hidePlayers())), at(24, shake("big")), at(39, foeOnly(line(12))),
              at(40, retro::summonLine()), at(41, k())},
    {"stand", at(1, stand()), at(47, ks())},
    {"hit1", at(21, k())},
    {"hit2", at(28, k())},
    {"evade", at(22, k())},
    {"die", at(1, shake("small")), at(2, dropItems()), at(16, shake("small")), at(37, foeOnly(line(21))),
            at(101, kMedal), at(108, dead())},
    {"flee", at(29, summonOnly(showPlayers())), at(42, flee())},
}};

// A clip without an owner counts as not dead, so it runs on to flee().
bool tailIsDead(TargetMC& clip) { return clip.self && clip.self->dead; }


// attack1 strikes at frames 47 and 60, 2 * 45 = 90 in all. attack3 has four plain frames and three
// extraBlow frames between them, seven blows with the multi-hit option and four without; split(7,
// 4) in the record must keep to these counts.
const ClipFamily kTailClips{"ClassicSandwormTailMC", {
    {"attack1", at(43, approach(-70, 1), swapLayer()), at(47, ownerMove(), shake("small")), at(59, shake("small")),
                at(60, ownerMove()), at(80, goHome(1), resetLayer()), at(84, shake("small")), at(112, k())},
    {"attack2", at(43, approach(70, 1), swapLayer()), at(47, shake("small")), at(59, ownerMove()),
                at(89, goHome(1), resetLayer()), at(93, shake("small")), at(121, k())},
    {"attack3", at(45, approach(0, 1), swapLayer()), each({53, 68, 84, 103}, ownerMove()),
                each({60, 76, 93}, retro::extraBlow(ownerMove())), at(119, goHome(1), resetLayer()),
                at(123, shake("small")), at(151, k())},
    // The tail sinks when it dies and burrows away when it leaves: one clip, which stops at the sinking if it is dead.
    {"die", at(16, when(tailIsDead, dropItems())), at(42, when(tailIsDead, dead())), at(43, flee())},
    {"flee", at(16, when(tailIsDead, dropItems())), at(42, when(tailIsDead, dead())), at(43, flee())},
    {"intro", at(56, shake("small")), at(84, k())},
    {"stand", at(1, stand()), at(38, ks())},
    {"hit1", at(24, k())},
    {"hit2", at(27, k())},
    {"evade", at(18, k())},
}};

// Both wasps use these clips, and ownerMove plays the move of the wasp that owns the clip:
// special1 saps magic defence for the red one, defence for the black. The random delay keeps a
// swarm out of step, with intro2 just behind it at 23.
const ClipFamily kWaspClips{"ClassicWaspMC", {
    {"attack1", at(1, approach(10, 12)), at(8, swapLayer()), at(16, ownerMove()), at(21, goHome(24)),
                at(32, resetLayer()), at(45, k())},
    {"attack2", at(1, approach(10, 12)), at(8, swapLayer()), each({16, 21, 31}, ownerMove()), at(34, goHome(24)),
                at(45, resetLayer()), at(58, k())},
    {"special1", at(24, either(isSummon(), effectOf("ClassicWaspBlack"), ownerMove())), at(27, foeOnly(line(9))),
                 at(39, k())},
    {"special2", at(13, summonOnTop()), at(32, either(isSummon(), effectOf("ClassicWaspRed"), ownerMove())),
                 at(42, k())},

    {"intro", at(1, randomDelay(22)), label(23, "intro2"), at(49, retro::summonLine()), at(50, foeOnly(line(8))),
              at(52, k())},
    {"stand", at(1, stand()), at(36, ks())},
    {"hit1", at(1, sound("wasphit")), at(20, k())},
    {"hit2", at(1, sound("wasphit")), at(26, k())},
    {"evade", at(20, k())},
    {"die", at(1, sound("wasphit")), at(2, dropItems()), at(16, foeOnly(line(10))), at(39, dead())},
    // A wasp that a skill talked into giving up leaves like any foe; only a summoned one hands over to its next act.
    {"flee", at(28, either(isSummon(), k(), flee()))},
}};

// ---- Looks

const FoeLook kHeadLook{"ClassicSandwormMC", {.rig = "foes/retro_sandworm", .species = {"head"}, .palettes = {"sand"}}};
// Uses the same rig as the head; only the species tells them apart.
const FoeLook kTailLook{"ClassicSandwormTailMC", {.rig = "foes/retro_sandworm", .species = {"tail"},
                                                  .palettes = {"sand"}}};
// Skins count from one and the wasps have 2 and 3, so "none" must keep the first place in both
// lists.
const FoeLook kWaspLook{"ClassicWaspMC", {
    .rig = "foes/retro_wasp",
    .species = {"none", "red", "black"},
    .palettes = {"none", "fire", "shadow"},
}};

}  // namespace
}  // namespace vm::family
