// The one clip family of all twelve arcade bosses. Each clip serves every boss that plays it, and where looks differ a
// frame jumps to the segment of its look; the hit frames call the boss's move, or a summon's effect when a captured
// boss plays for the heroes. The drawings, one rig a boss, keep to these frames (art/poses/arcade.poses).
#include "battle/battle_stage.h"
#include "battle/battle_view.h"
#include "foes/arcade/arcade.h"
#include "shell/sfx.h"

namespace vm::family {
namespace {

using namespace arcade;

// ---- Tests

Condition look(int skin) { return skinIs(skin); }
Condition looks(std::initializer_list<int> skins) {
    return [set = std::vector<int>(skins)](TargetMC& clip) {
        return std::find(set.begin(), set.end(), clip.skin) != set.end();
    };
}
const Condition kTotomAnyLook = skinIn(kTotom, kTotomBroken);

// The boss's health, in the whole percents of its turns; never true of a summon, which has no boss behind it.
Condition hpBelow(double mark) {
    return [mark](TargetMC& clip) { return !clip.isSummon && clip.self && clip.self->getHpPercent() < mark; };
}
Condition ownerHas(Status key) {
    return [key](TargetMC& clip) { return !clip.isSummon && clip.self && clip.self->has(key); };
}
const Condition kLastFoe = [] { return Battle::foeCount() == 0; };
const Condition kOneFoeLeft = [] { return Battle::foeCount() == 1; };
const Condition kIdleFoes = [] { return Options::idleFoes; };

// ---- Steps

// The boss's own move of this name; a summon never reaches these frames.
Step blow(std::string_view move, int step = 0) { return ownerMove(move, step); }
// The same, held back from carrying its status, buffs and counter until the final blow of the series.
Step heldBlow(std::string_view move, int step = 0) { return partial(ownerMove(move, step)); }
// The boss's move, or the effect of its summon record.
Step blowOrEffect(std::string_view summon, std::string_view move, int step = 0) {
    return either(isSummon(), effectOf(summon, 1, step), ownerMove(move, step));
}

Step out(double dx, int frames, Easing easing = Ease::inOut) { return approachFacing(dx, frames, easing); }
Step home(int frames, Easing easing = Ease::inOut) { return goHome(frames, easing); }
Step inFront() { return swapLayer(true); }
Step backLayer() { return resetLayer(); }

// What the heroes say as a captured boss comes out to fight for them.
Step arrivalLines() {
    return summonOnly(say("arcade", lines::kSummonArrives),
                      unless([] { return Flags::isVideoGameBattle(); }, say("arcade", lines::kSummonAway)));
}

// A boss's own line, said only by the boss itself.
Step bossLine(int skin, std::string_view list, int line) { return when(look(skin) && !isSummon(), say(list, line)); }

// The scenery goes back to the battle's own, with the jolt of a screen switching channels.
void restoreScreen() {
    Battle::menu->resetBackground();
    Battle::shake("small");
    SFX::playSound("rbg");
}

// The first pumpkus summon after a quiet spell comes calm and leaves without a blow; one that follows it comes angry.
void pumpkusTemper(TargetMC& clip) {
    if (clip.skin != kPumpkus) return;
    if (Battle::pumpkus) {
        clip.setSkinEverywhere(kAngryPumpkus);
    } else {
        Battle::pumpkus = true;
    }
}

void markPhoenixGreeted() { Text::phoenix[0].spoken = true; }

// The maw's bite: once more for each mark of health it has passed.
void countBites(TargetMC& clip) {
    clip.loops = 0;
    if (clip.self && clip.self->getHpPercent() < 70) clip.loops = 1;
    if (clip.self && clip.self->getHpPercent() < 40) clip.loops = 2;
}
const Condition kMoreBites = [](TargetMC& clip) { return clip.skin == kMaw && clip.loops > 0; };

// The maw lunges its own length toward the heroes; a summon opens up where it is.
void lungeMark(TargetMC& clip) {
    clip.Y = clip.y;
    clip.X = clip.isSummon ? clip.x : clip.x - 120;
}

// ---- Segments by look

Step introByLook() {
    return either(kTotomAnyLook, jumpTo("intro7"),
           either(look(kMermaid), jumpTo("intro4"),
           either(look(kPhoenix), jumpTo("intro6"),
           either(isSummon() && looks({kPumpkus, kAngryPumpkus}), jumpTo("intro4"),
           either(looks({kMaw, kTreagure, kChair, kBosh, kGlob}), jumpTo("intro4"),
           either(look(kGuoye), jumpTo("intro5"),
           when(look(kRobo), jumpTo("intro3"))))))));
}

Step evadeByLook() {
    return either(kTotomAnyLook, jumpTo("evade7"),
           either(look(kMermaid), jumpTo("evade6"),
           either(look(kMaw), jumpTo("evade5"),
           either(look(kGuoye), jumpTo("evade4"),
           either(looks({kTreagure, kChair, kBosh, kGlob}), jumpTo("evade3"),
           when(look(kRobo), jumpTo("evade2")))))));
}

Step introFourLines() {
    return all(bossLine(kChair, "chair", 0), bossLine(kBosh, "bosh", 0), bossLine(kGlob, "glob", 0),
               bossLine(kTreagure, "treagure", 0), bossLine(kMermaid, "mermaid", 0), bossLine(kMaw, "maw", 0));
}

// The last words of each boss: offered in one order when it was the last foe standing, in another otherwise.
Step deathLines(int skin, std::string_view list, std::initializer_list<int> asLast, std::initializer_list<int> usual) {
    return when(look(skin), either(kLastFoe, sayLines(list, asLast), sayLines(list, usual)));
}

Step lastWords() {
    return all(deathLines(kChair, "chair", {4, 3}, {3}), deathLines(kBosh, "bosh", {4, 3}, {3}),
               deathLines(kRobo, "robo", {5, 3, 4}, {3, 4}), deathLines(kGlob, "glob", {4, 3}, {3}),
               deathLines(kSnek, "snek", {3, 2}, {2}),
               when(looks({kPumpkus, kAngryPumpkus}), either(kLastFoe, say("pumpkus", 6, 4, 5), say("pumpkus", 4, 5))),
               deathLines(kGuoye, "guoye", {5, 4}, {4}), when(look(kPhoenix) && kLastFoe, say("phoenix", 6)),
               when(looks({kTotomCracked, kTotomBroken}), either(kLastFoe, say("totom", 5, 4), say("totom", 4))),
               deathLines(kTreagure, "treagure", {3, 5, 7}, {5, 7}), when(look(kMermaid), say("mermaid", 5)),
               when(look(kMaw), say("maw", 6)));
}

// What a boss says as it runs, when it was the last one there.
Step leavingLines() {
    return all(bossLine(kChair, "chair", 4), bossLine(kBosh, "bosh", 4), bossLine(kGlob, "glob", 4),
               bossLine(kSnek, "snek", 3), bossLine(kPhoenix, "phoenix", 6), bossLine(kTreagure, "treagure", 3));
}

// clang-format off
const ClipFamily kArcadeClips{kPrefix, {
    // ---- Entrances: a random wait, a coin, then the segment of the look.
    {"intro", at(1, randomDelay(40)), at(45, foeOnly(say("arcade", lines::kCoinIn))),
              label(46, "intro2"), at(46, introByLook()),
              // The snek and a fighting pumpkus.
              at(47, summonOnly(summonEffect(3))),
              at(77, bossLine(kSnek, "snek", 0), bossLine(kPumpkus, "pumpkus", 0), arrivalLines()), at(78, k()),
              label(79, "intro3"), at(80, summonOnly(summonEffect(3))),
              at(133, bossLine(kRobo, "robo", 0), arrivalLines()), at(141, k()),
              label(142, "intro4"),
              at(144, summonOnly(Step(pumpkusTemper), summonEffect(3), when(look(kMaw), hidePlayers()))),
              at(157, when(look(kMaw), sound("introTeeth"))), at(175, introFourLines(), arrivalLines()), at(178, k()),
              label(179, "intro5"), at(179, summonOnly(summonEffect(3))),
              at(238, foeOnly(say("guoye", 0)), arrivalLines()), at(241, k()),
              label(242, "intro6"), at(242, summonOnly(effectOf("ArcadePhoenix", 3))),
              at(317, foeOnly(blow("selfBurn"))),
              at(325, bossLine(kPhoenix, "phoenix", 0), Step(markPhoenixGreeted), arrivalLines()), at(334, k()),
              label(335, "intro7"), at(335, summonOnly(summonEffect(3))),
              at(363, foeOnly(say("totom", 0)), arrivalLines()), at(364, k())},

    // ---- Resting. The chair keeps to its short loop, the mermaid now and then takes the long way round.
    {"stand", at(1, either(looks({kChair, kPhoenix, kMermaid}), jumpTo("stand2"), jumpTo("stand3")), stand()),
              each({2, 45}, unless(kIdleFoes, stop())), label(20, "stand3b"), at(42, ks()),
              label(54, "stand2"), at(54, when(look(kChair) && [] { return random01() > 0.1; }, jumpTo("stand2"))),
              at(84, when(look(kMermaid) && [] { return random01() < 0.1; }, jumpTo("stand3b"))),
              at(85, jumpTo("stand2")), label(86, "stand3"), at(149, jumpTo("stand3"))},

    {"evade", at(1, evadeByLook(), sound("arcevade")), at(16, k()),
              label(17, "evade2"), at(33, k()), label(34, "evade3"), at(48, k()), label(49, "evade4"), at(70, k()),
              label(72, "evade5"), at(85, k()), label(86, "evade6"), at(104, k()), label(105, "evade7"), at(123, k())},

    // ---- Blows taken.
    {"hit1", at(1, when(look(kMaw), part("body", "bitten")), when(look(kMermaid), sound("mermaid1")), sound("archit1")),
             at(4, bossLine(kPhoenix, "phoenix", 1)), at(22, k())},
    {"hit2", at(1, sound("archit2")), at(2, when(look(kGuoye), sound("dieBlob")), when(look(kMermaid), sound("mermaid2"))),
             at(4, bossLine(kPhoenix, "phoenix", 1)), at(30, k())},
    {"hit3", at(1, foeOnly(blow("loseBody"))), at(31, k())},
    {"freeze", at(1, sound("arcfreeze")), at(15, frozen())},
    {"heal", at(1, when(look(kMermaid), jumpTo("heal2"))), at(40, k()), label(41, "heal2"), at(80, k())},

    // ---- Going down. The maw and the mermaid pass the medal's test on a stretch of their own first.
    {"die", at(1, sound("arcdie"), when(look(kRobo), sound("hitRobbo")), when(look(kSnek), sound("hitSnek"))),
            at(2, when(look(kGlob), sound("dieGlob")), when(look(kMaw), sound("dieTeeth")),
                  when(look(kGuoye), sound("dieBlob")), when(looks({kPumpkus, kAngryPumpkus}), sound("pumpkin")),
                  when(look(kMermaid), sound("mermaid3"))),
            at(26, either(looks({kMermaid, kMaw}), jumpTo("die2"), randomDelay(16))),
            label(30, "die3"),
            at(47, when(look(kRobo), sound("dieRobbo")), when(look(kMermaid), sound("mermaid2"))),
            at(49, unless(ownerHas(Status::AUTOLIFE), dropItems())),
            at(70, lastWords()),
            at(114, when(ownerHas(Status::AUTOLIFE), blow("autorevive"), say("phoenix", 2, 4, 5))),
            at(115, dead()),
            label(116, "die2"), at(174, [] { Battle::extremeMedal(); }),
            at(179, when(look(kMermaid), jumpTo("die3"))), at(180, jumpTo("die3"))},

    // ---- Leaving: a boss that gives up, or a summon whose turn is over.
    {"flee", at(1, when(look(kGuoye), jumpTo("flee2"))),
             at(5, summonOnly(when(look(kPhoenix), say("phoenix", 10)), when(look(kTotom), say("totom", 10)),
                              when(look(kMermaid), say("mermaid", 12)), when(look(kMaw), say("maw", 10)))),
             at(35, foeOnly(when(kOneFoeLeft, leavingLines())), summonOnly(when(look(kPumpkus), say("pumpkus", 9)))),
             at(36, summonOnly(when(look(kMaw), showPlayers()),
                               either(look(kChair), Step([] { BattleStage::leaveArcadeWhenSettled = true; }), Step(restoreScreen)))),
             at(37, flee()),
             label(38, "flee2"), at(79, when(kOneFoeLeft, say("guoye", 5))),
             at(92, summonOnly(Step(restoreScreen)), flee())},

    // ---- Blows dealt.
    {"attack1", at(2, out(90, 20)), at(13, inFront()),
                at(27, blowOrEffect("ArcadeSnek", "attack1", 1)),
                at(29, either(isSummon(), effectOf("ArcadeSnek", 2), blow("attack1", 2))),
                at(31, when(look(kSnek) && hpBelow(80), say("snek", 6))),
                at(32, home(20)), at(46, backLayer()), at(57, k())},
    {"attack1b", at(1, when(look(kMaw), Step(countBites))),
                 at(2, either(looks({kTreagure, kMaw}), out(60, 20), out(10, 20))), at(13, inFront()),
                 at(28, heldBlow("attack1")), label(32, "attack1b3"), at(35, heldBlow("attack1")),
                 at(40, bossLine(kChair, "chair", 1),
                        when(kMoreBites, Step(turnToAnotherHero), jumpTo("attack1b2"))),
                 label(44, "attack1b2"), at(47, blow("attack1")),
                 at(50, when(kMoreBites, [](TargetMC& clip) { --clip.loops; }, jumpTo("attack1b3"))),
                 at(51, home(20)), at(65, backLayer()), at(76, k())},
    {"attack1c", at(8, out(90, 30)), at(21, say("phoenix", 8)), at(25, inFront()),
                 at(42, heldBlow("attack1")), at(49, blow("attack1")), at(57, home(25)), at(74, backLayer()),
                 at(95, k())},
    {"attack1t", at(2, out(150, 22)), at(13, inFront()), each({38, 42, 46}, heldBlow("attack1")),
                 at(50, blow("attack1")), at(53, say("totom", 6)), at(57, home(1, Ease::linear), backLayer()),
                 at(59, reenter())},
    {"attack2", at(12, out(-80, 14, Ease::out)), at(18, inFront()), at(26, blow("attack2")),
                at(27, out(-60, 14, Ease::out)), at(36, backLayer(), inFront()), at(41, blow("attack2")),
                at(42, home(14, Ease::out)), at(46, bossLine(kSnek, "snek", 1)), at(47, backLayer()), at(69, k())},
    {"attack2b", at(1, summonOnly(either(look(kPumpkus), jumpTo("magic2"),
                                         Step([] { Battle::action.target = Battle::randomFoe(); })))),
                 at(12, out(-80, 14, Ease::out)), at(18, inFront()),
                 each({26, 41, 56}, blowOrEffect("ArcadePumpkus", "attack2")),
                 each({27, 42}, out(-60, 14, Ease::out)), each({36, 49}, backLayer(), inFront()),
                 at(57, home(14, Ease::out)), at(61, backLayer()), at(84, k()),
                 // A calm pumpkus summon only looks on.
                 label(85, "magic2"), at(111, k())},
    {"attack3", at(31, out(0, 1, Ease::linear), inFront()), at(47, shake()), at(48, blow("attack3")),
                at(61, home(20)), at(73, backLayer()), at(87, k())},
    {"attack3b", at(37, out(0, 1, Ease::linear), inFront()), at(53, shake()), at(54, blow("attack3")),
                 at(69, home(20)), at(81, backLayer()), at(95, k())},
    {"attack4", at(2, out(90, 20)), at(13, inFront()), at(27, heldBlow("attack4", 1)), at(39, blow("attack4", 1)),
                at(51, when(ownerHas(Status::SYPHON), jumpTo("attack4skip"))),
                each({64, 67, 70, 73}, blow("attack4", 2)), at(76, blow("attack4", 3)),
                label(80, "attack4skip"), at(82, home(20)), at(96, backLayer()), at(107, k())},

    // ---- Spells.
    {"magic1", at(29, blowOrEffect("ArcadeRobo", "magic1")), at(45, k())},
    {"magic1b", at(16, blow("magic1")), at(54, k())},
    {"magic1c", at(26, either(isSummon(), jumpTo("mmm"), blow("magic1"))), label(30, "mmm"), at(84, k())},
    {"magic1d", at(31, blowOrEffect("ArcadePhoenix", "magic1")), at(41, k())},
    {"magic1m", at(16, blowOrEffect("ArcadeMermaid", "magic1")), at(51, k())},
    {"magic1t", at(21, blowOrEffect("ArcadeTotom", "magic1")), at(51, k())},
    {"magic2", at(23, blowOrEffect("ArcadeChair", "magic2")), at(39, k())},
    {"magic2c", at(19, foeOnly(blow("magic2", 1))), at(22, either(isSummon(), effectOf("ArcadeGuoye"), blow("magic2", 2))),
                at(25, foeOnly(blow("magic2", 3))), at(29, foeOnly(blow("magic2", 4))),
                at(33, foeOnly(blow("magic2", 5))), at(37, foeOnly(blow("magic2", 6))),
                at(43, foeOnly(blow("magic2", 7))), at(55, k())},
    {"magic2d", each({13, 17, 22, 29, 36, 45}, foeOnly(blow("magic2"))), at(55, k())},
    {"magic2m", each({14, 18, 23, 29}, blow("magic2")), at(35, when(hpBelow(80), blow("magic2"))),
                at(41, when(hpBelow(60), blow("magic2"))), at(48, when(hpBelow(40), blow("magic2"))), at(58, k())},
    {"magic2t", at(27, blow("magic2")), at(51, k())},
    {"magic3", at(46, blow("magic3")), at(47, k())},
    {"magic3m", at(43, foeOnly(blow("magic3"))), at(51, k())},

    // ---- Specials.
    {"special1", at(12, bossLine(kBosh, "bosh", 1), when(look(kBosh) && hpBelow(40), say("bosh", 6))),
                 at(19, either(isSummon(), effectOf("ArcadeBosh"), blow("special1", 1))),
                 at(24, foeOnly(blow("special1", 2))), at(28, foeOnly(blow("special1", 3))), at(29, k())},
    {"special2", each({43, 45, 47}, heldBlow("special2")), at(49, blow("special2")), at(54, k())},
    {"special3", at(2, out(90, 20)), at(13, inFront()),
                 at(44, blowOrEffect("ArcadeGlob", "special3", 1)), at(50, blowOrEffect("ArcadeGlob", "special3", 2)),
                 at(56, blowOrEffect("ArcadeGlob", "special3", 3)), at(62, blowOrEffect("ArcadeGlob", "special3", 4)),
                 at(68, blowOrEffect("ArcadeGlob", "special3", 5)),
                 at(71, when(look(kGlob) && !isSummon(), say("glob", 1, 5, 6, 7, 8, 9))),
                 at(74, blowOrEffect("ArcadeGlob", "special3", 6)),
                 at(82, home(20)), at(96, backLayer()), at(107, k())},
    {"special4", each({11, 15, 19, 24, 30, 37, 45, 53}, blowOrEffect("ArcadeTreagure", "special4")),
                 at(22, say("treagure", 4), summonOnly(say("treagure", 8))), at(79, k())},
    {"special5", at(1, Step(lungeMark), move(0, 12, Ease::out)), at(9, summonOnTop()),
                 at(37, blowOrEffect("ArcadeMaw", "special5")), at(54, home(12)), at(66, k())},
    {"special6", each({17, 21, 25, 35, 39, 43, 52, 56, 60}, blow("special6")), at(70, k())},
}};
// clang-format on

}  // namespace
}  // namespace vm::family
