// A battle on every screen with a foe, then a hundred more on screens already seen, every frame drawn: does memory grow
// once nothing is new, and does entering a battle stall? On every screen with a foe, or on those whose numbers follow
// the command; with the word "leak" among them, each battle also loses a block on purpose, to prove the bench sees it.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>

#include "battle/battle.h"
#include "harness/battle_by_hand.h"
#include "harness/heap.h"
#include "overworld/layout/layout.h"
#include "overworld/maps.h"
#include "overworld/objects/map_object.h"
#include "registry.h"
#include "shell/game.h"

namespace vm::dev {
namespace {

constexpr int kMeasured = 100;
constexpr std::size_t kSeededLeak = 64 * 1024;
constexpr int kEntryFrames = 60;

struct Fight {
    int map;
    Placement foe;
};

// The first foe of every screen, or of the screens whose numbers follow the command.
std::vector<Fight> everyFight(const Run& run) {
    std::vector<Fight> fights;
    for (const auto& [map, layout] : layouts()) {
        if (!run.args.words.empty() && std::ranges::find(run.args.words, std::to_string(map)) == run.args.words.end())
            continue;
        // A hidden foe is a step that starts its battle as soon as the hero stands on it, before the bench can.
        const auto foe = std::ranges::find_if(layout.objects, [](const Placement& placement) {
            return placement.kind == "foe" && !placement.options.has("hidden");
        });
        if (foe != layout.objects.end()) fights.push_back({map, *foe});
    }
    return fights;
}

// The milliseconds of processor time that all the program's threads have had.
double processMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// A frame by the clock, and the processor time that the program's threads spent on it: a frame much longer by the
// clock than by the processor waited for the machine, not for the game's work.
struct FrameTime {
    double clock = 0, processor = 0;
};

FrameTime slowestFrame(GameSession& game, int frames) {
    FrameTime slowest;
    for (int frame = 0; frame < frames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        const double processorAtStart = processMilliseconds();
        game.step();
        game.draw();
        const double clock =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (clock > slowest.clock) slowest = {clock, processMilliseconds() - processorAtStart};
    }
    return slowest;
}

const Step kEndurance("bench", "endurance", [](Run& run) {
    GameSession game;
    BattleByHand hand(game);
    game.setParty({1, 5, 2}, 30);
    const std::vector<Fight> fights = everyFight(run);
    if (fights.empty()) return run.problem("no screen of these has a foe");

    const bool leaking = std::ranges::find(run.args.words, "leak") != run.args.words.end();
    std::vector<std::string> seededLeak;  // never freed while the bench runs, as a leak would be

    // The first visit to each screen fills caches that are kept on purpose, so growth is measured only after it.
    FrameTime slowestEntry;
    double heapOnceSeen = 0;
    int slowestMap = 0, measured = 0;
    const int rounds = static_cast<int>(fights.size()) + kMeasured;
    for (int round = 0; measured < kMeasured && round < rounds * 10; ++round) {
        const Fight& fight = fights[round % fights.size()];
        if (round == static_cast<int>(fights.size())) heapOnceSeen = heapInUseMiB();
        game.enterMap(fight.map, fight.foe.cell.x, fight.foe.cell.y);
        game.draw();
        if (Game::maps->object(fmt::format("foe{}", fight.foe.index))->withheld) continue;
        bool begun = false;
        stage().run([&] { begun = Game::maps->startBattle(fight.foe.index); });
        if (!begun) continue;
        if (const FrameTime entry = slowestFrame(game, kEntryFrames); entry.clock > slowestEntry.clock)
            slowestEntry = entry, slowestMap = fight.map;
        if (hand.waitForTurn()) stage().run(Battle::flee);
        if (!game.stepUntil([&] { return hand.waitForTurn(), Game::mode == Game::MAP; }))
            return run.problem(fmt::format("the battle on map {} did not end", fight.map));
        if (leaking) seededLeak.emplace_back(kSeededLeak, '!');
        if (round >= static_cast<int>(fights.size())) ++measured;
        run.count("battles");
    }
    if (measured < kMeasured) return run.problem("too few battles began on screens already seen");
    run.say(fmt::format("the slowest entry was into the battle on map {}, its frame {:.1f} ms of the processor's time",
                        slowestMap, slowestEntry.processor));
    run.figure("slowest frame on entering a battle", slowestEntry.clock, "ms", 100);
    run.figure("growth of the heap over a hundred battles on screens already seen", heapInUseMiB() - heapOnceSeen,
               "MiB", 1);
});

}  // namespace
}  // namespace vm::dev
