/*
 * Checks how a catalogue joins a fixed table with the other enrolled pieces. Pieces enrol
 * themselves through a member given their own address; a catalogue lists its table as it stands,
 * holes and repeats included, and appends the rest sorted by key. The six pieces at namespace
 * scope stay enrolled throughout, so the expected lists and counts depend on them.
 */
#include "runtime/catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vm {
namespace {

struct Piece {
    std::string key;
    bool shiny = false;
    Enrolled<Piece> enrolled{this};
};

std::vector<std::string> keysOf(std::span<Piece* const> pieces) {
    std::vector<std::string> keys;
    for (const Piece* piece : pieces) keys.push_back(piece ? piece->key : "-");
    return keys;
}

// Defined out of order, as records spread over several files are.
Piece gamma{"gamma"}, alpha{"alpha", true}, delta{"delta", true}, beta{"beta"}, keyless{""}, omega{"omega", true};

// The table as a save once fixed it: a hole, and one piece twice.
Piece* const kPlaced[] = {&delta, nullptr, &gamma, &delta};

TEST(Catalogue, KeepsItsTableAndPutsEveryOtherPieceAfterItByKey) {
    const Catalogue<Piece> all{kPlaced};
    EXPECT_EQ(keysOf(all), (std::vector<std::string>{"delta", "-", "gamma", "delta", "alpha", "beta", "omega"}));
    EXPECT_EQ(keysOf(all.unplaced()), (std::vector<std::string>{"alpha", "beta", "omega"}));
    EXPECT_EQ(all.size(), 7u);
    EXPECT_EQ(all[2], &gamma);
}

TEST(Catalogue, TakesOnlyWhatBelongsAfterItsTable) {
    // The table shrinks to delta alone, so gamma loses its fixed place and, not being shiny, is
    // filtered out.
    const Catalogue<Piece> shiny{std::span(kPlaced).first(1), [](const Piece& piece) { return piece.shiny; }};
    EXPECT_EQ(keysOf(shiny), (std::vector<std::string>{"delta", "alpha", "omega"}));
}

TEST(Catalogue, ACopyOrAPieceGoneNeverJoins) {
    const Piece copy = beta;
    const Catalogue<Piece> all{{}};
    {
        // Its key would sort before alpha, so a trace of it would show at the front of the list.
        const Piece passing{"aardvark"};
        EXPECT_EQ(Enrolled<Piece>::all().size(), 7u) << "six defined, this one, and no copy";
    }
    EXPECT_EQ(keysOf(all), (std::vector<std::string>{"alpha", "beta", "delta", "gamma", "omega"}))
        << "the keyless one is a stand-in";
    EXPECT_EQ(copy.key, "beta");
}

}  // namespace
}  // namespace vm
