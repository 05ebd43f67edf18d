// Pictures of the map screens and of the people on them, and the cost of changing screen.
#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <vector>

#include "harness/contact_sheet.h"
#include "harness/film_strip.h"
#include "harness/game_session.h"
#include "harness/maps/story.h"
#include "items/cards.h"
#include "items/equips.h"
#include "items/items.h"
#include "overworld/hub/map_menu.h"
#include "overworld/hub/map_text.h"
#include "overworld/hub/minimap.h"
#include "overworld/hub/slide.h"
#include "overworld/hub/splash_alert.h"
#include "overworld/map_player.h"
#include "overworld/maps.h"
#include "overworld/npcs/map_figure.h"
#include "overworld/npcs/npcs.h"
#include "overworld/swisher.h"
#include "registry.h"
#include "shell/game.h"
#include "text/set_strings.h"
#include "widgets/label.h"

namespace vm::dev {
namespace {

// Draws the overworld into contact sheets and times the change from screen to screen. Each part
// sets up its own GameSession before it touches a screen or figure, then poses what it wants and
// adds it to a sheet that is saved under the output folder at the end. The session's screens are
// also reached through statics such as Game::mapMenu and Maps::instance, and some parts change
// shared game data, so the order of the shots matters.
constexpr Rect kMapArea{0, 0, kMapWidth, kMapHeight};

// Looks for a whole word anywhere after the part's name, so "late" and "codes" can be given
// together and in either order.
bool asks(const Run& run, std::string_view word) {
    return std::ranges::count(run.args.words, word) > 0;
}

void addWalkCodes(Maps& screen) {
    screen.showGrid(true);
    for (int index = 0; index < Constants::gridSquares; ++index) {
        const Cell cell = Cell::ofIndex(index);
        const Rect box{1.0 * cell.x * kCellWidth, 1.0 * cell.y * kCellHeight, kCellWidth, kCellHeight};
        const Tile::Code code = screen.grid.at(cell);
        // Marks the cells where the player cannot stand: red for a wall, blue for a cell that is
        // refused for another reason.
        if (!screen.grid.hasStandingRoom(cell))
            screen.addPicture(solidPicture(box, Color(code == Tile::WALL ? 0xff2040 : 0x2060ff, 0.3)));
        // Only codes above WALL are written out; walls are known by their tint, and lower codes
        // stay blank.
        if (code > Tile::WALL) addText(screen, box, std::to_string(code), lettering(14, Align::Center));
        // Numbers the top row and the left column. One of the two coordinates is 0 there, so the
        // sum is the other: cell (7, 0) shows 7 and cell (0, 4) shows 4.
        if (cell.x == 0 || cell.y == 0)
            addText(screen, {box.x + 2, box.y, 30, 14}, std::to_string(cell.x + cell.y), lettering(12));
    }
}

void drawMaps(Run& run) {
    const bool one = !run.args.only.empty();
    // A single map gets a page of its own at 1500 by 720; otherwise twelve smaller ones share a
    // page, three across and four down.
    ContactSheet sheet(one ? ContactSheet::Layout{1500, 720, 1, 1} : ContactSheet::Layout{625, 300, 3, 4});
    GameSession session;
    // Has to come before the first screen is shown, so that each is built for the late state of
    // the story.
    if (asks(run, "late")) grantEverything();
    for (const auto& [number, layout] : layouts()) {
        if (!run.wants(std::to_string(number))) continue;
        Maps& screen = showScreen(session, number);
        screen.player->visible = false;
        // Thins the darkness to 30% of its strength so that the map under it can be seen. Screens
        // without such a clip are left as they are.
        if (const Ref<Clip> darkness = screen.find("darkness")) darkness->alpha *= 0.3;
        if (asks(run, "codes")) addWalkCodes(screen);
        screen.y = 0;
        sheet.add(layout.file, screen, kMapArea);
        run.reportFaults(layout.file);
        run.count("maps");
    }
    // The single map has a file name of its own, so drawing it does not overwrite the sheet of all
    // maps.
    sheet.save(run.args.out / (one ? "map-" + run.args.only : "maps"));
}

void drawPeople(Run& run) {
    constexpr Rect kView{-45, -95, 90, 105};
    const GameSession session;
    // Sixteen columns hold the five heroes in three turns each, 15 pictures, on one row; endRow()
    // below then starts the other people on a fresh one.
    ContactSheet sheet({.cellWidth = 108, .cellHeight = 126, .columns = 16, .rowsPerPage = 7, .backdrop = 0x7cc35e});
    const auto addTurns = [&](const std::string& label, MapFigure& figure) {
        for (Dir dir : {Dir::DOWN, Dir::RIGHT, Dir::UP}) {
            figure.face(dir);
            sheet.add(label, figure, kView);
        }
    };
    // The test of --only sits in the loop condition, so the heroes are left out as soon as one
    // person is asked for.
    for (int hero = 1; hero <= 5 && run.args.only.empty(); ++hero) addTurns("hero", *MapFigure::ofHero(hero));
    sheet.endRow();
    for (const NPC* npc : NPCs::all()) {
        if (!run.wants(std::string(npc->key))) continue;
        const Ref<MapFigure> figure = make<MapFigure>(npc->skin);
        figure->face(npc->facing);
        // The whole sheet shows each person once, facing as set above; a single person is shown in
        // all three turns, which replace that facing.
        run.args.only.empty() ? sheet.add(std::string(npc->key), *figure, kView) : addTurns(run.args.only, *figure);
        run.count("people");
    }
    sheet.save(run.args.out / "people");

    ContactSheet film(kFilmLayout);
    const Ref<MapFigure> walker = MapFigure::ofHero(1);
    for (Dir dir : {Dir::RIGHT, Dir::DOWN}) {
        walker->face(dir);
        // The last pose depends on the direction: slide to the right, cheer when facing down. That
        // makes six strips, drawn whatever --only says.
        for (const char* pose : {"walk", "reach", dir == Dir::RIGHT ? "slide" : "cheer"})
            addFilmStrip(film, *walker, pose);
    }
    film.save(run.args.out / "people-moving");
}

void drawSlides(Run& run) {
    GameSession session(GameSession::Start::NewGame);
    ContactSheet sheet({.cellWidth = 750, .cellHeight = 360, .columns = 2, .rowsPerPage = 6});
    // Slides are drawn chapter by chapter, so the numbers may have gaps for a while.
    constexpr int kMostSlides = 99;
    // Tries each number and passes over those without a picture, so a gap does not end the sheet.
    // A slide numbered above 99 would need a higher limit.
    for (int number = 1; number <= kMostSlides; ++number) {
        if (!findPicture(fmt::format("slides/slide{}", number)) || !run.wants(std::to_string(number))) continue;
        sheet.add(std::to_string(number), *make<Slide>(number), Rect{0, 0, 1000, 480});
        run.count("slides");
    }
    sheet.save(run.args.out / "slides");
}

// The boxes of the overworld, over the first screen.
void drawBoxes(Run& run) {
    // The shots build on one another, so they are taken all together or not at all.
    if (!run.wants("overworld")) return;
    GameSession session(GameSession::Start::NewGame, {.width = run.args.wide ? 1600 : 1280}, run.args.language);
    // Both widths are shrunk by the same 0.6: 1600 becomes 960 and 1280 becomes 768.
    ContactSheet sheet({.cellWidth = run.args.wide ? 960 : 768, .cellHeight = 432, .columns = 2, .rowsPerPage = 4});
    MapMenu& hub = *Game::mapMenu;
    // Runs the action on the stage, lets the given number of frames pass and takes the picture as
    // things then stand, so the count picks the moment of an animation. Each text that overflows
    // its box is a problem under the shot's label.
    const auto shoot = [&](const std::string& label, int frames, const std::function<void()>& action) {
        stage().run(action);
        session.step(frames);
        sheet.addStage(label);
        for (const std::string& text : session.overflowingTexts()) run.problem(label + ": does not fit: " + text);
        run.count("screens");
    };
    shoot("opening", 10, [] {});
    settleScreen(session);
    shoot("banner and tip", 20, [&] {
        MapMenu::tipStartFlag[Tip::MAP] = true;
        hub.showTipBubbles();
        hub.maps->fader->announce(MapData::HOPE_HARBOR);
    });
    session.step(90);
    shoot("talk", 2, [&] {
        hub.dialogue().talkTo(NPCs::chadB);
        hub.showWants(NPCs::erika.quest);
    });
    // Carries on from the talk opened by the shot before, whose text box it moves along.
    shoot("quest", 2, [&] {
        hub.textbox->moreText();
        hub.showTreasure(NPCs::jerryB.rewards, NPCs::jerryB.quest);
    });
    settleScreen(session);
    shoot("treasure", 8, [&] {
        hub.showTreasure({Equips::bandage, Cards::card1, {Items::wool, 2}});
        hub.splash->show("saved", {820, -200});
    });
    hub.closeTreasure();
    // The door leads back to the map it is on, and four frames in, the picture is taken before the
    // remaining steps below.
    shoot("door", 4, [&] { hub.maps->takeDoor({MapData::mapNo, {6, 9}}); });
    session.step(20);
    // markVisited() takes no number and works on the position just set, so the two calls belong
    // together. The loop has to run before the minimap is shot, and it leaves the position at the
    // last layout.
    for (const auto& [number, layout] : layouts()) {
        Maps::setMapXY(number);
        Maps::markVisited();
    }
    // The people's words are not all translated yet; the bunny's are, so they show the box in the language.
    shoot("talk in the language", 4, [&] {
        // Overwrites the words of the shared NPC and does not put them back, so the earlier talk
        // shot has to come first.
        NPCs::chadB.dialogue = {{SetStrings::menuText("bunny2"), 0}};
        hub.dialogue().talkTo(NPCs::chadB);
    });
    shoot("sign in the language", 4, [&] {
        hub.closeDialogue();
        hub.dialogue().showBunny();
    });
    hub.closeDialogue();
    shoot("minimap", 1, [&] { hub.add<Minimap>().setPosition(10, -500); });
    sheet.save(run.args.out / "screens-overworld");
}

// Goes from each screen to the next through a door, drawing every frame: through every screen, or through those whose
// numbers follow the command, in that order.
void timeScreenChanges(Run& run) {
    using Clock = std::chrono::steady_clock;
    std::vector<int> screens;
    for (const std::string& word : run.args.words) {
        // atoi gives 0 for a word that is not a number, so such a word is looked up as screen 0.
        const int number = std::atoi(word.c_str());
        if (!layouts().contains(number)) return run.problem(fmt::format("there is no screen \"{}\"", word));
        screens.push_back(number);
    }
    if (screens.empty()) {
        for (const auto& [number, layout] : layouts()) screens.push_back(number);
    }
    GameSession session;
    double slowest = 0, total = 0;
    int frames = 0, slowestScreen = 0;
    // The first screen is shown and drawn before the clock starts, which keeps its set-up out of
    // the figures. The first timed door then leads into that same screen.
    showScreen(session, screens.front());
    session.draw();
    for (const int number : screens) {
        stage().run([&] { Maps::instance->takeDoor({number, standingCell(layouts().at(number))}); });
        // Each change is followed for 20 frames, and frames counts on across all of them: three
        // screens give a mean over 60 frames.
        for (int frame = 0; frame < 20; ++frame, ++frames) {
            const Clock::time_point start = Clock::now();
            session.step();
            session.draw();
            const double taken = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            // Only a strictly slower frame takes over, so of two equal ones the earlier screen is
            // named.
            if (taken > slowest) slowest = taken, slowestScreen = number;
            total += taken;
        }
        run.count("screen changes");
    }
    run.say(fmt::format("the slowest frame came on the way into screen {}", slowestScreen));
    run.figure("slowest frame of a screen change", slowest, "ms", 100);
    run.figure("mean frame of a screen change", total / frames, "ms");
}

// A step is found by command and name together, so "maps" can be a part of both sheet and bench.
const Step kMapSheet{"sheet", "maps", drawMaps};
const Step kPeopleSheet{"sheet", "people", drawPeople};
const Step kSlideSheet{"sheet", "slides", drawSlides};
const Step kBoxSheet{"sheet", "screens", drawBoxes};
const Step kScreenChanges{"bench", "maps", timeScreenChanges};

}  // namespace
}  // namespace vm::dev
