// Between the running game and a SavedGame.
#include "front_end/save/saved_game.h"

#include <algorithm>

#include "battle/battle.h"
#include "battle/players.h"
#include "capture/foes.h"
#include "items/cards.h"
#include "items/equips.h"
#include "items/items.h"
#include "overworld/hub/map_menu.h"
#include "overworld/map_player.h"
#include "overworld/maps.h"
#include "overworld/maps/mineshaft_maze.h"
#include "overworld/npcs/npcs.h"
#include "runtime/services.h"
#include "shell/debug.h"
#include "shell/flags.h"
#include "shell/options.h"
#include "skills/spells.h"
#include "text/banter_lists.h"
#include "text/set_strings.h"

namespace vm {

// Place i here belongs to place i of a world's objectStates, both in captureWorld and in
// restoreWorld, and nothing but the position ties them together. Place 1, for instance, is
// Maps::chestData on the way out and on the way back.
const std::array<SavedGame::WorldList<WorldState::PerObject<int>>, 10> SavedGame::kObjectLists{{
    {5, &Maps::bushData},
    {6, &Maps::chestData},
    {7, &Maps::foeData},
    {8, &Maps::keyData},
    {9, &Maps::ladderData},
    {11, &Maps::rockData},
    {14, &Maps::torchData},
    {19, &Maps::crystalData},
    {20, &Maps::snowData},
    {21, &Maps::dirtData},
}};

// Tied in the same way to the places of a world's flags. Two of the entries belong to MapMenu and
// not to Maps.
const std::array<SavedGame::WorldList<std::map<int, bool>>, 5> SavedGame::kFlagLists{{
    {13, &Maps::switchData},
    {15, &Maps::warpData},
    {16, &MapMenu::tipCompleteFlag},
    {17, &MapMenu::tipStartFlag},
    {18, &Maps::puzzleData},
}};

// The order is the order of the saved gameStats, so a counter put in the middle would give older
// saves wrong values from there on. playTime at place 6 has a second use: restoreRecords starts
// the wait for the autosave from it.
const std::array<int*, 9> SavedGame::kGameStats{
    &SaveData::chestsOpened, &SaveData::secretsFound,   &SaveData::stepsWalked,
    &SaveData::foesDefeated, &SaveData::playersWounded, &SaveData::maxDamage,
    &SaveData::playTime,     &SaveData::foesExecuted,   &SaveData::foesSpared};

namespace {

constexpr int kRemovedMarker = 4;

// One field of every record of a catalogue.
template <class Catalogue, class Record, class Value>
std::vector<Value> column(const Catalogue& records, Value Record::*field) {
    std::vector<Value> values;
    // Follows the pointer without a test, so a catalogue given to this must have no null entries.
    // The values come out in the catalogue's order, which makes a record's place its id.
    for (const Record* record : records) values.push_back(record->*field);
    return values;
}

// The same for an amount, which no slip of the rules may turn into a save that cannot be loaded.
template <class Catalogue, class Record>
std::vector<int> amounts(const Catalogue& records, int Record::*field) {
    std::vector<int> values = column(records, field);
    // Changes the copy alone: a quantity of -3 is saved as 0, while the live record keeps -3.
    for (int& value : values) value = std::max(value, 0);
    return values;
}

// Records beyond the end of a short list stay as they are.
template <class Catalogue, class Record, class Value>
void setColumn(const Catalogue& records, Value Record::*field, const std::vector<Value>& values) {
    // The list must not be longer than the catalogue, since its length alone bounds the loop.
    for (std::size_t place = 0; place < values.size(); ++place) records[place]->*field = values[place];
}

// A record that stands twice has the later place for its id.
template <class Catalogue, class Record>
int idOf(const Catalogue& records, const Record* record) {
    // The search runs from the back, and base() of a reverse iterator points one past the entry it
    // found. In a catalogue a, b, a the search for a stops at place 2, base() is 3 from the start,
    // and the result is 2. A record that is not found, such as the null of an empty skill slot,
    // gives 0 - 1 = -1.
    return static_cast<int>(std::find(records.rbegin(), records.rend(), record).base() - records.begin()) - 1;
}

SavedGame::Hero captureHero(const Player& hero) {
    // Level and limit are brought into range here: a limit of 130 is saved as 100, and a negative
    // one or NaN as 0, because NaN > 0 is false.
    SavedGame::Hero saved{.level = std::min(toInt(hero.level), SavedGame::kHighestLevel),
                          .limit = hero.limit > 0 ? std::min(hero.limit, 100.0) : 0,
                          .EXP = hero.EXP,
                          .AP = std::max(hero.AP, 0),
                          .down = hero.dead};
    // The bonuses are stored by their place in Buff::BUFFS, and restoreHero reads them back by the
    // same order. The equipment relies likewise on equips() and equipSlot() counting alike.
    for (const Stats stat : Buff::BUFFS) saved.bonus.push_back(hero.bonus[stat]);
    for (const Equip* piece : hero.equips()) saved.equips.push_back(idOf(Equips::ALL_EQUIPS, piece));
    for (const Spell* skill : hero.skillsMain) saved.skillsMain.push_back(idOf(Spells::ALL_SPELLS, skill));
    for (const Spell* skill : hero.skillsLimit) saved.skillsLimit.push_back(idOf(Spells::ALL_SPELLS, skill));
    return saved;
}

const Maps* shownScreen() {
    const Maps* screen = Game::mapMenu ? Game::mapMenu->maps.get() : nullptr;
    // While tempSave holds a position, no screen counts as shown, even if one is on stage. That
    // keeps a screen from before a load from being captured as part of the loaded game.
    return screen && screen->onStage() && screen->player && !Game::tempSave ? screen : nullptr;
}

Game::Position heroPosition() {
    if (const Maps* screen = shownScreen()) {
        const Cell cell = screen->heroCell();
        return {Maps::mapX, Maps::mapY, cell.x, cell.y, MapData::mapNo, MapPlayer::watered};
    }
    // A game that was restored and still has its tempSave is saved with that same position. With
    // neither a shown screen nor a tempSave there is no position to save, and the exception ends
    // the capture.
    if (!Game::tempSave) throw Fault("the hero stands on no map");
    return *Game::tempSave;
}

SavedGame::World captureWorld() {
    SavedGame::World world{heroPosition(), Maps::blockData, Maps::sceneData};
    for (std::size_t i = 0; i < world.objectStates.size(); ++i)
        world.objectStates[i] = *SavedGame::kObjectLists[i].live;
    for (std::size_t i = 0; i < world.flags.size(); ++i) world.flags[i] = *SavedGame::kFlagLists[i].live;
    world.mapVisits = Maps::mapVisits;
    return world;
}

void restoreWorld(const SavedGame& game) {
    const SavedGame::World& world = game.world;
    MapData::mazeRoomsEntered = 0;
    MapData::MX = MapData::MY = -1;
    MapData::areaNo = game.area;
    // The hero is not moved here. The position is left in tempSave, and as long as it stays there
    // shownScreen gives null.
    Game::tempSave = world.position;
    // A game without block positions, such as an autosave, puts an empty map here, so none are
    // left over from an earlier load.
    Maps::blockDataLoad = game.blocks.value_or(std::map<int, Cell>());
    Maps::blockData = world.blockData;
    Maps::sceneData = world.sceneData;
    Maps::mapVisits = world.mapVisits;
    for (std::size_t i = 0; i < world.objectStates.size(); ++i)
        *SavedGame::kObjectLists[i].live = world.objectStates[i];
    for (std::size_t i = 0; i < world.flags.size(); ++i) *SavedGame::kFlagLists[i].live = world.flags[i];
}

void restoreRules(const SavedGame& game) {
    for (std::size_t i = 0; i < game.customModes.size(); ++i) *Options::kCustomModes[i].on = game.customModes[i];
    // Clearing first means that a cheat beyond the end of a shorter saved list is off. The custom
    // modes have no such step: those beyond the end of their list stay as they were.
    Options::clearCheats();
    for (std::size_t i = 0; i < game.cheats.size(); ++i) *Options::kCheatsAndChallenges[i] = game.cheats[i];
    // Set after both lists, so that nothing in a save can turn these two on.
    Options::politeFoes = Options::noAutoRevive = false;
}

void restoreSkills(const SavedGame& game) {
    setColumn(Spells::ALL_SPELLS, &Spell::level, game.spellLevels);
    setColumn(Spells::ALL_SPELLS, &Spell::owned, game.spellOwnage);
    for (Spell* skill : Spells::ALL_SPELLS) {
        // The longest of the three tables sets the highest level. With tables of 5, 5 and 3
        // entries a saved level of 8 becomes 5, and a skill whose tables are all empty gets 0.
        const std::size_t levels = std::max({skill->AP.size(), skill->MP.size(), skill->damage.size()});
        skill->level = std::min(skill->level, static_cast<int>(levels));
    }
    for (const auto& bonusList :
         {std::span<Spell* const>(Spells::BASE_BONUS_SKILLS), std::span<Spell* const>(Spells::BONUS_LIMITS)}) {
        for (Spell* skill : bonusList) {
            // Has to follow the cap above, which could otherwise bring a bonus skill back to 0.
            skill->level = std::max(skill->level, 1);
            if (Debug::allSpells) skill->owned = true;
        }
    }
}

void restoreBelongings(const SavedGame& game) {
    for (std::size_t id = 0; id < Equips::ALL_EQUIPS.size(); ++id) {
        // Goes over the whole catalogue and not just the saved list, so no piece keeps a level
        // from the previous game: one that the list lacks, or that was saved as 0, gets level 1.
        Equips::ALL_EQUIPS[id]->restoreLevel(id < game.equipLevels.size() ? std::max(game.equipLevels[id], 1) : 1);
    }
    setColumn(Equips::ALL_EQUIPS, &Equip::owned, game.equipOwnage);
    SaveData::equipSets = game.equipSets;
    setColumn(Items::ALL_ITEMS, &Item::quantity, game.itemQuantities);
    setColumn(Cards::BY_NUMBER, &Card::quantity, game.cardQuantities);
    setColumn(Items::RARE_FOOD_SHOP, &Item::purchased, game.rareItemCosts);
    // Called once the levels are in place; the custom modes were already set by restoreRules.
    Equip::switchEquipStats();
    SetStrings::setAllEquipsStrings();
}

void restoreStory(const SavedGame& game) {
    // The checker has kept only names that this game knows.
    for (const auto& [key, progress] : game.people) {
        NPC& npc = *NPCs::find(key);
        npc.flag = progress.open;
        npc.flag2 = progress.asked;
    }
    for (const auto& [name, quantity] : game.storyFlags) Flags::find(name)->quantity = quantity;
    // The seasons are the calendar's today, not those of the day the game was saved.
    Flags::checkSeason();
    // These four get fixed values whatever the save held, so the loop over the story flags must
    // come before them.
    Flags::GLITCHINESS.quantity = Flags::GLITCHINESS_2.quantity = Flags::GLITCHINESS_3.quantity = 0;
    Flags::DUNGEONS_UNLOCKED.quantity = 1;
    NPCs::init2();
    for (const auto& [key, spoken] : game.banter) {
        const BanterList& list = Text::list(key);
        for (int line = 0; line < std::ssize(spoken); ++line) {
            // Writes only the entries that are true. A false one, or a line beyond the end of a
            // shorter saved list, leaves the live line as it stands.
            if (spoken[line]) list[line].spoken = true;
        }
    }
    for (std::size_t pair = 0; pair < game.shipping.size(); ++pair)
        *SaveData::kPairs[pair].points = game.shipping[pair];
    SaveData::questNo = game.questNo;

    // Saves from before these quests taught a skill.
    if (!NPCs::roku.flag) Spells::sevenswords.owned = true;
    // These three tests read flags set from the saved people above, and they change ownership that
    // restoreSkills has already written. If restoreSkills ran later, its column would overwrite
    // the gift.
    if (!NPCs::fizz.flag) Spells::bubbleringP.owned = true;
    if (!NPCs::maka.flag) Spells::deathP.owned = true;
}

void restoreRecords(const SavedGame& game) {
    for (std::size_t place = 0; place < game.gameStats.size(); ++place)
        *SavedGame::kGameStats[place] = game.gameStats[place];
    // Must follow the loop above, which brings in the saved playTime. From then on the difference
    // between the two is the time played since the load, which saveGame compares with its limit
    // for the autosave.
    SaveData::playTimeAtLoad = SaveData::playTime;
    SaveData::seed = game.seed;
    SaveData::markerData = game.markerData;
    // Copies over the front of the live list, which must have room for all the saved entries; live
    // entries beyond them stay.
    std::ranges::copy(game.limitsList, SaveData::limitsList.begin());
    std::ranges::copy(game.consoles, SaveData::consoles.begin());
    SaveData::books = game.books;
    SaveData::battlesWithCounter = game.battlesWithCounter;
    SaveData::battlesWithResistance = game.battlesWithResistance;
    Foes::scannedFoes = game.scans;
    MapMenu::restoreTipsRead(game.tipsRead);
}

void fillSlots(std::vector<Spell*>& slots, const std::vector<int>& ids) {
    // The slots can grow but never shrink. A hero with 4 slots and 6 saved ids gets 6; with 2
    // saved ids the last 2 slots keep their skills. The ids serve directly as indexes, so they
    // must have been checked.
    slots.resize(std::max(slots.size(), ids.size()));
    for (std::size_t slot = 0; slot < ids.size(); ++slot) {
        slots[slot] = ids[slot] == SavedGame::kNoSkill ? nullptr : Spells::ALL_SPELLS[ids[slot]];
    }
}

void restoreHero(Player& hero, const SavedGame::Hero& saved) {
    // Replaying the levels gives exactly the stats of a played game.
    Debug::setLevel(saved.level - toInt(hero.level), hero);
    for (std::size_t place = 0; place < Buff::BUFFS.size(); ++place)
        hero.bonus[Buff::BUFFS[place]] = saved.bonus[place];
    for (int place = 0; place < std::ssize(saved.equips); ++place) {
        hero.equipSlot(place) = Equips::ALL_EQUIPS[saved.equips[place]];
    }
    // Written after the levels have been replayed, so that the saved values replace whatever the
    // replay left in these fields.
    hero.limit = saved.limit;
    hero.EXP = saved.EXP;
    hero.AP = saved.AP;
    fillSlots(hero.skillsMain, saved.skillsMain);
    fillSlots(hero.skillsLimit, saved.skillsLimit);
    hero.setEquipGraphics();
    hero.setHPMP();
}

}  // namespace

// Reads the running game into a separate object and leaves the game as it was. Catalogues, pairs
// and counters are stored by place, so their order is part of the format; people, story flags and
// banter lists are stored by name and may be reordered. It throws if the hero has no position.
SavedGame SavedGame::capture(bool withBlocks) {
    SavedGame game;
    game.world = captureWorld();
    if (withBlocks && shownScreen()) {
        game.blocks = shownScreen()->blockCells();
        // A block whose x is 0 is left out: a cell (0, 5) is dropped and (3, 5) is kept.
        std::erase_if(*game.blocks, [](const auto& block) { return block.second.x == 0; });
    }

    game.equipLevels = amounts(Equips::ALL_EQUIPS, &Equip::level);
    game.equipOwnage = column(Equips::ALL_EQUIPS, &Equip::owned);
    game.equipSets = SaveData::equipSets;
    game.itemQuantities = amounts(Items::ALL_ITEMS, &Item::quantity);
    game.cardQuantities = amounts(Cards::BY_NUMBER, &Card::quantity);
    game.rareItemCosts = amounts(Items::RARE_FOOD_SHOP, &Item::purchased);
    game.spellLevels = amounts(Spells::ALL_SPELLS, &Spell::level);
    game.spellOwnage = column(Spells::ALL_SPELLS, &Spell::owned);
    game.summons = Summons::saveCollection();

    for (int number = 1; number <= 5; ++number) game.heroes[number - 1] = captureHero(*Players::byNumber(number));
    // The party is stored as player numbers in its current order, and restore looks the players up
    // again in that order.
    game.party = column(Game::party, &Player::playerNo);
    for (const bool* rule : Options::kCheatsAndChallenges) game.cheats.push_back(*rule);
    for (const Options::CustomMode& mode : Options::kCustomModes) game.customModes.push_back(*mode.on);

    for (const NPC* npc : NPCs::all()) game.people[std::string(npc->key)] = Progress{npc->flag, npc->flag2};
    for (const Flag* flag : Flags::all()) {
        if (flag->saved) game.storyFlags[std::string(flag->name)] = flag->quantity;
    }
    for (const BanterList* list : Text::allLists()) {
        // The list is found by name, but its lines are stored by place, so a line added in the
        // middle of a list would shift the marks of older saves.
        std::vector<bool>& spoken = game.banter[std::string(list->key)];
        for (const BanterLine& line : list->lines()) spoken.push_back(line.spoken);
    }
    for (const SaveData::Pair& pair : SaveData::kPairs) game.shipping.push_back(*pair.points);

    for (const int* counter : kGameStats) game.gameStats.push_back(*counter);
    game.markerData = SaveData::markerData;
    // Removes them from the copy; the running game's own list still holds them.
    std::erase_if(game.markerData, [](const SaveData::Marker& marker) { return marker.style == kRemovedMarker; });
    game.limitsList.assign(SaveData::limitsList.begin(), SaveData::limitsList.end());
    game.consoles.assign(SaveData::consoles.begin(), SaveData::consoles.end());
    game.books = SaveData::books;
    game.scans = Foes::scannedFoes;
    game.tipsRead = MapMenu::tipsRead();
    game.battlesWithCounter = SaveData::battlesWithCounter;
    game.battlesWithResistance = SaveData::battlesWithResistance;
    game.seed = SaveData::seed;
    game.questNo = SaveData::questNo;
    game.area = MapData::areaNo;
    game.SP = std::max(Battle::SP, 0);
    game.maxSP = Battle::maxSP;
    game.money = std::max(SaveData::money, 0);
    game.summonPower = SaveData::summonPower;
    game.saveTime = platform().desktop->wallClock();
    return game;
}

// Overwrites the running game piece by piece, with no way back halfway, so the game must have
// passed the checker beforehand, as it does in importCode. Several steps build on earlier ones,
// which makes their order part of the method.
void SavedGame::restore() const {
    // The rules come first, since they cap levels and choose the equipment's stats.
    restoreRules(*this);
    restoreWorld(*this);
    restoreBelongings(*this);
    restoreSkills(*this);
    restoreStory(*this);
    restoreRecords(*this);
    Game::party.clear();
    for (const int number : party) Game::party.push_back(Players::byNumber(number));
    // Covers all five heroes, not just those in the party, since the others keep levels and
    // equipment too.
    for (int number = 1; number <= 5; ++number) restoreHero(*Players::byNumber(number), heroes[number - 1]);
    Summons::loadCollection(summons);

    // After the heroes, whose level-ups rewrite the summon points and the summon power.
    Battle::SP = SP;
    Battle::maxSP = maxSP;
    SaveData::money = money;
    SaveData::summonPower = summonPower;
    // These three calls are not given the save and can work only from the live state, so they come
    // after the steps that change it.
    Equips::setEquipResistances();
    Cards::calculatePerks();
    Equips::initRandomEquips();
}

}  // namespace vm
