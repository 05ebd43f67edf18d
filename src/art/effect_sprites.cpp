/*
 * Finds the picture for a sprite name, and holds the palettes that colour it. Sheets and palettes
 * are each loaded once, on first use; every sheet has the palettes written into its text as styles
 * before it is parsed, so that a look can name one of them.
 */
#include "art/effect_sprites.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <map>

#include "art/svg_document.h"
#include "runtime/content.h"

namespace vm {
namespace {

struct Palette {
    std::string name;
    Color light, base, shade;
};

Palette readPalette(const ContentLine& line) {
    const std::vector<std::string> words = line.words();
    if (words.size() != 4) line.fail("expected a name and three colours");
    const auto color = [&](const std::string& word) {
        const std::optional<Color> parsed = Color::parse(word);
        if (!parsed) line.fail(fmt::format("'{}' is no colour", word));
        return *parsed;
    };
    return {words[0], color(words[1]), color(words[2]), color(words[3])};
}

const std::vector<Palette>& palettes() {
    static const std::vector<Palette> all = [] {
        std::vector<Palette> read;
        for (const ContentLine& line : readContentLines("effects/palettes.txt")) read.push_back(readPalette(line));
        return read;
    }();
    return all;
}

// The sheets share their palettes, so these are added as they are read; all on one line, to keep line numbers true.
std::string withPalettes(std::string xml) {
    std::string styles;
    for (const Palette& palette : palettes()) {
        styles += fmt::format(
            R"(<style data-when="{}">.light{{color:#{:06x}}}.base{{color:#{:06x}}}.shade{{color:#{:06x}}}</style>)",
            palette.name, palette.light.rgb(), palette.base.rgb(), palette.shade.rgb());
    }
    // The first > must close the sheet's root tag, so nothing such as an XML declaration may stand
    // before it. The styles then become the root's first children.
    return xml.insert(xml.find('>') + 1, styles);
}

struct Sheets {
    // A list, because bySprite points at its documents and a list never moves its elements as it
    // grows.
    std::list<SvgDocument> documents;
    std::map<std::string, const SvgDocument*, std::less<>> bySprite;

    Sheets() {
        for (const std::string& file : contentFiles("art/effects", ".svg")) {
            const SvgDocument& document = documents.emplace_back(file, withPalettes(readContent(file)));
            for (const SvgDocument::Element& group : document.groups()) {
                // Sprites are found by name alone, whatever their sheet, so names must be unique
                // across all sheets.
                if (!bySprite.emplace(group.id, &document).second) group.fail("another sprite has this name");
            }
        }
    }
};

const Sheets& sheets() {
    static const Sheets all;
    return all;
}

}  // namespace

PicturePtr findSprite(std::string_view name, const Tags& look) {
    // A name with a slash is looked up as a picture of its own, outside the sheets. Otherwise an
    // unknown name gives null.
    if (name.find('/') != name.npos) return findPicture(name, look);
    const auto sheet = sheets().bySprite.find(name);
    return sheet == sheets().bySprite.end() ? nullptr : sheet->second->part(name, look);
}

std::vector<std::string> spriteNames() {
    std::vector<std::string> names;
    for (const auto& [name, sheet] : sheets().bySprite) names.push_back(name);
    return names;
}

bool isPalette(std::string_view name) {
    return std::ranges::find(palettes(), name, &Palette::name) != palettes().end();
}

const std::string& nearestPalette(Color color) {
    const auto distance = [&](const Palette& palette) {
        return std::hypot(palette.base.r - color.r, palette.base.g - color.g, palette.base.b - color.b);
    };
    // Compares base colours only, and a tie goes to the palette listed first. The result is
    // dereferenced at once, so there must be at least one palette.
    return std::ranges::min_element(palettes(), {}, distance)->name;
}

}  // namespace vm
