#pragma once

#include <span>

#include <array>
#include <string_view>

#include "items/card.h"
#include "runtime/catalogue.h"

// The fifty trading cards and the perks of those that the party holds.
namespace vm::Cards {

using enum Card::Effect;

extern Card card1, card2, card3, card4, card5, card6, card7, card8, card9, card10, card11, card12, card13, card14,
    card15, card16, card17, card18, card19, card20, card21, card22, card23, card24, card25, card26, card27, card28,
    card29, card30, card31, card32, card33, card34, card35, card36, card37, card38, card39, card40, card41, card42,
    card43, card44, card45, card46, card47, card48, card49, card50;

// The order of the card page, grouped by effect.
extern const Catalogue<Card, &Card::number> ALL_CARDS;

// By number, the order of a save: card n at place n - 1.
extern const Catalogue<Card, &Card::number> BY_NUMBER;

// The totals as of the last calculatePerks: maximum SP, then percent on summons, gold and catching.
inline int spBoost = 0;
inline int powerBoost = 0;
inline int goldBoost = 0;
inline int catchingBoost = 0;
inline int cardCount = 0;

// Finds a card by its key ("card7"); null if there is none.
Card* find(std::string_view key);

// Takes away every card and its perk.
void init();

// Adds up the perks of the held cards, renews the maximum SP and awards the collectors' medals.
void calculatePerks();

}  // namespace vm::Cards
