#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "capture/summons.h"
#include "front_end/save/medal_file.h"
#include "overworld/world_state.h"
#include "progress/save_data.h"
#include "shell/game.h"

namespace vm {

// One whole game as a save holds it; docs/saves.md gives the format. Lists follow the order of their catalogues, and
// an id is a place in such a list. One that exists is sound: it was either taken from the game or checked.
struct SavedGame {
    static constexpr int kHighestLevel = 1000;
    static constexpr int kNoSkill = -1;

    struct Hero {
        int level = 1;
        std::vector<double> bonus;  // by Buff::BUFFS
        double limit = 0;
        std::vector<int> equips;  // weapon, armour, hat, three flairs
        std::vector<int> skillsMain, skillsLimit;
        double EXP = 0;
        int AP = 0;
        bool down = false;  // only for the record: a loaded hero stands
    };

    struct Progress {
        bool open = true;
        bool asked = false;
    };

    struct World {
        Game::Position position;
        WorldState::PerObject<Cell> blockData;
        WorldState::PerObject<bool> sceneData;
        std::array<WorldState::PerObject<int>, 10> objectStates;  // by kObjectLists
        std::array<std::map<int, bool>, 5> flags;                 // by kFlagLists
        std::vector<std::vector<bool>> mapVisits;
    };

    // Where the world's lists stand in "mapData", and which of the game's they are.
    template <class List>
    struct WorldList {
        int place;
        List* live;
    };
    static const std::array<WorldList<WorldState::PerObject<int>>, 10> kObjectLists;
    static const std::array<WorldList<std::map<int, bool>>, 5> kFlagLists;

    // The counters of "gameStats".
    static const std::array<int*, 9> kGameStats;
    static constexpr int kPlayTime = 6;

    std::optional<std::map<int, Cell>> blocks;
    std::vector<int> equipLevels, itemQuantities, cardQuantities, rareItemCosts, spellLevels, gameStats;
    std::vector<bool> equipOwnage, spellOwnage, cheats, limitsList, consoles;
    std::vector<bool> customModes;  // by Options::kCustomModes
    decltype(SaveData::equipSets) equipSets;
    // The story, by the names of its records: flags by `Flag::name`, people by `NPC::key`, and banter by
    // `BanterList::key`, with one flag per line that says whether it has been spoken.
    std::map<std::string, int, std::less<>> storyFlags;
    std::map<std::string, Progress, std::less<>> people;
    std::map<std::string, std::vector<bool>, std::less<>> banter;
    std::array<Hero, 5> heroes;
    std::vector<int> party;
    World world;
    std::vector<double> shipping;
    std::vector<SaveData::Marker> markerData;
    std::set<int> books;
    std::vector<std::string> scans;
    std::vector<std::string> tipsRead;  // the map tips whose words have been read, by key
    Summons::SavedCollection summons;
    int seed = 0, battlesWithCounter = 0, battlesWithResistance = 0, questNo = 1, area = 0;
    int SP = 0, maxSP = 0, money = 0;
    double summonPower = 0;
    long long saveTime = 0;           // milliseconds since 1970
    std::optional<MedalFile> medals;  // only in exports, and without aces

    // The running game. Throws if the hero stands nowhere: before the first map screen of a new game.
    static SavedGame capture(bool withBlocks = true);

    // Makes this the running game. Expects the catalogues as the title screen has them.
    void restore() const;

    Json toJson() const;

    // The one check that slots, codes, files and the cloud all pass. Changes nothing; `flaw` is told what was wrong.
    static std::optional<SavedGame> fromJson(const Json& object, std::string* flaw = nullptr);
    static std::optional<SavedGame> fromText(std::string_view text, std::string* flaw = nullptr);

    // Whether an object stands for no game at all.
    static bool isEmptySlot(const Json& object);
};

}  // namespace vm
