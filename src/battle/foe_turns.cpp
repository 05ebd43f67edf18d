// A foe's part in a battle: its turns, skills, reinforcements and the ways it leaves.
#include <algorithm>

#include "battle/battle.h"
#include "battle/battle_stage.h"
#include "battle/battle_view.h"
#include "battle/foe.h"
#include "battle/graphic_controller.h"
#include "battle/player.h"
#include "battle/specials.h"
#include "capture/catching.h"
#include "capture/foes.h"
#include "clips/spell_mc.h"
#include "items/items.h"
#include "progress/medals.h"
#include "progress/save_data.h"
#include "runtime/random.h"
#include "shell/flags.h"
#include "shell/global.h"
#include "shell/options.h"
#include "shell/pending.h"
#include "skills/skills.h"
#include "skills/spell.h"
#include "skills/weather.h"
#include "text/text.h"

namespace vm {
namespace {

// A foe this easy to catch has no heart to strike a hero it loves.
constexpr int kMeekCatchScore = 55;

// Each entry is one lot in the draw, so CatWarrior holds two of the five.
constexpr std::array<std::string_view, 5> kSpawnedCats{"CatWarrior", "CatWarrior", "CatBomber", "CatNinja",
                                                       "CatSniper"};

// A season is on while its flag's quantity is not 0. The factor multiplies the chance that
// seasonalItemDrops sets by box size.
struct SeasonalDrop {
    const Flag* season;
    Item* item;
    double factor;
};

constexpr SeasonalDrop kSeasonalDrops[] = {
    {&Flags::HALLOWEEN, &Items::halloweencandy, 1},
    {&Flags::CHRISTMAS, &Items::candycane, 1},
    {&Flags::EASTER, &Items::easteregg, 1.5},
    {&Flags::VALENTINES, &Items::valentine, 0.5},
    {&Flags::LUNAR, &Items::map2, 1},
};

// Aims at the first target of the side that is not dead and notes its index: with the first two
// dead, multiSpell becomes 2. If all are dead, nothing is changed or cast. The action is filled in
// first because castSpell receives only the clip's name.
template <class Side>
void castAlong(Foe& caster, Spell& skill, const Side& side) {
    const auto first = std::ranges::find(side, false, &Target::dead);
    if (first == side.end()) return;
    Battle::action.skill = skill;
    Battle::multiSpell = static_cast<int>(first - side.begin());
    Battle::arrows = 0;
    Battle::action.target = *first;
    caster.castSpell(skill.MC);
}

// The sum is made in double, so two large ints cannot overflow before toInt converts the result.
void addToPool(int& pool, int amount) {
    pool = toInt(static_cast<double>(pool) + amount);
}

}  // namespace

void Foe::takeTurn() {
    if (record.takeTurn) {
        record.takeTurn(*this);
    } else {
        startTurn();
    }
}

// A record without a counter move does nothing here, since an empty Move ignores the call.
void Foe::counter2() {
    record.counter(*this);
}

// Prepares Battle::action for the foe's move. False means the foe is fleeing instead, so the
// caller must not go on to attack.
bool Foe::startTurn(bool allowLoved) {
    // Clears the index that an earlier multi-target spell may have left.
    Battle::multiSpell = -1;
    Battle::action.caster = this;
    const bool meek = Catching::getCatchScore(this) > kMeekCatchScore;
    Battle::action.target = meek ? Battle::randomPlayer(false, true) : Battle::randomPlayer(allowLoved);
    Battle::action.reach = ONE_ENEMY;
    // Haste is used up whole, however many stacks there are, and turnTaken is then not set, which
    // leaves the foe another turn. A surrendering foe still ends its turn, through quickFlee.
    if (std::exchange(status[Status::HASTE], 0) == 0) turnTaken = true;
    if (!has(Status::SURRENDER)) return true;
    Medals::unlock(Medals::showMercy);
    quickFlee();
    return false;
}

void Foe::classicFoeStart() {
    Battle::action.target = Battle::randomPlayer();
}

// Only living heroes scare: the special must belong to the given group and its wearer must not be
// dead.
bool Foe::isScared(std::string_view family) const {
    for (const Player* hero : Battle::players) {
        for (const WornSpecial& worn : wornSpecials(*hero, Equip::SCARE)) {
            if (!hero->dead && worn.special.group == family) return true;
        }
    }
    return false;
}

void Foe::readyCounterAttack(double chance) {
    if (Battle::counter || !canMove() || has(Status::SURRENDER) || has(Status::DEFEND)) return;
    // The null test on lastAttacker matters: without it, no attacker and no weather caster would
    // compare equal and block the counter.
    if (Battle::action.skill.summon() || (lastAttacker && lastAttacker == Weather::weatherPlayer.get())) return;
    // Only the final hit can ready a counter, and only while no other is waiting. The roll comes
    // last, so no random number is drawn when an earlier test fails.
    if (Battle::finalHit && Battle::counterStackEmpty() && random01() < chance) Battle::counterStack.push_back(this);
}

void Foe::gain(Status key, int stacks) {
    Skills::giveStatus(*this, key, stacks);
}

// The foe does not leave yet; startTurn finds the status on its next turn and makes it flee.
void Foe::giveUp() {
    gain(Status::SURRENDER, 99);
    animate("evade");
}

void Foe::castSpell(std::string_view clipName) {
    const Ref<SpellMC> spell = SpellMC::create(clipName == "Log" ? "Log1" : clipName);
    if (!spell) return;
    spell->start();
}

void Foe::castMultiSpell(Spell& skill) {
    castAlong(*this, skill, Battle::players);
}

void Foe::castAllyMultiSpell(Spell& skill) {
    castAlong(*this, skill, Battle::foes);
}

// Unlike castAlong, this sets multiSpell to 1 whatever the target's place, and passes on the
// number of arrows.
void Foe::castRandomMultiSpell(Spell& skill, int arrows) {
    Battle::action.skill = skill;
    Battle::action.target = Battle::randomPlayer();
    Battle::multiSpell = 1;
    Battle::arrows = arrows;
    castSpell(skill.MC);
}

// Returns false if no slot can be used. A slot of -1 accepts any; another number limits the search
// to that one.
bool Foe::spawnFoe(const std::vector<std::string_view>& classes, double spawnLevel, int scale, int slot, bool act) {
    const std::string_view foeClass =
        Options::catSimulator ? rulesRandom().pick(kSpawnedCats) : rulesRandom().pick(classes);
    if (!findFoeRecord(foeClass) && isPending("foe", foeClass)) return false;
    // Slots are tried in this order. One qualifies only if it holds a foe that is gone and may be
    // replaced, since makeFoe takes the position from the old foe's figure.
    for (int candidate : {2, 4, 0, 3, 1}) {
        const Ptr<Foe> there = Battle::foe(candidate);
        if ((slot != -1 && slot != candidate) || !there || !there->gone || there->unreplacable) continue;
        makeFoe(candidate, foeClass, spawnLevel, scale, act);
        return true;
    }
    return false;
}

void Foe::makeFoe(int slot, std::string_view foeClass, double spawnLevel, int scale, bool act) {
    Foe& old = *Battle::foe(slot);
    const GraphicController& place = *old.graphic;
    // Raised before the new foe is made, so that decideLevel takes spawnLevel as it is and adds no
    // party level.
    spawnedFoe = true;
    // The old foe's own place in the formation, wherever its last clip may have ended.
    Foe& made = Battle::makeFoe(foeClass, toInt(spawnLevel), toInt(place.X) - old.xAdjustment, toInt(place.Y), scale);
    Battle::foes[slot] = &made;
    if (old.clip() && made.clip()) {
        // The newcomer takes over the old clip's depth, with its status display one above. This
        // has to happen before removeGraphic takes the old figure away.
        made.clip()->setDepth(old.clip()->depth());
        Battle::stage->setChildIndex(made.statusDisplay, made.clip()->depth() + 1);
    }
    // Without `act` the foe counts as having had its turn already.
    made.turnTaken = !act;
    if (Options::noGrinding) made.EXP = made.AP = made.gold = 0;
    old.removeGraphic();
    Battle::updateFoeBars();
}

void Foe::resetPoint1() {
    if (const auto shown = clip()) shown->points[1] = {p1x, p1y};
}

// Begins the flight and pays the SP; marking the foe gone, its loot and onDeath are left to flee.
void Foe::quickFlee() {
    turnTaken = true;
    ++SaveData::foesSpared;
    animate("flee");
    Text::foeFlee(boxSize);
    getSP();
}

void Foe::flee() {
    gone = dead = true;
    realHP = 0;
    giveLoot();
    dispelAll();
    if (onDeath) onDeath();
    Battle::updateFoeBars();
}

// A captured foe pays loot as a fleeing one does, and also SP, which for a fleeing foe quickFlee
// has already paid.
void Foe::capture() {
    gone = dead = true;
    realHP = 0;
    counter = false;
    dispelAll();
    getSP();
    Foes::scan(*this, false);
    Battle::updatePlayerBars();
    giveLoot();
    animate("null");
    if (onDeath) onDeath();
}

// Leaves HP as it is and gives no loot, whereas quickKill2 sets HP to 0 and plays the death clip.
void Foe::quickKill() {
    dead = true;
    animate("null");
    if (graphic) graphic->dead();
}

void Foe::quickKill2() {
    dead = true;
    HP = 0;
    animate("die");
}

void Foe::giveLoot() {
    // Once finalDrops is set, later calls end here, so the pools are not paid twice and the
    // seasonal items are not added to dropList again.
    if (finalDrops) return;
    addToPool(Battle::abilityPool, AP);
    addToPool(Battle::experiencePool, EXP);
    addToPool(Battle::goldPool, gold);
    seasonalItemDrops();
    finalDrops = Battle::addDrops(dropList);
}

void Foe::seasonalItemDrops() {
    const double chance = boxSize == 3 ? 50 : boxSize == 2 ? 20 : 5;
    for (const auto& [season, item, factor] : kSeasonalDrops) {
        // A foe of box size 3 gets two entries at 50 percent each, or 75 at Easter; one of size 1
        // gets a single entry, at 2.5 for Valentine's. Seasons that are on together all add
        // theirs.
        if (season->quantity != 0) dropList.insert(dropList.end(), boxSize == 3 ? 2 : 1, Drop(item, chance * factor));
    }
}

void Foe::getSP() {
    if (Battle::currentPlayer) {
        for (const WornSpecial& worn : wornSpecials(*Battle::currentPlayer, Equip::MORE_SP)) {
            // Each worn special multiplies the result of the one before: at level 3 it doubles 10
            // SP to 20, and the summoner option then makes 26.
            SP = toInt(SP * (1 + worn.level / 3.0));
        }
    }
    if (Options::summoner) SP = toInt(SP * 1.3);
    Battle::displayDamage(NumberStyle::SP, SP, *this);
    // The number displayed is the full gain, even where the cap cuts what is added.
    Battle::SP = std::min(Battle::SP + SP, Battle::maxSP);
}

}  // namespace vm
