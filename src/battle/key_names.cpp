// What the stats, elements and statuses are called in the current language.
#include "battle/keys.h"
#include "shell/options.h"
#include "text/set_strings.h"

namespace vm {

std::string Element::getString(Element element) {
    return SetStrings::getElementString(element.key());
}

std::string Stats::getString(Stats stat) {
    return SetStrings::getStatString(stat.key());
}

std::string Stats::getString2(Stats stat) {
    // English, Spanish, Portuguese, German and French, from attack to evade.
    constexpr std::string_view kWithArticle[][5] = {
        {"attack", "el ataque", "o ataque", "den Angriff", "l'attaque"},
        {"magic attack", "el ataque mágico", "o ataque Mágico", "den Magischer Angriff", "l'attaque magique"},
        {"defence", "la defensa", "a defesa", "die Abwehr", "la défense"},
        {"magic defence", "la defensa mágica", "a defesa mágica", "die Magische Abwehr", "la défense Magique"},
        {"accuracy", "la precisión", "a precisão", "die Präzision", "la précision"},
        {"evade", "la evasión", "a esquiva", "den Ausweichswert", "l'esquive"},
    };
    if (stat < ATTACK || stat > EVADE || Options::language < 0 || Options::language > Options::FRENCH) return {};
    return std::string(kWithArticle[stat.index() - Stats(ATTACK).index()][Options::language]);
}

void SetStrings::setBuffAndStatusDescriptions() {
    const auto descriptionsOf = [](std::string_view list) {
        std::vector<std::string> found;
        for (const TextRow& row : getNamesFile().rows(list)) found.push_back(row.description);
        return found;
    };
    Buff::descriptions = descriptionsOf("BUFF_INFO");
    Status::descriptions = descriptionsOf("STATUS_INFO");
    Status::resistanceNames = getNamesFile().texts("RESISTANCE_NAMES");
}

}  // namespace vm
