/*
 * Schedules what happens during Dravik's clips, tying sounds, lines, glides, blows and endings to
 * frame numbers. The same clips serve the hero, a foe and a summoned double, so steps that suit
 * only one of them are wrapped in conditions, which are asked while the clip plays. Clips lead
 * into one another through animate(), and the intro's first step has to run before a condition
 * asks who is playing. The shared steps are defined above the tables because the tables are built
 * from them at program start.
 */
#include "battle/battle.h"
#include "battle/foe.h"
#include "battle/player.h"
#include "clips/heroes/hero_script.h"
#include "progress/medals.h"
#include "progress/save_data.h"
#include "items/items.h"
#include "shell/global.h"

namespace vm {
namespace {

using namespace script;

constexpr int kHero = Hero::DRAVIK;

// Only the double makes these two sounds, so they can stand in shared clips without a condition
// around them.
const Step kGrunt = voice("evilDravik1");
const Step kGrind = voice("evilDravik2");
const Step kSwing = weaponSound(kHero);
const Step kRustle = armorSound(kHero);

// The count is fixed when the table is built, but the tally is read at each check: with 8 foes
// defeated, foesDefeated(8) holds and foesDefeated(15) does not yet.
Condition foesDefeated(int count) {
    return [count] { return SaveData::foesDefeated >= count; };
}

// A steal that missed leaves the foe open to another try.
void markRobbedFoe(TargetMC& clip) {
    if (clip.self->drainableDamage == 0 || !Battle::action.target) return;
    // A target that is not a foe gives null here, and then there is nothing to mark.
    if (const Ptr<Foe> foe = Battle::action.target->asFoe()) foe->stolenFrom = true;
}

// becomeHero() comes first, since later frames ask whether a foe or a summon is playing. The
// lambdas read Global and Flags when their frame comes, not once while the table is built. A
// summon hides the players at intro frame 21 and brings them back at flee frame 13, so those two
// steps must stay a pair. jump1 takes him to the middle for the skill, and jump2 takes him home
// again. In die2 the items come at frame 146 and the medal and flag at 165, ahead of dead() at
// 175.
const HeroClips kComingsAndGoings{"Dravik", {
    {"intro", at(1, becomeHero(kHero)), at(11, kGrunt), at(13, kRustle),
        at(14, when([] { return Global::catchTip; }, say("tips", 5)),
               when([] { return Flags::TANK_DEFEATED.quantity != 0; }, say("tips", 6)),
               when(foesDefeated(15), say("tips", 23)),
               remarkOnAnyone(Text::equip, kHero), remarkOnAnyone(Text::backupIn, kHero), kGrind),
        at(18, when(rematch(), say("evilDravik", 15))),
        at(21, when(isSummon(), hidePlayers())),
        at(30, when(steppingIntoTheRing, say("arena", 0))),
        at(31, when(isSummon(), say("evilDravik", 7)), when(ownerIsFoe(), say("evilDravik", 8))),
        at(32, when(foesDefeated(8), say("tips", 3))),
        at(35, finishDraining())},
    {"stand", label(2, "stand"), at(2, standAs(kHero))},
    {"jump1", at(2, aimAtMiddle()), at(10, move(0, 12)), at(22, kRustle), at(29, skillAfterJump())},
    {"jump2", at(10, goHome(12)), at(22, kRustle), at(30, drainEnd())},
    {"dragin", at(1, pickGrave()), at(59, done())},
    {"dragout", at(67, draggedOff())},
    {"flee", at(3, remarkOnAnyone(Text::backupOut, kHero)), at(4, remarkOnAnyone(Text::flee, kHero)), at(7, kGrind),
        at(13, when(isSummon(), showPlayers())),
        at(21, leave())},
    {"cheer", at(29, done())},
    {"heal", at(2, sound("bigheal")), at(36, k())},
    {"revive", at(1, sound("bigheal")), at(28, remarkOnAnyone(Text::revive, kHero)), at(41, k())},
    {"die", at(1, sound("bighit"), pickDeathFace(2, 14)), at(2, pickGrave()), at(8, remarkOnAnyone(Text::death, kHero)),
        at(22, wakeNestedAnimations()), at(43, dead())},
    {"die2", at(1, sound("bighit"), whiteFlash(), voice("evilDravikHit2")), at(30, wakeNestedAnimations()),
        at(54, say("evilDravik", 11)), at(146, dropItems()),
        at(165, doubleBeaten(Medals::dustToDust, Flags::EVIL_DRAVIK_DEFEATED)), at(175, dead())},
}};

const HeroClips kReactions{"Dravik", {
    {"hit1", at(1, sound("lilhit"), voice("evilDravikHit1")),
        at(2, when(inBattleEvent(Flags::LIRIEN_BATTLE), say("lirien", 4)), remarkOnAnyone(Text::hit, kHero)),
        at(16, when(ownerIsFoe(), say("evilDravik", 9),
                                  when(hpBelow(50), say("evilDravik", 13)),
                                  when([] { return Flags::stonedTimer < 5; }, say("evilDravik", 14)))),
        at(30, k())},
    {"hit2", at(1, sound("bighit")), at(2, remarkOnAnyone(Text::bigHit, kHero)), at(62, k())},
    {"hit3", at(1, sound("bighit")), at(27, getHit2())},
    {"defend", at(9, kRustle), at(12, ownerMove(), kGrind), at(46, k())},
    {"defhit", at(1, sound("defhit"), kGrind), at(28, k())},
    {"evade", at(1, kGrind), at(20, k())},
    {"freeze", at(1, turnToIce()), at(20, frozen())},
}};

// itemeat ends in the eatItem move, except for a summon, which sets the bacon icon itself at frame
// 2 and comes to k() instead. The icon is fetched in a lambda because Items::bacon may not be
// constructed yet while this table is being built. itemcatch has the eatItem move as its last step
// for everyone.
const HeroClips kItems{"Dravik", {
    {"itemeat", at(2, when(isSummon(), [] { Global::itemIcon = Items::bacon.icon; })),
        at(49, when(ownerIsFoe(), say("evilDravik", 10))), at(50, remarkOnAnyone(Text::eat, kHero)),
        at(59, either(isSummon(), k(), ownerMove("eatItem")))},
    {"itemcatch", at(33, remarkOnAnyone(Text::eat, kHero)), at(39, ownerMove("eatItem"))},
    {"itempass", at(42, ownerMove("passItem")), at(54, k())},
    {"itemthrow", at(35, ownerMove("throwItem")), at(50, k())},
    {"equip", at(9, changeEquips()), at(10, kGrind, kRustle), at(23, remarkOnAnyone(Text::equip, kHero)), at(39, k())},
}};

// A glide and its blow are timed together: attack1 starts a 12-frame stepUp() at frame 12 and
// strikes at 24, attack2 a 6-frame one and strikes at 18. Each swapLayer() is undone by a
// resetLayer() on the way home. In attack6 five swings each come two frames before a blow, from 32
// and 34 to 70 and 72; the double is pointed at player 1 before it approaches. magic3 has no
// ending of its own but runs into intro, whose frame 35 finishes the action. special1 marks the
// foe only after stealItem() has run.
const HeroClips kAttacks{"Dravik", {
    // Slash. The double's "attack1b" strikes again or ends the action.
    {"attack1", at(11, kGrind), at(12, stepUp(50, 12)), at(16, swapLayer()), at(21, kGrunt, kSwing),
        at(23, makeMagic("EffectElement3")), at(24, ownerMove()), at(27, followUp(2.5), kGrind), at(28, goHome(12)),
        at(31, say("dravikSkills", 28)), at(34, resetLayer()), at(38, kGrunt),
        at(45, when(isZombie(), ownerMove("attack1b"))), at(46, finish())},
    // Quick slash.
    {"attack2", at(11, kGrind), at(12, stepUp(55, 6)), at(13, say("dravikSkills", 1)), at(14, swapLayer()),
        at(15, kSwing), at(17, makeMagic("EffectElement3")), at(18, ownerMove()), at(19, goHome(12)),
        at(23, say("tips", 4), followUp()), at(24, say("dravikSkills", 28), resetLayer()), at(29, kGrunt),
        at(34, when(isZombie(), ownerMove("attack2b"))), at(35, finish())},
    // A flurry, and one heavy blow to end it.
    {"attack3", at(12, stepUp(50, 12), kGrind), at(16, swapLayer()), at(22, kGrunt),
        each({22, 35, 41, 49, 59, 66, 82}, kSwing),
        each({24, 43, 51, 61, 68}, partial(ownerMove("attack3", 1))),
        each({29, 37, 72}, extraHit(ownerMove("attack3", 1))),
        at(85, ownerMove("attack3", 2)), at(86, shake("small")), at(89, unless(isZombie(), bonus(1.5))), at(94, kGrind),
        at(95, goHome(12)), at(100, say("dravikSkills", 15, 16), resetLayer()), at(105, kGrunt), at(111, finish())},
    // Revenge.
    {"attack4", at(18, approach(-50, 12)), at(22, swapLayer()), at(27, kSwing),
        at(29, makeMagic("EffectRevenge"), makeMagic("EffectElement3")), at(30, ownerMove()), at(31, shake("small")),
        at(34, goHome(12)), at(36, bonus()), at(40, say("dravikSkills", 5, 6), resetLayer()),
        at(41, say("dravikSkills", 28)), at(51, closing())},
    // Unleash.
    {"attack5", at(15, approach(-50, 15)), at(21, swapLayer()), at(29, kSwing), at(30, makeMagic("WhiteFlash")),
        at(31, makeMagic("EffectUnleash")), at(32, ownerMove()), at(33, shake("tiny")), at(38, goHome(12)),
        at(43, say("dravikSkills", 7), resetLayer()), at(44, say("dravikSkills", 28), bonus(1.5)), at(58, closing())},
    // The cleaver limit.
    {"attack6", at(11, kGrind),
        at(29, either(isZombie(), all([] { Battle::action.target = Battle::player(1); }, approach(70, 4)),
                                  approach(-50, 4))),
        at(31, swapLayer()), each({32, 43, 52, 61, 70}, kSwing), each({34, 45, 54, 63}, partial(ownerMove())),
        each({35, 64}, shake("tiny")), at(46, shake("small")), at(55, when(inArcade(), say("arcade", 11)), shake("small")),
        at(72, ownerMove()),
        at(73, when(inBattleEvent(Flags::MIRETH_BATTLE), say("mireth", 12)), say("dravikSkills", 38, 45, 42, 43, 44, 37),
               shake("small")),
        at(78, unless(isZombie(), bonus(2.5))), at(90, goHome(12), kGrind), at(95, resetLayer()), at(100, kGrunt),
        at(106, finish())},
    // The thrown, spinning sword.
    {"attack8", at(16, say("dravikSkills", 2, 3)), at(17, kSwing), at(20, makeMagic("DravikSwordSpin", 350, 0)),
        at(63, say("dravikSkills", 4)), at(80, drainEnd())},
    {"magic1", at(8, kGrind), at(38, castOrMove()), at(57, k())},
    // The element blades.
    {"magic2", at(11, kGrind), at(12, stepUp(140, 12)), at(16, swapLayer()), at(22, kGrunt, kSwing),
        at(26, either(isSummon(), summonEffect(), castOrMove())), at(35, kGrind), at(36, goHome(12)),
        at(42, say("dravikSkills", 17), resetLayer()), at(46, kGrunt), at(54, finishDraining())},
    {"magic3", at(1, castSpell()), each({12, 78}, shake("tiny")), at(111, animate("intro"))},
    {"magic4", at(6, kGrind), at(25, castOrMove()), at(33, when(isZombie(), animate("defend"))), at(34, k())},
    // Steal.
    {"special1", at(12, approach(-15, 12)), at(16, say("dravikSkills", 8, 9, 10, 11, 12, 13), swapLayer()),
        at(25, ownerMove()), at(28, goHome(12)), at(33, resetLayer()),
        at(45, makeMagicHere("EffectItem", 120, 80), stealItem(), markRobbedFoe, k())},
    // The double's boulders, and its strike at the middle of the row.
    {"special3", each({8, 20, 33, 40}, kGrind), each({21, 46}, ownerMove()), at(27, say("evilDravik", 11)), at(68, k())},
    {"special4", at(9, kGrind), at(10, approach(40, 12)), at(14, swapLayer()), at(20, kGrunt, kSwing),
        at(22, shake("big"), ownerMove()), at(26, ownerMove("special4b")), at(31, say("evilDravik", 11)), at(38, kGrind),
        at(39, goHome(12)), at(44, resetLayer()), at(49, kGrunt), at(59, k())},
}};

}  // namespace
}  // namespace vm
