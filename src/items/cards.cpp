/*
 * Turns the cards held into the party's perks and medals. The quantities are the source and the
 * totals are derived from them, so the perks have to be calculated again after a quantity changes.
 * Resetting the cards only redoes the sums, without touching the battle's SP or the medals.
 */
#include "items/cards.h"

#include <algorithm>

#include "battle/battle.h"
#include "progress/medals.h"
#include "text/set_strings.h"

namespace vm {

namespace {

void addUpPerks() {
    using namespace Cards;
    spBoost = powerBoost = goldBoost = catchingBoost = cardCount = 0;
    // In the order of `Card::Effect`, whose value is the index; `at` throws if the two ever differ
    // in length.
    const std::array totals{&spBoost, &powerBoost, &goldBoost, &catchingBoost};
    for (const Card* card : BY_NUMBER) {
        // Copies do not add up: three copies of a card with power 5 add 5 and count as one card.
        if (card->quantity == 0) continue;
        ++cardCount;
        *totals.at(static_cast<std::size_t>(card->effect)) += card->power;
    }
}

}  // namespace

std::string_view Card::effectKey() const {
    // Must keep the order of `Effect` too.
    constexpr std::array<std::string_view, 4> kKeys{"sp", "power", "gold", "catching"};
    return kKeys.at(static_cast<std::size_t>(effect));
}

// Gives null if no card has this key.
Card* Cards::find(std::string_view key) {
    const auto found = std::ranges::find(BY_NUMBER, key, &Card::key);
    return found == BY_NUMBER.end() ? nullptr : *found;
}

void Cards::init() {
    for (Card* card : BY_NUMBER) card->quantity = 0;
    addUpPerks();
}

void Cards::calculatePerks() {
    // Comes first, so that the SP and the medals below work with fresh totals.
    addUpPerks();
    Battle::calculateSP();
    for (Medal* medal : {&Medals::tradingCards, &Medals::cardShark}) {
        // The medal's `value` is the number of different cards needed. A medal already earned
        // passes this test again on each call.
        if (cardCount >= medal->value) Medals::unlock(*medal);
    }
}

void SetStrings::setCardStrings() {
    const TextTable& table = getCardsFile();
    for (Card* card : Cards::ALL_CARDS) {
        card->name = table.name(card->SID);
        card->description = table.description(card->SID);
    }
}

}  // namespace vm
