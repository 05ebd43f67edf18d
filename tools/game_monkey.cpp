// Presses, drags and swipes at random through maps, battles and menus, from many starting points: on any screen, or
// on those whose numbers follow the command (`monkey --part game 18 19 20`). A start on the Devourer's mouth is now
// and then a start in the last battle itself, whose foes are kept at their last point of HP, so that random presses
// win it and go on through the death sequence, the ending and into the next quest. With the word "leak" among the
// numbers, every start also loses a block on purpose, to prove that a long run sees it.
#include "battle/battle.h"
#include "battle/battle_stage.h"
#include "battle/foe.h"
#include "battle_screen/battle_menu.h"
#include "formations/formation.h"
#include "front_end/save/saved_game.h"
#include "harness/game_session.h"
#include "harness/heap.h"
#include "overworld/layout/layout.h"
#include "overworld/map_data.h"
#include "overworld/maps.h"
#include "overworld/objects/map_object.h"
#include "progress/save_data.h"
#include "registry.h"
#include "runtime/random.h"
#include "shell/debug.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "shell/options.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace vm::dev {
namespace {

constexpr long long kFramesPerStart = 10'000;
constexpr int kLongestWait = 5'000;  // frames in which the game never once waits for the player
constexpr int kActionsPerDraw = 60;
constexpr int kLastBattleScreen = 142;
// A long run says where the heap's floor stands after every stretch of this many frames: the lowest the heap was
// between starts over the last few of them.
constexpr long long kFloorStretch = 300'000;
constexpr int kStartsUnderTheFloor = 10;
// A run asked for more frames than this plays its starts a second time, to see whether the floor rises.
constexpr long long kDefaultFrames = 200'000;
static_assert(kDefaultFrames >= 2 * kStartsUnderTheFloor * kFramesPerStart, "a floor at the start and at the end");
constexpr std::size_t kSeededLeak = 1 << 20;

constexpr std::string_view kLeak = "leak";

// The screens to start on: those named after the command, or all of them.
std::vector<int> startingScreens(Run& run) {
    std::vector<int> screens;
    for (const std::string& word : run.args.words) {
        if (word == kLeak) continue;
        int map = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), map);
        if (error != std::errc{} || end != word.data() + word.size() || !layouts().contains(map)) {
            run.problem(fmt::format("there is no screen \"{}\" to start on", word));
            return {};
        }
        screens.push_back(map);
    }
    if (screens.empty()) {
        for (const auto& [map, layout] : layouts()) screens.push_back(map);
    }
    return screens;
}

class Monkey {
public:
    Monkey(Run& run, std::uint64_t seed, const std::vector<int>& screens, std::set<int>& visited)
        : run_(run),
          seed_(seed),
          screens_(screens),
          visited_(visited),
          game_({.seed = seed, .width = seed % 4 ? 1280 : 1680}),
          dice_(seed) {}

    // Gives the frames it played, which are fewer than asked if it met a fault.
    long long play(long long frames) {
        firstTick_ = stage().ticks();
        start();
        const long long end = stage().ticks() + frames;
        long long lastRest = stage().ticks();
        game_.afterFrame = [&] {
            if (waitsForThePlayer()) lastRest = stage().ticks();
            if (std::exchange(mode_, Game::mode) != Game::BATTLE && Game::mode == Game::BATTLE) {
                run_.count("battles");
                if (Flags::battleEvent == Flags::FINAL_BOSS) run_.count("last battles");
            }
            if (std::exchange(quest_, SaveData::questNo) < SaveData::questNo) {
                run_.count("quests begun");
                lastBattle_ = false;
            }
            if (Game::maps && std::exchange(map_, Game::maps->layout.map) != map_) {
                run_.count("screens");
                visited_.insert(map_);
            }
            run_.count("frames");
        };
        for (int action = 1; stage().ticks() < end && !game_.window.quitRequested; ++action) {
            if (lastBattle_) weakenTheLastFoes();
            act();
            if (action % kActionsPerDraw == 0) game_.draw();
            if (run_.reportFaults(place())) return played();
            if (stage().ticks() - lastRest > kLongestWait) {
                reportDeadEnd();
                return played();
            }
        }
        std::string flaw;
        if (Game::mode == Game::MAP && !SavedGame::fromJson(SavedGame::capture().toJson(), &flaw)) {
            run_.problem(fmt::format("{}: the save is refused: {}", place(), flaw));
        }
        return played();
    }

private:
    // Somewhere on a screen, with a party from some stage of the story.
    void start() {
        const int level = 1 + dice_.below(14);
        // The parties of the story's stages, four heroes among them for the fortress's ambush.
        const int partyAt = dice_.below(6);
        static constexpr std::array kParties{"1", "1 5", "1 5 2", "1 5 4", "1 5 2 4", "1 5 2 4 3"};
        switch (partyAt) {
            case 0: game_.setParty({1}, level); break;
            case 1: game_.setParty({1, 5}, level); break;
            case 2: game_.setParty({1, 5, 2}, level); break;
            case 3: game_.setParty({1, 5, 4}, level); break;
            case 4: game_.setParty({1, 5, 2, 4}, level); break;
            default: game_.setParty({1, 5, 2, 4, 3}, level);
        }
        if (dice_.below(3) == 0) {
            for (const auto gift : {Debug::getItems, Debug::getSummons, Debug::getAP, Debug::getMoney}) gift();
        }
        Options::multihits = dice_.below(2);
        Options::stylus = dice_.below(2);

        const Layout& layout = layouts().at(dice_.pick(screens_));
        Cell cell;
        do {
            cell = {dice_.below(Constants::gridWidth), dice_.below(Constants::gridHeight)};
        } while (layout.codeAt(cell) != Tile::FLOOR);
        game_.enterMap(layout.map, cell.x, cell.y);
        run_.say(fmt::format("--seed {} starts on map {} at {}, {} with the {} party at level {}", seed_, layout.map,
                             cell.x, cell.y, kParties[partyAt], level));
        quest_ = SaveData::questNo;
        if (layout.map == kLastBattleScreen && dice_.below(2) == 0) startTheLastBattle();
    }

    // Straight into the battle that ends the story, before all five heroes.
    void startTheLastBattle() {
        const int level = 30 + dice_.below(20);
        game_.setParty({1, 5, 2, 4, 3}, level);
        bool begun = false;
        stage().run([&] { begun = Game::maps->startBattle(0); });
        if (!begun) return run_.problem(fmt::format("{}: the last battle does not begin", place()));
        lastBattle_ = true;
        run_.say(
            fmt::format("--seed {} fights the last battle ({}) with all five at level {}, its foes at their last "
                        "point of HP",
                        seed_, MapData::battles[0].formation, level));
    }

    // Every foe of the last battle, the parts it spawns too, stands on one point of HP until the story has ended.
    void weakenTheLastFoes() {
        if (Game::mode != Game::BATTLE || Flags::battleEvent != Flags::FINAL_BOSS) return;
        stage().run([] {
            for (Foe* foe : Battle::foes) {
                if (!foe->dead && foe->realHP > 1) foe->realHP = 1;
            }
        });
    }

    static bool waitsForThePlayer() {
        if (Game::mode == Game::BATTLE) return Battle::menu && Battle::menu->turnStarted;
        return Game::mode == Game::MAIN_MENU || (Game::maps && Game::maps->busy == 0);
    }

    long long played() const { return stage().ticks() - firstTick_; }

    std::string place() const { return fmt::format("--seed {}, frame {}, map {}", seed_, stage().ticks(), map_); }

    void reportDeadEnd() {
        run_.problem(fmt::format("{}: a dead end {}", place(), Battle::stage ? Battle::stage->printBusy() : ""));
        if (!run_.args.shots.empty()) game_.screenshot(run_.args.shots / fmt::format("dead-end-{}.png", seed_));
    }

    Point anywhere() {
        const Rect area = stage().visibleArea();
        return {dice_.between(area.x, area.right()), dice_.between(area.y, area.bottom())};
    }

    // On a map mostly its objects and edges, or the monkey would never leave the menus; elsewhere mostly buttons.
    Point aim() {
        if (Game::mode == Game::MAP && Game::maps && Game::maps->busy == 0 && dice_.below(5) != 0) {
            const Maps& maps = *Game::maps;
            Cell cell{dice_.below(Constants::gridWidth), dice_.below(Constants::gridHeight)};
            switch (dice_.below(4)) {
                case 0: cell.x = dice_.below(2) * (Constants::gridWidth - 1); break;
                case 1: cell.y = dice_.below(2) * (Constants::gridHeight - 1); break;
                default: cell = maps.layout.objects.empty() ? cell : dice_.pick(maps.layout.objects).cell;
            }
            return maps.localToGlobal({cell.footX(), cell.footY() - 10});
        }
        const std::vector<Ref<Clip>> buttons = Headless::pressables();
        for (int tries = 0; tries < 6 && !buttons.empty() && dice_.below(10) != 0; ++tries) {
            if (const std::optional<Point> at = game_.reach(dice_.pick(buttons))) return *at;
        }
        return anywhere();
    }

    void act() {
        const Point at = aim();
        const int roll = dice_.below(100);
        if (roll < 45) {
            game_.click(at);
        } else if (roll < 80) {
            game_.tap(at);
        } else if (roll < 84) {
            game_.longPress(at, 12);
        } else if (roll < 88) {
            game_.drag(at, aim(), dice_.below(2));
        } else if (roll < 92) {
            game_.swipeDown({at.x, std::min(at.y, 250.0)});
        } else if (roll < 97) {
            game_.rightClick(at);
        } else {
            stage().setActive(false);
            game_.step();
            stage().setActive(true);
        }
        // Now in a flurry, now with the patience to let the hero arrive.
        game_.step(dice_.below(3) == 0 ? dice_.below(45) : 0);
    }

    Run& run_;
    std::uint64_t seed_;
    const std::vector<int>& screens_;
    std::set<int>& visited_;
    GameSession game_;
    Random dice_;
    int map_ = 0;
    long long firstTick_ = 0;
    int quest_ = 1;
    bool lastBattle_ = false;
    decltype(Game::mode) mode_ = Game::MAP;
};

// The heap between one start and the next, when no game is under way, holds only what outlives a game: caches, and
// whatever leaks. A long run judges the rise of that floor from its first stretch of frames to its end, and also plays
// all its starts a second time, when it meets nothing new, so that only a leak can raise the floor from the first few
// starts of that to the last.
class HeapFloor {
public:
    void afterStart() {
        between_.push_back(heapInUseMiB());
        if (between_.size() > kStartsUnderTheFloor) between_.pop_front();
    }
    // The lowest the heap was between the last few starts.
    double now() const { return std::ranges::min(between_); }

private:
    std::deque<double> between_;
};

const Step kGameMonkey("monkey", "game", [](Run& run) {
    const long long frames = run.args.frames ? run.args.frames : run.args.quick ? 20'000 : kDefaultFrames;
    const std::vector<int> screens = startingScreens(run);
    if (screens.empty()) return;
    // With the word "leak" after the command, every start also loses a block, to prove that the floor sees it.
    const bool leaking = std::ranges::find(run.args.words, kLeak) != run.args.words.end();
    std::vector<std::string> seededLeak;  // never freed while the monkey runs, as a leak would be
    std::set<int> visited;
    HeapFloor floor;
    std::optional<double> firstFloor;  // after the first stretch of frames
    // Calls `afterStart` with the number of starts played.
    const auto playAllStarts = [&](std::string_view time, const std::function<void(int)>& afterStart) {
        std::uint64_t seed = run.args.seed;
        long long played = 0;
        int starts = 0;
        for (long long asked = 0; asked < frames; asked += kFramesPerStart) {
            const long long before = played;
            played += Monkey(run, seed++, screens, visited).play(std::min(frames - asked, kFramesPerStart));
            if (leaking) seededLeak.emplace_back(kSeededLeak, '!');
            floor.afterStart();
            afterStart(++starts);
            if (played / kFloorStretch > before / kFloorStretch) {
                run.say(fmt::format("the heap's floor after {} frames {}: {:.1f} MiB", played, time, floor.now()));
                if (!firstFloor) firstFloor = floor.now();
            }
        }
    };
    // Every cache that fills with what a session meets keeps to a budget, so the floor levels off even while new
    // screens and foes are met; only a leak keeps it rising.
    const auto judgeTheWholeRun = [&] {
        if (!firstFloor) return;
        run.say(fmt::format("the heap's floor after the first {} frames: {:.1f} MiB, and at the end: {:.1f} MiB",
                            kFloorStretch, *firstFloor, floor.now()));
        run.figure("rise of the heap's floor from the first 300,000 frames to the end", floor.now() - *firstFloor,
                   "MiB", 5);
    };
    playAllStarts("the first time", [](int) {});
    std::string named;
    for (const int map : visited) named += fmt::format(" {}", map);
    run.say(fmt::format("{} different screens were shown:{}", visited.size(), named));
    if (frames <= kDefaultFrames || run.problems()) return judgeTheWholeRun();

    double settled = 0;
    playAllStarts("the second time", [&](int starts) {
        if (starts == kStartsUnderTheFloor) settled = floor.now();
    });
    run.say(
        fmt::format("the heap's floor over the first {} starts played again: {:.1f} MiB, and over the last: {:.1f} MiB",
                    kStartsUnderTheFloor, settled, floor.now()));
    run.figure("rise of the heap's floor over the starts played again", floor.now() - settled, "MiB", 5);
    judgeTheWholeRun();
});

// A short run started on every screen the game has, or on one share of them: "3/8" takes the third of every eight,
// so that several runs side by side start on each screen once between them.
std::optional<std::vector<int>> shareOfScreens(Run& run) {
    std::vector<int> screens;
    for (const auto& [map, layout] : layouts()) screens.push_back(map);
    if (run.args.words.empty()) return screens;
    int share = 0, shares = 0;
    const std::string& word = run.args.words.front();
    const char* const end = word.data() + word.size();
    const auto [slash, error] = std::from_chars(word.data(), end, share);
    const bool sound = error == std::errc{} && slash != end && *slash == '/' &&
                       std::from_chars(slash + 1, end, shares).ptr == end && shares > 0 && share >= 1 &&
                       share <= shares && run.args.words.size() == 1;
    if (!sound) {
        run.problem(fmt::format("\"{}\" is no share such as 3/8", fmt::join(run.args.words, " ")));
        return std::nullopt;
    }
    std::vector<int> taken;
    for (std::size_t index = share - 1; index < screens.size(); index += shares) taken.push_back(screens[index]);
    return taken;
}

const Step kEveryScreen("monkey", "every-screen", [](Run& run) {
    const long long frames = run.args.frames ? run.args.frames : run.args.quick ? 1'000 : 3'000;
    const std::optional<std::vector<int>> screens = shareOfScreens(run);
    if (!screens) return;
    std::set<int> visited;
    for (std::size_t index = 0; index < screens->size(); ++index) {
        const std::vector<int> one{(*screens)[index]};
        Monkey(run, run.args.seed + index, one, visited).play(frames);
    }
    run.say(fmt::format("started on {} screens, and {} different screens were shown", screens->size(), visited.size()));
});

}  // namespace
}  // namespace vm::dev
