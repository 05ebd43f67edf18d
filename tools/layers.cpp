// The rooms of src/ and which of them each may include, as docs/architecture.md draws them: the rules never reach
// what shows them.
#include <fstream>
#include <regex>
#include <set>

#include <fmt/format.h>

#include "registry.h"
#include "runtime/content.h"

namespace vm::dev {
namespace {

using Rooms = std::set<std::string>;

Rooms operator+(Rooms rooms, const Rooms& more) {
    rooms.insert(more.begin(), more.end());
    return rooms;
}

// From the bottom up. A room may include itself and what it is given here, and nothing else.
const Rooms kEngine{"runtime"};
const Rooms kProgress = kEngine + Rooms{"shell", "progress"};
const Rooms kRules = kProgress + Rooms{"text", "battle", "skills", "items", "formations", "capture", "clips", "foes"};
const Rooms kLooks = kRules + Rooms{"art", "widgets"};
const Rooms kScreens = kLooks + Rooms{"render", "sound", "battle_screen", "menus", "overworld", "front_end"};

const std::map<std::string, Rooms> kMayInclude{
    {"runtime", {}},
    {"render", kEngine},
    {"sound", kEngine},
    {"art", kEngine + Rooms{"render"}},
    {"platform", kEngine + Rooms{"render", "art", "sound"}},
    {"shell", kProgress},
    {"progress", kProgress},
    // The rules: they know the game's progress and one another, and ask for what they want shown through
    // battle/battle_view.h and battle/map_link.h.
    {"text", kRules},
    {"battle", kRules},
    {"skills", kRules},
    {"items", kRules},
    {"formations", kRules},
    // The rules with looks of their own.
    {"capture", kLooks},
    {"clips", kLooks},
    {"foes", kLooks},
    {"widgets", kLooks},
    // What shows the rules, and lets the player play them.
    {"battle_screen", kScreens},
    {"menus", kScreens},
    {"overworld", kScreens},
    {"front_end", kScreens},
};

// The includes that still run upward, each in its file, until they are moved. Shell holds the start-up and the main
// loop, which see every room; the rest of shell is below the rules.
const std::set<std::pair<std::string, std::string>> kNotYet{
    {"shell/aspect_ratios.cpp", "battle/graphic_controller.h"},
    {"shell/aspect_ratios.cpp", "battle/target.h"},
    {"shell/global.h", "battle/element.h"},
    {"shell/global.cpp", "battle/players.h"},
    {"shell/global.cpp", "clips/target_mc.h"},
    {"shell/global.cpp", "items/equip.h"},
    {"shell/global.cpp", "text/set_strings.h"},
    {"shell/global.cpp", "widgets/emoticon.h"},
    {"shell/links.cpp", "text/set_strings.h"},
    {"shell/options.cpp", "widgets/gui.h"},
    {"shell/options_file.cpp", "front_end/save/storage.h"},
    {"widgets/emoticon.cpp", "overworld/npcs/npc.h"},
    {"widgets/gui.cpp", "overworld/hub/map_menu.h"},
    {"widgets/icon.cpp", "overworld/npcs/npc.h"},
    {"widgets/record.cpp", "overworld/npcs/npc.h"},
    {"widgets/tooltip.cpp", "overworld/npcs/npc.h"},
};

// The start-up and the main loop, which put every room together.
const std::set<std::string> kHosts{"shell/main.cpp", "shell/startup.cpp", "shell/game_loop.cpp", "shell/debug.cpp"};

struct Include {
    std::string room;  // the first folder of the path
    std::string path;
    int line = 0;
};

std::vector<Include> includesOf(const std::filesystem::path& file) {
    static const std::regex kInclude(R"re(^\s*#\s*include\s*"(([a-z_]+)/[^"]+)")re");
    std::vector<Include> found;
    std::ifstream in(file);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        std::smatch match;
        if (std::regex_search(text, match, kInclude)) found.push_back({match[2], match[1], line});
    }
    return found;
}

// Finds every include of the files under `sources` that its room may not make, and every excuse that is no longer
// needed. Gives the problems.
std::vector<std::string> upwardIncludes(const std::filesystem::path& sources) {
    std::vector<std::string> problems;
    std::set<std::pair<std::string, std::string>> excused;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        const std::filesystem::path relative = entry.path().lexically_relative(sources);
        const std::string name = relative.generic_string();
        if (!entry.is_regular_file() || std::distance(relative.begin(), relative.end()) < 2) continue;
        if (kHosts.contains(name)) continue;
        const std::string room = relative.begin()->string();
        const auto allowed = kMayInclude.find(room);
        if (allowed == kMayInclude.end()) {
            problems.push_back(fmt::format("{}: the room {} is in no layer", name, room));
            continue;
        }
        for (const Include& include : includesOf(entry.path())) {
            if (include.room == room || allowed->second.contains(include.room)) continue;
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

const Step kLayers{"check", "layers", [](Run& run) {
                       // The content folder beside the programs is the one of the source tree, which holds src/ as
                       // well.
                       const std::filesystem::path sources =
                           std::filesystem::weakly_canonical(contentFolder()).parent_path() /
                           (run.args.words.empty() ? "src" : run.args.words[0]);
                       if (!std::filesystem::is_directory(sources / "battle")) {
                           run.problem(fmt::format("there are no sources at {}", sources.string()));
                           return;
                       }
                       for (const std::string& problem : upwardIncludes(sources)) run.problem(problem);
                       run.count("rooms", static_cast<long long>(kMayInclude.size()));
                   }};

}  // namespace
}  // namespace vm::dev
