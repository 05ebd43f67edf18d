/*
 * Awards and counts medals. An award changes the medal in memory first, then goes to the keeper's
 * hooks for saving and the pop-up, so it still counts where no hooks are set. Nothing is awarded
 * in a rehearsal, with dialogue disabled, or in the expo and trailer modes.
 */
#include "progress/medals.h"

#include <algorithm>

#include "runtime/rehearsal.h"
#include "shell/debug.h"
#include "shell/flags.h"
#include "shell/options.h"

namespace vm::Medals {
namespace {

bool playingOnEpic() {
    return Options::difficulty == Options::EPIC && !Options::cheatsOnForMedals();
}

void announce(Medal& medal) {
    current = &medal;
    if (keeper.announce) keeper.announce(medal);
}

}  // namespace

bool isAce() {
    return playingOnEpic() && Options::allChallenges();
}

void unlock(Medal& medal) {
    if (rehearsing() || !Debug::dialogueEnabled || Debug::expoDemo || Debug::trailerMode) return;
    // The ace does not depend on the medal still being locked: one unlocked earlier can gain its
    // ace later, which is saved without a second pop-up.
    const bool aces = (medal.epic || &medal == &reformat || &medal == &endgame) && isAce();
    const bool unlocks = !medal.unlocked && (!medal.epic || playingOnEpic());
    if (aces) medal.aced = true;
    if (unlocks) medal.unlocked = true;
    if (aces || unlocks) saveMisc();
    if (unlocks) announce(medal);
}

int countMedals() {
    return static_cast<int>(std::ranges::count(MEDALS_DISPLAY_PREMIUM, true, &Medal::unlocked));
}

void checkDungeons() {
    if (Flags::dungeonBossesBeaten()) unlock(dungeonCrawler);
}

bool saveMisc() {
    return keeper.save && keeper.save();
}

}  // namespace vm::Medals
