/*
 * Reads the map files into layouts and answers what stands on a cell. The parser sends each line
 * to a reader by its first word, and the readers fill one Layout and stop at the first thing they
 * cannot accept; they count on a failed line not returning to them. Much is checked while reading,
 * so the lookups at the end can use symbols and rows without testing them again. All layouts are
 * read together on the first request and then kept for the life of the program.
 */
#include "overworld/layout/layout.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "battle_screen/backgrounds.h"
#include "items/cards.h"
#include "items/equips.h"
#include "items/items.h"
#include "overworld/layout/story_condition.h"
#include "overworld/world_matrix.h"
#include "runtime/numbers.h"
#include "shell/flags.h"
#include "skills/weather.h"

namespace vm {

namespace {

// The symbols that mean the same under every theme. readRow accepts a terrain by this table alone,
// so a symbol added to kRapids must stand here as well.
constexpr Marking kMarkings[] = {
    {Layout::kUnderScenery, Tile::WALL, "", ""},
    {'+', Tile::FLOOR, "", ""},
    {'_', Tile::PUSH_SPACE, "push-space", ""},
    {Layout::kGoal, Tile::PUSH_SPACE, "goal", ""},
    {Layout::kGlowTile, Tile::GLOW, "", ""},
    {'L', Tile::LILY, "lily", ""},
    {'M', Tile::METAL, "metal", ""},
    {'^', Tile::BOOST_UP, "booster", "up"},
    {'v', Tile::BOOST_DOWN, "booster", "down"},
    {'<', Tile::BOOST_LEFT, "booster", "left"},
    {'>', Tile::BOOST_RIGHT, "booster", "right"},
    {'-', Tile::WALL_ABOVE, "rail-up", ""},
    {'=', Tile::WALL_BELOW, "rail-down", ""},
    {'[', Tile::WALL_LEFT, "rail-left", ""},
    {']', Tile::WALL_RIGHT, "rail-right", ""},
    {'!', Tile::NPC_HEAD_SOLID, "", ""},
    {'?', Tile::FOE_HEAD_SOLID, "", ""},
};

// On water the arrows are rapids, which the screen draws itself: the story may calm them.
constexpr Marking kRapids[] = {
    {'^', Tile::RAPIDS_UP, "", "up"},
    {'v', Tile::RAPIDS_DOWN, "", "down"},
    {'<', Tile::RAPIDS_LEFT, "", "left"},
    {'>', Tile::RAPIDS_RIGHT, "", "right"},
};

// The kinds of object, and the options that each takes.
const std::map<std::string, std::string_view> kObjectKinds{
    {"chest", "secret holds"},
    {"foe", "hidden formation icon altIcon background music event respawn weather altWeather ambush altFormation"},
    {"npc", "facing"},
    {"sign", "look"},
    {"shop", "look"},
    {"painting", "look"},
    {"scene", ""},
    {"door", "look to fade sound"},
    {"gate", "look"},
    {"spikes", "look"},
    {"switch", ""},
    {"ped", "look size"},
    {"key", ""},
    {"torch", ""},
    {"rock", ""},
    {"crystal", ""},
    {"dirt", ""},
    {"snow", ""},
    {"tree", ""},
    {"ladder", ""},
    {"push", "ice"},
    {"cat", "to arrive"},
    {"bunny", ""},
    {"animal", "look"},
    {"teleporter", ""},
    {"destination", ""},
};
// Shared by the "scenery" lines and the numbered "special" lines, which both end up in
// readScenery.
constexpr std::string_view kSceneryOptions =
    "floor sky glows row flip scale tags when frame2 frame frames motion still";

Point readPoint(const ContentLine& line, std::string_view word) {
    // Exactly one comma is allowed. The halves may be fractions, which scenery uses to stand
    // between cells; readCell rules them out for its own callers.
    const std::vector<std::string> halves = split(word, ',');
    if (halves.size() != 2) line.fail(fmt::format("expected column,row and found \"{}\"", word));
    return {line.real(halves[0]), line.real(halves[1])};
}

Cell readCell(const ContentLine& line, std::string_view word) {
    const Point point = readPoint(line, word);
    const Cell cell{toInt(point.x), toInt(point.y)};
    // The whole numbers are compared with what was read, so "12.5,3" is refused rather than moved
    // to a neighbouring cell.
    if (!cell.onGrid() || cell.x != point.x || cell.y != point.y) line.fail(fmt::format("{} is no cell", word));
    return cell;
}

// A map, a colon and a cell of it: "38:12,5".
World::Spot readSpot(const ContentLine& line, std::string_view word) {
    const std::size_t colon = word.find(':');
    // Without this test the word would be cut at npos, and the message would not tell what form
    // was expected.
    if (colon == std::string_view::npos) line.fail(fmt::format("expected map:column,row and found \"{}\"", word));
    return {line.integer(word.substr(0, colon)), readCell(line, word.substr(colon + 1))};
}

// One thing of a chest by its key, with a count after a star: "herb*2". An item, an equip or a card; a key that names
// two of them says which: "item:headband".
Thing readThing(const ContentLine& line, std::string_view word) {
    // The count is cut off before the kind is looked for: "item:headband*2" gives a count of 2,
    // then the kind "item" and the key "headband".
    const std::size_t star = word.find('*');
    const int count = star == std::string_view::npos ? 1 : line.integer(word.substr(star + 1));
    std::string_view key = word.substr(0, star);
    std::string_view kind;
    if (const std::size_t colon = key.find(':'); colon != std::string_view::npos) {
        kind = key.substr(0, colon);
        key = key.substr(colon + 1);
        if (kind != "item" && kind != "equip" && kind != "card")
            line.fail(fmt::format("\"{}\" is no kind of thing", kind));
    }
    // Without a kind all three tables are searched, so that a key found in two of them can be
    // refused below. With a kind one table is asked and no doubt can arise.
    Item* item = kind.empty() || kind == "item" ? Items::find(key) : nullptr;
    Equip* equip = kind.empty() || kind == "equip" ? Equips::find(key) : nullptr;
    Card* card = kind.empty() || kind == "card" ? Cards::find(key) : nullptr;
    if ((item != nullptr) + (equip != nullptr) + (card != nullptr) > 1) {
        line.fail(fmt::format("\"{}\" names two things: write item:{} or equip:{}", key, key, key));
    }
    if (count < 1) line.fail(fmt::format("a chest holds at least one \"{}\"", key));
    if (item) return {*item, count};
    if (equip) return {*equip, count};
    if (card) return {*card, count};
    line.fail(fmt::format("there is no item, equip or card \"{}\"", key));
}

int readBackground(const ContentLine& line, const std::string& name) {
    const int id = Backgrounds::find(name);
    // An id of 0 means that the name was not found, so no real background may use it.
    if (id == 0) line.fail(fmt::format("there is no battle background \"{}\"", name));
    return id;
}

StaticText readMusic(const LineOptions& options) {
    return StaticText::kept(options.text("music"));
}

// The battle row of a foe line: "formation=road2 icon=BushGreen altIcon=GloopFab background=jungle_road respawn".
// Where the alternative icon or formation is not given, the usual one serves.
std::optional<MapBattle> readBattle(const ContentLine& line, const LineOptions& options) {
    // A missing option gives null, which stands for no weather of its own, while a name that is
    // not known fails the line.
    const auto weather = [&](std::string_view option) -> Weather* {
        if (!options.has(option)) return nullptr;
        Weather* kind = Weather::find(options.text(option));
        if (!kind) line.fail(fmt::format("there is no weather \"{}\"", options.text(option)));
        return kind;
    };
    const auto kept = [&](std::string_view option, std::string_view otherwise = {}) {
        return StaticText::kept(options.has(option) ? options.text(option) : otherwise);
    };
    constexpr std::string_view kRowOptions[] = {"formation",  "icon",   "altIcon",     "background",
                                                "music",      "event",  "respawn",     "weather",
                                                "altWeather", "ambush", "altFormation"};
    // A foe line with none of these options has no battle row. "hidden" is not among them, so a
    // foe that is just hidden gets none either. A new battle option has to be added both here and
    // in kObjectKinds.
    if (std::ranges::none_of(kRowOptions, [&](std::string_view option) { return options.has(option); }))
        return std::nullopt;
    MapBattle battle{.formation = kept("formation"), .icon = kept("icon")};
    // These two come after the usual icon and formation, because they fall back on them.
    battle.altIcon = kept("altIcon", battle.icon);
    battle.altFormation = kept("altFormation", battle.formation);
    // The background, music and event are set only when given, so otherwise the defaults of
    // MapBattle stay in place.
    if (options.has("background")) battle.background = readBackground(line, options.text("background"));
    if (options.has("music")) battle.music = readMusic(options);
    if (options.has("event")) {
        const std::optional<int> event = Flags::battleEventNamed(options.text("event"));
        if (!event) line.fail(fmt::format("there is no battle event \"{}\"", options.text("event")));
        battle.event = *event;
    }
    battle.respawn = options.has("respawn");
    battle.weather = weather("weather");
    battle.altWeather = weather("altWeather");
    battle.ambush = kept("ambush");
    return battle;
}

void readBattleDefaults(Layout& layout, const ContentLine& line, const std::vector<std::string>& words) {
    const LineOptions options{line, std::span(words).subspan(1), "background music"};
    // Touches just the options that the line gives, so a second "battles" line can add music
    // without losing the background.
    if (options.has("background")) layout.battleDefaults.background = readBackground(line, options.text("background"));
    if (options.has("music")) layout.battleDefaults.music = readMusic(options);
}

void readPlace(Layout& layout, const ContentLine& line, const std::vector<std::string>& words) {
    if (words.size() < 2) line.fail("expected the column,row of the world matrix");
    const Point point = readPoint(line, words[1]);
    layout.place = Cell{toInt(point.x), toInt(point.y)};
    // Refuses negative numbers and fractions, by the same comparison as readCell. The grid test of
    // readCell would be wrong here, as this is a place among maps and not a cell of one.
    if (layout.place->x < 0 || layout.place->y < 0 || layout.place->x != point.x || layout.place->y != point.y) {
        line.fail(fmt::format("{} is no place of the world", words[1]));
    }
    const LineOptions options{line, std::span(words).subspan(2), "minimap"};
    layout.minimapName = options.text("minimap");
    const bool shown = layout.place->x < World::kMinimapColumns && layout.place->y < World::kMinimapRows;
    // Fails in two cases with one comparison: a place on the minimap without a name, and a name
    // for a place beyond it.
    if (shown == layout.minimapName.empty()) {
        line.fail(shown ? "a place on the minimap needs its minimap name" : "only a place on the minimap has a name");
    }
}

void readCurrents(Layout& layout, const ContentLine& line, const std::vector<std::string>& words) {
    const LineOptions options{line, std::span(words).subspan(1), "left right up down"};
    std::array<int, 4> beyond{};
    for (Dir edge : kDirections) {
        // A missing edge is an error, since the 0 it would otherwise keep could not be told from a
        // number that was written.
        if (!options.has(nameOf(edge)))
            line.fail(fmt::format("the currents need all four edges, and {} is missing", nameOf(edge)));
        // The directions count from 1 and the array from 0, hence the step down; whoever reads the
        // currents must do the same.
        beyond[static_cast<int>(edge) - 1] = line.integer(options.text(nameOf(edge)));
    }
    layout.currents = beyond;
}

void readRow(Layout& layout, const ContentLine& line, const std::vector<std::string>& words) {
    const int row = static_cast<int>(layout.groundRows.size());
    // The symbols of a row are checked against the theme, which therefore has to be known by now.
    if (!layout.theme) line.fail("the theme must come before the rows");
    // Rows must come in order from 0, each numbered by how many came before it. After twelve rows
    // the count equals the grid height, so a thirteenth is refused even if it is numbered 12.
    if (line.integer(words[0]) != row || row == Constants::gridHeight) line.fail(fmt::format("expected row {}", row));
    if (words.size() != 3 || words[1].size() != Constants::gridWidth || words[2].size() != Constants::gridWidth) {
        line.fail("a row is its number, 20 grounds and 20 terrains");
    }
    layout.groundRows.push_back(words[1]);
    layout.terrainRows.push_back(words[2]);
    for (int column = 0; column < Constants::gridWidth; ++column) {
        const char ground = words[1][column], terrain = words[2][column];
        // markingAt and codeAt use the ground they look up without a null test, so they lean on
        // this check.
        if (!layout.theme->ground(ground)) line.fail(fmt::format("the theme has no ground '{}'", ground));
        // A terrain must be bare, the theme's own or a marking, and cannot be both of the last
        // two.
        const bool own = layout.theme->wall(terrain) || layout.theme->prop(terrain);
        const bool marking = std::ranges::count(kMarkings, terrain, &Marking::symbol) > 0;
        if (terrain != Layout::kBare && !own && !marking)
            line.fail(fmt::format("the theme has no terrain '{}'", terrain));
        // A marking means the same everywhere, so a theme's wall or prop under its symbol would be walked as the
        // marking while it is drawn as the theme's.
        if (own && marking) line.fail(fmt::format("the theme's terrain '{}' is also a marking", terrain));
    }
}

// Splits the first word of a line at its first digit: "foe12" has the kind "foe" and the index 12,
// and keeps "foe12" as its name.
Placement namedBy(const ContentLine& line, const std::string& word) {
    Placement placed;
    placed.line = line.number;
    placed.name = word;
    placed.kind = word.substr(0, word.find_first_of("0123456789"));
    // Plain "scenery" is the one kind that goes without a number; "scenery3" falls through and is
    // refused as unknown.
    if (placed.kind == "scenery" && placed.kind == word) return placed;
    if (placed.kind != "special" && !kObjectKinds.contains(placed.kind))
        line.fail(fmt::format("unknown line \"{}\"", word));
    if (placed.kind == word) line.fail(fmt::format("\"{}\" needs a number", word));
    placed.index = line.integer(word.substr(placed.kind.size()));
    return placed;
}

void readScenery(Layout& layout, Placement placed, const ContentLine& line, std::span<const std::string> words) {
    if (words.size() < 3) line.fail("expected a drawing and a place");
    placed.look = words[1];
    const Point at = readPoint(line, words[2]);
    // The place is counted in cells from the foot of Cell{}, so a column of 3.5 lies three and a
    // half cell widths to the right of it.
    placed.foot = {Cell{}.footX() + at.x * kCellWidth, Cell{}.footY() + at.y * kCellHeight};
    placed.options = {line, words.subspan(3), kSceneryOptions};
    // The conditions are tried while the line is at hand, so a mistyped one is reported with its
    // place in the file.
    for (const char* option : {"when", "frame2", "frame"}) {
        if (placed.options.has(option) && !isStoryCondition(placed.options.text(option))) {
            line.fail(fmt::format("cannot read the condition \"{}\"", placed.options.text(option)));
        }
    }
    layout.scenery.push_back(std::move(placed));
}

void readObject(Layout& layout, Placement placed, const ContentLine& line, std::span<const std::string> words) {
    if (words.size() < 2) line.fail("expected a cell");
    // The name has to be unique within the map. Scenery lines are not held to this.
    if (std::ranges::count(layout.objects, placed.name, &Placement::name)) line.fail(placed.name + " stands twice");
    placed.cell = readCell(line, words[1]);
    placed.foot = {placed.cell.footX(), placed.cell.footY()};
    // The kind is in the table, since parse sends a placement here only after finding it there, so
    // at() does not throw.
    placed.options = {line, words.subspan(2), kObjectKinds.at(placed.kind)};
    placed.look = placed.options.text("look");
    if (placed.options.has("to")) placed.to = readSpot(line, placed.options.text("to"));
    if (placed.options.has("arrive")) placed.arrive = readCell(line, placed.options.text("arrive"));
    for (const std::string& thing : placed.options.list("holds")) placed.holds.push_back(readThing(line, thing));
    if (placed.kind == "foe") placed.battle = readBattle(line, placed.options);
    // A door may give "to" alone, but a cat needs "to" and "arrive" together.
    if (placed.kind == "cat" && placed.to.has_value() != placed.arrive.has_value()) {
        line.fail("a warp cat names both ends or neither");
    }
    layout.objects.push_back(std::move(placed));
}

// A cell outside the grid reads as the nearest cell on its edge: column -1 gives column 0. It
// relies on every row having the full width, which readRow checks.
char symbolAt(const std::vector<std::string>& rows, Cell cell) {
    return rows.at(std::clamp(cell.y, 0, Constants::gridHeight - 1))[std::clamp(cell.x, 0, Constants::gridWidth - 1)];
}

}  // namespace

// The order of the tests matters: the fixed words come first, then lines that begin with a digit,
// and the rest is taken for a placement. Such a line either names a known kind or fails.
Layout Layout::parse(int map, const std::vector<ContentLine>& lines) {
    Layout layout;
    layout.map = map;
    for (const ContentLine& line : lines) {
        layout.file = line.file;
        const std::vector<std::string> words = line.words();
        const std::string& first = words[0];
        // With a wrong number of words the line slips past this test and is refused by namedBy as
        // unknown, and the same goes for "entrance".
        if (first == "theme" && words.size() == 2) {
            layout.theme = &Theme::named(words[1]);
        } else if (line.text == "dark") {
            layout.dark = true;
        } else if (first == "behind") {
            // Adds to the list, so several such lines work together; "without" and "pushed" do the
            // same.
            layout.behind.insert(layout.behind.end(), words.begin() + 1, words.end());
        } else if (first == "without") {
            layout.without.insert(layout.without.end(), words.begin() + 1, words.end());
        } else if (first == "pushed") {
            layout.pushed.insert(layout.pushed.end(), words.begin() + 1, words.end());
        } else if (first == "place") {
            readPlace(layout, line, words);
        } else if (first == "battles") {
            readBattleDefaults(layout, line, words);
        } else if (first == "currents") {
            readCurrents(layout, line, words);
        } else if (first == "entrance" && words.size() == 2) {
            layout.entrances.push_back(readCell(line, words[1]));
        } else if (first[0] >= '0' && first[0] <= '9') {
            readRow(layout, line, words);
        } else {
            // Objects go to readObject; what namedBy lets through besides them is "scenery" or
            // "special", which readScenery takes.
            const Placement placed = namedBy(line, first);
            (kObjectKinds.contains(placed.kind) ? readObject : readScenery)(layout, placed, line, words);
        }
    }
    // Too many rows were refused in readRow, so this catches too few. Twelve rows also prove that
    // a theme was named, and the lookups below follow that pointer untested.
    if (layout.groundRows.size() != Constants::gridHeight) throw ContentError(layout.file, 0, "a layout has 12 rows");
    return layout;
}

char Layout::groundAt(Cell cell) const {
    return symbolAt(groundRows, cell);
}

char Layout::terrainAt(Cell cell) const {
    return symbolAt(terrainRows, cell);
}

// Gives null for bare ground and for the theme's own walls and props.
const Marking* Layout::markingAt(Cell cell) const {
    const char symbol = terrainAt(cell);
    const Marking* rapids = std::ranges::find(kRapids, symbol, &Marking::symbol);
    // Rapids are tried first but count only on water: '^' there is RAPIDS_UP, and on other ground
    // it falls through to BOOST_UP.
    if (rapids != std::end(kRapids) && theme->ground(groundAt(cell))->code == Tile::WATER) return rapids;
    const Marking* marking = std::ranges::find(kMarkings, symbol, &Marking::symbol);
    return marking == std::end(kMarkings) ? nullptr : marking;
}

// Bare terrain is walked as its ground and a marking as its own code. What remains is a wall or
// prop of the theme, which blocks the way.
Tile::Code Layout::codeAt(Cell cell) const {
    if (terrainAt(cell) == kBare) return theme->ground(groundAt(cell))->code;
    const Marking* marking = markingAt(cell);
    return marking ? marking->code : Tile::WALL;
}

std::map<int, Layout>& layouts() {
    // Filled on the first call. Nothing that runs during the reading, such as parse or
    // World::chart, may call layouts() or findLayout, as entering the initialization of this
    // static again is undefined.
    static std::map<int, Layout> all = [] {
        std::map<int, Layout> read;
        for (const std::string& file : contentFiles("maps", ".map")) {
            // One bad file must not take the whole world with it.
            guarded([&] {
                // Takes the digits at the start of the file name, so "38_road.map" would be map
                // 38; a name without them gives 0 and is refused.
                const int map = std::atoi(std::filesystem::path(file).filename().c_str());
                if (map <= 0) throw ContentError(file, 0, "its name must begin with a map number");
                // The layout that was read first stays, and the later file of the same number is
                // dropped.
                if (read.contains(map)) throw ContentError(file, 0, "this map has a layout already");
                Layout layout = Layout::parse(map, readContentLines(file));
                // Comes before the move below, which empties the layout. If it throws, the map is
                // not added.
                World::chart(layout);
                read.emplace(map, std::move(layout));
            });
        }
        return read;
    }();
    return all;
}

// Null means that no layout was read for the map, which includes a file that failed. The pointer
// stays good while the entry is in the map, since std::map does not move its elements.
const Layout* findLayout(int map) {
    const auto found = layouts().find(map);
    return found == layouts().end() ? nullptr : &found->second;
}

}  // namespace vm
