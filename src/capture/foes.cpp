/*
 * Keeps the record of scanned foe classes and answers whether a class was scanned or caught. Scans
 * live in scannedFoes as prefixed names, while catches are read from Summons::info, where a
 * capture enters them.
 */
#include "capture/foes.h"

#include "battle/battle.h"
#include "battle/battle_view.h"
#include "battle/foe.h"
#include "capture/summons.h"
#include "progress/medals.h"

namespace vm::Foes {
namespace {

constexpr std::string_view kSavedPrefix = "foes::";

}  // namespace

void scan(Foe& foe, bool showNumber) {
    if (!isScanned(&foe)) {
        scannedFoes.push_back(fmt::format("{}{}", kSavedPrefix, foe.className()));
        if (showNumber) Battle::displayDamage(NumberStyle::SCAN, 0, foe);
    }
    // Checked on repeated scans too, so a list that is already long enough still earns the medal.
    if (std::ssize(scannedFoes) >= Medals::xrayGoggles.value) Medals::unlock(Medals::xrayGoggles);
}

// False for null and for heroes, so callers may pass either.
bool isScanned(const Target* fighter) {
    return fighter && !fighter->isPlayer && isScanned2(fighter->className());
}

bool isScanned2(std::string_view foeClass) {
    return std::ranges::any_of(scannedFoes, [&](std::string_view entry) {
        // The prefix is cut off before comparing, so "foes::SlimeLava" matches "SlimeLava", and an
        // entry without it matches nothing.
        return entry.starts_with(kSavedPrefix) && entry.substr(kSavedPrefix.size()) == foeClass;
    });
}

bool isCaught(const Target* fighter) {
    return fighter && isCaught2(fighter->className());
}

bool isCaught2(std::string_view foeClass) {
    return Summons::info.contains(foeClass);
}

int hydraCount() {
    return std::ranges::count_if(Battle::foes, [](const Foe* foe) {
        return !foe->dead && foe->className().starts_with("Hydra") && !foe->is("HydraOrigami");
    });
}

}  // namespace vm::Foes
