// The load screen with every slot full: each card draws the screen its game was saved on.
#include <chrono>

#include "front_end/save/save_slots.h"
#include "harness/game_session.h"
#include "overworld/layout/layout.h"
#include "registry.h"
#include "render/raster_cache.h"
#include "shell/game.h"

namespace vm::dev {
namespace {

constexpr int kFrames = 60;

// Eight games, each on its own screen, spread over the world.
void fillSlots() {
    std::vector<int> maps;
    for (const auto& [number, layout] : layouts()) maps.push_back(number);
    for (int slot = 1; slot <= SaveSlots::kCount; ++slot) {
        const int map = maps[(slot - 1) * maps.size() / SaveSlots::kCount];
        Game::tempSave = Game::Position{.x = 8, .y = 6, .mapNo = map};
        SaveSlots::write(slot, SavedGame::capture());
    }
    Game::tempSave.reset();
}

const Step kSlotsBench("bench", "slots", [](Run& run) {
    GameSession game(GameSession::Start::Title);
    fillSlots();
    game.draw();
    const double before = rasterCache().bytes() / 1048576.0;
    game.click("continue");
    double slowest = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        game.step();
        game.draw();
        slowest = std::max(slowest,
                           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    run.figure("slowest frame on opening a full load screen", slowest, "ms", 100);
    run.figure("pixels kept for it", rasterCache().bytes() / 1048576.0 - before, "MiB");
});

}  // namespace
}  // namespace vm::dev
