// Picks a line for what has just happened. Of several offers in a row at most one is shown: it takes the box.
#include <algorithm>
#include <vector>

#include "battle/battle.h"
#include "battle/foe.h"
#include "battle/players.h"
#include "progress/medals.h"
#include "runtime/random.h"
#include "shell/debug.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "shell/options.h"
#include "skills/skills.h"
#include "skills/weather.h"
#include "text/text.h"

namespace vm::Text {
namespace {

// While one exists, heroes who are down, stunned or frozen may speak.
struct LastWords {
    explicit LastWords(bool allowed = true) { ignoreDeath = allowed; }
    // Clears the flag rather than restoring it, so an inner object would end the permission of an
    // outer one.
    ~LastWords() { ignoreDeath = false; }
};

bool withChance(double chance) {
    return random01() <= chance;
}
bool inDemo() {
    return Debug::expoDemo || Debug::bossDemo;
}
int randomPartyNumber() {
    return 1 + randomInt(static_cast<int>(Game::party.size()));
}
void repeat(BanterLine& line) {
    speech(line, {}, true);
}
void offerAny(const BanterList& list) {
    speech(list[1 + randomInt(list.slots - 1)]);
}

// Whether the hero's trouble has a sender other than the weather.
bool wasAttacked(int hero) {
    // The weather strikes through `weatherFoe`, so the caster is compared with that very object. A
    // true result also promises that the hero exists, on which `death` relies.
    const Player* victim = Players::byNumber(hero);
    const bool byWeather = Battle::action.caster && Battle::action.caster.get() == Weather::weatherFoe.get();
    return victim && victim->lastAttacker && !byWeather;
}

// The lines of each hero's own status list, in the order in which they are offered.
struct StatusRemark {
    // Any one of these brings up the remark.
    std::vector<Status> statuses;
    // Indexed by hero number less one. Heroes left out have an empty list and say nothing: `DOOM`
    // has a line for hero 1 alone.
    std::array<std::vector<int>, 5> linesByHero;
};

const std::vector<StatusRemark>& statusRemarks() {
    static const std::vector<StatusRemark> remarks{
        {{Status::BERSERK}, {{{1, 2}, {1}, {1}, {1}, {1}}}},
        {{Status::CONFUSE}, {{{3}, {2}, {2}, {2}, {2}}}},
        {{Status::HUNGRY}, {{{4}, {3}, {3}, {3}, {3}}}},
        {{Status::ENCHANTED, Status::INVISIBLE}, {{{5}, {4}, {}, {4}, {4}}}},
        {{Status::SHROUD}, {{{6}, {5}, {4}, {}, {4}}}},
        {{Status::STUN}, {{{7}, {7}, {5}, {5}, {5}}}},
        {{Status::DOOM}, {{{8}}}},
        {{Status::STUFFED}, {{{10}, {6, 10}}}},
    };
    return remarks;
}

void awardStatusMedal(Status status) {
    if (status == Status::BERSERK) Medals::unlock(Medals::berzerkersRage);
    if (status == Status::CONFUSE) Medals::unlock(Medals::confusion);
    if (status == Status::SHROUD) Medals::unlock(Medals::fogOfWar);
    if (status == Status::DISABLE) Medals::unlock(Medals::disarmed);
    if (status == Status::HUNGRY) Medals::unlock(Medals::uncontrollableHunger);
}

void remarkOnOwnStatus(int hero, Status status) {
    // Numbers below 1 stand for nobody; one above 5 would make `at` throw.
    if (hero < 1) return;
    const LastWords lastWords;
    for (const StatusRemark& remark : statusRemarks()) {
        if (std::ranges::count(remark.statuses, status.id, &Status::id) == 0) continue;
        for (const int line : remark.linesByHero.at(hero - 1)) speech(heroList(dravikStatus, hero)[line]);
    }
}

}  // namespace

void death(int hero) {
    if (!wasAttacked(hero) || Battle::turnPhase != 1) return;
    // A hero with `AUTOLIFE` gets no parting line, except in an arcade boss battle, which does not
    // ask.
    const bool staysDown = !Players::byNumber(hero)->has(Status::AUTOLIFE);
    if (Flags::isArcadeBossBattle()) {
        const LastWords lastWords;
        speech(arcade[1]);
        speech(arcade[9]);
    } else if (Flags::battleEvent == Flags::ARENA_BATTLE) {
        const LastWords lastWords;
        if (staysDown) repeat(arena[4 + hero]);
    } else {
        // The first three lines are the fallen hero's own; companions say the rest.
        const int line = 1 + randomInt(dravikDies.slots - 1);
        // The permission depends on the line, so the draw comes first. It uses the length of
        // Dravik's list for every hero, which works because the five lists are equally long.
        const LastWords lastWords(line <= 3);
        if (staysDown) speech(heroList(dravikDies, hero)[line]);
    }
}

void revive(int hero) {
    offerAny(heroList(dravikRevives, hero));
}

void hit(int hero) {
    if (Game::party.size() < 2 || inDemo() || !finalHit || !wasAttacked(hero)) return;
    if (!Flags::isArcadeBattle()) {
        if (withChance(0.15)) offerAny(heroList(dravikHit, hero));
        return;
    }
    if (hero == 1) speech(arcade[2]);
    if (withChance(0.15) && (hero == 2 || hero == 3)) speech(arcade[hero + 1]);
}

void bigHit(int hero) {
    if (Debug::expoDemo || !finalHit || !wasAttacked(hero)) return;
    // Hero 1's level opens the lines one by one: at level 12 the draw is from the first 3, from
    // level 24 on from all 6.
    const int linesSoFar = std::clamp(toInt(Players::player1->level / 4), 1, 6);
    speech(heroList(dravikBigHit, hero)[1 + randomInt(linesSoFar)]);
}

void backupOut(int hero) {
    if (inDemo() || Battle::standbySwitch == 0) return;
    if (withChance(0.25)) speech(heroList(dravikBackup, hero)[3 + randomInt(2)]);
}

void backupIn(int hero) {
    if (inDemo() || !Flags::TANK_DEFEATED.quantity) return;
    if (withChance(0.10) && Battle::standbySwitch != 0) speech(heroList(dravikBackup, hero)[1 + randomInt(2)]);
}

void flee(int hero) {
    if (Debug::expoDemo || !Battle::end) return;
    // The event's own lines are offered before the hero's, so they have the first claim on the
    // box.
    if (Flags::isArcadeBossBattle()) speech(arcade[5]);
    if (Flags::battleEvent == Flags::GLITCH) speech(glitch[10]);
    repeat(heroList(dravikFlee, hero)[4 + randomInt(2)]);
}

void inflictStatus(Player& hero, std::string_view key) {
    if (hero.dead) return;
    // An unknown key becomes `NONE`, which matches none of the tests below.
    const Status status = Status::fromKey(key).value_or(Status::NONE);
    if (status == Status::DISPEL) speech(miscStatus[2]);
    // Begins only here, so the offer above is made without the permission and those below with it.
    const LastWords lastWords;
    if (status == Status::DISPEL) speech(mirethStatus[6]);
    if (hero.playerNo == 1) speech(tips[22]);
    constexpr int kDisabledLine[] = {0, 9, 8, 6, 7, 0};
    if (status == Status::DISABLE) speech(heroList(dravikStatus, hero.playerNo)[kDisabledLine[hero.playerNo]]);
}

void hasStatus(Player& hero, std::string_view key) {
    const Status status = Status::fromKey(key).value_or(Status::NONE);
    if (hero.dead || !hero.has(status)) return;
    // The medal does not depend on whether a line gets shown.
    awardStatusMedal(status);
    if (status == Status::DOOM) speech(miscStatus[4]);
    if (status == Status::AUTOLIFE || status == Status::MORALE) speech(miscStatus[3]);
    remarkOnOwnStatus(hero.playerNo, status);
    // Heroes 2 and 4 remark on a companion's freezing, not on their own.
    if (status == Status::FREEZE && hero.playerNo != 2) speech(lirzStatus[9]);
    if (status == Status::FREEZE && hero.playerNo != 4) speech(mirethStatus[8]);
}

void catching() {
    if (Flags::isArcadeBattle()) speech(arcade[15]);
    if (!withChance(0.33)) return;
    // Comes after the roll of 0.33, so advice is given in about 0.33 * 0.25 = 8% of the calls.
    if (random01() < 0.25 && Options::showTips) {
        const std::array advice{&dravikCatching[3], &lirzCatching[4], &tovrekCatching[3]};
        repeat(*rulesRandom().pick(advice));
    }
    if (shakes < 1 || !Battle::currentPlayer) return;
    // Two lines for each shake: 1 or 2 after the first, 3 or 4 after the second, 5 or 6 after the
    // third. Beyond that the index leaves the list, whose lines end at 6, and nothing is said.
    speech(heroList(dravikCatching, Battle::currentPlayer->playerNo)[2 * shakes - 1 + randomInt(2)]);
}

void summoning(int hero, int summonSP) {
    if (Debug::expoDemo) return;
    speech(tips[1]);
    speech(heroList(dravikSummon, hero)[1 + (summonSP > 30) + (summonSP > 60) + (summonSP > 90)]);
}

void foeFlee(int boxSize) {
    if (Flags::battleEvent != Flags::NONE) return;
    const int line = boxSize == 2 ? 3 : 1 + randomInt(2);
    speech(heroList(dravikFlee, randomPartyNumber())[line]);
}

void victory() {
    const int line = 1 + randomInt(4);
    if (Flags::isVideoGameBattle()) return;
    // Four lines for each hero: 15 to 18 for hero 1, up to 31 to 34 for hero 5, which ends the
    // list.
    if (Flags::battleEvent == Flags::ARENA_BATTLE) return repeat(arena[10 + 4 * Battle::player(0)->playerNo + line]);
    const int hero = randomPartyNumber();
    if (withChance(0.66) && Game::party.size() >= 3) repeat(heroList(dravikVictory, hero)[line]);
}

}  // namespace vm::Text
