/*
 * Defines the lists of battle banter as constants that all source files share. Each enrols itself
 * when it is built, which is how `allLists` and the lookup by key come to know it. The objects
 * hold only a key and sizes; the lines themselves are made on first use. Callers pick lines by
 * number, often by arithmetic, so the slots of a list have fixed roles.
 */
#pragma once

#include <string_view>
#include <vector>

#include "text/banter_line.h"

// Every list of banter lines: its key in the battles table, its first line and its number of slots. Defining one is
// all it takes. Saves keep which lines were spoken under the list's key, one flag per slot, so neither the key nor the
// place of a line in its list may change; a list may grow at its end.
namespace vm::Text {

// What happens to a hero, said by that hero or a companion.
inline const BanterList dravikDies{"dravikDies", 1, 12};
// `heroList` finds this from Dravik's key by swapping the name in front, so the rest of the key
// must be the same for all five heroes; a list that is missing makes the lookup throw. The five
// must also be equally long here, because `death` draws with the length of Dravik's.
inline const BanterList lirzDies{"lirzDies", 1, 12};
inline const BanterList tovrekDies{"tovrekDies", 1, 12};
inline const BanterList mirethDies{"mirethDies", 1, 12};
inline const BanterList whiskettDies{"whiskettDies", 1, 12};
// `revive` draws from slot 1 up to the list's own end, here 1 to 7.
inline const BanterList dravikRevives{"dravikRevives", 1, 8};
inline const BanterList lirzRevives{"lirzRevives", 1, 8};
inline const BanterList tovrekRevives{"tovrekRevives", 1, 8};
inline const BanterList mirethRevives{"mirethRevives", 1, 8};
inline const BanterList whiskettRevives{"whiskettRevives", 1, 8};
inline const BanterList dravikEats{"dravikEats", 1, 6};
inline const BanterList lirzEats{"lirzEats", 1, 6};
inline const BanterList tovrekEats{"tovrekEats", 1, 6};
inline const BanterList mirethEats{"mirethEats", 1, 6};
inline const BanterList whiskettEats{"whiskettEats", 1, 6};
inline const BanterList tips{"tips", 1, 24};
inline const BanterList dravikHit{"dravikHit", 1, 7};
inline const BanterList lirzHit{"lirzHit", 1, 6};
inline const BanterList tovrekHit{"tovrekHit", 1, 7};
inline const BanterList mirethHit{"mirethHit", 1, 6};
inline const BanterList whiskettHit{"whiskettHit", 1, 6};
// The number of lines in the draw grows with hero 1's level up to 6, so each of the five needs 7
// slots.
inline const BanterList dravikBigHit{"dravikBigHit", 1, 7};
inline const BanterList lirzBigHit{"lirzBigHit", 1, 7};
inline const BanterList tovrekBigHit{"tovrekBigHit", 1, 7};
inline const BanterList mirethBigHit{"mirethBigHit", 1, 7};
inline const BanterList whiskettBigHit{"whiskettBigHit", 1, 7};
inline const BanterList dravikBackup{"dravikBackup", 1, 5};
inline const BanterList lirzBackup{"lirzBackup", 1, 5};
inline const BanterList tovrekBackup{"tovrekBackup", 1, 5};
inline const BanterList mirethBackup{"mirethBackup", 1, 5};
inline const BanterList whiskettBackup{"whiskettBackup", 1, 5};
inline const BanterList dravikStatus{"dravikStatus", 1, 11};
inline const BanterList lirzStatus{"lirzStatus", 1, 11};
inline const BanterList tovrekStatus{"tovrekStatus", 1, 7};
inline const BanterList mirethStatus{"mirethStatus", 1, 9};
inline const BanterList whiskettStatus{"whiskettStatus", 1, 6};
inline const BanterList miscStatus{"miscStatus", 2, 5};
inline const BanterList dravikSkills{"dravikSkills", 1, 46};
inline const BanterList lirzSkills{"lirzSkills", 1, 41};
inline const BanterList tovrekSkills{"tovrekSkills", 1, 44};
inline const BanterList mirethSkills{"mirethSkills", 1, 40};
inline const BanterList whiskettSkills{"whiskettSkills", 1, 38};
inline const BanterList miscSkills{"miscSkills", 1, 40};
inline const BanterList dravikEquips{"dravikEquips", 1, 12};
inline const BanterList lirzEquips{"lirzEquips", 1, 13};
inline const BanterList tovrekEquips{"tovrekEquips", 1, 9};
inline const BanterList mirethEquips{"mirethEquips", 1, 12};
inline const BanterList whiskettEquips{"whiskettEquips", 1, 13};
inline const BanterList dravikCatching{"dravikCatching", 1, 7};
inline const BanterList lirzCatching{"lirzCatching", 1, 7};
inline const BanterList tovrekCatching{"tovrekCatching", 1, 7};
inline const BanterList mirethCatching{"mirethCatching", 1, 7};
inline const BanterList whiskettCatching{"whiskettCatching", 1, 7};
inline const BanterList dravikSummon{"dravikSummon", 1, 5};
inline const BanterList lirzSummon{"lirzSummon", 1, 5};
inline const BanterList tovrekSummon{"tovrekSummon", 1, 5};
inline const BanterList mirethSummon{"mirethSummon", 1, 5};
inline const BanterList whiskettSummon{"whiskettSummon", 1, 5};
inline const BanterList dravikFlee{"dravikFlee", 1, 6};
inline const BanterList lirzFlee{"lirzFlee", 1, 6};
inline const BanterList tovrekFlee{"tovrekFlee", 1, 6};
inline const BanterList mirethFlee{"mirethFlee", 1, 6};
inline const BanterList whiskettFlee{"whiskettFlee", 1, 6};
inline const BanterList dravikVictory{"dravikVictory", 1, 5};
inline const BanterList lirzVictory{"lirzVictory", 1, 5};
inline const BanterList tovrekVictory{"tovrekVictory", 1, 5};
inline const BanterList mirethVictory{"mirethVictory", 1, 5};
inline const BanterList whiskettVictory{"whiskettVictory", 1, 5};

// Foe families.
inline const BanterList bushes{"bushes", 1, 5};
inline const BanterList idols{"idols", 1, 5};
inline const BanterList boulders{"boulders", 1, 8};
inline const BanterList dogs{"dogs", 1, 10};
inline const BanterList cats{"cats", 1, 9};
inline const BanterList wraiths{"wraiths", 1, 6};
inline const BanterList sprites{"sprites", 1, 7};
inline const BanterList mirrors{"mirrors", 1, 5};
inline const BanterList hands{"hands", 1, 6};
inline const BanterList flybots{"flybots", 1, 7};
inline const BanterList mammoths{"mammoths", 1, 16};
inline const BanterList fallen{"fallen", 1, 7};
inline const BanterList dolls{"dolls", 1, 13};
inline const BanterList defenders{"defenders", 1, 12};
inline const BanterList chompers{"chompers", 1, 8};
inline const BanterList bears{"bears", 1, 12};
inline const BanterList creeps{"creeps", 1, 14};
inline const BanterList golems{"golems", 1, 11};
inline const BanterList worms{"worms", 1, 9};
inline const BanterList monoliths{"monoliths", 1, 16};
inline const BanterList squids{"squids", 1, 10};
inline const BanterList fish{"fish", 1, 8};
inline const BanterList dragons{"dragons", 1, 15};
inline const BanterList slimes{"slimes", 1, 18};
inline const BanterList gloops{"gloops", 1, 7};

// Bosses, and heroes met as foes.
inline const BanterList chibi{"chibi", 1, 16};
inline const BanterList hydra{"hydra", 1, 17};
inline const BanterList cyclops{"cyclops", 1, 17};
inline const BanterList sisters{"sisters", 1, 16};
inline const BanterList poseidon{"poseidon", 1, 15};
inline const BanterList vulcan{"vulcan", 1, 15};
inline const BanterList snowflake{"snowflake", 1, 20};
inline const BanterList glitch{"glitch", 1, 17};
// The key does not begin with Dravik's name, so `heroList` cannot lead from here to the four lists
// below; it would give the empty list.
inline const BanterList evilDravik{"evilDravik", 1, 16};
inline const BanterList evilLirz{"evilLirz", 1, 18};
inline const BanterList evilTovrek{"evilTovrek", 1, 15};
inline const BanterList evilMireth{"evilMireth", 1, 15};
inline const BanterList evilWhiskett{"evilWhiskett", 1, 19};
inline const BanterList cocoon{"cocoon", 1, 17};
inline const BanterList nest{"nest", 1, 14};
// A hero's bare name is a key of its own, apart from the lists that begin with it, since `list`
// compares whole keys.
inline const BanterList whiskett{"whiskett", 1, 7};
inline const BanterList lirien{"lirien", 1, 10};
inline const BanterList mireth{"mireth", 1, 15};
inline const BanterList tovrek{"tovrek", 1, 32};
inline const BanterList gigaFortress{"gigaFortress", 1, 15};
inline const BanterList gigalith{"gigalith", 1, 16};
inline const BanterList devourer{"devourer", 1, 34};

// The arcade.
inline const BanterList arcade{"arcade", 0, 24};
inline const BanterList chair{"chair", 0, 7};
inline const BanterList treagure{"treagure", 0, 9};
inline const BanterList bosh{"bosh", 0, 7};
inline const BanterList robo{"robo", 0, 8};
inline const BanterList glob{"glob", 0, 10};
inline const BanterList snek{"snek", 0, 7};
inline const BanterList guoye{"guoye", 0, 10};
inline const BanterList totom{"totom", 0, 11};
inline const BanterList phoenix{"phoenix", 0, 11};
inline const BanterList pumpkus{"pumpkus", 0, 10};
inline const BanterList maw{"maw", 0, 11};
inline const BanterList mermaid{"mermaid", 0, 13};

// The library, the arena and the bunker.
inline const BanterList library{"library", 0, 23};
inline const BanterList arena{"arena", 0, 35};
// With no slots every index falls outside, so each line it gives is silent. `heroList` returns it
// for a number that is no hero's, and words added here would be heard in those cases.
inline const BanterList bunker{"bunker", 0, 0};
inline const BanterList qtx1{"qtx1", 0, 23};
inline const BanterList qtx2{"qtx2", 0, 23};
inline const BanterList qtx3{"qtx3", 0, 26};
inline const BanterList qtx4{"qtx4", 0, 27};

// Every list, each known by its key.
const std::vector<const BanterList*>& allLists();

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
