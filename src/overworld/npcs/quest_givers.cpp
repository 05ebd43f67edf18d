// Those who want something, and what they give for it.
#include "items/equips.h"
#include "items/items.h"
#include "overworld/npcs/npcs.h"
#include "shell/flags.h"
#include "skills/spells.h"

namespace vm::NPCs {

// Like the other givers here, this one names only a second dialogue, and nameThePeople() borrows
// its first page when the first dialogue is empty. Without an event2, isPresent() is true whatever
// the story has reached.
NPC akira{.key = "akira",
          .nameID = "akira",
          .dialogue2ID = "akiraQ",
          .quest = {{Items::mail}},
          .rewards = {{Spells::blackhole}, {Items::rubberboots}, {Items::pill}},
          .areaKey = "IRON_FORTRESS"};

// HOUSE_BOMBED must read 0 here and 1 for roku, so the two are never present together. The 30
// powder come on top of 10 for indy and 5 for lunar, 45 for the three quests.
NPC albrecht{.key = "albrecht",
             .nameID = "albrecht",
             .dialogue2ID = "albrechtQ",
             .quest = {{Items::darkmatter}, {Items::plutonium}, {Items::powder, 30}},
             .rewards = {{Spells::energy}, {Items::pill}, {Items::potato}},
             .event2 = Flags::HOUSE_BOMBED,
             .flag3 = 0,
             .areaKey = "REDPINE_TOWN"};

// Finishing this quest, or that of bunni, jack, sally or lunar, is enough for countQuests() to
// unlock the genericHoliday medal. Each of the five is present only while the flag of the holiday
// reads 1.
NPC amy{.key = "amy",
        .nameID = "amy",
        .dialogue2ID = "amyQ",
        .quest = {{Items::valentine, 10}, {Items::cupcake}},
        .rewards = {{Equips::loveblade}, {Items::diamond}, {Items::espresso}},
        .event2 = Flags::VALENTINES,
        .flag3 = 1,
        .areaKey = "WARP_ZONE"};

// The 4 dark and 4 holy bottles come back as 8 empty ones, so change these counts together.
NPC angela{.key = "angela",
           .nameID = "angela",
           .dialogue2ID = "angelaQ",
           .quest = {{Items::darkbottle, 4}, {Items::holybottle, 4}},
           .rewards = {{Items::emptybottle, 8}, {Spells::holyfire}, {Spells::revive}},
           .areaKey = "MYSTIC_WOODS"};

// Leave the gate out here, because init2() overwrites it: aniki is present until the Rapture, and
// after it only while the quest is open. anikiB comes as soon as the quest is done, so for a time
// both can be present.
NPC aniki{.key = "aniki",
          .nameID = "aniki",
          .dialogue2ID = "anikiQ",
          .quest = {{Items::titanium}, {Items::gear, 10}, {Items::steel, 10}},
          .rewards = {{Spells::teradrill}, {Items::egg}},
          .areaKey = "THE_WASTELANDS"};

// Thing() with a name wants a summon instead of an item. checkQuest() dereferences what
// Summons::find() returns for it, so the name must be that of an existing summon.
NPC bessie{.key = "bessie",
           .nameID = "bessie",
           .dialogue2ID = "bessieQ",
           .quest = {Thing("DogFriend")},
           .rewards = {{Spells::purify}, {Items::garlic, 3}, {Items::egg}},
           .event2 = Flags::DOG_GET,
           .flag3 = 0,
           .areaKey = "WILD_TROPICS"};

// All wants count together: with 30 eggs but no coffee, checkQuest() returns false and the eggs
// stay with the party.
NPC bunni{.key = "bunni",
          .nameID = "bunni",
          .dialogue2ID = "bunniQ",
          .quest = {{Items::easteregg, 30}, {Items::coffee}},
          .rewards = {{Equips::heavensvoice}, {Items::grail}, {Items::orangejuice}},
          .event2 = Flags::EASTER,
          .flag3 = 1,
          .areaKey = "WARP_ZONE"};

// This giver appears only when RAPTURE_REACHED reads 1, so the starball offered here cannot be
// earned earlier.
NPC canela{.key = "canela",
           .nameID = "canela",
           .dialogue2ID = "canelaQ",
           .quest = {{Items::keycard2, 7}},
           .rewards = {{Items::starball}, {Spells::guardian}, {Items::moonpearl}},
           .event2 = Flags::RAPTURE_REACHED,
           .flag3 = 1,
           .areaKey = "REDPINE_TOWN"};

NPC erika{.key = "erika",
          .nameID = "erika",
          .dialogue2ID = "erikaQ",
          .quest = {{Items::herb, 15}, {Items::root, 5}, {Items::flower, 3}},
          .rewards = {{Spells::gaiaglow}, {Items::mint}},
          .areaKey = "THE_WASTELANDS"};

// Chips and cola are wanted by osho and kiev too. Each quest takes its own, so one stock must be
// large enough for all of them.
NPC fizz{.key = "fizz",
         .nameID = "fizz",
         .dialogue2ID = "fizzQ",
         .quest = {{Items::flute}, {Items::chips}, {Items::cola}},
         .rewards = {{Spells::bubbleringP}, {Items::grapes}},
         .areaKey = "RAINBOW_RIVER"};

// The 5 coffees from mungus cover the 3 wanted here and leave 2 for others, such as randy or
// moody.
NPC gina{.key = "gina",
         .nameID = "gina",
         .dialogue2ID = "ginaQ",
         .quest = {{Items::panties, 3}, {Items::burger, 3}, {Items::coffee, 3}},
         .rewards = {{Spells::supernova}, {Items::starball}, {Items::snowball, 3}},
         .areaKey = "FROZEN_VALLEY"};

// The headband is used up here, and lenk and rebel each want one as well. Spikes are shared with
// rami in the same way, 3 + 4 = 7 for both quests.
NPC goth{.key = "goth",
         .nameID = "goth",
         .dialogue2ID = "gothQ",
         .quest = {{Items::chocolate, 3}, {Items::headband}, {Items::spike, 3}},
         .rewards = {{Spells::screamer}, {Items::rune}, {Items::bread}},
         .areaKey = "MYSTIC_WOODS"};

// With flag3 at 0 the gate works in reverse: indy is present until MONOLITH_MOVED leaves 0,
// whether the quest is finished or not.
NPC indy{.key = "indy",
         .nameID = "indy",
         .dialogue2ID = "indyQ",
         .quest = {{Items::bomb, 10}, {Items::powder, 10}},
         .rewards = {{Spells::bind}, {Items::turd, 10}},
         .event2 = Flags::MONOLITH_MOVED,
         .flag3 = 0,
         .areaKey = "WILD_TROPICS"};

// The three summons must be held at the same time, since nothing is handed over piece by piece.
// The 20 shuriken given here cover the 10 that rebel wants.
NPC izumi{.key = "izumi",
          .nameID = "izumi",
          .dialogue2ID = "izumiQ",
          .quest = {Thing("SlimeMouse"), Thing("SlimeIcecream"), Thing("SlimeBunny")},
          .rewards = {{Equips::ninjaskirt}, {Spells::gale}, {Items::shuriken, 20}},
          .areaKey = "GREENWOOD_VILLAGE"};

// Pumpkins stand on both sides: 3 are taken and 20 given, a gain of 17.
NPC jack{.key = "jack",
         .nameID = "jack",
         .dialogue2ID = "jackQ",
         .quest = {{Items::halloweencandy, 25}, {Items::pumpkin, 3}},
         .rewards = {{Equips::coatofteeth}, {Equips::spidergown}, {Items::pumpkin, 20}},
         .event2 = Flags::HALLOWEEN,
         .flag3 = 1,
         .areaKey = "WARP_ZONE"};

// The key has a B but the text IDs do not. Saves and people.txt therefore treat this as a record
// of its own, while the name shown is the text for "jerry". FISHING must read exactly 2; at 1 or 3
// isPresent() is false.
NPC jerryB{.key = "jerryB",
           .nameID = "jerry",
           .dialogue2ID = "jerryQ",
           .quest = {{Items::fishingrod}, {Items::sunglasses}, {Items::beer}},
           .rewards = {{Equips::eagleeye}, {Spells::lockon}, {Items::energy, 3}},
           .event2 = Flags::FISHING,
           .flag3 = 2,
           .areaKey = "HOPE_HARBOR"};

// The 4 empty bottles match the 4 milk bottles taken.
NPC jessica{.key = "jessica",
            .nameID = "jessica",
            .dialogue2ID = "jessicaQ",
            .quest = {{Items::cookie, 4}, {Items::milkbottle, 4}, {Items::chips, 4}},
            .rewards = {{Items::emptybottle, 4}, {Spells::deathmetal}, {Items::pizza}},
            .areaKey = "REDPINE_TOWN"};

// These 8 seashells go towards the 15 that maya wants, which leaves 7 to find.
NPC jorma{.key = "jorma",
          .nameID = "jorma",
          .dialogue2ID = "jormaQ",
          .quest = {{Items::stick, 6}, {Items::iron, 6}},
          .rewards = {{Spells::sawblade}, {Items::seashell, 8}, {Items::chicken}},
          .areaKey = "THE_WASTELANDS"};

NPC kiev{.key = "kiev",
         .nameID = "kiev",
         .dialogue2ID = "kievQ",
         .quest = {{Items::cola, 6}, {Items::watermelon, 10}, {Items::chips, 2}},
         .rewards = {{Items::steel, 3}, {Spells::acidP}, {Items::spring, 2}},
         .areaKey = "THE_WASTELANDS"};

NPC king{.key = "king",
         .nameID = "king",
         .dialogue2ID = "kingQ",
         .quest = {{Items::popcorn, 8}},
         .rewards = {{Spells::abzero}, {Items::bread}, {Items::bacon}},
         .areaKey = "FROZEN_VALLEY"};

// The 20 empty bottles are just what four other quests give back: angela 8, sam 5, jessica 4 and
// wakizashi 3. Lowering one of those counts makes the party find the rest elsewhere.
NPC kirsan{.key = "kirsan",
           .nameID = "kirsan",
           .dialogue2ID = "kirsanQ",
           .quest = {{Items::emptybottle, 20}, {Items::beer, 20}},
           .rewards = {{Spells::rapture}, {Items::chicken}, {Items::cake}},
           .areaKey = "REDPINE_TOWN"};

NPC lenk{.key = "lenk",
         .nameID = "lenk",
         .dialogue2ID = "lenkQ",
         .quest = {{Items::ocarina}, {Items::headband}},
         .rewards = {{Spells::air}, {Items::grapes}, {Items::bread}},
         .areaKey = "GREENWOOD_VILLAGE"};

NPC lunar{.key = "lunar",
          .nameID = "lunar",
          .dialogue2ID = "lunarQ",
          .quest = {{Items::map2, 10}, {Items::powder, 5}},
          .rewards = {{Equips::coincharm}, {Spells::firecrackers}, {Items::gold}},
          .event2 = Flags::LUNAR,
          .flag3 = 1,
          .areaKey = "WARP_ZONE"};

// Titanium and steel are also wanted by aniki; the steel for both quests comes to 20 + 10 = 30.
NPC maka{.key = "maka",
         .nameID = "maka",
         .dialogue2ID = "makaQ",
         .quest = {{Items::titanium}, {Items::steel, 20}, {Items::cpu, 4}},
         .rewards = {{Items::starball}, {Spells::deathP}, {Items::espresso, 3}},
         .areaKey = "REDPINE_TOWN"};

// The 3 stoneheads are given back. They have to stand in both lists, because checkQuest() takes
// whatever the quest names.
NPC maya{.key = "maya",
         .nameID = "maya",
         .dialogue2ID = "mayaQ",
         .quest = {{Items::stonehead, 3}, {Items::seashell, 15}, {Items::sapphire, 3}},
         .rewards = {{Items::stonehead, 3}, {Spells::tsunami}, {Items::starball}},
         .areaKey = "RAINBOW_RIVER"};

// init2() sets no gate for molly, only for mollyB. Finishing the quest brings in the second record
// without making isPresent() false for this one.
NPC molly{.key = "molly",
          .nameID = "molly",
          .dialogue2ID = "mollyQ",
          .quest = {{Items::earthenware, 5}},
          .rewards = {{Spells::partytime}, {Items::yoghurt}, {Items::coffee}},
          .areaKey = "WILD_TROPICS"};

// init2() sets this gate from the quest flag: moody is present while the quest is open and moodyB
// once it is done.
NPC moody{.key = "moody",
          .nameID = "moody",
          .dialogue2ID = "moodyQ",
          .quest = {{Items::coffee}, {Items::energy}, {Items::bru}},
          .rewards = {{Items::blueberries, 3}, {Spells::bubbles}, {Items::raspberries, 2}},
          .areaKey = "HOPE_HARBOR"};

// Finishing this quest takes mungus away and opens the gates of both mungusB and mungusC. The two
// socks are wanted by pablo as well, so each quest needs its own pair.
NPC mungus{.key = "mungus",
           .nameID = "mungus",
           .dialogue2ID = "mungusQ",
           .quest = {{Items::glasses}, {Items::sock1}, {Items::sock2}},
           .rewards = {{Items::coffee, 5}, {Items::blueberries, 5}, {Spells::snowbunny}},
           .areaKey = "HOPE_HARBOR"};

NPC osho{.key = "osho",
         .nameID = "osho",
         .dialogue2ID = "oshoQ",
         .quest = {{Items::crisps}, {Items::chips}, {Items::cola}},
         .rewards = {{Items::buckle, 2}, {Spells::sandP}, {Items::leather}},
         .areaKey = "GRAND_GALLERY"};

NPC pablo{.key = "pablo",
          .nameID = "pablo",
          .dialogue2ID = "pabloQ",
          .quest = {{Items::wool, 20}, {Items::sock1}, {Items::sock2}},
          .rewards = {{Spells::reflex}, {Items::herb, 3}},
          .areaKey = "GREENWOOD_VILLAGE"};

NPC rami{.key = "rami",
         .nameID = "rami",
         .dialogue2ID = "ramiQ",
         .quest = {{Items::butterflywing, 12}, {Items::spike, 4}, {Items::scales}},
         .rewards = {{Items::dragonfruit}, {Spells::enfeeble}, {Items::dragonfruit}},
         .areaKey = "MYSTIC_WOODS"};

NPC randy{.key = "randy",
          .nameID = "randy",
          .dialogue2ID = "randyQ",
          .quest = {{Items::plank, 10}, {Items::coffee}},
          .rewards = {{Spells::annihilate}, {Items::shuriken, 5}},
          .event2 = Flags::HOUSE_BUILT,
          .flag3 = 0,
          .areaKey = "GREENWOOD_VILLAGE"};

// The two records follow different conditions: rebel goes by BANNERS_DOWN, rebelB by the quest
// flag. Finishing the quest does not by itself take rebel away.
NPC rebel{.key = "rebel",
          .nameID = "rebel",
          .dialogue2ID = "rebelQ",
          .quest = {{Items::shuriken, 10}, {Items::headband}},
          .rewards = {{Spells::laserblade}, {Items::gear, 3}, {Items::spring, 3}},
          .event2 = Flags::BANNERS_DOWN,
          .flag3 = 0,
          .areaKey = "IRON_FORTRESS"};

// Seven quests here have a starball among their rewards, as many as are wanted: canela, gina,
// maka, maya, sam, wakizashi and wohehiv. Removing one from them affects this quest.
NPC roku{.key = "roku",
         .nameID = "roku",
         .dialogue2ID = "rokuQ",
         .quest = {{Items::starball, 7}},
         .rewards = {{Items::grail}, {Spells::sevenswords}, {Items::starfragment}},
         .event2 = Flags::HOUSE_BOMBED,
         .flag3 = 1,
         .areaKey = "REDPINE_TOWN"};

NPC sally{.key = "sally",
          .nameID = "sally",
          .dialogue2ID = "sallyQ",
          .quest = {{Items::candycane, 25}, {Items::pretzel}},
          .rewards = {{Equips::santaoutfit}, {Equips::santaskirt}, {Items::espresso}},
          .event2 = Flags::CHRISTMAS,
          .flag3 = 1,
          .areaKey = "WARP_ZONE"};

// The mail given here is what akira wants. As with moody, init2() sets the gate, so sam leaves
// when the quest is done and samB comes. The 5 lava bottles return empty.
NPC sam{.key = "sam",
        .nameID = "sam",
        .dialogue2ID = "samQ",
        .quest = {{Items::lavabottle, 5}, {Items::magma, 10}, {Items::rune, 5}},
        .rewards = {{Items::emptybottle, 5}, {Items::mail}, {Items::starball}},
        .areaKey = "LAVA_LAKE"};

// init2() treats shione as it does aniki, with shioneB as the later record. The gamechild can come
// from weeb's rewards.
NPC shione{.key = "shione",
           .nameID = "shione",
           .dialogue2ID = "shioneQ",
           .quest = {{Items::magazine}, {Items::gamechild}, {Items::cookie}},
           .rewards = {{Spells::firespin}, {Items::starfragment}, {Items::satin, 5}},
           .areaKey = "REDPINE_TOWN"};

NPC sparky{.key = "sparky",
           .nameID = "sparky",
           .dialogue2ID = "sparkyQ",
           .quest = {{Items::keycard, 10}},
           .rewards = {{Items::orangejuice, 3}, {Items::turnip}, {Items::grapes}},
           .event2 = Flags::CAMP_BUILT,
           .flag3 = 0,
           .areaKey = "THE_RAPTURE"};

// The 3 water bottles return empty. With the 5 for wohehiv, the two quests use 25 wood.
NPC wakizashi{.key = "wakizashi",
              .nameID = "wakizashi",
              .dialogue2ID = "wakizashiQ",
              .quest = {{Items::wood, 20}, {Items::tape, 20}, {Items::waterbottle, 3}},
              .rewards = {{Items::starball}, {Items::emptybottle, 3}, {Spells::flare}},
              .areaKey = "THE_RAPTURE"};

// A gate can watch an item as well as a flag: weeb is present while the number of rafts is exactly
// 1.
NPC weeb{.key = "weeb",
         .nameID = "weeb",
         .dialogue2ID = "weebQ",
         .quest = {{Items::battery, 10}},
         .rewards = {{Spells::bullet}, {Items::gear, 5}, {Items::gamechild}},
         .event2 = Items::raft,
         .flag3 = 1,
         .areaKey = "GREENWOOD_VILLAGE"};

// One quest can mix both kinds of want: checkQuest() lowers the wood by 5 and gives up the summon
// by its name. This record is present while TOTEM_BUILT reads 0, wohehivB from then until the
// Rapture, and wohehivC whenever the quest is done.
NPC wohehiv{.key = "wohehiv",
            .nameID = "wohehiv",
            .dialogue2ID = "wohehivQ",
            .quest = {{Items::wood, 5}, Thing("IdolWood")},
            .rewards = {{Items::starball}, {Spells::ivy}, {Items::riceball}},
            .event2 = Flags::TOTEM_BUILT,
            .flag3 = 0,
            .areaKey = "HOPE_HARBOR"};

NPC xavi{.key = "xavi",
         .nameID = "xavi",
         .dialogue2ID = "xaviQ",
         .quest = {{Items::musicCD, 6}, {Items::energy}},
         .rewards = {{Spells::powermetal}, {Items::cpu}, {Items::plastic, 8}},
         .areaKey = "IRON_FORTRESS"};

namespace {

// The order of the minimap's stars and of the quests page; a new quest giver goes after these.
constexpr NPC* const kQuestList[] = {
    &bessie, &molly,  &mungus,  &indy,   &wohehiv, &jorma,    &erika, &aniki,     &rebel,  &xavi, &akira,
    &jerryB, &pablo,  &randy,   &lenk,   &izumi,   &angela,   &goth,  &weeb,      &maya,   &fizz, &king,
    &gina,   &shione, &jessica, &kirsan, &maka,    &albrecht, &roku,  &wakizashi, &canela, &sam,  &sparky,
    &amy,    &bunni,  &jack,    &sally,  &lunar,   &moody,    &osho,  &rami,      &kiev};

// The same 42 people as in kQuestList, with osho, moody, kiev and rami moved up from the end. Add
// a new giver to both lists, because countQuests() looks at questList alone.
constexpr NPC* const kQuestListForDisplay[] = {
    &bessie,    &molly,  &mungus, &indy,   &osho,  &wohehiv, &moody,   &jorma,  &erika, &aniki,    &rebel,
    &xavi,      &akira,  &kiev,   &jerryB, &pablo, &randy,   &lenk,    &izumi,  &rami,  &angela,   &goth,
    &weeb,      &maya,   &fizz,   &king,   &gina,  &shione,  &jessica, &kirsan, &maka,  &albrecht, &roku,
    &wakizashi, &canela, &sam,    &sparky, &amy,   &bunni,   &jack,    &sally,  &lunar};
// The catalogues get this as a function to call later, because the quests are not yet filled in
// when the catalogues are made.
bool givesAQuest(const NPC& person) {
    return !person.quest.empty();
}

}  // namespace

// constinit has the catalogue ready before any code runs, so other static objects can use it
// without regard to order. That works because it needs only addresses, which are fixed before the
// people themselves are constructed.
constinit const Catalogue<NPC> questList{kQuestList, givesAQuest};
constinit const Catalogue<NPC> questListForDisplay{kQuestListForDisplay, givesAQuest};

}  // namespace vm::NPCs
