// Counts over the two sides, and the ways of picking one fighter from them.
#include <algorithm>

#include "battle/battle.h"
#include "battle/foe.h"
#include "battle/player.h"
#include "runtime/random.h"
#include "skills/spell.h"

namespace vm::Battle {
namespace {

bool living(const Target* fighter) {
    return !fighter->dead;
}
bool livingUnloved(const Target* fighter) {
    return !fighter->dead && !fighter->has(Status::LOVED);
}
bool stillFighting(const Target* fighter) {
    return !fighter->dead && !fighter->has(Status::SURRENDER);
}
auto eligible(bool includeLoved) {
    return includeLoved ? living : livingUnloved;
}

template <class Fighter, class Test>
int count(const std::vector<Fighter*>& side, Test test) {
    return static_cast<int>(std::ranges::count_if(side, test));
}

// One of the fighters who pass the test, each as likely; none if nobody does.
template <class Fighter, class Test>
Ptr<Fighter> drawFrom(std::vector<Fighter*> side, Test test) {
    // The side was taken by value, so the erasing leaves the battle's own list alone. The tests
    // read through the pointer, so a side must hold no null.
    std::erase_if(side, [&](const Fighter* fighter) { return !test(fighter); });
    return side.empty() ? nullptr : rulesRandom().pick(side);
}

// The most hurt of those who pass the test, the later slot on a tie; nobody at full HP counts.
template <class Fighter, class Test>
Ptr<Fighter> mostHurt(const std::vector<Fighter*>& side, Test test) {
    Fighter* pick = nullptr;
    for (Fighter* fighter : side) {
        // With 60, 40 and 40 the third is picked. The first pick must show 100 or less, so the
        // result can be null though fighters pass the test.
        if (test(fighter) && fighter->getHpPercent() <= (pick ? pick->getHpPercent() : 100)) pick = fighter;
    }
    return pick;
}

template <class Fighter, class Test>
Ptr<Fighter> leastHurt(const std::vector<Fighter*>& side, Test test) {
    Fighter* pick = nullptr;
    for (Fighter* fighter : side) {
        if (test(fighter) && (!pick || fighter->getHpPercent() >= pick->getHpPercent())) pick = fighter;
    }
    return pick;
}

std::vector<Target*> everyone() {
    std::vector<Target*> all(players.begin(), players.end());
    // Foes come after heroes, so in mostHurt a foe wins a tie with a hero.
    all.insert(all.end(), foes.begin(), foes.end());
    return all;
}

}  // namespace

std::vector<Player*> allPlayers() {
    std::vector<Player*> all = players;
    for (Player* hero : standbyPlayers) {
        // Standby places can be null; the empty ones are left out here so that callers need not
        // check.
        if (hero) all.push_back(hero);
    }
    return all;
}

Ptr<Player> player(int slot) {
    return slot >= 0 && slot < std::ssize(players) ? players[slot] : nullptr;
}
Ptr<Foe> foe(int slot) {
    return slot >= 0 && slot < std::ssize(foes) ? foes[slot] : nullptr;
}

int playerCount() {
    return count(players, living);
}
int playerCountUnloved() {
    return count(players, livingUnloved);
}
int playerCountPlusBackup(bool includeFallen) {
    return count(allPlayers(), [=](const Player* hero) { return includeFallen || !hero->dead; });
}
int foeCount() {
    // A fallen foe with AUTOLIFE still counts, so this can be 1 while foesDead() is true.
    return count(foes, [](const Foe* each) { return !each->dead || each->has(Status::AUTOLIFE); });
}
int foeCountUnloved() {
    return count(foes, livingUnloved);
}
bool playersDead() {
    return playerCount() == 0;
}
bool playersDeadOrLoved() {
    return playerCountUnloved() == 0;
}
bool foesDead() {
    return count(foes, living) == 0;
}
bool foesSurrendered() {
    // The dead do not count as fighting, so this is also true once every foe is dead.
    return count(foes, stillFighting) == 0;
}
bool counterStackEmpty() {
    // Entries may be null, and a stack of nothing but nulls counts as empty.
    return std::ranges::all_of(counterStack, [](const Target* waiting) { return !waiting; });
}
bool isPlayerInBattle(const Player* hero) {
    return std::ranges::count(allPlayers(), hero) > 0;
}

Ptr<Player> existsTarget() {
    const auto marked = std::ranges::find_if(players, [](const Player* hero) { return hero->has(Status::TARGET); });
    return marked == players.end() ? nullptr : *marked;
}

Ptr<Player> randomPlayer(bool includeLoved, bool noneIfAllLoved) {
    if (playersDead()) return nullptr;
    // Comes before the marked hero is looked up, so a mark has no say when every living hero is
    // LOVED.
    if (!includeLoved && playersDeadOrLoved()) return noneIfAllLoved ? nullptr : drawFrom(players, living);
    if (const auto marked = existsTarget()) return marked;
    return drawFrom(players, eligible(includeLoved));
}

Ptr<Player> randomPlayerButNot(const Target* excluded, bool includeLoved) {
    // A mark overrides the exclusion, and with fewer than two to choose from it is dropped, so the
    // excluded hero can come back. From two on, at least one is left to draw.
    if (existsTarget() || count(players, eligible(includeLoved)) < 2) return randomPlayer();
    return drawFrom(players, [=](const Player* hero) { return hero != excluded && eligible(includeLoved)(hero); });
}

Ptr<Player> extraRandomPlayer() {
    if (playersDead()) return nullptr;
    if (const auto marked = existsTarget()) return marked;
    // Draws from every slot, so unlike randomPlayer() it can give a fallen hero.
    return rulesRandom().pick(players);
}

Ptr<Player> mostDamagedPlayer(bool includeLoved) {
    if (count(players, eligible(includeLoved)) == 0) return nullptr;
    if (!includeLoved && existsTarget()) return existsTarget();
    const Ptr<Player> pick = mostHurt(players, eligible(includeLoved));
    // The pick is null when nobody eligible is hurt enough for mostHurt, and a random hero takes
    // its place.
    return pick ? pick : randomPlayer();
}

Ptr<Player> leastDamagedPlayer(bool includeLoved) {
    const Ptr<Player> pick = leastHurt(players, eligible(includeLoved));
    return pick && !includeLoved && existsTarget() ? existsTarget() : pick;
}

Ptr<Player> randomStandby() {
    const Ptr<Player> pick =
        drawFrom(allPlayers(), [](const Player* hero) { return hero->isStandby() && livingUnloved(hero); });
    return pick ? pick : randomPlayer();
}

Ptr<Target> mostDamagedPlayerOrFoe(bool includeLoved) {
    if (foesDead() && count(players, eligible(includeLoved)) == 0) return nullptr;
    if (!includeLoved && existsTarget()) return existsTarget();
    if (const auto pick = mostHurt(everyone(), living)) return pick;
    if (playersDead()) return randomFoe();
    return randomPlayer();
}

Ptr<Foe> mostDamagedFoe() {
    if (foesDead()) return nullptr;
    const Ptr<Foe> pick = mostHurt(foes, living);
    return pick ? pick : randomFoe();
}

Ptr<Foe> leastDamagedFoe() {
    return leastHurt(foes, living);
}

Ptr<Foe> randomFoe() {
    // With the whole side down this gives the foe in slot 0, not null, unless there are no foes.
    return foesDead() ? foe(0) : drawFrom(foes, living);
}

Ptr<Foe> randomFoeButNot(const Target* excluded) {
    if (foeCount() < 2) return foe(0);
    const Ptr<Foe> pick = drawFrom(foes, [=](const Foe* each) { return each != excluded && !each->dead; });
    // foeCount() includes fallen foes with AUTOLIFE, so two can be counted while only the excluded
    // one stands and the draw is empty.
    return pick ? pick : foe(0);
}

Ptr<Foe> randomWeakFoe() {
    const Element element = action.skill.spell() ? action.skill.spell()->element : Element();
    std::vector<Foe*> nearlyDown, weak, fair;
    for (Foe* each : foes) {
        if (!stillFighting(each)) continue;
        const double multiplier = each->getResistance(element), percent = each->getHpPercent();
        // With hit2HP at 40, a foe at 15 percent with a multiplier of 0.6 goes here, as 15 is
        // below 20.
        if (percent < each->hit2HP / 2.0 && multiplier > 0.4 && multiplier <= 0.8) nearlyDown.push_back(each);
        if (multiplier > 1.4) weak.push_back(each);
        // A foe can enter this list twice and is then twice as likely: a multiplier of 1.5 at 30
        // percent with hit2HP at 40 passes both tests.
        if (percent < each->hit2HP && multiplier > 0.8) weak.push_back(each);
        if (multiplier > 0.9) fair.push_back(each);
    }
    // The first list with anybody in it decides, so a fair target is taken only if the other two
    // are empty.
    for (const std::vector<Foe*>* list : {&nearlyDown, &weak, &fair}) {
        if (!list->empty()) return rulesRandom().pick(*list);
    }
    return randomFoe();
}

Ptr<Foe> randomFoeNotSurrendered() {
    // Has no fallback: the result is null if all are dead or have surrendered.
    return drawFrom(foes, stillFighting);
}

Ptr<Target> randomTarget() {
    const Ptr<Target> pick = drawFrom(everyone(), living);
    return pick ? pick : Ptr<Target>(foe(0));
}

}  // namespace vm::Battle
