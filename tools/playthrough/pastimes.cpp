/*
 * Drives the game's diversions by pointer clicks and judges them by the game's own state, such as
 * `Minigame::win` and `MapMenu::soundCount`, not by the clicks made. A page is opened, looked up
 * to see that it came, acted on and put away again. What fails to appear or to answer ends in a
 * `Fault`, thrown here or by the pilot's `await`, so a normal return means that the pastime was
 * seen through.
 */
#include "playthrough/pastimes.h"

#include <fmt/format.h>

#include "battle/player.h"
#include "clips/heroes/hero_figure.h"
#include "front_end/minigame.h"
#include "front_end/screens/credits.h"
#include "overworld/hub/map_menu.h"
#include "playthrough/housekeeping.h"
#include "playthrough/pilot.h"
#include "playthrough/walker.h"
#include "shell/game.h"
#include "shell/main.h"
#include "widgets/icon.h"

namespace vm::dev {
namespace {

// Adds to `icons` without clearing it, a parent before its children. An icon that is not showing
// is left out, but the search still goes on beneath it.
void collectIcons(const Clip& within, std::vector<Ref<Clip>>& icons) {
    for (const Ref<Clip>& child : within.children()) {
        if (child.as<Icon>() && child->showing()) icons.push_back(child);
        collectIcons(*child, icons);
    }
}

}  // namespace

void knockDownIdols(Pilot& pilot) {
    constexpr int kMostSeconds = 300;
    pilot.game.step(kTicksPerSecond);
    pilot.shoot("meadow");
    // One idol a frame: a knocked one stops listening as it shatters.
    pilot.await(
        "the meadow's winning score",
        [&] {
            // The condition does the work as well as the waiting: it clicks the first idol within
            // reach, then reads the score. Empty slots and idols that no longer listen are passed
            // over, and a frame with none in reach just goes by.
            for (const Ref<Clip>& idol : Game::root->minigame->foes) {
                if (!idol || !idol->mouseEnabled || !idol->hitArea) continue;
                if (const std::optional<Point> at = pilot.game.reach(idol)) {
                    pilot.game.click(*at);
                    break;
                }
            }
            return Minigame::win;
        },
        kMostSeconds);
    pilot.shoot("meadow-won");
}

void watchCredits(Pilot& pilot) {
    // The roll's own length, rounded down to whole seconds, and a minute to spare; the usual limit
    // of `await` takes no account of that length.
    constexpr int kMostSeconds = Credits::kLastFrame / kTicksPerSecond + 60;
    pilot.press("credits");
    pilot.await("the credits", [&] { return pilot.game.find("credits") != nullptr; });
    pilot.shoot("credits");
    pilot.await(
        "the credits to roll to their end",
        [&] {
            const Ref<Clip> roll = pilot.game.find("credits");
            return roll && roll->currentFrame() >= Credits::kLastFrame;
        },
        kMostSeconds);
    pilot.shoot("credits-end");
    pilot.press("back");
}

void hearGivers(Pilot& pilot, int voices) {
    // The count runs on from earlier, so only its growth from here tells how many have answered.
    const int heardBefore = MapMenu::soundCount;
    openMenu(pilot, "collectibles", "quests");
    pilot.glance("quests");
    const Ref<Clip> grid = pilot.game.find("questsMenu/grid");
    if (!grid) throw Fault("the quests page shows no givers");
    std::vector<Ref<Clip>> givers;
    collectIcons(*grid, givers);
    if (givers.empty()) throw Fault("nobody has asked for anything yet");
    for (std::size_t next = 0; MapMenu::soundCount - heardBefore < voices; ++next) {
        // A click that brings no voice is not counted, and the next giver is tried. With 3 givers
        // and 4 voices wanted, 12 clicks may be made before this gives up.
        if (next == givers.size() * voices) throw Fault("the givers on the quests page do not answer");
        pilot.game.click(givers[next % givers.size()]);
        pilot.game.step(kTicksPerSecond / 2);
    }
    closeMenu(pilot);
}

void pokeHero(Pilot& pilot, const Player& hero, int pokes) {
    openMenu(pilot, "equips", fmt::format("playerSelect/hero{}", hero.playerNo));
    const Ref<HeroFigure> figure = pilot.game.find("heroFigure").as<HeroFigure>();
    if (!figure) throw Fault(hero.name + "'s page shows no figure");
    std::string part;
    // Each piece that can be poked listens where it hangs.
    for (const Ref<Clip>& zone : figure->children()) {
        // A later match replaces an earlier one, so the last piece within reach is poked. It needs
        // a name because `press` finds it by path.
        if (zone->hitArea && !zone->name.empty() && pilot.canPress("heroFigure/" + zone->name)) part = zone->name;
    }
    if (part.empty()) throw Fault("nothing hangs from " + hero.name + " to be poked");
    for (int poke = 0; poke < pokes; ++poke) {
        pilot.press("heroFigure/" + part);
        pilot.game.step(kTicksPerSecond / 3);
    }
    pilot.glance("poked");
    // The page stays open until then, as the swing is read from the figure on it.
    pilot.await("the poked piece to swing to rest", [&] { return !figure->bouncing(part); });
    closeMenu(pilot);
}

void lookOverSummons(Pilot& pilot) {
    openMenu(pilot, "skills", "playerSelect/summons");
    if (!pilot.game.find("summonsMenu")) throw Fault("the skills page leads to no summons page");
    pilot.glance("summons");
    closeMenu(pilot);
}

void viewPainting(Pilot& pilot, Walker& walker, const std::string& painting) {
    walker.use(painting);
    if (!pilot.game.find("gallery")) throw Fault(painting + " shows nothing");
    pilot.glance("painting");
    pilot.press("gallery/ok");
    walker.settle();
}

}  // namespace vm::dev
