// The mouth of the Gullet, where the gigalith and then the Devourer itself wait at the lip; the ending that the heroes'
// friendships choose, read page by page at home; and the second quest, which starts over with what was earned.
#include <algorithm>
#include <array>
#include <functional>
#include <ranges>
#include <utility>

#include <fmt/format.h>

#include "battle/foe.h"
#include "battle/foe_record.h"
#include "battle/player.h"
#include "battle/players.h"
#include "capture/summon.h"
#include "capture/summons.h"
#include "front_end/save/save_slots.h"
#include "front_end/save/saved_game.h"
#include "items/items.h"
#include "overworld/hub/map_text.h"
#include "overworld/hub/story_scenes.h"
#include "overworld/map_data.h"
#include "overworld/maps.h"
#include "playthrough/housekeeping.h"
#include "playthrough/readying.h"
#include "playthrough/route.h"
#include "playthrough/tactics.h"
#include "progress/medals.h"
#include "progress/save_data.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "shell/main.h"
#include "shell/options.h"
#include "skills/spells.h"
#include "text/set_strings.h"

namespace vm::dev {
namespace {

constexpr int kHome = 152, kFirstPairSlide = 38, kClosingSlide = 37;

// What a new quest promises to keep, as it stood before the last battle, which pays nothing.
struct Keepsakes {
    int money = 0;
    std::vector<std::pair<const Player*, int>> levels;
    std::vector<int> skillLevels;
    std::vector<int> materials;
};

Keepsakes kept;

Keepsakes takeStock() {
    Keepsakes stock{.money = SaveData::money};
    for (const Player* hero : Game::party) stock.levels.emplace_back(hero, toInt(hero->level));
    for (const Spell* skill : Spells::ALL_SPELLS) stock.skillLevels.push_back(skill->level);
    for (const Item* material : Items::CRAFT_LIST) stock.materials.push_back(material->quantity);
    return stock;
}

// The ending as it was read, and as the friendships at its first page call for it.
struct Reading {
    std::vector<Page> pages;
    std::vector<int> slides;
    Cutscene expected;
    std::string verdict;
    int friendships = 0;
    std::string scores;
};

Reading ending;

std::array<double, 6> closeness() {
    return {SaveData::dravikXlirz,   SaveData::tovrekXlirz,   SaveData::mirethXlirz,
            SaveData::dravikXmireth, SaveData::tovrekXmireth, SaveData::dravikXtovrek};
}

// A page is seen again once its typing is done; it is kept once.
void keepPage(Pilot& pilot, const MapText& box) {
    if (ending.pages.empty()) {
        ending.expected = storyScene("ending");
        const double bar = SaveData::endingThreshhold;
        ending.friendships =
            static_cast<int>(std::ranges::count_if(closeness(), [&](double pair) { return pair > bar; }));
        ending.scores = "closeness";
        for (const double pair : closeness()) ending.scores += fmt::format(" {:.0f}", pair);
        ending.scores += fmt::format(" against {:.0f}", bar);
        ending.verdict = endingFor(ending.friendships);
    }
    const Page& page = box.shownPage();
    if (!ending.pages.empty() && ending.pages.back().text == page.text && ending.slides.back() == box.shownSlide())
        return;
    ending.pages.push_back(page);
    ending.slides.push_back(box.shownSlide());
    pilot.shoot(fmt::format("ending-page{:02}-slide{}", ending.pages.size(), box.shownSlide()));
}

bool everyStoryItemGone() {
    return std::ranges::none_of(std::array{&Items::raft, &Items::bighammer, &Items::spikedboots, &Items::thermalboots},
                                [](const Item* item) { return item->quantity != 0; });
}

// The last battle fells a party at the level that the road brings past the zombie hydra, every hero at 35 once it has
// met the camps on its way and spent its gold in the town, however it is readied: the gigalith falls, but the
// Devourer's wave fells the row on every seed within a few of its turns. Its foes stand at 36 whatever the party's
// level, and a party wins there from 39 or 40, four or five levels that only grinding brings. A player who will not
// grind and is felled at the mouth turns the difficulty down in the options, as the game lets him at any time, loads
// the game saved at the mouth and goes in again: "easy" halves the foes' blows and takes a fifth off their health,
// "zero" more again.
constexpr std::array kDifficultiesDown{Options::NORMAL, Options::EASY, Options::ZERO};

// How often the thorough road goes in again on one difficulty before turning it down.
constexpr int kTriesPerDifficulty = 3;
// How often, once the last battle is won with no top critical struck, it goes in again for one.
constexpr int kGoesForTheTopCritical = 4;

// What the last battle's blows are made of, by how much of the row's health each takes: the Devourer's wind, bomb and
// fire blasts and its tentacles' earth, its arms' ice and wind, its charge's thunder; the gigalith's spells share them.
const std::vector<std::pair<Element, double>> kTheMouthsHarm{{Element::WIND, 3}, {Element::BOMB, 2},
                                                             {Element::FIRE, 2}, {Element::EARTH, 1.5},
                                                             {Element::ICE, 1},  {Element::THUNDER, 0.5}};

// How much stronger what the party has done off the road makes the last battle's foes, in percent: the game's own
// raise, measured on a foe of round figures.
void tellTheRaise(const Journey& trip) {
    static const FoeRecord kMeasure{.name = "Measure", .stats = {.attack = 100}};
    Foe foe(kMeasure);
    foe.attack = 100;
    BossDevourer::finalBossBuff(foe);
    trip.pilot.run.say(
        fmt::format("  the last battle's foes raised {:.1f} % for what was done off the road", foe.attack - 100));
}

// A few tries from the save at the mouth on each difficulty, from the hardest left down, before it is turned down;
// true once the battle is won. A thorough player who wins without the top critical loads that save and goes in again
// on the same difficulty, a few times, for the medal stays won whatever becomes of the go; the ending is read again
// after the last.
bool fightTheLastBattle(Journey& trip, int tries) {
    std::size_t down = 0;
    const auto goIn = [&] {
        for (; down < kDifficultiesDown.size(); ++down) {
            chooseDifficulty(trip.pilot, kDifficultiesDown[down]);
            for (int tried = 0; tried < tries; ++tried) {
                if (trip.riskyFight("foe0", 1)) return true;
                trip.pilot.run.say(
                    fmt::format("  on \"{}\", {}", Options::difficultyName(), describe(trip.walker.fights.back())));
            }
        }
        return false;
    };
    bool won = goIn();
    for (int again = 0;
         seekTheTopCritical && won && !Medals::criticalCondition.unlocked && again < kGoesForTheTopCritical; ++again) {
        trip.pilot.run.say(fmt::format("  won on \"{}\" with no top critical, {}; in again for it",
                                       Options::difficultyName(), describe(trip.walker.fights.back())));
        loadAgain(trip.pilot, 3);
        ending = {};
        won = goIn();
    }
    return won;
}

// Up the last of the road to the shelf before the mouth, where the gigalith stands alone, and the Devourer with its
// arms and eyes comes up behind it. The battle ends the story: the heroes wake at home, and the ending is read through
// to the start of the next quest.
const Leg kTheMouth{301,
                    "mouth",
                    {"map 142", "map 152"},
                    {"the zombie hydra beaten", [] { return Flags::ZOMBIE_HYDRA_DEFEATED.quantity != 0; }},
                    [](Journey& trip) {
                        if (MapData::mapNo != 142) trip.pass({142});
                        // The Devourer and its eyes fear holy light, and nobody strikes them harder than Lirien: she
                        // takes Tovrek's place beside Whiskett, whose nine lives and barrier see the row through the
                        // gigalith, and Dravik, whose guard stands against the blows of both.
                        field(trip.pilot, {"Whiskett", "Dravik", "Lirien"});
                        takeUpTheBonusSkills(trip);
                        spendTheAP(trip);
                        // A thorough player carries the doll of Whiskett in, whose curse of bad luck lands on the
                        // gigalith too, for the top critical that he has yet to strike; the summon that it displaces
                        // goes back after.
                        const Summon* const doll = trip.thorough ? Summons::find("DollWhiskett") : nullptr;
                        Summon* const setAside = doll ? carrySummon(trip.pilot, *doll) : nullptr;
                        trip.walker.beforeBattle();
                        wardAgainst(trip.pilot, kTheMouthsHarm);
                        tellTheRaise(trip);
                        // Dressed against the mouth's blows, the row goes straight in: a change of clothes now would
                        // undo the wards.
                        const std::function<void()> ready = std::exchange(trip.walker.beforeBattle, nullptr);
                        kept = takeStock();
                        trip.walker.onPage = [&trip](const MapText& box) {
                            if (MapData::mapNo == kHome) keepPage(trip.pilot, box);
                        };
                        // Off the road, a player who has done everything meets foes raised for it, and fights
                        // them as he fought the super bosses: the hoard spent, the Devourer sapped, and a few tries
                        // from the save on each difficulty before he turns it down.
                        const int tries = trip.thorough ? kTriesPerDifficulty : 1;
                        asForABoss = sapTheBoss = trip.thorough;
                        // Against the sturdiest foe of the game, a thorough player goes for the top critical that he
                        // has yet to strike.
                        seekTheTopCritical = trip.thorough;
                        const bool won = fightTheLastBattle(trip, tries);
                        asForABoss = sapTheBoss = seekTheTopCritical = false;
                        if (setAside) carrySummon(trip.pilot, *setAside, doll);
                        trip.walker.beforeBattle = ready;
                        trip.walker.onPage = nullptr;
                        trip.expect(won, "to win the last battle, even with the difficulty turned down to zero");
                        trip.pilot.run.say(fmt::format("  won on \"{}\", {}", Options::difficultyName(),
                                                       describe(trip.walker.fights.back())));
                        trip.expectRealFight(trip.walker.fights.back().formation);
                        trip.expect(MapData::mapNo == kHome, "to wake at home");
                    }};

// The pages that the friendships chose, every one of them, in order: the homecoming, a scene for each pair of friends,
// the verdict, the closing pages, and the first pages of the next quest.
const Leg kEnding{
    310, "ending", [](Journey& trip) {
        const std::vector<Page>& expected = ending.expected.pages;
        trip.expect(ending.pages.size() == expected.size(),
                    fmt::format("{} pages of the ending, not {}", expected.size(), ending.pages.size()));
        for (std::size_t page = 0; page < expected.size(); ++page) {
            trip.expect(ending.pages[page].text == expected[page].text,
                        fmt::format("page {} of the ending to read as it was written", page + 1));
        }
        trip.expect(ending.slides == ending.expected.slides, "the ending's slides in their order");
        const Pages verdict = SetStrings::getCutscene(ending.verdict);
        trip.expect(
            std::ranges::any_of(ending.pages, [&](const Page& page) { return page.text == verdict.front().text; }),
            "the verdict that the friendships earned");
        // Each friendship is two pages on a slide of its own.
        const auto pairPages = std::ranges::count_if(
            ending.slides, [](int slide) { return slide >= kFirstPairSlide && slide < kFirstPairSlide + 6; });
        trip.expect(pairPages == 2 * ending.friendships, "a scene for each friendship");
        const auto closing = std::ranges::count(ending.slides, kClosingSlide);
        trip.pilot.run.say(fmt::format("ending: {} friendships ({}), {}; {} pages, {} of them closing",
                                       ending.friendships, ending.scores, ending.verdict, ending.pages.size(),
                                       closing));
    }};

// Home again, a year on: the heroes keep their levels, skills and purse, the bags keep what they held, and the story,
// the map and the key items start over. The first save of the new quest says so.
const Leg kQuestTwo{
    320, "quest two", [](Journey& trip) {
        trip.expect(SaveData::questNo == 2, "the second quest");
        trip.expect(!Main::newGamePlusFlag, "the new quest to have begun");
        trip.expect(SaveData::money == kept.money, "the purse kept");
        for (const auto& [hero, level] : kept.levels) {
            trip.expect(toInt(hero->level) == level, hero->name + "'s level kept");
        }
        std::vector<int> skills, materials;
        for (const Spell* skill : Spells::ALL_SPELLS) skills.push_back(skill->level);
        for (const Item* material : Items::CRAFT_LIST) materials.push_back(material->quantity);
        trip.expect(skills == kept.skillLevels, "the skills kept");
        // The foes that fell before the Devourer dropped what they carried.
        trip.expect(std::ranges::equal(materials, kept.materials, std::greater_equal{}), "the bags kept");
        trip.expect(everyStoryItemGone(), "the key items given back");
        trip.expect(!Flags::EVIL_REACHED.quantity && !Flags::RAPTURE_REACHED.quantity && !Flags::TANK_DEFEATED.quantity,
                    "the story's places and bosses to be new again");
        trip.expect(!SaveData::chestsOpened && Maps::chestData.empty(), "the chests full again");
        trip.expect(Game::party.size() == 1, "the friends to be found again");
        saveAndReload(trip.pilot, 1);
        // Home is only home now: the ending is not told again.
        int pagesAgain = 0;
        trip.walker.onPage = [&](const MapText&) { ++pagesAgain; };
        trip.walker.settle();
        trip.walker.onPage = nullptr;
        trip.expect(pagesAgain == 0, "no scene on coming home in the new quest");
        SaveSlots::loadAllFiles();
        trip.expect(SaveSlots::at(1) && SaveSlots::at(1)->questNo == 2, "the save to be of quest 2");
        trip.pilot.run.say(fmt::format("quest two: {} in the party at level {}, {} gold", Game::party.front()->name,
                                       Game::party.front()->level, SaveData::money));
    }};

}  // namespace
}  // namespace vm::dev
