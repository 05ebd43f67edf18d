// The medal table that ends the thorough road: each medal of the medal pages, won or not, and what each one not won
// still needs of the player.
#include "playthrough/medal_table.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "battle/battle.h"
#include "battle/hit_resolution.h"
#include "battle/player.h"
#include "battle/players.h"
#include "capture/summon.h"
#include "capture/summons.h"
#include "items/cards.h"
#include "playthrough/cabinets.h"
#include "playthrough/epic.h"
#include "playthrough/fight.h"
#include "playthrough/tactics.h"
#include "progress/medals.h"
#include "progress/save_data.h"
#include "registry.h"
#include "shell/flags.h"
#include "skills/spells.h"
#include "skills/weather.h"

namespace vm::dev {
namespace {

// What one thorough game on "normal", with no cheat on, cannot give a medal.
enum class Needs { SecondGame, Mode, Cheat, MoreThanTheWorldHolds, LegToBuild };

struct Want {
    Needs needs;
    std::string which;
};

std::string_view nameOf(Needs needs) {
    switch (needs) {
        case Needs::SecondGame: return "a second game";
        case Needs::Mode: return "a mode";
        case Needs::Cheat: return "a cheat";
        case Needs::MoreThanTheWorldHolds: return "more than the world holds";
        case Needs::LegToBuild: return "a leg not built yet";
    }
    return "";
}

// Every medal that the road may leave unwon, but an epic one, which needs the epic difficulty.
const std::map<const Medal*, Want>& wants() {
    using namespace Medals;
    using enum Needs;
    static const std::map<const Medal*, Want> table = {
        {&retaliation,
         {Mode,
          "30 battles won with the counter-attack challenge on, which the road takes up for the camps that come "
          "back in the wastelands and the far cave"}},
        {&newStrats,
         {Mode, "30 battles won with both resistance challenges on, which the road takes up with the counter-attacks"}},
        {&extremeDifficulty,
         {Mode,
          "a boss felled with all thirteen challenges on: the road turns them on for the desert cyclops that opens "
          "the boss rush of the temple's rush hall, behind the doubles' slab, once the fifth double has fallen, and "
          "loads the save made before it after"}},
        {&adventureRemix, {Mode, "a custom adventure"}},
        {&genericHoliday, {Mode, "a holiday, when its quest giver stands in the warp zone"}},
        {&questCompletionist, {Mode, "40 quests, three of them a holiday's"}},
        // The main road wins these on some seeds only, as the battles go.
        {&favourableWeather, {LegToBuild, "a foe felled by the weather that a hero called, which strikes by chance"}},
        {&unfavourableWeather, {LegToBuild, "a hero felled by the weather itself, which strikes by chance"}},
        {&berzerkersRage, {LegToBuild, "a hero sent berserk"}},
        {&epidemic,
         {LegToBuild,
          "a virus over both sides at once: outside a boss's fight the road leaves a foe who carries it for last and "
          "braces once every foe standing does, while a hero could still catch it, but no fight brought it that far"}},
        {&showCruelty,
         {SecondGame, "a foe struck down once it has given up, which one who courts everyone never does"}},
        {&familyRoots, {LegToBuild, "Mireth's loft, looked in on once Russet Pines is reached"}},
        {&unlimitedBladeWorks, {LegToBuild, "151 pieces of gear owned"}},
        {&unusualTorture, {LegToBuild, "a summon forged into gear"}},
        {&over100Percent, {LegToBuild, "a strength raised to its cap in battle"}},
        {&beastTamer, {LegToBuild, "a foe caught whose catch rate is at most 10"}},
        {&bosssBoss,
         {LegToBuild,
          "the desert cyclops, or a foe as hard to catch, caught: the road wears him down to box him, and a blow "
          "felled him first"}},
        {&notPets, {LegToBuild, "a full set of summons carried"}},
        {&noneAreSafe, {LegToBuild, "50 summons owned"}},
        {&noneAreFree, {LegToBuild, "100 summons owned"}},
        {&gottaCatchEmAll, {LegToBuild, "151 summons owned"}},
        {&tradingCards, {LegToBuild, "25 cards owned"}},
        {&cardShark, {Mode, "50 cards owned"}},
        {&sixthSense,
         {MoreThanTheWorldHolds,
          "200 secrets found in one quest: the world's screens hide 177, and the count starts over with each quest"}},
        {&chestGrabber, {LegToBuild, "400 chests in one quest"}},
        {&professionalBurglar,
         {LegToBuild,
          "600 chests in one quest: the road opens 590 to 600 of the 799 that the world's screens hold, on seeds 1 to "
          "3"}},
        // The road plays the heroes met as foes for these three, and wins them on most seeds; these say what falls
        // short where it does not.
        {&niceGuy,
         {LegToBuild,
          "Lirien in the market, before a row that Whiskett charms one by one: at none of Lirien's turns was all "
          "the row charmed or fallen"}},
        {&childMinder,
         {LegToBuild,
          "Mireth at the walls, worn to her fourth soreness and met up to five times from a save: at every go a "
          "blow felled her before she gave up, such as the cat warrior that a knight's helmet calls of itself"}},
        {&baitAndSwitch,
         {LegToBuild,
          "Lirien's plea in Tovrek's last stand, met up to five times from a save: at every go he fell to a blow "
          "that reached him, or his tank fell, before she could plead with both battered"}},
        {&reformat,
         {LegToBuild,
          "the glitch behind the market street's door, which every element mends and whose every blow fells "
          "whoever it lands on: met after the provisions by the three whose blades and staff carry no element, it "
          "fell them three times of three"}},
        {&realDeal,
         {LegToBuild,
          "the hall of mirrors come back to once the fifth double has fallen, beyond the skull gate that opens once "
          "the four of the hall have: they are met after the provisions at the party's own level, about 37, with "
          "its AP spent, five tries each and the fifth fifteen, and fifteen more at the end of the side roads for "
          "each that held out, the witch's with Mireth in the faithful crate and the party's coffee filled up on the "
          "way, and then five on \"easy\" and five on \"zero\" for each that held out even so; the fifth, three times "
          "as hardy as the four, acting twice a round and fearing no element, fell in 8, 1 and 4 of forty "
          "goes on \"normal\" on seeds 1, 5 and 8, and in 18, 8 and 18 of twenty on \"easy\"; once the row took "
          "back with a dispel what its meals and guards raised, in 3, 4 and 5 of twenty on \"normal\" from the "
          "saves of seeds 3, 5 and 8, where it had fallen in 0 and 0 of twenty and 1 of seventeen"}},
        {&dungeonCrawler,
         {LegToBuild,
          "the five super bosses in their rooms, of which the giga tank of the mineshaft, which heals every round "
          "and calls fresh bombs, and the ice hydra of the temple in the frost may fell the row at every try at the "
          "road's level"}},
        // The endless battle is no mode: it is the black stone of the temple's rush hall, behind the doubles' slab.
        {&endgame,
         {LegToBuild,
          "the endless battle at the black stone of the temple's rush hall, behind the doubles' slab, to wave 30: the "
          "road meets it once the fifth double has fallen, its coffee filled up at the town's pub first, on a save up "
          "to thirty times, striking the monoliths first, Lirien syphoning them where she is fielded, the summon "
          "points kept for the heavy waves, Whiskett giving the row second lives, and leaves it once the thirtieth "
          "wave has begun, and where it has not come meets it up to sixty times more at the end of the side roads; so "
          "it came to wave 30 in the rush hall on 40 of seeds 4 to 49 on an earlier state of the road, and on coming "
          "back, where 8 goes of 109 came to it when it was met there up to thirty times, now on seeds 5, 26, 27, 33 "
          "and 46 at the thirty-fourth, third, twenty-ninth, fourth and first go of sixty, no more than three to seven "
          "goes in a hundred coming to it from one save on seeds 2, 4 and 5, before foes that strike half again as "
          "hard as on normal, a level higher every fifth wave, with no rest between, the monoliths of the heavy waves "
          "worst, above all the cosmic, which no element but thunder and water reaches"}},
        {&gladiators,
         {LegToBuild,
          "the arena's five gauntlets, each hero alone through his own gate to ten bouts at his own level: met once "
          "the party comes to the islands, the cheapest place for them, where Dravik and Lirien win theirs on most "
          "seeds; again once the side roads are done for every gauntlet that stopped short, where the bouts strike "
          "about a fifth harder and Tovrek's war mammoth, Whiskett's middle bouts or Mireth's fallen still stop one "
          "of the three on most seeds; and then, for whoever stopped short even so, on \"easy\" and on \"zero\""}},
        {&historyLessons,
         {LegToBuild,
          "the archive's eight old games, played once the party comes to the islands: the protector that ends the "
          "second chain's second game, or the praetorian that ends the chain, at the party's own level, may fell the "
          "row at every one of eight goes on some seeds, and of eight more once the party has taken up its bonus "
          "skills and spent its AP, and of eight more on \"easy\" and on \"zero\""}},
    };
    return table;
}

// The cabinets' battles, as the formations that they are fought in are named.
constexpr std::string_view kArcadeBosses[] = {"bosh", "glob", "chair", "totom",   "guoye",   "mermaid",
                                              "robo", "snek", "maw",   "pumpkus", "phoenix", "treagure"};

// Whether no one game without a mode can win it, however it is played.
bool outOfOneGamesReach(const Medal* medal) {
    const auto want = wants().find(medal);
    if (medal->epic) return true;
    return want != wants().end() &&
           (want->second.needs == Needs::Mode || want->second.needs == Needs::MoreThanTheWorldHolds);
}

// The twelve arcade bosses: the treasure chest's door opens only at more medals than one game on "normal", with no
// challenge on, can win before it, all those within its reach but this one. The road wins more on "epic" and with the
// challenges, and the legs not built yet more again. By the end of the road the next quest has begun and the cabinets
// stand unbeaten again, so the battles won say which were beaten.
Want arcadeWant(const std::vector<FightReport>& fights) {
    std::string toBeat;
    const auto beaten = [&](std::string_view boss) {
        return std::ranges::any_of(fights, [&](const FightReport& fight) {
            return fight.formation == boss && !fight.lost && !fight.reloaded && !fight.fled;
        });
    };
    for (const std::string_view boss : kArcadeBosses) {
        if (!beaten(boss)) toBeat += fmt::format("{}the {}", toBeat.empty() ? "" : ", ", boss);
    }
    if (medalsAtTheLumberRoom >= kLumberRoomMedals || beaten("treagure"))
        return {Needs::LegToBuild, "the twelve arcade rooms' bosses: " + toBeat + " still to beat"};
    const auto withoutAMode =
        std::ranges::count_if(Medals::MEDALS_DISPLAY_PREMIUM, std::not_fn(outOfOneGamesReach)) - 1;
    return {Needs::Mode,
            fmt::format("the twelve arcade rooms' bosses, and among them the treagure behind the lumber room's door, "
                        "which opens at {} medals, where one game on \"normal\" with no challenge on wins at most {} "
                        "before it; the road came to its turn with {}, those won on \"epic\" and with the challenges "
                        "among them; still to beat: {}",
                        kLumberRoomMedals, withoutAMode, medalsAtTheLumberRoom, toBeat)};
}

// Every card of the fifty but one lies in a chest of quest one's world; the eighteenth is in the prize chest of the
// treasure chest's cabinet, behind the lumber room's door, which opens at more medals than one game on "normal" can win
// before it. The last gauntlets of the arena drop three into the floor's chests, and the fifth double two more. Once
// the door has opened, as the arcade medal's reason has it, what is left of the fifty waits on legs, not on a mode.
Want cardsWant() {
    std::string missing;
    for (const Card* card : Cards::BY_NUMBER) {
        if (card->quantity == 0) missing += fmt::format(" {}", card->number);
    }
    return {Cards::card18.quantity > 0 ? Needs::LegToBuild : Needs::Mode,
            fmt::format("50 cards owned, where the road owns {}: card 18 lies only in the lumber room's prize chest, "
                        "behind its door at {} medals, as the arcade medal says; 20, 42 and 44 in the arena floor's "
                        "chests that Tovrek's, Mireth's and Whiskett's gauntlets drop, and 31 and 36 in those that the "
                        "fifth double drops, beyond the skull gate; not owned:{}",
                        Cards::cardCount, kLumberRoomMedals, missing)};
}

// Of the 193 kinds, the dog that only lends a summon its look stands in no battle, the gigalith and the Devourer only
// in the last one, and the treasure chest behind the lumber room's door: one game without a mode meets at most the
// other 189, and a box keeps any of them worn down far enough, by the rules of a catch.
Want summonsWant() {
    constexpr std::string_view kOutOfReach[] = {"DogMaxi", "BossGigalith", "BossDevourer", "ArcadeTreagure"};
    std::vector<std::string_view> notOwned;
    for (const Summon* summon : Summons::ALL_SUMMONS) {
        if (std::ranges::count(Summons::OWNED_SUMMONS, summon) == 0 &&
            std::ranges::count(kOutOfReach, summon->fname) == 0)
            notOwned.push_back(summon->fname);
    }
    return {
        Needs::LegToBuild,
        fmt::format(
            "151 summons owned, where the road keeps {} of the 189 kinds at most that one game meets: "
            "not yet the bosses that the row fights to win, the cabinets' bosses that outlast every go when "
            "it comes back for them at the end of the side roads, nor the maw's or the mermaid's, of catch "
            "rate 3, which it does not come back for (the maw, which shrugs off freezing, stunning, a syphon, "
            "a curse and weakness wholly, came at best to 37 to 44 of the hundred that a box needs), the hydras, nor "
            "the proud kinds (catch rates 2 to 8) that no blow left ailing or with their guards lowered when "
            "nearly felled, but the omega dragon, which the spear field's camp is met again for with good luck "
            "lent to the row: the bosses looked at and most of them shrug off freezing and stunning, which a "
            "box counts most, and no rule stings them with the rest before the box; not owned: {}",
            Summons::OWNED_SUMMONS.size(), fmt::join(notOwned, ", "))};
}

// The hardest hit that a hero landed on a foe, one cut of a blow: what made it, and what stood behind it.
struct HardestHit {
    int dealt = 0;
    std::string by, with, on;
    double critical = 1;
    bool berserk = false, frozen = false, enchanted = false, invisible = false;
    bool spell = false, blow = false;
    Element element = Element::NONE;
    bool berserkable = false;
    bool setUp = false;  // struck at a foe of endless health, where the blow is set up in its element's condition
};

HardestHit& hardestHit() {
    static HardestHit hardest;
    return hardest;
}

// The same, of the skills of the sharpest critical odds, which a top critical comes to most often.
HardestHit& hardestSharpHit() {
    static HardestHit hardest;
    return hardest;
}

// What the hit would have come to as a top critical on a foe enchanted, for a blow, or unseen, for a spell, with
// nothing else changed: each doubles what it takes of its kind, and neither what is of no stat.
int asATopCriticalOnAnOpenFoe(const HardestHit& hit) {
    double plain = hit.dealt / hit.critical;
    if ((hit.spell && hit.invisible) || (hit.blow && hit.enchanted)) plain /= 2;
    return static_cast<int>(plain * 2.5 * (hit.spell || hit.blow ? 2 : 1));
}

// What the hit would have come to with every factor that the hits' rules offer stacked on it, with nothing else
// changed: a top critical (2.5), a foe open to its kind (2), frozen (2, but for fire), the foe's condition that its
// element draws on (1.5: wet for ice and thunder, dry for fire and bombs, light for wind, heavy for earth, tired for
// bio, weak for dark, cursed for holy) and chill for ice and water (1.5), and berserk (2.5) for a skill that berserk
// strengthens. Whatever condition stood behind the hit itself is not known here, and is counted as none, but for a
// blow set up at a foe of endless health, which stood in its condition already.
// What the hit would have come to as a top critical on a foe frozen and open to its kind besides, with nothing else
// changed: the three that the row could add to a blow set up at a foe of endless health.
int asATopCriticalOnAFrozenOpenFoe(const HardestHit& hit) {
    double plain = hit.dealt / hit.critical;
    if ((hit.spell && hit.invisible) || (hit.blow && hit.enchanted)) plain /= 2;
    if (hit.frozen) plain /= 2;
    return static_cast<int>(plain * 2.5 * (hit.spell || hit.blow ? 2 : 1) * (hit.element == Element::FIRE ? 1 : 2));
}

int withEverythingStacked(const HardestHit& hit) {
    double plain = hit.dealt / hit.critical;
    if ((hit.spell && hit.invisible) || (hit.blow && hit.enchanted)) plain /= 2;
    if (hit.frozen) plain /= 2;
    if (hit.berserk && hit.berserkable) plain /= 2.5;
    const Element element = hit.element;
    const bool drawsOnACondition =
        !hit.setUp && element != Element::WATER && std::ranges::count(Element::ELEMENTS, element) != 0;
    const bool chills = element == Element::ICE || element == Element::WATER;
    return static_cast<int>(plain * 2.5 * (hit.spell || hit.blow ? 2 : 1) * (element == Element::FIRE ? 1 : 2) *
                            (drawsOnACondition ? 1.5 : 1) * (chills ? 1.5 : 1) * (hit.berserkable ? 2.5 : 1));
}

std::string describe(const HardestHit& hit) {
    std::string how;
    for (const auto& [stood, what] : {std::pair{hit.critical > 2, "a top critical"},
                                      {hit.critical > 1 && hit.critical <= 2, "a critical"},
                                      {hit.berserk, "berserk"},
                                      {hit.frozen, "frozen"},
                                      {hit.enchanted, "enchanted"},
                                      {hit.invisible, "unseen"}}) {
        if (stood) how += fmt::format("{}{}", how.empty() ? ", " : " and ", what);
    }
    return fmt::format("{}, {}'s {} on {}{}", hit.dealt, hit.by, hit.with, hit.on, how);
}

// What two gloops of crystal and the wolf dog's freeze cost, the opening of a mark at the orb shrine's slimes.
int pointsForAnOpening() {
    int cost = 0;
    for (const auto& [name, times] : {std::pair{"GloopCrystal", 2}, {"DogWolf", 1}}) {
        if (const Summon* summon = Summons::find(name)) cost += summon->SP * times;
    }
    return cost;
}

// The two hardest blows: what the road's hardest came to, and what a blow stacks to pass them. The floating number adds
// up the hits that land on a standing foe while it shows, and no foe's health caps the blow that fells it.
Want hardestBlowWant(const Medal& medal) {
    const HardestHit& sharp = hardestSharpHit();
    // Ten million wants more than the top critical on an open foe: with every factor stacked, what would each of the
    // two hardest hits have come to.
    std::string stacked;
    if (&medal == &Medals::damage5) {
        stacked = fmt::format(
            "; with every factor that the rules offer stacked on it, a top critical, a foe open to "
            "its kind, frozen, in the condition that its element draws on and chilled for ice and "
            "water, and the striker berserk for a skill that berserk strengthens, the hardest "
            "single hit would have come to {} and the hardest of 30 odds to {}",
            withEverythingStacked(hardestHit()), withEverythingStacked(sharp));
        const int added = asATopCriticalOnAFrozenOpenFoe(hardestHit());
        stacked += fmt::format(
            "; as a top critical on a foe frozen and open to its kind besides, with nothing else "
            "changed, the hardest would have come to {}, {} ten million; at the orb shrine's slimes, each go "
            "a meeting of its own from the save before it, the mark was opened {} times, by two gloops "
            "in the round before the blow, and struck {} times opened, staggered and frozen, each blow so "
            "set up a top critical three times in ten and else a critical of twice: a blow that lands on "
            "the mark between the gloops and the stagger, as a weapon's that casts at the start of a "
            "round, spends a stack of the opening and leaves the go without the blow, and the points for "
            "summons, which come only with foes felled, came to {} at the most at the spring, where an "
            "opening wants {}",
            added, added > medal.value ? "past" : "short of", openingsBegunAtTheTireless, blowsOpenedAtTheTireless,
            mostPointsAtTheTireless, pointsForAnOpening());
    }
    return {
        Needs::LegToBuild,
        fmt::format(
            "a blow of more than {}, where the road's hardest came to {}: a hero sent berserk strikes "
            "two and a half times as hard with the skills that berserk strengthens, but acts on his own, "
            "at a foe drawn at random with a skill drawn at random or his plain strike, so that nothing "
            "is set up for his blow; a frozen foe takes twice what any but fire deals, though the last "
            "battle's gigalith and Devourer shrug off freezing; one enchanted takes twice a blow's and "
            "one unseen twice a spell's, which of the party's doing only a few summons make a foe; and a "
            "top critical is two and a half times as hard; at the orb shrine's slimes of endless health, which "
            "nothing wears down, the row struck {} blows set up in full, the mark's guard cursed down to a "
            "fifth, in the condition that the blow's element draws on, and the striker brave and lucky; "
            "the hardest single hit came to {}, and the hardest of a skill of 30 critical odds to {}, which as a top "
            "critical on a foe enchanted or unseen, as its kind of blow wants, would have come to {}{}",
            medal.value, SaveData::maxDamage, blowsSetUpAtTheTireless, describe(hardestHit()),
            sharp.dealt == 0 ? std::string("nothing") : describe(sharp), asATopCriticalOnAnOpenFoe(sharp), stacked)};
}

// The top critical: what it takes, and how often the orb shrine's slimes and the last battle, where the row sets it
// up, gave it the chance.
Want topCriticalWant() {
    return {Needs::LegToBuild,
            fmt::format("a hero's top critical, which comes only to a blow whose critical odds pass 200, and then by "
                        "their share above it: a skill of 30 critical odds, the most that any has, struck by a brave "
                        "hero with good luck at a staggered foe with bad luck comes to 230, a top critical three times "
                        "in ten, and with any of the four missing to none; the orb shrine's slimes of endless health "
                        "set them up once the blow of a million has landed there, and the last battle against the "
                        "Devourer, and the gigalith while it feels the earth or bombs that stagger it, whom the doll "
                        "of Whiskett, called up, makes unlucky for certain and his water slash now and then, and "
                        "whose stagger wears off at the end of every round, so it is laid in the round of the blow, "
                        "by the one who stands just before the striker, and once it is won the road goes in again "
                        "from its save, up to four times, while the medal is still to win: {} blows were struck so, "
                        "and none was a top critical",
                        blowsSetUpForATopCritical)};
}

// Every limit break, each hero's own and the bonus ones found in the world, used once: which are still to use, and
// of those which the party has not found, or found and nobody carries.
Want limitBreaksWant() {
    std::vector<std::string> unused, notFound, notCarried;
    for (std::size_t index = 0; index < Spells::LIMIT_BREAKS.size(); ++index) {
        if (SaveData::limitsList.at(index)) continue;
        const Spell* skill = Spells::LIMIT_BREAKS[index];
        unused.push_back(skill->key);
        const bool carried = std::ranges::any_of(
            Players::PLAYERS, [&](const Player* hero) { return std::ranges::count(hero->skillsLimit, skill) != 0; });
        if (!skill->owned)
            notFound.push_back(skill->key);
        else if (!carried)
            notCarried.push_back(skill->key);
    }
    std::string which =
        fmt::format("every limit break used, {} of {} so far; not yet {}", Spells::LIMIT_BREAKS.size() - unused.size(),
                    Spells::LIMIT_BREAKS.size(), fmt::join(unused, ", "));
    if (!notCarried.empty())
        which += fmt::format(", of which found and carried by nobody {}", fmt::join(notCarried, ", "));
    if (!notFound.empty()) which += fmt::format(", and not found {}", fmt::join(notFound, ", "));
    if (!Spells::artattack.owned)
        which += " (the sage in the library's quill room gives artattack once the drawing there is beaten)";
    return {Needs::LegToBuild, which};
}

// The battles that the road meets on "epic" first, each for the medal that only "epic" gives for it: the bosses that
// it beats there on some seeds at least, and the greatest of the little knights, whose own fall wins his.
const std::map<const Medal*, std::string_view>& metOnEpic() {
    using namespace Medals;
    static const std::map<const Medal*, std::string_view> battles = {
        {&popEye, "boss1"},           {&bashTheFash, "boss2"},
        {&barkAndBite, "boss3"},      {&tripleDead, "space6"},
        {&goldenGod, "space3"},       {&doubleTrouble, "superboss1"},
        {&catastrophe, "superboss3"}, {&burningSoul, "rapture66"},
        {&deathbringer, "foerush"},   {&minibossSlayer, "minibossrush"},
        {&bossSlayer, "bossrush"},
    };
    return battles;
}

// An epic medal: what its battle came to on "epic", if the road met it there.
Want epicWant(const Medal* medal) {
    const auto met = metOnEpic().find(medal);
    if (met == metOnEpic().end())
        return {Needs::Mode,
                "the epic difficulty, where foes strike twice as hard and are half as hardy again: the "
                "road meets there only the bosses that it beats on some seeds"};
    const auto lost = heldOutOnEpic().find(std::string(met->second));
    if (lost == heldOutOnEpic().end())
        return {Needs::Mode,
                fmt::format("the epic difficulty, where the road meets {} first, and did not", met->second)};
    const auto [least, most] = std::ranges::minmax(lost->second);
    return {Needs::Mode, fmt::format("the epic difficulty, where {} held out {} goes, its foes left at {} to {} %",
                                     met->second, lost->second.size(), least, most)};
}

// What a medal not won still needs, if the table knows.
std::optional<Want> wantOf(const Medal* medal, const std::vector<FightReport>& fights) {
    if (medal == &Medals::nuclearHolocaust) return limitBreaksWant();
    if (medal == &Medals::gameCollector) return arcadeWant(fights);
    if (medal == &Medals::cardShark) return cardsWant();
    if (medal == &Medals::damage4 || medal == &Medals::damage5) return hardestBlowWant(*medal);
    if (medal == &Medals::gottaCatchEmAll) return summonsWant();
    if (medal == &Medals::criticalCondition) return topCriticalWant();
    if (medal->epic) return epicWant(medal);
    const auto want = wants().find(medal);
    if (want == wants().end()) return std::nullopt;
    return want->second;
}

}  // namespace

void watchTheHardestHit() {
    HitResolution::witness = [](const Target& target, const DamageObject& hit, const HitTally& tally) {
        HardestHit& hardest = hardestHit();
        // The weather, and the summons that it sends, win no medal for a blow.
        const bool byHero = hit.sender && hit.sender->isPlayer && hit.sender != Weather::weatherPlayer.get();
        if (target.isPlayer || !byHero) return;
        const Ptr<Spell> skill = Battle::action.skill.spell();
        const HardestHit seen{.dealt = tally.dealt,
                              .by = hit.sender->name,
                              .with = skill ? skill->key : "blow",
                              .on = std::string(target.className()),
                              .critical = tally.criticalFactor,
                              .berserk = hit.sender->has(Status::BERSERK),
                              .frozen = tally.frozen,
                              .enchanted = tally.enchanted,
                              .invisible = tally.invisible,
                              .spell = hit.type == Stats::MAGIC_ATTACK,
                              .blow = hit.type == Stats::ATTACK,
                              .element = hit.element,
                              .berserkable = skill && skill->bonus == Spell::BERSERKABLE,
                              .setUp = strikeTheTireless && Flags::battleEvent == Flags::INFINITE_HP};
        if (tally.dealt > hardest.dealt) hardest = seen;
        constexpr int kSharpestOdds = 30;
        const bool sharp = skill && skill->critical >= kSharpestOdds && !skill->statusOnly;
        if (sharp && tally.dealt > hardestSharpHit().dealt) hardestSharpHit() = seen;
    };
}

void tellMedals(Run& run, const std::vector<FightReport>& fights) {
    int won = 0;
    std::map<Needs, int> unwon;
    run.say("medals:");
    for (const Medal* medal : Medals::MEDALS_DISPLAY_PREMIUM) {
        if (medal->unlocked) {
            ++won;
            run.say(fmt::format("  {}: won", medal->SID));
            continue;
        }
        const std::optional<Want> want = wantOf(medal, fights);
        if (!want) {
            run.problem(fmt::format("the medal {} is not won, and nothing says why", medal->SID));
            continue;
        }
        ++unwon[want->needs];
        run.say(fmt::format("  {}: not won, needs {}: {}", medal->SID, nameOf(want->needs), want->which));
    }
    std::string tally;
    for (const auto& [needs, count] : unwon) tally += fmt::format(", {} need {}", count, nameOf(needs));
    run.say(fmt::format("medals: {} of {} won{}", won, Medals::MEDALS_DISPLAY_PREMIUM.size(), tally));
}

}  // namespace vm::dev
