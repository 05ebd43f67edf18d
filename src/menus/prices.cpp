/*
 * Works out what an item costs now and what a shop pays for it, and shortens a price for a badge.
 */
#include "menus/prices.h"

#include <cmath>

#include <fmt/format.h>

#include "items/item.h"
#include "shell/constants.h"
#include "widgets/gui.h"

namespace vm {

double priceOf(const Item& item) {
    // Each purchase counted doubles the cost: 50 with three purchases gives 50 * 8 = 400.
    return std::ldexp(item.cost, item.purchased);
}

double resaleValue(const Item& item, int quantity) {
    return std::floor(quantity * priceOf(item) * Constants::SELL_RATE);
}

std::string priceTag(double price) {
    if (price >= 1e6) return GUI::formatNumber(price / 1e6) + "M";
    return price >= 1e4 ? fmt::format("{}K", price / 1000) : fmt::format("{}", price);
}

}  // namespace vm
