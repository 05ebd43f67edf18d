// The samples that the sanitized sweeps take of the rosters: a fixed size, and in time everyone.
#include <gtest/gtest.h>

#include <set>

#include "harness/sample.h"

namespace vm::dev {
namespace {

// Draws one sample per seed, for as many consecutive seeds as the roster has members, and pools
// the indices in a set. Each draw must be sorted, free of duplicates, inside the roster and as
// large as asked; the pool must end up holding the whole roster.
TEST(SweepSample, TakesAFixedNumberAndInTimeEveryone) {
    struct Case {
        std::size_t roster, count;
    };
    for (const Case sizes : {Case{136, 12}, Case{13, 12}, Case{24, 12}, Case{1000, 7}, Case{8, 8}, Case{5, 8}}) {
        // A count above the roster is cut down to it: 5 members asked for 8 give 5.
        const std::size_t expected = std::min(sizes.roster, sizes.count);
        std::set<std::size_t> everTaken;
        for (std::uint64_t seed = 0; seed < sizes.roster; ++seed) {
            const std::vector<std::size_t> taken = strideSample(sizes.roster, sizes.count, seed + 4'025'498'824);
            const std::set<std::size_t> distinct(taken.begin(), taken.end());
            ASSERT_EQ(taken.size(), expected) << sizes.roster << " seed " << seed;
            ASSERT_EQ(distinct.size(), expected) << sizes.roster << " seed " << seed;
            ASSERT_TRUE(std::ranges::is_sorted(taken));
            ASSERT_LT(*distinct.rbegin(), sizes.roster);
            everTaken.insert(taken.begin(), taken.end());
        }
        EXPECT_EQ(everTaken.size(), sizes.roster) << sizes.roster;
    }
    EXPECT_TRUE(strideSample(0, 12, 3).empty());
}

}  // namespace
}  // namespace vm::dev
