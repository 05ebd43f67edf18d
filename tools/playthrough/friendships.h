#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace vm::dev {

class Pilot;

// The heroes that a player grows fond of, as the seed has it. The friends grow close by fighting side by side, and
// whoever plays for them keeps them together in the row from the day that all five travel as one.
struct Fondness {
    std::vector<int> dear;  // hero numbers, 1 to 4; empty: the row stays as the battles leave it
    // Whoever holds all four dear plays for the good ending, where every friendship passes the bar: see
    // `forTheGoodEnding`.
    bool forTheGoodEnding = false;
};

// Some seeds court no one, some one hero, some two, some all four: between them they reach every ending.
Fondness fondnessFor(unsigned long long seed);

// "no one", "Lirien", "Tovrek and Mireth", "everyone"
std::string describeFondness(const Fondness& fondness);

// The six friendships in the order of a save, as hero pairs and their closeness now.
struct Friendship {
    int hero, other;
    double closeness;
};
std::array<Friendship, 6> friendships();

// The row that brings on the friendship of a dear hero that has grown least close: the three of the four friends who
// share it and, of the two rows that do, the one that brings on more friendships of dear heroes, or those that lag the
// most. Whiskett sits out: beside her two friends grow close, without her three pairs do. Hero numbers, in no order;
// empty when no one is dear.
std::vector<int> rowToCourt(const Fondness& fondness, const std::array<Friendship, 6>& now);

// The friend who sits out the row, when he is dear, and so waits first on the bench: then it is he, not Whiskett, who
// is called in for one who falls, and while the cat stays on the bench she neither takes a friend's place nor leads the
// row, when every friendship grows by a third as much. None when the row has all the dear friends in it.
std::optional<int> firstOnTheBench(const Fondness& fondness, const std::vector<int>& row);

// Before a battle: brings that row onto the field, its heroes in the order in which they stand in the party, then that
// friend, and the rest to the bench behind them. Nothing until the five travel together.
void keepCompany(Pilot& pilot, const Fondness& fondness);

// The verdict that so many friendships past the bar call for: "badEnd", "okayEnd" or "goodEnd".
std::string endingFor(int friendships);

// "Dravik-Lirien 1956, Dravik-Mireth 3281, ... against a bar of 3157 (40 foes let go, 12 struck down once they gave
// up): 2 friendships, badEnd"
std::string describeFriendships();

}  // namespace vm::dev
