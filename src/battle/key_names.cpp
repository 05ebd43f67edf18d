// What the stats, elements and statuses are called in the current language.
#include "battle/keys.h"
#include "text/set_strings.h"

namespace vm {

// The lookup goes by the text key from keys.cpp, so the strings must be filed under the same
// words.
std::string Element::getString(Element element) {
    return SetStrings::getElementString(element.key());
}

std::string Stats::getString(Stats stat) {
    return SetStrings::getStatString(stat.key());
}

void SetStrings::setBuffAndStatusDescriptions() {
    const auto descriptionsOf = [](std::string_view list) {
        std::vector<std::string> found;
        for (const TextRow& row : getNamesFile().rows(list)) found.push_back(row.description);
        return found;
    };
    // Each list is replaced whole and keeps the order of its rows, so a second call leaves nothing
    // of the first.
    Buff::descriptions = descriptionsOf("BUFF_INFO");
    Status::descriptions = descriptionsOf("STATUS_INFO");
    Status::resistanceNames = getNamesFile().texts("RESISTANCE_NAMES");
}

}  // namespace vm
