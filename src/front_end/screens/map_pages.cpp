// The front end's panels as pages of the map menu.
#include "front_end/screens/map_pages.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/battle.h"
#include "front_end/screens/options_panel.h"
#include "front_end/screens/save_menu.h"
#include "front_end/settings.h"
#include "overworld/cell.h"

namespace vm {
namespace {

// Centres the panel on a map whose y runs from minus its height up to 0. With a map 600 high and a
// panel 500 high, the top would be at -550 and the bottom at -50, leaving 50 on either side.
constexpr Point kPageCorner{(kMapWidth - kPagePanel.width) / 2, -(kMapHeight + kPagePanel.height) / 2};

// A page that is one panel. "Back" first closes a dialog that is open on it.
class PanelPage : public MenuPage {
public:
    explicit PanelPage(const Ref<Panel>& panel) {
        setPosition(kPageCorner.x, kPageCorner.y);
        addChild(panel);
    }

    bool back() override {
        const Ref<Dialog> dialog = frontDialog(*this);
        // A copy of the callback is run, so that it stays whole even if running it clears or
        // replaces `back`.
        if (dialog) std::function(dialog->back)();
        // True if there was a dialog to close, which tells the caller that the press has been
        // used.
        return bool(dialog);
    }
};

// Each of these constants ties a menu key to the function that builds its page. The panel is made
// inside the function, so it is built when the page is asked for and not along with the constant.
const MenuBuilder kOptions{"options",
                           [](MapMenu& hub) { hub.makeMenu<PanelPage>("optionsMenu", make<OptionsPanel>(true)); }};
const MenuBuilder kSave{"save", [](MapMenu& hub) { hub.makeMenu<PanelPage>("saveMenu", make<SaveMenu>(hub)); }};
const MenuBuilder kCheats{"cheats", [](MapMenu& hub) { hub.makeMenu<CheatsMenu>("cheatsMenu"); }};

const MenuBuilder kQuit{"quit", [](MapMenu& hub) {
                            const auto leave = [&hub] {
                                // Both answers go through `quit`; the flag says which one was
                                // given.
                                hub.quit(true);
                                return true;
                            };
                            addQuestion(hub.makeMenu<MenuPage>("quitMenu"), {kMapWidth / 2, -kMapHeight / 2}, "quit1",
                                        leave, [&hub] { hub.quit(false); });
                        }};

void addRuleList(Clip& panel, double x, const std::string& headingKey, std::string_view keyStem) {
    constexpr int kRules = 15, kPerColumn = 8;
    panel.add<Panel>(Rect{x, 90, 454, 362}, Surface::Well);
    addLabel(panel, {x, 56, 454, 30}, headingKey, heading(19));
    // `number` walks the keys while `shown` counts the rows in use, so a withheld rule leaves no
    // gap.
    for (int number = 1, shown = 0; number <= kRules; ++number) {
        const std::string key = fmt::format("{}{}", keyStem, number);
        if (std::ranges::count(Settings::kSuperCheats, key) > 0 && !Settings::superCheatsEarned()) {
            // A super cheat that is not earned gets no switch here, so one that is still on is
            // first turned off through its control.
            if (Settings::control(key).isOn()) Settings::control(key).press();
            continue;
        }
        // Fills the first column with eight rows, then the second. With `shown` at 9, 9 / 8 gives
        // column 1 and 9 % 8 gives row 1: x + 232 and y 143. The division must stay between
        // integers.
        const Rect row{x + 10 + shown / kPerColumn * 222, 100.0 + shown % kPerColumn * 43, 212, 40};
        Label& caption = addSwitch(panel, row, key).label();
        caption.style.size = 15;
        caption.wordWrap = true;
        ++shown;
    }
}

}  // namespace

// Puts the rules whose keys start with "c" on the left and those with "h" on the right. The points
// are calculated last, because building the lists may have switched cheats off.
CheatsMenu::CheatsMenu() {
    name = "cheatsMenu";
    setPosition(kPageCorner.x, kPageCorner.y);
    Panel& panel = add<Panel>(kPagePanel);
    addLabel(panel, {200, 14, 560, 36}, "cheatsMenu", heading(24));
    addCloseButton(
        panel, [this] { hub().closeMenus(); }, "close");
    addRuleList(panel, 20, "collect7", "c");
    addRuleList(panel, 486, "collect8", "h");
    Battle::calculateSP();
}

}  // namespace vm
