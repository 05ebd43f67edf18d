#include "playthrough/friendships.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <tuple>

#include <fmt/format.h>

#include "battle/player.h"
#include "battle/players.h"
#include "battle/relationships.h"
#include "playthrough/housekeeping.h"
#include "progress/save_data.h"
#include "shell/flags.h"
#include "shell/game.h"

namespace vm::dev {
namespace {

constexpr int kFriends = 4;  // Whiskett, hero 5, is no party to the friendships

bool among(const std::vector<int>& heroes, int hero) {
    return std::ranges::find(heroes, hero) != heroes.end();
}

std::string nameOf(int hero) {
    return Players::byNumber(hero)->name;
}

// The bar that a friendship must pass, as the game would set it now. The game sets it again before it matters.
double barNow() {
    const double before = SaveData::endingThreshhold;
    SaveData::calculateEndingTheshold();
    const double bar = SaveData::endingThreshhold;
    SaveData::endingThreshhold = before;
    return bar;
}

// By the last figure of the seed.
const Fondness kCourtships[] = {
    {{3}},                 // Tovrek
    {},                    // no one
    {{3}},                 // Tovrek
    {{1, 2, 3, 4}, true},  // everyone, for the good ending
    {},                    // no one
    {{1, 2}},              // Dravik and Lirien
    {{2}},                 // Lirien
    {{1, 2, 3, 4}, true},  // everyone, for the good ending
    {},                    // no one
    {{1, 2, 3, 4}, true},  // everyone, for the good ending
};

}  // namespace

Fondness fondnessFor(unsigned long long seed) {
    return kCourtships[seed % std::size(kCourtships)];
}

std::array<Friendship, 6> friendships() {
    std::array<Friendship, 6> now{};
    std::ranges::transform(SaveData::kPairs, now.begin(), [](const SaveData::Pair& pair) {
        return Friendship{pair.hero, pair.other, *pair.points};
    });
    return now;
}

std::vector<int> rowToCourt(const Fondness& fondness, const std::array<Friendship, 6>& now) {
    if (fondness.dear.empty()) return {};
    constexpr double kNone = std::numeric_limits<double>::infinity();
    // How far behind a row's friendships of dear heroes are: the least close of them, the more of them the better,
    // then the less close they are together. The least of these wins.
    using Lag = std::tuple<double, int, double>;
    std::vector<int> best;
    Lag bestLag{kNone, 0, 0};
    // Each row of three friends is the four but one.
    for (int benched = 1; benched <= kFriends; ++benched) {
        std::vector<int> row;
        for (int hero = 1; hero <= kFriends; ++hero) {
            if (hero != benched) row.push_back(hero);
        }
        Lag lag{kNone, 0, 0};
        for (const Friendship& pair : now) {
            const bool dear = among(fondness.dear, pair.hero) || among(fondness.dear, pair.other);
            if (!dear || !among(row, pair.hero) || !among(row, pair.other)) continue;
            std::get<0>(lag) = std::min(std::get<0>(lag), pair.closeness);
            --std::get<1>(lag);
            std::get<2>(lag) += pair.closeness;
        }
        if (lag < bestLag) {
            bestLag = lag;
            best = row;
        }
    }
    return best;
}

std::optional<int> firstOnTheBench(const Fondness& fondness, const std::vector<int>& row) {
    for (int hero = 1; hero <= kFriends; ++hero) {
        if (!row.empty() && !among(row, hero) && among(fondness.dear, hero)) return hero;
    }
    return std::nullopt;
}

void keepCompany(Pilot& pilot, const Fondness& fondness) {
    const bool allFive =
        std::ranges::all_of(std::array{1, 2, 3, 4, 5}, [](int hero) { return Players::byNumber(hero)->inParty(); });
    if (!allFive || !Flags::TANK_DEFEATED.quantity) return;
    const std::vector<int> row = rowToCourt(fondness, friendships());
    if (row.empty()) return;
    std::vector<std::string> names;
    for (const Player* hero : Game::party) {
        if (among(row, hero->playerNo)) names.push_back(hero->name);
    }
    if (const std::optional<int> waiting = firstOnTheBench(fondness, row)) names.push_back(nameOf(*waiting));
    field(pilot, names);
}

std::string endingFor(int friendships) {
    return friendships == 6 ? "goodEnd" : friendships >= 4 ? "okayEnd" : "badEnd";
}

std::string describeFriendships() {
    const double bar = barNow();
    std::string scores;
    int passed = 0;
    for (const Friendship& pair : friendships()) {
        scores += fmt::format("{}{}-{} {:.0f}", scores.empty() ? "" : ", ", nameOf(pair.hero), nameOf(pair.other),
                              pair.closeness);
        passed += pair.closeness > bar ? 1 : 0;
    }
    return fmt::format(
        "{} against a bar of {:.0f} ({} foes let go, {} struck down once they gave up): {} friendships, {}", scores,
        bar, SaveData::foesSpared, SaveData::foesExecuted, passed, endingFor(passed));
}

std::string describeFondness(const Fondness& fondness) {
    if (fondness.dear.empty()) return "no one";
    if (std::ssize(fondness.dear) == kFriends) return "everyone";
    std::string who;
    for (const int hero : fondness.dear) who += (who.empty() ? "" : " and ") + nameOf(hero);
    return who;
}

}  // namespace vm::dev
