/*
 * Reads the formation files and the story levels into two maps by name, one for each half of the
 * catalogue, and looks formations up in them. Text passes from readFormations through add,
 * readWave and readEntry, and bad input is reported through the line it stands on. ofGame builds
 * the one shared catalogue in a fixed order, since a level can only be set on a formation already
 * present. Lookups then hand out pointers into the maps.
 */
#include "formations/catalogue.h"

#include <fmt/format.h>

namespace vm {
namespace {

constexpr std::size_t kMostFoes = 5;

// "BushRed +8 840,300 75%"; the bonus and the scale may be left out.
FormationEntry readEntry(const ContentLine& line, std::string_view text) {
    const std::vector<std::string> words = split(trimmed(text), ' ');
    const auto malformed = [&] {
        line.fail(fmt::format("'{}' should read: Class [+bonus] x,y [scale%]", trimmed(text)));
    };
    // Keeps words[0] and the first look at word in range. This check and the later ones count on
    // fail not returning.
    if (words.size() < 2) malformed();

    FormationEntry entry{.foe = words[0], .written = fmt::format("{}:{}", line.file, line.number)};
    auto word = words.begin() + 1;
    // The plus is cut off before the number is read, while a minus stays as its sign: +8 gives 8
    // and -2 gives -2.
    if (word->starts_with('+')) {
        entry.levelBonus = line.integer(word++->substr(1));
    } else if (word->starts_with('-')) {
        entry.levelBonus = line.integer(*word++);
    }
    // "BushRed +8" passes the size check but has no word left for the place, so the empty list
    // sends it to malformed.
    const std::vector<std::string> place = word == words.end() ? std::vector<std::string>() : split(*word++, ',');
    if (place.size() != 2) malformed();
    entry.x = line.integer(place[0]);
    entry.y = line.integer(place[1]);
    if (word != words.end() && word->ends_with('%')) {
        entry.scale = line.integer(word->substr(0, word->size() - 1));
        ++word;
    }
    // Leftovers are refused, such as a scale written as 75 without its percent sign.
    if (word != words.end()) malformed();
    return entry;
}

Wave readWave(const ContentLine& line) {
    Wave wave;
    for (const std::string& entry : split(line.text, ';')) wave.push_back(readEntry(line, entry));
    if (wave.size() > kMostFoes) line.fail("a wave holds five foes at most");
    return wave;
}

}  // namespace

const FormationCatalogue& FormationCatalogue::ofGame() {
    // Built once. If reading throws, the static stays uninitialised and the next call reads the
    // files again.
    static const FormationCatalogue game = [] {
        FormationCatalogue catalogue;
        for (const std::string& file : contentFiles("formations", ".formations")) {
            catalogue.readFormations(readContentLines(file));
        }
        catalogue.readStoryLevels(readContentLines("formations/story.levels"));
        // Never fought as it stands: it tells the battle to draw its waves.
        catalogue.main_["endlessMarathon"] = {.name = "endlessMarathon", .waves = {Wave()}};
        return catalogue;
    }();
    return game;
}

Formation& FormationCatalogue::add(const ContentLine& heading) {
    const std::vector<std::string> words = heading.words();
    if (words.size() != 2 || (words[0] != "formation" && words[0] != "alternative")) {
        heading.fail("expected 'formation NAME' or 'alternative NAME'");
    }
    const bool alternative = words[0] == "alternative";
    // try_emplace leaves an existing formation untouched, so a duplicate is caught before the
    // assignment below could replace it. One name may stand in both maps.
    const auto [place, isNew] = (alternative ? alternative_ : main_).try_emplace(words[1]);
    if (!isNew) heading.fail(fmt::format("there is already a {} {}", words[0], words[1]));
    return place->second = {.name = words[1], .alternative = alternative};
}

void FormationCatalogue::readFormations(const std::vector<ContentLine>& lines) {
    // The loop head has no step: the inner loop stops at the next unindented line, which becomes
    // the next heading.
    for (auto line = lines.begin(); line != lines.end();) {
        const ContentLine& heading = *line;
        Formation& formation = add(heading);
        for (++line; line != lines.end() && line->indent > 0; ++line) formation.waves.push_back(readWave(*line));
        if (formation.waves.empty()) heading.fail("a formation needs a wave");
    }
}

void FormationCatalogue::readStoryLevels(const std::vector<ContentLine>& lines) {
    const auto readColumn = [&lines](std::size_t column, ByName& formations) {
        // Starting at 1 turns away a level of 0, which in storyLevel means that none is fixed.
        // Each column is checked by itself: 3, 5, 5 passes, but a 4 after them fails.
        int reached = 1;
        for (const ContentLine& line : lines) {
            const std::vector<std::string> words = line.words();
            if (words.size() != 3) line.fail("expected a formation and its two levels");
            // A dash skips the line before the lookup, so the name need not exist in this half.
            if (words[column] == "-") continue;
            const auto found = formations.find(words[0]);
            if (found == formations.end()) line.fail("there is no formation " + words[0]);
            const int level = line.integer(words[column]);
            if (level < reached) line.fail("levels never fall along the story");
            found->second.storyLevel = reached = level;
        }
    };
    readColumn(1, main_);
    readColumn(2, alternative_);
}

const Formation* FormationCatalogue::find(std::string_view name, bool alternative) const {
    const ByName& formations = alternative ? alternative_ : main_;
    const auto found = formations.find(name);
    return found == formations.end() ? nullptr : &found->second;
}

std::vector<const Formation*> FormationCatalogue::all() const {
    std::vector<const Formation*> formations;
    for (const ByName* half : {&main_, &alternative_}) {
        for (const auto& [name, formation] : *half) formations.push_back(&formation);
    }
    return formations;
}

const Formation* Battles::find(std::string_view name) {
    return FormationCatalogue::ofGame().find(name, false);
}

const Formation* BattlesAlt::find(std::string_view name) {
    return FormationCatalogue::ofGame().find(name, true);
}

}  // namespace vm
