#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

// Every control of the settings panels, on the title and on the map: what it shows and what a press does.
namespace vm::Settings {

struct Control {
    std::string key;             // names its button
    std::string label;           // a key of the menus table; or, with `verbatim`, a language's own name or a size
    std::string hint;            // a key of the menus table; may be empty
    std::function<bool()> isOn;  // null for a button that has no state
    std::function<void()> press;
    bool verbatim = false;
};

// By key: "low", "hard", "ger", "res2", "c1" to "c15", "h1" to "h15", "custom1" to "custom8", "secret1" to "secret6",
// "debug1" and so on. An unknown key throws.
const Control& control(std::string_view key);

// Every control, in the order of the panels.
std::span<const Control> everyControl();

// The keys of the twelve languages, by their numbers.
inline constexpr std::string_view kLanguageKeys[] = {"eng", "spa", "por", "ger", "fre", "pol",
                                                     "rus", "vie", "chs", "cht", "jap", "kor"};

// The order in which every language chooser lists them, by number: the first-start chooser and the options page.
inline constexpr int kLanguageOrder[] = {0, 1, 2, 4, 3, 5, 6, 8, 9, 7, 11, 10};

// The cheats that only a player with every medal is offered.
inline constexpr std::string_view kSuperCheats[] = {"c9", "c13", "c14", "c15"};
bool superCheatsEarned();

// Changes the language, and every text that is bound or on screen.
void updateLanguage(int language);

}  // namespace vm::Settings
