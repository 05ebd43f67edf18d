// A long session of walking onto screens and paging through the menus in one game that never restarts, the window
// made a little smaller before every tour, so that each tour draws its texts at scales of its own: once every screen
// and page has been seen, the heap must level off. On a dozen screens spread over the world, or on those whose numbers
// follow the command; with the word "leak" among them, each tour also loses a block on purpose, to prove the bench
// sees it.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "harness/heap.h"
#include "harness/menu_session.h"
#include "harness/sample.h"
#include "overworld/hub/map_menu.h"
#include "overworld/layout/layout.h"
#include "registry.h"

namespace vm::dev {
namespace {

constexpr std::size_t kScreensSampled = 12;
constexpr int kTours = 8;
constexpr int kSettlingTours = 2;  // what the first tours meet for the first time stays, as caches do on purpose
constexpr int kFramesOnAScreen = 20, kFramesOnAPage = 12;
constexpr std::size_t kSeededLeak = 1 << 20;
constexpr std::array kPages{"items", "players", "skills", "equips", "goals", "options", "save"};

// The screens of the session: those named after the command, or a sample of the world's.
std::vector<const Layout*> sessionScreens(const Run& run) {
    std::vector<const Layout*> named, all;
    for (const auto& [map, layout] : layouts()) {
        all.push_back(&layout);
        if (std::ranges::find(run.args.words, std::to_string(map)) != run.args.words.end()) named.push_back(&layout);
    }
    if (!named.empty()) return named;
    std::vector<const Layout*> sampled;
    for (const std::size_t position : strideSample(all.size(), kScreensSampled, run.args.seed))
        sampled.push_back(all[position]);
    return sampled;
}

// The first floor cell of a screen, reading along its rows.
Cell firstFloor(const Layout& layout) {
    for (int row = 0; row < Constants::gridHeight; ++row) {
        for (int column = 0; column < Constants::gridWidth; ++column) {
            if (layout.codeAt({column, row}) == Tile::FLOOR) return {column, row};
        }
    }
    return {0, 0};
}

void drawFrames(MenuSession& game, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        game.step();
        game.draw();
    }
}

const Step kLongSession("bench", "session", [](Run& run) {
    MenuSession game;
    game.ownEverything();
    const std::vector<const Layout*> screens = sessionScreens(run);
    const bool leaking = std::ranges::find(run.args.words, "leak") != run.args.words.end();
    std::vector<std::string> seededLeak;  // never freed while the bench runs, as a leak would be
    double settled = 0;
    for (int tour = 0; tour < kTours; ++tour) {
        // Never larger than the first, whose size sets the budget of the cached pixels.
        game.window.setSize(1280 - 36 * tour, 720 - 20 * tour);
        // Every screen and every page in each tour, each screen with a page that the tour before showed elsewhere.
        for (std::size_t visit = 0; visit < std::max(screens.size(), kPages.size()); ++visit) {
            const Layout& layout = *screens[visit % screens.size()];
            const Cell cell = firstFloor(layout);
            game.enterMap(layout.map, cell.x, cell.y);
            drawFrames(game, kFramesOnAScreen);
            const char* page = kPages[(tour + visit) % kPages.size()];
            bool opened = false;
            stage().run([&] { opened = game.hub().openMenu(page); });
            if (!opened) return run.problem(fmt::format("the {} page does not open on map {}", page, layout.map));
            drawFrames(game, kFramesOnAPage);
            stage().run([&] { game.hub().closeMenus(); });
            if (run.reportFaults(fmt::format("tour {}, map {}, the {} page", tour + 1, layout.map, page))) return;
            run.count("screens");
        }
        if (leaking) seededLeak.emplace_back(kSeededLeak, '!');
        if (tour + 1 == kSettlingTours) settled = heapInUseMiB();
        run.say(fmt::format("after tour {} at {} by {}: {:.1f} MiB", tour + 1, game.window.width, game.window.height,
                            heapInUseMiB()));
    }
    run.figure(
        fmt::format("growth of the heap over {} tours of screens and pages already seen", kTours - kSettlingTours),
        heapInUseMiB() - settled, "MiB", 1);
});

}  // namespace
}  // namespace vm::dev
