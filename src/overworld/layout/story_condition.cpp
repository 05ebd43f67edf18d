#include "overworld/layout/story_condition.h"

#include <charconv>
#include <map>

#include "items/items.h"
#include "overworld/npcs/npcs.h"
#include "overworld/world_state.h"
#include "runtime/content.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "shell/options.h"

namespace vm {

namespace {

// The flags that change how a place looks.
const std::map<std::string_view, const int*> kFlags{
    {"BANNERS_DOWN", &Flags::BANNERS_DOWN.quantity},
    {"BARN_OPEN", &Flags::BARN_OPEN.quantity},
    {"BOTH_SWITCH", &Flags::BOTH_SWITCH.quantity},
    {"BRIDGE_BUILT", &Flags::BRIDGE_BUILT.quantity},
    {"CAMP_BUILT", &Flags::CAMP_BUILT.quantity},
    {"CYCLOPS_DEFEATED", &Flags::CYCLOPS_DEFEATED.quantity},
    {"DOG_GET", &Flags::DOG_GET.quantity},
    {"EARTHENWARE", &Flags::EARTHENWARE.quantity},
    {"EVIL_WHISKETT_DEFEATED", &Flags::EVIL_WHISKETT_DEFEATED.quantity},
    {"FINAL_BOSS_DEFEATED", &Flags::FINAL_BOSS_DEFEATED.quantity},
    {"FISHING", &Flags::FISHING.quantity},
    {"FORT_ENTERED", &Flags::FORT_ENTERED.quantity},
    {"GLITCHINESS", &Flags::GLITCHINESS.quantity},
    {"GLITCHINESS_2", &Flags::GLITCHINESS_2.quantity},
    {"GOLEM_DEFEATED", &Flags::GOLEM_DEFEATED.quantity},
    {"HOUSE_BOMBED", &Flags::HOUSE_BOMBED.quantity},
    {"HOUSE_BUILT", &Flags::HOUSE_BUILT.quantity},
    {"LAVA_SWITCH", &Flags::LAVA_SWITCH.quantity},
    {"LIRZ_KIDNAPPED", &Flags::LIRZ_KIDNAPPED.quantity},
    {"MONOLITH_MOVED", &Flags::MONOLITH_MOVED.quantity},
    {"NEST_DEFEATED", &Flags::NEST_DEFEATED.quantity},
    {"PALISADE_BUILT", &Flags::PALISADE_BUILT.quantity},
    {"POPCORN_GOT", &Flags::POPCORN_GOT.quantity},
    {"RAPTURE_REACHED", &Flags::RAPTURE_REACHED.quantity},
    {"SCARECROW_UP", &Flags::SCARECROW_UP.quantity},
    {"TANK_DEFEATED", &Flags::TANK_DEFEATED.quantity},
    {"TOTEM_BUILT", &Flags::TOTEM_BUILT.quantity},
    {"TREES_GROWN", &Flags::TREES_GROWN.quantity},
    {"TUNDRA_REACHED", &Flags::TUNDRA_REACHED.quantity},
    {"TURBINES_FIXED", &Flags::TURBINES_FIXED.quantity},
    {"UNDERLEGS_DEFEATED", &Flags::UNDERLEGS_DEFEATED.quantity},
    {"deleting", &Flags::deleting},
};

const std::map<std::string_view, const bool*> kOptions{
    {"blood", &Options::blood},
    {"mature", &Options::mature},
    {"showFlashes", &Options::showFlashes},
    {"showTips", &Options::showTips},
};

std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::optional<bool> evaluate(std::string_view condition) {
    bool any = false;
    for (const std::string& alternative : split(condition, '|')) {
        bool all = true;
        for (const std::string& term : split(alternative, '+')) {
            const std::size_t colon = term.find(':');
            const bool exact = colon != std::string::npos;
            const std::optional<int> value = storyValue(term.substr(0, colon));
            const std::optional<int> wanted = exact ? wholeNumber(term.substr(colon + 1)) : 0;
            if (!value || !wanted) return std::nullopt;
            all = all && (*value == *wanted) == exact;
        }
        any = any || all;
    }
    return any;
}

}  // namespace

std::optional<int> storyValue(std::string_view name) {
    constexpr std::string_view kSwitch = "switch", kFinished = "finished.";
    if (kFlags.contains(name)) return *kFlags.at(name);
    if (kOptions.contains(name)) return *kOptions.at(name);
    if (name == "party") return static_cast<int>(Game::party.size());
    if (const Item* item = Items::find(name)) return item->quantity;
    if (name.starts_with(kSwitch)) {
        if (const auto id = wholeNumber(name.substr(kSwitch.size())))
            return WorldState::entry(WorldState::switchData, *id);
    }
    if (name.starts_with(kFinished)) {
        if (const NPC* giver = NPCs::find(name.substr(kFinished.size()))) return !giver->flag;
    }
    return std::nullopt;
}

bool isStoryCondition(std::string_view condition) {
    return evaluate(condition).has_value();
}

bool storyConditionHolds(std::string_view condition) {
    const std::optional<bool> holds = evaluate(condition);
    if (!holds) throw Fault("cannot read the condition \"" + std::string(condition) + "\"");
    return *holds;
}

}  // namespace vm
