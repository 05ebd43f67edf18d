/*
 * Compares picture pointers to show that a party face is painted once for each look and reused
 * while hero, size, outfit and expression stay the same.
 */
#include <gtest/gtest.h>

#include "battle/player.h"
#include "battle/players.h"
#include "harness/game_session.h"
#include "shell/options.h"
#include "widgets/emoticon.h"

namespace vm {
namespace {

TEST(PartyFaces, AreKeptByWhatTheyShowAndPaintedAnewWhenThatChanges) {
    dev::GameSession game;
    game.setParty({1, 5}, 10);
    const PicturePtr dravik = PartyFace::pictureOf(1, 42), whiskett = PartyFace::pictureOf(5, 42);
    ASSERT_TRUE(dravik && whiskett);
    EXPECT_EQ(PartyFace::pictureOf(1, 42), dravik) << "the same look is painted once";
    EXPECT_NE(PartyFace::pictureOf(1, 44), dravik) << "another size";
    EXPECT_NE(whiskett, dravik) << "another hero";

    // The option is flipped, not set, so the test holds for either default and leaves it as it
    // was.
    Options::showWhiskettHat = !Options::showWhiskettHat;
    EXPECT_NE(PartyFace::pictureOf(5, 42), whiskett) << "another outfit";
    Options::showWhiskettHat = !Options::showWhiskettHat;
    // Going back to the old look returns the first picture, so painting the other outfit did not
    // replace it.
    EXPECT_EQ(PartyFace::pictureOf(5, 42), whiskett);

    Player& hurt = *Players::byNumber(1);
    hurt.realHP = hurt.maxHP / 4;
    EXPECT_NE(PartyFace::pictureOf(1, 42), dravik) << "another expression";
    hurt.realHP = hurt.maxHP;
    EXPECT_EQ(PartyFace::pictureOf(1, 42), dravik);
}

}  // namespace
}  // namespace vm
