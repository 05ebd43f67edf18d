#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/element.h"
#include "shell/options.h"

namespace vm {
class Player;
struct Equip;
struct Item;
struct Spell;
}  // namespace vm

// What a player does in the menus. Each of these begins and ends on the map with no page open, except where it says.
namespace vm {
struct Summon;
}  // namespace vm

namespace vm::dev {

class Pilot;

// From the choice of language, through the opening scene, to the first screen of a new game.
void startNewGame(Pilot& pilot);

// Opens a menu of the bar, and one of its tabs if one is named; and puts the menu away.
void openMenu(Pilot& pilot, const std::string& barButton, const std::string& tab = {});
void closeMenu(Pilot& pilot);

// Saves into a slot, quits to the title and loads it. A game that comes back different is a `Fault`. What is given
// is done at the title, before the load.
void saveAndReload(Pilot& pilot, int slot, const std::function<void()>& atTitle = {});

// From the title, once it comes: loads the game saved in a slot, and waits for its map.
void loadGame(Pilot& pilot, int slot);
// Quits from the map to the title, leaving what has happened since unsaved, and loads that slot.
void loadAgain(Pilot& pilot, int slot);

// On the options page, turns the difficulty to this one.
void chooseDifficulty(Pilot& pilot, Options::Difficulty difficulty);

// As a player stuck at a fight turns the game down: meets it again on each difficulty below the one played on, a step
// at a time, until `meet` says it was won, then puts the difficulty back. Says whether it was won.
bool wonTurnedDown(Pilot& pilot, const std::function<bool()>& meet);

// Wakes the fallen with coffee, and stands about until everyone is well.
void recover(Pilot& pilot);

// Buys the next level of these skills, in this order, for whoever has them and can pay. Listing one twice asks for
// its second level, and so on up its chain; a hero who cannot pay for one saves up for it.
void study(Pilot& pilot, const std::vector<Spell*>& syllabus);

// Puts a bonus skill that nobody carries into the hero's first free place for one. False if the hero has none free.
bool carry(Pilot& pilot, Player& hero, Spell& skill);

// Takes a bonus skill that the hero carries out of its place, so that another may carry it.
void putAside(Pilot& pilot, Player& hero, Spell& skill);

// Whether this is a limit break found, learned and not used yet in this game: a full gauge where no boss stands spends
// it before anything else.
bool stillToUse(const Spell* skill);

// The heroes of the party, in its order, who carry such a limit break.
std::vector<Player*> carryingLimitBreaksStillToUse();

// Who is to carry a limit break found and not used yet that reaches no foe, which no boss's fight spends, so that a
// full gauge where no boss stands spends it soon: of the row, the one who can carry it, has a place free for it and
// would spend the fewest other fresh ones before it, if nobody carries it, or whoever does is on the bench or would
// spend more first. Null if it is as well where it is, has been used, or is a blow at the foes.
Player* keeperOf(Spell& skill);

// Every bonus limit break that the party has found and nobody carries, taken up by its keeper if it has one, else by
// the first who can carry it.
void takeUpTheBonusLimits(Pilot& pilot);

// Every bonus limit break found and not used yet that someone carries, handed on to its keeper if it has one.
void handOnTheFreshLimits(Pilot& pilot);

// Hands out the stat foods, puts on any piece that is better than the one worn, and forges what is worn.
void improveParty(Pilot& pilot);

// Puts on the hero, if he wears none yet, an armour or a hat that the party owns and nobody wears that makes him vanish
// from blows of strength whenever he braces. Whether he wears one.
bool dressToVanish(Pilot& pilot, Player& hero);

// A flair taken off one hero so that another may wear it, or a piece taken off for a meeting, and put back after.
struct LentFlair {
    Player* owner;
    int slot;
    Equip* piece;
};

// Takes off whoever else of the party wears them the flairs that ward best against this harm, as many as a hero wears,
// so that `taker` may wear them; what was taken from whom.
std::vector<LentFlair> freeFlairs(Pilot& pilot, const Player& taker,
                                  const std::vector<std::pair<Element, double>>& harm);

// Puts on the hero the flairs that nobody else wears and that ward best against this harm once forged, and forges his
// flairs as far as the materials on hand allow.
void wearTheWards(Pilot& pilot, Player& hero, const std::vector<std::pair<Element, double>>& harm);

// Puts each lent flair or piece back on its owner, taking it off whoever wears it now.
void giveFlairsBack(Pilot& pilot, const std::vector<LentFlair>& lent);

// Whether the piece, at its level, lays some harm on its own wearer every round or now and then: the one ring scorches
// him, or in its other form curses him, which in a long meeting mounts round on round.
bool harmsItsWearer(const Equip& piece);

// Whether the piece, at its level, strikes at the foes by itself: a hat, an armour or a flair that casts at a foe at
// the start of a round, or a weapon that counters a blow.
bool strikesOnItsOwn(const Equip& piece);

// Whether the party, before a battle, leaves its gear as it stands rather than dress in the best it owns and forge
// what it wears: set while what spoils a set-up is shed, or the dressing would hand it straight to another, and the
// forge would spend on the pieces worn in its place the materials and the caught foes that the road keeps for others.
inline bool holdTheGear = false;

// For a meeting where a blow is set up over scores of rounds, and where a stray blow at the mark spends what is laid:
// takes off every hero of the party each piece that harms its wearer or strikes on its own, and puts on in its place
// the one of its kind worth most that the party owns and nobody wears and that does neither (a flair with none to take
// its place is only taken off, a weapon, armour or hat kept); what was taken from whom, to be put back after with
// giveFlairsBack, with `holdTheGear` set meanwhile and put back first.
std::vector<LentFlair> shedWhatSpoilsASetUp(Pilot& pilot);

// Swaps each hero's flairs for the ones that best ward off these elements, each weighed by its share of the harm that
// the foes ahead bring. A flair that another hero wears stays with them; the row is seen to first.
void wardAgainst(Pilot& pilot, const std::vector<std::pair<Element, double>>& harm);

// Puts a flair that the party owns and nobody else wears on this hero, in place of the one of his that wards least
// against that harm, and forges it as far as the materials on hand allow. Whether he wears it.
bool wearFlair(Pilot& pilot, const std::string& hero, Equip& flair,
               const std::vector<std::pair<Element, double>>& harm);

// Puts a summon that the party owns and does not carry into a slot on the summons page: in place of `inPlaceOf` if
// the party carries it, or else into a free slot, or else in place of the one in the last slot. The summon that it
// took the place of, if any.
Summon* carrySummon(Pilot& pilot, const Summon& summon, const Summon* inPlaceOf = nullptr);

// On the party page, drags the cards so that these heroes, in this order, take the first places: the row that fights.
void field(Pilot& pilot, const std::vector<std::string>& row);

// At an open shop counter: buys until the party has so many or the gold runs short, keeping some back, and leaves.
void stockUp(Pilot& pilot, const std::vector<std::pair<Item*, int>>& wanted, int goldToKeep = 0);

// At an open equipment counter: buys for each hero, slot by slot, the piece that most improves on what is worn, as
// far as the gold goes, keeping some back, and leaves. The pieces are put on before the next battle.
void buyGear(Pilot& pilot, int goldToKeep);

// At an open equipment counter: buys every piece that the party does not own yet, and leaves. Gold that falls short
// is a `Fault`.
void buyEveryPiece(Pilot& pilot);

// At an open equipment counter: buys for each hero, slot by slot, the piece that would most improve on what is worn
// once forged as far, as far as the gold goes, leaves and puts them on. Until they are forged, `improveParty` may put
// the old pieces back on.
void buyGearToForge(Pilot& pilot);

// Forges each piece that the party wears as far as the materials go, changing nothing that is worn.
void forgeWorn(Pilot& pilot);

// At an open shop counter: buys the materials that the next level of the worn equipment lacks, keeping some gold back.
void buyMaterials(Pilot& pilot, int goldToKeep);

}  // namespace vm::dev
