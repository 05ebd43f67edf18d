// The Temple of Trials behind the lava lake's cliff door: the hall of the four mirrors, the rush hall behind its north
// slab, and the fifth double's arena beyond the skull gate. Nothing fought here pays in experience.
#include "overworld/maps/script.h"
#include "shell/pending.h"

namespace vm::MapData {

namespace {

using namespace Backgrounds;

// Where the temple lies on the minimap: the cliff door of the lava lake's north shore.
constexpr int kMinimapColumn = 10, kMinimapRow = 7;

// The north slab of the hall, blank while the fifth double stands.
const std::initializer_list<Cell> kBackWall = {{8, 0}, {9, 0}, {10, 0}, {8, 1}, {9, 1}, {10, 1},
                                               {8, 2}, {9, 2}, {10, 2}, {8, 3}, {9, 3}, {10, 3}};
constexpr int kWallShut = 1, kWallOpen = 2;
// The slab's crumbling, during which the hall waits.
constexpr int kCrumbleTicks = 140;

void enterTheTemple() {
    setArea(TEMPLE_OF_TRIALS);
    Flags::expStyle = Flags::NO_EXP;
}

// A double who is not yet made leaves his mirror empty.
void standIfMade(int marker, std::string_view foe) {
    const std::string name = "foe" + std::to_string(marker);
    if (isPending("foe", foe)) withhold({name});
}

struct Double {
    StaticText formation, icon, foe;
    int event;
    Weather* altWeather;
    Flag& beaten;
};

// By marker; each double's chest has the same number.
const Double kDoubles[] = {
    {"evildravik", "dravik", "EvilDravik", Flags::EVIL_DRAVIK, &Weather::EARTHQUAKE, Flags::EVIL_DRAVIK_DEFEATED},
    {"evillirz", "lirz", "EvilLirien", Flags::EVIL_LIRIEN, &Weather::SANDSTORM, Flags::EVIL_LIRZ_DEFEATED},
    {"eviltovrek", "tovrek", "EvilTovrek", Flags::EVIL_TOVREK, &Weather::ACID, Flags::EVIL_TOVREK_DEFEATED},
    {"evilmireth", "mireth", "EvilMireth", Flags::EVIL_MIRETH, &Weather::CURSED, Flags::EVIL_MIRETH_DEFEATED},
};

// The north slab: shut until the fifth double falls, then crumbling once on the next visit, then open for good.
void raiseOrOpenTheBackWall() {
    const int wall = Flags::EVIL_WHISKETT_DEFEATED.quantity;
    if (wall == 0) {
        blockTheseOff(kBackWall);
        return;
    }
    if (wall >= kWallOpen) {
        special(0).showFrame(kWallOpen);
        return;
    }
    special(0).showFrame(kWallShut);
    special(0).crumble(kCrumbleTicks, [] { Flags::EVIL_WHISKETT_DEFEATED.quantity = kWallOpen; });
}

const MapScript kHallOfDoubles{197, [] {
    enterTheTemple();
    // The arena beyond the skull gate has its own music, and the hall takes its own back on the way out.
    BGM::play(BGM::WALKING_BONES);
    markMinimap(kMinimapColumn, kMinimapRow);
    // Once the fifth has fallen, the four stand again in their mirrors on every visit.
    const bool fifthBeaten = isSet(Flags::EVIL_WHISKETT_DEFEATED);
    if (fifthBeaten) Maps::foeData.erase(197);
    for (int marker = 0; marker < 4; ++marker) {
        const Double& each = kDoubles[marker];
        battles[marker] = {.formation = each.formation,
                           .icon = each.icon,
                           .background = TEMPLE_OF_RUIN,
                           .music = BGM::UNDER_MY_SKIN,
                           .event = each.event,
                           .respawn = fifthBeaten,
                           .altWeather = each.altWeather};
        standIfMade(marker, each.foe);
        hideChest(marker);
    }
    if (fifthBeaten) Medals::unlock(Medals::realDeal);
    raiseOrOpenTheBackWall();
    setDoors(std::ranges::all_of(kDoubles, [](const Double& each) { return isSet(each.beaten); }), {0});
    initChest(0, {Equips::swordmedal, Items::chicken, Items::egg});
    initChest(1, {Equips::goldstar, Items::cake, Items::lollipop});
    initChest(2, {Equips::shieldmedal, Items::pill, Items::mushroom});
    initChest(3, {Equips::platinumstar, Items::mint, Items::nut});
    for (int marker = 0; marker < 4; ++marker) {
        if (isSet(kDoubles[marker].beaten)) dropChest(marker);
    }
    doorLinks = {{0, {199, {9, 7}, 1, "none"}}, {1, {122, {3, 3}, 1, "stone"}}};
    // The cliff door is shut from both sides until the five great foes are beaten: a party that came by the cats'
    // warp goes home the same way, and does not walk out onto the mere before its time.
    if (!isSet(Flags::SUPER_BOSSES_DEFEATED)) {
        withhold({"door1"});
        blockTheseOff({{9, 11}});
    }
    initScene("oldEvil", 0);
    initScene("dravikDefeated", 1, Flags::EVIL_DRAVIK_DEFEATED, 1);
    initScene("lirienDefeated", 2, Flags::EVIL_LIRZ_DEFEATED, 1);
    initScene("tovrekDefeated1", 3, Flags::EVIL_TOVREK_DEFEATED, 1);
    initScene("tovrekDefeated2", 4, Flags::EVIL_TOVREK_DEFEATED, 2);
    initScene("mirethDefeated", 5, Flags::EVIL_MIRETH_DEFEATED, 1);
}};

const MapScript kRushHall{198, [] {
    enterTheTemple();
    markMinimap(kMinimapColumn, kMinimapRow);
    initNPC(0, NPCs::templerB);
    for (int chest = 0; chest < 5; ++chest) hideChest(chest);
    setDarkLevel(4);
    onSuccess([] { dropChest(4); });
    const Flag* won[] = {&Flags::BOSS_RUSH_1, &Flags::BOSS_RUSH_2, &Flags::BOSS_RUSH_3, &Flags::BOSS_RUSH_4};
    for (int chest = 0; chest < 4; ++chest) {
        if (won[chest]->quantity) dropChest(chest);
    }
    initScene("bossRush", 0);
}};

const MapScript kWhiskettsArena{199, [] {
    enterTheTemple();
    BGM::play(BGM::SPACE_AMBIENCE);
    markMinimap(-1, -1);
    standIfMade(0, "EvilWhiskett");
    hideChest(0);
    hideChest(1);
    if (isSet(Flags::EVIL_WHISKETT_DEFEATED)) {
        dropChest(0);
        dropChest(1);
    }
    setDoors(true, {0});
    initScene("evilWhiskett1", 0);
    initScene("evilWhiskett2", 1, Flags::EVIL_WHISKETT_DEFEATED, 1);
}};

}  // namespace

}  // namespace vm::MapData
