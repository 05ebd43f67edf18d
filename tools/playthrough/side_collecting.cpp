// The rounds of a player who counts his chests and cards, played by the thorough road once its other side legs are
// done: the punishment block's cells, the library's stacks, the spear field's pockets, the caverns under the town's
// cliffs and the porch and nave of the temple in the frost, and the castaway's cay out at sea.
#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>

#include <fmt/format.h>

#include "battle/player.h"
#include "capture/summon.h"
#include "capture/summons.h"
#include "items/items.h"
#include "overworld/map_data.h"
#include "overworld/maps.h"
#include "overworld/world_state.h"
#include "playthrough/fight.h"
#include "playthrough/housekeeping.h"
#include "playthrough/route.h"
#include "playthrough/tactics.h"
#include "registry.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "shell/options.h"
#include "skills/spells.h"

namespace vm::dev {
namespace {

// These rounds set out from the shelf before the mouth, where the road waits between its side legs.
void toTheShelf(Journey& trip) {
    if (MapData::mapNo != 142) trip.pass({142});
}

// Whether all these chests of a screen have been opened.
bool chestsTaken(int map, std::initializer_list<int> chests) {
    for (const int chest : chests) {
        if (WorldState::entry(WorldState::chestData, map, chest) != WorldState::kDone) return false;
    }
    return true;
}

bool owned(std::string_view kind) {
    return std::ranges::count(Summons::OWNED_SUMMONS, Summons::find(kind)) != 0;
}

// Meets a camp that comes back, on a save, until a box has kept the kind wanted from it, a few meetings at most. A camp
// comes back only once the party has been in another part of the world, so between meetings it steps out to one and
// back. At some meetings the camp's first wave, where the slime stands, is over before anyone in the row has had a turn
// to throw a box, and on seeds 12 and 39 four meetings in a row went so. Gives how many meetings there were.
int boxFromACampThatComesBack(Journey& trip, std::string_view kind, const std::string& camp,
                              const std::function<void()>& outAndBack, int meetings = 8) {
    int met = 0;
    while (met < meetings && !owned(kind)) {
        if (!trip.walker.stands(camp)) outAndBack();
        if (!trip.walker.stands(camp)) break;
        ++met;
        if (!trip.riskyFight(camp, kCampTries)) break;
    }
    return met;
}

constexpr int kSpearField = 130;
constexpr int kFirstSpearLever = 100;
constexpr int kSpearLevers = 5;

// Two ways of setting the field's five levers, worked out from which spears answer which: the first lowers the spears
// before the four pockets that keep its chests, the card among them, and the mimic's; the second, with the first lever
// back, the spears before the buried find beside the south-west pocket.
constexpr std::array<std::array<bool, kSpearLevers>, 2> kSpearSettings{{
    {true, false, true, true, true},
    {false, false, true, true, true},
}};

bool spearLever(int lever) {
    return WorldState::entry(WorldState::switchData, kFirstSpearLever + lever);
}

void setSpearLevers(Journey& trip, const std::array<bool, kSpearLevers>& setting) {
    for (int lever = 0; lever < kSpearLevers; ++lever) {
        if (spearLever(lever) != setting[lever]) trip.walker.use(fmt::format("switch{}", lever));
        trip.expect(spearLever(lever) == setting[lever], fmt::format("the spear field's lever {} thrown", lever));
    }
}

constexpr int kLastCamp = 125, kTwinPools = 129, kTornShore = 140;

// The omega dragon, of catch rate 3, which stands in the second wave of the spear field's camp, is the proud kind
// that the summons book lacks on most seeds: no fight of the road leaves it frozen or stunned, which it shrugs off,
// and worn down to a few hundredths and tired it comes to under the hundred that a box needs. So the field's camp is
// met again for it with Lirien in the row, who lends good luck to the thrower, beside the two who hold the most of the
// spells that lower its evasion and guards, while the row lays on it what else a box counts; the row is set again
// after every meeting, for a hero who falls is carried to the bench. The camp comes back once the party has been up
// the rift in the wormhole and down again, and is met up to thirty times until a box has kept the dragon (on seeds 1
// and 3 at the twentieth and the first).
constexpr int kDragonMeetings = 30;

// Lirien, who lends good luck, and the two who hold the most of the spells that lower a foe's evasion and guards,
// which a box counts, the first of the rest in the party's order where they hold as many.
void fieldTheLuckyRow(Journey& trip) {
    const auto lowerers = [](const Player* hero) {
        return std::ranges::count_if(hero->skillsMain, [](const Spell* skill) {
            return skill && skill->level != 0 &&
                   (skill == &Spells::bind || skill == &Spells::debilitate || skill == &Spells::enfeeble);
        });
    };
    std::vector<Player*> rest;
    for (Player* hero : Game::party) {
        if (hero->name != "Lirien") rest.push_back(hero);
    }
    std::ranges::stable_sort(rest, std::greater{}, lowerers);
    trip.field({"Lirien", std::string(rest.at(0)->name), std::string(rest.at(1)->name)});
}

void boxTheOmegaDragon(Journey& trip) {
    const int met = boxFromACampThatComesBack(
        trip, "DragonOmega", "foe0",
        [&trip] {
            trip.pass({kTwinPools, 124, kLastCamp});
            for (int lift = 0; lift < 2; ++lift) trip.walker.use("ped0");
            trip.pass({kTornShore, kLastCamp, 124, kTwinPools, kSpearField});
            fieldTheLuckyRow(trip);
        },
        kDragonMeetings);
    trip.pilot.run.say(
        fmt::format("    the omega dragon: {} after {} meetings", owned("DragonOmega") ? "kept" : "not kept", met));
}

// Down from the shelf through the rift to the spear field below the last camp, where the levers are set for each
// pocket in turn; its camps are met on a save. The way down from the camp comes into the field between spears that
// stand until the levers lower them, so the field is come to from the twin pools, by whose side the levers stand.
// One who fills the summons book then comes back to the field's camp for the omega dragon, once the pockets are
// taken, so that the field's own meetings go as they would without it.
const SideLeg kTheSpearField{
    292,
    "the spear field",
    {},
    {},
    {{"reward arrived: the chests of the spear field's pockets and its buried find, the card among them",
      [] {
          return chestsTaken(kSpearField, {0, 1, 3, 4, 5});
      }}},
    [](Journey& trip) {
        toTheShelf(trip);
        trip.pass({141, kTornShore, kLastCamp, 124, kTwinPools, kSpearField});
        trip.meetCampsOnASave([&trip] {
            for (const auto& setting : kSpearSettings) {
                setSpearLevers(trip, setting);
                trip.walker.explore();
            }
        });
        proudKindSought = "DragonOmega";
        fieldTheLuckyRow(trip);
        boxTheOmegaDragon(trip);
        proudKindSought = {};
        trip.pass({kTwinPools, 124, kLastCamp});
        upThroughTheRift(trip);
    }};

constexpr int kChimingMouth = 216, kFrostPorch = 217, kFrozenNave = 218, kBellGallery = 215, kStoneYard = 214;

// The miner's boot stand opens the barred grotto beside it while the spiked boots stand on it; they are taken back
// once its chests are.
void intoTheGrotto(Journey& trip) {
    if (Items::spikedboots.quantity == 0) return;
    trip.walker.use("ped0");
    trip.walker.explore({"ped0"});
    trip.walker.use("ped0");
}

// The stones of a yard set on their marks sink the spikes before its store, once and for good.
void setTheYardsStones(Journey& trip) {
    if (!Maps::blockData.contains(MapData::mapNo)) trip.walker.solvePuzzle();
    trip.walker.explore();
}

// The caverns under the town's cliffs, which the road only went through on its way to the ember forge and the temple
// in the frost: the blocks pushed aside for the chests behind them, the grotto opened by the boots, and the stores of
// the two block yards, the stone yard's card among them.
const SideLeg kTheChimingCaverns{
    293,
    "the chiming caverns",
    {},
    {},
    {{"reward arrived: the chests of the caverns' mouth and grotto, the temple's porch and its nave",
      [] {
          return chestsTaken(kChimingMouth, {0, 1, 2, 3}) && chestsTaken(kFrostPorch, {0, 1, 2, 3}) &&
                 chestsTaken(kFrozenNave, {0, 1, 2});
      }},
     {"reward arrived: the stores of the bell gallery and the stone yard, the card among them",
      [] {
          return chestsTaken(kBellGallery, {0, 1, 2, 3}) && chestsTaken(kStoneYard, {0, 1, 2});
      }}},
    [](Journey& trip) {
        toTheShelf(trip);
        fromTheShelfToTown(trip, [&trip] {
            trip.pass({116, 117});
            trip.meetCampsOnASave([&trip] {
                trip.tour({kChimingMouth});
                intoTheGrotto(trip);
                trip.tour({kFrostPorch, kFrozenNave});
                trip.pass({kFrostPorch, kChimingMouth, kBellGallery});
                setTheYardsStones(trip);
                trip.pass({kStoneYard});
                setTheYardsStones(trip);
                trip.pass({kBellGallery, kChimingMouth});
            });
            trip.pass({117, 116, 113});
        });
    }};

constexpr int kPunishmentBlock = 323;
constexpr int kBlockLever = 1303;

bool blockLeverThrown() {
    return WorldState::entry(WorldState::switchData, kBlockLever);
}

// Throws the block's lever to the side wanted: thrown, the east cells are open; back, the hall and the cell beyond it.
void throwTheBlockLever(Journey& trip, bool thrown) {
    if (blockLeverThrown() != thrown) trip.walker.use("switch0");
    trip.expect(blockLeverThrown() == thrown, "the punishment block's lever thrown");
}

// The cells of the punishment block by the fortress gate, whose robot's cabinet a leg of its own meets: with the lever
// thrown, the east cells' store, and its two stones set on their marks, which bring a chest down in the hall, with a
// card in it; with the lever back, that chest and the cell beyond the hall. The robot is left be.
const SideLeg kThePunishmentCells{287,
                                  "the punishment cells",
                                  {},
                                  {},
                                  {{"reward arrived: the chests of the punishment block's cells, the card among them",
                                    [] {
                                        return chestsTaken(kPunishmentBlock, {1, 2, 3});
                                    }}},
                                  [](Journey& trip) {
                                      toTheShelf(trip);
                                      trip.pass({141});
                                      fromTheGullet(trip, "cat3", [&trip] {
                                          trip.pass({48, 49, kPunishmentBlock});
                                          trip.meetCampsOnASave([&trip] {
                                              throwTheBlockLever(trip, true);
                                              if (!Maps::blockData.contains(kPunishmentBlock))
                                                  trip.walker.solvePuzzle();
                                              trip.walker.explore({"foe0"});
                                              throwTheBlockLever(trip, false);
                                              trip.walker.explore({"foe0"});
                                          });
                                          trip.pass({49, 48, 47});
                                      });
                                  }};

constexpr int kInkStacks = 337, kQuillRoom = 338, kAtlasRoom = 339;

// How often the drawings are met again here, if they outlasted every go when the library was first come to.
constexpr int kDrawingTries = 10;

// Whether the drawings outlasted every go here too, on every difficulty below the one played on: then the sage has
// nothing to give, and the road says so.
bool drawingsHeldOut = false;

// The drawings by the quill, met from a save up to their tries by the three whose fire, thunder, ice, wind and bombs
// strike where each is weakest; the last go is told, and at which go they fell, or how many they outlasted. Says
// whether they are back in their book.
bool meetTheDrawings(Journey& trip) {
    trip.field({"Lirien", "Tovrek", "Mireth"});
    const std::size_t foughtBefore = trip.walker.fights.size();
    const bool won = trip.riskyFight("foe2", kDrawingTries);
    trip.expectFought("paperboss");
    const auto goes =
        std::count_if(trip.walker.fights.begin() + static_cast<std::ptrdiff_t>(foughtBefore), trip.walker.fights.end(),
                      [](const FightReport& fight) { return fight.formation == "paperboss"; });
    trip.pilot.run.say(fmt::format("  the drawings on \"{}\": {} {}", Options::difficultyName(),
                                   won ? "fell at go" : "held out, goes:", goes));
    return won;
}

// The library's two stacks off the quill room, which the road went by when it read the shelf books: the ink stacks
// west of it and the atlas room east, with a card in each, and what is left in the quill room; their camps are met on
// a save. Down by the Catwalk's cat for the village green, and back up by the river landing's. Drawings that held out
// at every go when the library was first come to, some ten levels lower, are met again on a save by the same three,
// and on "easy" and "zero" if they hold out again; the sage beside them hands over his limit break once they are back
// in their book.
const SideLeg kTheLibrarysStacks{
    288,
    "the library's stacks",
    {},
    {},
    {{"reward arrived: the chests of the ink stacks and the atlas room, a card in each",
      [] {
          return chestsTaken(kInkStacks, {0, 1, 2, 3}) && chestsTaken(kAtlasRoom, {0, 1, 2, 3});
      }},
     {"reward arrived: the sage's art attack, once the drawing is back in its book",
      [] { return !tryEveryLimitBreak || Spells::artattack.owned || drawingsHeldOut; }}},
    [](Journey& trip) {
        toTheShelf(trip);
        trip.pass({141});
        fromTheGullet(trip, "cat7", "cat8", [&trip] {
            trip.pass({64, 170, kQuillRoom});
            trip.meetCampsOnASave([&trip] {
                trip.tour({kInkStacks});
                trip.pass({kQuillRoom});
                trip.tour({kAtlasRoom, kQuillRoom});
            });
            if (tryEveryLimitBreak && Flags::PAPER_DEFEATED.quantity == 0) {
                const bool beaten = meetTheDrawings(trip) || wonTurnedDown(trip.pilot, [&trip] {
                                        trip.pilot.run.say(fmt::format(
                                            "  the drawings held out every go: on \"{}\" the party goes in again",
                                            Options::difficultyName()));
                                        return meetTheDrawings(trip);
                                    });
                if (beaten) {
                    trip.walker.explore();
                    trip.walker.use("npc2");
                } else {
                    drawingsHeldOut = true;
                    trip.pilot.run.say("  the drawings held out every go on every difficulty: the sage gives nothing");
                }
            }
            trip.pass({170, 64, 62, 60});
        });
    }};

constexpr int kCastawayCay = 301;
// What the castaway buried comes up for one who has rested on the cay this long, once the raft pushes off.
constexpr int kRestTicks = 900;

// Off the raft's way to the last islands, where the needles' current runs up: the castaway's cay, whose buried chest,
// with a card in it, comes up for one who rests there a while and then takes to the water.
const SideLeg kCastawayCayLeg{
    290,
    "the castaway's cay",
    {},
    {},
    {{"reward arrived: the castaway's buried chest, with its card", [] { return chestsTaken(kCastawayCay, {0}); }}},
    [](Journey& trip) {
        toTheShelf(trip);
        fromTheShelfToTown(trip, [&trip] {
            trip.pass({116, 115, 300, 302, 304, 306, 303, 305, kCastawayCay});
            // His tally on the palm is read from the sand, and there the hero sits a while.
            trip.walker.use("sign0");
            trip.pilot.game.step(kRestTicks);
            trip.walker.takeToTheWater();
            trip.pilot.await("the castaway's chest", [&trip] { return trip.walker.stands("chest0"); });
            trip.walker.use("chest0");
            trip.pass({300, 115, 116, 113});
        });
    }};

constexpr int kCairnField = 106, kEntranceHall = 57;

// The forge takes a summon for some pieces, and the road's gear has given away its ice-cream and mouse slimes by now:
// one who fills the summons book boxes them again where their camps come back, the cairn field's ice house in the
// valley, down by the ice palace's warp cat, and the fortress's entrance hall, by the gate's.
const SideLeg kTheSlimesAgain{
    300,
    "the slimes again",
    {},
    {},
    {{"summons kept: the ice-cream and mouse slimes", [] { return owned("SlimeIcecream") && owned("SlimeMouse"); }}},
    [](Journey& trip) {
        toTheShelf(trip);
        trip.pass({141});
        // No warp cat waits in the valley: the party comes down by the ice palace's and walks on by the ford to the
        // last camp.
        trip.pass({140, 125});
        trip.walker.warpBy("cat9");
        trip.walker.warpBy("cat5");
        trip.pass({101, 100, 103, kCairnField});
        boxFromACampThatComesBack(trip, "SlimeIcecream", "foe3", [&trip] {
            trip.pass({107, 108, 115});
            trip.pass({108, 107, kCairnField});
        });
        trip.pass({107, 108, 115, 112, 113, 114, 123, 124, 125});
        for (int lift = 0; lift < 2; ++lift) trip.walker.use("ped0");
        trip.pass({140, 141});
        fromTheGullet(trip, "cat3", [&trip] {
            trip.pass({48, 49, kEntranceHall});
            boxFromACampThatComesBack(trip, "SlimeMouse", "foe0", [&trip] { trip.pass({49, kEntranceHall}); });
            trip.pass({49, 48, 47});
        });
    }};

}  // namespace
}  // namespace vm::dev
