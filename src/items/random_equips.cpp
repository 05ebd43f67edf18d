/*
 * Stocks the first equipment shop and dresses the heroes anew, drawing each piece by a walk
 * through its type that the save's seed steers. The shop is filled first, because the heroes'
 * draws pass over its stock. Every draw sees what the earlier ones have put in the shop, and those
 * for the heroes also see what is owned or worn by then. Without `Options::altEquipLocations`
 * nothing is touched.
 */
#include <algorithm>
#include <cstdint>

#include "battle/players.h"
#include "items/equips.h"
#include "progress/save_data.h"
#include "runtime/numbers.h"
#include "shell/options.h"

namespace vm {

namespace {

struct ShopSlot {
    EquipType type;
    int price;
};

using enum EquipType;

constexpr ShopSlot kRandomShop[] = {
    {HAT_MALE, 800},     {HAT_FEMALE, 800},     {ARMOR_MALE, 800}, {ARMOR_FEMALE, 800}, {FLAIR, 1000},
    {SWORD, 1000},       {STAFF, 1000},         {GUN, 8000},       {BOW, 8000},         {TOYS, 8000},
    {HAT_MALE, 4000},    {HAT_FEMALE, 4000},    {HAT_MALE, 12000}, {HAT_FEMALE, 12000}, {FLAIR, 12000},
    {SWORD, 60000},      {STAFF, 60000},        {BOW, 60000},      {TOYS, 60000},       {FLAIR, 30000},
    {ARMOR_MALE, 30000}, {ARMOR_FEMALE, 30000},
};

bool wornAsGear(const Equip* piece) {
    return std::ranges::any_of(Players::PLAYERS, [piece](const Player* hero) {
        return hero->weapon == piece || hero->hat == piece || hero->armor == piece;
    });
}

// A hero keeps what he wears when nothing else of its type is free.
void redraw(Ptr<Equip>& slot) {
    // The piece in the slot counts as worn, so the draw cannot return it. Once replaced, it may go
    // to a later hero.
    if (Equip* drawn = Equip::getRandomEquip(slot->type)) slot = drawn;
}

}  // namespace

bool Equip::inStore(const Equip& piece) {
    return std::ranges::find(Equips::EQUIP_SHOP_1, &piece) != Equips::EQUIP_SHOP_1.end();
}

Equip* Equip::getRandomEquip(Type type, bool forShop) {
    // The shop's walk passes over its own stock only, so that it is the same on every load whatever has been bought.
    const auto passedOver = [forShop](const Equip* piece) {
        return inStore(*piece) || (!forShop && (piece->owned || wornAsGear(piece)));
    };
    const Equips::List pieces = Equips::ofType(type);
    // An empty list also ends here, which keeps the modulo below from dividing by zero.
    if (std::ranges::all_of(pieces, [&](const Equip* piece) { return piece->owned || passedOver(piece); })) {
        return nullptr;
    }

    // The step shrinks to 0, after which the walk visits every piece in turn.
    const std::string_view typeKey = keyOf(type);
    std::int64_t step = std::int64_t{std::max(SaveData::seed, 0)} + typeKey[1] + typeKey[2];
    std::int64_t position = 0;
    do {
        // With 21 pieces and a step of 10, the walk first lands on (0 + 10 + 1) % 21 = 11; the
        // step drops to 9, and the next place is (11 + 9 + 1) % 21 = 0.
        position = (position + step + 1) % std::ssize(pieces);
        step = toInt<std::int64_t>(static_cast<double>(step) / 1.1);
    } while (passedOver(pieces[position]));
    return pieces[position];
}

void Equips::initRandomEquips() {
    if (!Options::altEquipLocations) return;

    // `inStore` searches this list, so it must be empty before the first draw and grow after each,
    // or two slots could hold the same piece.
    EQUIP_SHOP_1.clear();
    for (const ShopSlot& slot : kRandomShop) {
        Equip* piece = Equip::getRandomEquip(slot.type, true);
        if (piece) piece->cost = slot.price;
        EQUIP_SHOP_1.push_back(piece);
    }

    for (Player* hero : Players::PLAYERS) {
        // An owned weapon stands for the whole outfit: this hero's armour and hat stay too.
        if (hero->weapon->owned) continue;
        redraw(hero->weapon);
        redraw(hero->armor);
        redraw(hero->hat);
    }
    Player& first = *Players::player1;
    first.weapon->owned = first.armor->owned = first.hat->owned = true;
    first.setEquipGraphics();
}

}  // namespace vm
