/*
 * Builds the tables of timed steps that play Whiskett's figure as hero, foe, double or summon. The
 * steps and conditions declared first are shared by the tables below them and are worked out when
 * a frame is reached, so they follow the weapon, owner and options of that moment. Labels inside
 * an action let it loop or branch, as the dance of cuts does with the clip's own counter. Several
 * attacks don't end by themselves but pass to intro, which brings the figure back and finishes.
 */
#include "battle/battle.h"
#include "battle/battle_view.h"
#include "clips/heroes/hero_script.h"
#include "clips/heroes/outfit.h"
#include "progress/medals.h"
#include "runtime/random.h"

namespace vm {
namespace {

using namespace script;

constexpr int kHero = Hero::WHISKETT;

const Step kHum = voice("aura1");
const Step kFlare = voice("aura2");
const Step kSwipe = weaponSound(kHero);
const Step kRustle = armorSound(kHero);
// Empty for a hero, so the flurries can list it beside kSwipe on the same frames without showing a
// hero the double's stars.
const Step kSpark = when(isZombie(), makeMagic("EffectStar2"));
const Step kStar = when(isZombie(), makeMagic("EffectStar"));
// Each time the double's aura flares up.
const Step kThunderclap = when(isZombie(), shake("big"));

// die2 goes back from frame 135 to 125 while this holds, keeping her on stage until her last words
// are closed. With no menu it is false, so the clip can't get stuck there.
const Condition kSpeechOpen = [] { return Battle::menu && Battle::menu->speechOpen(); };
const Condition kBeforeCyclops = [] { return Flags::CYCLOPS_DEFEATED.quantity == 0; };
// Picks the second half of defend. The test stands at frame 2 because the first half ends with k()
// at 45, just before the defend2 label at 46.
const Condition kGuardsLow = [](TargetMC& clip) { return clip.zombieMode || guardsBehindShield(); };
// Her double's look, which the entrance gives the double and the summoned double.
const Condition kDressedAsDouble = [](TargetMC& clip) { return clip.zombieMode && clip.zombieWhiskett; };

// The hit effect of her weapon, on the target or on every foe.
Step weaponEffect(bool onAll = false) {
    // The effect is looked up when the step runs, so a weapon changed in mid-battle counts at
    // once. getElementEffect() may also play a sound, so call it once for one showing.
    return [onAll](PlayerMC& clip) { clip.makeMagic(clip.getElementEffect(), 0, 0, onAll); };
}

template <class... Lines>
Step herLines(Lines... lines) {
    // False for a clip without an owner too, so these lines are left to heroes; the double's own
    // remarks come from the evilWhiskett list.
    return when(ownerIsHero(), say("whiskettSkills", lines...));
}

// The dance of cuts. A skill with a clip of its own brings its own effects.
const Condition kMoreCuts = [](TargetMC& clip) { return clip.cuts != 0; };
// The effect comes first, then the blow. ownerMove() without a name performs the action of the
// running script, so cuts made at the attack6 and attack7 labels still perform attack5.
const Step kCut = all(when(!isZombie() && [] { return Battle::action.skill.MC().empty(); }, weaponEffect()), ownerMove());
// With cuts at 2, the opening cut at 21 leads to frame 25, which jumps and leaves 1. The second
// cut still sees a count and clears finalHit; the next jump leaves 0, so the third cut doesn't
// clear it, and the step after that goes to endAttack. That makes three cuts if no move alters the
// count. The jump and the decrement belong together, or the dance wouldn't end. The test is for
// zero alone, so the count must never be set below it.
const Step kNextCut = either(kMoreCuts,
    all(either([] { return random01() > 0.5; }, jumpTo("attack6"), jumpTo("attack7")), [](TargetMC& clip) { --clip.cuts; }),
    jumpTo("endAttack"));

// intro is more than an entrance: attack1, attack4 and special1 return through it, and getHit2()
// sends the hero there as well. A step added to it runs on those returns too, so lines for the
// first arrival need a condition. In die2 the drop at 218 and doubleBeaten() at 269 must stay
// ahead of dead() at 294.
const HeroClips kComingsAndGoings{"Whiskett", {
    {"intro", at(1, becomeHero(kHero)), at(2, coverMouth()), at(14, kRustle), at(17, remark(Text::equip, kHero)),
        at(18, remark(Text::backupIn, kHero)), at(20, when(isSummon(), hidePlayers())),
        at(25, when(rematch(), say("evilWhiskett", 18))),
        at(28, when(isSummon(), say("evilWhiskett", 8)), when(storyFoe(), say("whiskett", 1)),
               when(foeIn(Flags::EVIL_WHISKETT), say("evilWhiskett", 1))),
        at(30, when(steppingIntoTheRing, say("arena", 4))), at(31, finish())},
    {"stand", label(2, "stand"), at(2, standAs(kHero))},
    {"jump1", at(1, aimAtMiddle()), at(10, move(0, 12)), at(22, kRustle), at(29, skillAfterJump())},
    {"jump2", at(10, goHome(12)), at(22, kRustle), at(29, drainEnd())},
    {"dragin", at(1, pickKitten(), setSkin(6), carriedHero(kHero), pickGrave()), at(46, done())},
    {"dragout", at(1, pickKitten(), setSkin(6)), at(65, draggedOff())},
    {"flee", at(2, remark(Text::backupOut, kHero)), at(3, remark(Text::flee, kHero)), at(30, leave())},
    {"cheer", at(48, done())},
    {"heal", at(1, sound("bigheal")), at(35, k())},
    {"revive", at(1, sound("bigheal")), at(15, remark(Text::revive, kHero)), at(38, k())},
    {"die", at(1, sound("bighit"), pickDeathFace(1, 18), when(ownerIsFoe(), whiteFlash())), at(4, pickGrave()),
        at(13, when(kBeforeCyclops && !inBattleEvent(Flags::WHISKETT_BATTLE), say("tips", 21))),
        at(14, remark(Text::death, kHero)), at(21, when(storyFoe(), say("whiskett", 6))), at(40, dead())},
    {"die2", at(1, sound("bighit"), pickDeathFace(1, 18), whiteFlash(), kFlare),
        each({27, 51, 75, 99, 141, 159, 177, 195}, kThunderclap), label(125, "lastWords"),
        at(125, when(foeIn(Flags::EVIL_WHISKETT), say("evilWhiskett", 7))), at(135, when(kSpeechOpen, jumpTo("lastWords"))),
        at(218, dropItems()), at(269, doubleBeaten(Medals::superSaiyan, Flags::EVIL_WHISKETT_DEFEATED)), at(294, dead())},
}};

// In the second half of defend a foe performs the move named defend2, while a hero performs plain
// defend, the script's own action. A foe in this shape therefore needs both moves. The foe lines
// in hit1 add up: with both hpBelow() tests true, 11 and 16 follow 9 and 10.
const HeroClips kReactions{"Whiskett", {
    {"hit1", at(1, sound("lilhit"), kHum),
        at(2, when(inBattleEvent(Flags::LIRIEN_BATTLE), say("lirien", 6)), remark(Text::hit, kHero)),
        at(5, when(storyFoe(), say("whiskett", 4))),
        at(8, when(foeIn(Flags::EVIL_WHISKETT), say("evilWhiskett", 9, 10),
                                                when(hpBelow(70), say("evilWhiskett", 11)),
                                                when(hpBelow(40), say("evilWhiskett", 16)))),
        at(28, k())},
    {"hit2", at(1, sound("bighit")), at(2, remarkOnAnyone(Text::bigHit, kHero)), at(9, when(storyFoe(), say("whiskett", 4))),
        at(28, getHit2())},
    {"defend", at(2, when(kGuardsLow, jumpTo("defend2"))), at(16, kFlare, kRustle), at(23, ownerMove()), at(45, k()),
        label(46, "defend2"), at(60, kFlare, kRustle), at(66, either(ownerIsFoe(), ownerMove("defend2"), ownerMove())),
        at(89, k())},
    {"defhit", at(1, sound("defhit"), kHum), at(21, k())},
    {"evade", at(1, kHum), at(14, when(storyFoe(), say("whiskett", 3))), at(21, k())},
    {"evade2", at(15, k())},
    {"freeze", at(1, turnToIce()), at(19, frozen())},
}};

// A double never runs changeEquips(); it performs equip1 at 30 and equip2 at 38, so its class must
// have both. Other figures change at 22, before the rustle and the remark.
const HeroClips kItems{"Whiskett", {
    {"itemeat", at(36, remark(Text::eat, kHero)), at(46, ownerMove("eatItem"))},
    {"itemcatch", at(23, remark(Text::eat, kHero)), at(35, ownerMove("eatItem"))},
    {"itempass", at(24, ownerMove("passItem")), at(33, k())},
    {"itemthrow", at(34, ownerMove("throwItem")), at(41, k())},
    {"equip", at(21, kFlare), at(22, unless(isZombie(), changeEquips())),
        at(23, either(isZombie(), makeMagic("WhiteFlash"), kRustle)),
        at(30, remark(Text::equip, kHero), when(isZombie(), ownerMove("equip1"))),
        at(38, when(isZombie(), ownerMove("equip2"))), at(46, k())},
}};

// Options::multihits changes how many blows fall, not how long a clip lasts. attack2 strikes at 23
// and 37, and with the option on at 29 and 33 as well: two blows or four. attack3 goes from five
// to eleven in the same way. In attack5 the jumps at 25, 44 and 61 stand just before the next
// label, so one part never runs on into another. special1 raises the summon at 44, and its summon
// branch must lower it again at 75 before k().
const HeroClips kAttacks{"Whiskett", {
    // She vanishes, and turns up behind her target.
    {"attack1", at(22, setXY(), swapLayer(), either(ownerIsHero(), move(100, 1), move(-170, 1))), at(23, kHum),
        at(29, kSwipe), at(30, when(storyFoe(), say("whiskett", 2))),
        at(31, ownerMove(), either(kDressedAsDouble, makeMagic("EffectStar"), weaponEffect())), at(36, bonus(2.5)),
        at(47, resetXY(), resetLayer(), move(0, 1)), at(49, animate("intro"))},
    // Two flurries, a short one and a long one.
    {"attack2", at(9, kFlare), at(10, stepUp(40, 12)), at(16, swapLayer()), at(21, when(storyFoe(), say("whiskett", 2))),
        each({22, 27, 31, 35}, kSpark, kSwipe), at(23, partial(ownerMove())), each({29, 33}, extraHit(ownerMove())),
        at(37, ownerMove()), at(40, herLines(1, 2)), at(41, bonus(), kHum), at(42, goHome(12)), at(47, resetLayer()),
        at(61, finish())},
    {"attack3", at(9, kFlare), at(10, stepUp(40, 12)), at(16, swapLayer()), each({22, 26, 31, 35, 39, 43}, kSpark),
        each({22, 27, 31, 35, 39, 43, 49, 54, 58, 66}, kSwipe), each({23, 37, 45, 60}, partial(ownerMove())),
        each({29, 33, 41, 48, 51, 56}, extraHit(ownerMove())), at(59, kStar), at(61, makeMagic("EffectElement")),
        at(67, either(isZombie(), kStar, weaponEffect()), kHum), at(68, goHome(12), ownerMove()),
        at(69, herLines(1, 2, 3)), at(71, when(ownerIsHero(), bonus())), at(73, resetLayer()), at(87, finish())},
    // One dash through the whole wave.
    {"attack4", at(11, kHum), at(21, kFlare), at(25, kSwipe),
        at(28, either(isZombie(), makeMagic("EffectStar2", 0, 0, true), weaponEffect(true)), ownerMove()),
        at(29, shake("tiny")), at(30, herLines(7)), at(36, when(ownerIsFoe(), say("evilWhiskett", 12, 14, 17))),
        at(45, resetPosition(), animate("intro"))},
    // The dance: a first cut, then one of two others for as long as `cuts` lasts. The moves may change that count.
    {"attack5", at(1, [](TargetMC& clip) { clip.cuts = 2; }), at(3, when(isZombie(), ownerMove("attack5b"))), at(9, kFlare),
        at(10, stepUp(40, 12)), at(16, swapLayer()), at(21, kStar, notFinal(), kCut),
        label(26, "attack6"), at(26, stepUp(40, 12), kFlare),
        label(45, "attack7"), at(45, either(isZombie(), approach(40, 12), approach(-50, 12)), kFlare),
        each({31, 50}, resetLayer(), swapLayer()), each({19, 36, 55}, kSwipe), each({37, 56}, kStar),
        each({38, 57}, when(kMoreCuts, notFinal()), kCut), each({25, 44, 61}, kNextCut),
        label(62, "endAttack"), at(62, goHome(12), kHum), at(63, herLines(33)), at(67, resetLayer()), at(81, finish())},
    {"magic1", at(17, castSpell()), at(30, k())},
    {"magic2", at(21, shake("tiny")), at(26, castSpell()), at(48, k())},
    {"magic3", at(33, castSpell()), at(46, k())},
    {"magic4", at(8, kHum), at(26, kFlare), at(34, castOrMove()), at(45, k())},
    {"magic5", at(35, castSpell()), at(46, k())},
    {"magic6", at(3, castSpell()), at(13, shake("small")), at(76, shake("tiny")), at(114, k())},
    // The star blast.
    {"special1", at(9, kHum), at(44, summonOnTop()), at(47, say("whiskettSkills", 10)),
        at(55, unless(isSummon(), makeMagic("StarBlast"))), at(63, when(isSummon(), summonEffect())),
        at(72, herLines(9, 8, 19)), at(75, either(isSummon(), all(summonOnTop(false), k()), animate("intro")))},
    // Nine lives.
    {"special2", at(28, say("whiskettSkills", 21)), at(41, makeMagic("HealMax")), at(69, k())},
    // The double's burst, and the gathering of her great orb.
    {"special3", at(1, kHum), each({11, 40}, kFlare), each({43, 50}, makeMagic("WhiteFlash")), at(45, shake("small")),
        at(47, shake("big")), each({48, 51}, extraHit(ownerMove())), at(54, when(multihits(), notFinal()), ownerMove()),
        at(57, when(multihits(), ownerMove())), at(62, say("evilWhiskett", 12, 14, 17)), at(83, k())},
    {"special4", at(11, kHum), each({13, 56}, makeMagic("WhiteFlash")), at(15, shake("small")), at(49, kFlare),
        at(57, shake("big")), at(67, unless(isSummon(), ownerMove())),
        at(70, say("evilWhiskett", 15), unless(isSummon(), say("evilWhiskett", 13)), say("evilWhiskett", 17)), at(73, k())},
}};

}  // namespace
}  // namespace vm
