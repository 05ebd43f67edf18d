#pragma once

#include <string_view>

#include "battle/selected_skill.h"

namespace vm {
class Player;
class Target;
}  // namespace vm

namespace vm::dev {

// What a hero is to do with a turn.
struct Order {
    std::string_view command;  // the button that opens the list
    SelectedSkill what;
    const Target* target = nullptr;  // null: a whole side
};

// Whether the espresso, burgers and pizzas that the party has kept are spent, on the bosses that call for them.
inline bool spendTheHoard = false;

// Whether the party is played by one set on the good ending. A foe that has given up is let go rather than struck
// down, so that the friendships need not outweigh the foes put to the sword: no blow is struck that would reach it,
// and it runs at its own turn. And Lirien spends her limit on her Lodestar whenever the row is hurt, rather than on
// her strongest blow: it mends and guards them all, and draws her close to whoever stands beside her.
inline bool forTheGoodEnding = false;

// Whether the party keeps back the foods that the quests it has been asked still want, rather than eat them in a
// fight, and catches the foes that they want: a thorough player hands them in.
inline bool keepWhatQuestsWant = false;

// Whether the party scans each kind of foe the first time that it stands before it, outside a boss's fight, as a
// thorough player does who fills the bestiary.
inline bool scanEveryKind = false;

// Whether the party throws a box at every kind of foe that it has not caught yet as soon as a box could keep it,
// outside a boss's fight, as a thorough player does who fills the summons book.
inline bool catchEveryKind = false;

// Whether the party has come back to the cabinets for their bosses, to box one of each: they are worn down and boxed as
// the desert's cyclops is.
inline bool boxTheCabinetBosses = false;

// The proud kind that the party has come back to a camp for, to box one that its summons book still lacks, if any:
// the most hurt of that kind is worn down and boxed as the desert's cyclops is.
inline std::string_view proudKindSought;

// The most that the best roll of a box would have come to against a boss to be boxed, while the party weighed one.
inline double bestBoxedScore = 0;

// Whether the party calls up no summon, to keep the summon gauge, which only felled foes fill, for a battle to come.
inline bool keepTheSummonGauge = false;

// Whether the party, once, carries a fallen hero to the bench for one who is well rather than wake him where he lies,
// for the medal that it gives.
inline bool benchTheFallenOnce = false;

// Whether the battle at hand is fought as a boss's though no boss stands in it, as a camp that guards a prize is: the
// hoard spent, the row's guards raised and its hurt mended sooner.
inline bool asForABoss = false;

// Whether the party saps a boss that hits hard before it strikes at it: whoever can weaken or curse it for certain
// does so whenever it is neither, for a weakened boss hits a good deal less hard and a cursed one is guarded less.
inline bool sapTheBoss = false;

// Whether, sapping a boss, the party also lowers its guard with a spell that reaches its whole side, as the doubles
// call for: every shield that a double's side casts raises its guard, and a lowered guard takes the place of any
// raised one.
inline bool stripTheWholeSide = false;

// Whether the party takes back with a dispel what a boss has raised of its strength or its guard: the old games'
// praetorian cries war for its whole side, half as strong again at each cry, and its crystals add their own.
inline bool dispelTheRaised = false;

// Whether that dispel waits for a meal's gains rather than a shield's: the stone double eats once, below half health.
inline bool waitForTheMeal = false;

// Whether, against a great foe that takes long to fell, whoever can temper the strength of the ally who strikes
// hardest by it does so whenever it has worn thin.
inline bool temperTheStrikers = false;

// Whether, against a great foe that takes long to fell, whoever can poison it for certain keeps it poisoned.
inline bool keepTheGreatFoePoisoned = false;

// Whether a blow is counted as lowering a boss's guard only where the lowering outweighs the boss's resistance to it,
// which takes its share off the lowering. Switched on for the stone double, against which no lowering of the row's
// comes to anything; switched on before it, it would change every super boss's fight.
inline bool reckonTheResistanceToLowering = false;

// Whether, against a hero's double, a blow that may curse it while it is not cursed counts for more, by the chance
// that the curse lands: a cursed foe's guard wears thinner every round that the curse lasts, and the witch's double,
// whose guard against blows no lowering of the row's reaches, is worn down so alone.
inline bool curseTheDouble = false;

// Whether, against a great foe whose blows outrun the row's mending, a hero worn thin makes way at his turn for one
// on the bench who is well, which costs no turn: the bench mends a fifth of each hero's health every round, and what
// a hero has been given stays with him there.
inline bool restTheWorn = false;

// Whether the party leaves be the stone idols that a bone golem sheds as it strikes back, and wears the golem down.
inline bool spareTheShedIdols = false;

// Whether a hero fights alone, as in the arena, with nobody to wake him: whenever he holds no second life and can give
// himself one, he does.
inline bool fightingAlone = false;

// Whether a lone hero stands before the boss that ends his gauntlet: a full limit gauge is spent at once on its whole
// side, before its blows wear him down, rather than on second lives and guards. A lost bout leaves the gauge as it
// stood, so each try that he loses brings him back to the boss with it fuller. Whiskett's seven swords, holy and
// reaching every foe, fell his skeleton cats at one stroke, which nothing else that he holds outlasts.
inline bool atTheGauntletsBoss = false;
// Whether the lone hero opened on that boss with his full gauge, in the battle last fought there.
inline bool openedWithTheLimit = false;

// Whether, against a boss or a foe of endless health, the row sets up a top critical while none has been struck yet:
// the striker made brave and lucky, the mark unlucky and staggered, and then the skill of the sharpest critical odds;
// one who can give what the row lacks is called in from the bench to give it.
inline bool seekTheTopCritical = false;

// How many blows have been struck with all four in place, each a top critical three times in ten.
inline int blowsSetUpForATopCritical = 0;

// Whether, at foes that no blow wears down, as the orb shrine's slimes of endless health, the row sets up its hardest
// blow at leisure: the mark kept cursed, which wears its guard down to the least that it can stand at, then laid open
// to the element of the striker's hardest skill and the striker made brave and lucky, and only then the blow; until a
// blow of a million has landed.
inline bool strikeTheTireless = false;

// How many blows have been struck so at foes of endless health.
inline int blowsSetUpAtTheTireless = 0;

// Whether, at foes of endless health, once the blow of a million has landed there, the row goes on to the blow of ten
// million: the mark set up as for the million and made unlucky besides, then opened to the blow's kind by a gloop
// called up twice in the round before the blow, and in the blow's round staggered twice over and frozen just before it.
inline bool openTheTireless = false;

// How many times the mark has been opened for it, and how many blows have been struck at it opened, staggered and
// frozen.
inline int openingsBegunAtTheTireless = 0, blowsOpenedAtTheTireless = 0;

// The most points for summons that the party has brought to a foe of endless health, where the opening is sought.
inline int mostPointsAtTheTireless = 0;

// Whether that blow is still sought and within the party's reach: the mark opening already, or points enough at hand
// for the two gloops and the freeze.
bool tirelessOpeningWithinReach();

// The kind of foe whose own fall wins the medal played for, whatever becomes of the battle after: it is struck before
// any other, as one does who plays for the medal of a boss that fights beside others. Empty: none.
inline std::string_view felledFirst;

// Whether the hero carries a skill that mends health.
bool canCure(const Player& hero);

// Whether Tovrek's last stand is played for the plea as one plays it who means to hear it: once he is battered no blow
// that would reach him is struck, and Lirien is called in from the bench to plead once he and his tank both are.
inline bool makeSureOfThePlea = false;

// Whether Lirien, met as a foe, is let give up, as she does before a row that is all charmed: Whiskett charms each of
// the row in turn, herself last, as her charm comes round again, and no blow is struck at Lirien meanwhile.
inline bool charmTheRowForLirien = false;

// Whether Mireth, met as a foe, is worn down to give up rather than felled: she counts each ailment that she has and
// each of 30, 20, 10 and 5 % of her health that she is under, and at four lays down her bow at the start of her turn.
inline bool wearMirethDown = false;

// Whether, in a fight that is no boss's, a foe who carries the virus is left for last, and the row braces once every
// foe who stands carries it, until it has gone round the row too, as one does who plays for the medal that it gives.
inline bool spreadTheVirus = false;

// Whether a hero whose limit is full in a fight that is no boss's spends it on a limit break that nobody has used yet,
// as one does who means to see them all.
inline bool tryEveryLimitBreak = false;

// The choice of a sensible player who knows the foes' weaknesses, and nothing of what the dice will do. Whoever is
// still `collecting` throws a box at a weakened foe of a kind that is not caught yet; one who keeps what the quests
// want, at one that a quest asked for wants.
Order chooseOrder(const Player& hero, bool collecting);

}  // namespace vm::dev
