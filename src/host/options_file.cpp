// The options file: {"everything": [28 slots], "steamSettings": [full screen, window size, screen mode]}.
#include <nlohmann/json.hpp>

#include "front_end/save/storage.h"
#include "shell/aspect_ratios.h"
#include "shell/main.h"
#include "shell/options.h"

namespace vm::Options {
namespace {

constexpr std::string_view kFile = "options";
// Indexed by `quality` when saving, so the order has to match the values of that setting.
constexpr std::string_view kQualityNames[] = {"low", "medium", "high"};

// The switches, by slot. Older files end early, and what they lack is off.
struct Switch {
    std::size_t slot;
    bool* on;
    // `Kept` leaves the setting alone unless the slot holds a boolean. `OffWhenAbsent` turns it
    // off unless the slot holds true. `OnlyWritten` is saved but not read back.
    enum { Kept, OffWhenAbsent, OnlyWritten } reading = Kept;
};
// A slot's number is its place in the saved array, so renumbering would make existing files load
// into the wrong settings. `idlePlayers` fills both 5 and 6, but only 5 is read.
constexpr Switch kSwitches[] = {
    {5, &idlePlayers},
    {6, &idlePlayers, Switch::OnlyWritten},
    {7, &idleBackgrounds},
    {8, &showTips},
    {9, &blood},
    {10, &showFlashes},
    {11, &titties},
    {12, &mature},
    {13, &screenShake},
    {14, &frameskip},
    {16, &fastText, Switch::OffWhenAbsent},
    {17, &stylus, Switch::OffWhenAbsent},
    {18, &holdToSelect, Switch::OffWhenAbsent},
    {19, &vibration, Switch::OnlyWritten},
    {20, &particles, Switch::OnlyWritten},
    {21, &mapGrid, Switch::OffWhenAbsent},
    {22, &multihits, Switch::OffWhenAbsent},
    {24, &flippedOrientation, Switch::OnlyWritten},
    {25, &disableCloud, Switch::OffWhenAbsent},
    {26, &AspectRatios::disabled, Switch::OffWhenAbsent},
    {27, &QTX4adShown, Switch::OffWhenAbsent},
};
// The first five count up from 0, so `kMusic` is 4. These numbers must not meet any slot in
// `kSwitches`.
enum Slot { kLanguage, kQuality, kDifficulty, kSound, kMusic, kSkin = 15 };

// Null stands for a slot past the end. It is no number, no boolean and not equal to true, so the
// readers below need no check of their own for short files.
Json slotOf(const Json& slots, std::size_t slot) {
    return slot < slots.size() ? slots[slot] : Json();
}

void takeNumber(const Json& value, int& setting, int lowest, int highest) {
    // A value out of range is ignored, not clamped: a sound level of 150 leaves the present level
    // as it is. The test comes before the conversion, so huge numbers never reach `toInt`.
    if (value.is_number() && value.get<double>() >= lowest && value.get<double>() <= highest) {
        setting = toInt(value.get<double>());
    }
}

void takeSettings(const Json& slots) {
    takeNumber(slotOf(slots, kLanguage), language, 0, LANGUAGE_COUNT - 1);
    takeNumber(slotOf(slots, kSound), sound, 0, 100);
    takeNumber(slotOf(slots, kMusic), music, 0, 100);
    // Lowest and highest are the same in each call, so just 1, 3 and 4 are accepted; a stored 2 or
    // 3.5 changes nothing.
    for (const int skin : {1, 3, 4}) takeNumber(slotOf(slots, kSkin), GUIskin, skin, skin);
    // The difficulty is stored by name, and a name that matches none of these leaves it unchanged.
    for (const Difficulty level : {ZERO, EASY, NORMAL, HARD, EPIC}) {
        if (slotOf(slots, kDifficulty) == std::string(difficultyName(level))) difficulty = level;
    }
    for (const Switch& each : kSwitches) {
        const Json value = slotOf(slots, each.slot);
        // Only the boolean true counts; a stored number 1 or a null turns the switch off.
        if (each.reading == Switch::OffWhenAbsent) *each.on = value == true;
        if (each.reading == Switch::Kept && value.is_boolean()) *each.on = value;
    }
    // Has no slot of its own and follows the players' switch.
    idleFoes = idlePlayers;
}

void takeWindow(const Json& slots) {
    // Sizes count from 1, so the number of resolutions is itself a valid value.
    takeNumber(slotOf(slots, 1), windowSize, 1, std::size(kResolutions));
    takeNumber(slotOf(slots, 2), fsmode, 1, kDesktopResolution);
    // Only the desktop's own mode is sure to work at the next launch.
    fullscreenMode = slotOf(slots, 0) == true && fsmode == kDesktopResolution;
}

}  // namespace

void load() {
    const bool found = Storage::read(kFile, [](const Json& file) {
        if (!file.is_object()) return false;
        // A missing part comes back as null, fails the array test and is skipped, so either part
        // can load without the other.
        if (const Json slots = file.value("everything", Json()); slots.is_array()) takeSettings(slots);
        if (const Json slots = file.value("steamSettings", Json()); slots.is_array()) takeWindow(slots);
        return true;
    });
    // A file that is merely missing, as at a first start, is not reported.
    if (!found && Storage::isDamaged(kFile)) Main::log("\n::Error while loading options!::");
    setStageQuality();
}

void save() {
    // Writing past the end fills the gap with nulls. Setting slot 15 first makes 5 to 14 null
    // until the switches fill them, and slot 23, which nothing here uses, stays null. The last
    // switch, 27, makes the length 28.
    Json slots = Json::array();
    slots[kLanguage] = language;
    slots[kQuality] = kQualityNames[quality];
    slots[kDifficulty] = difficultyName();
    slots[kSound] = sound;
    slots[kMusic] = music;
    slots[kSkin] = GUIskin;
    for (const Switch& each : kSwitches) slots[each.slot] = *each.on;
    Storage::write(kFile, {{"everything", slots}, {"steamSettings", {fullscreenMode, windowSize, fsmode}}});
}

}  // namespace vm::Options
