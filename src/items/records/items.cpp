/*
 * Defines the game's items as mutable global records, then lines up their addresses in one table,
 * kAll, whose order stands for their identity in saves. The page catalogues and two of the item
 * shops are cut from that table by a fixed start and length, so its grouping (28 foods and
 * throwables, 20 stat foods, 60 materials, 65 key items, 1 item on no page) and the numbers in the
 * slices must agree. Two shops whose stock is not contiguous there have pointer tables of their
 * own. A field that a record leaves out keeps the default of Item.
 */
#include "items/items.h"

namespace vm::Items {

using enum TargetKind;

// Battle foods, then the four things to throw.

Item pumpkin{
    .key = "pumpkin", .page = Item::FOOD, .icon = 523, .type = Item::HP, .target = ONE_ALLY, .power = 300, .subPower = 20, .cost = 30,
};
// Among the four single-ally HP foods, cost climbs faster than power: pumpkin asks 30 for 300, or
// 0.1 a point, pineapple 0.16, and dragonfruit 6000 for 10000, or 0.6.
Item pineapple{
    .key = "pineapple", .page = Item::FOOD, .icon = 524, .type = Item::HP, .target = ONE_ALLY, .power = 1000, .subPower = 40, .cost = 160,
};
// Standard C++ takes designated initializers only in the order the members are declared, so a
// field added to a record has to be slotted in: .key, .page, .icon, .type, .target, .power,
// .subPower, .stuffing, .cost, with .SID right after .key.
Item watermelon{
    .key = "watermelon", .page = Item::FOOD, .icon = 525, .type = Item::HP, .target = ONE_ALLY, .power = 3000, .subPower = 60, .cost = 700,
};
Item dragonfruit{
    .key = "dragonfruit", .page = Item::FOOD, .icon = 526, .type = Item::HP, .target = ONE_ALLY, .power = 10000, .subPower = 80,
    .cost = 6000,
};
Item raspberries{
    .key = "raspberries", .page = Item::FOOD, .icon = 527, .type = Item::HP, .target = ALL_ALLY, .power = 200, .subPower = 20, .cost = 250,
};
// The same power as pineapple at ten times the cost, 1600 against 160, with ALL_ALLY in place of
// ONE_ALLY and a subPower of 30 instead of 40.
Item blueberries{
    .key = "blueberries", .page = Item::FOOD, .icon = 528, .type = Item::HP, .target = ALL_ALLY, .power = 1000, .subPower = 30,
    .cost = 1600,
};
Item cloudberries{
    .key = "cloudberries", .page = Item::FOOD, .icon = 529, .type = Item::HP, .target = ALL_ALLY, .power = 6000, .subPower = 40,
    .cost = 8000,
};
// No power is written, so the record carries no amount of its own; chili is the other MISC food
// set up this way.
Item garlic{.key = "garlic", .page = Item::FOOD, .icon = 545, .type = Item::MISC, .target = ONE_ALLY, .cost = 20};
// The numbers and cost match pumpkin exactly, and the type is what separates the two. Code that
// selects on Item::HP passes over this one in spite of its power of 300.
Item banana{
    .key = "banana", .page = Item::FOOD, .icon = 522, .type = Item::MISC, .target = ONE_ALLY, .power = 300, .subPower = 20, .cost = 30,
};
Item pretzel{
    .key = "pretzel", .page = Item::FOOD, .icon = 534, .type = Item::MISC, .target = ALL_ALLY, .power = 1, .stuffing = 2, .cost = 4000,
};
Item apple{
    .key = "apple", .page = Item::FOOD, .icon = 521, .type = Item::COOLDOWN, .target = ONE_ALLY, .power = 1, .subPower = 1, .cost = 100,
};
// Twice the power and subPower of apple for ten times the cost, plus a stuffing of 3. Six foods
// set stuffing: pretzel, cupcake, crisps, chips, burger and pizza.
Item cupcake{
    .key = "cupcake", .page = Item::FOOD, .icon = 567, .type = Item::COOLDOWN, .target = ONE_ALLY, .power = 2, .subPower = 2,
    .stuffing = 3, .cost = 1000,
};
// Beer, cola, bru and energy have the same target, power and cost and name no type. Only key and
// icon tell them apart, so code that treats them differently has to go by which item it holds, not
// by these numbers.
Item beer{.key = "beer", .page = Item::FOOD, .icon = 541, .target = ONE_ALLY, .power = 60, .cost = 400};
Item cola{.key = "cola", .page = Item::FOOD, .icon = 542, .target = ONE_ALLY, .power = 60, .cost = 400};
Item bru{.key = "bru", .page = Item::FOOD, .icon = 539, .target = ONE_ALLY, .power = 60, .cost = 400};
Item energy{.key = "energy", .page = Item::FOOD, .icon = 540, .target = ONE_ALLY, .power = 60, .cost = 400};
// This and espresso are the two foods aimed at DEAD_ALLY. Espresso costs twice as much, has 110
// power against 30 and adds a subPower, but kFoodShop stocks only this one.
Item coffee{.key = "coffee", .page = Item::FOOD, .icon = 548, .target = DEAD_ALLY, .power = 30, .cost = 500};
Item espresso{.key = "espresso", .page = Item::FOOD, .icon = 549, .target = DEAD_ALLY, .power = 110, .subPower = 50, .cost = 1000};
Item chili{.key = "chili", .page = Item::FOOD, .icon = 532, .type = Item::MISC, .target = ONE_ALLY, .cost = 50000};
// The key repeats the variable's name, as it does throughout these records, while the SID here is
// a different string. The two can't be swapped in a lookup.
Item orangejuice{.key = "orangejuice", .SID = "oj", .page = Item::FOOD, .icon = 544, .target = ONE_ALLY, .power = 100, .cost = 500};
// Only subPower is set here, and chips does the same although its type is HP. Code that reads
// these records can't take a written power for granted.
Item crisps{
    .key = "crisps", .page = Item::FOOD, .icon = 535, .type = Item::COOLDOWN, .target = ALL_ALLY, .subPower = 1, .stuffing = 1,
    .cost = 3000,
};
Item chips{
    .key = "chips", .page = Item::FOOD, .icon = 536, .type = Item::HP, .target = ALL_ALLY, .subPower = 60, .stuffing = 2, .cost = 10000,
};
// The power is about a hundred times that of dragonfruit, the strongest plain HP food at 10000,
// while subPower 3 is on the small scale of the COOLDOWN foods, where apple has 1 and cupcake 2.
Item burger{
    .key = "burger", .page = Item::FOOD, .icon = 537, .type = Item::HP_COOLDOWN, .target = ONE_ALLY, .power = 999999, .subPower = 3,
    .stuffing = 3, .cost = 10000,
};
// Burger's numbers with ALL_ALLY and five times the cost. It is missing from kFoodShop but stands
// in kAll at index 23, the last food before the throwables.
Item pizza{
    .key = "pizza", .page = Item::FOOD, .icon = 538, .type = Item::HP_COOLDOWN, .target = ALL_ALLY, .power = 999999, .subPower = 3,
    .stuffing = 3, .cost = 50000,
};
// The four throwables are on the CRAFT page yet have a target, and that pair of facts lets them
// pass the tests of both FOOD_LIST and CRAFT_LIST. To appear in both slices they stand twice in
// kAll: at 24 to 27, and again at 48, 50, 55 and 60 among the materials.
Item snowball{.key = "snowball", .page = Item::CRAFT, .icon = 589, .target = ONE_ENEMY, .cost = 20};
Item brick{.key = "brick", .page = Item::CRAFT, .icon = 619, .target = ONE_ENEMY, .cost = 40};
Item shuriken{.key = "shuriken", .page = Item::CRAFT, .icon = 583, .target = ONE_ENEMY, .cost = 250};
Item bomb{.key = "bomb", .page = Item::CRAFT, .icon = 614, .target = ONE_ENEMY, .cost = 400};

// Foods that raise one hero's stats for good.

Item bacon{.key = "bacon", .page = Item::STAT, .icon = 557, .type = Item::PHYSICAL_BOOST, .heroNo = 1, .cost = 1000};
// Each hero has four of these foods, in the order physical, magic, dexterity, health, and kAll
// keeps that order from index 28. The index is 28 + 4 * (heroNo - 1) + the stat's place: pill, for
// hero 3 and the third stat, is at 28 + 8 + 2 = 38.
Item beef{.key = "beef", .page = Item::STAT, .icon = 558, .type = Item::MAGIC_BOOST, .heroNo = 1, .cost = 1000};
Item chicken{.key = "chicken", .page = Item::STAT, .icon = 559, .type = Item::DEXTERITY_BOOST, .heroNo = 1, .cost = 1000};
Item egg{.key = "egg", .page = Item::STAT, .icon = 560, .type = Item::HEALTH_BOOST, .heroNo = 1, .cost = 1000};
Item poptart{.key = "poptart", .page = Item::STAT, .icon = 563, .type = Item::PHYSICAL_BOOST, .heroNo = 2, .cost = 1000};
Item donut{.key = "donut", .page = Item::STAT, .icon = 564, .type = Item::MAGIC_BOOST, .heroNo = 2, .cost = 1000};
Item cake{.key = "cake", .page = Item::STAT, .icon = 565, .type = Item::DEXTERITY_BOOST, .heroNo = 2, .cost = 1000};
Item lollipop{.key = "lollipop", .page = Item::STAT, .icon = 566, .type = Item::HEALTH_BOOST, .heroNo = 2, .cost = 1000};
Item bread{.key = "bread", .page = Item::STAT, .icon = 553, .type = Item::PHYSICAL_BOOST, .heroNo = 3, .cost = 1000};
Item potato{.key = "potato", .page = Item::STAT, .icon = 554, .type = Item::MAGIC_BOOST, .heroNo = 3, .cost = 1000};
Item pill{.key = "pill", .page = Item::STAT, .icon = 550, .type = Item::DEXTERITY_BOOST, .heroNo = 3, .cost = 1000};
Item mushroom{.key = "mushroom", .page = Item::STAT, .icon = 555, .type = Item::HEALTH_BOOST, .heroNo = 3, .cost = 1000};
Item turnip{.key = "turnip", .page = Item::STAT, .icon = 556, .type = Item::PHYSICAL_BOOST, .heroNo = 4, .cost = 1000};
Item grapes{.key = "grapes", .page = Item::STAT, .icon = 530, .type = Item::MAGIC_BOOST, .heroNo = 4, .cost = 1000};
Item mint{.key = "mint", .page = Item::STAT, .icon = 546, .type = Item::DEXTERITY_BOOST, .heroNo = 4, .cost = 1000};
Item nut{.key = "nut", .page = Item::STAT, .icon = 562, .type = Item::HEALTH_BOOST, .heroNo = 4, .cost = 1000};
Item sushi{.key = "sushi", .page = Item::STAT, .icon = 551, .type = Item::PHYSICAL_BOOST, .heroNo = 5, .cost = 1000};
Item riceball{.key = "riceball", .page = Item::STAT, .icon = 552, .type = Item::MAGIC_BOOST, .heroNo = 5, .cost = 1000};
Item yoghurt{.key = "yoghurt", .page = Item::STAT, .icon = 547, .type = Item::DEXTERITY_BOOST, .heroNo = 5, .cost = 1000};
Item milk{.key = "milk", .page = Item::STAT, .icon = 543, .type = Item::HEALTH_BOOST, .heroNo = 5, .cost = 1000};

// Materials, cheapest first.

Item wool{.key = "wool", .page = Item::CRAFT, .icon = 621, .cost = 30};
// Beware of the SIDs: this item has the key "turd" but the SID "earth", while the key item poop
// has the SID "turd". A search for "turd" finds a different item depending on which field it
// compares.
Item turd{.key = "turd", .SID = "earth", .page = Item::CRAFT, .icon = 640, .cost = 60};
Item seashell{.key = "seashell", .page = Item::CRAFT, .icon = 626, .cost = 130};
Item cactus{.key = "cactus", .page = Item::CRAFT, .icon = 596, .cost = 170};
Item iron{.key = "iron", .page = Item::CRAFT, .icon = 612, .cost = 200};
Item feather{.key = "feather", .page = Item::CRAFT, .icon = 586, .cost = 270};
Item flower{.key = "flower", .page = Item::CRAFT, .icon = 622, .cost = 300};
Item spring{.key = "spring", .page = Item::CRAFT, .icon = 580, .cost = 330};
Item wood{.key = "wood", .page = Item::CRAFT, .icon = 609, .cost = 360};
Item herb{.key = "herb", .page = Item::CRAFT, .icon = 597, .cost = 420};
Item pipe{.key = "pipe", .page = Item::CRAFT, .icon = 628, .cost = 480};
Item tape{.key = "tape", .page = Item::CRAFT, .icon = 592, .cost = 500};
Item geode{.key = "geode", .page = Item::CRAFT, .icon = 595, .cost = 600};
Item root{.key = "root", .page = Item::CRAFT, .icon = 608, .cost = 650};
Item powder{.key = "powder", .page = Item::CRAFT, .icon = 611, .cost = 800};
Item glass{.key = "glass", .page = Item::CRAFT, .icon = 630, .cost = 900};
Item fur{.key = "fur", .page = Item::CRAFT, .icon = 607, .cost = 950};
Item butterflywing{.key = "butterflywing", .SID = "wing", .page = Item::CRAFT, .icon = 605, .cost = 980};
Item gems{.key = "gems", .page = Item::CRAFT, .icon = 632, .cost = 1000};
Item ice{.key = "ice", .page = Item::CRAFT, .icon = 600, .cost = 1100};
Item water{.key = "water", .page = Item::CRAFT, .icon = 601, .cost = 1200};
Item buckle{.key = "buckle", .page = Item::CRAFT, .icon = 635, .cost = 1300};
// ITEM_SHOP_1 ends with this item, the 27th of the materials slice, so its stock runs from 20 to
// 1400 in cost. Changing a cost here does not move the item: the shops follow the order of kAll.
Item steel{.key = "steel", .page = Item::CRAFT, .icon = 581, .cost = 1400};
Item magma{.key = "magma", .page = Item::CRAFT, .icon = 606, .cost = 1800};
Item floppy{.key = "floppy", .page = Item::CRAFT, .icon = 590, .cost = 2000};
Item silk{.key = "silk", .page = Item::CRAFT, .icon = 623, .cost = 2100};
Item gear{.key = "gear", .page = Item::CRAFT, .icon = 625, .cost = 2300};
Item plastic{.key = "plastic", .page = Item::CRAFT, .icon = 603, .cost = 2500};
Item amber{.key = "amber", .page = Item::CRAFT, .icon = 633, .cost = 2700};
Item leather{.key = "leather", .page = Item::CRAFT, .icon = 627, .cost = 3000};
Item virus{.key = "virus", .page = Item::CRAFT, .icon = 598, .cost = 3200};
Item claw{.key = "claw", .page = Item::CRAFT, .icon = 624, .cost = 3500};
// Cheaper than rune despite the 2 in its name: 4000 against 20000. The hat recipes use both.
Item rune2{.key = "rune2", .page = Item::CRAFT, .icon = 591, .cost = 4000};
Item spike{.key = "spike", .page = Item::CRAFT, .icon = 587, .cost = 4500};
Item silver{.key = "silver", .page = Item::CRAFT, .icon = 585, .cost = 5000};
Item satin{.key = "satin", .page = Item::CRAFT, .icon = 604, .cost = 6000};
Item ruby{.key = "ruby", .page = Item::CRAFT, .icon = 616, .cost = 6600};
Item topaz{.key = "topaz", .page = Item::CRAFT, .icon = 637, .cost = 7700};
Item sapphire{.key = "sapphire", .page = Item::CRAFT, .icon = 602, .cost = 8800};
// The last entry of ITEM_SHOP_2, at place 44 of the materials slice. Gold, the next one at 12000,
// is first sold in ITEM_SHOP_3.
Item emerald{.key = "emerald", .page = Item::CRAFT, .icon = 599, .cost = 9900};
Item gold{.key = "gold", .page = Item::CRAFT, .icon = 638, .cost = 12000};
Item rune{.key = "rune", .page = Item::CRAFT, .icon = 613, .cost = 20000};
Item cpu{.key = "cpu", .page = Item::CRAFT, .icon = 610, .cost = 22000};
Item kevlar{.key = "kevlar", .page = Item::CRAFT, .icon = 634, .cost = 25000};
Item opal{.key = "opal", .page = Item::CRAFT, .icon = 631, .cost = 30000};
Item lego{.key = "lego", .page = Item::CRAFT, .icon = 617, .cost = 40000};
Item moonpearl{.key = "moonpearl", .page = Item::CRAFT, .icon = 588, .cost = 48000};
Item scales{.key = "scales", .page = Item::CRAFT, .icon = 618, .cost = 56000};
Item gamechild{.key = "gamechild", .page = Item::CRAFT, .icon = 594, .cost = 76000};
Item titanium{.key = "titanium", .page = Item::CRAFT, .icon = 593, .cost = 80000};
Item diamond{.key = "diamond", .page = Item::CRAFT, .icon = 584, .cost = 92000};
Item darkmatter{.key = "darkmatter", .page = Item::CRAFT, .icon = 615, .cost = 100000};
Item plutonium{.key = "plutonium", .page = Item::CRAFT, .icon = 582, .cost = 104000};
Item grail{.key = "grail", .page = Item::CRAFT, .icon = 639, .cost = 112000};
Item mythril{.key = "mythril", .page = Item::CRAFT, .icon = 620, .cost = 120000};
Item starfragment{.key = "starfragment", .page = Item::CRAFT, .icon = 636, .cost = 124000};

// Key items.

Item scouter{.key = "scouter", .page = Item::KEY, .icon = 695};
// Key items write no cost, target or type; key, page and icon are the whole record, apart from the
// SID of poop.
Item oldboots{.key = "oldboots", .page = Item::KEY, .icon = 645};
Item magneticboots{.key = "magneticboots", .page = Item::KEY, .icon = 650};
Item leafyboots{.key = "leafyboots", .page = Item::KEY, .icon = 648};
Item spikedboots{.key = "spikedboots", .page = Item::KEY, .icon = 647};
Item thermalboots{.key = "thermalboots", .page = Item::KEY, .icon = 646};
Item wingedboots{.key = "wingedboots", .page = Item::KEY, .icon = 649};
Item rubberboots{.key = "rubberboots", .page = Item::KEY, .icon = 651};
Item hammer{.key = "hammer", .page = Item::KEY, .icon = 662};
Item bighammer{.key = "bighammer", .page = Item::KEY, .icon = 663};
Item axe{.key = "axe", .page = Item::KEY, .icon = 660};
Item shovel{.key = "shovel", .page = Item::KEY, .icon = 658};
Item stepladder{.key = "stepladder", .page = Item::KEY, .icon = 700};
Item raft{.key = "raft", .page = Item::KEY, .icon = 657};
Item candle{.key = "candle", .page = Item::KEY, .icon = 659};
Item fishingrod{.key = "fishingrod", .page = Item::KEY, .icon = 661};
Item map{.key = "map", .page = Item::KEY, .icon = 671};
Item map2{.key = "map2", .page = Item::KEY, .icon = 672};
Item woodenkey{.key = "woodenkey", .page = Item::KEY, .icon = 679};
Item coralkey{.key = "coralkey", .page = Item::KEY, .icon = 677};
Item topazkey{.key = "topazkey", .page = Item::KEY, .icon = 676};
Item copperkey{.key = "copperkey", .page = Item::KEY, .icon = 675};
Item goldkey{.key = "goldkey", .page = Item::KEY, .icon = 678};
Item diamondkey{.key = "diamondkey", .page = Item::KEY, .icon = 680};
Item flute{.key = "flute", .page = Item::KEY, .icon = 652};
Item ocarina{.key = "ocarina", .page = Item::KEY, .icon = 653};
Item starball{.key = "starball", .page = Item::KEY, .icon = 703};
Item musicCD{.key = "musicCD", .page = Item::KEY, .icon = 654};
Item stick{.key = "stick", .page = Item::KEY, .icon = 655};
Item plank{.key = "plank", .page = Item::KEY, .icon = 656};
Item panties{.key = "panties", .page = Item::KEY, .icon = 664};
Item stonehead{.key = "stonehead", .page = Item::KEY, .icon = 665};
Item earthenware{.key = "earthenware", .page = Item::KEY, .icon = 666};
Item newspaper{.key = "newspaper", .page = Item::KEY, .icon = 667};
Item magazine{.key = "magazine", .page = Item::KEY, .icon = 668};
Item mail{.key = "mail", .page = Item::KEY, .icon = 669};
// On the KEY page in spite of its name, like cookie and chocolate further down, so the page tests
// of the food lists turn it away.
Item popcorn{.key = "popcorn", .page = Item::KEY, .icon = 533};
Item keycard{.key = "keycard", .page = Item::KEY, .icon = 673};
Item keycard2{.key = "keycard2", .page = Item::KEY, .icon = 674};
Item emptybottle{.key = "emptybottle", .page = Item::KEY, .icon = 685};
Item milkbottle{.key = "milkbottle", .page = Item::KEY, .icon = 686};
Item lavabottle{.key = "lavabottle", .page = Item::KEY, .icon = 688};
Item waterbottle{.key = "waterbottle", .page = Item::KEY, .icon = 687};
Item darkbottle{.key = "darkbottle", .page = Item::KEY, .icon = 689};
Item holybottle{.key = "holybottle", .page = Item::KEY, .icon = 690};
Item sunglasses{.key = "sunglasses", .page = Item::KEY, .icon = 696};
Item glasses{.key = "glasses", .page = Item::KEY, .icon = 697};
Item sock1{.key = "sock1", .page = Item::KEY, .icon = 701};
Item sock2{.key = "sock2", .page = Item::KEY, .icon = 702};
// An Equip in vm::Equips has the same variable name and the same key. They are separate objects,
// so the key alone does not say which of the two is meant.
Item headband{.key = "headband", .page = Item::KEY, .icon = 698};
Item battery{.key = "battery", .page = Item::KEY, .icon = 691};
Item poop{.key = "poop", .SID = "turd", .page = Item::KEY, .icon = 629};
Item cookie{.key = "cookie", .page = Item::KEY, .icon = 568};
Item chocolate{.key = "chocolate", .page = Item::KEY, .icon = 561};
Item earthorb{.key = "earthorb", .page = Item::KEY, .icon = 681};
Item windorb{.key = "windorb", .page = Item::KEY, .icon = 682};
Item fireorb{.key = "fireorb", .page = Item::KEY, .icon = 684};
Item waterorb{.key = "waterorb", .page = Item::KEY, .icon = 683};
Item greenjewel{.key = "greenjewel", .page = Item::KEY, .icon = 692};
Item bluejewel{.key = "bluejewel", .page = Item::KEY, .icon = 693};
Item redjewel{.key = "redjewel", .page = Item::KEY, .icon = 694};
Item halloweencandy{.key = "halloweencandy", .page = Item::KEY, .icon = 570};
Item candycane{.key = "candycane", .page = Item::KEY, .icon = 569};
Item valentine{.key = "valentine", .page = Item::KEY, .icon = 571};
Item easteregg{.key = "easteregg", .page = Item::KEY, .icon = 572};

// Counted and saved, but shown on no page.
Item tomato{.key = "tomato", .icon = 531};

namespace {

// The save format: an item's place here is its place in every save ever made, so this table never changes but to grow
// at its end. An item that it does not hold yet comes after it (runtime/catalogue.h).
constexpr Item* const kAll[] = {
    // Foods and throwables.
    &pumpkin, &pineapple, &watermelon, &dragonfruit, &raspberries, &blueberries, &cloudberries, &garlic, &banana,
    &pretzel, &apple, &cupcake, &beer, &cola, &bru, &energy, &coffee, &espresso, &chili, &orangejuice, &crisps, &chips,
    &burger, &pizza, &snowball, &brick, &shuriken, &bomb,
    // Stat foods.
    &bacon, &beef, &chicken, &egg, &poptart, &donut, &cake, &lollipop, &bread, &potato, &pill, &mushroom, &turnip,
    &grapes, &mint, &nut, &sushi, &riceball, &yoghurt, &milk,
    // Materials.
    &snowball, &wool, &brick, &turd, &seashell, &cactus, &iron, &shuriken, &feather, &flower, &spring, &wood, &bomb,
    &herb, &pipe, &tape, &geode, &root, &powder, &glass, &fur, &butterflywing, &gems, &ice, &water, &buckle, &steel,
    &magma, &floppy, &silk, &gear, &plastic, &amber, &leather, &virus, &claw, &rune2, &spike, &silver, &satin, &ruby,
    &topaz, &sapphire, &emerald, &gold, &rune, &cpu, &kevlar, &opal, &lego, &moonpearl, &scales, &gamechild, &titanium,
    &diamond, &darkmatter, &plutonium, &grail, &mythril, &starfragment,
    // Key items.
    &scouter, &oldboots, &magneticboots, &leafyboots, &spikedboots, &thermalboots, &wingedboots, &rubberboots, &hammer,
    &bighammer, &axe, &shovel, &stepladder, &raft, &candle, &fishingrod, &map, &map2, &woodenkey, &coralkey, &topazkey,
    &copperkey, &goldkey, &diamondkey, &flute, &ocarina, &starball, &musicCD, &stick, &plank, &panties, &stonehead,
    &earthenware, &newspaper, &magazine, &mail, &popcorn, &keycard, &keycard2, &emptybottle, &milkbottle, &lavabottle,
    &waterbottle, &darkbottle, &holybottle, &sunglasses, &glasses, &sock1, &sock2, &headband, &battery, &poop, &cookie,
    &chocolate, &earthorb, &windorb, &fireorb, &waterorb, &greenjewel, &bluejewel, &redjewel, &halloweencandy,
    &candycane, &valentine, &easteregg,
    // On no page.
    &tomato,
};

// This needs its own table because espresso, chili, orangejuice and pizza are left out, and the
// first three sit between coffee and crisps in kAll. No single slice could skip them. The order
// here is free to change, since saves depend on kAll alone.
constexpr Item* const kFoodShop[] = {
    &pumpkin, &pineapple, &watermelon, &dragonfruit, &raspberries, &blueberries, &cloudberries, &garlic, &banana,
    &pretzel, &apple, &cupcake, &beer, &cola, &bru, &energy, &coffee, &crisps, &chips, &burger,
};

// Holds the stat foods of heroes 1, 2 and 5. Those of heroes 3 and 4 lie between them in kAll, at
// 36 to 43, which rules out a slice.
constexpr Item* const kShortRareFoodShop[] = {
    &bacon, &beef, &chicken, &egg, &poptart, &donut, &cake, &lollipop, &sushi, &riceball, &yoghurt, &milk,
};

}  // namespace

// The table has 174 entries for 170 items, because the four throwables are listed twice. A loop
// over it that counts or adds something up meets those four two times. With constinit, the
// catalogue is built at compile time and does not depend on the start-up order of other globals.
constinit const Catalogue<Item> ALL_ITEMS{kAll};
// The second half of the test is there for the throwables: their page is CRAFT, so a check for
// FOOD alone would reject the last four of the 28 entries. Asking for a target as well keeps out
// craft items that have NO_TARGET.
constinit const Catalogue<Item> FOOD_LIST{List(kAll).first(28), [](const Item& item) {
    return item.page == Item::FOOD || (item.page == Item::CRAFT && item.target != TargetKind::NO_TARGET);
}};
// Starts at 28, straight after the foods and throwables, and covers five heroes with four foods
// each.
constinit const Catalogue<Item> STAT_LIST{List(kAll).subspan(28, 20), [](const Item& item) {
    return item.page == Item::STAT;
}};
// Starts at 28 + 20 = 48. The 60 entries are 56 plain materials and the four throwables, mixed in
// by cost: snowball at 20 comes before wool at 30.
constinit const Catalogue<Item> CRAFT_LIST{List(kAll).subspan(48, 60), [](const Item& item) {
    return item.page == Item::CRAFT;
}};
// Starts at 48 + 60 = 108 and ends at 172, which leaves tomato, at 173, outside.
constinit const Catalogue<Item> KEY_LIST{List(kAll).subspan(108, 65), [](const Item& item) {
    return item.page == Item::KEY;
}};
// Stops after 24 entries, so the throwables of FOOD_LIST are not in it, and the test asks for the
// FOOD page alone. Nothing is sorted here: the order is that of kAll.
constinit const Catalogue<Item> FOOD_SORTED{List(kAll).first(24), [](const Item& item) {
    return item.page == Item::FOOD;
}};

constexpr List FOOD_SHOP = kFoodShop;
// Both numbered slices begin at the first material and differ only in length, so the second shop
// sells everything the first does.
constexpr List ITEM_SHOP_1 = List(kAll).subspan(48, 27);
constexpr List ITEM_SHOP_2 = List(kAll).subspan(48, 44);
// A reference to the page catalogue and not a slice: the shop and the craft page are one object
// and can't drift apart.
const Catalogue<Item>& ITEM_SHOP_3 = CRAFT_LIST;
// The full stat-food page under another name, while the short variant below is a list of 12 fixed
// entries.
const Catalogue<Item>& RARE_FOOD_SHOP = STAT_LIST;
constexpr List RARE_FOOD_SHOP_SHORT = kShortRareFoodShop;

}  // namespace vm::Items
