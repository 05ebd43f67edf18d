/*
 * Swaps the global tables of layouts and scripts for empty ones while a fixture lives, fills them
 * with screens sketched as text, and drives a hero over them by clicks. Screens must be sketched
 * or taken back before the hero enters them. Most moves then end in a wait until hero and screen
 * have settled, so that a check sees the finished state.
 */
#include "fixture_world.h"

#include <fmt/format.h>

#include "front_end/save/save_slots.h"
#include "overworld/swisher.h"
#include "shell/main.h"

namespace vm {

FixtureWorld::FixtureWorld()
    : realLayouts_(std::exchange(layouts(), {})), realScripts_(std::exchange(mapScripts(), {})) {}

FixtureWorld::~FixtureWorld() {
    layouts() = std::move(realLayouts_);
    mapScripts() = std::move(realScripts_);
}

void FixtureWorld::sketch(int map, std::initializer_list<std::string_view> rows, std::string_view objects,
                          std::function<void()> script, std::string_view theme) {
    // The first character of a pair goes to the ground row and the second to the terrain row: `W`
    // becomes ground `~` under terrain `<`. Other symbols stay as terrain over ground `.`.
    const std::map<char, std::string_view> grounds{{'~', "~."}, {'H', "=."}, {'/', "/."}, {'%', "%."},
                                                   {'@', "@."}, {'W', "~<"}, {'E', "~>"}};
    std::string text = fmt::format("theme {}\n", theme);
    for (std::size_t y = 0; y < Constants::gridHeight; ++y) {
        std::string terrain(y < rows.size() ? rows.begin()[y] : ""), ground(Constants::gridWidth, '.');
        // Pads a short row with rock and cuts a long one.
        terrain.resize(Constants::gridWidth, '#');
        for (std::size_t x = 0; x < terrain.size(); ++x) {
            if (!grounds.contains(terrain[x])) continue;
            ground[x] = grounds.at(terrain[x])[0];
            terrain[x] = grounds.at(terrain[x])[1];
        }
        text += fmt::format("{} {} {}\n", y, ground, terrain);
    }
    for (const std::string& line : split(objects, ';')) text += line + "\n";
    layouts()[map] = Layout::parse(map, splitContentLines(fmt::format("map{}", map), text));
    // The area is set first, so a sketch's own script can still change it.
    mapScripts()[map] = [script] {
        MapData::setArea(MapData::HOPE_HARBOR);
        if (script) script();
    };
}

// Copies the entries, since the destructor still has to give the originals back; `at` throws for a
// map the game lacks.
void FixtureWorld::useRealScreens(std::initializer_list<int> maps) {
    for (int map : maps) {
        layouts()[map] = realLayouts_.at(map);
        mapScripts()[map] = realScripts_.at(map);
    }
}

void Walking::enter(Cell cell, int map) {
    session.enterMap(map, cell.x, cell.y);
    session.step(10);
}

void Walking::press(Cell cell) {
    session.click(screen().localToGlobal({cell.footX(), cell.footY() - 12}));
}

void Walking::go(Cell cell) {
    if (hub().treasurebox) session.click("treasurebox/close");
    press(cell);
    rest();
}

void Walking::rest() {
    // A few things carry on for a second after the hero has finished with them.
    int quiet = 0;
    // One busy check sets the count back to 0, so a short pause between two movements doesn't end
    // the wait. An open text box hides the screen's own busy count, letting the wait end with the
    // box still up to be read.
    const bool rested = session.stepUntil([&] {
        const bool moving = Game::maps && (screen().player->busy || (screen().busy > 0 && !hub().textbox));
        quiet = moving ? 0 : quiet + 1;
        return quiet > 25;
    });
    EXPECT_TRUE(rested) << "the screen stays busy";
}

Pages Walking::readAll() {
    Pages pages;
    // The limit of 100 pages ends the loop if the box never closes.
    while (hub().textbox && pages.size() < 100) {
        pages.push_back(hub().textbox->shownPage());
        session.step();
        session.click("textbox/close");
    }
    // For a moment after the box closes, clicks go nowhere.
    EXPECT_TRUE(session.stepUntil([&] { return !session.find("afterTextbox"); }, kTicksPerSecond));
    return pages;
}

bool Walking::heard(std::string_view sound) const {
    return std::ranges::any_of(session.audio.recentSounds,
                               [&](const std::string& played) { return played.starts_with(sound); });
}

void Walking::saveAndLoad() {
    ASSERT_TRUE(SaveData::saveGame("file1"));
    stage().run([] {
        hub().teardown(false);
        Maps::resetWorld();
        NPCs::init();
        SaveSlots::reread(1);
        SaveSlots::at(1)->restore();
        Game::root->add<MapMenu>();
    });
    rest();
}

// The check runs four times on the same world, so it must not use up what it looks at.
void Walking::expectToLast(const std::function<void()>& check) {
    {
        SCOPED_TRACE("as it is");
        check();
    }
    {
        SCOPED_TRACE("after leaving");
        // The door leads to the very cell where the hero stands, so only the screen is rebuilt.
        stage().run([] { screen().takeDoor({MapData::mapNo, hero()}); });
        rest();
        check();
    }
    {
        SCOPED_TRACE("after a battle");
        constexpr int kSpareMarker = 9;
        MapData::battles[kSpareMarker] = {.formation = "pier1", .background = Backgrounds::JUNGLE};
        stage().run([] { screen().startBattle(kSpareMarker); });
        ASSERT_TRUE(session.stepUntil([] { return Game::mode == Game::BATTLE; }, 30));
        stage().run(Game::endBattle);
        rest();
        check();
    }
    SCOPED_TRACE("after loading");
    saveAndLoad();
    check();
}

}  // namespace vm
