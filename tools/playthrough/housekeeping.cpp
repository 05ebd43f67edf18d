/*
 * Does the party's chores outside battle by pressing the game's own buttons: gear, forging,
 * skills, summons, shopping, party order, difficulty, saving and loading. Choices are made by
 * reading the game's state directly, but lasting changes are left to the presses. A chore
 * typically opens a page with openMenu, presses its way through, closes it and then checks the
 * state, throwing a Fault if the presses did not take. The shop functions start from a shop's menu
 * that is already showing and leave it at the end. Gear that is lent or shed comes back as a list,
 * from which giveFlairsBack restores it.
 */
#include "playthrough/housekeeping.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <ranges>
#include <span>
#include <tuple>
#include <utility>

#include <fmt/format.h>

#include "battle/players.h"
#include "capture/summon.h"
#include "capture/summons.h"
#include "front_end/settings.h"
#include "items/equips.h"
#include "items/items.h"
#include "menus/prices.h"
#include "menus/wardrobe.h"
#include "overworld/hub/map_menu.h"
#include "overworld/maps.h"
#include "playthrough/pilot.h"
#include "progress/save_data.h"
#include "shell/game.h"
#include "shell/main.h"
#include "shell/options.h"
#include "skills/spells.h"

namespace vm::dev {
namespace {

// The flairs stand after the weapon, the armour and the hat.
constexpr int kFirstFlair = 3;

std::string buttonOf(const Player& hero) {
    return fmt::format("hero{}", hero.playerNo);
}

void awaitMap(Pilot& pilot) {
    pilot.await("the map", [] { return Game::mode == Game::MAP && Game::maps && Game::maps->onStage(); });
}

void awaitTitle(Pilot& pilot) {
    pilot.await(
        "the title",
        [&] {
            if (pilot.canPress("posterClose")) pilot.game.click("posterClose");
            return Game::mode == Game::MAIN_MENU && !Game::root->intro && pilot.canPress("newGame");
        },
        120);
    pilot.game.step(kTicksPerSecond);
}

// What must come back from a save, in a form that can be compared.
std::vector<double> progress() {
    // The figures carry no labels, so two lists can be compared only because both are gathered in
    // this same order. The order of the party counts too, since heroes are added as they stand.
    std::vector<double> facts{1.0 * MapData::mapNo, 1.0 * Game::maps->heroCell().index(), 1.0 * SaveData::money,
                              1.0 * Summons::OWNED_SUMMONS.size()};
    for (const Player* hero : Game::party) {
        facts.insert(facts.end(), {1.0 * hero->playerNo, hero->level, hero->EXP, 1.0 * hero->AP, 1.0 * hero->maxHP});
        for (const Equip* piece : hero->equips()) facts.insert(facts.end(), {1.0 * piece->ID, 1.0 * piece->level});
    }
    for (const Item* item : Items::ALL_ITEMS) facts.push_back(item->quantity);
    for (const Spell* skill : Spells::ALL_SPELLS) facts.push_back(skill->level);
    for (const auto& [map, chests] : Maps::chestData) {
        for (const auto& [chest, state] : chests) {
            // A chest in state 0 is left out, so an entry that holds only zeros equals no entry at
            // all. Chest 2 of map 5 in state 1 adds 5, 2, 1.
            if (state != 0) facts.insert(facts.end(), {1.0 * map, 1.0 * chest, 1.0 * state});
        }
    }
    return facts;
}

void feedStatFoods(Pilot& pilot) {
    for (const Item* food : Items::STAT_LIST) {
        const Ptr<Player> hero = Players::byNumber(food->heroNo);
        // Food for a hero who is not in the party stays in the bag. The menu is opened afresh for
        // each helping, and the Fault below ends the loop if the presses leave the quantity as it
        // was.
        while (food->quantity > 0 && hero->inParty()) {
            const int before = food->quantity;
            openMenu(pilot, "items", "boosters");
            pilot.press("itemMenu/" + food->key);
            pilot.glance("stat-food");
            pilot.press("itemMenu/" + buttonOf(*hero));
            closeMenu(pilot);
            if (food->quantity == before) throw Fault(food->key + " was not eaten");
        }
    }
}

int worth(const Equip& piece) {
    int points = 0;
    for (const Stats stat : Stats::STATS) points += piece.getStat(stat);
    // An empty slot is worth -1, less than a piece whose stats add up to 0, so that even such a
    // piece is put on rather than nothing.
    return &piece == &Equips::empty ? -1 : points;
}

void putOn(Pilot& pilot, Player& hero, int slot, Equip* best) {
    openMenu(pilot, "equips", "playerSelect/" + buttonOf(hero));
    // Slots count from 0 in the code and from 1 on the buttons: slot 3, the first flair, is
    // pressed as slot4.
    pilot.press(fmt::format("equipsMenu/slot{}", slot + 1));
    pilot.press("equipList/" + best->key);
    pilot.glance("equipment");
    closeMenu(pilot);
    if (best != slotOf(hero, slot)) throw Fault(best->key + " was not put on");
    pilot.note("changes of gear");
}

void takeOff(Pilot& pilot, Player& hero, int slot) {
    openMenu(pilot, "equips", "playerSelect/" + buttonOf(hero));
    pilot.press(fmt::format("equipsMenu/slot{}", slot + 1));
    pilot.press("equipsMenu/remove");
    pilot.glance("equipment");
    closeMenu(pilot);
    if (slotOf(hero, slot) != &Equips::empty) throw Fault(slotOf(hero, slot)->key + " was not taken off");
    pilot.note("changes of gear");
}

void dress(Pilot& pilot, Player& hero, int slot) {
    // The worn piece is the one to beat, and a tie does not beat it, so equal gear is not swapped
    // about. Pieces that anyone wears are passed over, so no hero is stripped for another.
    Equip* best = slotOf(hero, slot);
    for (Equip* piece : best->isFlair() ? Equips::FLAIRS_DISPLAY : Equips::ofType(best->type)) {
        if (piece->owned && !piece->equipped() && worth(*piece) > worth(*best)) best = piece;
    }
    if (best != slotOf(hero, slot)) putOn(pilot, hero, slot, best);
}

// How much of the foes' harm a flair turns aside.
double warding(const Equip& piece, const std::vector<std::pair<Element, double>>& harm) {
    // Each resistance is weighted by its element's share of the harm: shares of 0.5 and 0.5
    // against resistances of 0.4 and -0.2 give 0.2 - 0.1 = 0.1.
    double turned = 0;
    for (const auto& [element, share] : harm) turned += share * piece.elementalResistance(element);
    return turned;
}

// As `warding`, once the flair is forged to its top level.
double wardingForged(const Equip& piece, const std::vector<std::pair<Element, double>>& harm) {
    double turned = 0;
    for (const auto& [element, share] : harm)
        turned += share * piece.elementalResistance(element, piece.maxLevel() - piece.level);
    return turned;
}

// The flairs that would ward best against this harm once forged, as many as a hero wears, of those that the party owns
// and that nobody but `wearer` wears.
std::vector<Equip*> bestWards(const std::vector<std::pair<Element, double>>& harm, const Player* wearer = nullptr) {
    constexpr std::size_t kFlairs = 3;
    std::vector<Equip*> best;
    for (Equip* piece : Equips::FLAIRS_DISPLAY) {
        if (piece->owned && piece != &Equips::empty && wardingForged(*piece, harm) > 0 &&
            (!wearer || !piece->equipped(wearer->playerNo)))
            best.push_back(piece);
    }
    std::ranges::stable_sort(best, std::ranges::greater{},
                             [&](const Equip* piece) { return wardingForged(*piece, harm); });
    if (best.size() > kFlairs) best.resize(kFlairs);
    return best;
}

void forge(Pilot& pilot, Player& hero, int slot) {
    // The reference is to the live piece, so its level rises here as the menu forges it. The loop
    // runs until the piece can go no further or its materials are gone; an empty slot ends it at
    // once.
    const Equip& piece = *slotOf(hero, slot);
    while (&piece != &Equips::empty && piece.upgradable() && piece.hasMaterials()) {
        const int before = piece.level;
        openMenu(pilot, "equips", "playerSelect/" + buttonOf(hero));
        pilot.press(fmt::format("equipsMenu/forge{}", slot + 1));
        pilot.glance("forge");
        pilot.press("forgeMenu/upgrade");
        closeMenu(pilot);
        if (piece.level == before) throw Fault(piece.key + " was not forged");
        pilot.note("forgings");
    }
}

void buyPiece(Pilot& pilot, const Equip& piece) {
    pilot.press("shopMenu/" + piece.key);
    pilot.press("shopMenu/confirm");
    if (!piece.owned) throw Fault(piece.key + " was not bought");
    pilot.note("purchases");
}

void buy(Pilot& pilot, const Item& item, int wanted, int goldToKeep) {
    if (std::ranges::count(Game::mapMenu->shop.items, &item) == 0) return;
    // A stall that sells one at a time has no buttons for the number, and asks more for each than for the last.
    for (;;) {
        // The wanted number is a stock to reach, not one to add, and the price is asked again on
        // every pass. With 5 wanted, 2 in the bag, 100 gold, 40 to keep and a price of 30, count
        // is min(3, 2) = 2. Once both are bought no gold is left to spend, so the next pass gets 0
        // and returns.
        const int count = std::min(wanted - item.quantity, toInt((SaveData::money - goldToKeep) / priceOf(item)));
        if (count <= 0) return;
        pilot.press("shopMenu/" + item.key);
        const bool inBulk = pilot.canPress("shopMenu/more1");
        const int expected = item.quantity + (inBulk ? count : 1);
        for (int more = 1; inBulk && more < count; ++more) pilot.press("shopMenu/more1");
        pilot.press("shopMenu/confirm");
        if (item.quantity != expected) throw Fault(item.key + " was not bought");
        pilot.note("purchases");
    }
}

void shop(Pilot& pilot, const std::vector<std::pair<Item*, int>>& wanted, int goldToKeep) {
    pilot.press("shopMenu/buy");
    pilot.glance(fmt::format("shop{}", MapData::mapNo));
    for (const auto& [item, count] : wanted) buy(pilot, *item, count, goldToKeep);
    pilot.press("shopMenu/backb");
    pilot.press("shopMenu/leave");
}

// The piece of the shop that would most improve on what a hero wears in a slot, if the gold allows; null if none would.
Equip* bestBuy(Player& hero, int slot, int goldToKeep) {
    Equip* best = nullptr;
    const Equip& worn = *slotOf(hero, slot);
    for (Equip* piece : *Game::mapMenu->shop.equips) {
        const bool fits = piece && piece->type == worn.type && !piece->owned;
        if (fits && piece->cost <= SaveData::money - goldToKeep && worth(*piece) > worth(best ? *best : worn))
            best = piece;
    }
    return best;
}

// What a piece would be worth forged as far as another.
int worthAt(Equip& piece, int level) {
    // The level is changed only for the sum and put back at once, so the piece leaves here as it
    // came. It is capped at the piece's own top: asked for level 7, a piece that stops at 5 is
    // weighed at 5.
    const int own = std::exchange(piece.level, std::min(level, piece.maxLevel()));
    const int points = worth(piece);
    piece.level = own;
    return points;
}

}  // namespace

void openMenu(Pilot& pilot, const std::string& barButton, const std::string& tab) {
    if (pilot.canPress("minimenu")) pilot.press("minimenu");
    pilot.press("playerBars/" + barButton);
    // The bar remembers a menu that a click on the map has put away, and then takes a second press.
    if (Game::mapMenu->currentMenu.empty()) pilot.press("playerBars/" + barButton);
    if (!tab.empty()) pilot.press(tab);
}

void closeMenu(Pilot& pilot) {
    pilot.press("playerBars/back");
}

void startNewGame(Pilot& pilot) {
    pilot.game.step(kTicksPerSecond);
    pilot.shoot("preloader");
    // The first screen's choice is the language the run was asked for, as a player would pick it.
    pilot.press(fmt::format("preloader/{}", Settings::kLanguageKeys[pilot.run.args.language]));
    awaitTitle(pilot);
    pilot.shoot("title");
    pilot.press("newGame");
    awaitMap(pilot);
    if (Options::difficulty != Options::NORMAL || Options::cheatsOn()) throw Fault("the game is not a normal one");
}

void saveAndReload(Pilot& pilot, int slot, const std::function<void()>& atTitle) {
    // Taken before saving and compared after loading, so whatever atTitle does must leave this
    // slot as it was saved.
    const std::vector<double> before = progress();
    const std::string card = fmt::format("slot{}", slot);
    openMenu(pilot, "save", card);
    if (pilot.canPress("dialog/yes")) pilot.press("dialog/yes");
    pilot.glance("save");
    pilot.press("saveMenu/quit");
    pilot.press("dialog/yes");
    // loadGame waits for the title by itself; the wait here is only so that atTitle finds it
    // ready. atTitle has to end at the title again, where loadGame looks for the continue button.
    if (atTitle) {
        awaitTitle(pilot);
        atTitle();
    }
    loadGame(pilot, slot);
    if (progress() != before) throw Fault("the loaded game differs from the saved one");
    pilot.note("reloads");
}

// No slot card is pressed before quitting, so no save is made here and what happened since the
// last one is dropped. That is why progress is not compared, unlike in saveAndReload.
void loadAgain(Pilot& pilot, int slot) {
    openMenu(pilot, "save");
    pilot.press("saveMenu/quit");
    pilot.press("dialog/yes");
    loadGame(pilot, slot);
    pilot.note("reloads");
}

void loadGame(Pilot& pilot, int slot) {
    const std::string card = fmt::format("loadMenu/slot{}", slot);
    awaitTitle(pilot);
    pilot.press("continue");
    pilot.await("the saved games", [&] { return pilot.canPress(card); });
    pilot.game.step(kTicksPerSecond);
    pilot.shoot("load");
    pilot.press(card);
    awaitMap(pilot);
    pilot.game.step(kTicksPerSecond);
}

void chooseDifficulty(Pilot& pilot, Options::Difficulty difficulty) {
    if (Options::difficulty == difficulty) return;
    const std::string name{Options::difficultyName(difficulty)};
    openMenu(pilot, "options");
    pilot.press(name);
    if (Options::difficulty != difficulty) throw Fault("the difficulty did not change to " + name);
    pilot.shoot("options-" + name);
    closeMenu(pilot);
}

bool wonTurnedDown(Pilot& pilot, const std::function<bool()>& meet) {
    const Options::Difficulty playedOn = Options::difficulty;
    bool won = false;
    // Lower settings are tried one after the other, with a single call of meet on each, until one
    // is won. The difficulty played on was noted first and comes back whether or not a go was won.
    for (const Options::Difficulty difficulty : {Options::EASY, Options::ZERO}) {
        if (won || difficulty >= playedOn) break;
        chooseDifficulty(pilot, difficulty);
        won = meet();
    }
    chooseDifficulty(pilot, playedOn);
    return won;
}

void recover(Pilot& pilot) {
    for (const Player* hero : Game::party) {
        if (!hero->dead || Items::coffee.quantity == 0) continue;
        openMenu(pilot, "items", "food");
        pilot.press("itemMenu/coffee");
        pilot.press("itemMenu/" + buttonOf(*hero));
        closeMenu(pilot);
    }
    pilot.await("the party to heal", [] {
        // The fallen are let through, or the wait could not end for a hero whom no coffee was left
        // to raise.
        return std::ranges::all_of(Game::party,
                                   [](const Player* hero) { return hero->dead || hero->realHP == hero->maxHP; });
    });
}

void study(Pilot& pilot, const std::vector<Spell*>& syllabus) {
    for (const Player* hero : Game::party) {
        // Counts, for this hero alone, how often the syllabus has named a skill so far, which is
        // the level it asks for at that point. Take fire, ice, fire and a hero with fire at 1 and
        // ice at 0: the first fire is passed over, ice is learned to 1, and the second fire asks
        // for 2.
        std::map<const Spell*, int> levels;
        for (Spell* base : syllabus) {
            if (std::ranges::count(hero->skillsMain, base) + std::ranges::count(hero->skillsLimit, base) == 0) continue;
            Spell& form = *Spell::getUpgrades(base);
            const Spell* step = form.nextStep();
            // The count goes up in the first test, so it advances even when the skill is then
            // passed over.
            if (form.getDisplayableLevel() >= ++levels[base] || !step || !Spells::canLearnSkill(*hero, *step)) continue;
            // Too little AP stops this hero altogether, so that he saves up for this step instead
            // of spending on later ones. The cost is looked up by the present level: level 0 reads
            // the first entry.
            if (step->AP.at(step->level) > hero->AP) break;
            const int before = step->level;
            openMenu(pilot, "skills", "playerSelect/" + buttonOf(*hero));
            pilot.press("skillsMenu/" + form.key);
            pilot.glance("learning");
            pilot.press("skillsMenu/learn");
            closeMenu(pilot);
            if (step->level == before) throw Fault(step->key + " was not learned");
            pilot.note("lessons");
        }
    }
}

// A bonus skill goes in one of the eight places after a hero's own skills, a bonus limit break in one of the four
// after his own limit breaks.
bool carry(Pilot& pilot, Player& hero, Spell& skill) {
    struct Places {
        std::vector<Spell*> Player::*list;
        int first, count;
        const char* button;
        const char* picker;
    };
    // Limit breaks take places 3 to 6 of their list, by limitSlot1 to limitSlot4; other skills
    // take places 13 to 20, by bonusSlot1 to bonusSlot8. The 3 has to agree with kFirstBonusLimit
    // in hasRoomForALimit.
    const Places places = skill.limit ? Places{&Player::skillsLimit, 3, 4, "limitSlot", "bonus-limits"}
                                      : Places{&Player::skillsMain, 13, 8, "bonusSlot", "bonus-skills"};
    const std::vector<Spell*>& list = hero.*places.list;
    for (int place = 0; place < places.count; ++place) {
        if (list.at(places.first + place)) continue;
        openMenu(pilot, "skills", "playerSelect/" + buttonOf(hero));
        pilot.press(fmt::format("skillsMenu/{}{}", places.button, place + 1));
        pilot.glance(places.picker);
        pilot.press("skillsMenu/skillEquip/" + Spell::getUpgrades(&skill)->key);
        closeMenu(pilot);
        if (list.at(places.first + place) != &skill) throw Fault(skill.key + " was not taken up");
        pilot.note("skills taken up");
        return true;
    }
    return false;
}

void putAside(Pilot& pilot, Player& hero, Spell& skill) {
    openMenu(pilot, "skills", "playerSelect/" + buttonOf(hero));
    pilot.press("skillsMenu/" + Spell::getUpgrades(&skill)->key);
    pilot.press("skillsMenu/forget");
    closeMenu(pilot);
    const std::vector<Spell*>& list = skill.limit ? hero.skillsLimit : hero.skillsMain;
    if (std::ranges::count(list, &skill) != 0) throw Fault(skill.key + " was not put aside");
}

namespace {

constexpr std::ptrdiff_t kRowPlaces = 3;

bool usedYet(const Spell& skill) {
    // limitsList runs parallel to LIMIT_BREAKS, so a place in one is the index into the other. A
    // skill that is no limit break counts as used, which keeps stillToUse false for it.
    const auto place = std::ranges::find(Spells::LIMIT_BREAKS, &skill);
    return place == Spells::LIMIT_BREAKS.end() ||
           SaveData::limitsList.at(static_cast<std::size_t>(place - Spells::LIMIT_BREAKS.begin()));
}

bool inTheRow(const Player& hero) {
    const auto place = std::ranges::find(Game::party, &hero);
    return place != Game::party.end() && place - Game::party.begin() < kRowPlaces;
}

bool hasRoomForALimit(const Player& hero) {
    constexpr std::size_t kFirstBonusLimit = 3;
    return std::ranges::count(std::span(hero.skillsLimit).subspan(kFirstBonusLimit), nullptr) != 0;
}

// How many fresh limit breaks a hero spends before this one: those in front of it, or all of his if he has not got it.
int freshInFront(const Player& hero, const Spell& skill) {
    int ahead = 0;
    for (const Spell* held : std::span(hero.skillsLimit).subspan(1)) {
        if (held == &skill) break;
        if (stillToUse(held)) ++ahead;
    }
    return ahead;
}

}  // namespace

bool stillToUse(const Spell* skill) {
    return skill && skill->owned && skill->level != 0 && !usedYet(*skill);
}

std::vector<Player*> carryingLimitBreaksStillToUse() {
    std::vector<Player*> carriers;
    for (Player* hero : Game::party) {
        if (std::ranges::any_of(std::span(hero->skillsLimit).subspan(1), stillToUse)) carriers.push_back(hero);
    }
    return carriers;
}

Player* keeperOf(Spell& skill) {
    // A blow at the foes is spent at a boss too, wherever it is the hardest that its hero has. One that reaches no foe
    // is spent only where no boss stands, one fresh limit break to a full gauge.
    if (!stillToUse(&skill) || skill.target != TargetKind::ALL_ALLY) return nullptr;
    // inUseBy answers with the hero's number plus one, so 3 means hero 2, and has a value of its
    // own for nobody.
    const int wearer = Spells::inUseBy(skill);
    const Player* carrier = wearer == Spells::NOT_IN_USE ? nullptr : Players::byNumber(wearer - 1).get();
    Player* best = nullptr;
    // A carrier in the row sets the mark to beat, and a tie does not beat it, so a skill is not
    // passed back and forth between equals. If he has 2 fresh ones in front, a hero with 1 takes
    // over and a hero with 2 does not. A carrier on the bench, or none, leaves the mark at the
    // maximum, which any suitable row hero with room beats.
    int fewest = carrier && inTheRow(*carrier) ? freshInFront(*carrier, skill) : std::numeric_limits<int>::max();
    for (Player* hero : Game::party | std::views::take(kRowPlaces)) {
        if (hero == carrier || !skill.suitsHero(hero->playerNo) || !hasRoomForALimit(*hero)) continue;
        const int ahead = freshInFront(*hero, skill);
        if (ahead < fewest) {
            fewest = ahead;
            best = hero;
        }
    }
    return best;
}

void takeUpTheBonusLimits(Pilot& pilot) {
    for (Spell* skill : Spells::BONUS_LIMITS) {
        if (!skill->owned || Spells::inUseBy(*skill) != Spells::NOT_IN_USE) continue;
        // The keeper comes first. Failing him, the first hero in party order whom the skill suits
        // and who has a free place takes it; if nobody can, it is left untaken.
        if (Player* keeper = keeperOf(*skill); keeper && carry(pilot, *keeper, *skill)) continue;
        for (Player* hero : Game::party) {
            if (skill->suitsHero(hero->playerNo) && carry(pilot, *hero, *skill)) break;
        }
    }
}

void handOnTheFreshLimits(Pilot& pilot) {
    for (Spell* skill : Spells::BONUS_LIMITS) {
        const int wearer = Spells::inUseBy(*skill);
        if (wearer == Spells::NOT_IN_USE) continue;
        // The keeper is settled while the skill is still in use, because keeperOf measures him
        // against the present wearer. Once it is put aside, that comparison is lost.
        Player* const keeper = keeperOf(*skill);
        if (!keeper) continue;
        putAside(pilot, *Players::byNumber(wearer - 1), *skill);
        if (!carry(pilot, *keeper, *skill)) throw Fault(skill->key + " was not handed on");
    }
}

void improveParty(Pilot& pilot) {
    feedStatFoods(pilot);
    if (holdTheGear) return;
    // Slot by slot rather than hero by hero, so weapons are seen to for everyone before armour is
    // for anyone; earlier heroes have first pick. Forging follows dressing, so that materials go
    // into the piece that stays on.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        for (Player* hero : Game::party) {
            dress(pilot, *hero, slot);
            forge(pilot, *hero, slot);
        }
    }
}

// Returns the summon that made way, so that the caller can bring it back later. Null means that
// the slot was free, or that nothing was done because the summon is already carried or is not
// owned.
Summon* carrySummon(Pilot& pilot, const Summon& summon, const Summon* inPlaceOf) {
    using Summons::PARTY_SUMMONS;
    const auto holds = [&](const auto& list, const Summon* wanted) { return std::ranges::count(list, wanted) != 0; };
    if (holds(PARTY_SUMMONS, &summon) || !holds(Summons::OWNED_SUMMONS, &summon)) return nullptr;
    // The place is that of inPlaceOf if it is carried, else the first free one, else the last.
    auto slot = std::ranges::find(PARTY_SUMMONS, inPlaceOf);
    if (!inPlaceOf || slot == PARTY_SUMMONS.end()) slot = std::ranges::find(PARTY_SUMMONS, nullptr);
    if (slot == PARTY_SUMMONS.end()) slot = std::prev(PARTY_SUMMONS.end());
    Summon* const displaced = *slot;
    openMenu(pilot, "skills", "playerSelect/summons");
    // A press on a slot takes its summon out, and a press on one of the collection puts it in the first free slot.
    if (displaced) pilot.press(fmt::format("slot{}", slot - PARTY_SUMMONS.begin() + 1));
    const std::string icon = "owned/" + summon.fname;
    for (int page = 2; !pilot.canPress(icon) && pilot.canPress(fmt::format("page{}", page)); ++page)
        pilot.press(fmt::format("page{}", page));
    pilot.press(icon);
    pilot.glance("summons");
    // The game picks the slot for an added summon, so this also catches one that landed in another
    // slot.
    if (*slot != &summon) throw Fault(summon.fname + " was not put in its slot");
    closeMenu(pilot);
    pilot.note("changes of summons");
    return displaced;
}

std::vector<LentFlair> freeFlairs(Pilot& pilot, const Player& taker,
                                  const std::vector<std::pair<Element, double>>& harm) {
    // No wearer is named, so flairs on other heroes are among the best. They have to come off
    // before wearTheWards runs, as that passes over what another hero wears.
    const std::vector<Equip*> best = bestWards(harm);
    std::vector<LentFlair> lent;
    for (Equip* piece : best) {
        for (Player* owner : Game::party) {
            if (owner == &taker) continue;
            for (int slot = kFirstFlair; slot < kSlotCount; ++slot) {
                if (slotOf(*owner, slot) != piece) continue;
                takeOff(pilot, *owner, slot);
                lent.push_back({owner, slot, piece});
            }
        }
    }
    return lent;
}

void wearTheWards(Pilot& pilot, Player& hero, const std::vector<std::pair<Element, double>>& harm) {
    const std::vector<Equip*> wards = bestWards(harm, &hero);
    // Holds the slots whose flair is not among the wards, so that one ward does not push out
    // another. If slot 4 holds a ward and slots 3 and 5 do not, free is {3, 5} and the next ward
    // goes into 3.
    std::vector<int> free;
    for (int slot = kFirstFlair; slot < kSlotCount; ++slot) {
        if (std::ranges::count(wards, slotOf(hero, slot).get()) == 0) free.push_back(slot);
    }
    for (Equip* ward : wards) {
        const bool worn = std::ranges::any_of(std::views::iota(kFirstFlair, kSlotCount),
                                              [&](int slot) { return slotOf(hero, slot) == ward; });
        if (worn || free.empty()) continue;
        putOn(pilot, hero, free.front(), ward);
        free.erase(free.begin());
    }
    for (int slot = kFirstFlair; slot < kSlotCount; ++slot) forge(pilot, hero, slot);
}

bool harmsItsWearer(const Equip& piece) {
    return std::ranges::any_of(piece.activeSpecials(), [](const Special& special) {
        // A special with a chance of 0 does not count, nor does a status that is not a negative
        // one.
        return special.code == Equip::STATUS && special.chance > 0 && special.status.record().kind == Status::NEGATIVE;
    });
}

bool strikesOnItsOwn(const Equip& piece) {
    return std::ranges::any_of(piece.activeSpecials(), [](const Special& special) {
        if (special.code != Equip::SUMMON && special.code != Equip::COUNTER) return false;
        const Spell* record = special.record();
        if (!record) return false;
        // What reaches no foe, as a weather or a mending, is cast on the party.
        using enum TargetKind;
        return record->target == ONE_ENEMY || record->target == CENTER_ENEMY || record->target == ALL_ENEMY;
    });
}

std::vector<LentFlair> shedWhatSpoilsASetUp(Pilot& pilot) {
    const auto spoils = [](const Equip& piece) { return harmsItsWearer(piece) || strikesOnItsOwn(piece); };
    std::vector<LentFlair> shed;
    for (Player* hero : Game::party) {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            Equip* const worn = slotOf(*hero, slot);
            if (!spoils(*worn)) continue;
            Equip* best = nullptr;
            for (Equip* piece : worn->isFlair() ? Equips::FLAIRS_DISPLAY : Equips::ofType(worn->type)) {
                if (piece->owned && piece != &Equips::empty && !piece->equipped() && !spoils(*piece) &&
                    (!best || worth(*piece) > worth(*best)))
                    best = piece;
            }
            // With nothing to replace it, a flair comes off and leaves its slot empty. A weapon,
            // armour or hat stays on and is not listed, so the list names only what was really
            // removed.
            if (best) {
                putOn(pilot, *hero, slot, best);
            } else if (worn->isFlair()) {
                takeOff(pilot, *hero, slot);
            } else {
                continue;
            }
            shed.push_back({hero, slot, worn});
        }
    }
    return shed;
}

void giveFlairsBack(Pilot& pilot, const std::vector<LentFlair>& lent) {
    for (const LentFlair& flair : lent) {
        // Whoever wears the piece now gives it up first, its owner included, before it returns to
        // its old slot. Only flair slots are searched here; a shed weapon, armour or hat goes
        // straight back through putOn.
        for (Player* wearer : Game::party) {
            for (int slot = kFirstFlair; slot < kSlotCount; ++slot) {
                if (slotOf(*wearer, slot) == flair.piece) takeOff(pilot, *wearer, slot);
            }
        }
        putOn(pilot, *flair.owner, flair.slot, flair.piece);
    }
}

bool vanishesWhenBracing(const Equip& piece, bool onceForged = false) {
    return std::ranges::any_of(onceForged ? std::span(piece.specials) : piece.activeSpecials(),
                               [](const Special& special) {
                                   return special.code == Equip::DEFEND_STATUS && special.status == Status::INVISIBLE;
                               });
}

bool dressToVanish(Pilot& pilot, Player& hero) {
    constexpr int kArmour = 1, kHat = 2;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (vanishesWhenBracing(*slotOf(hero, slot))) return true;
    }
    // Armour is tried before the hat, and the first of the two with a candidate settles the
    // matter. Candidates are chosen for what they do once forged, so the answer is tested again
    // after forging: where materials run short, the piece is on but the result is false.
    for (const int slot : {kArmour, kHat}) {
        Equip* best = nullptr;
        for (Equip* piece : Equips::ofType(slotOf(hero, slot)->type)) {
            if (piece->owned && !piece->equipped() && vanishesWhenBracing(*piece, true) &&
                (!best || worth(*piece) > worth(*best)))
                best = piece;
        }
        if (!best) continue;
        putOn(pilot, hero, slot, best);
        forge(pilot, hero, slot);
        return vanishesWhenBracing(*best);
    }
    return false;
}

void wardAgainst(Pilot& pilot, const std::vector<std::pair<Element, double>>& harm) {
    for (Player* hero : Game::party) {
        for (int slot = kFirstFlair; slot < kSlotCount; ++slot) {
            // Flairs are judged at their present level here, not as forged. Heroes are served in
            // party order, and a flair that is replaced is free again for the next slot or hero.
            Equip* best = slotOf(*hero, slot);
            for (Equip* piece : Equips::FLAIRS_DISPLAY) {
                if (piece->owned && !piece->equipped() && warding(*piece, harm) > warding(*best, harm)) best = piece;
            }
            if (best != slotOf(*hero, slot)) putOn(pilot, *hero, slot, best);
        }
    }
}

namespace {

// The hero of the party that a row names: by the name that the game shows, or by the English one that the routes are
// written in, so that a run in another language fields the same heroes.
Player* heroNamed(const std::string& name) {
    static constexpr std::string_view kEnglishNames[] = {"Dravik", "Lirien", "Tovrek", "Mireth", "Whiskett"};
    for (Player* hero : Game::party) {
        if (hero->name == name || kEnglishNames[hero->playerNo - 1] == name) return hero;
    }
    return nullptr;
}

}  // namespace

bool wearFlair(Pilot& pilot, const std::string& name, Equip& flair,
               const std::vector<std::pair<Element, double>>& harm) {
    Player* hero = heroNamed(name);
    if (!hero) throw Fault(name + " is not in the party");
    if (!flair.owned) return false;
    // Has to come before the test of equipped() below, which holds for this hero's own flairs too
    // and would turn a yes into a no.
    for (int slot = kFirstFlair; slot < kSlotCount; ++slot) {
        if (slotOf(*hero, slot) == &flair) return true;
    }
    if (flair.equipped()) return false;
    int least = kFirstFlair;
    const auto weight = [&](int slot) {
        const Equip& worn = *slotOf(*hero, slot);
        // Pairs compare by their first member and then by the second, so the flair that wards
        // least gives way and worth decides between equals: (0.2, 3) goes before (0.2, 5). At
        // equal warding an empty slot, worth -1, goes before a flair worth 4.
        return std::pair{warding(worn, harm), worth(worn)};
    };
    for (int slot = kFirstFlair + 1; slot < kSlotCount; ++slot) {
        if (weight(slot) < weight(least)) least = slot;
    }
    putOn(pilot, *hero, least, &flair);
    forge(pilot, *hero, least);
    return true;
}

void field(Pilot& pilot, const std::vector<std::string>& row) {
    // Places are filled from the front, so with distinct names each hero who is moved comes from
    // behind the places already settled.
    for (std::size_t place = 0; place < row.size(); ++place) {
        const auto now = std::ranges::find(Game::party, heroNamed(row[place]));
        if (now == Game::party.end()) throw Fault(row[place] + " is not in the party");
        const std::size_t from = now - Game::party.begin();
        if (from == place) continue;
        openMenu(pilot, "party");
        const auto spot = [&](std::size_t card) {
            const std::string button = fmt::format("card{}/move", card + 1);
            pilot.await("the party page", [&] { return pilot.canPress(button); });
            return *pilot.game.reach(pilot.game.find(button));
        };
        pilot.game.drag(spot(from), spot(place));
        pilot.glance("party");
        closeMenu(pilot);
        if (Game::party.at(place) != heroNamed(row[place])) throw Fault(row[place] + " did not change places");
        pilot.note("changes of place");
    }
}

void stockUp(Pilot& pilot, const std::vector<std::pair<Item*, int>>& wanted, int goldToKeep) {
    shop(pilot, wanted, goldToKeep);
}

void buyGear(Pilot& pilot, int goldToKeep) {
    pilot.press("shopMenu/buy");
    pilot.glance(fmt::format("shop{}", MapData::mapNo));
    // Weapons first, where the gain is greatest, then hats, armour and flairs.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        for (Player* hero : Game::party) {
            // Pieces are bought but not put on, so each hero is still measured by what he wore on
            // coming in. The gold is read again for each purchase, so goldToKeep holds over the
            // whole round.
            Equip* piece = bestBuy(*hero, slot, goldToKeep);
            if (!piece) continue;
            buyPiece(pilot, *piece);
        }
    }
    pilot.press("shopMenu/backb");
    pilot.press("shopMenu/leave");
}

void buyEveryPiece(Pilot& pilot) {
    pilot.press("shopMenu/buy");
    pilot.glance(fmt::format("shop{}", MapData::mapNo));
    for (Equip* piece : *Game::mapMenu->shop.equips) {
        if (!piece || piece->owned) continue;
        // Gold that falls short is a Fault here, where buyGear would pass the piece over, and none
        // is held back.
        if (piece->cost > SaveData::money) throw Fault("the gold falls short of " + piece->key);
        buyPiece(pilot, *piece);
    }
    pilot.press("shopMenu/backb");
    pilot.press("shopMenu/leave");
}

void buyGearToForge(Pilot& pilot) {
    pilot.press("shopMenu/buy");
    pilot.glance(fmt::format("shop{}", MapData::mapNo));
    std::vector<std::tuple<Player*, int, Equip*>> bought;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        for (Player* hero : Game::party) {
            const Equip& worn = *slotOf(*hero, slot);
            Equip* best = nullptr;
            for (Equip* piece : *Game::mapMenu->shop.equips) {
                const bool fits = piece && piece->type == worn.type && !piece->owned && piece->cost <= SaveData::money;
                // Weighs a piece of the shop as if forged to the level of the worn one. One worth
                // 30 now but 70 at level 4 beats a worn piece of level 4 worth 50, though buyGear
                // would not buy it.
                if (fits && worthAt(*piece, worn.level) > (best ? worthAt(*best, worn.level) : worth(worn)))
                    best = piece;
            }
            if (!best) continue;
            buyPiece(pilot, *best);
            bought.emplace_back(hero, slot, best);
        }
    }
    pilot.press("shopMenu/backb");
    pilot.press("shopMenu/leave");
    // Done only after the shop is left, as putOn works through the map's menu bar. The new pieces
    // are not forged here, and until they are they may be worth less than the old ones.
    for (const auto& [hero, slot, piece] : bought) putOn(pilot, *hero, slot, piece);
}

void forgeWorn(Pilot& pilot) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        for (Player* hero : Game::party) forge(pilot, *hero, slot);
    }
}

void buyMaterials(Pilot& pilot, int goldToKeep) {
    std::vector<std::pair<Item*, int>> wanted;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        for (Player* hero : Game::party) {
            // Asks only for what the next level of each worn piece takes, and skips entries
            // without an item. Weapons are listed first and so have first call on the gold.
            for (const Material& material : slotOf(*hero, slot)->nextMaterials()) {
                if (material.item) wanted.emplace_back(material.item, material.count);
            }
        }
    }
    shop(pilot, wanted, goldToKeep);
}

}  // namespace vm::dev
