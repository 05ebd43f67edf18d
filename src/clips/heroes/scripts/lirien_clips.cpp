/*
 * Lays out Lirien's clips frame by frame, for the hero, for the foe she is in her story battle,
 * and for her double as a foe or a summon. Conditions give each of them a different action at the
 * same frame. Clips also chain through animate(): a summon can go from equip into magic4, and a
 * double on the foes' side from magic4 into magic1.
 */
#include "battle/battle.h"
#include "clips/heroes/hero_script.h"
#include "progress/medals.h"
#include "shell/global.h"

namespace vm {
namespace {

using namespace script;

constexpr int kHero = Hero::LIRIEN;

const Step kRustle = armorSound(kHero);
const Step kHum = elementSound();

// intro and dragin both begin by saying who she is, because conditions and remarks depend on it. A
// summon hides the players at intro frame 20 and shows them again at flee frame 12, so neither
// step can go without the other.
const HeroClips kComingsAndGoings{"Lirien", {
    {"intro", at(1, becomeHero(kHero)), at(14, kRustle), at(17, when(rematch(), say("evilLirz", 17))),
        at(18, when(storyFoe(), say("lirien", 1))),
        at(20, remark(Text::equip, kHero), when(isSummon(), hidePlayers())), at(21, remark(Text::backupIn, kHero)),
        at(31, when(isSummon(), say("evilLirz", 7)), when(foeIn(Flags::EVIL_LIRIEN), say("evilLirz", 8))),
        at(32, when(steppingIntoTheRing, say("arena", 1))),
        at(34, when(isSummon(), stop()), k())},
    {"stand", label(2, "stand"), at(2, standAs(kHero))},
    {"jump1", at(1, aimAtMiddle()), at(8, move(-90, 12)), at(20, kRustle), at(28, skillAfterJump())},
    {"jump2", at(8, goHome(12)), at(20, kRustle), at(28, drainEnd())},
    {"dragin", at(1, carriedHero(kHero)), at(7, pickGrave()), at(30, done())},
    {"dragout", at(1, setSkin(16)), at(64, draggedOff())},
    {"flee", at(2, remark(Text::backupOut, kHero)), at(3, remark(Text::flee, kHero)),
        at(12, when(isSummon(), showPlayers())), at(21, leave())},
    {"cheer", at(38, done())},
    {"heal", at(1, sound("bigheal")), at(33, k())},
    {"revive", at(1, sound("bigheal")), at(14, remark(Text::revive, kHero)), at(47, k())},
    {"die", at(1, pickDeathFace(2, 13), sound("bighit"), when(ownerIsFoe(), whiteFlash())), at(2, pickGrave(1, 8)),
        at(7, remark(Text::death, kHero)), at(9, when(storyFoe(), say("lirien", 9))), at(23, wakeNestedAnimations()),
        at(42, dead())},
    {"die2", at(1, sound("lilhit"), whiteFlash()), at(7, say("evilLirz", 6)), at(325, dropItems()),
        at(345, doubleBeaten(Medals::burnTheWitch, Flags::EVIL_LIRZ_DEFEATED)), at(355, dead())},
}};

// The story foe says the same line after either hit, at frame 5 or 21. hit2 has no k() and ends
// through getHit2(). defend sets Global::circle in a lambda, so that it happens when the clip
// plays and not while the table is built.
const HeroClips kReactions{"Lirien", {
    {"hit1", at(1, sound("lilhit")), at(2, remark(Text::hit, kHero)), at(5, when(storyFoe(), say("lirien", 5))),
        at(30, k())},
    {"hit2", at(1, sound("bighit")), at(2, remarkOnAnyone(Text::bigHit, kHero)), at(21, when(storyFoe(), say("lirien", 5))),
        at(22, getHit2())},
    {"defend", at(1, [] { Global::circle = 1; }), at(14, kHum), at(31, ownerMove()), at(46, k())},
    {"defhit", at(1, sound("defhit"), showCircle()), at(21, k())},
    {"evade", at(19, k())},
    {"freeze", at(1, turnToIce()), at(20, frozen())},
    {"unfreeze", at(21, k())},
}};

// In equip a summon keeps its gear. The foes are counted at frame 46: with 4 or more a summon
// changes to magic4, with 3 it goes on to k() at 47.
const HeroClips kItems{"Lirien", {
    {"itemeat", at(43, remark(Text::eat, kHero)), at(52, ownerMove("eatItem"))},
    {"itemcatch", at(37, remark(Text::eat, kHero)), at(50, ownerMove("eatItem"))},
    {"itempass", at(27, ownerMove("passItem")), at(29, k())},
    {"itemthrow", at(22, ownerMove("throwItem")), at(27, k())},
    {"equip", at(1, showCircle()), at(20, unless(isSummon(), changeEquips())), at(21, kRustle),
        at(34, remark(Text::equip, kHero)),
        at(46, when(isSummon() && [] { return Battle::foeCount() > 3; }, animate("magic4"))), at(47, k())},
}};

// attack1 glides for 16 frames from frame 8 and strikes at 23; the way back from 32 is over by 48,
// before finish() at 54. In magic4 a summon makes no move, and at frame 37 isSummon() is asked
// before isZombie(), so that a summon gets k() there and does not run into magic1. The story foe's
// move in magic5 is the one named magic4.
const HeroClips kAttacks{"Lirien", {
    {"attack1", at(8, stepUp(45, 16)), at(14, swapLayer()), at(20, weaponSound(kHero)), at(23, ownerMove()),
        at(31, unless(storyFoe(), followUp(5))), at(32, goHome(16)),
        at(40, when(ownerIsHero(), say("lirzSkills", 3, 4)), resetLayer()), at(54, finish())},
    {"magic1", at(1, showCircle()), at(10, kHum), at(39, either(isSummon(), summonEffect(), castOrMove())), at(66, k())},
    {"magic2", at(1, showCircle()), at(12, kHum), at(48, castOrMove()), at(62, k())},
    {"magic3", at(1, showCircle()), at(8, kHum), at(28, castSpell()), at(36, k())},
    // The double calls for help with this, and goes on to shield her side.
    {"magic4", at(1, showCircle()), at(8, kHum), at(27, unless(isSummon(), castOrMove())),
        at(37, either(isSummon(), k(), when(isZombie(), animate("magic1")))), at(38, k())},
    {"magic5", at(1, showCircle()), at(8, kHum), at(29, either(storyFoe(), ownerMove("magic4"), castOrMove())),
        at(41, k())},
    {"magic6", at(1, showCircle()), at(10, kHum), at(38, castOrMove()), at(50, k())},
    // The double readies fire, or light, for her next turn.
    {"special3", at(1, showCircle()), at(14, kHum), at(66, ownerMove()), at(69, k())},
    {"special4", at(1, showCircle()), at(14, kHum), at(65, ownerMove()), at(69, k())},
    {"unleash", at(40, k())},
}};

}  // namespace
}  // namespace vm
