#pragma once

#include <string>

namespace vm {
class Player;
}  // namespace vm

// What a player does for the fun of it, beside the story: the meadow's idols, the credits, the voices on the quests
// page, a hero poked on his page and the summons looked over.
namespace vm::dev {

class Pilot;
class Walker;

// At the choice of language: knocks down the meadow's idols until the score that wins it is reached.
void knockDownIdols(Pilot& pilot);

// At the title: watches the credits roll to their end, and goes back to the title.
void watchCredits(Pilot& pilot);

// On the quests page: presses the givers, each of whom answers in their own voice, so many times in all, going round
// those that are shown. Begins and ends on the map.
void hearGivers(Pilot& pilot, int voices);

// On the hero's equipment page: pokes what hangs from the figure so many times, and waits for it to swing to rest.
// Begins and ends on the map.
void pokeHero(Pilot& pilot, const Player& hero, int pokes);

// Opens the summons page from the skills page, where the summons carried are laid out, looks them over and puts the
// page away. Begins and ends on the map.
void lookOverSummons(Pilot& pilot);

// Walks up to a painting of the screen, such as "painting0", looks at it as long as its comment lasts, and puts it
// away.
void viewPainting(Pilot& pilot, Walker& walker, const std::string& painting);

}  // namespace vm::dev
