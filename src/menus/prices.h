#pragma once

#include <string>

namespace vm {

struct Item;

// Prices are reals holding whole numbers, because that of a stat food doubles without end.
double priceOf(const Item& item);

// What a shop pays for some units; only the total is rounded down.
double resaleValue(const Item& item, int quantity);

// A price short enough for an icon's badge: "950", "12.5K", "2M".
std::string priceTag(double price);

}  // namespace vm
