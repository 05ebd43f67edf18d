// How the playthrough courts the friendships that choose the ending.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "playthrough/friendships.h"

namespace vm {
namespace {

using dev::Fondness, dev::Friendship;

// Closeness in the order of a save: Dravik and Lirien, Dravik and Mireth, Dravik and Tovrek, Tovrek and Lirien,
// Tovrek and Mireth, Mireth and Lirien.
std::array<Friendship, 6> closeness(std::array<double, 6> points) {
    std::array<Friendship, 6> pairs{{{1, 2}, {1, 4}, {1, 3}, {3, 2}, {3, 4}, {4, 2}}};
    for (std::size_t pair = 0; pair < pairs.size(); ++pair) pairs[pair].closeness = points[pair];
    return pairs;
}

std::set<int> rowFor(const Fondness& fondness, std::array<double, 6> points) {
    const std::vector<int> row = dev::rowToCourt(fondness, closeness(points));
    return {row.begin(), row.end()};
}

TEST(Friendships, TheRowBringsOnTheDearestFriendshipThatLags) {
    const struct {
        Fondness fondness;
        std::array<double, 6> points;
        std::set<int> row;
    } cases[] = {
        // Dravik and Tovrek lag; of the rows that share them, the one with Dravik and Mireth (lagging too) is taken.
        {{{1, 2, 3, 4}}, {900, 300, 100, 900, 800, 900}, {1, 3, 4}},
        // Mireth and Lirien lag, but no one holds either dear: Dravik's friendships are brought on.
        {{{1}}, {500, 400, 600, 0, 0, 0}, {1, 2, 4}},
        // Only pairs with a dear hero count: Lirien stays in the row, with the one of her friends furthest behind.
        {{{2}}, {300, 0, 0, 200, 0, 900}, {1, 2, 3}},
        // For two dear heroes, the pair of the other two counts for nothing.
        {{{1, 2}}, {800, 800, 800, 800, 0, 700}, {1, 2, 4}},
    };
    for (const auto& [fondness, points, row] : cases) {
        EXPECT_EQ(rowFor(fondness, points), row)
            << "holding dear " << fmt::format("{}", fmt::join(fondness.dear, ", "));
    }
}

// Only a dear friend who sits out is brought to the head of the bench, before Whiskett.
TEST(Friendships, ADearFriendWaitsFirstOnTheBench) {
    const struct {
        Fondness fondness;
        std::vector<int> row;
        std::optional<int> waiting;
    } cases[] = {
        {{{1, 2, 3, 4}}, {1, 3, 4}, 2},      {{{1, 2}}, {2, 3, 4}, 1},
        {{{1, 2}}, {1, 2, 4}, std::nullopt},  // Tovrek sits out, and nobody courts him
        {{{3}}, {1, 2, 3}, std::nullopt},    {{}, {}, std::nullopt},
    };
    for (const auto& [fondness, row, waiting] : cases) {
        EXPECT_EQ(dev::firstOnTheBench(fondness, row), waiting) << fmt::format("{}", fmt::join(row, ", "));
    }
}

TEST(Friendships, WhoCourtsNoOneLeavesTheRowAlone) {
    EXPECT_TRUE(dev::rowToCourt({}, closeness({0, 0, 0, 0, 0, 0})).empty());
}

// Between them the seeds court no one, one hero, two and everyone, and each dear hero is a friend, named once.
TEST(Friendships, TheSeedsCourtInEveryWay) {
    std::set<std::size_t> sizes;
    for (unsigned long long seed = 1; seed <= 10; ++seed) {
        const std::vector<int> dear = dev::fondnessFor(seed).dear;
        sizes.insert(dear.size());
        EXPECT_EQ(std::set(dear.begin(), dear.end()).size(), dear.size()) << seed;
        EXPECT_TRUE(std::ranges::all_of(dear, [](int hero) { return hero >= 1 && hero <= 4; })) << seed;
    }
    EXPECT_EQ(sizes, (std::set<std::size_t>{0, 1, 2, 4}));
}

TEST(Friendships, TheVerdictCountsTheFriendshipsPastTheBar) {
    const std::pair<int, std::string> verdicts[] = {
        {0, "badEnd"}, {3, "badEnd"}, {4, "okayEnd"}, {5, "okayEnd"}, {6, "goodEnd"}};
    for (const auto& [friendships, verdict] : verdicts) EXPECT_EQ(dev::endingFor(friendships), verdict);
}

}  // namespace
}  // namespace vm
