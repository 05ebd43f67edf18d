/*
 * Links the skills into upgrade chains, sets their starting levels, fills in their texts, and
 * answers who wears a skill or may learn it. The chain table feeds linkChains, whose links getBase
 * then follows, so inUseBy recognises other forms of a skill only after init. All of it works on
 * the shared records themselves: a level, an owned flag or a text written here shows wherever that
 * record is used.
 */
#include "skills/spells.h"

#include <algorithm>
#include <map>

#include "battle/battle.h"
#include "battle/players.h"
#include "shell/debug.h"
#include "shell/options.h"
#include "text/set_strings.h"

namespace vm::Spells {

namespace {

// Each form upgrades into the next.
constexpr std::array<Spell*, 3> kChains[] = {
    // Dravik.
    {&lightblade, &holysword},
    {&earthedge, &quakespikes, &cataclysmiccut},
    {&geysergush, &pouringpike, &surgingskewer},
    {&firespire, &lavalance},
    {&frostfragment, &glacialglaive},
    {&nettleknife, &shreddingshrub},
    // Lirien.
    {&luckystar, &starshower},
    {&fire, &fireball, &firestorm},
    {&ice, &iceshard, &icestorm},
    {&thunder, &thunderbolt, &thunderstorm},
    {&spectrum, &spectrum2},
    {&syphon, &syphon2},
    // Tovrek.
    {&plasma, &plasmawave, &plasmacross},
    {&flameshot, &flameburst, &bullethell},
    {&darkblast, &gravitysurge, &antimatter},
    {&airstrike1, &airstrike2},
    {&medipack, &medipack2},
    // Mireth.
    {&razorleaf, &razorleaf2},
    {&log, &lumber},
    {&gust, &whirlwind, &hurricane},
    {&sparkarrow, &sparkarrow2},
    {&aquaarrow, &aquaarrow2},
    {&nitroarrow, &nitroarrow2},
    {&frostarrow, &frostarrow2},
    {&soularrow, &soularrow2},
    {&renew, &remedy},
    // Whiskett.
    {&sworddance, &sworddance2, &sworddance3},
    {&rapidslash, &rapidslash2},
    {&windslash, &windslash2},
    {&waterslash, &waterslash2},
    {&lightningslash, &lightningslash2},
    {&holyslash, &holyslash2},
    {&darkslash, &darkslash2},
    {&charm, &charm2},
    {&berserk, &berserk2},
    {&sushicat, &sushicat2},
    // Bonus skills.
    {&ivy, &vines},
    {&gale, &tempest},
    {&laserblade, &lasersword},
    {&bullet, &bigbullet},
    {&gaiaglow, &gaiabloom, &gaiablossom},
    {&bubbles, &whirlpool, &vortex},
    {&air, &airwave, &shockwave},
    {&energy, &energybomb, &energybarrage},
    {&sawblade, &sawblades},
    {&snowbunny, &snowcat},
    {&heal, &healmore},
    {&acidP, &acid2P},
    {&sandP, &sandduneP},
};

// A row of two forms leaves its third pointer null, which ends the inner loop. For fire, fireball
// and firestorm, i = 1 joins fire with fireball and i = 2 joins fireball with firestorm. The
// retroswords link goes one way only, so getBase still gives each of those two records itself.
void linkChains() {
    for (const auto& chain : kChains) {
        for (std::size_t i = 1; i < chain.size() && chain[i]; ++i) {
            chain[i - 1]->upgradesInto = chain[i];
            chain[i]->upgradesFrom = chain[i - 1];
        }
    }
    // The single form has no levels and is never shown; it only reads those of the other.
    retroswordsSingle.upgradesInto = &retroswordsAll;
}

}  // namespace

bool isLaterForm(const Spell& skill) {
    // Reads the table rather than the links, so it also works before linkChains has run. The null
    // padding of short rows cannot equal the address of a skill.
    return std::ranges::any_of(
        kChains, [&](const auto& chain) { return std::ranges::count(std::span(chain).subspan(1), &skill) > 0; });
}

namespace {

// Gives the level at which the developers' presets start a skill; 0 in a player's game.
int presetLevel(const Spell& skill) {
    // With prices of 20, 50 and 120, a cost of 50 counts two of them and gives level 2. An empty
    // price list gives 0.
    const auto levelsUpTo = [&](int cost) {
        return static_cast<int>(std::ranges::count_if(skill.AP, [cost](int price) { return price <= cost; }));
    };
    switch (Debug::skillSet) {
        case 1: return levelsUpTo(50);
        case 2: return levelsUpTo(500);
        case 3: return skill.maxLevel();
        default: return Debug::allSpells ? 1 : 0;
    }
}

void lockBonusSkills(std::span<Spell* const> skills) {
    for (Spell* skill : skills) {
        skill->level = 1;
        skill->owned = Debug::allSpells;
    }
}

}  // namespace

Spell* find(std::string_view key) {
    // Built at the first call, because records defined in other source files have no fixed order
    // of construction before main. The map's keys are views into the records' own strings, so a
    // record's key must not change afterwards. If two records share a key, the one listed later
    // wins.
    static const auto byKey = [] {
        std::map<std::string_view, Spell*> records;
        for (std::span<Spell* const> list :
             std::initializer_list<std::span<Spell* const>>{ALL_SPELLS, ALL_TACTICS, FOE_SPELLS, UNLISTED}) {
            for (Spell* skill : list) records[skill->key] = skill;
        }
        return records;
    }();
    const auto found = byKey.find(key);
    return found == byKey.end() ? nullptr : found->second;
}

void init() {
    for (int id = 0; Spell * skill : ALL_SPELLS) {
        skill->ID = id++;
        skill->level = presetLevel(*skill);
        skill->cooldown = 0;
        skill->owned = true;
    }
    linkChains();

    // The fixed levels from here on replace what presetLevel gave, so they must follow the loop
    // above.
    for (Spell* skill : {&fire, &ice, &thunder}) skill->level = 2;
    for (Spell* skill :
         {&slash,    &temper,      &stealitem,  &earthedge,  &geysergush, &cleaver, &staffstrike, &luckystar,
          &kyun,     &pistolwhip,  &doubleshot, &snipe,      &flameshot,  &plasma,  &darkblast,   &medipack,
          &oblivion, &motherearth, &backstab,   &rapidslash, &sworddance, &charm,   &thedestroyer}) {
        skill->level = 1;
    }
    // Bonus skills get level 1 whatever the preset says; it is the owned flag that holds them
    // back.
    lockBonusSkills(BASE_BONUS_SKILLS);
    lockBonusSkills(BONUS_LIMITS);
    // Has to come after the locking, which sets owned from the debug setting.
    protect.owned = true;
}

bool canLearnSkill(const Player& hero, const Spell& skill) {
    // A dependency must be learned and also stand in this hero's skillsMain. The exact record is
    // compared, so a later form in its place does not count. A skill without dependencies passes.
    return std::ranges::all_of(skill.dependencies, [&](const Spell* needed) {
        return needed->level > 0 && std::ranges::count(hero.skillsMain, needed) > 0;
    });
}

int inUseBy(Spell& skill) {
    // Two forms match when they lead back to the same first form: asking about fireball finds a
    // hero who wears firestorm, since both reach fire. Empty slots hold null and are passed over.
    const auto sameChain = [base = skill.getBase()](Spell* worn) { return worn && worn->getBase() == base; };
    for (const Player* hero : Players::PLAYERS) {
        if (std::ranges::any_of(hero->skillsMain, sameChain) || std::ranges::any_of(hero->skillsLimit, sameChain)) {
            return hero->playerNo + 1;
        }
    }
    return NOT_IN_USE;
}

void verifySkills() {
    if (Options::learnAllSkills) return;
    for (Player* hero : Players::PLAYERS) {
        const auto unsuited = [hero](const Spell* worn) { return worn && !worn->suitsHero(hero->playerNo); };
        // An unsuited skill leaves a null in its slot, so the others keep their places.
        std::ranges::replace_if(hero->skillsMain, unsuited, nullptr);
        std::ranges::replace_if(hero->skillsLimit, unsuited, nullptr);
    }
}

void setStandybyText() {
    // With nobody in that standby place, the tactic keeps the texts it had.
    if (const auto hero = Battle::standbyPlayers[0]) SetStrings::getSwapStrings(standby1, hero->playerNo);
    if (const auto hero = Battle::standbyPlayers[1]) SetStrings::getSwapStrings(standby2, hero->playerNo);
}

}  // namespace vm::Spells

namespace vm::SetStrings {

namespace {

void bindSkill(Spell& skill, std::string_view key) {
    skill.name = getSkillsFile().name(key);
    skill.description = getSkillsFile().description(key);
}

}  // namespace

void getSwapStrings(Spell& tactic, int playerNo) {
    bindSkill(tactic, "bring" + std::to_string(playerNo));
}

void setSkillStrings() {
    // Texts are looked up by SID, not by key, so records may share an entry. A standby tactic in
    // the second list loses its hero's texts here until setStandybyText runs again.
    for (Spell* skill : Spells::ALL_SPELLS) bindSkill(*skill, skill->SID);
    for (Spell* tactic : Spells::ALL_TACTICS) bindSkill(*tactic, tactic->SID);
    for (Spell* skill : Spells::FOE_SPELLS) skill->name = getSkillsFile().name(skill->SID);
    setSummonStrings();
}

}  // namespace vm::SetStrings
