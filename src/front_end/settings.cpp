/*
 * Ties each on-screen setting to the global variable or function behind it, as one list of
 * `Control` records. The list is built on first use and then stays fixed; screens find a record by
 * key, read `isOn` to show its state and call `press` to change it. Changes that reach beyond a
 * variable, such as a new skin or a rule that affects battle points, run as an action after the
 * change. Controls from `optionControls` also write the options file on every press, while the
 * other groups do so only where an action asks for it.
 */
#include "front_end/settings.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "battle/battle.h"
#include "items/equips.h"
#include "overworld/hub/map_menu.h"
#include "overworld/maps.h"
#include "runtime/stage.h"
#include "shell/aspect_ratios.h"
#include "shell/debug.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "shell/options.h"
#include "skills/spells.h"
#include "text/set_strings.h"
#include "widgets/label.h"

namespace vm::Settings {
namespace {

using Controls = std::vector<Control>;
using Action = std::function<void()>;

// Each language's button bears its name in that language, from its own names table.
std::string languageName(int language) {
    return textTable(language, "names").text("languageName");
}

// Null on the title or whenever the hub is off stage, which makes the helpers below do nothing
// there.
MapMenu* shownHub() {
    return Game::mapMenu && Game::mapMenu->onStage() ? Game::mapMenu.get() : nullptr;
}

void reskinHub() {
    if (shownHub()) shownHub()->reskinGUI();
}

void updateGrid() {
    if (shownHub() && shownHub()->maps) MapData::addGrid(*shownHub()->maps);
}

// `on` is kept by reference for as long as the list lives, so it must be a global or static
// variable. `after` runs once the value has flipped and sees the new one.
Control toggle(std::string key, std::string label, std::string hint, bool& on, Action after = {}) {
    return {key, label, hint, [&on] { return on; },
            [&on, after] {
                on = !on;
                if (after) after();
            }};
}

// One of several controls that share a setting. No code has to switch the others off: they compare
// the same variable with their own value. Pressing the chosen one again changes nothing but still
// runs `after`.
template <class Value>
Control choice(std::string key, std::string label, Value& setting, Value value, Action after = {}) {
    return {key,
            label,
            {},
            [&setting, value] { return setting == value; },
            [&setting, value, after] {
                setting = value;
                if (after) after();
            }};
}

// The options screen. Each press is followed by a write of the options file.
Controls optionControls() {
    using namespace Options;
    // Only here does "high" reach the renderer as it is.
    const auto applyQuality = [] { stage().quality = static_cast<vm::Quality>(quality); };
    // The "players" tick governs `idleFoes` too, copying the new value into it. Full screen has
    // its own functions because a press must do more than set a variable.
    Controls controls{
        choice("low", "option1M", quality, LOW, applyQuality),
        choice("medium", "option2M", quality, MEDIUM, applyQuality),
        choice("high", "option3", quality, HIGH, applyQuality),
        choice("zero", "option15", difficulty, ZERO),
        choice("easy", "option16", difficulty, EASY),
        choice("normal", "option21", difficulty, NORMAL),
        choice("hard", "option22", difficulty, HARD),
        choice("epic", "option23", difficulty, EPIC),
        choice("brown", "skinBrown", GUIskin, 3, reskinHub),
        choice("blue", "skinBlue", GUIskin, 1, reskinHub),
        choice("black", "skinBlack", GUIskin, 4, reskinHub),
        toggle("players", "option4", "idleTip", idlePlayers, [] { idleFoes = idlePlayers; }),
        toggle("background", "option5", "", idleBackgrounds),
        toggle("speed", "option25", "", fastText),
        toggle("tips", "option9", "tipsTip", showTips),
        toggle("blood", "option10", "bloodTip", blood),
        toggle("flashes", "option11", "flashesTip", showFlashes),
        toggle("cleavage", "option12", "cleavageTip", titties),
        toggle("mature", "option13", "matureTip", mature),
        toggle("shake", "option14", "shakeTip", screenShake),
        toggle("stylus", "mobileOptions2", "stylusControls", stylus),
        toggle("hold", "mobileOptions3", "holdControls", holdToSelect),
        toggle("grid", "mobileOptions4", "showGrid", mapGrid, updateGrid),
        toggle("multi", "mobileOptions5", "multihits", multihits),
        {"fullscreen", "option20", "", [] { return fullscreenMode; }, toggleFullscreen},
        {"fs7", "option26", "", [] { return fsmode == kDesktopResolution; },
         [] { setFullscreenResolution(kDesktopResolution); }},
    };
    // The closing `true` marks the label as verbatim, so the name is shown as it is and not looked
    // up as a key.
    for (int n = 0; n < LANGUAGE_COUNT; ++n) {
        controls.push_back({std::string(kLanguageKeys[n]), languageName(n), "", [n] { return language == n; },
                            [n] { updateLanguage(n); }, true});
    }
    // Sizes are numbered from 1 in the settings but from 0 in the table, so "res1" and "fs1" both
    // show `kResolutions[0]`. The table must stay under seven entries: a second "fs7" would never
    // be found, as `control` returns the first match.
    for (int n = 1; n <= std::ssize(kResolutions); ++n) {
        const std::string size = fmt::format("{}×{}", kResolutions[n - 1].width, kResolutions[n - 1].height);
        controls.push_back(
            {fmt::format("res{}", n), size, "", [n] { return windowSize == n; }, [n] { setWindowSize(n); }, true});
        controls.push_back(
            {fmt::format("fs{}", n), size, "", [n] { return fsmode == n; }, [n] { setFullscreenResolution(n); }, true});
    }
    for (Control& each : controls) {
        // The old `press` is copied into the new one before being replaced. This comes after the
        // loops above so that languages and sizes are saved as well, and `save` follows the change
        // so that the file gets the new value.
        each.press = [change = each.press] {
            change();
            save();
        };
    }
    return controls;
}

// Cheats, challenges and custom modes, in the order of their panels.
struct Rule {
    // Points at the global itself, so copies of a rule still act on the same setting.
    bool* on;
    std::vector<bool*> excludes = {};
    Action after = {};
};

void addRules(Controls& controls, std::string_view keyStem, std::string_view labelStem,
              const std::vector<Rule>& rules) {
    for (int n = 1; const Rule& rule : rules) {
        // A rule's place in its list decides its key and its texts: the eighth cheat,
        // `preemptiveStrike`, becomes "c8" with the label "cheat8" and the hint "cheat8D". A rule
        // put in the middle would shift all that follow it.
        const std::string label = fmt::format("{}{}", labelStem, n);
        controls.push_back(toggle(fmt::format("{}{}", keyStem, n++), label, label + "D", *rule.on, [rule] {
            // Runs after the flip. Turning a rule on clears those it excludes; turning it off
            // leaves them as they are and does not bring back what it cleared earlier.
            for (bool* other : rule.excludes) *other = *other && !*rule.on;
            if (rule.after) rule.after();
            Battle::calculateSP();
            if (shownHub()) shownHub()->updatePlayerBars();
        }));
    }
}

void addRuleControls(Controls& controls) {
    using namespace Options;
    // Exclusion works one way only, so both rules of a pair must name each other, even across
    // lists: `feebleFoes` names `bulkyFoes` here, and the challenges name it back.
    addRules(controls, "c", "cheat",
             {{&superEffective, {&extraFoeResistance}},
              {&summoner},
              {&unlimited},
              {&feebleFoes, {&bulkyFoes}},
              {&learnAllSkills, {}, Spells::verifySkills},
              {&treasureFinder},
              {&cowardlyFoes},
              {&preemptiveStrike, {&surpriseAttack}},
              {&stunnedFoes},
              {&extraAttacks, {&noAutoSpells}},
              {&noAutoSpells, {&extraAttacks}},
              {&autoScan},
              {&sillyNPCs},
              {&catSimulator},
              {&oneHP}});
    addRules(controls, "h", "challenge",
             {{&extraFoeResistance, {&superEffective}},
              {&lessPlayerResistance, {}, Equips::setEquipResistances},
              {&counterAttacks},
              {&bulkyFoes, {&feebleFoes}},
              {&evasiveFoes},
              {&offensiveFoes},
              {&statusAntibody},
              {&surpriseAttack, {&preemptiveStrike}},
              {&instantHealing},
              {&comboBreaker},
              {&noGrinding},
              {&noReviveTurn},
              {&noRareFood},
              {&noFoeHPbars},
              {&turnTimeLimit}});
    // The three party sizes exclude one another, yet all may be off, which a `choice` would not
    // allow.
    addRules(controls, "custom", "custom",
             {{&altFoes},
              {&altWeather},
              {&altEquipStats},
              {&altEquipLocations},
              {&alwaysScaleFoes},
              {&threePlayerMode, {&twoPlayerMode, &onePlayerMode}},
              {&twoPlayerMode, {&threePlayerMode, &onePlayerMode}},
              {&onePlayerMode, {&threePlayerMode, &twoPlayerMode}}});
}

// Read from the frame rate rather than a flag, so "secret1" and "debug8" agree whichever was
// pressed.
bool runningFast() {
    return stage().frameRate == Debug::kFastFrameRate;
}

void addSecretControls(Controls& controls) {
    using namespace Options;
    const auto smoothen = [] {
        // Both medium and high drop to low, and low returns to medium, so two presses from high
        // end at medium.
        quality = quality == LOW ? MEDIUM : LOW;
        setStageQuality();
    };
    controls.insert(
        controls.end(),
        {
            {"secret1", "secretFeature1", "secretFeature1D", runningFast, Debug::toggleSpeed},
            {"secret2", "secretFeature2", "secretFeature2D", [] { return quality != LOW; }, smoothen},
            toggle("secret3", "secretFeature3", "secretFeature3D", Debug::enablePasswords),
            {"secret4", "secretFeature4", "secretFeature4D", [] { return flippedOrientation; }, flipOrientation},
            toggle("secret5", "secretFeature5", "secretFeature5D", disableCloud, save),
            toggle("secret6", "secretFeature6", "secretFeature6D", AspectRatios::disabled,
                   [] {
                       save();
                       if (Game::mode == Game::MAIN_MENU) AspectRatios::init();
                   }),
        });
}

// The developer panel's tools, each captioned by the menus text of its own key.
void addDeveloperControls(Controls& controls) {
    using namespace Debug;
    // Tools with an empty `isOn` act once and have no state to show, so they suit `addChoice`,
    // which checks for that, and not `addSwitch`. "debug3" is on while cutscenes are hidden, and
    // sets the minor ones to match.
    const Controls tools{
        toggle("debug1", "debug1", "", stunFoes),
        toggle("debug2", "debug2", "", instantKills),
        {"debug3", "debug3", "", [] { return !showCutscenes; },
         [] { showMinorCutscenes = showCutscenes = !showCutscenes; }},
        toggle("debug4", "debug4", "", Options::walkThroughWalls),
        {"debug8", "debug8", "", runningFast, toggleSpeed},
        toggle("debug9", "debug9", "", trailerMode),
        {"debug16", "debug16", "", [] { return showRedraw; }, toggleRedraw},
        {"debug5", "debug5", "", {}, getMoney},
        {"debug6", "debug6", "", {}, getLevel},
        {"debug7", "debug7", "", {}, getAP},
        {"debug10", "debug10", "", {}, getItems},
        {"debug11", "debug11", "", {}, getSummons},
        {"debug13", "debug13", "", {}, getMedals},
        {"debug14", "debug14", "", {}, getRandomEquip},
        {"debug15", "debug15", "", {}, [] { enablePasswords = true; }},
    };
    controls.insert(controls.end(), tools.begin(), tools.end());
}

}  // namespace

std::span<const Control> everyControl() {
    // Built once and never changed, so references from `control` stay valid; widgets keep them in
    // their handlers.
    static const Controls all = [] {
        Controls controls = optionControls();
        addRuleControls(controls);
        addSecretControls(controls);
        addDeveloperControls(controls);
        return controls;
    }();
    return all;
}

const Control& control(std::string_view key) {
    const std::span<const Control> all = everyControl();
    const auto found = std::ranges::find(all, key, &Control::key);
    // A mistyped key fails as soon as its screen is built, rather than leaving a dead button.
    if (found == all.end()) throw Fault(fmt::format("there is no setting \"{}\"", key));
    return *found;
}

bool superCheatsEarned() {
    return Flags::SUPER_CHEATS.quantity && Flags::MAX_MEDALS.quantity;
}

void updateLanguage(int language) {
    // The order matters: the number is stored before the strings are reloaded, and the labels on
    // stage are redone only once the new strings are in. Saving is left to the `press` that calls
    // this.
    Options::language = language;
    Options::setDefaultLanguage();
    SetStrings::setAllStrings();
    retranslate(stage().root());
    reskinHub();
}

}  // namespace vm::Settings
