// The statuses and lowered stats that the last hit of an action leaves behind.
#include <algorithm>

#include "battle/battle.h"
#include "battle/battle_view.h"
#include "battle/foe.h"
#include "battle/hit_resolution.h"
#include "battle/player.h"
#include "progress/medals.h"
#include "runtime/random.h"
#include "shell/global.h"
#include "shell/options.h"
#include "skills/spell.h"

namespace vm {
namespace {

using enum Status::Id;

// What landing the first of a pair removes.
constexpr std::pair<Status, Status> kExclusions[] = {
    {HEAVY, LIGHT},    {LIGHT, HEAVY},         {DRY, WET},
    {WET, DRY},        {GOOD_LUCK, BAD_LUCK},  {BAD_LUCK, GOOD_LUCK},
    {HUNGRY, STUFFED}, {ENCHANTED, INVISIBLE}, {INVISIBLE, ENCHANTED},
};

// The stacks of bless that it takes to ward a status off.
int blessCost(Status key) {
    constexpr Status kCostOne[] = {DOOM,   POISON,  VIRUS,    STAGGER, BURN,  SCORCHED, FREEZE,  SHROUD, TIRED,  STUN,
                                   SYPHON, CONFUSE, BAD_LUCK, DISABLE, CURSE, WEAKEN,   BERSERK, HUNGRY, STUFFED};
    if (key == DEATH) return 2;
    if (key == DISPEL) return 3;
    // The list holds no status twice, so this gives 1 or 0. A status outside it, such as LIGHT,
    // costs nothing, yet a blessed target still keeps it off.
    return static_cast<int>(std::ranges::count(kCostOne, key));
}

void disableSkills(Player& hero, int turns) {
    Medals::unlock(Medals::disarmed);
    for (Spell* place : hero.skillsMain) {
        // The menu offers the highest learned form, so that is the one to bar.
        Spell* const skill = Spell::getUpgrades(place);
        // Each skill has an even chance of being barred, and the larger cooldown stays: 5 turns
        // left are not cut by a bar of 3.
        if (skill && random01() < 0.5) skill->cooldown = std::max(skill->cooldown, turns);
    }
}

bool guardsAgainstLowering(const Target& target, Stats stat) {
    if (stat == Stats::DEFENCE || stat == Stats::MAGIC_DEFENCE) return target.has(MORALE);
    if (stat == Stats::ATTACK || stat == Stats::MAGIC_ATTACK) return target.has(BRAVE);
    return stat == Stats::HP && target.has(STUFFED);
}

}  // namespace

void HitResolution::rollStatus() {
    if (!status.isReal()) return;
    const bool wetAndCold = (status == CHILL && target.has(WET)) || (status == WET && target.has(CHILL));
    if (wetAndCold && damage >= 0) status = FREEZE;
    // Runs before the check for DEATH, so that a DEATH made from DOOM can still be turned into
    // STAGGER by GOOD_LUCK. The roll below uses the resistance to the status that comes out.
    if (status == DOOM && target.has(BAD_LUCK)) status = DEATH;
    if (status == DEATH && target.has(GOOD_LUCK)) status = STAGGER;
    // Written as a negated less-than so that a chance that is not a number, as from a resistance
    // left unset, lands nothing.
    if (!(random01() < luck(0.8, 1.25) * statusChance * target.getResistance(status) / 100)) return;

    if (target.has(BLESS)) {
        // A single stack is enough to block: DISPEL costs 3, but against 1 stack it is kept off
        // all the same and the stacks stop at 0.
        target.status[BLESS] = std::max(target.status[BLESS] - blessCost(status), 0);
    } else {
        inflictStatus();
    }
}

void HitResolution::inflictStatus() {
    StatusStacks& stacks = target.status;
    if (Options::statusAntibody && !target.isPlayer) target.asFoe()->statusAntibody(status);
    statusLanded = true;
    showStatus = status != DEATH && status != DOOM && (status != FREEZE || damage >= 0);

    if (status == BAD_LUCK && target.has(DOOM)) stacks[DOOM] = 1;
    if (hit.statusOnly && hit.noStack && target.has(status)) statusDegree = 1;
    if (status == FREEZE && damage >= 0) {
        stacks[WET] = stacks[CHILL] = stacks[DEFEND] = 0;
        target.freeze();
    }
    for (const auto& [landed, removed] : kExclusions) {
        if (landed == status) stacks[removed] = 0;
    }
    if (status == DISPEL) {
        target.dispelGoodStatus();
        target.dispelGoodBuffs();
    }

    if (status == DISABLE && target.isPlayer) {
        disableSkills(*target.asPlayer(), statusDegree);
    } else if (status == DOOM) {
        // DOOM must pass a second roll, against the resistance to DEATH. A target already doomed
        // keeps its stacks as they are and shows nothing.
        showStatus = !target.has(DOOM) && random01() < statusChance * target.getResistance(DEATH) / 100;
        if (showStatus) stacks[DOOM] = statusDegree;
    } else if (status == DEATH) {
        damage = target.maxHP;
        style = NumberStyle::DEATH;
        capWaived = true;
    } else if (status != PUSH_OUT || Battle::player(Global::pushedPlayer).get() == &target) {
        // PUSH_OUT gets here only for the hero whom Global::pushedPlayer names.
        stacks[status] = std::min(stacks[status] + statusDegree, Status::MAX_STACKS);
    }
}

void HitResolution::wearStatusesDown() {
    if (Battle::action.reach == Target::ONE_ENEMY || Battle::action.reach == Target::CENTER_ENEMY) useStack(TARGET);
    if (hit.statusOnly) return;
    // A status that this very hit brought is not worn down by it.
    if (status != ENCHANTED) useStack(ENCHANTED);
    if (status != INVISIBLE) useStack(INVISIBLE);
}

void HitResolution::rollDebuff() {
    const Stats stat = hit.buffEffect;
    if (!stat.isBuff() || guardsAgainstLowering(target, stat) || random01() >= hit.buffChance / 100.0) return;
    // A resistance of 1 leaves the degree alone, and more weakens it: -30 becomes -10 at 1.2. At
    // 1.5 the sum is +20, which is cut to 0, since a debuff must not raise the stat.
    target.buff(stat, std::min(hit.buffDegree + roundToInt(target.getResistance(stat) * 100) - 100, 0));
    target.buffHP();
}

}  // namespace vm
