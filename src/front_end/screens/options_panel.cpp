/*
 * Builds the options page from three columns of headings, switches, choices and volume sliders.
 * Each `Column` remembers where its next row goes, so the order of the calls is the layout.
 * Switches and choices are found by their setting's key, while the sliders change the numbers in
 * Options directly. Two dialogs open on top of the page: the secret features, which also hold the
 * cloud buttons, and the developer panel, which can be reached only when the page belongs to the
 * map.
 */
#include "front_end/screens/options_panel.h"

#include <fmt/format.h>

#include "front_end/screens/cloud_panel.h"
#include "front_end/screens/parts.h"
#include "front_end/settings.h"
#include "shell/options.h"
#include "shell/sfx.h"

namespace vm {
namespace {

using Keys = std::vector<std::string_view>;

constexpr double kColumnWidth = 290, kRow = 30;

// Stacks groups of controls from the top of the panel down.
class Column {
public:
    // Keeps a reference to the panel, so a column must not outlive it; the constructor below uses
    // columns only as locals.
    Column(Clip& panel, double x) : panel_(panel), x_(x) {}

    void heading(std::string key, std::string hint = {}) {
        // A heading takes 32 in all, 6 of it as space above. The first one in a column is at 14,
        // and the first row below it at 40.
        y_ += 6;
        addLabel(panel_, {x_, y_, kColumnWidth - 30, 24}, std::move(key), vm::heading(17, Align::Left));
        if (!hint.empty()) addHint(panel_, {x_ + kColumnWidth - 13, y_ + 11}, std::move(hint));
        y_ += 26;
    }

    void switches(const Keys& keys) {
        for (const std::string_view key : keys) addSwitch(panel_, nextRow(), key);
    }

    // One row of buttons.
    std::vector<Button*> choices(const Keys& keys) {
        const Rect row = nextRow();
        // Adding one gap before dividing lets the last button end flush with the row. Three keys
        // give (290 + 3) / 3, about 97.7, so each button is about 94.7 wide with 3 between them.
        const double pitch = (row.width + 3) / keys.size();
        std::vector<Button*> buttons;
        for (const std::string_view key : keys) {
            // The count of buttons made so far serves as the place of this one. They are returned
            // in the order of the keys, which the language rows rely on.
            buttons.push_back(&addChoice(panel_, {row.x + pitch * buttons.size(), row.y, pitch - 3, row.height}, key));
        }
        return buttons;
    }

    // The slider keeps a reference to `level` for as long as it exists, so it must be given a
    // variable that lives longer than the panel, not a local.
    void volume(std::string name, std::string key, int& level) {
        const Rect row = nextRow();
        addLabel(panel_, {row.x, row.y, 78, row.height}, std::move(key)).wordWrap = false;
        Label& figure = addText(panel_, {row.right() - 52, row.y, 52, row.height}, fmt::format("{}%", level),
                                lettering(16, Align::Right));
        Slider& slider = panel_.add<Slider>(Rect{row.x + 80, row.y, row.width - 134, row.height}, level / 100.0);
        slider.name = std::move(name);
        // Runs as the slider moves: the share becomes a whole percentage, for example 0.347
        // becomes 35, and takes effect at once. Saving is left to the release, so a drag does not
        // save at each step.
        slider.onChange = [&level, &figure](double share) {
            level = roundToInt(share * 100);
            figure.setText(fmt::format("{}%", level));
            Options::muteGlobally();
        };
        slider.onRelease = [] {
            SFX::playSound("click");
            Options::save();
        };
    }

    // Gives the current row and moves on to the next. The row is 1 lower than the pitch, which
    // leaves a thin gap. Each call uses up a row, even if nothing is put in it.
    Rect nextRow() { return {x_, std::exchange(y_, y_ + kRow), kColumnWidth, kRow - 1}; }

private:
    Clip& panel_;
    double x_, y_ = 8;
};

void showSecretFeatures(Clip& parent) {
    Dialog& dialog = parent.add<Dialog>(Rect{90, 16, 780, 438});
    Panel& panel = dialog.panel;
    addLabel(panel, {60, 12, 660, 32}, "secretFeatures", heading());
    addLabel(panel, {30, 46, 720, 24}, "secretFeaturesD", prose(15, Align::Center, Palette::kMuted));
    for (int index = 0; index < 6; ++index) {
        const std::string key = fmt::format("secret{}", index + 1);
        // Two to a row: index 3, "secret4", is at column 1 and row 1, so x is 400 and y is 154.
        const Point at{30.0 + index % 2 * 370, 82.0 + index / 2 * 72};
        addSwitch(panel, {at.x, at.y, 350, 30}, key, false);
        addLabel(panel, {at.x + 36, at.y + 30, 314, 38}, Settings::control(key).hint,
                 prose(14, Align::Left, Palette::kMuted));
    }
    addRule(panel, {30, 300, 720, 2});
    addCloudButton(panel, {30, 312, 150, 42}, CloudAction::Upload);
    addLabel(panel, {190, 312, 190, 42}, "cloudUp2", lettering(14));
    addCloudButton(panel, {400, 312, 150, 42}, CloudAction::Download);
    addLabel(panel, {560, 312, 190, 42}, "cloudDown2", lettering(14));
    // Must be added to the same panel as the two buttons, since a refused press looks for the line
    // among their parent's children.
    addCloudStatus(panel, {30, 368, 550, 50});
    addButton(panel, "close", {610, 374, 140, 44}, "main9", [&dialog] { dialog.remove(); });
}

void showDeveloperPanel(Clip& parent) {
    Dialog& dialog = parent.add<Dialog>(Rect{220, 40, 520, 390});
    Panel& panel = dialog.panel;
    addLabel(panel, {60, 12, 400, 32}, "developerPanel", heading());
    addCloseButton(
        panel, [&dialog] { dialog.remove(); }, "close");
    // The numbers have gaps, so they are listed instead of counted. The exchange uses y for this
    // row and moves it on by 39: 58, 97, 136.
    for (double y = 58; const int n : {1, 2, 3, 4, 8, 9, 16}) {
        addSwitch(panel, {26, std::exchange(y, y + 39), 230, 35}, fmt::format("debug{}", n), false);
    }
    // Starts again at the top for the right-hand column; the eighth row ends at 58 + 7 * 39 + 35 =
    // 366, within the panel's 390.
    for (double y = 58; const int n : {5, 6, 7, 10, 11, 13, 14, 15}) {
        addChoice(panel, {274, std::exchange(y, y + 39), 220, 35}, fmt::format("debug{}", n));
    }
}

}  // namespace

OptionsPanel::OptionsPanel(bool onMap) : Panel(kPagePanel) {
    name = "optionsPanel";

    Column left(*this, 22);
    left.heading("options5", "difficultyTip");
    left.choices({"zero", "easy", "normal"});
    // Continues the difficulties above, split over two rows to keep the buttons wide enough.
    left.choices({"hard", "epic"});
    left.heading("options4");
    left.switches({"tips", "speed", "blood", "flashes", "cleavage", "mature"});
    left.heading("options3");
    left.volume("music", "option7", Options::music);
    left.volume("sound", "option8", Options::sound);

    Column middle(*this, 335);
    middle.heading("options1M", "qualityTipM");
    middle.choices({"low", "medium", "high"});
    middle.heading("options2");
    middle.switches({"players", "background", "shake", "multi"});
    middle.heading("mobileOptions1");
    middle.switches({"stylus", "hold", "grid"});
    middle.heading("options6");
    middle.choices({"brown", "blue", "black"});

    Column right(*this, 648);
    right.heading("options7");
    // Takes the languages three at a time. `subspan` needs three entries to be left, so the length
    // of `kLanguageOrder` must be a multiple of three.
    for (std::size_t place = 0; place < std::size(Settings::kLanguageOrder); place += 3) {
        const std::span<const int> row = std::span(Settings::kLanguageOrder).subspan(place, 3);
        Keys keys;
        // The order holds indexes into `kLanguageKeys`, not keys.
        for (const int language : row) keys.push_back(Settings::kLanguageKeys[language]);
        // Gives each button the font of its own language; `n` keeps step with the buttons.
        for (std::size_t n = 0; Button * button : right.choices(keys))
            button->label().style.font = fontOfLanguage(row[n++]);
    }
    right.heading("options10");
    right.choices({"res1", "res2", "res3"});
    right.choices({"res4", "res5", "res6"});
    right.heading("options11");
    // This row is shared by hand between a switch and a choice. The 97.7 is the pitch that
    // `choices` reaches with three keys, so the switch stands above the first button of the next
    // row and the choice above the other two.
    const Rect row = right.nextRow();
    addSwitch(*this, {row.x, row.y, 94, row.height}, "fullscreen", false);
    addChoice(*this, {row.x + 97.7, row.y, row.width - 97.7, row.height}, "fs7");
    right.choices({"fs1", "fs2", "fs3"});
    right.choices({"fs4", "fs5", "fs6"});

    addButton(*this, "exp", {22, 420, 290, 34}, "secretFeatures", [this] { showSecretFeatures(*this); });
    if (onMap) {
        Clip& mark = addSprite(*this, "icons/ui#glitch1", {922, 436}, 24);
        mark.name = "db";
        mark.alpha = 0.25;
        // The faint mark answers to presses in a square of 48 around its position.
        mark.hitArea = Rect{-24, -24, 48, 48};
        mark.on(Event::Click, [this] { showDeveloperPanel(*this); });
    }
    Options::save();
}

}  // namespace vm
