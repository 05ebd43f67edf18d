// A foe made only to be looked at, by the menus and the records.
#include <gtest/gtest.h>

#include "battle/foe.h"
#include "battle/foe_record.h"
#include "runtime/random.h"

namespace vm {
namespace {

// Some classes draw their looks or their weakness as they are made: a sample gives those numbers back, so that a new
// foe in the catalogue never changes the game being played.
TEST(FoeSamples, DrawNothingFromTheRules) {
    seedRandom(7);
    Random expected = rulesRandom();
    for (const FoeRecord* record : allFoeRecords()) Foe::sample(*record);
    EXPECT_EQ(rulesRandom().next(), expected.next());
}

}  // namespace
}  // namespace vm
