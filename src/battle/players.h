#pragma once

#include "battle/player.h"

#include <array>
#include <vector>

// The five heroes, and the story events by which they join and leave Game::party.
namespace vm::Players {

// The heroes keep their addresses; init() makes them anew in place.
inline Ptr<Player> player1, player2, player3, player4, player5;
// All five in number order, whoever travels.
inline std::vector<Player*> PLAYERS;
inline std::vector<Player*>& party = PLAYERS;
// The order in which menus look for the wearer of a piece.
inline std::vector<Player*> PLAYERS_ORDER;
// The hero who joined at the end of this battle and gets no EXP from it, or -1.
inline int playerJustUnlocked = -1;

// The look codes of a hero: weapon, hat, armour, three flairs (2 for none), and one fixed code of the figure.
using Appearance = std::array<int, 7>;

// A hero's row of look codes, held by reference: handles on one row see each other's writes, and assigning a handle
// makes it refer to the other's row.
class LookRow {
public:
    constexpr explicit LookRow(Appearance& row) : row_(&row) {}
    int& operator[](std::size_t slot) const { return row_->at(slot); }
    Appearance& operator*() const { return *row_; }
    operator Appearance&() const { return *row_; }
    bool refersTo(const Appearance& row) const { return row_ == &row; }
    bool sameRowAs(const LookRow& other) const { return row_ == other.row_; }

private:
    Appearance* row_;
};

namespace rows {
// Two rows for each hero, so that one can stand in for the other. They live as long as the program.
inline std::array<std::array<Appearance, 2>, 6> kept{};
}  // namespace rows

// The rows that figures are dressed from, by hero number; entry 0 is unused.
inline std::array<LookRow, 6> equips{LookRow(rows::kept[0][0]), LookRow(rows::kept[1][0]), LookRow(rows::kept[2][0]),
                                     LookRow(rows::kept[3][0]), LookRow(rows::kept[4][0]), LookRow(rows::kept[5][0])};
// Each hero's own row. It is the hero's entry of `equips`, except after replaceLook and until the hero's next
// setEquipGraphics joins the two again: in between, what is dressed through `equips` wears the replacement, and what
// reads the hero's own row still finds the hero's own gear.
inline LookRow P1equips{rows::kept[1][0]}, P2equips{rows::kept[2][0]}, P3equips{rows::kept[3][0]},
    P4equips{rows::kept[4][0]}, P5equips{rows::kept[5][0]};
// P1equips to P5equips by hero number; throws for any other.
LookRow& ownLook(int heroNumber);
// Puts a fresh row with these codes in the hero's entry of `equips`, and leaves the hero's own row as it is.
void replaceLook(int heroNumber, const Appearance& codes);

void init();
// Hero 1 to 5; empty for any other number.
Ptr<Player> byNumber(int heroNumber);
// The hero whose figure has this clip prefix; 0 for any other figure.
int numberOfFigure(std::string_view graphicType);
// The party's average level, rounded up.
double getAverageLevel();
// Whether one of that hero's flairs has this look code.
bool hasItem(int code, int heroNumber);

void getDravik();
void getWhiskett();
void getLirien();
void loseLirien();
void getMireth();
void getLirienAgain();
void getTovrek();

}  // namespace vm::Players
