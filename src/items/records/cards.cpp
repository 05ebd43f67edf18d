/*
 * Defines the fifty cards and the two catalogues that list them. A card is an element, an effect
 * and a power from 1 to 3; ten elements have five cards each, but the effects are spread unevenly:
 * 20 raise `MAX_SP_UP`, 15 `POWER_UP`, 10 `GOLD_UP` and 5 `CATCHING_UP`. The variable's name, its
 * `number` and its place on the card page are separate things, and only the first two agree.
 */
#include "items/cards.h"

namespace vm::Cards {

// Cards 1 to 3 are one effect and element at rising power. The same ladder returns for fire at 21,
// water at 30 and holy at 48.
Card card1{.number = 1, .element = Element::BIO, .effect = MAX_SP_UP, .power = 1};
Card card2{.number = 2, .element = Element::BIO, .effect = MAX_SP_UP, .power = 2};
Card card3{.number = 3, .element = Element::BIO, .effect = MAX_SP_UP, .power = 3};
Card card4{.number = 4, .element = Element::EARTH, .effect = POWER_UP, .power = 1};
Card card5{.number = 5, .element = Element::EARTH, .effect = POWER_UP, .power = 3};
// Differs from `card4` in its number alone, as `card7` does from `card5`. Equal effect, element
// and power therefore do not identify a card.
Card card6{.number = 6, .element = Element::EARTH, .effect = POWER_UP, .power = 1};
Card card7{.number = 7, .element = Element::EARTH, .effect = POWER_UP, .power = 3};
Card card8{.number = 8, .element = Element::BIO, .effect = POWER_UP, .power = 2};
Card card9{.number = 9, .element = Element::WIND, .effect = POWER_UP, .power = 1};
Card card10{.number = 10, .element = Element::WIND, .effect = POWER_UP, .power = 3};
// From here to `card13` three elements share one effect at power 2, so these are no ladder like
// the first three cards.
Card card11{.number = 11, .element = Element::DARK, .effect = MAX_SP_UP, .power = 2};
Card card12{.number = 12, .element = Element::ICE, .effect = MAX_SP_UP, .power = 2};
Card card13{.number = 13, .element = Element::EARTH, .effect = MAX_SP_UP, .power = 2};
Card card14{.number = 14, .element = Element::BIO, .effect = POWER_UP, .power = 2};
Card card15{.number = 15, .element = Element::ICE, .effect = POWER_UP, .power = 2};
Card card16{.number = 16, .element = Element::FIRE, .effect = POWER_UP, .power = 2};
// The same as `card38` but for the number. On the card page the two stand apart: `card38` opens
// the gold group, and this one is last but one.
Card card17{.number = 17, .element = Element::DARK, .effect = GOLD_UP, .power = 2};
Card card18{.number = 18, .element = Element::DARK, .effect = GOLD_UP, .power = 3};
Card card19{.number = 19, .element = Element::BOMB, .effect = GOLD_UP, .power = 1};
Card card20{.number = 20, .element = Element::BOMB, .effect = GOLD_UP, .power = 2};
Card card21{.number = 21, .element = Element::FIRE, .effect = MAX_SP_UP, .power = 1};
Card card22{.number = 22, .element = Element::FIRE, .effect = MAX_SP_UP, .power = 2};
Card card23{.number = 23, .element = Element::FIRE, .effect = MAX_SP_UP, .power = 3};
// The first of the five `CATCHING_UP` cards; the others are 27, 41, 42 and 44. All five have power
// 2.
Card card24{.number = 24, .element = Element::WATER, .effect = CATCHING_UP, .power = 2};
Card card25{.number = 25, .element = Element::WIND, .effect = GOLD_UP, .power = 1};
Card card26{.number = 26, .element = Element::WIND, .effect = GOLD_UP, .power = 2};
Card card27{.number = 27, .element = Element::ICE, .effect = CATCHING_UP, .power = 2};
Card card28{.number = 28, .element = Element::BOMB, .effect = POWER_UP, .power = 1};
Card card29{.number = 29, .element = Element::BOMB, .effect = POWER_UP, .power = 3};
Card card30{.number = 30, .element = Element::WATER, .effect = MAX_SP_UP, .power = 1};
Card card31{.number = 31, .element = Element::WATER, .effect = MAX_SP_UP, .power = 2};
Card card32{.number = 32, .element = Element::WATER, .effect = MAX_SP_UP, .power = 3};
Card card33{.number = 33, .element = Element::WATER, .effect = GOLD_UP, .power = 2};
Card card34{.number = 34, .element = Element::THUNDER, .effect = POWER_UP, .power = 1};
Card card35{.number = 35, .element = Element::THUNDER, .effect = POWER_UP, .power = 2};
Card card36{.number = 36, .element = Element::THUNDER, .effect = POWER_UP, .power = 3};
Card card37{.number = 37, .element = Element::THUNDER, .effect = GOLD_UP, .power = 3};
Card card38{.number = 38, .element = Element::DARK, .effect = GOLD_UP, .power = 2};
// Completes the ice ladder begun by `card39`; its middle step, power 2, is `card12`. The page
// follows the table below, where 12 comes before 39 and 40.
Card card39{.number = 39, .element = Element::ICE, .effect = MAX_SP_UP, .power = 1};
Card card40{.number = 40, .element = Element::ICE, .effect = MAX_SP_UP, .power = 3};
Card card41{.number = 41, .element = Element::HOLY, .effect = CATCHING_UP, .power = 2};
Card card42{.number = 42, .element = Element::HOLY, .effect = CATCHING_UP, .power = 2};
Card card43{.number = 43, .element = Element::DARK, .effect = MAX_SP_UP, .power = 2};
Card card44{.number = 44, .element = Element::WIND, .effect = CATCHING_UP, .power = 2};
Card card45{.number = 45, .element = Element::FIRE, .effect = GOLD_UP, .power = 2};
Card card46{.number = 46, .element = Element::THUNDER, .effect = MAX_SP_UP, .power = 2};
Card card47{.number = 47, .element = Element::BOMB, .effect = MAX_SP_UP, .power = 2};
Card card48{.number = 48, .element = Element::HOLY, .effect = MAX_SP_UP, .power = 1};
Card card49{.number = 49, .element = Element::HOLY, .effect = MAX_SP_UP, .power = 2};
Card card50{.number = 50, .element = Element::HOLY, .effect = MAX_SP_UP, .power = 3};

// The order of the card page, grouped by effect; a new card goes after these.
constexpr Card* const kAllCards[] = {
    &card1, &card2, &card3, &card21, &card22, &card23, &card30, &card31, &card32, &card46, &card11, &card12, &card13,
    &card39, &card40, &card43, &card47, &card48, &card49, &card50, &card4, &card5, &card9, &card10, &card8, &card14,
    &card15, &card16, &card6, &card7, &card28, &card29, &card34, &card35, &card36, &card24, &card27, &card44, &card41,
    &card42, &card38, &card19, &card20, &card25, &card26, &card37, &card33, &card45, &card17, &card18,
};
// The key is `number`, not the place: `card21` is fourth on the page and still has the number 21.
// `constinit` makes the compiler reject the catalogue if it would need building at run time, so
// static objects of other source files can rely on it during their own start-up.
constinit const Catalogue<Card, &Card::number> ALL_CARDS{kAllCards};
// Starts from an empty table, so the page order above plays no part in it.
constinit const Catalogue<Card, &Card::number> BY_NUMBER{{}};

}  // namespace vm::Cards
