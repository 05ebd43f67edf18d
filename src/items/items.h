#pragma once

#include <span>
#include <string_view>

#include "items/item.h"
#include "runtime/catalogue.h"

// The catalogue of items, which is also the party's inventory.
namespace vm::Items {

// Battle foods.
extern Item pumpkin, pineapple, watermelon, dragonfruit, raspberries, blueberries, cloudberries, garlic, banana,
    pretzel, apple, cupcake, beer, cola, bru, energy, coffee, espresso, chili, orangejuice, crisps, chips, burger,
    pizza;

// Materials that can be thrown in battle.
extern Item snowball, brick, shuriken, bomb;

// Stat foods, four for each hero.
extern Item bacon, beef, chicken, egg, poptart, donut, cake, lollipop, bread, potato, pill, mushroom, turnip, grapes,
    mint, nut, sushi, riceball, yoghurt, milk;

// Materials.
extern Item wool, turd, seashell, cactus, iron, feather, flower, spring, wood, herb, pipe, tape, geode, root, powder,
    glass, fur, butterflywing, gems, ice, water, buckle, steel, magma, floppy, silk, gear, plastic, amber, leather,
    virus, claw, rune2, spike, silver, satin, ruby, topaz, sapphire, emerald, gold, rune, cpu, kevlar, opal, lego,
    moonpearl, scales, gamechild, titanium, diamond, darkmatter, plutonium, grail, mythril, starfragment;

// Key items.
extern Item scouter, oldboots, magneticboots, leafyboots, spikedboots, thermalboots, wingedboots, rubberboots, hammer,
    bighammer, axe, shovel, stepladder, raft, candle, fishingrod, map, map2, woodenkey, coralkey, topazkey, copperkey,
    goldkey, diamondkey, flute, ocarina, starball, musicCD, stick, plank, panties, stonehead, earthenware, newspaper,
    magazine, mail, popcorn, keycard, keycard2, emptybottle, milkbottle, lavabottle, waterbottle, darkbottle,
    holybottle, sunglasses, glasses, sock1, sock2, headband, battery, poop, cookie, chocolate, earthorb, windorb,
    fireorb, waterorb, greenjewel, bluejewel, redjewel, halloweencandy, candycane, valentine, easteregg;

extern Item tomato;

using List = std::span<Item* const>;

// Every item, in the order of the save format: the four pages in a row, then what is on none, the throwables standing
// twice (in FOOD_LIST and in CRAFT_LIST).
extern const Catalogue<Item> ALL_ITEMS;

// The pages, in the order of the menus.
extern const Catalogue<Item> FOOD_LIST, STAT_LIST, CRAFT_LIST, KEY_LIST;

// FOOD_LIST without the throwables.
extern const Catalogue<Item> FOOD_SORTED;

// What the shops sell. The purchase counts of RARE_FOOD_SHOP are saved in its order.
extern const List FOOD_SHOP, ITEM_SHOP_1, ITEM_SHOP_2, RARE_FOOD_SHOP_SHORT;
extern const Catalogue<Item>&ITEM_SHOP_3, &RARE_FOOD_SHOP;

// Finds an item by its key or its icon number; null if there is none.
Item* find(std::string_view key);
Item* findByIcon(int icon);

// Empties the inventory and hands out the starting kit, unless a new game plus is about to begin.
void init();

// Takes away the tools and quest objects that a new game plus has the party earn again.
void resetKeyItems();

}  // namespace vm::Items
