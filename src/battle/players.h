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
// By hero number; entry 0 is unused.
inline std::array<Appearance, 6> equips{};
inline Appearance &P1equips = equips[1], &P2equips = equips[2], &P3equips = equips[3], &P4equips = equips[4],
                  &P5equips = equips[5];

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
