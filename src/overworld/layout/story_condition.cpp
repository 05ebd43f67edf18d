/*
 * Evaluates conditions made of names joined by + and |, where + binds tighter, against the game as
 * it stands at the moment of asking. The check for a readable condition and the test for a true
 * one share one evaluator, whose empty result means that some term could not be read.
 */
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

// Holds addresses, so a changed option shows at the next evaluation.
const std::map<std::string_view, const bool*> kOptions{
    {"blood", &Options::blood},
    {"mature", &Options::mature},
    {"showFlashes", &Options::showFlashes},
    {"showTips", &Options::showTips},
};

std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so "12a" gives 12 without an
    // error; the test of the end rejects it.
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
            // Neither loop stops early, so an unreadable term is found even after an alternative
            // that holds.
            if (!value || !wanted) return std::nullopt;
            // Without a colon the term holds if the value is not 0, with one if they are equal:
            // for a party of 3, "party" holds and "party:2" does not.
            all = all && (*value == *wanted) == exact;
        }
        any = any || all;
    }
    return any;
}

}  // namespace

std::optional<int> storyValue(std::string_view name) {
    constexpr std::string_view kSwitch = "switch", kFinished = "finished.";
    // The first table that knows the name wins, so a flag hides an item of the same name.
    if (const Flag* flag = Flags::find(name)) return flag->quantity;
    if (name == "deleting") return Flags::deleting;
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
