#include "items/items.h"

namespace vm::Items {

using enum TargetKind;

// Battle foods, then the four things to throw.

Item pumpkin{
    .key = "pumpkin", .icon = 523, .type = Item::HP, .target = ONE_ALLY, .power = 300, .subPower = 20, .cost = 30,
};
Item pineapple{
    .key = "pineapple", .icon = 524, .type = Item::HP, .target = ONE_ALLY, .power = 1000, .subPower = 40, .cost = 160,
};
Item watermelon{
    .key = "watermelon", .icon = 525, .type = Item::HP, .target = ONE_ALLY, .power = 3000, .subPower = 60, .cost = 700,
};
Item dragonfruit{
    .key = "dragonfruit", .icon = 526, .type = Item::HP, .target = ONE_ALLY, .power = 10000, .subPower = 80,
    .cost = 6000,
};
Item raspberries{
    .key = "raspberries", .icon = 527, .type = Item::HP, .target = ALL_ALLY, .power = 200, .subPower = 20, .cost = 250,
};
Item blueberries{
    .key = "blueberries", .icon = 528, .type = Item::HP, .target = ALL_ALLY, .power = 1000, .subPower = 30,
    .cost = 1600,
};
Item cloudberries{
    .key = "cloudberries", .icon = 529, .type = Item::HP, .target = ALL_ALLY, .power = 6000, .subPower = 40,
    .cost = 8000,
};
Item garlic{.key = "garlic", .icon = 545, .type = Item::MISC, .target = ONE_ALLY, .cost = 20};
Item banana{
    .key = "banana", .icon = 522, .type = Item::MISC, .target = ONE_ALLY, .power = 300, .subPower = 20, .cost = 30,
};
Item pretzel{
    .key = "pretzel", .icon = 534, .type = Item::MISC, .target = ALL_ALLY, .power = 1, .stuffing = 2, .cost = 4000,
};
Item apple{
    .key = "apple", .icon = 521, .type = Item::COOLDOWN, .target = ONE_ALLY, .power = 1, .subPower = 1, .cost = 100,
};
Item cupcake{
    .key = "cupcake", .icon = 567, .type = Item::COOLDOWN, .target = ONE_ALLY, .power = 2, .subPower = 2,
    .stuffing = 3, .cost = 1000,
};
Item beer{.key = "beer", .icon = 541, .target = ONE_ALLY, .power = 60, .cost = 400};
Item cola{.key = "cola", .icon = 542, .target = ONE_ALLY, .power = 60, .cost = 400};
Item bru{.key = "bru", .icon = 539, .target = ONE_ALLY, .power = 60, .cost = 400};
Item energy{.key = "energy", .icon = 540, .target = ONE_ALLY, .power = 60, .cost = 400};
Item coffee{.key = "coffee", .icon = 548, .target = DEAD_ALLY, .power = 30, .cost = 500};
Item espresso{.key = "espresso", .icon = 549, .target = DEAD_ALLY, .power = 110, .subPower = 50, .cost = 1000};
Item chili{.key = "chili", .icon = 532, .type = Item::MISC, .target = ONE_ALLY, .cost = 50000};
Item orangejuice{.key = "orangejuice", .SID = "oj", .icon = 544, .target = ONE_ALLY, .power = 100, .cost = 500};
Item crisps{
    .key = "crisps", .icon = 535, .type = Item::COOLDOWN, .target = ALL_ALLY, .subPower = 1, .stuffing = 1,
    .cost = 3000,
};
Item chips{
    .key = "chips", .icon = 536, .type = Item::HP, .target = ALL_ALLY, .subPower = 60, .stuffing = 2, .cost = 10000,
};
Item burger{
    .key = "burger", .icon = 537, .type = Item::HP_COOLDOWN, .target = ONE_ALLY, .power = 999999, .subPower = 3,
    .stuffing = 3, .cost = 10000,
};
Item pizza{
    .key = "pizza", .icon = 538, .type = Item::HP_COOLDOWN, .target = ALL_ALLY, .power = 999999, .subPower = 3,
    .stuffing = 3, .cost = 50000,
};
Item snowball{.key = "snowball", .icon = 589, .target = ONE_ENEMY, .cost = 20};
Item brick{.key = "brick", .icon = 619, .target = ONE_ENEMY, .cost = 40};
Item shuriken{.key = "shuriken", .icon = 583, .target = ONE_ENEMY, .cost = 250};
Item bomb{.key = "bomb", .icon = 614, .target = ONE_ENEMY, .cost = 400};

// Foods that raise one hero's stats for good.

Item bacon{.key = "bacon", .icon = 557, .type = Item::PHYSICAL_BOOST, .heroNo = 1, .cost = 1000};
Item beef{.key = "beef", .icon = 558, .type = Item::MAGIC_BOOST, .heroNo = 1, .cost = 1000};
Item chicken{.key = "chicken", .icon = 559, .type = Item::DEXTERITY_BOOST, .heroNo = 1, .cost = 1000};
Item egg{.key = "egg", .icon = 560, .type = Item::HEALTH_BOOST, .heroNo = 1, .cost = 1000};
Item poptart{.key = "poptart", .icon = 563, .type = Item::PHYSICAL_BOOST, .heroNo = 2, .cost = 1000};
Item donut{.key = "donut", .icon = 564, .type = Item::MAGIC_BOOST, .heroNo = 2, .cost = 1000};
Item cake{.key = "cake", .icon = 565, .type = Item::DEXTERITY_BOOST, .heroNo = 2, .cost = 1000};
Item lollipop{.key = "lollipop", .icon = 566, .type = Item::HEALTH_BOOST, .heroNo = 2, .cost = 1000};
Item bread{.key = "bread", .icon = 553, .type = Item::PHYSICAL_BOOST, .heroNo = 3, .cost = 1000};
Item potato{.key = "potato", .icon = 554, .type = Item::MAGIC_BOOST, .heroNo = 3, .cost = 1000};
Item pill{.key = "pill", .icon = 550, .type = Item::DEXTERITY_BOOST, .heroNo = 3, .cost = 1000};
Item mushroom{.key = "mushroom", .icon = 555, .type = Item::HEALTH_BOOST, .heroNo = 3, .cost = 1000};
Item turnip{.key = "turnip", .icon = 556, .type = Item::PHYSICAL_BOOST, .heroNo = 4, .cost = 1000};
Item grapes{.key = "grapes", .icon = 530, .type = Item::MAGIC_BOOST, .heroNo = 4, .cost = 1000};
Item mint{.key = "mint", .icon = 546, .type = Item::DEXTERITY_BOOST, .heroNo = 4, .cost = 1000};
Item nut{.key = "nut", .icon = 562, .type = Item::HEALTH_BOOST, .heroNo = 4, .cost = 1000};
Item sushi{.key = "sushi", .icon = 551, .type = Item::PHYSICAL_BOOST, .heroNo = 5, .cost = 1000};
Item riceball{.key = "riceball", .icon = 552, .type = Item::MAGIC_BOOST, .heroNo = 5, .cost = 1000};
Item yoghurt{.key = "yoghurt", .icon = 547, .type = Item::DEXTERITY_BOOST, .heroNo = 5, .cost = 1000};
Item milk{.key = "milk", .icon = 543, .type = Item::HEALTH_BOOST, .heroNo = 5, .cost = 1000};

// Materials, cheapest first.

Item wool{.key = "wool", .icon = 621, .cost = 30};
Item turd{.key = "turd", .SID = "earth", .icon = 640, .cost = 60};
Item seashell{.key = "seashell", .icon = 626, .cost = 130};
Item cactus{.key = "cactus", .icon = 596, .cost = 170};
Item iron{.key = "iron", .icon = 612, .cost = 200};
Item feather{.key = "feather", .icon = 586, .cost = 270};
Item flower{.key = "flower", .icon = 622, .cost = 300};
Item spring{.key = "spring", .icon = 580, .cost = 330};
Item wood{.key = "wood", .icon = 609, .cost = 360};
Item herb{.key = "herb", .icon = 597, .cost = 420};
Item pipe{.key = "pipe", .icon = 628, .cost = 480};
Item tape{.key = "tape", .icon = 592, .cost = 500};
Item geode{.key = "geode", .icon = 595, .cost = 600};
Item root{.key = "root", .icon = 608, .cost = 650};
Item powder{.key = "powder", .icon = 611, .cost = 800};
Item glass{.key = "glass", .icon = 630, .cost = 900};
Item fur{.key = "fur", .icon = 607, .cost = 950};
Item butterflywing{.key = "butterflywing", .SID = "wing", .icon = 605, .cost = 980};
Item gems{.key = "gems", .icon = 632, .cost = 1000};
Item ice{.key = "ice", .icon = 600, .cost = 1100};
Item water{.key = "water", .icon = 601, .cost = 1200};
Item buckle{.key = "buckle", .icon = 635, .cost = 1300};
Item steel{.key = "steel", .icon = 581, .cost = 1400};
Item magma{.key = "magma", .icon = 606, .cost = 1800};
Item floppy{.key = "floppy", .icon = 590, .cost = 2000};
Item silk{.key = "silk", .icon = 623, .cost = 2100};
Item gear{.key = "gear", .icon = 625, .cost = 2300};
Item plastic{.key = "plastic", .icon = 603, .cost = 2500};
Item amber{.key = "amber", .icon = 633, .cost = 2700};
Item leather{.key = "leather", .icon = 627, .cost = 3000};
Item virus{.key = "virus", .icon = 598, .cost = 3200};
Item claw{.key = "claw", .icon = 624, .cost = 3500};
Item rune2{.key = "rune2", .icon = 591, .cost = 4000};
Item spike{.key = "spike", .icon = 587, .cost = 4500};
Item silver{.key = "silver", .icon = 585, .cost = 5000};
Item satin{.key = "satin", .icon = 604, .cost = 6000};
Item ruby{.key = "ruby", .icon = 616, .cost = 6600};
Item topaz{.key = "topaz", .icon = 637, .cost = 7700};
Item sapphire{.key = "sapphire", .icon = 602, .cost = 8800};
Item emerald{.key = "emerald", .icon = 599, .cost = 9900};
Item gold{.key = "gold", .icon = 638, .cost = 12000};
Item rune{.key = "rune", .icon = 613, .cost = 20000};
Item cpu{.key = "cpu", .icon = 610, .cost = 22000};
Item kevlar{.key = "kevlar", .icon = 634, .cost = 25000};
Item opal{.key = "opal", .icon = 631, .cost = 30000};
Item lego{.key = "lego", .icon = 617, .cost = 40000};
Item moonpearl{.key = "moonpearl", .icon = 588, .cost = 48000};
Item scales{.key = "scales", .icon = 618, .cost = 56000};
Item gamechild{.key = "gamechild", .icon = 594, .cost = 76000};
Item titanium{.key = "titanium", .icon = 593, .cost = 80000};
Item diamond{.key = "diamond", .icon = 584, .cost = 92000};
Item darkmatter{.key = "darkmatter", .icon = 615, .cost = 100000};
Item plutonium{.key = "plutonium", .icon = 582, .cost = 104000};
Item grail{.key = "grail", .icon = 639, .cost = 112000};
Item mythril{.key = "mythril", .icon = 620, .cost = 120000};
Item starfragment{.key = "starfragment", .icon = 636, .cost = 124000};

// Key items.

Item scouter{.key = "scouter", .icon = 695};
Item oldboots{.key = "oldboots", .icon = 645};
Item magneticboots{.key = "magneticboots", .icon = 650};
Item leafyboots{.key = "leafyboots", .icon = 648};
Item spikedboots{.key = "spikedboots", .icon = 647};
Item thermalboots{.key = "thermalboots", .icon = 646};
Item wingedboots{.key = "wingedboots", .icon = 649};
Item rubberboots{.key = "rubberboots", .icon = 651};
Item hammer{.key = "hammer", .icon = 662};
Item bighammer{.key = "bighammer", .icon = 663};
Item axe{.key = "axe", .icon = 660};
Item shovel{.key = "shovel", .icon = 658};
Item stepladder{.key = "stepladder", .icon = 700};
Item raft{.key = "raft", .icon = 657};
Item candle{.key = "candle", .icon = 659};
Item fishingrod{.key = "fishingrod", .icon = 661};
Item map{.key = "map", .icon = 671};
Item map2{.key = "map2", .icon = 672};
Item woodenkey{.key = "woodenkey", .icon = 679};
Item coralkey{.key = "coralkey", .icon = 677};
Item topazkey{.key = "topazkey", .icon = 676};
Item copperkey{.key = "copperkey", .icon = 675};
Item goldkey{.key = "goldkey", .icon = 678};
Item diamondkey{.key = "diamondkey", .icon = 680};
Item flute{.key = "flute", .icon = 652};
Item ocarina{.key = "ocarina", .icon = 653};
Item starball{.key = "starball", .icon = 703};
Item musicCD{.key = "musicCD", .icon = 654};
Item stick{.key = "stick", .icon = 655};
Item plank{.key = "plank", .icon = 656};
Item panties{.key = "panties", .icon = 664};
Item stonehead{.key = "stonehead", .icon = 665};
Item earthenware{.key = "earthenware", .icon = 666};
Item newspaper{.key = "newspaper", .icon = 667};
Item magazine{.key = "magazine", .icon = 668};
Item mail{.key = "mail", .icon = 669};
Item popcorn{.key = "popcorn", .icon = 533};
Item keycard{.key = "keycard", .icon = 673};
Item keycard2{.key = "keycard2", .icon = 674};
Item emptybottle{.key = "emptybottle", .icon = 685};
Item milkbottle{.key = "milkbottle", .icon = 686};
Item lavabottle{.key = "lavabottle", .icon = 688};
Item waterbottle{.key = "waterbottle", .icon = 687};
Item darkbottle{.key = "darkbottle", .icon = 689};
Item holybottle{.key = "holybottle", .icon = 690};
Item sunglasses{.key = "sunglasses", .icon = 696};
Item glasses{.key = "glasses", .icon = 697};
Item sock1{.key = "sock1", .icon = 701};
Item sock2{.key = "sock2", .icon = 702};
Item headband{.key = "headband", .icon = 698};
Item battery{.key = "battery", .icon = 691};
Item poop{.key = "poop", .SID = "turd", .icon = 629};
Item cookie{.key = "cookie", .icon = 568};
Item chocolate{.key = "chocolate", .icon = 561};
Item earthorb{.key = "earthorb", .icon = 681};
Item windorb{.key = "windorb", .icon = 682};
Item fireorb{.key = "fireorb", .icon = 684};
Item waterorb{.key = "waterorb", .icon = 683};
Item greenjewel{.key = "greenjewel", .icon = 692};
Item bluejewel{.key = "bluejewel", .icon = 693};
Item redjewel{.key = "redjewel", .icon = 694};
Item halloweencandy{.key = "halloweencandy", .icon = 570};
Item candycane{.key = "candycane", .icon = 569};
Item valentine{.key = "valentine", .icon = 571};
Item easteregg{.key = "easteregg", .icon = 572};

// Counted and saved, but shown on no page.
Item tomato{.key = "tomato", .icon = 531};

namespace {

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

constexpr Item* const kFoodShop[] = {
    &pumpkin, &pineapple, &watermelon, &dragonfruit, &raspberries, &blueberries, &cloudberries, &garlic, &banana,
    &pretzel, &apple, &cupcake, &beer, &cola, &bru, &energy, &coffee, &crisps, &chips, &burger,
};

constexpr Item* const kShortRareFoodShop[] = {
    &bacon, &beef, &chicken, &egg, &poptart, &donut, &cake, &lollipop, &sushi, &riceball, &yoghurt, &milk,
};

}  // namespace

constexpr List ALL_ITEMS = kAll;
constexpr List FOOD_LIST = ALL_ITEMS.first(28);
constexpr List STAT_LIST = ALL_ITEMS.subspan(28, 20);
constexpr List CRAFT_LIST = ALL_ITEMS.subspan(48, 60);
constexpr List KEY_LIST = ALL_ITEMS.subspan(108, 65);
constexpr List FOOD_SORTED = FOOD_LIST.first(24);

constexpr List FOOD_SHOP = kFoodShop;
constexpr List ITEM_SHOP_1 = CRAFT_LIST.first(27);
constexpr List ITEM_SHOP_2 = CRAFT_LIST.first(44);
constexpr List ITEM_SHOP_3 = CRAFT_LIST;
constexpr List RARE_FOOD_SHOP = STAT_LIST;
constexpr List RARE_FOOD_SHOP_SHORT = kShortRareFoodShop;

}  // namespace vm::Items
