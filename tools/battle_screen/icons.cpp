// `sheet icons` and `check icons`: the picture of every record and key, none missing and no two of a kind alike.
#include <algorithm>
#include <map>

#include "art/pictures.h"
#include "battle/keys.h"
#include "harness/contact_sheet.h"
#include "harness/game_session.h"
#include "items/cards.h"
#include "items/equips.h"
#include "items/items.h"
#include "progress/medals.h"
#include "registry.h"
#include "skills/spells.h"
#include "skills/weather.h"
#include "widgets/gui.h"
#include "widgets/key_icons.h"
#include "widgets/record_art.h"

namespace vm::dev {
namespace {

struct Entry {
    std::string key;
    Ref<Clip> art;  // around its origin; empty if it is missing
};

struct Group {
    std::string name;
    std::vector<Entry> entries;

    void add(std::string_view key, const Ref<Clip>& art) {
        // The first entry under a key wins and later ones are dropped, so a record that stands in
        // several lists is shown and checked once.
        if (std::ranges::count(entries, key, &Entry::key) == 0) entries.push_back({std::string(key), art});
    }
    void addDrawing(std::string_view key, const std::string& pictureName) {
        const PicturePtr found = findPicture(pictureName);
        // A picture that is not found still gets an entry, with empty art, so that the check can
        // name it.
        add(key, found ? make<Clip>(found) : nullptr);
    }
};

// Gathers any number of record lists, whatever their record types, into one group in the order
// given. A record needs only a key and a recordArt overload that takes it.
template <class... Lists>
Group recordsOf(std::string name, const Lists&... lists) {
    Group group{std::move(name)};
    const auto addAll = [&](const auto& list) {
        for (auto* record : list) group.add(record->key, recordArt(record));
    };
    (addAll(lists), ...);
    return group;
}

std::vector<Group> keyGroups() {
    Group statuses{"statuses"}, buffs{"buffs"}, elements{"elements"}, stats{"stats"}, targets{"targets"},
        weathers{"weathers"}, ui{"interface"};
    for (std::size_t id = 0; id < Status::COUNT; ++id) {
        const Status status(static_cast<Status::Id>(id));
        // The ids from CRITICAL to CRITICAL3 are passed over, which relies on their standing side
        // by side in the enum.
        if (status.id < Status::CRITICAL || status.id > Status::CRITICAL3)
            statuses.addDrawing(status.key(), iconOf(status));
    }
    // These pictures are asked for by name and do not come from the loop over Status ids. A key
    // that the loop has already added is ignored.
    for (const std::string key : {"energized", "stoned", "undead", "repulsion", "brimstone", "delete1"}) {
        statuses.addDrawing(key, "icons/status#" + key);
    }
    for (const Stats stat : Stats::STATS) stats.addDrawing(stat.key(), iconOf(stat));
    for (std::size_t id = 0; id < Stats::COUNT; ++id) {
        for (const bool raised : {true, false}) {
            const std::string name = buffIconOf(static_cast<Stats::Id>(id), raised);
            // The key is what follows the '#'. In a name without one, find gives npos, adding 1
            // wraps it to 0, and the whole name becomes the key.
            buffs.addDrawing(name.substr(name.find('#') + 1), name);
        }
    }
    for (std::size_t id = 0; id < Element::COUNT; ++id) {
        const Element element(static_cast<Element::Id>(id));
        elements.addDrawing(element.key(), iconOf(element));
    }
    // The loop ends with ONE_ANY_OR_STANDBY itself, so a kind added after it in the enum would go
    // unseen until this bound is moved.
    for (int id = 0; id <= static_cast<int>(TargetKind::ONE_ANY_OR_STANDBY); ++id) {
        targets.addDrawing(keyOf(static_cast<TargetKind>(id)), iconOf(static_cast<TargetKind>(id)));
    }
    for (const Weather* weather : Weather::WEATHER_LIST)
        weathers.addDrawing(weather->SID, "icons/weather#" + weather->SID);
    // The ids come from the picture set and not from a list in the code, so a new interface
    // picture joins the group by itself.
    for (const std::string& id : pictureIds("icons/ui")) ui.addDrawing(id, "icons/ui#" + id);
    return {statuses, buffs, elements, stats, targets, weathers, ui};
}

std::vector<Group> allGroups() {
    std::vector<Group> groups = keyGroups();
    groups.push_back(recordsOf("skills", Spells::ALL_TACTICS, Spells::ALL_SPELLS, Spells::BONUS_SKILLS));
    groups.push_back(recordsOf("items", Items::ALL_ITEMS));
    groups.push_back(recordsOf("equipment", Equips::ALL_EQUIPS));
    groups.push_back(recordsOf("cards", Cards::BY_NUMBER));
    // The reference is good only until groups grows again, so no group may be added before the
    // loop below is done.
    Group& medals = groups.emplace_back("medals");
    for (const Medal* medal : Medals::MEDALS_DISPLAY_PREMIUM)
        medals.addDrawing(medal->SID, "icons/medals#" + medal->SID);
    return groups;
}

// Missing art gives an empty list, which is how the check recognises it.
DrawList drawn(const Entry& entry) {
    DrawList list;
    if (entry.art) entry.art->render(list, {});
    return list;
}

constexpr Rect kView{-28, -28, 56, 56};

const Step kIconSheets{"sheet", "icons", [](Run& run) {
                           GameSession game;
                           for (const Group& group : allGroups()) {
                               // A filter that matches the group's name shows the whole group in
                               // small cells. Otherwise the filter is tried on each key, and every
                               // match gets a large page of its own.
                               const bool whole = run.wants(group.name);
                               ContactSheet sheet(whole ? ContactSheet::Layout{96, 96, 16, 9, 0x6e5cab}
                                                        : ContactSheet::Layout{400, 400, 1, 1, 0x6e5cab});
                               int shown = 0;
                               for (const Entry& entry : group.entries) {
                                   if (!whole && !run.wants(entry.key)) continue;
                                   sheet.add(entry.key, drawn(entry), kView);
                                   ++shown;
                               }
                               run.count("icons", shown);
                               // A group in which nothing matched leaves no sheet behind.
                               if (shown > 0) sheet.save(run.args.out / ("icons-" + group.name));
                           }
                       }};

const Step kIconsExist{
    "check", "icons", [](Run& run) {
        GameSession game;
        for (const Group& group : allGroups()) {
            // The map is made anew for each group, so two groups may use the same picture.
            std::map<std::vector<std::uint32_t>, std::string> byPixels;
            for (const Entry& entry : group.entries) {
                const DrawList list = drawn(entry);
                if (list.items.empty()) {
                    run.problem(group.name + ": no icon for " + entry.key);
                    // Missing icons must not reach the map: they would all render to the same
                    // blank pixels and be reported as alike as well.
                    continue;
                }
                // Icons are compared by every pixel at 40 by 40, so a difference too fine for that
                // size does not count. When the pixels are already there, emplace keeps the first
                // entry, and a third look-alike is again reported against the first.
                const auto [other, isNew] = byPixels.emplace(renderBitmap(list, kView, 40, 40).pixels, entry.key);
                if (!isNew) run.problem(group.name + ": " + entry.key + " has the same icon as " + other->second);
                run.count("icons");
            }
        }
    }};

}  // namespace
}  // namespace vm::dev
