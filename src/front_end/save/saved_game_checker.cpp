// From JSON that may be anything to a SavedGame that is safe to play.
#include <algorithm>
#include <charconv>
#include <climits>

#include <nlohmann/json.hpp>

#include "battle/stats.h"
#include "front_end/save/json_field.h"
#include "front_end/save/places_of_old.h"
#include "front_end/save/saved_game.h"
#include "items/cards.h"
#include "items/equips.h"
#include "items/items.h"
#include "overworld/hub/map_menu.h"
#include "overworld/layout/layout.h"
#include "overworld/npcs/npcs.h"
#include "overworld/world_matrix.h"
#include "runtime/numbers.h"
#include "shell/flags.h"
#include "shell/options.h"
#include "skills/spells.h"
#include "text/banter_lists.h"

namespace vm {
namespace {

using Field = const JsonField&;

// Ceiling for open-ended lists, sparse ones included, and also the highest map number that
// positionOf accepts before it looks for a layout.
constexpr std::size_t kLongestList = 2000;  // of those that no catalogue measures
// These are upper bounds only: skillSlotsOf also takes a shorter list and leaves it short.
constexpr std::size_t kMainSlots = 21, kLimitSlots = 7;
// Applies only when the save has "alwaysScaleFoes" set: a hero of level 80 is then read as level
// 50.
constexpr int kScalingLevelCap = 50;
// Stands in for a stored cell that is not on the grid; see positionOf.
constexpr Cell kSafeCell{14, 9};

// A plain function, so that it can be handed as the reader to list, sparse and entries; amountOf
// serves the same way.
bool flagOf(Field field) {
    return field.flag();
}
int amountOf(Field field) {
    return field.amount();
}

// A block off the grid is not worth a game: it is left out, and so stands where its layout has it.
std::map<int, Cell> blocksOf(Field field) {
    // A cell of the wrong form, such as one with three numbers, is refused. The numbers may be any
    // int here, because whether they lie on the grid is only judged once the whole list has been
    // read.
    std::map<int, Cell> blocks = field.sparse(kLongestList, [](Field cell) {
        cell.length(2, 2);
        return Cell{cell[0].whole(INT_MIN, INT_MAX), cell[1].whole(INT_MIN, INT_MAX)};
    });
    std::erase_if(blocks, [](const auto& block) { return !block.second.onGrid(); });
    return blocks;
}

// Shortest and longest length are both the size of the catalogue, so the result has one value per
// record and an id can index it directly.
template <class Catalogue, class Read>
auto byCatalogue(Field field, const Catalogue& records, Read read) {
    return field.list(std::size(records), std::size(records), read);
}

// A list that older saves lack altogether; it then holds `absent` throughout.
template <class Catalogue, class Read, class Value>
std::vector<Value> orElse(Field field, const Catalogue& records, Read read, Value absent) {
    // Only a missing list gets the default. One that is there must still have the full length of
    // the catalogue.
    return field ? byCatalogue(field, records, read) : std::vector<Value>(std::size(records), absent);
}

// A missing list gives an empty one, and a short list is not padded, so whoever indexes the result
// must look at its size first.
std::vector<bool> someFlags(Field field, std::size_t longest) {
    return field ? field.list(0, longest, flagOf) : std::vector<bool>();
}

template <class Catalogue>
int idIn(Field field, const Catalogue& records) {
    // With 40 records the ids 0 to 39 pass. The callers index the catalogue with the result
    // without another check.
    return field.whole(0, static_cast<int>(records.size()) - 1);
}

// ---- Heroes

struct HeroKit {
    // What one hero may wear and use. The tree is a view of a spell list that lives elsewhere, and
    // the skills are compared by address, so they must be the very objects of the catalogue.
    EquipType weapon, hat, armor;
    std::span<Spell* const> tree;
    const Spell* strike;
    std::array<const Spell*, 2> limits;
};

// The index is not checked: it must be 0 to 4, as in the loop of readHeroes. The table is static,
// so the returned reference stays valid.
const HeroKit& kitOf(int heroIndex) {
    using namespace Spells;
    using enum EquipType;
    static const HeroKit kits[] = {
        {SWORD, HAT_MALE, ARMOR_MALE, ALL_DRAVIK_SPELLS, &slash, {&cleaver, &ragnarok}},
        {STAFF, HAT_FEMALE, ARMOR_FEMALE, ALL_LIRIEN_SPELLS, &staffstrike, {&kyun, &genesis}},
        {GUN, HAT_MALE, ARMOR_MALE, ALL_TOVREK_SPELLS, &pistolwhip, {&oblivion, &nuke}},
        {BOW, HAT_FEMALE, ARMOR_FEMALE, ALL_MIRETH_SPELLS, &arrowcut, {&motherearth, &mightyoak}},
        {TOYS, HAT_MALE, ARMOR_MALE, ALL_WHISKETT_SPELLS, &backstab, {&thedestroyer, &thecreator}},
    };
    return kits[heroIndex];
}

// Three pieces of these types, then three flairs.
std::vector<int> outfitOf(Field field, const std::array<EquipType, 3>& types) {
    // All six ids are checked against the catalogue before the loop uses them as indices.
    std::vector<int> ids = field.list(6, 6, [](Field id) { return idIn(id, Equips::ALL_EQUIPS); });
    for (int slot = 0; slot < 6; ++slot) {
        const Equip* piece = Equips::ALL_EQUIPS[ids[slot]];
        const bool free = piece == &Equips::empty;
        // The first three slots must hold a piece of their own type, while a flair slot may also
        // be empty. Equips::empty is thus refused in slot 1 but accepted in slot 4.
        if (slot < 3 ? free || piece->type != types[slot] : !free && !piece->isFlair()) {
            field[slot].refuse("does not fit its slot");
        }
    }
    return ids;
}

// Reads up to `slots` skills, where a null entry means an empty slot. `fits` is given the slot and
// the skill, or nullptr for an empty slot, so each caller decides which slots may be empty.
template <class Fits>
std::vector<int> skillSlotsOf(Field field, std::size_t slots, Fits fits) {
    std::vector<int> ids =
        field.list(0, slots, [](Field id) { return id ? idIn(id, Spells::ALL_SPELLS) : SavedGame::kNoSkill; });
    for (int slot = 0; slot < std::ssize(ids); ++slot) {
        const Spell* skill = ids[slot] == SavedGame::kNoSkill ? nullptr : Spells::ALL_SPELLS[ids[slot]];
        if (!fits(slot, skill)) field[slot].refuse("does not fit its slot");
    }
    return ids;
}

SavedGame::Hero heroOf(Field entry, const HeroKit& kit, bool levelCapped) {
    const auto among = [](const auto& skills, const Spell* skill) { return std::ranges::count(skills, skill) > 0; };
    // Eight entries pass as well as nine: the last, `down`, is not needed to play on.
    entry.length(8, 9);
    SavedGame::Hero hero;
    hero.level = entry[0].whole(1, SavedGame::kHighestLevel);
    // Must come before EXP is read, as the bound on EXP below is worked out from the level after
    // this cap.
    if (levelCapped) hero.level = std::min(hero.level, kScalingLevelCap);
    hero.bonus = byCatalogue(entry[1], Buff::BUFFS, [](Field bonus) { return bonus.real(1, 1e6); });
    hero.limit = entry[2].real(0, 100);
    // The order here is weapon, armour, hat. Equip sets in readHeroes are stored as weapon, hat,
    // armour, so the two lists of types must not be swapped.
    hero.equips = outfitOf(entry[3], {kit.weapon, kit.armor, kit.hat});
    hero.skillsMain = skillSlotsOf(entry[4], kMainSlots, [&](int, const Spell* skill) {
        // A main slot may be empty, hold a skill of the hero's own tree, or hold a bonus skill
        // that is not a limit.
        return !skill || among(kit.tree, skill) || (skill->isBonus() && !skill->limit);
    });
    // EXP is spent one level at a time, so a hoard of it would be an endless loop at the level cap.
    hero.EXP = entry[5].real(0, 100 * 90 * std::pow(Constants::expGrowth, hero.level));
    hero.AP = entry[6].amount();
    hero.skillsLimit = skillSlotsOf(entry[7], kLimitSlots, [&](int slot, const Spell* skill) {
        // Slot 0 is tied to the hero's basic strike. Slots 1 and 2 must each hold one of his two
        // limits, in either order, and cannot be empty, since nullptr is not among them. Slots 3
        // to 6 may be empty or hold a bonus limit.
        if (slot == 0) return skill == kit.strike;
        return slot < 3 ? among(kit.limits, skill) : !skill || among(Spells::BONUS_LIMITS, skill);
    });
    hero.down = entry[8].flag();
    return hero;
}

void readHeroes(Field save, SavedGame& game) {
    // Party numbers count from 1, while the heroes and their kits are indexed from 0.
    game.party = save["party"].list(1, 5, [](Field number) { return number.whole(1, 5); });
    // A set drops repeats, so a party of 1, 3, 3 gives a set of two against a list of three and is
    // refused.
    if (std::set(game.party.begin(), game.party.end()).size() != game.party.size())
        save["party"].refuse("names a hero twice");

    const JsonField heroes = save["playerData"], sets = save["equipSets"];
    heroes.length(5, 5);
    // Equip sets may be missing altogether, and the game then keeps its default ones. If they are
    // there, all five heroes need an entry.
    if (sets) sets.length(5, 5);
    for (int index = 0; index < 5; ++index) {
        const HeroKit& kit = kitOf(index);
        game.heroes[index] = heroOf(heroes[index], kit, save["alwaysScaleFoes"].flag());
        if (!sets) continue;
        const auto stored = sets[index].list(6, 6, [&](Field set) {
            // An empty list is a set that was never filled. Any other must pass outfitOf, which
            // wants exactly six ids, so a set of one to five is still refused.
            return set.length(0, 6) == 0 ? SaveData::EquipSet() : outfitOf(set, {kit.weapon, kit.hat, kit.armor});
        });
        std::ranges::copy(stored, game.equipSets[index].begin());
    }
}

// ---- The world

template <class Read>
auto perObject(Field field, Read read) {
    // A sparse list of sparse lists: both the outer and the inner places may have holes, and each
    // level has the same ceiling.
    return field.sparse(kLongestList, [&](Field objects) { return objects.sparse(kLongestList, read); });
}

Game::Position positionOf(Field mapData) {
    // Coordinates may be stored with a fraction, so they are read as reals. The bounds make sure
    // that the value fits an int before it is converted.
    const auto coordinate = [](Field field) { return toInt(field.real(INT_MIN, INT_MAX)); };
    Cell cell{coordinate(mapData[2]), coordinate(mapData[3])};
    // Noted before the cell is replaced, because afterwards nothing would show that the stored one
    // was off the grid. The writer uses the mark to store an off-grid cell again.
    const bool offGrid = !cell.onGrid();
    if (offGrid) cell = kSafeCell;
    const int map = mapData[22].whole(0, kLongestList);
    // A number within range may still have no layout. Unlike a bad cell, this has no substitute
    // and refuses the whole save.
    if (!findLayout(map)) mapData[22].refuse("is no map");
    // Out-of-range values are pulled in and not refused: 150 becomes 99 and -7 becomes -1. A
    // missing value counts as 0.
    const auto carried = [&](Field field) { return field ? std::clamp(coordinate(field), -1, 99) : 0; };
    return {carried(mapData[0]), carried(mapData[1]), cell.x, cell.y, map, mapData[23].flag(), offGrid};
}

SavedGame::World worldOf(Field mapData) {
    // The 24th entry, place 23, is the `watered` flag, and a list that ends before it is accepted.
    mapData.length(23, 24);
    // The values go to the first three members of World in the order of their declaration, so
    // reordering those members would break this. The rest start empty and are filled below.
    SavedGame::World world{positionOf(mapData), mapData[4].sparse(kLongestList, blocksOf),
                           perObject(mapData[12], flagOf)};
    // The places come from the same tables that the writer uses, so reading and writing cannot
    // disagree about where a list stands.
    for (std::size_t i = 0; i < world.objectStates.size(); ++i) {
        world.objectStates[i] = perObject(mapData[SavedGame::kObjectLists[i].place], amountOf);
    }
    for (std::size_t i = 0; i < world.flags.size(); ++i) {
        world.flags[i] = mapData[SavedGame::kFlagLists[i].place].sparse(kLongestList, flagOf);
    }
    world.mapVisits = mapData[10].list(0, 100, [](Field row) { return someFlags(row, 100); });
    // The number of rows becomes exactly kMinimapRows, by padding or cutting. A row is only ever
    // padded, so a wider one keeps its extra columns.
    world.mapVisits.resize(World::kMinimapRows);
    for (std::vector<bool>& row : world.mapVisits)
        row.resize(std::max<std::size_t>(row.size(), World::kMinimapColumns));
    return world;
}

// Pins are not worth a game: unsound ones are dropped, all together.
std::vector<SaveData::Marker> markersOf(Field field) {
    // Caught here, a refusal does not reach fromJson, where it would cost the whole save. A single
    // pin of style 4 is enough to empty the list.
    try {
        return field.list(0, kLongestList, [](Field pin) {
            return SaveData::Marker{pin[0].real(-2000, 2000), pin[1].real(-2000, 2000), pin[2].whole(1, 3)};
        });
    } catch (const JsonField::Unsound&) {
        return {};
    }
}

// ---- The rest

void readBelongings(Field save, SavedGame& game) {
    // May be shorter than the catalogue, unlike the ownage list on the next line, which must match
    // it exactly.
    game.equipLevels = save["equipLevels"].list(0, Equips::ALL_EQUIPS.size(), amountOf);
    game.equipOwnage = byCatalogue(save["equipOwnage"], Equips::ALL_EQUIPS, flagOf);
    game.itemQuantities = byCatalogue(save["itemQuantities"], Items::ALL_ITEMS, amountOf);
    game.cardQuantities = orElse(save["cardQuantities"], Cards::BY_NUMBER, amountOf, 0);
    game.rareItemCosts = byCatalogue(save["rareItemCosts"], Items::RARE_FOOD_SHOP, amountOf);
    game.spellLevels = byCatalogue(save["spellLevels"], Spells::ALL_SPELLS, amountOf);
    game.spellOwnage = byCatalogue(save["spellOwnage"], Spells::ALL_SPELLS, flagOf);

    const JsonField misc = save["misc"];
    misc.length(4, 4);
    // SP and its maximum may carry a fraction in the save. The bound of a million keeps the
    // conversion to int within range.
    game.SP = toInt(misc[0].real(0, 1e6));
    game.maxSP = toInt(misc[1].real(0, 1e6));
    game.money = misc[2].amount();
    game.summonPower = misc[3].real(0, 1e100);
}

void readSummons(Field save, SavedGame& game) {
    // The three id lists share this reader. It accepts -1 as well as places, and whether an id has
    // an entry in `summonInfo` is beyond what it can see.
    const auto ids = [](Field list) {
        return list.list(0, kLongestList, [](Field id) { return id.whole(-1, INT_MAX); });
    };
    game.summons.summonInfo = save["summonInfo"].list(0, kLongestList, [](Field info) {
        // An entry without a skin gets an empty one.
        return Summons::SavedCollection::Entry{info[0].text(100), info[1] ? info[1].text(400) : "", info[2].amount()};
    });
    game.summons.ownedSummons = ids(save["ownedSummons"]);
    game.summons.equippedSummons = ids(save["equippedSummons"]);
    game.summons.recentSummons = ids(save["recentSummons"]);
    // Judges the four lists together, so it must run after all of them are filled. Its finding is
    // thrown as Unsound to take the same way out as any refused field.
    if (const auto flaw = Summons::checkCollection(game.summons)) throw JsonField::Unsound(*flaw);

    game.scans = save["scans"].list(0, kLongestList, [](Field scan) {
        std::string foe = scan.text(100);
        // Only the form of the name is checked here; it is kept as text and not looked up.
        if (!foe.starts_with("foes::")) scan.refuse("names no foe");
        return foe;
    });
}

SavedGame::Progress progressOf(Field npc) {
    return {npc[0].flag(), npc[1].flag()};
}

// Serves as a filter for names: a flag must both exist and be of the kind that is saved. Otherwise
// its entry is skipped and the save still loads.
bool isSavedFlag(std::string_view name) {
    const Flag* flag = Flags::find(name);
    return flag && flag->saved;
}
bool isPerson(std::string_view key) {
    return NPCs::find(key) != nullptr;
}
bool isBanterList(std::string_view key) {
    return std::ranges::count(Text::allLists(), key, &BanterList::key) > 0;
}

// The story by name. A name this game does not know, from a later one, is passed over.
void readNamedStory(Field save, SavedGame& game) {
    game.storyFlags = save["storyFlags"].entries(isSavedFlag, amountOf);
    game.people = save["people"].entries(isPerson, progressOf);
    game.banter = save["banter"].entries(isBanterList, [](Field list) { return someFlags(list, 100); });
}

// Saves made before the story was kept by name list it by place, in the order of that day. A person who stands in the
// list twice takes the later entry that is there.
void readStoryByPlace(Field save, SavedGame& game) {
    // The place in the old list picks the name, so both ways of reading fill the same map. A list
    // shorter than the old order is fine: flags beyond its end get no entry.
    const auto flags = save["eventData"].list(0, OldSaves::kFlags.size(), amountOf);
    for (std::size_t place = 0; place < flags.size(); ++place)
        game.storyFlags[std::string(OldSaves::kFlags[place])] = flags[place];
    // A null entry becomes nullopt, not a default Progress, so it cannot overwrite what an earlier
    // place gave the same person.
    const auto people = save["npcFlags"].list(
        0, OldSaves::kPeople.size(), [](Field npc) { return npc ? std::optional(progressOf(npc)) : std::nullopt; });
    for (std::size_t place = 0; place < people.size(); ++place) {
        if (people[place]) game.people[std::string(OldSaves::kPeople[place])] = *people[place];
    }
    const auto banter =
        save["textFlags"].list(0, OldSaves::kBanterLists.size(), [](Field list) { return someFlags(list, 100); });
    for (std::size_t place = 0; place < banter.size(); ++place)
        game.banter[std::string(OldSaves::kBanterLists[place])] = banter[place];
}

void readStory(Field save, SavedGame& game) {
    // "storyFlags" alone decides for all three parts: without it, flags, people and banter are all
    // read by place.
    save["storyFlags"] ? readNamedStory(save, game) : readStoryByPlace(save, game);
    game.shipping = orElse(
        save["shipping"], SaveData::kPairs, [](Field points) { return points.real(0, 1e15); }, 0.0);
    // Quests count from 1, so a stored 0 is read as 1.
    game.questNo = std::max(save["questNo"].amount(), 1);
    game.cheats = orElse(save["cheats"], Options::kCheatsAndChallenges, flagOf, false);
    // Pushed in the order of the catalogue onto a list that starts empty. The writer relies on
    // this when it pairs modes with keys by index.
    for (const Options::CustomMode& mode : Options::kCustomModes) game.customModes.push_back(save[mode.key].flag());
}

// The time is stored as text. Eighteen digits always fit a long long, which holds every number of
// up to 18 digits. A missing time counts as 0.
long long timeOf(Field field) {
    const std::string digits = field ? field.text(18) : "0";
    long long time = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), time);
    // The end must be reached as well, since from_chars stops quietly at the first character that
    // is no digit: "12a" would otherwise pass as 12.
    if (error != std::errc() || end != digits.data() + digits.size() || time < 0) field.refuse("is no time");
    return time;
}

void readRecords(Field save, SavedGame& game) {
    const JsonField stats = save["gameStats"];
    stats.length(SavedGame::kGameStats.size(), SavedGame::kGameStats.size());
    // The stats are stored in the order of kGameStats. The pointers are only compared, to find the
    // two counters with ranges of their own; the running game's values are neither read nor
    // changed.
    for (int place = 0; const int* counter : SavedGame::kGameStats) {
        const JsonField stat = stats[place++];
        game.gameStats.push_back(counter == &SaveData::maxDamage     ? stat.whole(0, INT_MAX)
                                 : counter == &SaveData::stepsWalked ? stat.amount(-3)
                                                                     : stat.amount());
    }
    game.markerData = markersOf(save["markerData"]);
    game.limitsList = someFlags(save["limitsList"], SaveData::limitsList.size());
    game.consoles = someFlags(save["consoles"], SaveData::consoles.size());
    // The save holds a flag per place, the game a set of numbers: a place that is there but false
    // is left out.
    for (const auto& [book, read] : save["books"].sparse(kLongestList, flagOf)) {
        if (read) game.books.insert(book);
    }
    // A tip that this game does not know, from a later one, is passed over.
    if (const JsonField tips = save["tipsRead"]) {
        for (std::string& key : tips.list(0, kLongestList, [](Field tip) { return tip.text(100); })) {
            if (MapMenu::isTip(key)) game.tipsRead.push_back(std::move(key));
        }
    }
    game.battlesWithCounter = save["battlesWithCounter"].amount();
    game.battlesWithResistance = save["battlesWithResistance"].amount();
    game.seed = save["seed"].amount();
    game.area = save["area"].amount();
    game.saveTime = timeOf(save["saveTime"]);
}

}  // namespace

// Holds for {} and for an object with nothing but "saveTime", where both sides are 0 or 1. With
// "party" added the size is 2 against a count of 1, so it is a game. Anything that is not an
// object is not an empty slot.
bool SavedGame::isEmptySlot(const Json& object) {
    // Anything more may be a game that has lost its party, and is kept from being written over.
    return object.is_object() && object.size() == object.count("saveTime");
}

std::optional<SavedGame> SavedGame::fromJson(const Json& object, std::string* flaw) {
    // Everything is read into a local game, so a refusal at any step discards it whole and no
    // half-read game gets out. Only Unsound is turned into nullopt; other exceptions pass through.
    try {
        const JsonField save(object);
        SavedGame game;
        readHeroes(save, game);
        game.world = worldOf(save["mapData"]);
        // Without the field `blocks` stays nullopt, which differs from a list that is there but
        // empty.
        if (save["blocks"]) game.blocks = blocksOf(save["blocks"]);
        readBelongings(save, game);
        readSummons(save, game);
        readStory(save, game);
        readRecords(save, game);
        if (save["medals"]) {
            // Takes the whole object and not just the field, as the writer puts the score beside
            // "medals" at the top level.
            game.medals = MedalFile::fromJson(object);
            if (!game.medals) save["medals"].refuse("is unsound");
            std::fill(game.medals->aces.begin(), game.medals->aces.end(), false);
        }
        return game;
    } catch (const JsonField::Unsound& unsound) {
        // `flaw` may be null, and it is left untouched when the game is sound.
        if (flaw) *flaw = unsound.what();
        return std::nullopt;
    }
}

std::optional<SavedGame> SavedGame::fromText(std::string_view text, std::string* flaw) {
    // Text that cannot be decoded gets a message of its own; all else is left to fromJson, so a
    // code passes the same checks as any other save.
    if (Json object; Storage::dataToObject(text, object)) return fromJson(object, flaw);
    if (flaw) *flaw = "it is no save code";
    return std::nullopt;
}

}  // namespace vm
