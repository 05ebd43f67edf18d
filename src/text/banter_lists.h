#pragma once

#include <array>
#include <string_view>

#include "text/banter_line.h"

// Every list of banter lines: its key in the battles table, its first line and its number of slots. Saves store one
// flag per slot, so the slot counts must not change.
namespace vm::Text {

// What happens to a hero, said by that hero or a companion.
inline constexpr BanterList dravikDies{"dravikDies", 1, 12};
inline constexpr BanterList lirzDies{"lirzDies", 1, 12};
inline constexpr BanterList tovrekDies{"tovrekDies", 1, 12};
inline constexpr BanterList mirethDies{"mirethDies", 1, 12};
inline constexpr BanterList whiskettDies{"whiskettDies", 1, 12};
inline constexpr BanterList dravikRevives{"dravikRevives", 1, 8};
inline constexpr BanterList lirzRevives{"lirzRevives", 1, 8};
inline constexpr BanterList tovrekRevives{"tovrekRevives", 1, 8};
inline constexpr BanterList mirethRevives{"mirethRevives", 1, 8};
inline constexpr BanterList whiskettRevives{"whiskettRevives", 1, 8};
inline constexpr BanterList dravikEats{"dravikEats", 1, 6};
inline constexpr BanterList lirzEats{"lirzEats", 1, 6};
inline constexpr BanterList tovrekEats{"tovrekEats", 1, 6};
inline constexpr BanterList mirethEats{"mirethEats", 1, 6};
inline constexpr BanterList whiskettEats{"whiskettEats", 1, 6};
inline constexpr BanterList tips{"tips", 1, 24};
inline constexpr BanterList dravikHit{"dravikHit", 1, 7};
inline constexpr BanterList lirzHit{"lirzHit", 1, 6};
inline constexpr BanterList tovrekHit{"tovrekHit", 1, 7};
inline constexpr BanterList mirethHit{"mirethHit", 1, 6};
inline constexpr BanterList whiskettHit{"whiskettHit", 1, 6};
inline constexpr BanterList dravikBigHit{"dravikBigHit", 1, 7};
inline constexpr BanterList lirzBigHit{"lirzBigHit", 1, 7};
inline constexpr BanterList tovrekBigHit{"tovrekBigHit", 1, 7};
inline constexpr BanterList mirethBigHit{"mirethBigHit", 1, 7};
inline constexpr BanterList whiskettBigHit{"whiskettBigHit", 1, 7};
inline constexpr BanterList dravikBackup{"dravikBackup", 1, 5};
inline constexpr BanterList lirzBackup{"lirzBackup", 1, 5};
inline constexpr BanterList tovrekBackup{"tovrekBackup", 1, 5};
inline constexpr BanterList mirethBackup{"mirethBackup", 1, 5};
inline constexpr BanterList whiskettBackup{"whiskettBackup", 1, 5};
inline constexpr BanterList dravikStatus{"dravikStatus", 1, 11};
inline constexpr BanterList lirzStatus{"lirzStatus", 1, 11};
inline constexpr BanterList tovrekStatus{"tovrekStatus", 1, 7};
inline constexpr BanterList mirethStatus{"mirethStatus", 1, 9};
inline constexpr BanterList whiskettStatus{"whiskettStatus", 1, 6};
inline constexpr BanterList miscStatus{"miscStatus", 2, 5};
inline constexpr BanterList dravikSkills{"dravikSkills", 1, 46};
inline constexpr BanterList lirzSkills{"lirzSkills", 1, 41};
inline constexpr BanterList tovrekSkills{"tovrekSkills", 1, 44};
inline constexpr BanterList mirethSkills{"mirethSkills", 1, 40};
inline constexpr BanterList whiskettSkills{"whiskettSkills", 1, 38};
inline constexpr BanterList miscSkills{"miscSkills", 1, 40};
inline constexpr BanterList dravikEquips{"dravikEquips", 1, 12};
inline constexpr BanterList lirzEquips{"lirzEquips", 1, 13};
inline constexpr BanterList tovrekEquips{"tovrekEquips", 1, 9};
inline constexpr BanterList mirethEquips{"mirethEquips", 1, 12};
inline constexpr BanterList whiskettEquips{"whiskettEquips", 1, 13};
inline constexpr BanterList dravikCatching{"dravikCatching", 1, 7};
inline constexpr BanterList lirzCatching{"lirzCatching", 1, 7};
inline constexpr BanterList tovrekCatching{"tovrekCatching", 1, 7};
inline constexpr BanterList mirethCatching{"mirethCatching", 1, 7};
inline constexpr BanterList whiskettCatching{"whiskettCatching", 1, 7};
inline constexpr BanterList dravikSummon{"dravikSummon", 1, 5};
inline constexpr BanterList lirzSummon{"lirzSummon", 1, 5};
inline constexpr BanterList tovrekSummon{"tovrekSummon", 1, 5};
inline constexpr BanterList mirethSummon{"mirethSummon", 1, 5};
inline constexpr BanterList whiskettSummon{"whiskettSummon", 1, 5};
inline constexpr BanterList dravikFlee{"dravikFlee", 1, 6};
inline constexpr BanterList lirzFlee{"lirzFlee", 1, 6};
inline constexpr BanterList tovrekFlee{"tovrekFlee", 1, 6};
inline constexpr BanterList mirethFlee{"mirethFlee", 1, 6};
inline constexpr BanterList whiskettFlee{"whiskettFlee", 1, 6};
inline constexpr BanterList dravikVictory{"dravikVictory", 1, 5};
inline constexpr BanterList lirzVictory{"lirzVictory", 1, 5};
inline constexpr BanterList tovrekVictory{"tovrekVictory", 1, 5};
inline constexpr BanterList mirethVictory{"mirethVictory", 1, 5};
inline constexpr BanterList whiskettVictory{"whiskettVictory", 1, 5};

// Foe families.
inline constexpr BanterList bushes{"bushes", 1, 5};
inline constexpr BanterList idols{"idols", 1, 5};
inline constexpr BanterList boulders{"boulders", 1, 8};
inline constexpr BanterList dogs{"dogs", 1, 10};
inline constexpr BanterList cats{"cats", 1, 9};
inline constexpr BanterList wraiths{"wraiths", 1, 6};
inline constexpr BanterList sprites{"sprites", 1, 7};
inline constexpr BanterList mirrors{"mirrors", 1, 5};
inline constexpr BanterList hands{"hands", 1, 6};
inline constexpr BanterList flybots{"flybots", 1, 7};
inline constexpr BanterList mammoths{"mammoths", 1, 16};
inline constexpr BanterList fallen{"fallen", 1, 7};
inline constexpr BanterList dolls{"dolls", 1, 13};
inline constexpr BanterList defenders{"defenders", 1, 12};
inline constexpr BanterList chompers{"chompers", 1, 8};
inline constexpr BanterList bears{"bears", 1, 12};
inline constexpr BanterList creeps{"creeps", 1, 14};
inline constexpr BanterList golems{"golems", 1, 11};
inline constexpr BanterList worms{"worms", 1, 9};
inline constexpr BanterList monoliths{"monoliths", 1, 16};
inline constexpr BanterList squids{"squids", 1, 10};
inline constexpr BanterList fish{"fish", 1, 8};
inline constexpr BanterList dragons{"dragons", 1, 15};
inline constexpr BanterList slimes{"slimes", 1, 18};
inline constexpr BanterList gloops{"gloops", 1, 7};

// Bosses, and heroes met as foes.
inline constexpr BanterList chibi{"chibi", 1, 16};
inline constexpr BanterList hydra{"hydra", 1, 17};
inline constexpr BanterList cyclops{"cyclops", 1, 17};
inline constexpr BanterList sisters{"sisters", 1, 16};
inline constexpr BanterList poseidon{"poseidon", 1, 15};
inline constexpr BanterList vulcan{"vulcan", 1, 15};
inline constexpr BanterList snowflake{"snowflake", 1, 20};
inline constexpr BanterList glitch{"glitch", 1, 17};
inline constexpr BanterList evilDravik{"evilDravik", 1, 16};
inline constexpr BanterList evilLirz{"evilLirz", 1, 18};
inline constexpr BanterList evilTovrek{"evilTovrek", 1, 15};
inline constexpr BanterList evilMireth{"evilMireth", 1, 15};
inline constexpr BanterList evilWhiskett{"evilWhiskett", 1, 19};
inline constexpr BanterList cocoon{"cocoon", 1, 17};
inline constexpr BanterList nest{"nest", 1, 14};
inline constexpr BanterList whiskett{"whiskett", 1, 7};
inline constexpr BanterList lirien{"lirien", 1, 10};
inline constexpr BanterList mireth{"mireth", 1, 15};
inline constexpr BanterList tovrek{"tovrek", 1, 32};
inline constexpr BanterList gigaFortress{"gigaFortress", 1, 15};
inline constexpr BanterList gigalith{"gigalith", 1, 16};
inline constexpr BanterList devourer{"devourer", 1, 34};

// The arcade.
inline constexpr BanterList arcade{"arcade", 0, 24};
inline constexpr BanterList chair{"chair", 0, 7};
inline constexpr BanterList treagure{"treagure", 0, 9};
inline constexpr BanterList bosh{"bosh", 0, 7};
inline constexpr BanterList robo{"robo", 0, 8};
inline constexpr BanterList glob{"glob", 0, 10};
inline constexpr BanterList snek{"snek", 0, 7};
inline constexpr BanterList guoye{"guoye", 0, 10};
inline constexpr BanterList totom{"totom", 0, 11};
inline constexpr BanterList phoenix{"phoenix", 0, 11};
inline constexpr BanterList pumpkus{"pumpkus", 0, 10};
inline constexpr BanterList maw{"maw", 0, 11};
inline constexpr BanterList mermaid{"mermaid", 0, 13};

// The library, the arena and the bunker.
inline constexpr BanterList library{"library", 0, 23};
inline constexpr BanterList arena{"arena", 0, 35};
inline constexpr BanterList bunker{"bunker", 0, 0};
inline constexpr BanterList qtx1{"qtx1", 0, 23};
inline constexpr BanterList qtx2{"qtx2", 0, 23};
inline constexpr BanterList qtx3{"qtx3", 0, 26};
inline constexpr BanterList qtx4{"qtx4", 0, 27};

// All lists. The order is part of the save format.
extern const std::array<const BanterList*, 135> listOfLists;

// Gives the list of hero 1 to 5 for the event that `dravikList` is Dravik's list of; for any other number, an empty
// one.
const BanterList& heroList(const BanterList& dravikList, int hero);

// Finds a list by its key; an unknown key throws.
const BanterList& list(std::string_view key);

}  // namespace vm::Text

namespace vm::SaveData {

// Marks every banter line unspoken.
void resetText();

}  // namespace vm::SaveData
