#include "battle_screen/status_display.h"

#include <algorithm>

#include "art/pictures.h"
#include "battle/target.h"
#include "battle_screen/layout.h"
#include "shell/debug.h"
#include "shell/flags.h"
#include "skills/weather.h"
#include "text/set_strings.h"
#include "widgets/gui.h"
#include "widgets/key_icons.h"
#include "widgets/label.h"

namespace vm {
namespace {

constexpr double kStatusLine = -12, kBuffLine = -47;
constexpr double kIconScale = 0.68;
constexpr double kIconReach = 16;
constexpr std::string_view kStatusTexts = "STATUS_INFO", kBuffTexts = "BUFF_INFO";

struct StatusEntry {
    std::string_view key;
    Status status;
    int textRow;
};

constexpr StatusEntry kShroud{"shroud", Status::SHROUD, 20};
constexpr StatusEntry kAutoLife{"autolife", Status::AUTOLIFE, 3};

// From left to right.
constexpr StatusEntry kStatuses[] = {
    {"surrender", Status::SURRENDER, 38},
    {"haste", Status::HASTE, 27},
    {"charge", Status::CHARGE, 1},
    {"regen", Status::REGEN, 2},
    {"bless", Status::BLESS, 4},
    {"morale", Status::MORALE, 6},
    {"defend", Status::DEFEND, 0},
    {"good_luck", Status::GOOD_LUCK, 30},
    {"loved", Status::LOVED, 28},
    {"brave", Status::BRAVE, 7},
    {"berserk", Status::BERSERK, 5},
    {"stun", Status::STUN, 24},
    {"syphon", Status::SYPHON, 25},
    {"wet", Status::WET, 16},
    {"chill", Status::CHILL, 14},
    {"freeze", Status::FREEZE, 15},
    {"dry", Status::DRY, 17},
    {"burn", Status::BURN, 12},
    {"scorch", Status::SCORCHED, 13},
    {"poison", Status::POISON, 10},
    {"virus", Status::VIRUS, 11},
    {"light", Status::LIGHT, 18},
    {"heavy", Status::HEAVY, 19},
    {"stagger", Status::STAGGER, 9},
    {"confuse", Status::CONFUSE, 32},
    {"stuffed", Status::STUFFED, 34},
    {"hungry", Status::HUNGRY, 33},
    {"tired", Status::TIRED, 23},
    {"weaken", Status::WEAKEN, 22},
    {"curse", Status::CURSE, 21},
    {"bad_luck", Status::BAD_LUCK, 31},
    {"doom", Status::DOOM, 8},
    {"invisible", Status::INVISIBLE, 35},
    {"enchanted", Status::ENCHANTED, 36},
    {"target", Status::TARGET, 29},
};

// What a boss's battle does to every hero for as long as it lasts.
struct Affliction {
    std::string_view key;
    int battleEvent;
    int textRow;
};

constexpr Affliction kAfflictions[] = {
    {"energized", Flags::EVIL_WHISKETT, 43}, {"stoned", Flags::EVIL_DRAVIK, 39},    {"undead", Flags::EVIL_LIRIEN, 40},
    {"repulsion", Flags::EVIL_TOVREK, 42},   {"brimstone", Flags::EVIL_MIRETH, 41}, {"delete1", Flags::NONE, 37},
};

constexpr std::array<Stats, 7> kBuffs{
    Stats::HP, Stats::ATTACK, Stats::MAGIC_ATTACK, Stats::DEFENCE, Stats::MAGIC_DEFENCE, Stats::ACCURACY, Stats::EVADE};

bool afflicts(const Affliction& affliction, const Target& fighter) {
    const bool running =
        affliction.battleEvent == Flags::NONE ? Flags::deleting != 0 : Flags::battleEvent == affliction.battleEvent;
    return Debug::showStatus || (fighter.isPlayer && running);
}

// Hands out the places of a line of `count` icons from left to right.
struct Line {
    long count;
    double y;
    int placed = 0;

    Point next() { return {20.0 + 32 * placed++ - 16 * count, y}; }
};

}  // namespace

StatusIcon::StatusIcon(std::string pictureName, std::string_view list, int row) : pictureName_(std::move(pictureName)) {
    hitArea = Rect{}.grown(kIconReach);
    GUI::attachTooltip(*this, TooltipKind::STATUS, [list, row] {
        const TextRow& words = SetStrings::getNamesFile().row(list, row);
        return Note{words.text, words.description};
    });
}

void StatusIcon::draw(DrawList& list, const DrawState& state) const {
    if (!drawing_) drawing_ = vm::picture(pictureName_);
    list.add(drawing_, state.nested(Matrix::scaling(kIconScale, kIconScale)));
    if (val == 0) return;
    if (std::exchange(figureValue_, val) != val) {
        TextStyle style = lettering(17, Align::Right);
        style.outline = 2.6;
        figure_ = make<TextField>(Rect{-22, 1, 39, 20}, style, std::to_string(val));
    }
    figure_->render(list, state);
}

void StatusDisplay::display(std::string_view key, const std::string& pictureName, std::string_view list, int row,
                            int value, Point at) {
    Ref<StatusIcon> shown = icon(key);
    if (!shown) {
        shown = &add<StatusIcon>(pictureName, list, row);
        shown->name = key;
    }
    shown->val = value;
    shown->setPosition(at.x, at.y);
    shown_.push_back(shown);
}

void StatusDisplay::update(const Target& fighter) {
    if (!visible) return;
    const auto holds = [&](const StatusEntry& entry) { return fighter.status[entry.status] != 0 || Debug::showStatus; };
    const auto isChanged = [&](Stats stat) { return toInt(fighter.buffs[stat]) != 100 || Debug::showStatus; };
    const auto isAfflicted = [&](const Affliction& affliction) { return afflicts(affliction, fighter); };
    const auto showStatus = [&](const StatusEntry& entry, Point at) {
        display(entry.key, iconOf(entry.status), kStatusTexts, entry.textRow, fighter.status[entry.status], at);
    };

    if (fighter.has(Status::SHROUD)) {
        showStatus(kShroud, Line{1, kStatusLine}.next());
    } else if (!Weather::isGlitchy()) {
        Line statuses{std::ranges::count_if(kStatuses, holds) + std::ranges::count_if(kAfflictions, isAfflicted),
                      kStatusLine};
        Line buffs{std::ranges::count_if(kBuffs, isChanged), kBuffLine};
        if (holds(kAutoLife)) showStatus(kAutoLife, {-9, buffs.count > 0 ? -80.0 : -65.0});
        for (const Stats stat : kBuffs) {
            if (!isChanged(stat)) continue;
            const int change = toInt(fighter.buffs[stat]) - 100;
            display(std::string(stat.key()) + (change < 0 ? "2" : ""), buffIconOf(stat, change >= 0), kBuffTexts,
                    Buff::indexOf(stat) + (change < 0 ? 7 : 0), std::abs(change), buffs.next());
        }
        for (const StatusEntry& entry : kStatuses) {
            if (holds(entry)) showStatus(entry, statuses.next());
        }
        for (const Affliction& each : kAfflictions) {
            if (!isAfflicted(each)) continue;
            display(each.key, "icons/status#" + std::string(each.key), kStatusTexts, each.textRow,
                    each.battleEvent == Flags::EVIL_DRAVIK ? Flags::stonedTimer : 0, statuses.next());
        }
        const long count = statuses.count + buffs.count;
        setScale(count > 12 ? 0.6 : count > 8 ? 0.7 : count > 4 ? 0.82 : 0.95);
    }

    // Whatever was not shown again goes; of the rest, the earlier lies on top.
    const std::vector<Ref<Clip>> shown = std::exchange(shown_, {});
    for (const Ref<Clip>& each : std::vector(children())) {
        if (std::ranges::count(shown, each) == 0) each->remove();
    }
    for (const Ref<Clip>& each : shown) setChildIndex(each, 0);

    // Over a tall figure the icons come down as far as they must to stay in sight.
    const double ceiling = ((fighter.isPlayer ? 0 : BattleLayout::kUnderFoeBars) - y) / scaleY + kIconReach;
    double drop = 0;
    for (const Ref<Clip>& each : shown) drop = std::max(drop, ceiling - each->y);
    for (const Ref<Clip>& each : shown) each->y += drop;
}

void StatusDisplay::removeAll() {
    removeChildren();
}

}  // namespace vm
