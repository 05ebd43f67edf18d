/*
 * Builds the steps and conditions that the heroes' clip scripts are put together from. One clip
 * can serve a player's hero, a foe dressed as that hero, an evil double or a summon, so many steps
 * ask who owns the clip when they run and take a branch for each side. becomeHero() writes the
 * hero's number, skin and double marks, which later steps such as coverMouth() and showCircle()
 * read, so it has to run before them.
 */
#include "clips/heroes/hero_script.h"

#include "battle/battle.h"
#include "battle/foe.h"
#include "battle/graphic_controller.h"
#include "battle/players.h"
#include "capture/catch_rates.h"
#include "capture/foes.h"
#include "clips/heroes/outfit.h"
#include "progress/medals.h"
#include "progress/save_data.h"
#include "runtime/random.h"
#include "shell/global.h"

namespace vm::script {
namespace {

struct Identity {
    std::string_view doubleClass;
    // A pointer to a member lets one step set the right mark for whichever hero it is given.
    bool FigureState::*doubleMark;
    // What the hero wears when fought in the first quest.
    Players::Appearance storyLook;
};

// In the order of the hero numbers, from 1. Dravik's look is empty because becomeHero() leaves him
// out when it replaces looks.
constexpr Identity kIdentities[] = {
    {"EvilDravik", &FigureState::zombieDravik, {}},
    {"EvilLirien", &FigureState::zombieLirz, {2, 3, 8, 2, 2, 2, 1}},
    {"EvilTovrek", &FigureState::zombieTovrek, {1, 20, 10, 2, 2, 2, 2}},
    {"EvilMireth", &FigureState::zombieMireth, {2, 22, 4, 2, 2, 2, 4}},
    {"EvilWhiskett", &FigureState::zombieWhiskett, {1, 13, 12, 2, 2, 2, 1}},
};

constexpr int kMirethSkin = 10;

Ptr<Foe> foeOf(const TargetMC& clip) {
    return clip.self ? clip.self->asFoe() : nullptr;
}

void setHeroNumber(TargetMC& clip, int hero) {
    clip.playerNo = hero;
    if (const auto controller = clip.controller()) controller->playerNo = hero;
}

// Both ends are included: 1 and 6 give 1 plus a draw of 0 to 5.
int lookBetween(int first, int last) {
    return first + looksRandom().below(last - first + 1);
}

}  // namespace

Condition evilDouble() {
    return ownerIsFoe() && isZombie();
}

Condition storyFoe() {
    return ownerIsFoe() && !isZombie();
}

Condition foeIn(int battleEvent) {
    return ownerIsFoe() && inBattleEvent(battleEvent);
}

Condition hpBelow(double percent) {
    // False for a clip without an owner, and false at exactly the given percentage.
    return [percent](TargetMC& clip) { return clip.self && clip.self->getHpPercent() < percent; };
}

Condition rematch() {
    return evilDouble() && [](TargetMC& clip) { return SaveData::questNo == 1 && Foes::isScanned(&*clip.self); };
}

Step becomeHero(int hero) {
    return [hero](TargetMC& clip) {
        const Identity& identity = kIdentities[hero - 1];
        setHeroNumber(clip, hero);
        // Spreading the skin needs an owner, but the clip's own skin is set either way, so that
        // menus show it too.
        if (hero == Hero::MIRETH && clip.self) clip.setSkinEverywhere(kMirethSkin);
        if (hero == Hero::MIRETH) clip.skin = kMirethSkin;
        // A summon counts as a double whoever calls it. Clip and controller must both be marked to
        // agree.
        if (clip.isSummon || (clip.self && clip.self->is(identity.doubleClass))) {
            clip.*identity.doubleMark = clip.zombieMode = true;
            if (const auto controller = clip.controller()) controller->zombieMode = true;
        }
        const Ptr<Foe> foe = foeOf(clip);
        // The story's clothes are put on only in the first quest, for a foe that cannot be caught.
        if (hero != Hero::DRAVIK && SaveData::questNo == 1 && foe && foe->catchRate == Catching::UNCATCHABLE)
            Players::replaceLook(hero, identity.storyLook);
    };
}

Step carriedHero(int hero) {
    return [hero](TargetMC& clip) { setHeroNumber(clip, hero); };
}

Step standAs(int hero) {
    const auto number = [hero](TargetMC& clip) {
        // A number already given is kept, and zero means none yet. This has to come before
        // coverMouth(), which looks the outfit up by that number.
        if (clip.playerNo == 0) clip.playerNo = hero;
    };
    return all(stand(), number, coverMouth());
}

Step coverMouth() {
    return [](PlayerMC& clip) { clip.hideMouth = mouthCovered(clip.playerNo, clip.zombieMode); };
}

Step setSkin(int skin) {
    return [skin](TargetMC& clip) { clip.skin = skin; };
}

Step stepUp(double gap, int frames) {
    // The two sides face each other, so the same gap is measured with opposite signs: 50 becomes
    // 50 for a foe and -50 for a hero.
    return either(ownerIsFoe(), approach(gap, frames), approach(-gap, frames));
}

Step aimAtMiddle() {
    return [](PlayerMC& clip) { clip.getJumpXY(); };
}

Step skillAfterJump() {
    // For a player's clip during a skill with a spell; owner and spell are used without a check.
    return all(stop(), [](TargetMC& clip) { clip.self->asPlayer()->useSkill(*Battle::action.skill.spell(), true); });
}

Step castSpell() {
    return ownerMove("castSpell");
}

Step castOrMove(std::string_view move) {
    return either(ownerIsFoe(), ownerMove(move), castSpell());
}

Step followUp(double factor) {
    return either(ownerIsHero(), bonus(factor), ownerMove("bonusSpell"));
}

Step changeEquips() {
    return [](PlayerMC& clip) { clip.changeEquips(); };
}

Step showCircle() {
    return [](TargetMC& clip) { Global::circle = clip.zombieMode ? 3 : 1; };
}

Step finish() {
    return either(ownerIsHero(), closing(), k());
}

Step finishDraining() {
    return either(ownerIsHero(), drainEnd(), k());
}

Step getHit2() {
    return [](PlayerMC& clip) { clip.getHit2(); };
}

Step turnToIce() {
    return all(freezeSound(2), [](TargetMC& clip) { clip.freeze = true; });
}

Step leave() {
    // The summon is asked about first, since it must end its clip rather than flee or stand by,
    // whichever side it is on.
    return either(isSummon(), k(), either(ownerIsFoe(), flee(), all(stop(), [] { Battle::standby(); })));
}

Step draggedOff() {
    return all(stop(), [](TargetMC& clip) { Battle::standby(&*clip.self->asPlayer()); });
}

Step pickDeathFace(int first, int last) {
    return [=](TargetMC& clip) { clip.deathFace = lookBetween(first, last); };
}

Step pickGrave(int first, int last) {
    return [=](TargetMC& clip) { clip.grave = lookBetween(first, last); };
}

Step pickKitten() {
    return [](TargetMC& clip) { clip.cat = lookBetween(1, 6); };
}

Step wakeNestedAnimations() {
    return [](TargetMC& clip) { clip.pauseNestedAnimations = false; };
}

// The step keeps a reference, so the medal must outlive the script.
Step award(Medal& medal) {
    return [&medal] { Medals::unlock(medal); };
}

Step doubleBeaten(Medal& medal, Flag& flag) {
    return all(award(medal), [&flag] {
        // Set rather than added to, so that beating the same double again leaves the flag at 1.
        flag.quantity = 1;
        Battle::bossDefeated();
    });
}

Step voice(std::string_view id) {
    return when(isZombie(), sound(id));
}

Step remark(void (*picker)(int), int hero) {
    return when(ownerIsHero(), remarkOnAnyone(picker, hero));
}

Step remarkOnAnyone(void (*picker)(int), int hero) {
    // The picker is called as the step plays, not when the script is built.
    return [=] { picker(hero); };
}

}  // namespace vm::script
