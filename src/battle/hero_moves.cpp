// What the frames of the heroes' clips call by name.
#include <algorithm>

#include "battle/battle.h"
#include "battle/battle_view.h"
#include "battle/foe.h"
#include "battle/player.h"
#include "capture/catching.h"
#include "clips/target_mc.h"
#include "items/item.h"
#include "runtime/random.h"
#include "shell/global.h"
#include "shell/options.h"
#include "skills/skills.h"
#include "skills/spells.h"
#include "text/text.h"

namespace vm {
namespace {

// Compared with playerNo. Zero is no hero but the mark of a row open to everyone, so it must stay
// apart from real numbers.
constexpr int kAnyHero = 0, kDravik = 1, kTovrek = 3, kMireth = 4, kWhiskett = 5;

// Takes the hit by value, so callers may alter their own stats first. The share sets how much of
// the dealt damage counts as drainable, and the sum is made whole after each blow.
void send(Player& hero, DamageObject hit, double drainShare = 1) {
    const int dealt = hero.sendHit(hit);
    hero.drainableDamage = toInt(hero.drainableDamage + dealt * drainShare);
}

// One of the selected skill's `hits` equal blows.
void strike(Player& hero, int hits = 1, double drainShare = 1, double power = 100) {
    // Sends one blow, not a series: the clip has to call again to reach the full power. With hits
    // = 5 a call carries 100 / 5 = 20.
    send(hero, Battle::action.skill.spell()->getStats(power / hits), drainShare);
}

// The count must match how often the clip calls the move under that option, or the shares no
// longer add up to the intended power.
int hitCount(int withMultihits, int otherwise) {
    return Options::multihits ? withMultihits : otherwise;
}

// A series of blows moves on when its target falls. Returns whether it fell.
bool retarget() {
    // A null target counts as not fallen. Once the last foe is down, the dead target is kept, as
    // there is none to choose.
    if (!Battle::action.target || !Battle::action.target->dead) return false;
    if (!Battle::foesDead()) Battle::action.target = Battle::randomWeakFoe();
    return true;
}

// Part 2 is a single blow of 30; other parts share 70, which makes 8.75 each over 8 blows or 14
// each over 5.
void legend(Player& hero, int part) {
    part == 2 ? strike(hero, 1, 0.5, 30) : strike(hero, hitCount(8, 5), 0.5, 70);
}

// Replaces the skill's damage but keeps its other stats. The base 101 leaves 1 at full HP instead
// of 0. At level 4 the factor is 0.2 + 0.2 * 4 = 1, so half HP and one fallen ally give about 166
// + 150 = 316.
void revenge(Player& hero, int) {
    const Spell& skill = *Battle::action.skill.spell();
    const int fallen = Battle::playerCountPlusBackup(true) - Battle::playerCountPlusBackup();
    HitStats stats = skill.getStats();
    stats.damage = (std::pow(101 - hero.getHpPercent(), 1.3) + 150 * fallen) * (0.2 + 0.8 / 4 * skill.level);
    send(hero, stats);
}

void cleave(Player& hero, int) {
    strike(hero, 5);
    retarget();
    hero.resetLimit();
}

// Icon 1 stands unless stealItem finds something and sets the item's own. Nothing is taken if no
// drainable damage has built up, if the target is no foe, or if it is marked as stolenFrom. This
// call passes false, so it does not set that mark itself.
void mug(Player& hero, int) {
    strike(hero, 1, 3);
    const Ptr<Foe> victim = Battle::action.target->asFoe();
    Global::itemIcon = 1;
    if (hero.drainableDamage != 0 && victim && !victim->stolenFrom) Player::stealItem(Spells::stealitem.level, false);
}

void doubleShot(Player& hero, int) {
    Battle::makeEffect("EffectElement2");
    strike(hero, 2);
    retarget();
}

void unload(Player& hero, int) {
    for (const char* effect : {"EffectSmash", "EffectSmash2", "EffectElement"}) Battle::makeEffect(effect);
    strike(hero, 6, 0.5);
    retarget();
}

// The flag has to be up while the blow resolves: HitResolution::takeDamage reads it and leaves the
// target at 1 HP. Left up, it would spare the targets of later attacks too.
void bowWhack(Player& hero, int) {
    Battle::bowwhack = true;
    guarded([&] { strike(hero); });
    Catching::considerSurrender(Catching::SKILL_BOOST, true);
    Battle::bowwhack = false;
}

void swordDance(Player& hero, int) {
    if (!Battle::action.skill.MC().empty()) {
        hero.castSpell();
        return;
    }
    // Fetched before the blow, so the cut is counted on the clip that struck, even if the blow
    // leads to another one being shown.
    const Ref<TargetMC> dance = hero.clip();
    strike(hero, 3);
    if (retarget()) {
        ++dance->cuts;
        for (int line : {4, 5, 6}) Text::speech(Text::whiskettSkills[line]);
    }
    if (Battle::foeCount() == 0) dance->cuts = 0;
}

// The function pointer allows plain functions and lambdas without captures. The argument matters
// to legend and castSpell; the other rows ignore it.
struct HeroMove {
    int hero;
    std::string_view name;
    void (*run)(Player&, int argument);
};

// A hero's own rows stand before those that serve everyone.
constexpr HeroMove kMoves[] = {
    {kDravik, "attack2", [](Player& hero, int) { strike(hero); }},
    {kDravik, "attack3", legend},
    {kDravik, "attack4", revenge},
    {kDravik, "attack5", [](Player& hero, int) { strike(hero, 1, 2); }},
    {kDravik, "attack6", cleave},
    {kDravik, "special1", mug},

    {kTovrek, "attack1", [](Player& hero, int) { strike(hero, 2); }},
    {kTovrek, "attack2", [](Player& hero, int) { strike(hero, 1, 0.5); }},
    {kTovrek, "attack4", doubleShot},
    {kTovrek, "attack5", unload},
    {kTovrek, "snipe", [](Player& hero, int) { strike(hero); }},
    {kTovrek, "charge", [](Player& hero, int) { Skills::giveStatus(hero, Status::CHARGE, 3); }},
    {kTovrek, "hyperbeam", [](Player& hero, int) { strike(hero, hitCount(3, 1), 1.0 / 3); }},

    {kMireth, "attack2", bowWhack},

    {kWhiskett, "attack2", [](Player& hero, int) { strike(hero, hitCount(4, 2)); }},
    {kWhiskett, "attack3", [](Player& hero, int) { strike(hero, hitCount(11, 5)); }},
    {kWhiskett, "attack4", [](Player& hero, int) { strike(hero, 1, 0.5); }},
    {kWhiskett, "attack5", swordDance},

    {kAnyHero, "attack1", [](Player& hero, int) { strike(hero); }},
    {kAnyHero, "castSpell", [](Player& hero, int immediate) { hero.castSpell(immediate != 0); }},
    {kAnyHero, "useSkill", [](Player& hero, int) { hero.useSkill(*Battle::action.skill.spell(), true); }},
    {kAnyHero, "bonusSpell", [](Player& hero, int) { hero.bonusSpell(); }},
    {kAnyHero, "defend", [](Player& hero, int) { hero.defend(); }},
    {kAnyHero, "eatItem", [](Player& hero, int) { hero.eatItem(); }},
    {kAnyHero, "passItem", [](Player& hero, int) { hero.passItem(); }},
    {kAnyHero, "throwItem", [](Player& hero, int) { hero.throwItem(); }},
};

}  // namespace

// The first match wins, which is why the order of rows matters: Tovrek's attack1 finds his half
// blow before the shared full one. A name without a fitting row, such as attack3 for Mireth,
// changes nothing and returns false.
bool Player::perform(std::string_view move, int argument) {
    const auto found = std::ranges::find_if(kMoves, [&](const HeroMove& each) {
        return each.name == move && (each.hero == playerNo || each.hero == kAnyHero);
    });
    if (found == std::end(kMoves)) return false;
    found->run(*this, argument);
    return true;
}

// The current target must be a foe, as it is dereferenced unchecked; mug tests this beforehand.
void Player::stealItem(int level, bool mark) {
    Foe& victim = *Battle::action.target->asFoe();
    // With an empty list the upper bound below would be -1, which std::clamp does not allow.
    if (victim.dropList.empty()) return;
    // Reaches no further than the fourth entry: a list of six gives 3, a list of two gives 1. A
    // higher level shifts the draw towards that end, and levels below 1 count as 1. The list
    // itself is not shortened.
    const int deepest = std::min(static_cast<int>(victim.dropList.size()) - 1, 3);
    Item& item = *victim.dropList[std::clamp(randomInt(3) + std::max(level, 1) - 2, 0, deepest)].item;
    ++item.quantity;
    Battle::displayDamage(NumberStyle::STEAL, 0, victim);
    Global::itemIcon = item.icon;
    if (mark) victim.stolenFrom = true;
}

}  // namespace vm
