// The rooms of src/ and which of them each may include: the rules never reach what shows them. The table of
// docs/architecture.md is this one, printed; the check fails when the two part.
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "registry.h"
#include "runtime/content.h"

namespace vm::dev {
namespace {

using Rooms = std::vector<std::string>;

// Rooms of one layer that may include the same rooms. A room may always include itself and the other rooms of its
// row; `below` names whole layers, `alsoRooms` single rooms of other layers.
struct Row {
    std::string layer;
    Rooms rooms;
    std::vector<std::string> below;
    Rooms alsoRooms;
};

// From the bottom up.
const std::vector<Row> kRows{
    {"engine", {"runtime"}, {}, {}},
    {"engine", {"render", "sound"}, {}, {"runtime"}},
    {"engine", {"art"}, {}, {"runtime", "render"}},
    {"progress", {"shell", "progress"}, {}, {"runtime"}},
    // The rules ask for what they want shown through battle/battle_view.h and battle/map_link.h. They still reach the
    // catching rules and the clips that time their actions, which sit among the looks.
    {"rules", {"text", "battle", "skills", "items", "formations"}, {"progress"}, {"runtime", "capture", "clips"}},
    // The rules with looks of their own.
    {"looks", {"capture", "clips", "foes", "widgets"}, {"progress", "rules"}, {"runtime", "art"}},
    // What shows the rules, and lets the player play them.
    {"screens", {"battle_screen", "menus", "overworld", "front_end"}, {"engine", "progress", "rules", "looks"}, {}},
    {"host", {"platform"}, {}, {"runtime", "render", "art", "sound"}},
    // The start-up, the main loop, the cheats and the files of options and links, which put every room together.
    {"host", {"host"}, {"engine", "progress", "rules", "looks", "screens"}, {"platform"}},
};

// The includes that still run upward, each in its file, until they are moved. src/main.cpp, in no room, may include
// anything.
const std::set<std::pair<std::string, std::string>> kNotYet{
    {"shell/aspect_ratios.cpp", "battle/graphic_controller.h"},
    {"shell/aspect_ratios.cpp", "battle/target.h"},
    {"shell/global.h", "battle/element.h"},
    {"shell/global.cpp", "battle/players.h"},
    {"shell/global.cpp", "clips/target_mc.h"},
    {"shell/global.cpp", "items/equip.h"},
    {"shell/global.cpp", "text/set_strings.h"},
    {"shell/global.cpp", "widgets/emoticon.h"},
    {"shell/options.cpp", "widgets/gui.h"},
    {"widgets/emoticon.cpp", "overworld/npcs/npc.h"},
    {"widgets/gui.cpp", "overworld/hub/map_menu.h"},
    {"widgets/icon.cpp", "overworld/npcs/npc.h"},
    {"widgets/record.cpp", "overworld/npcs/npc.h"},
    {"widgets/tooltip.cpp", "overworld/npcs/npc.h"},
};

// Which rooms each room may include, itself among them.
std::map<std::string, std::set<std::string>> mayInclude() {
    std::map<std::string, std::set<std::string>> allowed;
    for (const Row& row : kRows) {
        std::set<std::string> rooms(row.rooms.begin(), row.rooms.end());
        rooms.insert(row.alsoRooms.begin(), row.alsoRooms.end());
        for (const Row& lower : kRows) {
            if (std::ranges::find(row.below, lower.layer) != row.below.end())
                rooms.insert(lower.rooms.begin(), lower.rooms.end());
        }
        for (const std::string& room : row.rooms) allowed[room] = rooms;
    }
    return allowed;
}

std::string listed(const std::vector<std::string>& names, const std::string& before, const std::string& after) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + before + name + after;
    return text;
}

// The table as docs/architecture.md shows it.
std::string table() {
    std::string text = "| layer | rooms | may also include |\n|---|---|---|\n";
    for (const Row& row : kRows) {
        std::string also = listed(row.below, "", "");
        if (!row.alsoRooms.empty()) also += (also.empty() ? "" : ", ") + listed(row.alsoRooms, "`", "/`");
        text += fmt::format("| {} | {} | {} |\n", row.layer, listed(row.rooms, "`", "/`"), also.empty() ? "-" : also);
    }
    text += "| host | `src/main.cpp` | everything |\n";
    return text;
}

// The table in the text of the architecture document: the lines from its heading row to the first that is not a row.
std::string documentedTable(const std::filesystem::path& document) {
    std::ifstream in(document);
    std::string line, text;
    bool inTable = false;
    while (std::getline(in, line)) {
        if (line.starts_with("| layer |")) inTable = true;
        if (inTable && !line.starts_with("|")) break;
        if (inTable) text += line + "\n";
    }
    return text;
}

struct Include {
    std::string room;  // the first folder of the path under src/
    std::string path;  // under src/
    int line = 0;
};

// Every include of a file that names a file of src/, in quotes or angle brackets, relative to the file or to src/.
std::vector<Include> includesOf(const std::filesystem::path& sources, const std::filesystem::path& file) {
    static const std::regex kInclude(R"re(^\s*#\s*include\s*(["<])([^">]+)[">])re");
    std::vector<Include> found;
    std::ifstream in(file);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        std::smatch match;
        if (!std::regex_search(text, match, kInclude)) continue;
        const std::filesystem::path named(match[2].str());
        std::filesystem::path target = (sources / named).lexically_normal();
        if (match[1] == "\"") {
            const std::filesystem::path beside = (file.parent_path() / named).lexically_normal();
            if (std::filesystem::exists(beside)) target = beside;
        }
        const std::filesystem::path relative = target.lexically_relative(sources);
        if (relative.empty() || *relative.begin() == "..") {
            found.push_back({"..", named.generic_string(), line});
            continue;
        }
        // A library's header in angle brackets, or one of the standard library.
        if (std::distance(relative.begin(), relative.end()) < 2 ||
            !std::filesystem::is_directory(sources / *relative.begin())) {
            continue;
        }
        found.push_back({relative.begin()->string(), relative.generic_string(), line});
    }
    return found;
}

// Finds every include of the files under `sources` that its room may not make, and every excuse that is no longer
// needed. Gives the problems.
std::vector<std::string> upwardIncludes(const std::filesystem::path& sources) {
    const auto allowedRooms = mayInclude();
    std::vector<std::string> problems;
    std::set<std::pair<std::string, std::string>> excused;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        const std::filesystem::path relative = entry.path().lexically_relative(sources);
        const std::string name = relative.generic_string();
        if (!entry.is_regular_file() || std::distance(relative.begin(), relative.end()) < 2) continue;
        const std::string room = relative.begin()->string();
        const auto allowed = allowedRooms.find(room);
        if (allowed == allowedRooms.end()) {
            problems.push_back(fmt::format("{}: the room {} is in no layer", name, room));
            continue;
        }
        for (const Include& include : includesOf(sources, entry.path())) {
            if (include.room == "..") {
                problems.push_back(
                    fmt::format("{}:{}: includes {}, which is outside the sources", name, include.line, include.path));
                continue;
            }
            if (allowed->second.contains(include.room)) continue;
            if (kNotYet.contains({name, include.path})) {
                excused.insert({name, include.path});
                continue;
            }
            problems.push_back(
                fmt::format("{}:{}: {} includes {}, which lies above it", name, include.line, room, include.path));
        }
    }
    for (const auto& [file, path] : kNotYet) {
        if (!excused.contains({file, path})) {
            problems.push_back(fmt::format("{} no longer includes {}: take it off the list", file, path));
        }
    }
    return problems;
}

const Step kLayers{
    "check", "layers", [](Run& run) {
        // The content folder beside the programs is the one of the source tree, which holds src/ and
        // docs/ as well. Another tree may be named instead.
        const std::filesystem::path tree = run.args.words.empty()
                                               ? std::filesystem::weakly_canonical(contentFolder()).parent_path()
                                               : std::filesystem::path(run.args.words[0]);
        const std::filesystem::path sources = tree / "src";
        if (!std::filesystem::is_directory(sources / "battle")) {
            run.problem(fmt::format("there are no sources at {}", sources.string()));
            return;
        }
        for (const std::string& problem : upwardIncludes(sources)) run.problem(problem);
        const std::filesystem::path document = tree / "docs" / "architecture.md";
        if (documentedTable(document) != table()) {
            run.problem(fmt::format("the layers of {} are not the check's; they are:\n{}", document.string(), table()));
        }
        run.count("rooms", static_cast<long long>(mayInclude().size()));
    }};

}  // namespace
}  // namespace vm::dev
