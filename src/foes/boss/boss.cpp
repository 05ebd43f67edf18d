/*
 * Turns a boss's health and turn counts into looks, lines, extra actions and calls for help.
 * Nearly all the progress lives in counters held by the foe or passed in by reference, so the
 * marks and ladders stay constant and can be shared. HpMarks::passNext drives both wound moves,
 * and pressureSpent does the counting for callForHelp.
 */
#include "foes/boss/boss.h"

#include "progress/medals.h"
#include "text/text.h"

namespace vm::family {

bool HpMarks::passNext(int& passed, const Foe& foe) const {
    // The range test must come first, as it keeps a count below 0 or past the last mark from
    // indexing the list.
    if (passed < 0 || passed >= size() || !below(foe, marks[passed])) return false;
    ++passed;
    return true;
}

Move woundsAt(HpMarks marks) {
    return [marks](Foe& foe) {
        if (!foe.graphic) return;
        // Look 1 means no marks passed. With marks 66 and 33 and health at 20 percent, the loop
        // sets look 2, then look 3, and stops at the end of the list.
        int passed = foe.graphic->skinDamage - 1;
        while (marks.passNext(passed, foe)) foe.graphic->setLook(&FigureState::skinDamage, passed + 1);
    };
}

Move skinStepsAt(HpMarks marks, int unhurtSkin) {
    return [marks, unhurtSkin](Foe& foe) {
        int passed = foe.skin - unhurtSkin;
        while (marks.passNext(passed, foe)) {
            foe.skin = unhurtSkin + passed;
            if (foe.graphic) foe.graphic->setLook(&FigureState::skin, foe.skin);
        }
    };
}

BanterOffer lineBelow(int line, double mark) {
    return {line, [mark](const Foe& foe) { return below(foe, mark); }};
}

bool sayInOwnVoice(Foe& foe, BanterLine& line) {
    return Text::speech(line, {foe.skin, foe.graphic ? foe.graphic->skinDamage : 0});
}

void BanterLadder::climb(Foe& foe) const {
    if (foe.textCount < 1 || foe.textCount > std::ssize(steps)) return;
    const std::vector<BanterOffer>& step = steps[foe.textCount - 1];
    if (step.empty()) {
        ++foe.textCount;
        return;
    }
    for (const BanterOffer& offer : step) {
        if (offer.when && !offer.when(foe)) continue;
        BanterLine& line = list[offer.line];
        // The first offer whose test passes ends the search even if its line cannot be said yet;
        // later offers are not tried.
        if (ownVoice ? sayInOwnVoice(foe, line) : Text::speech(line)) ++foe.textCount;
        return;
    }
}

void actAgainEveryOther(Foe& foe, bool& onSecondAction, bool allowed) {
    onSecondAction = allowed && !onSecondAction;
    if (onSecondAction) foe.turnTaken = false;
}

bool pressureSpent(int& pressure, int threshold, bool building) {
    // While not building, the count is kept, not cleared.
    if (!building || ++pressure != threshold) return false;
    pressure = 0;
    return true;
}

bool callForHelp(Foe& boss, int& turnsAlone, int turns, const std::vector<std::string_view>& classes, int company) {
    if (!pressureSpent(turnsAlone, turns, Battle::foeCount() < company)) return false;
    return boss.spawnFoe(classes, boss.level);
}

int refillSlots(Foe& boss, std::initializer_list<int> slots, const std::vector<std::string_view>& classes) {
    int came = 0;
    for (const int slot : slots) came += boss.spawnFoe(classes, boss.level, 0, slot);
    return came;
}

void recordFall(Medal& medal, Flag& defeated) {
    Medals::unlock(medal);
    defeated.quantity = 1;
    Battle::bossDefeated();
}

bool lastOfPair(bool& oneDown) { return std::exchange(oneDown, true); }

}  // namespace vm::family
