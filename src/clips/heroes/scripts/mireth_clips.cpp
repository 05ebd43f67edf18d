/*
 * Sets out Mireth's clips frame by frame, for the hero, for the story foe who can give up, and for
 * the double. Conditions choose sounds, lines and moves while a clip runs, and the double's second
 * moves in shoot1 and itemthrow come one frame before k(). Some clips pass on through animate():
 * equip into defend for the double, shoot5 into intro for whoever plays it.
 */
#include "battle/battle.h"
#include "battle/target.h"
#include "clips/heroes/hero_script.h"
#include "progress/medals.h"

namespace vm {
namespace {

using namespace script;

constexpr int kHero = Hero::MIRETH;

const Step kTwang = weaponSound(kHero);
const Step kRustle = armorSound(kHero);
// The test is made each time the step plays, so one step serves both the double and the others.
const Step kWhistle = either(isZombie(), sound("178"), sound("177"));

// Asked of the figure whose clip is running, so a surrender in mid-battle counts from then on.
const Condition kSurrendered = [](TargetMC& clip) { return clip.self->has(Status::SURRENDER); };

template <class... Lines>
Step herLines(Lines... lines) {
    // Passes the line numbers straight on: herLines(3, 6) is say("mirethSkills", 3, 6) for a hero
    // and nothing for anyone else.
    return when(ownerIsHero(), say("mirethSkills", lines...));
}

// Medals::firewood can come from two clips: from flee at frame 33 once she has surrendered, or
// from die at 39, where Battle::bossDefeated() is also called before dead() at 40. The double's
// die2 gives demonHunter instead. A summon's hidePlayers() and showPlayers(), at frame 17 of intro
// and of flee, belong together.
const HeroClips kComingsAndGoings{"Mireth", {
    {"intro", at(1, becomeHero(kHero)), at(12, kRustle), at(14, remark(Text::equip, kHero)),
        at(15, when(rematch(), say("evilMireth", 14)), remark(Text::backupIn, kHero)),
        at(16, when(storyFoe(), say("mireth", 1))), at(17, when(isSummon(), hidePlayers())),
        at(25, when(isSummon(), say("evilMireth", 7)), when(foeIn(Flags::EVIL_MIRETH), say("evilMireth", 8))),
        at(27, when(steppingIntoTheRing, say("arena", 3))), at(28, k())},
    {"stand", label(2, "stand"), at(2, standAs(kHero))},
    {"jump1", at(1, aimAtMiddle()), at(9, move(-90, 12)), at(21, kRustle), at(28, skillAfterJump())},
    {"jump2", at(9, goHome(12)), at(21, kRustle), at(28, drainEnd())},
    {"dragin", at(1, carriedHero(kHero)), at(6, pickGrave()), at(62, done())},
    {"dragout", at(1, setSkin(10)), at(63, draggedOff())},
    // As a foe she is gone for good only if she has given up; otherwise she waits off stage, still busy.
    {"flee", at(2, remark(Text::backupOut, kHero)), at(3, remark(Text::flee, kHero)),
        at(17, when(isSummon(), showPlayers())),
        at(33, when(ownerIsFoe(), either(kSurrendered, all(unless(isZombie(), award(Medals::firewood)), flee()), stop())),
               when(isSummon(), k())),
        at(34, leave())},
    {"cheer", at(35, done())},
    {"heal", at(1, sound("bigheal")), at(33, k())},
    {"revive", at(1, sound("bigheal")), at(20, remark(Text::revive, kHero)), at(47, k())},
    {"die", at(1, pickDeathFace(20, 32), sound("bighit"), when(ownerIsFoe(), whiteFlash())), at(2, pickGrave()),
        at(17, remark(Text::death, kHero)), at(20, when(storyFoe(), say("mireth", 14))),
        at(39, when(ownerIsFoe(), award(Medals::firewood), [] { Battle::bossDefeated(); })), at(40, dead())},
    {"die2", at(1, whiteFlash()), at(16, say("evilMireth", 6)), at(189, dropItems()),
        at(210, doubleBeaten(Medals::demonHunter, Flags::EVIL_MIRETH_DEFEATED)), at(226, dead())},
}};

// A summon makes no move in defend, and is ruled out before the test for the double. The double
// also gets here from equip, so its defend1 move can follow an equip1.
const HeroClips kReactions{"Mireth", {
    {"hit1", at(1, sound("lilhit")), at(2, remark(Text::hit, kHero)), at(30, k())},
    {"hit2", at(1, sound("bighit")), at(2, remarkOnAnyone(Text::bigHit, kHero)), at(24, getHit2())},
    {"defend", at(12, kRustle), at(16, unless(isSummon(), either(isZombie(), ownerMove("defend1"), ownerMove()))),
        at(44, k())},
    {"defhit", at(1, sound("defhit")), at(20, k())},
    {"evade", at(19, k())},
    {"freeze", at(1, turnToIce()), at(20, frozen())},
}};

// In equip the double makes its equip1 move at frame 14 and changes to defend at 31, where k()
// stands at frame 44; the others reach k() here at 32.
const HeroClips kItems{"Mireth", {
    {"itemeat", at(44, remark(Text::eat, kHero)), at(52, ownerMove("eatItem"))},
    {"itemcatch", at(39, remark(Text::eat, kHero)), at(53, ownerMove("eatItem"))},
    {"itempass", at(18, ownerMove("passItem")), at(30, k())},
    {"itemthrow", at(18, ownerMove("throwItem")), at(27, when(isZombie(), ownerMove("throwItemb"))), at(28, k())},
    {"equip", at(11, either(isZombie(), sound("178"), sound("176"))),
        at(14, either(isZombie(), ownerMove("equip1"), changeEquips())), at(27, remark(Text::equip, kHero)),
        at(31, when(isZombie(), animate("defend"))), at(32, k())},
}};

// The glides land with the blows: 12 frames from frame 9 bring attack1 to its hit at 21, and 13
// frames bring attack2 to its hit at 22. In magic3 a foe makes the move named shoot1. shoot5 casts
// on its first frame, long before the twang at 77, and has no k() of its own: it runs into intro,
// which has one at frame 28.
const HeroClips kAttacks{"Mireth", {
    // A cut with an arrow, and a whack with the bow.
    {"attack1", at(9, stepUp(45, 12)), at(13, swapLayer()), at(21, ownerMove(), makeMagic("EffectElement2")),
        at(24, followUp(2.5)), at(25, goHome(12)), at(27, herLines(6)), at(31, resetLayer()), at(42, finish())},
    {"attack2", at(9, stepUp(90, 13)), at(13, swapLayer()), at(20, makeMagic("EffectElement2"), kTwang),
        at(22, ownerMove(), makeMagic("EffectSmash")), at(26, goHome(13)), at(33, resetLayer()), at(44, finish())},
    {"magic1", at(14, fluteSound()), at(45, either(isSummon(), summonEffect(), castOrMove())), at(66, k())},
    {"magic2", at(10, elementSound()), at(27, castOrMove()), at(62, k())},
    {"magic3", at(12, kWhistle), at(25, castOrMove("shoot1")), at(41, k())},
    {"shoot1", at(22, kTwang), at(24, herLines(5), castOrMove()), at(36, when(isZombie(), ownerMove("shoot1b"))),
        at(37, k())},
    {"shoot2", at(18, herLines(2)), at(22, kTwang), at(24, castOrMove()), at(34, herLines(3, 6)), at(40, k())},
    {"shoot3", at(10, herLines(1)), at(33, kTwang), at(35, castOrMove()), at(51, k())},
    {"shoot4", at(19, herLines(2)), at(22, kTwang), at(26, herLines(4)), at(37, castOrMove()), at(40, k())},
    {"shoot5", at(1, castOrMove()), at(77, kTwang), at(88, animate("intro"))},
    {"special3", at(12, kWhistle), at(34, ownerOrSummon()), at(41, k())},
    {"special4", at(10, elementSound()), at(27, castOrMove()), at(62, k())},
}};

}  // namespace
}  // namespace vm
