/*
 * Switches the stats, skills and equips menus between heroes, and draws the figure column for a
 * hero's page. The three menu builders make the same strip of hero buttons, two of them with a
 * shortcut to another menu at its end. A press and openHeroMenu both end in selectPlayer, which
 * stores the hero in Game::pageHero, moves the mark and shows the page that fits hub.currentMenu.
 * For that reason openHeroMenu opens the menu first and selects the hero second.
 */
#include "menus/hero_select.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/players.h"
#include "clips/heroes/hero_figure.h"
#include "runtime/pen.h"
#include "shell/game.h"
#include "text/set_strings.h"
#include "widgets/emoticon.h"

namespace vm {
namespace {

std::string buttonOf(const Player& hero) {
    return fmt::format("hero{}", hero.playerNo);
}

void selectPlayer(MapMenu& hub, Player& hero) {
    Game::pageHero = &hero;
    // The strip may not be there, hence the test. After a press the button is already marked and
    // this repeats it; after openHeroMenu this is what marks it.
    if (Selector* selector = hub.page<Selector>("playerSelect")) selector->mark(buttonOf(hero));
    if (hub.currentMenu == "stats") showStatsPage(hub, hero);
    if (hub.currentMenu == "skills") showSkillsPage(hub, hero);
    if (hub.currentMenu == "equips") showEquipsPage(hub, hero);
}

Selector& showPlayerSelect(MapMenu& hub, int shortcuts) {
    constexpr double kButtonWidth = 156, kFaceRoom = 54;
    // With one shortcut the strip is 6 * 160 - 4 + 20 = 976 wide, exactly the page width, so a
    // second would stick out.
    Selector& selector = hub.makeMenu<Selector>("playerSelect", 5 + shortcuts, kButtonWidth);
    for (Player* hero : Players::PLAYERS) {
        Button& button = selector.addChoice(buttonOf(*hero), {}, [&hub, hero] { selectPlayer(hub, *hero); });
        Label& caption = button.label();
        // playerNo counts from 1 and getPlayerName from 0. A hero outside the party is shown as
        // unknown, and the button is disabled below.
        caption.setText(hero->inParty() ? SetStrings::getPlayerName(hero->playerNo - 1)
                                        : SetStrings::menuText("unknown"));
        caption.x = kFaceRoom;
        caption.width = kButtonWidth - kFaceRoom - 6;
        caption.wordWrap = false;
        PartyFace& face = caption.parent()->add<PartyFace>(44);
        face.setPosition(29, 26);
        face.update(hero->playerNo);
        button.setEnabled(hero->inParty());
    }
    return selector;
}

void addShortcut(MapMenu& hub, Selector& selector, const char* menuKey, std::string key, std::string icon) {
    // menuKey is captured as a pointer, so it must outlive the button; the callers pass string
    // literals.
    selector.addChoice(menuKey, std::move(key), [&hub, menuKey] { hub.openMenu(menuKey); }).setIcon(std::move(icon));
}

const MenuBuilder kStats{"stats", [](MapMenu& hub) { showPlayerSelect(hub, 0); }};
const MenuBuilder kSkills{
    "skills", [](MapMenu& hub) { addShortcut(hub, showPlayerSelect(hub, 1), "summons", "hud4", "icons/ui#summon"); }};
const MenuBuilder kEquips{
    "equips", [](MapMenu& hub) { addShortcut(hub, showPlayerSelect(hub, 1), "forge", "hud6", "menus/marks#anvil"); }};

}  // namespace

void openHeroMenu(MapMenu& hub, std::string_view menuKey, Player& hero) {
    hub.openMenu(menuKey);
    selectPlayer(hub, hero);
}

void addSpotlight(Clip& well, Point feet, double radius) {
    // The origin is at the feet. For a radius of 106 the box runs from 212 above them to 31.8
    // below, which leaves room for the ground ellipses that spread below the feet.
    const Rect box{-radius, -2 * radius, 2 * radius, 2.3 * radius};
    const PicturePtr light = paintedPicture(fmt::format("spotlight{}", radius), box, [radius](Pen& pen) {
        const Color glow(0xffe9a8);
        pen.circle({0, -radius}, radius)
            .fill(Paint::radial({0, -radius}, radius, {{0, glow.withAlpha(0.3)}, {1, glow.withAlpha(0)}}));
        pen.ellipse({}, radius * 0.86, radius * 0.2).fill(glow.withAlpha(0.16));
        pen.ellipse({}, radius * 0.64, radius * 0.14).fill(glow.withAlpha(0.12));
    });
    well.addPicture(light, feet.x, feet.y);
}

void addHeroColumn(Clip& page, const Player& hero, double height) {
    Panel& well = addWell(page, {16, 16, kHeroColumnWidth, height});
    well.clipBox = Rect{0, 0, kHeroColumnWidth, height};
    // A short column keeps the feet 34 above its bottom, while a tall one holds them 160 below the
    // middle. The default height of 376 gives min(342, 348) = 342; a height of 440 gives min(406,
    // 380) = 380.
    const Point feet{kHeroColumnWidth / 2, std::min(height - 34, height / 2 + 160)};
    addSpotlight(well, feet, kHeroColumnWidth / 2 - 4);
    HeroFigure& figure = well.add<HeroFigure>(hero.playerNo);
    figure.setPosition(feet.x - 20, feet.y).setScale(0.86);
    figure.name = "heroFigure";
    figure.idle();
    figure.allowPokes();
    addValue(well, "player", {8, 8, kHeroColumnWidth - 16, 32}, SetStrings::getPlayerName(hero.playerNo - 1),
             heading(24));
    addValue(well, "level", {8, 39, kHeroColumnWidth - 16, 22}, levelText(hero.level), lettering(16, Align::Center));
}

}  // namespace vm
