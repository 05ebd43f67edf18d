/*
 * Shows a record as a button with art, an optional badge and a corner marker, and turns pointer
 * events into selecting it or explaining it. The mode and `param` given at construction decide
 * what a disabled icon may still do and which tooltip belongs to it. Where holding counts, a press
 * starts a timer, and the timer or the release then picks between `selectIcon` and `showTooltip`
 * by the player's options. Looks pass through `setLook`, so a skill cooling down stays dimmed
 * whatever the pointer does.
 */
#include "widgets/icon.h"

#include <fmt/format.h>

#include "battle/foe_record.h"
#include "capture/summon.h"
#include "items/card.h"
#include "items/equips.h"
#include "items/item.h"
#include "overworld/npcs/npc.h"
#include "progress/medals.h"
#include "runtime/random.h"
#include "runtime/utf8.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "shell/global.h"
#include "shell/main.h"
#include "shell/options.h"
#include "skills/weather.h"
#include "text/set_strings.h"
#include "widgets/emoticon.h"
#include "widgets/gui.h"
#include "widgets/label.h"
#include "widgets/record_art.h"

namespace vm {
namespace {

constexpr Point kMiddle{Icon::kSize / 2, Icon::kSize / 2 - 1};
constexpr double kArtScale = 0.86;
constexpr int kGlitchPictures = 4;

std::string keyOf(const Record& record) {
    if (const auto* skill = recordAs<Spell>(record)) return skill->key;
    if (const auto* item = recordAs<Item>(record)) return item->key;
    if (const auto* piece = recordAs<Equip>(record)) return piece->key;
    if (const auto* card = recordAs<Card>(record)) return card->key;
    if (const auto* medal = recordAs<Medal>(record)) return medal->SID;
    if (const auto* foe = recordAs<const FoeRecord>(record)) return std::string(foe->name);
    if (const auto* npc = recordAs<NPC>(record)) return std::string(npc->nameID);
    return "icon";
}

// The first source that applies wins: a badge given outright, then a number other than 0 or 1,
// then the record's own count if the mode calls for it. A badge of spaces alone gives none, which
// lets a caller suppress the count.
std::string badgeOf(const Record& record, const IconOptions& options) {
    if (options.badge) return options.badge->find_first_not_of(' ') == std::string::npos ? "" : *options.badge;
    if (options.number != 0 && options.number != 1) return std::to_string(options.number);
    if (const auto* item = recordAs<Item>(record); item && options.mode == Icon::ITEM && item->quantity != 1) {
        return std::to_string(item->quantity);
    }
    if (const Summon* summon = summonOf(record); summon && options.mode == Icon::SUMMON && summon->SP != 0) {
        return std::to_string(summon->SP);
    }
    if (const auto* piece = recordAs<Equip>(record); piece && options.mode == Icon::EQUIP && piece != &Equips::empty) {
        return SetStrings::menuText("lvl") + std::to_string(piece->level);
    }
    return {};
}

bool isGlitched(IconMode mode) {
    for (const IconMode spared : {Icon::BUBBLE, Icon::CURSOR, Icon::FOE, Icon::QUEST, Icon::MEDAL}) {
        if (mode == spared) return false;
    }
    // Outside battle `GLITCHINESS_3` is enough by itself; the weather counts in battle too.
    return Weather::isGlitchy2() || (Flags::GLITCHINESS_3.quantity != 0 && Game::mode != Game::BATTLE);
}

Ref<Clip> artOf(const Record& record, IconMode mode) {
    if (mode == Icon::BUBBLE) return make<Sprite>("icons/ui#inspect");
    if (mode == Icon::QUEST) return make<Sprite>("icons/ui#locked");
    // The lot is drawn while the icon is built, so a glitch picture does not change until the art
    // is replaced.
    if (isGlitched(mode))
        return make<Sprite>(fmt::format("icons/ui#glitch{}", 1 + looksRandom().below(kGlitchPictures)));
    // Captures a copy, because the art may be asked for after the argument is gone.
    return make<LazyArt>([record] { return recordArt(record); });
}

}  // namespace

Icon::Icon(Record record, std::function<void()> clicked, const IconOptions& options)
    : data(std::move(record)),
      mode(options.mode),
      onClick(std::move(clicked)),
      param(options.param),
      tooltip(options.tooltip),
      showTooltipOnHold(options.showTooltipOnHold) {
    name = keyOf(data);
    setPosition(options.x, options.y);
    hitArea = Rect{0, 0, kSize, kSize};
    mouseChildren = false;
    disabled = !options.enabled || cooldown() != 0;
    // Equipment and the skill page keep the hand when disabled, since a press still gets an answer
    // there.
    handCursor = lightsUp() || mode == EQUIP || (mode == SKILL && param == kSkillPage);

    art_ = &add().setPosition(kMiddle.x, kMiddle.y).setScale(kArtScale);
    art_->addChild(artOf(data, mode));
    setBadge(cooldown() != 0 ? std::to_string(cooldown()) : badgeOf(data, options));
    if (const auto* medal = recordAs<Medal>(data); medal && medal->aced) setMarker(kAced);
    unhighlight();

    if (mode == NONE || mode == CURSOR) {
        // The drag icon sits under the pointer and must not take the events meant for what lies
        // below.
        mouseEnabled = handCursor = false;
        return;
    }
    on(Event::RollOver, [this] { onRollOverHandler(); });
    on(Event::RollOut, [this] { onRollOutHandler(); });
    on(Event::Press, [this] { onPressHandler(); });
    on(Event::Release, [this] { onReleaseHandler(); });
}

void Icon::setBadge(std::string text) {
    badge_ = std::move(text);
    if (badgeClip_) std::exchange(badgeClip_, nullptr)->remove();
    if (badge_.empty()) return;
    badgeClip_ = &add();
    if (cooldown() != 0) {
        addText(*badgeClip_, {0, 0, kSize, kSize}, badge_, lettering(28, Align::Center, Palette::kGold));
        return;
    }
    // Measured in characters rather than bytes, so accented letters do not widen it: two
    // characters give 9 + 14.4 = 23.4.
    const double width = std::min(kSize - 2, 9 + 7.2 * utf8::length(badge_));
    const Rect box{kSize - 1 - width, kSize - 16, width, 15};
    badgeClip_->add<Panel>(box, Surface::Well);
    // A shop's badges are prices, and take the colour of gold so that they are not read as counts.
    const Color color = mode == SUMMON ? Palette::kSummon : param == kInShop ? Palette::kGold : Palette::kWhite;
    addText(*badgeClip_, box, badge_, lettering(12, Align::Center, color)).wordWrap = false;
}

void Icon::setMarker(int marker) {
    constexpr Point kCorner{9, 9};
    marker_ = marker;
    if (markerClip_) std::exchange(markerClip_, nullptr)->remove();
    // Markers 2 to 6 are heroes 1 to 5; a value that matches nothing here only takes the old
    // marker off.
    if (marker >= 2 && marker <= 6) {
        PartyFace& wearer = add<PartyFace>(22);
        wearer.update(marker - 1);
        markerClip_ = &wearer.setPosition(kCorner.x, kCorner.y);
    } else if (marker == kCaught || marker == kUncatchable || marker == kAced) {
        const std::string mark = marker == kCaught ? "caught" : marker == kAced ? "aced" : "uncatchable";
        markerClip_ = &addSprite(*this, "icons/ui#" + mark, kCorner, 21);
    }
}

void Icon::skinNPC() {
    const NPC* giver = recordAs<NPC>(data);
    if (!giver) return;
    art_->removeChildren();
    // The lambda keeps a bare pointer, so the NPC has to outlive the icon's art.
    Clip& face = art_->add<LazyArt>([giver] { return npcFaceArt(*giver); }).setScale(0.5);
    face.clipBox = Rect{-50, -50, 100, 100};
}

int Icon::cooldown() const {
    const Spell* skill = recordAs<Spell>(data);
    return skill ? skill->cooldown : 0;
}

bool Icon::isEmptySlot() const {
    return recordAs<Equip>(data) == &Equips::empty;
}

// 0 for an icon that has nothing to say.
int Icon::tooltipKind() const {
    if (isEmptySlot() || tooltip == TooltipKind::NONE) return 0;
    // A kind set in the options goes before the mode's own, except on an empty slot.
    if (tooltip != 0) return tooltip;
    switch (mode) {
        case ITEM:
        case TACTIC:
        case CARD: return TooltipKind::ITEM;
        case DROP: return TooltipKind::DROP;
        case SUMMON: return TooltipKind::SUMMON;
        case EQUIP: return TooltipKind::EQUIP;
        case FOE: return TooltipKind::FOE;
        // The side goes by `x` when the tooltip opens, so moving the icon can change it.
        case MEDAL: return x < 400 ? TooltipKind::DESCRIPTION : TooltipKind::DESCRIPTION_LEFT;
        case QUEST: return x < 50 ? TooltipKind::QUEST : TooltipKind::QUEST_LEFT;
        case BUBBLE:
        case CURSOR: return 0;
        default: return mode == SKILL && param == kSkillPage ? 0 : TooltipKind::SKILL;
    }
}

void Icon::showTooltip() {
    if (onPoint) onPoint(true);
    if (mode == BUBBLE) {
        if (onClick) onClick();
    } else if (const int kind = tooltipKind()) {
        Main::stageClickEnabled = false;
        GUI::showTooltip(*this, data, kind);
    }
}

void Icon::hideTooltip() {
    if (onPoint) onPoint(false);
    GUI::removeTooltipOf(*this);
}

void Icon::selectIcon() {
    // Equipment that is neither a candidate nor shop goods stays selectable on the map even when
    // disabled.
    const bool wornInField = mode == EQUIP && Game::mode == Game::MAP && param != kCandidate && param != kInShop;
    if (disabled && !wornInField && !(mode == SKILL && param == kSkillPage)) return;
    // Set before the action runs, so that the action can read which slot was picked.
    if (mode == EQUIP && param >= 0 && param < 8 && Game::mode != Game::BATTLE) Icon::chosenSlot = param;
    // A copy, because the action may replace itself.
    if (mode != BUBBLE && onClick) std::function<void()>{onClick}();
}

void Icon::unhighlight() {
    const NPC* giver = recordAs<NPC>(data);
    // A quest whose giver has no `flag` set looks disabled, though it can still be selected unless
    // `disabled` is set too.
    setLook(disabled || (mode == QUEST && giver && !giver->flag) ? Look::DISABLED : Look::NORMAL);
}

void Icon::setLook(Look look) {
    look_ = cooldown() != 0 ? Look::COOLDOWN : look;
    // Relies on the order of `Look`: the values from `DISABLED` on are dimmed.
    art_->alpha = look_ >= Look::DISABLED ? 0.4 : 1;
    art_->y = kMiddle.y + (look_ == Look::PRESSED || look_ == Look::DISABLED_PRESSED ? 2 : 0);
}

void Icon::onRollOverHandler() {
    if (!GUI::hovering()) return;
    if (lightsUp()) setLook(Look::HOVER);
    showTooltip();
}

void Icon::onRollOutHandler() {
    // With the press forgotten, a release after sliding off, or off and back on, neither selects
    // nor explains.
    pressed_ = false;
    longPressTimer_.cancel();
    unhighlight();
    if (GUI::hovering()) hideTooltip();
}

void Icon::onPressHandler() {
    if (lightsUp() && onClick) {
        setLook(Look::PRESSED);
    } else if (disabled && ((mode == EQUIP && param != kCandidate) || (mode == SKILL && param == kSkillPage))) {
        setLook(Look::DISABLED_PRESSED);
    }
    pressed_ = true;
    longClick_ = false;
    longPressTimer_.cancel();
    // In pointer mode hovering already explains, so the press itself selects, and
    // `onReleaseHandler` then only restores the look.
    if (Options::stylus || mode == CARD) {
        selectIcon();
    } else if (GUI::holdsCount()) {
        longPressTimer_ = after(kLongPressMilliseconds, [this] { longPress(); });
    }
}

void Icon::longPress() {
    // Tells the release that the hold has already been answered, or one press would act twice.
    longClick_ = true;
    // Mirrors the release: with hold-to-select a hold selects and a tap explains, otherwise the
    // other way round. An icon without an action, or one marked `showTooltipOnHold`, explains
    // itself on a hold in either case.
    if (Options::holdToSelect && !showTooltipOnHold && onClick) {
        selectIcon();
    } else {
        showTooltip();
    }
}

void Icon::onReleaseHandler() {
    unhighlight();
    const bool wasPressed = std::exchange(pressed_, false);
    longPressTimer_.cancel();
    if (Options::stylus) {
        if (lightsUp()) setLook(Look::HOVER);
    } else if (wasPressed && (mode == BUBBLE || !longClick_)) {
        // A bubble goes through `showTooltip`, because its `onClick` runs from there and
        // `selectIcon` passes it over.
        if (mode == BUBBLE || Options::holdToSelect || !onClick) {
            showTooltip();
        } else {
            selectIcon();
        }
    }
}

void Icon::draw(DrawList& list, const DrawState& state) const {
    if (mode == CURSOR || mode == BUBBLE) return;
    // An empty equipment slot looks pressed in, and looks not named here, cooldown among them, get
    // the disabled surface.
    const Surface surface = look_ == Look::NORMAL    ? (isEmptySlot() ? Surface::ButtonDown : Surface::Button)
                            : look_ == Look::HOVER   ? Surface::ButtonHover
                            : look_ == Look::PRESSED ? Surface::ButtonDown
                                                     : Surface::ButtonDisabled;
    list.add(surface_.get(surface, kSize, kSize), state);
    if (selected) list.add(frame_.get(Surface::Highlight, kSize, kSize), state);
}

}  // namespace vm
