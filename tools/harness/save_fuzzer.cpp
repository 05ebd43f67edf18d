/*
 * Feeds damaged saves to the game and reports faults, refusals that changed something, and
 * accepted saves that cannot be played or saved again. A Fuzzer builds one rich save, then spoils
 * either its text or its parsed object for each input. What is accepted goes through playOn and
 * back to the title by leaveGame. The inputs share one game and its statics, so that way back has
 * to reset whatever a save may have set.
 */
#include "harness/save_fuzzer.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "battle/battle.h"
#include "battle/battle_stage.h"
#include "battle/players.h"
#include "capture/foes.h"
#include "capture/summon.h"
#include "front_end/main_menu.h"
#include "front_end/save/save_slots.h"
#include "harness/game_session.h"
#include "items/cards.h"
#include "items/equips.h"
#include "items/items.h"
#include "overworld/hub/map_menu.h"
#include "overworld/maps.h"
#include "overworld/npcs/npcs.h"
#include "runtime/random.h"
#include "shell/debug.h"
#include "shell/flags.h"
#include "shell/main.h"
#include "shell/options.h"
#include "skills/spells.h"
#include "text/text.h"

namespace vm::dev {
namespace {

constexpr std::size_t kMostProblems = 10;

// Accepted saves get a few frames on their map; one in this many also gets the menus, a walk and a fight.
constexpr int kLongPlayEvery = 50;

class Fuzzer {
public:
    explicit Fuzzer(std::uint64_t seed) : game_(Headless::Setup{.seed = seed}), random_(seed) {
        Debug::showCutscenes = Debug::showMinorCutscenes = false;
        Debug::dialogueEnabled = false;
        stage().run(makeWellPlayedGame);
        code_ = SaveSlots::makeSaveCode();
        // The code is read back into object_, so changes start from what a loader sees and not
        // from the live game. json_ is the same object as text, for spoiling byte by byte.
        if (!Storage::dataToObject(code_, object_)) throw Fault("the fuzzer's own game cannot be saved");
        json_ = object_.dump();
        // The first return to the title also fills untouched_, so it has to come before any input
        // is tried.
        leaveGame();
    }

    FuzzReport report;

    void tryOne() {
        ++report.inputs;
        changes_.clear();
        // About one input in eight is text and the rest are changed objects. Faults are collected
        // only afterwards, while changes_ still describes this input.
        guarded([this] { random_.below(8) == 0 ? tryText() : tryObject(); });
        for (const std::string& fault : takeFaults()) problem(fault);
    }

private:
    void problem(const std::string& what) {
        report.problems.push_back(fmt::format("input {} ({}): {}", report.inputs, changes_, what));
    }

    // ---- Raw bytes: noise, or a sound code or its JSON with some bytes spoilt

    std::string spoilt(std::string text) {
        constexpr std::string_view kPunctuation = "[]{},:\"\\-.e0189=";
        // One to four changes, but cutting the text short may leave it empty, and then there is no
        // position left to pick.
        for (int count = 1 + random_.below(4); count > 0 && !text.empty(); --count) {
            const std::size_t at = random_.below(static_cast<int>(text.size()));
            switch (random_.below(6)) {
                case 0: text.resize(at); break;
                case 1: text.erase(at, 1 + random_.below(40)); break;
                case 2: text.insert(at, text.substr(random_.below(static_cast<int>(text.size())), 30)); break;
                // A run of up to 3000 equal characters; made of opening brackets, it nests far
                // deeper than any real save.
                case 3: text.insert(at, 1 + random_.below(3000), random_.pick(kPunctuation)); break;
                case 4: text[at] = random_.pick(kPunctuation); break;
                default: text[at] = static_cast<char>(random_.below(256));
            }
        }
        return text;
    }

    void tryText() {
        std::string noise(random_.below(60), ' ');
        for (char& byte : noise) byte = static_cast<char>(random_.below(256));
        // Four kinds, equally likely: bare noise, noise in proper base64, the sound code spoilt,
        // and the sound JSON spoilt before it is encoded. The last gets its damage past the base64
        // step and into the parser.
        const int kind = random_.below(4);
        const std::string text = kind == 0   ? noise
                                 : kind == 1 ? Storage::toBase64(noise)
                                 : kind == 2 ? spoilt(code_)
                                             : Storage::toBase64(spoilt(json_));
        changes_ = "raw bytes";
        if (SaveSlots::importCode(text)) return playOn();
        // A refusal that left anything behind shows sooner or later, since nothing tidies up after it.
        if (++refusals_ % 16 == 0 && titleState() != untouched_) problem("a refused save changed the game");
        // An accepted save has its log cleared by leaveGame; a refused one never gets there.
        Main::errorLog.clear();
    }

    // ---- Sound objects with a few values changed

    Json hostileValue(const Json& old) {
        static const std::vector<Json> kValues =
            Json::parse(R"([null, true, false, 0, 1, -1, 2, 5, 6, 19, 20, 50, 51, 193, 194,
            244, 245, 999, 1000, 1001, 0.5, -1e9, 2147483647, 2147483648, 1e19, 1e308, 5e-324, "", "7", "foes::", "\u0000", [], [[]],
            [null], [1, 1], [[3, 4]], {}, {"party": []}])");
        // A third of the numbers stay numbers, either from 0 to 259 or one more than before, so
        // that a limit is overstepped by just one: 50 becomes 51.
        if (old.is_number() && random_.below(3) == 0)
            return random_.below(2) ? Json(random_.below(260)) : Json(old.get<double>() + 1);
        // Two thirds of the filled arrays keep sound elements and get only a wrong length or
        // order. With place 1 picked, [7, 8, 9] becomes [7, 9], [7, 8, 9, 8] or [8, 7, 9].
        if (!old.is_array() || old.empty() || random_.below(3) == 0) return random_.pick(kValues);
        Json list = old;
        const int at = random_.below(static_cast<int>(list.size()));
        switch (random_.below(3)) {
            case 0: list.erase(at); break;
            case 1: list.push_back(old[at]); break;
            default: std::swap(list[at], list.front());
        }
        return list;
    }

    Json::json_pointer somePlace() {
        // The heroes and the map hold most of what the game indexes by.
        const int key = random_.below(static_cast<int>(object_.size()) + 20);
        Json::json_pointer place("/" + (key < 12   ? "playerData"
                                        : key < 20 ? "mapData"
                                                   : std::next(object_.begin(), key - 20).key()));
        // Goes down through nested arrays, with one chance in six to stop at each level, so that
        // whole lists are replaced as well as single values.
        while (object_[place].is_array() && !object_[place].empty() && random_.below(6) != 0) {
            place /= random_.below(static_cast<int>(object_[place].size()));
        }
        return place;
    }

    void tryObject() {
        std::vector<std::pair<Json::json_pointer, Json>> undo;
        for (int count = 1 + random_.below(6); count > 0; --count) {
            const Json::json_pointer place = somePlace();
            Json value = hostileValue(object_[place]);
            changes_ += fmt::format("{}={} ", place.to_string(),
                                    value.is_primitive() || value.size() < 8 ? value.dump() : "[...]");
            undo.emplace_back(place, std::exchange(object_[place], std::move(value)));
        }
        const std::optional<SavedGame> saved = SavedGame::fromJson(object_);
        // Taken back newest first, as a later change may lie on or inside an earlier one. If a
        // value went from 1 to 2 and then to 3, undo holds 1 and 2, and only this order ends at 1.
        for (; !undo.empty(); undo.pop_back()) object_[undo.back().first] = std::move(undo.back().second);
        if (!saved) return;
        saved->restore();
        playOn();
    }

    // ---- What was accepted

    void playOn() {
        stage().run([] {
            // Both callers come here with the save already in force, so the menu is told not to
            // load a file over it.
            MainMenu::loadFile = MainMenu::kAlreadyLoaded;
            MainMenu::enterGame();
        });
        game_.step(4);
        // Compared with 1 and not 0, so that the very first accepted save gets the long look, and
        // then the 51st and the 101st.
        if (++report.accepted % kLongPlayEvery == 1) lookAround();
        if (Game::mode == Game::MAP && !(Game::maps && Game::maps->player)) problem("the game has no map screen");
        // What the game holds after some play must pass the same checks as a save that is read in;
        // flaw receives the reason if it does not.
        if (std::string flaw; !SavedGame::fromJson(SavedGame::capture().toJson(), &flaw))
            problem("it cannot be saved again: " + flaw);
        leaveGame();
    }

    void lookAround() {
        game_.step(30);
        for (const char* menu : {"players", "items", "skills", "equips", "goals", "cheats", "save"}) {
            stage().run([menu] { Game::mapMenu->openMenu(menu); });
            game_.step(2);
            // Rendered as well as stepped, so that faults which show only in drawing a page come
            // out too.
            stage().render();
        }
        stage().run([] { Game::mapMenu->closeMenus(); });
        game_.click(Point{random_.between(100, 900), random_.between(80, 400)});
        game_.step(40);
        // The walk may have led off the map, and a fight is started only from there.
        if (Game::mode == Game::MAP) fight();
    }

    // Confused heroes pick their own skills, so nobody has to play them.
    void fight() {
        stage().run([] {
            Game::battleNo = 0;
            MapData::battles[0] = {.formation = "snow14", .background = 1};
            Game::startBattle();
            for (Player* hero : Battle::players) hero->status[Status::CONFUSE] = Status::MAX_STACKS;
        });
        // The result is not looked at: a fight still going when the limit is reached is no
        // problem, and leaveGame ends it.
        game_.stepUntil([] { return Battle::end; }, 400);
    }

    void leaveGame() {
        stage().run([] {
            // A battle still running is ended as a lost game; otherwise the map's menu is taken
            // down, if there is one.
            if (Battle::stage) {
                Game::gameOver = true;
                Game::endBattle();
            } else if (Game::mapMenu) {
                Game::mapMenu->teardown(false);
            }
            Game::mode = Game::MAIN_MENU;
            // The same seed, so that the title's state is the same every time.
            rulesRandom() = Random(1);
            Game::root->initMore();
            MapData::areaNo = 0;
            Battle::SP = 0;
            MedalFile{}.apply();
        });
        // Play after this draws on the fuzzer's own generator, so it differs from input to input
        // but follows from the seed.
        rulesRandom() = Random(random_.next());
        Main::errorLog.clear();
        // Taken once, after the same reset that later returns go through, and kept as the measure
        // for refused saves.
        if (untouched_.empty()) untouched_ = titleState();
    }

    std::string titleState() {
        const auto position = Game::tempSave;
        // At the title there may be no position to capture, so an empty one is lent and the old
        // value put back afterwards. The time is zeroed because it would make two equal states
        // differ.
        if (!position) Game::tempSave.emplace();
        SavedGame state = SavedGame::capture();
        Game::tempSave = position;
        state.saveTime = 0;
        state.medals = MedalFile::current();
        return state.toJson().dump();
    }

    GameSession game_;
    Random random_;
    Json object_;
    // The sound save as code and as JSON, the title's state to compare with, and what was done to
    // the current input.
    std::string code_, json_, untouched_, changes_;
    long long refusals_ = 0;
};

void equipTheParty() {
    Game::party = {Players::player5, Players::player1, Players::player4, Players::player2};
    for (Player* hero : Players::PLAYERS) {
        Debug::setLevel(10 + hero->playerNo, *hero);
        // The values follow the hero's number, so that no two heroes are saved alike: number 2 has
        // 35 EXP, 200 AP and a limit of 25.
        hero->EXP = 17.5 * hero->playerNo;
        hero->AP = 100 * hero->playerNo;
        hero->limit = 12.5 * hero->playerNo;
        for (const Stats stat : Buff::BUFFS) hero->bonus[stat] += Buff::indexOf(stat) + hero->playerNo;
    }
    Player& dravik = *Players::player1;
    dravik.weapon = &Equips::inferno;
    dravik.hat = &Equips::wizardhat;
    dravik.flair2 = &Equips::luckyclover;
    dravik.skillsMain.at(15) = &Spells::snowbunny;
    dravik.skillsLimit.at(4) = &Spells::tsunami;
    Equips::inferno.owned = Equips::wizardhat.owned = Equips::luckyclover.owned = true;
    Spells::snowbunny.owned = Spells::tsunami.owned = true;
    Equips::inferno.level = Spells::fire.level = 2;
    using namespace Equips;
    SaveData::equipSets[0][2] = {inferno.ID, wizardhat.ID, turtlegi.ID, empty.ID, luckyclover.ID, empty.ID};

    Items::pizza.quantity = Items::snowball.quantity = 7;
    Items::RARE_FOOD_SHOP[3]->purchased = 2;
    Cards::card2.quantity = 3;
    for (const char* foe : {"SlimeLava", "CatWizard", "DogMage"}) {
        Summons::info[foe] = {};
        Summons::OWNED_SUMMONS.push_back(&*Ptr(Summons::find(foe)));
    }
    // An accented letter and quotation marks, so that the saved text needs both UTF-8 and
    // escaping.
    Summons::info["SlimeLava"].nickname = "Clinkér \"II\"";
    // This relies on the loop above: the last summon added is DogMage.
    Summons::PARTY_SUMMONS[2] = Summons::OWNED_SUMMONS.back();
    Summons::RECENT = {Summons::OWNED_SUMMONS.back()};
    Cards::calculatePerks();
}

void leaveMarksOnTheWorld() {
    Game::tempSave = Game::Position{Constants::MAP_X, Constants::MAP_Y, Constants::PLAYER_X, Constants::PLAYER_Y,
                                    World::mapAt({Constants::MAP_X, Constants::MAP_Y})};
    Main::newGameFlag = false;
    MapData::areaNo = 3;
    // object runs on from list to list, so the first marks object 0, the second object 1, each on
    // a screen counted from 30.
    for (int object = 0; const auto& list : SavedGame::kObjectLists)
        (*list.live)[30 + list.place][object++] = Maps::kDone;
    for (const auto& list : SavedGame::kFlagLists) (*list.live)[list.place % 10] = true;
    Maps::blockData[40][1] = {3, 4};
    // The bare index is there for its effect: a map makes an empty entry for a key that it lacks.
    Maps::blockData[41];
    Maps::sceneData[Game::tempSave->mapNo][0] = true;
    Maps::mapVisits[2][3] = true;
    Flags::TANK_DEFEATED.quantity = 1;
    Flags::CYCLOPS_DEFEATED.quantity = 2;
    NPCs::bessie.flag = false;
    NPCs::molly.flag2 = true;
    Text::dogs[3].spoken = Text::qtx4[26].spoken = true;
    Foes::scannedFoes = {"foes::SlimeLava"};
}

}  // namespace

void makeWellPlayedGame() {
    Options::altWeather = Options::bulkyFoes = Options::treasureFinder = true;
    equipTheParty();
    leaveMarksOnTheWorld();
    // Running values keep the counters apart: 201, 202 and so on here, and 50, 100, 150 for the
    // pairs below.
    for (int value = 200; int* counter : SavedGame::kGameStats) *counter = ++value;
    for (int value = 1; const SaveData::Pair& pair : SaveData::kPairs) *pair.points = 50 * value++;
    SaveData::markerData = {{120.5, 300, 2}};
    SaveData::limitsList[19] = SaveData::consoles[4] = true;
    SaveData::books = {0, 30};
    SaveData::battlesWithCounter = 4;
    SaveData::battlesWithResistance = 5;
    SaveData::questNo = 2;
    SaveData::money = 123456;
    Battle::SP = 9;
}

FuzzReport fuzzSaves(std::uint64_t seed, long long inputs, const std::function<void(const FuzzReport&)>& progress) {
    Fuzzer fuzzer(seed);
    // The limit is tested between inputs, and one input can add several problems, so the report
    // may end with more than kMostProblems.
    while (fuzzer.report.inputs < inputs && fuzzer.report.problems.size() < kMostProblems) {
        fuzzer.tryOne();
        if (progress) progress(fuzzer.report);
    }
    return fuzzer.report;
}

}  // namespace vm::dev
