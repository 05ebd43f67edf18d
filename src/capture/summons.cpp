/*
 * Owns the catalogue of summons and the lists that point into it. SummonRows register rows during
 * static initialisation, setSummonStrings() binds names and descriptions, and init() builds each
 * record from its row and refills the lists. Lists, party and saves all refer to the same records,
 * which are never moved or deleted, so a Summon pointer stays valid. Sorting and losing a summon
 * only rearrange or drop pointers.
 */
#include "capture/summons.h"

#include "battle/foe.h"
#include "capture/foes.h"
#include "capture/records/summon_row.h"
#include "runtime/content.h"
#include "shell/debug.h"
#include "text/set_strings.h"

namespace vm {
namespace {

using summoning::SummonRow;

// The row is kept beside the record so that init() can build the record afresh each time.
struct Entry {
    SummonRow row;
    Summon record;
};

// A static inside a function is constructed on first use, so rows registered from other files'
// static initialisers always find the map ready. Map nodes keep their addresses when more are
// added, which recordsOf() and find() rely on.
std::map<std::string_view, Entry, std::less<>>& catalogue() {
    static std::map<std::string_view, Entry, std::less<>> byFoe;
    return byFoe;
}

// Overwrites the record in place, because others hold pointers to it, and so resets every field
// that the row does not set.
void build(Summon& summon, const SummonRow& row) {
    // Texts are bound when the language is chosen, and outlast a return to the title.
    Summon fresh;
    fresh.name = std::move(summon.name);
    fresh.description = std::move(summon.description);
    summon = std::move(fresh);

    summon.key = summon.SID = summon.fname = row.foe;
    summon.isSummon = true;
    // Whole-number division: 5 SP become 2, and 1 becomes 0.
    summon.SP = Debug::expoDemo ? row.SP / 2 : row.SP;
    summon.animation = {"magic4", "magic3", "magic1", "magic1", "magic1"};
    summon.animations = split(row.animations, ' ');
    summon.type = row.type;
    summon.target = row.target;
    if (row.damage) summon.damage = {*row.damage};
    summon.element = row.element.key;
    summon.elementDegree = row.element.degree;
    summon.statusEffect = row.status.key;
    summon.statusChance = {row.status.chance};
    summon.statusDegree = {row.status.degree};
    summon.buffEffect = row.buff.key;
    summon.buffChance = {row.buff.chance};
    summon.buffDegree = {row.buff.degree};
    summon.accuracy = row.accuracy;
    summon.critical = row.critical;
    summon.randomness = row.randomness;
    summon.statusOnly = row.statusOnly;
    summon.multiMC = row.multiMC;
    summon.SpMC = row.SpMC;
    summon.effects = {row.effect.run, row.effect2.run, row.effect3.run, row.effect4.run};

    // Without a foe record MC stays empty, exists() is false and builtOnly() drops the summon.
    if (const Ptr<const FoeRecord> record = findFoeRecord(row.foe)) {
        const std::unique_ptr<Foe> foe = Foe::sample(*record);
        summon.icon = foe->icon;
        summon.MC = foe->graphicType;
        summon.skin = foe->skin;
        summon.graphicScale = foe->graphicScale;
    }
}

std::vector<Summon*> recordsOf(const std::vector<std::string_view>& foeClasses) {
    std::vector<Summon*> records;
    for (const std::string_view foeClass : foeClasses) records.push_back(&catalogue().at(foeClass).record);
    return records;
}

// What the developers' skill sets start with.
std::vector<Summon*> presetSlots() {
    // These sets go through builtOnly(), which closes gaps, so a summon may land in an earlier
    // slot than its place here.
    if (Debug::skillSet == 2) {
        return recordsOf(
            {"WormPutrid", "WraithSteel", "GloopAsh", "SpriteIce", "SlimeBigChocolate", "BatThunder", "BoulderCoral"});
    }
    if (Debug::skillSet != 3) return {};
    return recordsOf({"IdolWood", "FlybotRed", "SlimeBunny", "BitIce", "BatThunder", "HandMagma", "FallenCrucified",
                      "CreepBlue", "BearPanda", "ChomperLeafy", "MonolithViking", "MonolithAncient", "GolemTopaz",
                      "BossNestNinja", "BossCyclopsDesert", "BossGolemWater"});
}

std::vector<Summon*> builtOnly(std::vector<Summon*> summons) {
    std::erase_if(summons, [](const Summon* summon) { return !summon->exists(); });
    return summons;
}

}  // namespace

// A second row for the same foe replaces the first.
summoning::SummonRows::SummonRows(std::initializer_list<SummonRow> rows) {
    for (const SummonRow& row : rows) catalogue()[row.foe].row = row;
}

void SetStrings::setSummonStrings() {
    for (auto& [foeClass, entry] : catalogue()) {
        // updateName() looks the text up by fname, and build() may not have set that yet.
        entry.record.fname = foeClass;
        entry.record.updateName();
        entry.record.description = getSkillsFile().description(foeClass);
    }
}

namespace Summons {

Summon* find(std::string_view foeClass) {
    const auto found = catalogue().find(foeClass);
    return found == catalogue().end() ? nullptr : &found->second.record;
}

// The order counts: builtOnly() needs built records, the numbering needs ALL_SUMMONS, and the sort
// needs the bestiary numbers.
void init() {
    for (auto& [foeClass, entry] : catalogue()) build(entry.record, entry.row);
    ALL_SUMMONS = recordsOf(summoning::kSaveOrder);
    for (int id = 0; Summon * summon : ALL_SUMMONS) summon->ID = id++;
    ATTACK_SINGLE = recordsOf(summoning::kAttackSingle);
    ATTACK_ALL = recordsOf(summoning::kAttackAll);
    BUFF = recordsOf(summoning::kBuff);
    DEBUFF = recordsOf(summoning::kDebuff);
    MISC = recordsOf(summoning::kMisc);

    currentSummon = nullptr;
    RECENT.clear();
    OWNED_SUMMONS = Debug::allSummons ? builtOnly(ALL_SUMMONS) : std::vector<Summon*>();
    PARTY_SUMMONS = {};
    // The copy checks no bounds, so the party needs room for the longest preset, 16 names.
    std::ranges::copy(builtOnly(presetSlots()), PARTY_SUMMONS.begin());
    setBestiaryNumbers();
    sortAllSummons(sortMethod);
}

void checkWhichSummonsAreEquipped() {
    for (Summon* summon : OWNED_SUMMONS) summon->equipped = std::ranges::count(PARTY_SUMMONS, summon) > 0;
}

void setBestiaryNumbers() {
    for (Summon* summon : ALL_SUMMONS) {
        const auto place = std::ranges::find(Foes::FOES, summon->fname);
        // A foe missing from the list gets -1 and so sorts before all others.
        summon->bestiary = place == Foes::FOES.end() ? -1 : place - Foes::FOES.begin();
    }
}

void sortAllSummons(std::string_view method) {
    if (method == SORT_BY_NAME) {
        // Here nickname is only the sorting key, refreshed because the player may have renamed a
        // summon since the last sort.
        for (Summon* summon : ALL_SUMMONS) summon->nickname = summon->displayName();
    }
    // ALL_SUMMONS is left out because IDs index it. An unknown method changes no order.
    for (std::vector<Summon*>* list : {&OWNED_SUMMONS, &ATTACK_ALL, &ATTACK_SINGLE, &BUFF, &DEBUFF, &MISC}) {
        if (method == SORT_BY_SP) std::ranges::stable_sort(*list, {}, &Summon::SP);
        if (method == SORT_BY_NAME) std::ranges::stable_sort(*list, {}, &Summon::nickname);
        if (method == SORT_BY_BESTIARY) std::ranges::stable_sort(*list, {}, &Summon::bestiary);
    }
    // init() passes sortMethod itself, so the text is copied before the assignment overwrites it.
    sortMethod = std::string(method);
}

// The record stays in the catalogue and can be caught again, but its nickname and saved skin go.
// The party slot is emptied, not closed up, so the others keep their places.
void loseSummon(Summon& summon) {
    summon.equipped = false;
    info.erase(summon.fname);
    std::erase(OWNED_SUMMONS, &summon);
    std::ranges::replace(PARTY_SUMMONS, &summon, nullptr);
    std::erase(RECENT, &summon);
}

}  // namespace Summons
}  // namespace vm
