/*
 * Builds the tables of timed steps that play Tovrek's figure, whether a hero, a foe or a summon
 * owns it. An entry pairs an action's name with steps set on numbered frames, and the conditions
 * are lambdas tested when a step runs, so one table serves the different owners. Speeches hang on
 * the battle event, on hit points and on the foe's textCount. Blows go out through ownerMove() or
 * castOrMove(), and a clip hands over by an ending such as k(), by animate() to another action, or
 * by the move it performs last. Two-part actions rest on shared state: the CHARGE status and
 * Battle::finalHit.
 */
#include "battle/battle.h"
#include "battle/foe.h"
#include "clips/heroes/hero_script.h"
#include "progress/medals.h"
#include "shell/global.h"
#include "skills/spells.h"

namespace vm {
namespace {

using namespace script;

constexpr int kHero = Hero::TOVREK;

const Step kClank = voice("evilTovrek1");
const Step kWhirr = voice("evilTovrek2");
const Step kWindUp = voice("evilTovrek3");
const Step kHiss = voice("evilTovrek4");
const Step kShot = weaponSound(kHero);
const Step kRustle = armorSound(kHero);

const Condition kLastBattle = inBattleEvent(Flags::TOVREK_BATTLE_3);
// Takes in the last battle as well, so lines hung on this can be asked for in both fights. Lines
// meant for one fight need their own inBattleEvent() test.
const Condition kStoryBattle = inBattleEvent(Flags::TOVREK_BATTLE_2) || kLastBattle;
// Read in both jumps. jump1 puts the figure on top at frame 16 and jump2 takes it down at its own
// frame 16, so the two tests have to stay alike or the figure keeps the wrong depth.
const Condition kHyperbeam = [] { return Battle::action.skill == Spells::hyperbeam; };
// zombieMode is tested first, so for a double the status is never looked at. Another clip must
// have an owner here, since self is read without a test.
const Condition kCharged = [](TargetMC& clip) { return clip.zombieMode || clip.self->has(Status::CHARGE); };

// The foe has got further than this with its speeches.
Condition saidMoreThan(int count) {
    // A clip with no owner, or one owned by a hero, gives false. The comparison is strict:
    // saidMoreThan(4) first holds at a textCount of 5.
    return [count](TargetMC& clip) { return clip.self && clip.self->asFoe() && clip.self->asFoe()->textCount > count; };
}

// A summon hides the party at frame 18 of intro, and flee shows it again at frame 19, so the two
// must stay a pair. In die2, frames 80 to 88 repeat while checkBusy() is above 1, which holds back
// the explosion at 129 until the stage has quietened. Items drop at 359 and doubleBeaten() runs at
// 378, both ahead of dead() at 383; keep them in front of that ending.
const HeroClips kComingsAndGoings{"Tovrek", {
    {"intro", at(1, becomeHero(kHero)), at(12, kHiss, kRustle), at(18, when(isSummon(), hidePlayers())),
        at(22, remark(Text::equip, kHero)), at(23, remark(Text::backupIn, kHero)),
        at(25, when(rematch(), say("evilTovrek", 14))),
        at(26, when(inBattleEvent(Flags::TOVREK_BATTLE_2), say("tovrek", 1))),
        at(27, when(isSummon(), say("evilTovrek", 7)), when(foeIn(Flags::EVIL_TOVREK), say("evilTovrek", 8)),
               when(steppingIntoTheRing, say("arena", 2))),
        at(28, k())},
    {"stand", label(2, "stand"), at(2, standAs(kHero))},
    {"jump1", at(1, aimAtMiddle()), at(10, move(0, 12)), at(16, when(kHyperbeam, putOnTop())), at(22, kRustle),
        at(29, skillAfterJump())},
    {"jump2", at(10, goHome(12)), at(16, when(kHyperbeam, putOnTop(false))), at(22, kRustle), at(30, drainEnd())},
    {"dragin", at(1, carriedHero(kHero), pickGrave()), at(43, done())},
    {"dragout", at(68, draggedOff())},
    {"flee", at(1, kWhirr), at(2, remark(Text::backupOut, kHero)), at(3, remark(Text::flee, kHero)), at(12, kClank),
        at(19, when(isSummon(), showPlayers())), at(28, leave())},
    {"cheer", at(31, done())},
    {"heal", at(1, sound("bigheal")), at(35, k())},
    {"revive", at(1, sound("bigheal")), at(18, remark(Text::revive, kHero)), at(38, k())},
    {"die", at(1, sound("bighit"), pickDeathFace(1, 12), when(ownerIsFoe(), whiteFlash())), at(4, pickGrave()),
        at(7, remark(Text::death, kHero)),
        at(19, when(inBattleEvent(Flags::TOVREK_BATTLE_2), say("tovrek", 5)),
               when(kLastBattle && [] { return Battle::foeCount() > 1; }, say("tovrek", 22))),
        at(31, dead())},
    // The double waits for quiet, then blows up in the party's faces.
    {"die2", at(1, shake("small"), whiteFlash()), each({1, 26, 55}, voice("evilTovrekHit2")),
        each({27, 56, 301}, shake("small")), at(64, voice("evilTovrekHit1")), at(78, say("evilTovrek", 6)),
        label(80, "die3"), at(88, waitAt("die3")), at(129, ownerMove("deathExplosion")), at(359, dropItems()),
        at(378, doubleBeaten(Medals::twistedMetal, Flags::EVIL_TOVREK_DEFEATED)), at(383, dead())},
}};

const HeroClips kReactions{"Tovrek", {
    {"hit1", at(1, either(isZombie(), sound("evilTovrekHit1"), sound("lilhit"))), at(2, remark(Text::hit, kHero)),
        at(10, when(foeIn(Flags::EVIL_TOVREK), say("evilTovrek", 9),
                                               when(hpBelow(70), say("evilTovrek", 11)),
                                               when(hpBelow(40), say("evilTovrek", 13)))),
        at(13, when(kStoryBattle && saidMoreThan(4), say("tovrek", 6, 7)),
               when(kLastBattle, when(hpBelow(50), say("tovrek", 25)),
                                 when(saidMoreThan(2), say("tovrek", 27)),
                                 when(saidMoreThan(3), say("tovrek", 28)))),
        at(30, k())},
    {"hit2", at(1, sound("bighit")), at(2, remarkOnAnyone(Text::bigHit, kHero)),
        at(3, when(kStoryBattle, say("tovrek", 9, 10))), at(23, getHit2())},
    {"defend", at(11, kRustle), at(14, ownerMove()), at(43, k())},
    {"defhit", at(1, sound("defhit")), at(21, k())},
    {"evade", at(1, kClank), at(10, kWhirr), at(23, k())},
    {"freeze", at(1, turnToIce()), at(19, frozen())},
}};

// itemeat and itemcatch have no ending of their own: the eatItem move comes last and has to carry
// the action on. In equip a double performs equip1 where other figures run changeEquips().
const HeroClips kItems{"Tovrek", {
    {"itemeat", at(33, remark(Text::eat, kHero)), at(42, ownerMove("eatItem"))},
    {"itemcatch", at(34, remark(Text::eat, kHero)), at(43, ownerMove("eatItem"))},
    {"itempass", at(23, ownerMove("passItem")), at(33, k())},
    {"itemthrow", at(21, ownerMove("throwItem")), at(30, k())},
    {"equip", at(1, kWhirr), at(11, either(isZombie(), ownerMove("equip1"), changeEquips())), at(12, kRustle),
        at(19, kHiss), at(24, remark(Text::equip, kHero)), at(35, k())},
}};

// Blows before the last one in a chain are mostly wrapped in partial(), which clears finalHit
// first. attack5 shows the count: five partial blows from 38 to 66 and a plain one at 73 make six.
// In special1 an uncharged hero performs charge at 57 and leaves through jump2 at 72, before the
// beam at 73; a charged one jumps straight to special2 and loses the status. The beam then strikes
// at 114, and with multihits on also at 117 and 120. jump2 closes the hero's turn, as it runs
// drainEnd().
const HeroClips kAttacks{"Tovrek", {
    // A whack with the barrel, and a shot on the way back.
    {"attack1", at(8, approach(-40, 12)), at(14, swapLayer()), at(22, partial(ownerMove()), makeMagic("EffectElement")),
        at(27, goHome(12), kShot), at(28, ownerMove(), makeMagic("EffectElement2")), at(30, say("tovrekSkills", 40)),
        at(32, bonus(2.5)), at(33, resetLayer()), at(47, closing())},
    // Crush.
    {"attack2", at(12, approach(-40, 12)), at(18, swapLayer()), at(24, makeMagic("EffectElement3")), at(26, ownerMove()),
        at(27, shake("big")), at(31, bonus()), at(32, goHome(12)), at(34, say("tovrekSkills", 4, 5)),
        at(37, resetLayer()), at(51, closing())},
    // Snipe: the sights' own clip strikes.
    {"attack3", at(1, kHiss), at(7, setXY(), makeMagic("Snipe")), at(27, kClank, kShot),
        at(29, makeMagic("EffectElement2")), at(31, when(ownerIsHero(), bonus())), at(37, kWhirr),
        at(50, finishDraining())},
    // Two shots; the double turns to another hero between them.
    {"attack4", at(1, kWhirr), each({14, 22}, setXY(), makeMagic("Snipe2"), kClank, kShot),
        at(16, unless(isZombie(), notFinal()), ownerMove()), at(19, when(isZombie(), ownerMove("attack4b"))),
        at(24, ownerMove()), at(25, when(ownerIsHero(), say("tovrekSkills", 3, 2, 11))), at(27, bonus(1.5)),
        at(35, kWhirr), at(49, finishDraining())},
    // A volley of six.
    {"attack5", at(1, kWhirr), at(8, kHiss), at(20, kWindUp), at(36, when(ownerIsHero(), say("tovrekSkills", 14))),
        each({36, 43, 50, 57, 64, 71}, kClank, kShot), each({38, 45, 52, 59, 66}, partial(ownerMove())),
        at(73, ownerMove()), at(76, bonus()), at(77, when(ownerIsHero(), say("tovrekSkills", 12, 13))), at(82, kWhirr),
        at(95, finishDraining())},
    // A call on the radio.
    {"magic1", at(1, kClank), at(36, either(isSummon(), summonEffect(), castOrMove())), at(41, kWhirr), at(54, k())},
    {"magic2", at(1, kClank), at(13, unless(isSummon(), castOrMove())), at(32, kWhirr), at(42, k())},
    {"magic3", at(25, shake("tiny")), at(28, castSpell()), at(51, k())},
    // He holds this pose, still busy, until the skill's clip brings the party back.
    {"magic4", at(25, castSpell()), at(26, stop())},
    {"shoot1", at(1, kClank), at(8, kWhirr), at(32, kWindUp), at(34, kShot), at(35, castOrMove()), at(47, kHiss),
        at(65, k())},
    {"shoot2", at(42, kShot), at(43, castOrMove(), shake("tiny")), at(77, k())},
    // The beam: one turn to charge it, the next to fire. The double needs no charge.
    {"special1",
        at(1, when(kCharged, jumpTo("special2"), [](TargetMC& clip) { clip.self->status[Status::CHARGE] = 0; }), kClank),
        at(54, makeMagic("WhiteFlash")), at(56, shake("tiny")), at(57, ownerMove("charge")),
        at(58, when(ownerIsHero(), say("tovrekSkills", 7))), at(72, animate("jump2")),
        label(73, "special2"), at(73, kClank), at(80, when(isZombie(), [] { Global::element = Element::DARK; }), kHiss),
        each({91, 104, 113}, makeMagic("WhiteFlash")), at(92, shake("tiny")), at(104, kShot), each({106, 115}, shake("big")),
        at(114, when(multihits(), notFinal()), ownerMove("hyperbeam")), at(117, extraHit(ownerMove("hyperbeam"))),
        at(120, when(multihits(), ownerMove("hyperbeam"))), at(132, when(ownerIsHero(), say("tovrekSkills", 8, 9, 43))),
        at(137, kHiss), at(149, either(isZombie(), k(), animate("jump2")))},
    // The double's barrage, and its blast of steam.
    {"special3", at(1, kClank), each({23, 26, 33, 36}, when(multihits(), shake("tiny"), partial(ownerMove()))),
        at(30, shake("tiny"), partial(ownerMove())), at(40, shake("tiny"), ownerMove()), each({22, 29, 39}, kShot),
        at(48, kWhirr), at(58, k())},
    {"special4", at(1, kClank), at(23, shake("big")), at(31, ownerMove()), at(39, ownerMove("special4b"), kWhirr),
        at(43, when(foeIn(Flags::EVIL_TOVREK), say("evilTovrek", 12))), at(60, k())},
}};

}  // namespace
}  // namespace vm
