/*
 * Turns theme files into lists of grounds, walls and props that are looked up by symbol. A theme
 * is read line by line on its first request, and an included theme is read into the same object at
 * the point of its include line, so that later lines can replace what earlier ones defined. The
 * finished theme is kept for the rest of the run, and later requests get the same object.
 */
#include "overworld/layout/theme.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "overworld/layout/line_options.h"

namespace vm {

namespace {

// Bounds the nesting, so that themes that include each other end in a failed line and not in
// endless recursion.
constexpr int kDeepestInclude = 8;

const std::map<std::string, Tile::Code> kGroundKinds{
    {"floor", Tile::FLOOR}, {"void", Tile::WALL}, {"water", Tile::WATER}, {"pier", Tile::PIER},
    {"lava", Tile::LAVA},   {"acid", Tile::ACID}, {"ice", Tile::ICE},     {"cloud", Tile::CLOUD},
};

const std::map<std::string, Theme::Pattern> kPatterns{
    {"none", Theme::Pattern::NONE},       {"planks", Theme::Pattern::PLANKS},   {"tiles", Theme::Pattern::TILES},
    {"checks", Theme::Pattern::CHECKS},   {"cobbles", Theme::Pattern::COBBLES}, {"bricks", Theme::Pattern::BRICKS},
    {"stripes", Theme::Pattern::STRIPES}, {"crags", Theme::Pattern::CRAGS},     {"ripples", Theme::Pattern::RIPPLES},
};

template <class Value>
Value lookUp(const std::map<std::string, Value>& table, const std::string& word, const ContentLine& line) {
    const auto found = table.find(word);
    // This relies on fail not returning, since the next line reads through the iterator.
    if (found == table.end()) line.fail(fmt::format("unknown word \"{}\"", word));
    return found->second;
}

Color readColor(const ContentLine& line, std::string_view word) {
    const std::optional<Color> color = Color::parse(word);
    if (!color) line.fail(fmt::format("\"{}\" is no colour", word));
    return *color;
}

// Reads "a:1,b:2".
std::vector<std::pair<std::string, double>> readPairs(const LineOptions& options, std::string_view name) {
    // A list and not a map, because the order of the entries carries meaning: rims and bands are
    // given widest first. "a:1,b:2" becomes {"a", 1}, {"b", 2}.
    std::vector<std::pair<std::string, double>> pairs;
    for (const std::string& entry : options.list(name)) {
        const std::vector<std::string> halves = split(entry, ':');
        if (halves.size() != 2) options.line.fail(fmt::format("\"{}\" needs a colon and a number", entry));
        pairs.emplace_back(halves[0], options.line.real(halves[1]));
    }
    return pairs;
}

std::vector<Theme::Band> readBands(const LineOptions& options, std::string_view name) {
    std::vector<Theme::Band> bands;
    for (const auto& [color, width] : readPairs(options, name))
        bands.push_back({readColor(options.line, color), width});
    return bands;
}

// Serves grounds and walls alike; the caller's list of allowed names tells them apart. A wall line
// takes neither "is" nor "stilts", so a wall's code here is the default FLOOR, and a ground line
// takes no "face", so its faces stay empty.
Theme::Material readMaterial(char symbol, const LineOptions& options) {
    const ContentLine& line = options.line;
    Theme::Material material;
    material.symbol = symbol;
    material.code = lookUp(kGroundKinds, options.text("is", "floor"), line);
    material.square = options.has("square");
    material.stilts = options.has("stilts");
    material.fill = readColor(line, options.text("fill"));
    for (const std::string& color : options.list("patches")) material.patches.push_back(readColor(line, color));
    material.rims = readBands(options, "rim");
    material.bands = readBands(options, "band");
    material.faces = readBands(options, "face");
    material.pattern = lookUp(kPatterns, options.text("pattern", "none"), line);
    material.line = readColor(line, options.text("line", "#2b1a2f38"));
    for (const auto& [id, percent] : readPairs(options, "scatter")) material.scatter.push_back({id, percent});
    return material;
}

Theme::Prop readProp(char symbol, std::string_view pictures, const LineOptions& options) {
    Theme::Prop prop{
        symbol, split(pictures, ','), options.list("low"), options.number("jitter", 0), options.has("joined"), {}};
    // Left empty without the option, so that no shade differs from a shade of some colour.
    if (options.has("shade")) prop.shade = readColor(options.line, options.text("shade"));
    return prop;
}

// A symbol that is defined again keeps its place in the order of painting.
template <class Entry>
void define(std::vector<Entry>& entries, Entry entry) {
    // With a and b defined in that order, a second a overwrites the first and the order stays a,
    // b; appending it would paint it over b.
    const auto old = std::ranges::find(entries, entry.symbol, &Entry::symbol);
    if (old == entries.end()) {
        entries.push_back(std::move(entry));
    } else {
        *old = std::move(entry);
    }
}

template <class Entry>
const Entry* withSymbol(const std::vector<Entry>& entries, char symbol) {
    // The pointer leads into the vector, so it holds only as long as the vector is not changed; a
    // finished theme is handed out as const.
    const auto found = std::ranges::find(entries, symbol, &Entry::symbol);
    return found == entries.end() ? nullptr : &*found;
}

void readTheme(Theme& theme, std::string_view name, int depth) {
    for (const ContentLine& line : readContentLines(fmt::format("maps/themes/{}.theme", name))) {
        const std::vector<std::string> words = line.words();
        // An include that is nested too deep or has the wrong number of words falls through to the
        // checks below and fails there.
        if (words[0] == "include" && words.size() == 2 && depth < kDeepestInclude) {
            readTheme(theme, words[1], depth + 1);
            continue;
        }
        if (words[0] == "tags") {
            // Replaces the whole list, so tags set after an include drop the included ones, and an
            // include after them can drop these.
            theme.tags.assign(words.begin() + 1, words.end());
            continue;
        }
        // Three words are the least that the subspan below can skip. The third is the list of
        // pictures for a prop; for a ground or a wall it is not used.
        if (words.size() < 3 || words[1].size() != 1) line.fail("expected a kind, a symbol and a name");
        const char symbol = words[1][0];
        const std::span<const std::string> rest = std::span(words).subspan(3);
        if (words[0] == "ground") {
            define(theme.grounds,
                   readMaterial(symbol, {line, rest, "is square stilts fill patches rim band pattern line scatter"}));
        } else if (words[0] == "wall") {
            define(theme.walls,
                   readMaterial(symbol, {line, rest, "square fill patches rim band face pattern line scatter"}));
        } else if (words[0] == "prop") {
            define(theme.props, readProp(symbol, words[2], {line, rest, "low jitter joined shade"}));
        } else {
            line.fail(fmt::format("unknown line \"{}\"", words[0]));
        }
    }
}

}  // namespace

const Theme& Theme::named(std::string_view name) {
    // A map does not move its entries when it grows, so references given out earlier stay good.
    // The theme is stored only after it has been read to its end.
    static std::map<std::string, Theme, std::less<>> themes;
    if (const auto found = themes.find(name); found != themes.end()) return found->second;
    Theme theme;
    readTheme(theme, name, 0);
    return themes.emplace(name, std::move(theme)).first->second;
}

const Theme::Material* Theme::ground(char symbol) const {
    return withSymbol(grounds, symbol);
}
const Theme::Material* Theme::wall(char symbol) const {
    return withSymbol(walls, symbol);
}
const Theme::Prop* Theme::prop(char symbol) const {
    return withSymbol(props, symbol);
}

}  // namespace vm
