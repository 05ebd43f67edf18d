/*
 * Builds the panel that explains a record beside the clip it belongs to. The constructor settles
 * the kind, looks up its layout and preferred side in kKinds, lets layoutFor fall back to a plain
 * description when the record does not match, and fills the panel through a TooltipLayout. Only
 * then is the size known, so resizing and placeBeside come last. From then on a frame handler
 * removes the panel once its owner is gone or no longer showing. The kind may change on the way,
 * while goFrame keeps the one that was requested.
 */
#include "widgets/tooltip.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/battle.h"
#include "battle/foe.h"
#include "battle/player.h"
#include "capture/foes.h"
#include "capture/summon.h"
#include "capture/summons.h"
#include "items/card.h"
#include "items/item.h"
#include "overworld/npcs/npc.h"
#include "runtime/utf8.h"
#include "shell/debug.h"
#include "shell/game.h"
#include "shell/global.h"
#include "shell/options.h"
#include "text/set_strings.h"
#include "widgets/gui.h"
#include "widgets/tooltip_layout.h"

namespace vm {
namespace {

enum class Layout { Line, Described, Hint, Quest, Skill, Summon, Equip };
enum class Side { Left, Right, Above, Below };

struct Kind {
    int number;
    Layout layout;
    Side side;
};

using namespace TooltipKind;
// DEFAULT, NONE and the kinds of two-form skills (22, 28 and 32) have no entry, so kindOf throws
// on them. The constructor therefore replaces DEFAULT before its lookup and steps to a two-form
// kind after it.
constexpr Kind kKinds[] = {
    {TITLE_LEFT, Layout::Line, Side::Left},
    {NAME, Layout::Line, Side::Right},
    {PLACE_LEFT, Layout::Line, Side::Left},
    {PLACE, Layout::Line, Side::Right},
    {FOE, Layout::Line, Side::Above},
    {LARGE_NAME, Layout::Line, Side::Right},
    {SHORT_NAME, Layout::Line, Side::Right},
    {SHORTEST_NAME, Layout::Line, Side::Right},
    {STATUS_LEFT, Layout::Described, Side::Left},
    {STATUS, Layout::Described, Side::Right},
    {ITEM, Layout::Described, Side::Above},
    {DROP, Layout::Described, Side::Above},
    {DESCRIPTION_LEFT, Layout::Described, Side::Left},
    {DESCRIPTION, Layout::Described, Side::Right},
    {CARD, Layout::Described, Side::Right},
    {HINT_ABOVE, Layout::Hint, Side::Above},
    {HINT, Layout::Hint, Side::Right},
    {HINT_LEFT, Layout::Hint, Side::Left},
    {QUEST_LEFT, Layout::Quest, Side::Left},
    {QUEST, Layout::Quest, Side::Right},
    {SKILL, Layout::Skill, Side::Above},
    {SKILL_TOP_ROW, Layout::Skill, Side::Below},
    {SKILL_PAGE, Layout::Skill, Side::Right},
    {EQUIP, Layout::Equip, Side::Above},
    {EQUIP_LEFT, Layout::Equip, Side::Left},
    {EQUIP_TOP_ROW, Layout::Equip, Side::Below},
    {EQUIP_TOP_ROW_LEFT, Layout::Equip, Side::Left},
    {SUMMON, Layout::Summon, Side::Above},
    {SUMMON_LEFT, Layout::Summon, Side::Left},
    {SUMMON_TOP_ROW, Layout::Summon, Side::Below},
    {SUMMON_TOP_ROW_LEFT, Layout::Summon, Side::Left},
};

const Kind& kindOf(int number) {
    const Kind* found = std::ranges::find(kKinds, number, &Kind::number);
    if (found == std::end(kKinds)) throw Fault(fmt::format("there is no tooltip kind {}", number));
    return *found;
}

// A record that lacks the figures of a layout is shown by its name and description.
Layout layoutFor(const Kind& kind, const Record& record) {
    // The constructor dereferences the result of recordAs for these layouts without a check, so a
    // layout that needs a spell, a piece of equipment or an NPC must be ruled out here when the
    // record is something else.
    const bool lacking =
        ((kind.layout == Layout::Skill || kind.layout == Layout::Summon) && !recordAs<Spell>(record)) ||
        (kind.layout == Layout::Equip && !recordAs<Equip>(record)) ||
        (kind.layout == Layout::Quest && !recordAs<NPC>(record));
    return lacking ? Layout::Described : kind.layout;
}

// Heroes get their level in every one-line kind, other fighters only under TITLE_LEFT. There a foe
// that is neither scanned nor revealed by an option keeps its level but has its name replaced by
// the text for "unknown".
std::string lineFor(const Record& record, int kind) {
    const Target* fighter = recordAs<Target>(record);
    if (!fighter || (kind != TITLE_LEFT && !fighter->isPlayer)) return nameOf(record);
    const bool known = fighter->isPlayer || Foes::isScanned(fighter) || Debug::bestiary || Options::autoScan;
    return fmt::format("{} {} {}", known ? nameOf(record) : SetStrings::menuText("unknown"),
                       SetStrings::menuText("lvl"), fighter->level);
}

std::string bodyFor(const Record& record, int kind) {
    const Card* card = recordAs<Card>(record);
    if (card && kind == ITEM)
        return SetStrings::getString("cards", fmt::format("{}{}", card->effectKey(), card->power));
    return descriptionOf(record);
}

// The hero whose gear a skill borrows from.
const Player* wielder(int kind) {
    if (kind == SKILL_PAGE) return Game::mapMenu ? Game::pageHero : nullptr;
    // Outside the skill page this also has a lasting effect: an unset Battle::currentPlayer
    // becomes the first of the party. Null is still possible, and layOutSkill then shows the
    // skill's own figures.
    if (!Battle::currentPlayer && !Game::party.empty()) Battle::currentPlayer = Game::party.front();
    return Battle::currentPlayer;
}

void layOutQuest(TooltipLayout& layout, const NPC& giver) {
    constexpr int kColumns = 3;
    constexpr double kPitch = Icon::kSize + 6;
    layout.width = 200;
    layout.title(giver.name);
    layout.body(giver.location);
    layout.rule();
    for (int index = 0; const Thing& want : giver.quest) {
        const int row = index / kColumns;
        GUI::createIcon(layout.panel(),
                        want.item ? Record(want.item) : Record(static_cast<Spell*>(Summons::find(want.summon))), {},
                        {.mode = want.item ? Icon::ITEM : Icon::SUMMON,
                         .enabled = want.held() >= want.count,
                         .x = TooltipLayout::kMargin + kPitch * (index % kColumns),
                         .y = layout.y + 2 + kPitch * row,
                         .badge = fmt::format("{}/{}", want.held(), want.count)});
        ++index;
    }
    // Dividing by a double keeps the part of a row that is begun: 4 wants give ceil(1.33) = 2
    // rows, where whole division would leave room for 1.
    layout.y += kPitch * std::ceil(giver.quest.size() / double{kColumns});
}

// The nearest panel around a clip that wants no tooltip over it; null if there is none.
const Panel* keptClearFor(const Clip& owner) {
    for (const Clip* around = owner.parent(); around; around = around->parent()) {
        if (const auto* panel = dynamic_cast<const Panel*>(around); panel && panel->keepsTooltipsOut) return panel;
    }
    return nullptr;
}

// Where a panel of this size stands: on the preferred side of the anchor if there is room, else on the next best.
Point placeBeside(const Rect& anchor, const Panel* holder, Point size, Side preferred) {
    constexpr double kGap = 5;
    const Rect screen = GUI::screenArea().grown(-4);
    // The max keeps the upper bound from falling below the lower one when the panel is larger than
    // the screen, which std::clamp requires; such a panel then starts at the top left of the area.
    const Point furthest{std::max(screen.x, screen.right() - size.x), std::max(screen.y, screen.bottom() - size.y)};
    const auto onScreen = [&](Point at) {
        return Point{std::clamp(at.x, screen.x, furthest.x), std::clamp(at.y, screen.y, furthest.y)};
    };
    const Point centred = onScreen(anchor.center() - size * 0.5);
    const auto on = [&](const Rect& box, Side side) -> Point {
        switch (side) {
            case Side::Left: return {box.x - kGap - size.x, centred.y};
            case Side::Right: return {box.right() + kGap, centred.y};
            case Side::Above: return {centred.x, box.y - kGap - size.y};
            default: return {centred.x, box.bottom() + kGap};
        }
    };
    // A place fits if clamping leaves it unchanged. In a place straight from on, the coordinate
    // along the side is already clamped through centred, so only the one that leads away from the
    // box can fail.
    const auto fits = [&](Point at) { return onScreen(at) == at; };
    if (holder) {
        const Rect whole = holder->stageMatrix().apply(*holder->hitArea);
        // Over its holder the panel keeps within the holder's width where it can, clear of what stands beside it.
        const auto over = [&](Point at) {
            // A wider panel is left centred on the anchor, since the bounds of the clamp would be
            // reversed.
            if (size.x <= whole.width) at.x = std::clamp(at.x, whole.x, whole.right() - size.x);
            return at;
        };
        for (const Side side : {Side::Above, Side::Right, Side::Left}) {
            const Point at = side == Side::Above ? over(on(whole, side)) : on(whole, side);
            if (fits(at)) return at;
        }
    }
    for (const Side side : {preferred, Side::Right, Side::Left, Side::Below, Side::Above}) {
        if (fits(on(anchor, side))) return on(anchor, side);
    }
    // Nothing fits, so the preferred place is pushed onto the screen, where it may cover the
    // anchor.
    return onScreen(on(anchor, preferred));
}

}  // namespace

Tooltip::Tooltip(Clip& owner, const Rect& anchor, Record record, int kind)
    : Panel({}, Surface::Tooltip), data(std::move(record)), goFrame(kind), owner_(&owner), kind_(kind) {
    name = "tooltip";
    mouseEnabled = mouseChildren = false;
    if (kind_ == DEFAULT) kind_ = SKILL;
    if (kind_ == SKILL && Game::mode == Game::BATTLE && Tooltip::skillMenuEntries > 9 && owner.y < Icon::kSize)
        kind_ = SKILL_TOP_ROW;
    const Kind& chosen = kindOf(kind_);
    const Spell* skill = recordAs<Spell>(data);
    const Summon* summon = summonOf(data);

    TooltipLayout layout(*this);
    switch (layoutFor(chosen, data)) {
        case Layout::Line: {
            const std::string words = lineFor(data, kind_);
            const Target* fighter = recordAs<Target>(data);
            // The length counts the whole line, with the level that a hero gets: 2 units give
            // SHORTEST_NAME, 3 to 9 SHORT_NAME, and 10 or more keep the kind. chosen was read
            // before, so the side stays the same.
            if ((kind_ == NAME || kind_ == LARGE_NAME) && (!fighter || fighter->isPlayer)) {
                const int length = utf8::length16(words);
                kind_ = length < 3 ? SHORTEST_NAME : length < 10 ? SHORT_NAME : kind_;
            }
            layout.line(words);
            break;
        }
        case Layout::Described:
            layout.title(nameOf(data));
            layout.body(bodyFor(data, kind_));
            break;
        case Layout::Hint: layout.body(nameOf(data)); break;
        case Layout::Quest:
            visible = recordAs<NPC>(data)->flag;
            if (visible) layOutQuest(layout, *recordAs<NPC>(data));
            break;
        case Layout::Skill:
            layOutSkill(layout, *skill, skill->alternative, summon ? summon->displayName() : skill->name,
                        wielder(kind_));
            // This has to come before the step to the two-form kind, because this test and wielder
            // both compare the kind with SKILL_PAGE: 31 becomes 32 below.
            if (kind_ == SKILL_PAGE && wielder(kind_)) layOutSkillTerms(layout, *skill, *wielder(kind_));
            if (skill->alternative) ++kind_;
            break;
        case Layout::Summon:
            // A summon is laid out with one form and no hero, so figures that depend on a weapon
            // are not worked out.
            layOutSkill(layout, *skill, nullptr, summon && !Options::isCJK() ? summon->displayName() : skill->name,
                        nullptr);
            break;
        case Layout::Equip: layOutEquip(layout, *recordAs<Equip>(data)); break;
    }
    resize(layout.size().x, layout.size().y);
    const Point at = placeBeside(anchor, keptClearFor(owner), layout.size(), chosen.side);
    setPosition(at.x, at.y);

    onEnterFrame([this] {
        if (!owner_ || !owner_->showing()) remove();
    });
}

}  // namespace vm
