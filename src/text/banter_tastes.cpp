// What the heroes have to say about food and clothes.
#include <algorithm>
#include <vector>

#include "battle/battle.h"
#include "battle/players.h"
#include "items/equips.h"
#include "items/items.h"
#include "shell/debug.h"
#include "shell/flags.h"
#include "text/text.h"

namespace vm::Text {
namespace {

// `hero` counts from 1 and `line` is an index into that hero's own list. Foods are told apart by
// address, so an entry must point at the catalogue's record and not at a copy.
struct FoodRemark {
    int hero;
    int line;
    std::vector<const Item*> foods;
};

struct GearRemark {
    int hero;
    int line;
    std::vector<const Equip*> pieces;
    Ptr<Equip> Player::*slot;
    // Turns the test round: the remark is made when the worn piece is not in `pieces`.
    bool anyOther = false;  // said of everything but these
};

// Where two rows match, the first is said the first time and the second on a later occasion.
// clang-format off
const std::vector<FoodRemark>& foodRemarks() {
    using namespace Items;
    static const std::vector<FoodRemark> remarks{
        {1, 1, {&pumpkin, &raspberries, &blueberries, &pineapple, &cloudberries}},
        {1, 2, {&garlic, &chili}},
        {1, 3, {&beer, &cola, &energy, &bru}},
        {1, 4, {&pizza}},
        {1, 5, {&beer}},
        {2, 1, {&cola, &energy, &bru}},
        {2, 2, {&crisps, &pretzel, &cupcake, &garlic}},
        {2, 3, {&cola, &energy, &bru}},
        {2, 4, {&burger, &pizza, &chips}},
        {2, 5, {&chili}},
        {3, 1, {&pumpkin, &raspberries, &blueberries, &pineapple, &cloudberries}},
        {3, 2, {&energy, &bru}},
        {3, 3, {&pumpkin, &raspberries, &blueberries, &pineapple, &cloudberries}},
        {3, 4, {&burger, &pizza}},
        {3, 5, {&chili, &garlic}},
        {4, 1, {&watermelon, &dragonfruit, &blueberries, &pineapple, &cloudberries}},
        {4, 2, {&crisps, &chips, &pretzel, &cupcake}},
        {4, 3, {&beer, &energy}},
        {4, 4, {&burger, &pizza}},
        {4, 5, {&chili}},
        {5, 1, {&pumpkin, &raspberries, &blueberries, &pineapple, &cloudberries}},
        {5, 2, {&crisps, &chips, &pretzel, &cupcake}},
        {5, 3, {&beer, &cola, &energy, &bru}},
        {5, 4, {&garlic, &chili}},
        {5, 5, {&cola, &energy, &bru}},
    };
    return remarks;
}

const std::vector<GearRemark>& gearRemarks() {
    using namespace Equips;
    static const std::vector<GearRemark> remarks{
        {1, 1, {&spartancuirass}, &Player::armor},
        {1, 11, {&spartancuirass}, &Player::armor},
        {1, 2, {&turtlegi, &wizardcloak, &hipstershirt}, &Player::armor},
        {1, 3, {&heroicarmor, &shellarmor}, &Player::armor},
        {1, 4, {&headband}, &Player::hat},
        {1, 5, {&giantslayer, &chopper, &berzerker}, &Player::weapon},
        {1, 6, {&crimsonrazorback}, &Player::weapon},
        {1, 7, {&crimsonrazorback}, &Player::weapon},
        {1, 8, {&inferno, &devilsfork}, &Player::weapon},
        {1, 9, {&poisonfang, &dragonfeather}, &Player::weapon},
        {1, 10, {&heavensgate, &souleater}, &Player::weapon},
        {2, 1, {&cowcostume}, &Player::armor},
        {2, 2, {&cowcostume}, &Player::armor},
        {2, 3, {&cowcostume}, &Player::armor},
        {2, 4, {&nurseuniform, &maidoutfit, &schooluniform}, &Player::armor},
        {2, 5, {&obsidianarmor, &mechaarmor}, &Player::armor},
        {2, 6, {&samidress, &furdress}, &Player::armor},
        {2, 7, {&bluedress, &summerkimono, &popedress}, &Player::armor},
        {2, 8, {&darkgown}, &Player::armor},
        {2, 9, {&drillbits, &ninjachopsticks}, &Player::hat},
        {2, 10, {&slimebunny, &blueelephant}, &Player::hat},
        {2, 11, {&beholdingeye, &kaladanda}, &Player::weapon},
        {2, 12, {&knife, &paperfan, &gigavolt}, &Player::weapon},
        {3, 1, {&heroicarmor, &shellarmor, &spartancuirass}, &Player::armor},
        {3, 2, {&ninjagear, &coatofteeth}, &Player::armor},
        {3, 3, {&wizardcloak, &hipstershirt, &turtlegi, &hoboclothes, &santaoutfit}, &Player::armor},
        {3, 4, {&gasmask, &deathmask, &pumpkinhead, &cardboardbox}, &Player::hat},
        {3, 5, {&hornedhelmet, &skullhelmet, &spartanhelmet}, &Player::hat},
        {3, 6, {&headband, &wizardhat}, &Player::hat},
        {3, 7, {&thundercore, &supersnipe, &subzero, &gungnir}, &Player::weapon},
        {3, 8, {&heavyclaw, &flametitan, &greengoliath, &vortexcannon, &coconutshooter}, &Player::weapon},
        {4, 1, {&cowcostume}, &Player::armor},
        {4, 2, {&cowcostume}, &Player::armor},
        {4, 3, {&camoskirt, &cactusdress}, &Player::armor},
        {4, 4, {&magicalskirt, &schooluniform, &maidoutfit}, &Player::armor},
        {4, 5, {&bluedress, &darkgown, &popedress}, &Player::armor},
        {4, 6, {&furdress, &samidress, &santaoutfit}, &Player::armor},
        {4, 7, {&slimebunny}, &Player::hat},
        {4, 8, {&bunnyears, &catears}, &Player::hat},
        {4, 9, {&juggernaught, &irontusk}, &Player::weapon},
        {4, 10, {&heavensvoice, &earthswhisper}, &Player::weapon},
        {4, 11, {&heavensvoice, &earthswhisper}, &Player::weapon},
        {5, 1, {&icecreamsandwich, &dogsausage}, &Player::weapon},
        {5, 3, {&masamune, &kingsguard, &devilssunrise}, &Player::weapon},
        {5, 4, {&humanskull, &bloodbank}, &Player::weapon},
        {5, 8, {&godlybook, &bookofspells}, &Player::weapon},
        {5, 7, {&riotshield}, &Player::weapon},
        {5, 11, {&leafshield, &elvenshield, &vikingbuckler, &masamune}, &Player::weapon},
        {5, 7, {&officerhat, &armyhelmet}, &Player::hat},
        {5, 9, {&genjihelmet, &spartanhelmet, &hornedhelmet, &skullhelmet}, &Player::hat},
        {5, 10, {&cardboardbox, &deathmask, &gasmask, &pumpkinhead}, &Player::hat},
        {5, 12, {&wizardhat, &headband, &puppyhat, &scottishcap}, &Player::hat},
        {5, 6, {&heroicarmor}, &Player::armor, true},
        {5, 2, {&spartancuirass, &shellarmor, &priesttunic, &genjiarmor}, &Player::armor},
        {5, 5, {&scottishkilt, &hipstershirt, &wizardcloak}, &Player::armor},
        {5, 7, {&officercoat, &camojacket}, &Player::armor},
    };
    return remarks;
}
// clang-format on

template <class Record>
bool among(const std::vector<const Record*>& records, const Record* wanted) {
    // Compares addresses, so a null `wanted` matches nothing as long as the lists hold no null.
    return std::ranges::find(records, wanted) != records.end();
}

}  // namespace

// Reads the food from the action in progress, so it has to be called while Battle::action still
// holds the meal's skill.
void eat(int hero) {
    const Item* food = Battle::action.skill.item();
    for (const FoodRemark& remark : foodRemarks()) {
        // The loop goes on after a match and ignores the result of speech(), because true may also
        // mean that the line was spoken earlier and nothing was shown. Stopping there would keep
        // the later rows from ever being reached.
        if (remark.hero == hero && among(remark.foods, food)) speech(heroList(dravikEats, hero)[remark.line]);
    }
}

// Looks at what the hero wears at the time of the call, so the new piece must already be in its
// slot. All three slots are checked, whichever of them changed.
void equip(int hero) {
    // Any battle event silences these remarks, whereas eat() leaves such questions to speech().
    if (Debug::expoDemo || Flags::battleEvent != Flags::NONE) return;
    for (const GearRemark& remark : gearRemarks()) {
        if (remark.hero != hero) continue;
        // The first star binds before `.*`: the hero is dereferenced, then the slot is picked from
        // it. `hero` must therefore be the number of an existing hero.
        const Equip* worn = *Players::byNumber(hero).*remark.slot;
        // The two flags must differ. For the `anyOther` row with heroicarmor, the listed piece
        // gives true != true and stays silent, while shellarmor gives false != true and brings the
        // remark. In an ordinary row only a listed piece speaks.
        if (among(remark.pieces, worn) != remark.anyOther) speech(heroList(dravikEquips, hero)[remark.line]);
    }
}

}  // namespace vm::Text
