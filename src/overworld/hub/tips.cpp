// The tips that point at the menu bar once the player is ready for a feature.
#include <algorithm>

#include "battle/players.h"
#include "capture/summons.h"
#include "items/items.h"
#include "overworld/hub/map_menu.h"
#include "overworld/hub/menu_bar.h"
#include "overworld/world_state.h"
#include "progress/save_data.h"
#include "shell/game.h"
#include "shell/options.h"

namespace vm {

namespace {

// One piece of one of the items is enough; an empty list gives false.
bool ownsAny(std::initializer_list<const Item*> items) {
    return std::ranges::any_of(items, [](const Item* item) { return item->quantity > 0; });
}

struct TipRule {
    const char* key;
    std::string_view menuKey;
    int foesDefeated;
    // A rule without its own test depends on the number of defeated foes alone.
    bool (*ready)() = [] { return true; };
};

// In the order of `Tip`, which is also the order in which due tips are shown.
const TipRule kTips[] = {
    {"tipSteroids", "items", 130,
     [] {
         return ownsAny({&Items::bacon, &Items::egg, &Items::beef, &Items::sushi, &Items::riceball});
     }},
    {"tipForging", "equips", 70,
     [] {
         return ownsAny({&Items::iron, &Items::wood});
     }},
    {"tipMap", "goals", 0, [] { return Items::shovel.quantity == 1 && Game::party.size() == 3; }},
    {"tipSummons", "skills", 90, [] { return !Summons::OWNED_SUMMONS.empty(); }},
    {"tipSkills", "skills", 0, [] { return Players::player1->AP > 100 && Players::player5->AP > 100; }},
    {"tipOptions", "options", 10},
    {"tipInfo", "goals", 280},
    {"tipParty", "players", 200},
    {"tipSets", "equips", 350},
    {"tipCheatsMobile", "goals", 150},
};

}  // namespace

// Marks tips as due but does not show them; showTipBubbles does that later. A mark is set and not
// taken back here, so a tip stays due even if the items that made it ready are used up.
void MapMenu::startTips() {
    if (!Options::showTips) return;
    for (int tip = 0; tip < std::ssize(kTips); ++tip) {
        // Both tests must hold: "tipForging" needs 70 defeated foes and some iron or wood.
        if (SaveData::foesDefeated >= kTips[tip].foesDefeated && kTips[tip].ready()) tipStartFlag[tip] = true;
    }
}

// Leaves out a tip that was read for less than the full time, so after restoreTipsRead its count
// starts afresh.
std::vector<std::string> MapMenu::tipsRead() {
    std::vector<std::string> keys;
    for (const auto& [key, ticks] : tipTicksRead) {
        if (ticks >= TipBubble::kTicksToRead) keys.push_back(key);
    }
    return keys;
}

void MapMenu::restoreTipsRead(const std::vector<std::string>& keys) {
    tipTicksRead.clear();
    // The exact ticks are not in the list, so each key gets the smallest count that tipsRead
    // accepts as read.
    for (const std::string& key : keys) tipTicksRead[key] = TipBubble::kTicksToRead;
}

bool MapMenu::isTip(std::string_view key) {
    return std::ranges::count(kTips, key, [](const TipRule& tip) { return std::string_view(tip.key); }) > 0;
}

void MapMenu::showTipBubbles() {
    if (!Options::showTips || textbox || tipBubble_) return;
    for (int tip = 0; tip < std::ssize(kTips); ++tip) {
        if (!WorldState::entry(tipStartFlag, tip) || WorldState::entry(tipCompleteFlag, tip)) continue;
        // A due tip waits while there are pages, and is looked for again on the next call.
        if (!pages_.empty()) return;
        // While this pointer is set, the test at the top keeps a second bubble from opening, so
        // due tips come one at a time.
        tipBubble_ = &bar_->add<TipBubble>(*bar_, kTips[tip].key, kTips[tip].menuKey);
        return;
    }
}

}  // namespace vm
