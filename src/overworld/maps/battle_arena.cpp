// The Proving Ring, off the last island of the Outer Sea: a lobby under the stands, and the sand where each hero fights a gauntlet
// of ten bouts alone. The gate a hero takes down from the lobby decides who goes out; coming back up, the others join
// again.
#include <array>
#include <ranges>
#include <vector>

#include "battle/map_link.h"
#include "overworld/hub/map_menu.h"
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

// Builds the lobby and the fighting floor, which hand the party back and forth. A party of five
// arriving on the floor is cut down to the hero whose gate column it landed by, and that hero's
// Gauntlet row then supplies the music, foes, scenes and rewards. Back in the lobby, a party of
// one is made up to five again from kRejoined. The two screens share Game::party and the
// gauntlets' done and epicWins flags, and hero numbers run from 1 while the tables are indexed
// from 0.
constexpr int kLobbyMap = 313, kFloorMap = 314, kBouts = 10;

// What belongs to each hero's gauntlet, in hero order (Dravik, Lirien, Tovrek, Mireth, Whiskett).
struct Gauntlet {
    StaticText music;
    Weather* altWeather;
    Flag* done;
    // A count, not a yes or no: the lobby sets it back to zero and the floor compares it with
    // kBouts.
    Flag* epicWins;
    Medal* epicMedal;
    // Word n belongs to foe marker n, here and in both icon lists, so a list needs at least ten
    // words; the floor reads them with at(), which throws on a short one.
    StaticText formations;             // one a bout, between blanks
    StaticText icons, altIcons;        // one foe class a bout, between blanks
    // A negative number moves the foe left: {4, -2} puts foe4 two columns to the left of where the
    // layout has it.
    std::vector<std::pair<int, int>> moves;  // marker, columns to the right
    // Heroes may share an id, as 4 serves both Dravik's scene after nine bouts and Lirien's intro,
    // because a visit to the floor sets up one hero's scenes.
    std::array<int, 6> sceneIds;             // the intro, then after 1, 3, 6, 9 and 10 bouts
};

// The table is built on the first call and shared from then on. Its rows must stay in hero order,
// since callers index it with the hero's number less one.
const std::array<Gauntlet, 5>& gauntlets() {
    static const std::array<Gauntlet, 5> kGauntlets{{
        {BGM::TERTIARY_BATTLE, &Weather::SANDSTORM, &Flags::P1_ARENA_DONE, &Flags::P1_ARENA_EPIC,
         &Medals::soloSwordsman,
         "p1battle1 p1battle2 p1battle3 p1battle4 p1battle5 "
         "p1battle6 p1battle7 p1battle8 p1battle9 p1boss",
         "DragonEarth BoulderDirt CreepGreen HandZombie SquidPink "
         "SlimeBigMud BearGrolar FallenDrowned WraithMaster GolemBone",
         "DragonOmega BoulderObsidian CreepThorny CatSkeleton SquidLime "
         "SlimeBigSand BearBrown FallenCrucified WraithFire WormScaly",
         {{0, -1}, {3, 1}, {4, -2}, {7, -1}, {8, 1}},
         {0, 1, 2, 3, 4, 5}},
        {BGM::POSH_BATTLE, &Weather::ELECTRIC, &Flags::P2_ARENA_DONE, &Flags::P2_ARENA_EPIC, &Medals::wizardBattle,
         "p2battle1 p2battle2 p2battle3 p2battle4 p2battle5 "
         "p2battle6 p2battle7 p2battle8 p2battle9 p2boss",
         "FallenBeheaded BitThunder IdolGem WraithLeaf CatWizard "
         "WormPutrid MirrorHaunted SlimeBigIcecream DogWolf GloopFab",
         "FallenLost BitWater IdolStone WraithFire CatNinja "
         "WormScaly FlybotRed SlimeBigChocolate DogTanuki lirz",
         {{0, -1}, {1, 2}, {2, -1}, {5, 1}, {6, -2}, {8, 1}, {9, 1}},
         {4, 6, 7, 8, 9, 10}},
        {BGM::SECONDARY_BATTLE, &Weather::AIRSTRIKES, &Flags::P3_ARENA_DONE, &Flags::P3_ARENA_EPIC,
         &Medals::shootingRange,
         "p3battle1 p3battle2 p3battle3 p3battle4 p3battle5 "
         "p3battle6 p3battle7 p3battle8 p3battle9 p3boss",
         "FlybotRed DogFriend ChomperLeafy HydraMagma CatSniper "
         "BombNuke WormFuzzy SlimeBunny FishGold Defender3",
         "PixelBat DogWolf ChomperMutant HydraIce CatWarrior "
         "PixelIdol TurretCannon MammothWooly DollTovrek Defender1",
         {{0, 5}, {2, -1}, {5, 1}, {9, -1}},
         {8, 11, 12, 13, 14, 15}},
        {BGM::BLOSSOM, &Weather::LEAVES, &Flags::P4_ARENA_DONE, &Flags::P4_ARENA_EPIC, &Medals::bowMaster,
         "p4battle1 p4battle2 p4battle3 p4battle4 p4battle5 "
         "p4battle6 p4battle7 p4battle8 p4battle9 p4boss",
         "SlimeBigSand WraithOrigami BoulderCoral DragonSea MonolithViking "
         "FallenBeheaded MirrorDemon MonolithAncient DollMireth BearBlack",
         "SlimeBigMud WraithFire CreepBlue BombNuke WormBook "
         "FallenLost CatSkeleton MonolithCosmic DollDravik BearGrolar",
         {{0, -1}, {2, -1}, {3, 1}, {7, -2}, {8, 1}},
         {12, 16, 17, 18, 19, 20}},
        {BGM::NYMPHIS_FAE, &Weather::LOW_GRAVITY, &Flags::P5_ARENA_DONE, &Flags::P5_ARENA_EPIC, &Medals::catAttack,
         "p5battle1 p5battle2 p5battle3 p5battle4 p5battle5 "
         "p5battle6 p5battle7 p5battle8 p5battle9 p5boss",
         "CatWizard BatThunder SlimeBigLava DollWhiskett FallenCrucified "
         "WormBook IdolMetal BoulderDirt MirrorWise CatSkeleton",
         "WormFuzzy BatBlood SlimeBigMud FishJet FallenDrowned "
         "HydraZombie IdolGem MammothCamel MirrorHaunted lirz",
         {{1, 2}, {2, -1}, {4, -1}, {6, 2}, {9, 1}},
         {16, 21, 22, 23, 24, 25}},
    }};
    return kGauntlets;
}

// The words of a list such as "DragonEarth BoulderDirt".
std::vector<StaticText> words(StaticText list) {
    std::vector<StaticText> found;
    // After the last word find gives npos, which min cuts down to the list's length, so the loop
    // ends there. For "AB C" the words run from 0 to 2 and from 3 to 4, and start then becomes 5.
    for (std::size_t start = 0; start < list.size();) {
        const std::size_t end = std::min(list.view().find(' ', start), list.size());
        // Two blanks in a row give end equal to start, and no empty word is added.
        if (end > start) found.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return found;
}

// Who comes back up with a hero who went down alone: he leads, and the others fall in behind in their usual places.
const std::array<std::array<int, 5>, 5> kRejoined{{
    {1, 2, 5, 3, 4},
    {2, 1, 5, 3, 4},
    {3, 1, 2, 5, 4},
    {4, 1, 2, 3, 5},
    {5, 1, 2, 3, 4},
}};

// The order of the numbers becomes the order of the party, and the first is the one leader()
// reports. The party holds plain pointers and does not own the heroes. The menus and the player
// bars are touched only where they exist.
void becomeParty(std::initializer_list<int> heroes) {
    if (Game::mapMenu) Game::mapMenu->closeMenus();
    Game::party.clear();
    for (int number : heroes) Game::party.push_back(Players::byNumber(number).get());
    if (MapLink::map) MapLink::map->updatePlayerBars();
}

// The party must not be empty, as front() has no meaning then.
int leader() {
    return Game::party.front()->playerNo;
}

// The lobby's gates stand three columns apart from Dravik's at column 4; the floor's below them in the same columns.
int heroOfGateColumn(int column) {
    // The bands take in one column either side of a gate: 6, 7 and 8 all give Lirien, whose gate
    // is at 7. Anything from 15 on gives Whiskett.
    if (column < 6) return 1;
    if (column < 9) return 2;
    if (column < 12) return 3;
    if (column < 15) return 4;
    return 5;
}

// Heroes 1 to 5 get columns 4, 7, 10, 13 and 16. Keep this in step with the bands in
// heroOfGateColumn, which turn a column back into a hero.
int gateColumn(int hero) {
    return 3 * hero + 1;
}

const MapScript kLobby{kLobbyMap, [] {
    setArea(BATTLE_ARENA);
    // The beasts of the next bouts, walked in the ring under the stands: they are for looking at.
    static constexpr std::array<StaticText, 7> kWaiting{"BearBlack", "MammothWar", "BushDark", "CatSkeleton",
                                                              "HandSkeleton", "BushDark", "CatSkeleton"};
    for (int marker = 0; marker < std::ssize(kWaiting); ++marker) battles[marker] = {.icon = kWaiting[marker]};
    // Both chests are hidden before the test below, which drops them again once all five gauntlets
    // are done.
    hideChest(0);
    hideChest(1);
    const bool allDone = std::ranges::all_of(gauntlets(), [](const Gauntlet& each) { return isSet(*each.done); });
    if (allDone) {
        Medals::unlock(Medals::gladiators);
        Flags::ALL_ARENA_DONE.quantity = 1;
        dropChest(0);
        dropChest(1);
    }
    Maps::respawnFoesInSpecialAreas();
    initNPC(0, NPCs::reno);
    initNPC(1, NPCs::renoB);
    initNPC(2, NPCs::fartus);
    initNPC(3, NPCs::nimrodB);
    initNPC(4, NPCs::sabrinaB);
    initNPC(5, NPCs::shartusB);
    initNPC(6, NPCs::franB);
    initNPC(7, NPCs::quessa);
    for (int hero = 1; hero <= 5; ++hero) {
        const Gauntlet& each = gauntlets()[hero - 1];
        // Cleared whenever the lobby is built, so wins counted towards the epic medal do not carry
        // over from one trip down to the next.
        each.epicWins->quantity = 0;
        showSpecial(hero, isSet(*each.done));
    }
    for (int sign : {0, 1, 2}) initSign2(sign, "spears");
    initChest(0, {{Items::virus, 4}, Equips::fruitbeast, {Items::fur, 7}});
    initChest(1, {{Items::magma, 9}, Equips::onering, {Items::gold, 2}});
    initChest(2, {{Items::bomb, 7}, {Items::powder, 4}, Items::spring});
    doorLinks = {{0, {311, {11, 8}, 2, "footsteps"}}};
    // The landing column is how the floor learns who was chosen: Mireth's gate lands at column 13,
    // which heroOfGateColumn reads as 4.
    for (int hero = 1; hero <= 5; ++hero) doorLinks[hero] = {kFloorMap, {gateColumn(hero), 10}, 1, "none"};
    // A larger party, such as one coming in from outside, keeps its own order. Tovrek coming up
    // alone gives 3, 1, 2, 5, 4.
    if (Game::party.size() == 1) {
        const std::array<int, 5>& rejoined = kRejoined[leader() - 1];
        becomeParty({rejoined[0], rejoined[1], rejoined[2], rejoined[3], rejoined[4]});
    }
    initScene("enterArena", 0);
    for (int hero = 1; hero <= 5; ++hero) {
        initScene(fmt::format("p{}arena5", hero), hero, *gauntlets()[hero - 1].done, 1);
    }
}};

const MapScript kFloor{kFloorMap, [] {
    setArea(BATTLE_ARENA);
    for (int chest = 0; chest < 5; ++chest) hideChest(chest);
    initNPC(0, NPCs::sabrina);
    initNPC(1, NPCs::nimrod);
    initNPC(2, NPCs::shartus);
    initNPC(3, NPCs::fran);
    // A party already down to one skips this, so building the floor again keeps the same hero
    // wherever he stands.
    if (Game::party.size() == 5) {
        becomeParty({heroOfGateColumn(heroCell().x)});
        if (Options::idleBackgrounds) {
            special(8).showFrame(2);
            special(8).setMoving(true);
        }
    }
    // Read after becomeParty, since before it the front of the party could be another hero.
    const int hero = leader();
    // Only the champion's own gate leads back up; the others stay down.
    for (int other = 1; other <= 5; ++other) {
        if (other == hero) {
            special(other - 1).showFrame(2);
        } else {
            // The gate is shut twice over, its cell made solid and its door marker withheld.
            blockTheseOff({{gateColumn(other), 11}});
            withhold({fmt::format("door{}", other)});
        }
    }
    Flags::expStyle = Flags::NO_EXP;
    const Gauntlet& gauntlet = gauntlets()[hero - 1];
    const int won = Maps::countFoesDefeated(kFloorMap);
    static const std::array<int, 5> kMilestones{1, 3, 6, 9, 10};
    const std::string prefix = fmt::format("p{}arena", hero);
    static const std::array<std::string_view, 6> kSceneSuffixes{"1", "1B", "2", "3", "3B", "4"};
    initScene(prefix + std::string(kSceneSuffixes[0]), gauntlet.sceneIds[0]);
    for (std::size_t step = 0; step < kMilestones.size(); ++step) {
        // The count must match exactly: after four bouts only the intro is set up. After six, step
        // 2 matches and takes suffix "3" with sceneIds[3], which for Mireth is p4arena3 under id
        // 18.
        if (won == kMilestones[step]) {
            initScene(prefix + std::string(kSceneSuffixes[step + 1]), gauntlet.sceneIds[step + 1]);
        }
    }
    battleDefaults = {.background = Backgrounds::BATTLE_ARENA, .music = gauntlet.music};
    const std::vector<StaticText> formations = words(gauntlet.formations), icons = words(gauntlet.icons),
                                  altIcons = words(gauntlet.altIcons);
    // The three lists are walked together, so changing the order of bouts means moving the same
    // word in each, and the marker numbers in moves with them.
    for (int marker = 0; marker < kBouts; ++marker) {
        battles[marker] = {.formation = formations.at(marker),
                           .icon = icons.at(marker),
                           .altIcon = altIcons.at(marker),
                           .event = Flags::ARENA_BATTLE,
                           .respawn = true,
                           .altWeather = gauntlet.altWeather};
    }
    for (const auto& [marker, columns] : gauntlet.moves) shiftColumns(fmt::format("foe{}", marker), columns);
    // Finishing all ten bouts sets the flag that the lobby reads for its displays and its chests,
    // and drops the one floor chest that belongs to this hero.
    if (Maps::allFoesDefeated(kFloorMap, kBouts)) {
        gauntlet.done->quantity = 1;
        dropChest(hero - 1);
    }
    // This rests on the epic count alone, apart from the test for all foes defeated above.
    if (gauntlet.epicWins->quantity == kBouts) Medals::unlock(*gauntlet.epicMedal);
    // Door numbers are hero numbers, matching the withheld names above, and a door comes up at row
    // 3 in its own column.
    for (int each = 1; each <= 5; ++each) doorLinks[each] = {kLobbyMap, {gateColumn(each), 3}, 1, "footsteps"};
}};

}  // namespace

}  // namespace vm::MapData
