// Readying the row for a hard fight as a player who has come far does: the bonus skills found taken up, and the AP
// spent.
#include "playthrough/readying.h"

#include <algorithm>
#include <ranges>
#include <vector>

#include "battle/player.h"
#include "playthrough/housekeeping.h"
#include "shell/game.h"
#include "skills/spells.h"

namespace vm::dev {
namespace {

bool aidsTheRow(const Spell& skill) {
    return skill.target == TargetKind::ONE_ALLY || skill.target == TargetKind::ALL_ALLY ||
           skill.target == TargetKind::ANY_ALLY;
}

bool carriesAnAid(const Player& hero) {
    return std::ranges::any_of(hero.skillsMain, [](const Spell* skill) { return skill && aidsTheRow(*skill); });
}

// Every level of a skill and of the skills that it grows into.
int levelsOfChain(Spell* skill) {
    int levels = 0;
    for (const Spell* step = skill->getBase(); step; step = step->upgradesInto) levels += step->maxLevel();
    return levels;
}

}  // namespace

void takeUpTheBonusSkills(Journey& trip) {
    for (Spell* skill : Spells::BASE_BONUS_SKILLS) {
        if (!skill->owned || Spells::inUseBy(*skill) != Spells::NOT_IN_USE) continue;
        std::vector<Player*> takers = Game::party;
        std::erase_if(takers, [&](const Player* hero) { return !skill->suitsHero(hero->playerNo); });
        if (aidsTheRow(*skill))
            std::ranges::stable_partition(takers, [](const Player* hero) { return !carriesAnAid(*hero); });
        for (Player* hero : takers) {
            if (carry(trip.pilot, *hero, *skill)) break;
        }
    }
}

void spendTheAP(Journey& trip) {
    std::vector<Spell*> round;
    for (const Player* hero : Game::party) {
        for (const auto& list : {hero->skillsMain, hero->skillsLimit}) {
            for (Spell* skill : list) {
                if (skill && skill->owned && std::ranges::count(round, skill) == 0) round.push_back(skill);
            }
        }
    }
    std::ranges::stable_partition(round, [](const Spell* skill) { return aidsTheRow(*skill); });
    const int longest = std::ranges::max(round | std::views::transform(levelsOfChain));
    for (int level = 0; level < longest; ++level) {
        for (Spell* skill : round) {
            if (levelsOfChain(skill) > level) trip.syllabus.push_back(skill);
        }
    }
}

}  // namespace vm::dev
