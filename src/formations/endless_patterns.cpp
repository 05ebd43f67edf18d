// The waves of the endless battle: a pattern gives each place a role, and each role draws one class from its pools.
#include "formations/endless_patterns.h"

#include "runtime/random.h"

namespace vm::Battles {

// clang-format off
namespace {

// The pools must stay above the pattern tables. Globals of one source file are initialised from
// top to bottom, and the tables copy the pools while they are being built. The names are views of
// string literals, so they stay valid for the whole run and may be copied freely. A class added to
// a pool can turn up in every pattern that lists the pool.
const Pool pixels{"PixelBat", "PixelBush", "PixelIdol", "PixelSlime"};
const Pool bats{"BatBlood", "BatBone", "BatThunder", "BatSnow"};
const Pool idols{"IdolStone", "IdolGem", "IdolMetal", "IdolWood"};
const Pool bushes{"BushDark", "BushGreen", "BushMud", "BushRed", "BushSand"};
const Pool dogs{"DogTanuki", "DogWolf", "DogMage", "DogFriend", "DogZap"};
const Pool golems{"GolemTopaz", "GolemPearl", "GolemAmethyst", "GolemBone"};
const Pool squids{"SquidPink", "SquidPurple", "SquidLime"};
const Pool sprites{"SpriteThunder", "SpriteFire", "SpriteIce", "SpriteRock", "SpriteWind"};
const Pool wraiths{"WraithFire", "WraithIce", "WraithLeaf", "WraithMaster", "WraithSteel", "WraithOrigami"};
// One hydra stands among the dragons, so a role of dragons alone may still draw HydraOrigami.
const Pool dragons{"DragonEarth", "DragonSky", "DragonSea", "DragonOmega", "HydraOrigami"};
const Pool worms{"WormCutie", "WormScaly", "WormFuzzy", "WormPutrid", "WormBook"};
const Pool mirrors{"MirrorHaunted", "MirrorDemon", "MirrorAngel", "MirrorWise"};
const Pool hands{"HandZombie", "HandSkeleton", "HandMagma"};
const Pool chompers{"ChomperLeafy", "ChomperMagma", "ChomperMutant", "ChomperSeaweed"};
// getCat keeps a list of its own, so a change here does not reach it.
const Pool cats{"CatWizard", "CatWarrior", "CatBomber", "CatNinja", "CatSniper", "CatSkeleton"};
const Pool boulders{"BoulderCoral", "BoulderDirt", "BoulderMarble", "BoulderObsidian", "BoulderSandstone"};
const Pool defenders{"Defender1", "Defender2", "Defender3"};
const Pool dolls{"DollDravik", "DollLirien", "DollTovrek", "DollMireth", "DollWhiskett"};
const Pool fallen{"FallenBeheaded", "FallenBurned", "FallenCrucified", "FallenDrowned", "FallenLost"};
const Pool flybots{"FlybotBlue", "FlybotRed", "FlybotYellow"};
const Pool gloops{"GloopAsh", "GloopCrystal", "GloopStone", "GloopWood", "GloopFab"};
const Pool mammoths{"MammothCamel", "MammothWar", "MammothWooly"};
const Pool monoliths{"MonolithAncient", "MonolithCosmic", "MonolithViking"};
const Pool bears{"BearBrown", "BearGrolar", "BearPanda", "BearBlack"};
const Pool slimes{"SlimeSand", "SlimeWater", "SlimeLava", "SlimeMouse", "SlimeBunny", "SlimeIcecream",
                  "SlimeChocolate"};
// Kept apart from slimes so that a role can ask for one size: some patterns set small ones at A
// and big ones at B or C.
const Pool bigSlimes{"SlimeBigSand", "SlimeBigChocolate", "SlimeBigLava", "SlimeBigMud", "SlimeBigIcecream"};
const Pool creeps{"CreepBlue", "CreepHermit", "CreepGreen", "CreepRed", "CreepThorny", "CreepIcicle"};
const Pool bits{"BitFire", "BitIce", "BitThunder", "BitHoly", "BitWater", "BitPoison", "BitWind"};
const Pool fish{"FishGold", "FishSteam", "FishJet"};
// The two turret pools also hold bombs, so a role that lists either may bring a bomb instead of a
// turret.
const Pool turrets{"TurretHarpoon", "TurretLaser", "TurretCannon", "BombNuke"};
const Pool turrets2{"TurretHarpoon2", "BombEarthquake", "BombAcid", "BombShockwave"};

// Unscoped, so that a letter converts to the int in Place::role and serves as an index into the
// pattern's roles: A is 0, D is 3. A pattern with a fifth role needs another letter here.
enum Role { A, B, C, D };

}  // namespace

// In the first pattern, A might draw BatBone and B DogWolf. The wave then has BatBone at 720,200,
// 750,300 and 780,400, and DogWolf at 870,250 and 900,350. Places are listed by rising y, and
// their order becomes the order of the slots. No pattern has more than five places; readWave
// checks that limit for the files only, so here it is kept by hand. A Pool written out in place
// narrows a family for one role, as where DogFriend is left out.
const std::vector<Pattern> kUsualPatterns{
    {.roles = {{sprites, bits, bats, fish, bushes, idols, hands, worms, cats, pixels},
               {sprites, dogs, dolls, mirrors, wraiths, boulders}},
     .places = {{A, 720, 200}, {B, 870, 250}, {A, 750, 300}, {B, 900, 350}, {A, 780, 400}}},
    {.roles = {{sprites, bits, bats, fish, bushes, idols, hands, worms, cats, pixels},
               {sprites, bits, bats, fish, bushes, idols, hands, worms, cats, pixels}},
     .places = {{A, 730, 200}, {B, 850, 230}, {A, 760, 300}, {B, 880, 320}, {A, 790, 390}}},
    {.roles = {{Pool{"DogTanuki", "DogWolf", "DogMage", "DogZap"}}, {Pool{"DogFriend", "DogMage"}, bats, worms}},
     .places = {{A, 760, 220}, {A, 820, 275}, {A, 870, 340}, {B, 780, 395}}},
    {.roles = {{wraiths, fallen, hands}, {bushes, slimes, idols, bats, pixels}, {bigSlimes, golems, boulders}},
     .places = {{A, 760, 190}, {B, 870, 250}, {C, 740, 300}, {B, 860, 360}, {A, 730, 410}}},
    {.roles = {{wraiths, bats, hands, mirrors}, {bears, hands}, {bears, bats}, {wraiths, bats, hands, mirrors}},
     .places = {{A, 730, 200}, {B, 820, 290}, {C, 870, 370}, {D, 730, 390}}},
    {.roles = {{wraiths, creeps, boulders}, {Pool{"DogWolf", "DogTanuki"}, bats}},
     .places = {{A, 760, 200}, {B, 870, 250}, {A, 740, 300}, {B, 860, 350}, {A, 730, 400}}},
    {.roles = {{fallen, dogs, cats, creeps}, {fallen, dogs, cats, creeps}, {chompers, bears, monoliths}},
     .places = {{A, 750, 180}, {B, 680, 250}, {C, 840, 300}, {B, 750, 350}, {A, 830, 420}}},
    {.roles = {{dogs, bats, pixels}, {bears, wraiths, boulders}, {mirrors, dolls, fallen}},
     .places = {{A, 690, 200}, {B, 840, 250}, {C, 730, 300}, {B, 875, 350}, {A, 770, 400}}},
    {.roles = {{idols, bats, bushes, cats, worms, bits}, {turrets, boulders}, {turrets2}},
     .places = {{A, 700, 190}, {B, 860, 280}, {A, 720, 290}, {C, 870, 380}, {A, 750, 400}}},
    {.roles = {{bats, slimes, idols, cats, worms, bits}, {bats, dogs, fish, fallen, dolls, creeps}},
     .places = {{A, 760, 200}, {B, 870, 250}, {A, 740, 300}, {B, 860, 350}, {A, 730, 400}}},
    {.roles = {{fish, flybots, turrets, creeps}, {fish, sprites, idols, cats, bits}},
     .places = {{A, 760, 200}, {B, 870, 250}, {A, 730, 300}, {B, 860, 350}, {A, 750, 400}}},
    {.roles = {{turrets2, flybots}, {golems, chompers, bigSlimes}},
     .places = {{A, 730, 220}, {B, 850, 260}, {B, 820, 350}, {A, 700, 440}}},
    {.roles = {{bears, turrets, chompers}, {dogs, fish, fallen, mirrors, hands, dolls, gloops, pixels}},
     .places = {{A, 840, 220}, {B, 750, 310}, {A, 860, 400}}},
    {.roles = {{fish, bats, worms, cats}, {idols, slimes, worms, bits}, {dragons}},
     .places = {{A, 780, 180}, {B, 710, 250}, {C, 840, 300}, {B, 750, 350}, {A, 870, 410}}},
    {.roles = {{turrets2, chompers}, {turrets2, chompers}},
     .places = {{B, 800, 240}, {A, 840, 360}}},
    {.roles = {{chompers, bears, bigSlimes, defenders, dragons, mammoths},
               {bushes, cats, flybots, mirrors, hands, wraiths, turrets, dogs, boulders, gloops}},
     .places = {{B, 860, 230}, {A, 800, 400}}},
    {.roles = {{defenders, defenders, mammoths, mammoths}},
     .places = {{A, 810, 310}}},
};

// Two roles with the same pools are not the same as one role used twice: the two dragons are drawn
// separately and may differ. A pool listed twice, like squids in the second pattern, fills two of
// the four entries and so comes up more often.
const std::vector<Pattern> kHeavyPatterns{
    {.roles = {{dragons}, {dragons}},
     .places = {{A, 810, 230}, {B, 860, 370}}},
    {.roles = {{golems, squids, monoliths, squids}, {golems, squids, monoliths}},
     .places = {{A, 840, 220}, {B, 870, 310}, {A, 820, 400}}},
    {.roles = {{dogs, sprites, fallen, hands, gloops, boulders}, {monoliths, chompers, bears}, {monoliths}},
     .places = {{A, 750, 200}, {B, 840, 260}, {C, 760, 300}, {B, 870, 340}, {A, 770, 400}}},
    {.roles = {{golems, monoliths, squids}, {dragons}},
     .places = {{B, 830, 240}, {A, 870, 350}}},
    {.roles = {{fallen, dolls, creeps, gloops}, {monoliths}},
     .places = {{A, 720, 200}, {B, 840, 250}, {B, 880, 350}, {A, 770, 400}}},
    {.roles = {{turrets}, {chompers, bears, monoliths, bigSlimes}},
     .places = {{A, 810, 220}, {B, 860, 310}, {A, 790, 400}}},
    {.roles = {{slimes, idols, bushes, creeps, bits, gloops}, {bigSlimes, chompers}},
     .places = {{A, 700, 200}, {B, 800, 280}, {B, 870, 350}, {A, 730, 390}}},
};

// One pattern each for one, three, four and five foes. The rule of the fifth wave does not apply
// to them.
const std::vector<Pattern> kTestPatterns{
    {.roles = {{slimes, bushes}}, .places = {{A, 780, 300}}},
    {.roles = {{bats}, {bears}}, .places = {{A, 730, 230}, {B, 840, 305}, {A, 770, 390}}},
    {.roles = {{cats}, {dogs}}, .places = {{A, 700, 200}, {B, 810, 270}, {B, 850, 350}, {A, 750, 400}}},
    {.roles = {{worms}, {idols}}, .places = {{A, 700, 200}, {B, 820, 250}, {A, 750, 300}, {B, 860, 355}, {A, 740, 410}}},
};
// clang-format on

std::string_view getFoe(const std::vector<Pool>& pools) {
    // The pool is picked without regard to its size, so classes of small pools come up more often.
    // With even picks from turrets2 and flybots, FlybotRed has a chance of 1 in 6 and BombAcid 1
    // in 8. Neither the list nor a pool should be empty, as there would be nothing to pick.
    return rulesRandom().pick(rulesRandom().pick(pools));
}

// The entries keep a level bonus and a scale of 0, so the foes appear at their class's own size.
Wave Pattern::draw() const {
    std::vector<std::string_view> classes;
    // Each role is drawn once, before the places are filled. Drawing inside the loop over places
    // would give foes of one role different classes.
    for (const std::vector<Pool>& pools : roles) classes.push_back(getFoe(pools));
    Wave wave;
    for (const Place& place : places) {
        // at() throws if a place names a role the pattern lacks. The name is copied into a string
        // because the entry owns its text.
        wave.push_back({.foe = std::string(classes.at(place.role)), .x = place.x, .y = place.y});
    }
    return wave;
}

}  // namespace vm::Battles
