// Everyone without a quest.
#include "items/items.h"
#include "overworld/npcs/npcs.h"
#include "shell/flags.h"
#include "skills/spells.h"

namespace vm::NPCs {

namespace {

// For those who keep their place in a save but stand on no map.
const Gate kNever = Gate::fixed(0);

}  // namespace

// ---- Those whose words change with an event, some with a gift

NPC anikiB{.key = "anikiB",
           .nameID = "aniki",
           .dialogueID = "anikiD2",
           .dialogue2ID = "anikiD2",
           .event = Flags::RAPTURE_REACHED,
           .rewards = {{Items::sunglasses}, {Items::headband}}};
// The key repeats the variable's name, while nameID and the dialogue IDs are text IDs. The first
// text, dadD, holds until TOWN_3_REACHED is set, then dadD2 takes over. Fields left out keep their
// defaults, and designated initialisers must follow the order in which the struct declares its
// fields, so a field added here has to go in its proper slot.
NPC dad{.key = "dad", .nameID = "dad", .dialogueID = "dadD", .dialogue2ID = "dadD2", .event = Flags::TOWN_3_REACHED};
NPC fanni{
    .key = "fanni", .nameID = "fanni", .dialogueID = "fanniD", .dialogue2ID = "fanniD2", .event = Flags::BOTH_SWITCH};
// Two separate conditions meet here. event opens the second text and the gift, and Gate::fixed(1)
// makes it true from the start. event2 decides whether the figure stands on the map, by comparing
// its value with flag3. With P4_ARENA_DONE at 0 against a flag3 of 1 she is absent; once it reads
// 1 she appears, with the gift already open.
NPC franB{.key = "franB",
          .nameID = "fran",
          .dialogueID = "franD2",
          .dialogue2ID = "franD2",
          .event = Gate::fixed(1),
          .rewards = {{Items::cloudberries}, {Spells::fairybombP}, {Items::cloudberries}},
          .event2 = Flags::P4_ARENA_DONE,
          .flag3 = 1};
// A gate can be built from an item as well as from a flag. Here the raft moves the talk from galD
// to galD2. There is no event2, so the raft changes the words and opens the gift but sets no
// condition on standing there.
NPC gal{.key = "gal",
        .nameID = "gal",
        .dialogueID = "galD",
        .dialogue2ID = "galD2",
        .event = Items::raft,
        .rewards = {{Items::bacon}, {Items::chips}, {Items::energy}}};
// Both text IDs are the same, event is constant and there is no gift, so the event half of this
// entry changes nothing the player sees. What matters is event2: he turns up when STEEL_STOLEN
// reads 1.
NPC grump{.key = "grump",
          .nameID = "grump",
          .dialogueID = "grumpD",
          .dialogue2ID = "grumpD",
          .event = Gate::fixed(1),
          .event2 = Flags::STEEL_STOLEN,
          .flag3 = 1};
// ALL_NPCS holds the address of this one object at two places, 156 and 249 counting from 0. Both
// entries lead to the same data, so an edit here shows through either. Taking one of them out
// would move every later entry up a place and make old saves read the wrong flags.
NPC infernus{.key = "infernus",
             .nameID = "infernus",
             .dialogueID = "infernusD",
             .dialogue2ID = "infernusD2",
             .event = Flags::GOLEM_DEFEATED};
// The shovel serves both conditions. With the shovel gate at 0 the plain jake, whose flag3 is 0,
// stands instead; at 1 this form replaces him. By then event is true as well, so his gift is open
// as soon as he can be met. Change the item in both gates here and in jake together, or the two
// forms could overlap or both be missing.
NPC jakeB{.key = "jakeB",
          .nameID = "jake",
          .dialogueID = "jakeD2",
          .dialogue2ID = "jakeD2",
          .event = Items::shovel,
          .rewards = {{Items::coffee}, {Items::yoghurt}},
          .event2 = Items::shovel,
          .flag3 = 1};
// Two items act on him at different times. The raft switches his words from jeffD2 to jeffD2b, and
// the spiked boots remove him, since flag3 is 0. If the boots come first, the second text is never
// reached through this form. jeffC tests the same boots against 1 and so takes over when he goes.
NPC jeffB{.key = "jeffB",
          .nameID = "jeff",
          .dialogueID = "jeffD2",
          .dialogue2ID = "jeffD2b",
          .event = Items::raft,
          .event2 = Items::spikedboots,
          .flag3 = 0};
NPC jekyl{.key = "jekyl",
          .nameID = "jekyl",
          .dialogueID = "jekylD",
          .dialogue2ID = "jekylD2",
          .event = Flags::GOLEM_DEFEATED};
// With event fixed at 1 and no event2, the gift waits on no progress at all. The same text is
// named twice so that the fixed event still finds its words in dialogue2ID.
NPC karenB{.key = "karenB",
           .nameID = "karen",
           .dialogueID = "karenD2",
           .dialogue2ID = "karenD2",
           .event = Gate::fixed(1),
           .rewards = {{Items::milk}, {Items::cake}, {Items::espresso}}};
// The second number in a reward is its amount, so this is ten of each drink once the raft opens
// the gift. Rewards written with an item alone, as for gal, use the default amount.
NPC linwood{.key = "linwood",
            .nameID = "linwood",
            .dialogueID = "linwoodD",
            .dialogue2ID = "linwoodD2",
            .event = Items::raft,
            .rewards = {{Items::beer, 10}, {Items::cola, 10}, {Items::energy, 10}}};
// No dialogueID is given, because the words belong to the state after RAPTURE_REACHED. Until that
// flag is set this entry has no first text of its own to offer.
NPC mollyB{.key = "mollyB",
           .nameID = "molly",
           .dialogue2ID = "mollyD",
           .event = Flags::RAPTURE_REACHED,
           .rewards = {{Items::cupcake, 7}, {Items::chocolate}}};
NPC mom{.key = "mom", .nameID = "mom", .dialogueID = "momD", .dialogue2ID = "momD2", .event = Flags::TOWN_3_REACHED};
// A third form of the same character shares the nameID but is an object of its own, with its own
// key and its own place in ALL_NPCS. Its saved flags are therefore separate from those of mungusB,
// and having spoken to one form does not mark the other.
NPC mungusC{.key = "mungusC",
            .nameID = "mungus",
            .dialogueID = "mungusD3",
            .dialogue2ID = "mungusD3",
            .event = Flags::RAPTURE_REACHED,
            .rewards = {{Items::sock1}, {Items::sock2}}};
NPC nasim{.key = "nasim",
          .nameID = "nasim",
          .dialogueID = "nasimD",
          .dialogue2ID = "nasimD2",
          .event = Flags::SUPER_TANK_DEFEATED};
// The season governs presence, not the gift: event is fixed at 1, while event2 needs HALLOWEEN to
// read 1. Outside that time he is off the map, and the open gift cannot be reached through him.
NPC necron{.key = "necron",
           .nameID = "necron",
           .dialogueID = "necronD",
           .dialogue2ID = "necronD",
           .event = Gate::fixed(1),
           .rewards = {{Items::halloweencandy, 10}, {Items::rune, 2}},
           .event2 = Flags::HALLOWEEN,
           .flag3 = 1};
NPC nemi{
    .key = "nemi", .nameID = "nemi", .dialogueID = "nemiD", .dialogue2ID = "nemiD2", .event = Flags::RAPTURE_REACHED};
NPC nimrodB{.key = "nimrodB",
            .nameID = "nimrod",
            .dialogueID = "nimrodD2",
            .dialogue2ID = "nimrodD2",
            .event = Gate::fixed(1),
            .rewards = {{Items::beer}, {Spells::electrongunP}, {Items::beer}},
            .event2 = Flags::P3_ARENA_DONE,
            .flag3 = 1};
// Built like the arena fighters' second forms, but tied to ALL_ARENA_DONE instead of a single
// arena flag, so finishing one arena is not the condition that brings her out.
NPC quessa{.key = "quessa",
           .nameID = "quessa",
           .dialogueID = "quessaD",
           .dialogue2ID = "quessaD",
           .event = Gate::fixed(1),
           .rewards = {{Items::pizza}, {Spells::musicalblastP}, {Items::pizza}},
           .event2 = Flags::ALL_ARENA_DONE,
           .flag3 = 1};
NPC rebelB{.key = "rebelB",
           .nameID = "rebel",
           .dialogueID = "rebelD2",
           .dialogue2ID = "rebelD2",
           .event = Flags::RAPTURE_REACHED,
           .rewards = {{Items::chips, 3}, {Items::burger}, {Items::crisps, 2}}};
// The arena numbers do not follow the alphabetical order of these entries: renoB goes with P1,
// sabrinaB with P2, nimrodB with P3, franB with P4 and shartusB with P5. Check the number when
// copying one of these blocks, as a wrong flag still compiles and brings out the wrong fighter.
NPC renoB{.key = "renoB",
          .nameID = "reno",
          .dialogueID = "renoD2",
          .dialogue2ID = "renoD2",
          .event = Gate::fixed(1),
          .rewards = {{Items::garlic}, {Spells::sharpenP}, {Items::garlic}},
          .event2 = Flags::P1_ARENA_DONE,
          .flag3 = 1};
NPC sabrinaB{.key = "sabrinaB",
             .nameID = "sabrina",
             .dialogueID = "sabrinaD2",
             .dialogue2ID = "sabrinaD2",
             .event = Gate::fixed(1),
             .rewards = {{Items::dragonfruit}, {Spells::geometryP}, {Items::dragonfruit}},
             .event2 = Flags::P2_ARENA_DONE,
             .flag3 = 1};
// Shares PAPER_DEFEATED with sage, who stands at 0 while this form stands at 1. The reward is
// therefore within reach only after that fight, although event itself is fixed open.
NPC sageB{.key = "sageB",
          .nameID = "sage",
          .dialogueID = "sageD2",
          .dialogue2ID = "sageD2",
          .event = Gate::fixed(1),
          .rewards = {{Spells::artattack}},
          .event2 = Flags::PAPER_DEFEATED,
          .flag3 = 1};
NPC samB{.key = "samB",
         .nameID = "sam",
         .dialogueID = "samD2",
         .dialogue2ID = "samD2",
         .event = Flags::RAPTURE_REACHED,
         .rewards = {{Items::pretzel, 2}, {Items::cloudberries, 6}}};
// As event is fixed at 1, the second text is the one in use, so dialogueID can stay at its
// default. If event were ever changed to a real flag, a first text would be needed for the time
// before it.
NPC santa{.key = "santa",
          .nameID = "santa",
          .dialogue2ID = "santaD",
          .event = Gate::fixed(1),
          .rewards = {{Items::candycane, 10}, {Items::espresso, 2}, {Items::starfragment}},
          .event2 = Flags::CHRISTMAS,
          .flag3 = 1};
NPC shartusB{.key = "shartusB",
             .nameID = "shartus",
             .dialogueID = "shartusD2",
             .dialogue2ID = "shartusD2",
             .event = Gate::fixed(1),
             .rewards = {{Items::coffee}, {Spells::retroswordsAll}, {Items::coffee}},
             .event2 = Flags::P5_ARENA_DONE,
             .flag3 = 1};
NPC shioneB{.key = "shioneB",
            .nameID = "shione",
            .dialogueID = "shioneD2",
            .dialogue2ID = "shioneD2",
            .event = Flags::RAPTURE_REACHED,
            .rewards = {{Items::coffee, 10}, {Items::cookie}}};
NPC wohehivC{.key = "wohehivC",
             .nameID = "wohehiv",
             .dialogueID = "wohehivD3",
             .dialogue2ID = "wohehivD3",
             .event = Flags::RAPTURE_REACHED,
             .rewards = {{Items::garlic, 22}, {Items::banana, 11}}};
NPC yiffy{.key = "yiffy", .nameID = "yiffy", .dialogueID = "yiffyD", .dialogue2ID = "yiffyD2", .event = Items::raft};

// ---- Those who only talk

NPC abdul{.key = "abdul", .nameID = "abdul", .dialogueID = "abdulD", .event2 = Flags::TANK_DEFEATED, .flag3 = 0};
// The plain shape for a talker: one text, no event, no gift and no condition on being present. The
// order of definitions in this part is free, since saves go by the place in ALL_NPCS and not by
// the place here.
NPC ada{.key = "ada", .nameID = "ada", .dialogueID = "adaD"};
NPC alan{.key = "alan", .nameID = "alan", .dialogueID = "alanD"};
NPC alva{.key = "alva", .nameID = "alva", .dialogueID = "alvaD"};
NPC annie{.key = "annie", .nameID = "annie", .dialogueID = "annieD"};
NPC anon{.key = "anon", .nameID = "anon", .dialogueID = "anonD"};
NPC anton{.key = "anton", .nameID = "anton", .dialogueID = "antonD"};
NPC arne{.key = "arne", .nameID = "arne", .dialogueID = "arneD"};
NPC asahi{.key = "asahi", .nameID = "asahi", .dialogueID = "asahiD"};
NPC barb{.key = "barb", .nameID = "barb", .dialogueID = "barbD"};
// Not everyone with a gate leaves when it opens. flag3 is 1 here, so the bard is missing at first
// and arrives with the stepladder.
NPC bard{.key = "bard", .nameID = "bard", .dialogueID = "bardD", .event2 = Items::stepladder, .flag3 = 1};
NPC barman{.key = "barman", .nameID = "barman", .dialogueID = "barmanD"};
NPC bella{.key = "bella", .nameID = "bella", .dialogueID = "bellaD", .event2 = Flags::TANK_DEFEATED, .flag3 = 0};
NPC bellaB{.key = "bellaB", .nameID = "bella", .dialogueID = "bellaD2"};
// DOG_GET takes more values than 0 and 1. This form needs exactly 1 and bessieC exactly 2, so at 0
// neither stands, and moving from 1 to 2 swaps one for the other. Treating the flag as a plain yes
// or no would lose the last step.
NPC bessieB{.key = "bessieB", .nameID = "bessie", .dialogueID = "bessieD2", .event2 = Flags::DOG_GET, .flag3 = 1};
NPC bessieC{.key = "bessieC", .nameID = "bessie", .dialogueID = "bessieD3", .event2 = Flags::DOG_GET, .flag3 = 2};
NPC blondie{.key = "blondie", .nameID = "blondie", .dialogueID = "blondieD"};
NPC bottles{.key = "bottles", .nameID = "bottles", .dialogueID = "bottlesD"};
// kNever reads 0 and flag3 asks for 1, so the two can never match and this form stays off the map.
// A flag3 of 0 would do the reverse and keep him there for good. The object must still exist,
// because ALL_NPCS takes its address; bounceB is the form with no such bar.
NPC bounce{.key = "bounce", .nameID = "bounce", .dialogueID = "bounceD", .event2 = kNever, .flag3 = 1};
NPC bounceB{.key = "bounceB", .nameID = "bounce", .dialogueID = "bounceD2"};
NPC brutus{.key = "brutus", .nameID = "brutus", .dialogueID = "brutusD"};
NPC bubba{.key = "bubba", .nameID = "bubba", .dialogueID = "bubbaD"};
NPC bud{.key = "bud", .nameID = "bud", .dialogueID = "budD"};
NPC byrd{.key = "byrd", .nameID = "byrd", .dialogueID = "byrdD"};
// A typical swapped pair. chad has flag3 0 and chadB has 1 on the same raft gate, so at either
// value exactly one of them matches. Keep the gates equal and the two numbers different.
NPC chad{.key = "chad", .nameID = "chad", .dialogueID = "chadD", .event2 = Items::raft, .flag3 = 0};
NPC chadB{.key = "chadB", .nameID = "chad", .dialogueID = "chadD2", .event2 = Items::raft, .flag3 = 1};
// The three forms use two gates. chikaB and chikaC split on the raft and exclude each other, but
// chika looks at HAUNTED_WOODS alone. With both gates at 0, chika and chikaB both pass, so these
// conditions by themselves do not keep those two apart. mio and misaki follow the same pattern.
NPC chika{.key = "chika", .nameID = "chika", .dialogueID = "chikaD", .event2 = Flags::HAUNTED_WOODS, .flag3 = 0};
NPC chikaB{.key = "chikaB", .nameID = "chika", .dialogueID = "chikaD2", .event2 = Items::raft, .flag3 = 0};
NPC chikaC{.key = "chikaC", .nameID = "chika", .dialogueID = "chikaD3", .event2 = Items::raft, .flag3 = 1};
// The numbered cultists share one nameID, so the player sees the same name for each, while the key
// and the dialogue ID stay distinct.
NPC cultist1{.key = "cultist1", .nameID = "cultist", .dialogueID = "cultist1D"};
NPC cultist2{.key = "cultist2", .nameID = "cultist", .dialogueID = "cultist2D"};
NPC cultist3{.key = "cultist3", .nameID = "cultist", .dialogueID = "cultist3D"};
NPC cultist4{.key = "cultist4", .nameID = "cultist", .dialogueID = "cultist4D"};
// Like cultist6, this object is listed twice in ALL_NPCS, at places 33 and 78 counting from 0.
// Both places count towards the save layout, so neither can be dropped as a repeat.
NPC cultist5{.key = "cultist5", .nameID = "cultist", .dialogueID = "cultist5D"};
NPC cultist6{.key = "cultist6", .nameID = "cultist", .dialogueID = "cultist6D"};
NPC cultist7{.key = "cultist7", .nameID = "cultist", .dialogueID = "cultist7D"};
NPC cultist8{.key = "cultist8", .nameID = "cultist", .dialogueID = "cultist8D"};
NPC cutter{.key = "cutter", .nameID = "cutter", .dialogueID = "cutterD"};
NPC dampe{.key = "dampe", .nameID = "dampe", .dialogueID = "dampeD"};
NPC dao{.key = "dao", .nameID = "dao", .dialogueID = "daoD", .event2 = Flags::DAO_MEDALS, .flag3 = 0};
NPC daoB{.key = "daoB", .nameID = "dao", .dialogueID = "daoD2", .event2 = Flags::DAO_MEDALS, .flag3 = 1};
NPC dennis{.key = "dennis", .nameID = "dennis", .dialogueID = "dennisD"};
NPC dexter{.key = "dexter", .nameID = "dexter", .dialogueID = "dexterD"};
NPC digger{.key = "digger", .nameID = "digger", .dialogueID = "diggerD"};
NPC dinesh{.key = "dinesh", .nameID = "dinesh", .dialogueID = "dineshD"};
NPC donald{.key = "donald", .nameID = "donald", .dialogueID = "donaldD", .event2 = Items::bluejewel, .flag3 = 0};
// The same character after the blue jewel, now shown under the name cultist. The change of nameID
// is deliberate data, not a slip to be brought into line with donald; jamieB and jeffC do the
// same.
NPC donaldB{.key = "donaldB", .nameID = "cultist", .dialogueID = "donaldD2", .event2 = Items::bluejewel, .flag3 = 1};
NPC drifty{.key = "drifty", .nameID = "drifty", .dialogueID = "driftyD"};
NPC edward{.key = "edward", .nameID = "edward", .dialogueID = "edwardD"};
NPC elliot{.key = "elliot", .nameID = "elliot", .dialogueID = "elliotD"};
NPC emo{.key = "emo", .nameID = "emo", .dialogueID = "emoD"};
NPC fartus{.key = "fartus", .nameID = "fartus", .dialogueID = "fartusD"};
NPC felix{.key = "felix", .nameID = "felix", .dialogueID = "felixD"};
NPC finn{.key = "finn", .nameID = "finn", .dialogueID = "finnD"};
NPC fran{.key = "fran", .nameID = "fran", .dialogueID = "franD"};
NPC frosty{.key = "frosty", .nameID = "frosty", .dialogueID = "frostyD"};
NPC garven{.key = "garven", .nameID = "garven", .dialogueID = "garvenD"};
NPC george{.key = "george", .nameID = "george", .dialogueID = "georgeD"};
NPC ghost{.key = "ghost", .nameID = "ghost", .dialogueID = "ghostD"};
NPC gilfoyle{.key = "gilfoyle", .nameID = "gilfoyle", .dialogueID = "gilfoyleD"};
NPC gimli{.key = "gimli", .nameID = "gimli", .dialogueID = "gimliD", .event2 = Flags::GIM_MEDALS, .flag3 = 0};
NPC gimliB{.key = "gimliB", .nameID = "gimli", .dialogueID = "gimliD2", .event2 = Flags::GIM_MEDALS, .flag3 = 1};
NPC girlA{.key = "girlA", .nameID = "girlA", .dialogueID = "girlAD"};
NPC girlB{.key = "girlB", .nameID = "girlB", .dialogueID = "girlBD"};
NPC girlC{.key = "girlC", .nameID = "girlC", .dialogueID = "girlCD"};
NPC goner{.key = "goner", .nameID = "goner", .dialogueID = "gonerD"};
NPC gray{.key = "gray", .nameID = "gray", .dialogueID = "grayD"};
// Stands until MIN_MEDALS is set, whereas guardAB stands until MAX_MEDALS is. The flags differ, so
// this is not a swapped pair: with both at 0 each form passes its own gate. guardB and guardBB
// mirror them.
NPC guardA{.key = "guardA", .nameID = "guardA", .dialogueID = "guardAD", .event2 = Flags::MIN_MEDALS, .flag3 = 0};
NPC guardAB{.key = "guardAB", .nameID = "guardA", .dialogueID = "guardAD2", .event2 = Flags::MAX_MEDALS, .flag3 = 0};
NPC guardB{.key = "guardB", .nameID = "guardB", .dialogueID = "guardBD", .event2 = Flags::MIN_MEDALS, .flag3 = 0};
NPC guardBB{.key = "guardBB", .nameID = "guardB", .dialogueID = "guardBD2", .event2 = Flags::MAX_MEDALS, .flag3 = 0};
NPC gust{.key = "gust", .nameID = "gust", .dialogueID = "gustD"};
NPC hal{.key = "hal", .nameID = "hal", .dialogueID = "halD"};
NPC handy{.key = "handy", .nameID = "handy", .dialogueID = "handyD", .event2 = kNever, .flag3 = 1};
NPC hania{.key = "hania", .nameID = "hania", .dialogueID = "haniaD", .event2 = Flags::CYCLOPS_DEFEATED, .flag3 = 0};
NPC haniaB{.key = "haniaB", .nameID = "hania", .dialogueID = "haniaD2"};
// Leaves at LIRZ_KIDNAPPED, while hansB and hansC trade places at TANK_DEFEATED. heinz and helmut
// carry the same gates in all three forms, so a change to one brother's timing has to be made to
// the other two if they are to stay together.
NPC hans{.key = "hans", .nameID = "hans", .dialogueID = "hansD", .event2 = Flags::LIRZ_KIDNAPPED, .flag3 = 0};
NPC hansB{.key = "hansB", .nameID = "hans", .dialogueID = "hansD2", .event2 = Flags::TANK_DEFEATED, .flag3 = 0};
NPC hansC{.key = "hansC", .nameID = "hans", .dialogueID = "hansD3", .event2 = Flags::TANK_DEFEATED, .flag3 = 1};
NPC hawk{.key = "hawk", .nameID = "hawk", .dialogueID = "hawkD"};
NPC heinz{.key = "heinz", .nameID = "heinz", .dialogueID = "heinzD", .event2 = Flags::LIRZ_KIDNAPPED, .flag3 = 0};
NPC heinzB{.key = "heinzB", .nameID = "heinz", .dialogueID = "heinzD2", .event2 = Flags::TANK_DEFEATED, .flag3 = 0};
NPC heinzC{.key = "heinzC", .nameID = "heinz", .dialogueID = "heinzD3", .event2 = Flags::TANK_DEFEATED, .flag3 = 1};
NPC helen{.key = "helen", .nameID = "helen", .dialogueID = "helenD"};
NPC helmut{.key = "helmut", .nameID = "helmut", .dialogueID = "helmutD", .event2 = Flags::LIRZ_KIDNAPPED, .flag3 = 0};
NPC helmutB{.key = "helmutB", .nameID = "helmut", .dialogueID = "helmutD2", .event2 = Flags::TANK_DEFEATED, .flag3 = 0};
NPC helmutC{.key = "helmutC", .nameID = "helmut", .dialogueID = "helmutD3", .event2 = Flags::TANK_DEFEATED, .flag3 = 1};
NPC helmutD{.key = "helmutD", .nameID = "helmut", .dialogueID = "helmutD4"};
NPC herald{.key = "herald", .nameID = "herald", .dialogueID = "heraldD", .event2 = Flags::CYCLOPS_DEFEATED, .flag3 = 0};
NPC heraldB{
    .key = "heraldB", .nameID = "herald", .dialogueID = "heraldD2", .event2 = Flags::LIRZ_KIDNAPPED, .flag3 = 0};
NPC hikari{.key = "hikari", .nameID = "hikari", .dialogueID = "hikariD", .event2 = Flags::TANK_DEFEATED, .flag3 = 0};
NPC hikariB{
    .key = "hikariB", .nameID = "hikari", .dialogueID = "hikariD2", .event2 = Flags::TOWN_3_REACHED, .flag3 = 0};
NPC hikariC{.key = "hikariC", .nameID = "hikari", .dialogueID = "hikariD3"};
NPC hippy{.key = "hippy", .nameID = "hippy", .dialogueID = "hippyD"};
NPC hobo{.key = "hobo", .nameID = "hobo", .dialogueID = "hoboD"};
NPC ika{.key = "ika", .nameID = "ika", .dialogueID = "ikaD"};
NPC indyB{.key = "indyB", .nameID = "indy", .dialogueID = "indyB", .event2 = Flags::MONOLITH_MOVED, .flag3 = 1};
NPC jake{.key = "jake", .nameID = "jake", .dialogueID = "jakeD", .event2 = Items::shovel, .flag3 = 0};
NPC jam{.key = "jam", .nameID = "jam", .dialogueID = "jamD", .event2 = Flags::TANK_DEFEATED, .flag3 = 1};
NPC jamie{.key = "jamie", .nameID = "jamie", .dialogueID = "jamieD", .event2 = Items::redjewel, .flag3 = 0};
NPC jamieB{.key = "jamieB", .nameID = "cultist", .dialogueID = "jamieD2", .event2 = Items::redjewel, .flag3 = 1};
NPC jeff{.key = "jeff", .nameID = "jeff", .dialogueID = "jeffD", .event2 = Items::shovel, .flag3 = 0};
NPC jeffC{.key = "jeffC", .nameID = "cultist", .dialogueID = "jeffD3", .event2 = Items::spikedboots, .flag3 = 1};
NPC jenny{.key = "jenny", .nameID = "jenny", .dialogueID = "jennyD", .event2 = Flags::TANK_DEFEATED, .flag3 = 0};
NPC jennyB{.key = "jennyB", .nameID = "jenny", .dialogueID = "jennyD2"};
NPC jerry{.key = "jerry", .nameID = "jerry", .dialogueID = "jerryD", .event2 = Flags::TANK_DEFEATED, .flag3 = 0};
NPC jerryC{.key = "jerryC", .nameID = "jerry", .dialogueID = "jerryD3", .event2 = Flags::FISHING, .flag3 = 1};
NPC jimbo{.key = "jimbo", .nameID = "jimbo", .dialogueID = "jimboD"};
NPC jolly{.key = "jolly", .nameID = "jolly", .dialogueID = "jollyD"};
NPC jonathan{
    .key = "jonathan", .nameID = "jonathan", .dialogueID = "jonathanD", .event2 = Flags::TANK_DEFEATED, .flag3 = 0};
NPC jonathanB{.key = "jonathanB", .nameID = "jonathan", .dialogueID = "jonathanD2"};
NPC june{.key = "june", .nameID = "june", .dialogueID = "juneD"};
NPC kai{.key = "kai", .nameID = "kai", .dialogueID = "kaiD"};
NPC karen{.key = "karen", .nameID = "karen", .dialogueID = "karenD", .event2 = Flags::TANK_DEFEATED, .flag3 = 0};
NPC kat{.key = "kat", .nameID = "kat", .dialogueID = "katD"};
NPC kira{.key = "kira", .nameID = "kira", .dialogueID = "kiraD"};
NPC knut{.key = "knut", .nameID = "knut", .dialogueID = "knutD"};
NPC krogan{.key = "krogan", .nameID = "krogan", .dialogueID = "kroganD"};
NPC larry{.key = "larry", .nameID = "larry", .dialogueID = "larryD", .event2 = Flags::LAVA_SWITCH, .flag3 = 0};
NPC leo{.key = "leo", .nameID = "leo", .dialogueID = "leoD", .event2 = Flags::TANK_DEFEATED, .flag3 = 0};
NPC leonidas{
    .key = "leonidas", .nameID = "leonidas", .dialogueID = "leonidasD", .event2 = Flags::LEO_MEDALS, .flag3 = 0};
NPC leonidasB{
    .key = "leonidasB", .nameID = "leonidas", .dialogueID = "leonidasD2", .event2 = Flags::LEO_MEDALS, .flag3 = 1};
NPC linus{.key = "linus", .nameID = "linus", .dialogueID = "linusD"};
NPC lulu{.key = "lulu", .nameID = "lulu", .dialogueID = "luluD"};
NPC lynne{.key = "lynne", .nameID = "lynne", .dialogueID = "lynneD"};
NPC makya{.key = "makya", .nameID = "makya", .dialogueID = "makyaD", .event2 = Flags::LIRZ_KIDNAPPED, .flag3 = 0};
NPC manlet{.key = "manlet", .nameID = "manlet", .dialogueID = "manletD", .event2 = Flags::MAN_MEDALS, .flag3 = 0};
NPC manletB{.key = "manletB", .nameID = "manlet", .dialogueID = "manletD2", .event2 = Flags::MAN_MEDALS, .flag3 = 1};
NPC marina{.key = "marina", .nameID = "marina", .dialogueID = "marinaD"};
// The maskers leave at different points: A and B with the golem, C with the nest, D with the tank
// and E with the cyclops. Each has flag3 0, so each is present until its own flag is set. maskerF
// has no gate and does not leave this way.
NPC maskerA{
    .key = "maskerA", .nameID = "cultist", .dialogueID = "maskerAD", .event2 = Flags::GOLEM_DEFEATED, .flag3 = 0};
NPC maskerB{
    .key = "maskerB", .nameID = "cultist", .dialogueID = "maskerBD", .event2 = Flags::GOLEM_DEFEATED, .flag3 = 0};
NPC maskerC{
    .key = "maskerC", .nameID = "cultist", .dialogueID = "maskerCD", .event2 = Flags::NEST_DEFEATED, .flag3 = 0};
NPC maskerD{
    .key = "maskerD", .nameID = "cultist", .dialogueID = "maskerDD", .event2 = Flags::TANK_DEFEATED, .flag3 = 0};
NPC maskerE{
    .key = "maskerE", .nameID = "cultist", .dialogueID = "maskerED", .event2 = Flags::CYCLOPS_DEFEATED, .flag3 = 0};
NPC maskerF{.key = "maskerF", .nameID = "cultist", .dialogueID = "maskerFD"};
NPC meg{.key = "meg", .nameID = "meg", .dialogueID = "megD"};
NPC mio{.key = "mio", .nameID = "mio", .dialogueID = "mioD", .event2 = Flags::HAUNTED_WOODS, .flag3 = 0};
NPC mioB{.key = "mioB", .nameID = "mio", .dialogueID = "mioD2", .event2 = Items::raft, .flag3 = 0};
NPC mioC{.key = "mioC", .nameID = "mio", .dialogueID = "mioD3", .event2 = Items::raft, .flag3 = 1};
NPC misaki{.key = "misaki", .nameID = "misaki", .dialogueID = "misakiD", .event2 = Flags::HAUNTED_WOODS, .flag3 = 0};
NPC misakiB{.key = "misakiB", .nameID = "misaki", .dialogueID = "misakiD2", .event2 = Items::raft, .flag3 = 0};
NPC misakiC{.key = "misakiC", .nameID = "misaki", .dialogueID = "misakiD3", .event2 = Items::raft, .flag3 = 1};
NPC monika{.key = "monika", .nameID = "monika", .dialogueID = "monikaD"};
NPC moodyB{.key = "moodyB", .nameID = "moody", .dialogueID = "moodyD2"};
NPC mungusB{.key = "mungusB", .nameID = "mungus", .dialogueID = "mungusD2"};
NPC navi{.key = "navi", .nameID = "navi", .dialogueID = "naviD"};
NPC ned{.key = "ned", .nameID = "ned", .dialogueID = "nedD"};
NPC nimrod{.key = "nimrod", .nameID = "nimrod", .dialogueID = "nimrodD"};
// Kept off the map by kNever but still defined, since its address holds a place in ALL_NPCS.
// nimrodB is the form that depends on progress.
NPC nimrodC{.key = "nimrodC", .nameID = "nimrod", .dialogueID = "nimrodD3", .event2 = kNever, .flag3 = 1};
NPC odin{.key = "odin", .nameID = "odin", .dialogueID = "odinD", .event2 = Flags::SUPER_BOSSES_DEFEATED, .flag3 = 0};
NPC odinB{.key = "odinB", .nameID = "odin", .dialogueID = "odinD2", .event2 = Flags::SUPER_BOSSES_DEFEATED, .flag3 = 1};
NPC ossley{.key = "ossley", .nameID = "ossley", .dialogueID = "ossleyD"};
NPC pal{.key = "pal", .nameID = "pal", .dialogueID = "palD"};
NPC pam{.key = "pam", .nameID = "pam", .dialogueID = "pamD"};
NPC pandora{.key = "pandora", .nameID = "pandora", .dialogueID = "pandoraD"};
NPC peppi{.key = "peppi", .nameID = "peppi", .dialogueID = "peppiD"};
NPC pickle{.key = "pickle", .nameID = "pickle", .dialogueID = "pickleD"};
NPC princess{
    .key = "princess", .nameID = "princess", .dialogueID = "princessD", .event2 = Flags::GOLD_ENTERED, .flag3 = 0};
NPC princessB{
    .key = "princessB", .nameID = "princess", .dialogueID = "princessD2", .event2 = Flags::GOLD_ENTERED, .flag3 = 1};
NPC randalf{
    .key = "randalf", .nameID = "randalf", .dialogueID = "randalfD", .event2 = Flags::TOWN_3_REACHED, .flag3 = 0};
NPC randalfB{.key = "randalfB", .nameID = "randalf", .dialogueID = "randalfD2"};
NPC randyB{.key = "randyB", .nameID = "randy", .dialogueID = "randyB"};
NPC raymond{.key = "raymond", .nameID = "raymond", .dialogueID = "raymondD", .event2 = Flags::MAX_MEDALS, .flag3 = 0};
// Waits for TANK_DEFEATED, while raymond goes by MAX_MEDALS. One form's arrival is thus
// independent of the other's leaving, and either order of events is possible.
NPC raymondB{
    .key = "raymondB", .nameID = "raymond", .dialogueID = "raymondD2", .event2 = Flags::TANK_DEFEATED, .flag3 = 1};
NPC redA{.key = "redA", .nameID = "cultist", .dialogueID = "redD1"};
NPC redB{.key = "redB", .nameID = "cultist", .dialogueID = "redD2"};
NPC redC{.key = "redC", .nameID = "cultist", .dialogueID = "redD3"};
NPC reno{.key = "reno", .nameID = "reno", .dialogueID = "renoD", .event2 = Flags::P1_ARENA_DONE, .flag3 = 0};
NPC rick{.key = "rick", .nameID = "rick", .dialogueID = "rickD"};
NPC ripper{.key = "ripper", .nameID = "ripper", .dialogueID = "ripperD"};
NPC roastie{.key = "roastie", .nameID = "roastie", .dialogueID = "roastieD"};
NPC robyn{.key = "robyn", .nameID = "robyn", .dialogueID = "robynD", .event2 = Items::axe, .flag3 = 1};
NPC rock{.key = "rock", .nameID = "rock", .dialogueID = "rockD"};
// Needs HOUSE_BOMBED at exactly 2. A value of 1 is not enough, so the flag has to pass through a
// further step before he appears.
NPC rokuB{.key = "rokuB", .nameID = "roku", .dialogueID = "rokuD2", .event2 = Flags::HOUSE_BOMBED, .flag3 = 2};
NPC rory{.key = "rory", .nameID = "rory", .dialogueID = "roryD"};
NPC ross{.key = "ross", .nameID = "ross", .dialogueID = "rossD"};
NPC runa{.key = "runa", .nameID = "runa", .dialogueID = "runaD"};
NPC sabrina{.key = "sabrina", .nameID = "sabrina", .dialogueID = "sabrinaD"};
NPC sage{.key = "sage", .nameID = "sage", .dialogueID = "sageD", .event2 = Flags::PAPER_DEFEATED, .flag3 = 0};
NPC sageC{.key = "sageC", .nameID = "sage", .dialogueID = "sageD3", .event2 = kNever, .flag3 = 1};
NPC sarah{.key = "sarah", .nameID = "sarah", .dialogueID = "sarahD"};
NPC shaggy{.key = "shaggy", .nameID = "shaggy", .dialogueID = "shaggyD"};
NPC shartus{.key = "shartus", .nameID = "shartus", .dialogueID = "shartusD"};
// A key is all this entry sets, with no name or text of its own. shop3 and shop4 are the same,
// while shop2 can be talked to and has both. The entries keep their places in the save list either
// way.
NPC shop1{.key = "shop1"};
NPC shop2{.key = "shop2", .nameID = "sadie", .dialogueID = "sadieD"};
NPC shop3{.key = "shop3"};
NPC shop4{.key = "shop4"};
NPC slasher{.key = "slasher", .nameID = "slasher", .dialogueID = "slasherD", .event2 = kNever, .flag3 = 1};
NPC slasherB{.key = "slasherB", .nameID = "slasher", .dialogueID = "slasherD2"};
NPC smokey{.key = "smokey", .nameID = "smokey", .dialogueID = "smokeyD"};
NPC son{.key = "son", .nameID = "son", .dialogueID = "sonD"};
NPC sparkyB{.key = "sparkyB", .nameID = "sparky", .dialogueID = "sparkyD2", .event2 = Flags::CAMP_BUILT, .flag3 = 1};
NPC spike{.key = "spike", .nameID = "spike", .dialogueID = "spikeD"};
NPC stephanie{.key = "stephanie", .nameID = "stephanie", .dialogueID = "stephanieD"};
NPC steve{.key = "steve", .nameID = "steve", .dialogueID = "steveD"};
NPC student{
    .key = "student", .nameID = "student", .dialogueID = "studentD", .event2 = Flags::TEMPLE_REACHED, .flag3 = 0};
NPC studentB{
    .key = "studentB", .nameID = "student", .dialogueID = "studentD2", .event2 = Flags::TEMPLE_REACHED, .flag3 = 1};
// Barred by kNever, with sunnyB as the form without a gate. slasher and wally are paired with
// their B forms in the same way, so new words for any of these belong in the B form's text.
NPC sunny{.key = "sunny", .nameID = "sunny", .dialogueID = "sunnyD", .event2 = kNever, .flag3 = 1};
NPC sunnyB{.key = "sunnyB", .nameID = "sunny", .dialogueID = "sunnyD2"};
NPC tandalf{
    .key = "tandalf", .nameID = "tandalf", .dialogueID = "tandalfD", .event2 = Flags::TOWN_3_REACHED, .flag3 = 0};
NPC tandalfB{.key = "tandalfB", .nameID = "tandalf", .dialogueID = "tandalfD2"};
NPC templer{.key = "templer", .nameID = "cultist", .dialogueID = "templerD"};
NPC templerB{.key = "templerB", .nameID = "cultist", .dialogueID = "templerD2"};
NPC templerC{.key = "templerC", .nameID = "cultist", .dialogueID = "templerD3", .event2 = kNever, .flag3 = 1};
NPC teru{.key = "teru", .nameID = "teru", .dialogueID = "teruD"};
NPC thief{.key = "thief", .nameID = "thief", .dialogueID = "thiefD", .event2 = Flags::TANK_DEFEATED, .flag3 = 0};
NPC thiefB{.key = "thiefB", .nameID = "thief", .dialogueID = "thiefD2", .event2 = Items::raft, .flag3 = 0};
NPC thiefC{.key = "thiefC", .nameID = "thief", .dialogueID = "thiefD3"};
NPC tim{.key = "tim", .nameID = "tim", .dialogueID = "timD"};
NPC tina{.key = "tina", .nameID = "tina", .dialogueID = "tinaD"};
NPC tribe1{.key = "tribe1", .nameID = "cultist", .dialogueID = "tribe1D"};
NPC tribe2{.key = "tribe2", .nameID = "cultist", .dialogueID = "tribe2D"};
NPC tribe3{.key = "tribe3", .nameID = "cultist", .dialogueID = "tribe3D"};
NPC tribe4{.key = "tribe4", .nameID = "cultist", .dialogueID = "tribe4D"};
NPC val{.key = "val", .nameID = "val", .dialogueID = "valD"};
NPC vegan{.key = "vegan", .nameID = "vegan", .dialogueID = "veganD"};
NPC vivy{.key = "vivy", .nameID = "vivy", .dialogueID = "vivyD"};
// The last entry of ALL_NPCS, at place 300. A newcomer added after it leaves the earlier places as
// they are, but the array size of 301 must grow too: one pointer too many does not compile, and a
// size set too high leaves null pointers at the end.
NPC walker{.key = "walker", .nameID = "walker", .dialogueID = "walkerD"};
NPC wally{.key = "wally", .nameID = "wally", .dialogueID = "wallyD", .event2 = kNever, .flag3 = 1};
NPC wallyB{.key = "wallyB", .nameID = "wally", .dialogueID = "wallyD2"};
NPC watson{.key = "watson", .nameID = "watson", .dialogueID = "watsonD"};
NPC winona{.key = "winona", .nameID = "winona", .dialogueID = "winonaD"};
NPC wohehivB{.key = "wohehivB", .nameID = "wohehiv", .dialogueID = "wohehivD2"};
NPC xun{.key = "xun", .nameID = "xun", .dialogueID = "xunD"};
NPC yui{.key = "yui", .nameID = "yui", .dialogueID = "yuiD"};
// The hammer removes him, as flag3 is 0, and there is no second form to take his place.
NPC zephyr{.key = "zephyr", .nameID = "zephyr", .dialogueID = "zephyrD", .event2 = Items::bighammer, .flag3 = 0};

}  // namespace vm::NPCs
