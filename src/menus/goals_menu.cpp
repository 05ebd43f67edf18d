// The goals selector, and its small pages: quests, medals, records and the map.
#include <algorithm>

#include <fmt/format.h>

#include "battle/relationships.h"
#include "capture/foes.h"
#include "capture/summons.h"
#include "front_end/screens/medals_panel.h"
#include "items/equips.h"
#include "menus/framed_page.h"
#include "menus/goal_pages.h"
#include "menus/icon_grid.h"
#include "overworld/cell.h"
#include "overworld/hub/minimap.h"
#include "overworld/hub/splash_alert.h"
#include "overworld/maps.h"
#include "overworld/npcs/npcs.h"
#include "progress/medals.h"
#include "progress/save_data.h"
#include "runtime/random.h"
#include "shell/debug.h"
#include "shell/flags.h"

namespace vm {
namespace {

// While GLITCHINESS is nonzero, static replaces the voice, and the early return keeps that click
// out of the count. Otherwise soundCount rises by one; it is static, so closing the page does not
// reset it. The fifth voice asks for the medal, and so does each later one.
void npcSound(const NPC& giver) {
    constexpr int kVoicesForMedal = 5;
    if (Flags::GLITCHINESS.quantity != 0) return Maps::playSound(fmt::format("static{}", 1 + looksRandom().below(3)));
    NPCs::playSound(giver.sound);
    if (++MapMenu::soundCount >= kVoicesForMedal) Medals::unlock(Medals::secretSoundboard);
}

class QuestMenu : public FramedPage {
public:
    QuestMenu() {
        clear();
        addLabel(*this, {22, 16, 420, 58}, "quests1", heading(24, Align::Left));
        addCounter(*this, "count", {740, 16, 220, 58}, "icons/ui#tick", "quests2",
                   fmt::format("{} / {}", NPCs::countQuests(), NPCs::questListForDisplay.size()));
        // The sockets cover 14 * 3 = 42 quests. A longer list would go on into a fourth row that
        // has no sockets, so the row count must grow with it.
        IconGrid& grid = add<IconGrid>(Point{16, 82}, 14, 3, 1.22, 5).widen({944, 256});
        for (NPC* giver : NPCs::questListForDisplay) {
            if (giver->flag2 || Debug::showAllQuests) {
                // tooltipKind looks at the next free cell. As an argument it is evaluated before
                // put moves on, so it judges the cell this icon is about to take.
                grid.put(
                        giver, [giver] { npcSound(*giver); },
                        {.mode = Icon::QUEST, .tooltip = grid.tooltipKind(TooltipKind::QUEST, TooltipKind::QUEST_LEFT)})
                    .skinNPC();
            } else {
                // The cell is used up even though nothing is shown, so a quest keeps its place
                // when others appear.
                grid.skip();
            }
        }
        addLabel(*this, {100, 344, 776, 48}, "quests3", lettering(15, Align::Center, Palette::kMuted));
    }
};

class MedalsMenu : public FramedPage {
public:
    MedalsMenu() {
        clear();
        SaveData::calculateEndingTheshold();
        MedalsPanel& panel = add<MedalsPanel>(Rect{0, 0, kPageSize.x, kPageSize.y}, [&owner = hub()] {
            owner.closeMenus();
            Maps::playSound("upgrade2");
            // The page has been closed by now, so the alert goes to the hub's splash directly, in
            // hub coordinates, instead of through FramedPage::alert. The point is the middle of
            // the map.
            owner.splash->show("deleted", {kMapWidth / 2, -kMapHeight / 2});
        });
        // The page number is kept in MapMenu, outside this object, so that a newly built menu
        // opens where the player last turned to.
        panel.selectMedalPage(MapMenu::medalPage);
        panel.onPage = [](int page) { MapMenu::medalPage = page; };
    }

    // Removes an open dialog and returns true, leaving the medals in place. Without a dialog it
    // changes nothing and returns false.
    bool back() override {
        const Ref<Clip> question = find("dialog");
        if (question) question->remove();
        return bool(question);
    }
};

class RecordsMenu : public FramedPage {
public:
    RecordsMenu() {
        constexpr int kRows = 7;
        constexpr double kWidth = 468, kPitch = 49;
        using GUI::formatNumber;
        using std::to_string;
        // The order matters: a row's place picks its caption key and the name of its value, so an
        // entry put in the middle shifts the captions after it. The equips figure is one less than
        // the number owned, so 12 owned show as 11. A negative step count shows as 0.
        const std::pair<const char*, std::string> records[] = {
            {"menus/marks#chest", to_string(SaveData::chestsOpened)},
            {"icons/items#shovel", to_string(SaveData::secretsFound)},
            {"icons/ui#inspect", to_string(Foes::scannedFoes.size())},
            {"icons/ui#summon", to_string(Summons::OWNED_SUMMONS.size())},
            {"icons/ui#equip", to_string(std::ranges::count(Equips::ALL_EQUIPS, true, &Equip::owned) - 1)},
            {"icons/ui#limit", formatNumber(SaveData::maxDamage)},
            {"icons/ui#clock", GUI::formatTime()},
            {"icons/items#oldboots", formatNumber(std::max(0, SaveData::stepsWalked))},
            {"icons/items#coffee", formatNumber(SaveData::playersWounded)},
            {"icons/ui#attack", formatNumber(SaveData::foesDefeated)},
            {"icons/skills#flee", formatNumber(SaveData::foesSpared)},
            {"icons/ui#challenges", formatNumber(SaveData::foesExecuted)},
            {"icons/ui#wave", to_string(SaveData::endlessBattlesScore)},
        };
        clear();
        addTitle("collect4");
        for (int index = 0; const auto& [icon, value] : records) {
            // Rows fill the left column first. Index 9 gives column 1 and row 2, which puts the
            // well at x = 16 + 476 = 492 and y = 53 + 98 = 151.
            const int column = index / kRows;
            Panel& row = addWell(*this, {16 + column * (kWidth + 8), 53 + index % kRows * kPitch, kWidth, kPitch - 4});
            // Raised before the keys are made, so that captions and names count from 1: records1
            // goes with t1.
            ++index;
            addSprite(row, icon, {27, 22}, 34);
            addLabel(row, {54, 2, 260, 41}, fmt::format("records{}", index), lettering(17));
            addValue(row, fmt::format("t{}", index), {316, 2, 140, 41}, value, heading(20, Align::Right));
        }
    }
};

class MinimapMenu : public FramedPage {
public:
    MinimapMenu() {
        constexpr double kScale = 0.88, kLegend = 412;
        constexpr Rect kArea = Minimap::kArea;
        const Rect chart{(kTallPageSize.x - kArea.width * kScale) / 2, 18, kArea.width * kScale, kArea.height * kScale};
        // This is not the standard height, so clear centres the page on the map.
        clear(kTallPageSize);
        addWell(*this, chart.grown(4));
        Minimap& minimap = add<Minimap>();
        // kArea need not start at the minimap's origin. Taking off its scaled corner makes a
        // minimap point p land at chart.x + (p.x - kArea.x) * 0.88, and likewise for y, so the
        // area fills the well.
        minimap.setScale(kScale).setPosition(chart.x - kArea.x * kScale, chart.y - kArea.y * kScale);
        minimap.update();

        // The mark is placed 16 in from the left, and the text runs from 38 to 4 short of the
        // width. An entry at 22 with width 190 has its text from 60 to 208, just before the next
        // entry at 212.
        const auto addLegend = [this](const char* mark, const char* key, double left, double width) {
            addSprite(*this, mark, {left + 16, kLegend + 30}, 52);
            addLabel(*this, {left + 38, kLegend + 2, width - 42, 44}, key, lettering(14));
        };
        addLegend("map/ui#goal-arrow", "mapMenu2", 22, 190);
        addLegend("map/ui#star", "mapMenu3", 212, 190);
        addLegend("map/ui#marker1", "mapMenuMobile", 402, 420);
        addBackButton(*this, {830, kLegend + 4, 130, 42}, [this] { hub().closeMenus(); });
    }
};

void showGoalSelect(MapMenu& hub) {
    // The count sizes the strip and must match the number of addGoal calls below. Seven buttons of
    // 133 come to 975, just within the page width of 976.
    Selector& tabs = hub.makeMenu<Selector>("goalsSelect", 7, 133);
    // The stored action copies show and otherwise refers only to the hub, because this helper and
    // its parameters no longer exist when a button is pressed.
    const auto addGoal = [&](const char* buttonName, const char* key, const char* icon, void (*show)(MapMenu&)) {
        tabs.addChoice(buttonName, key,
                       [&hub, show] {
                           // Goal pages are made under different names, so the one on show is
                           // cleared explicitly before the next is made.
                           hub.clearGoalMenus();
                           show(hub);
                       })
            .setIcon(icon);
    };
    addGoal("quests", "collect1", "menus/marks#scroll", [](MapMenu& hub) { hub.makeMenu<QuestMenu>("questsMenu"); });
    addGoal("bestiary", "collect2", "icons/ui#inspect", showBestiary);
    addGoal("medals", "collect3", "icons/ui#aced", [](MapMenu& hub) { hub.makeMenu<MedalsMenu>("medalsMenu"); });
    addGoal("records", "collect4", "icons/ui#clock", [](MapMenu& hub) { hub.makeMenu<RecordsMenu>("gamestatsMenu"); });
    addGoal("cards", "collect5", "menus/marks#cards", showCards);
    // The map is a menu with a key of its own, so this leaves the goals through openMenu instead
    // of making a page beside the strip.
    addGoal("map", "hud7", "map/ui#compass", [](MapMenu& hub) { hub.openMenu("minimap"); });
    addGoal("cheats", "collect6", "icons/ui#cheats", [](MapMenu& hub) {
        MapMenu::tipCompleteFlag[Tip::CHEATS] = true;
        hub.openMenu("cheats");
    });
}

const MenuBuilder kGoals{"goals", showGoalSelect};
// The key must be the same string that the map choice above passes to openMenu.
const MenuBuilder kMinimap{"minimap", [](MapMenu& hub) { hub.makeMenu<MinimapMenu>("minimapMenu"); }};

}  // namespace
}  // namespace vm
