/*
 * Carries out the small services that rules and clips share: resetting shared values, fitting
 * text, stopping animations and choosing elements and colours. The element setters write
 * `element`, and getElementColor() later reads it, so the colour belongs to whichever setter ran
 * last. Rooms add their own resets while the program starts, and resetToDefaults() runs them after
 * restoring the values kept here.
 */
#include "shell/global.h"

#include <algorithm>
#include <vector>

#include "battle/players.h"
#include "clips/target_mc.h"
#include "items/equip.h"
#include "runtime/random.h"
#include "runtime/text_field.h"
#include "shell/options.h"
#include "shell/sfx.h"
#include "text/set_strings.h"
#include "widgets/emoticon.h"

namespace vm::Global {
namespace {

// Filled while the program starts, from every header that declares a ResetAtLaunch.
std::vector<void (*)()>& roomResets() {
    // A local static is built on first use, so registration works whatever order the global
    // objects of different source files are initialised in.
    static std::vector<void (*)()> resets;
    return resets;
}

}  // namespace

ResetAtLaunch::ResetAtLaunch(void (*reset)()) {
    roomResets().push_back(reset);
}

void resetToDefaults() {
    element = Element::NONE;
    battleMode = true;
    drainFlag = oblivion = catchTip = false;
    pushedPlayer = stealcount = bounce = 0;
    itemIcon = circle = arrow = 1;
    // The order of registration is not fixed across source files, so no reset may depend on
    // another having run.
    for (const auto reset : roomResets()) reset();
}

void translate(TextField& tf, std::string_view sn, int si, std::string_view ext, bool ver, std::string_view beg,
               bool stretch, bool smartShrink) {
    SetStrings::textLength = SetStrings::translate(tf, sn, si, ext, ver, beg, stretch, smartShrink);
}

void resize(TextField& tf, int si) {
    SetStrings::resize(tf, si);
}

void smartShrink(TextField& tf) {
    while (tf.style.size > TextField::kSmallestSize && tf.numLines() > 1) {
        // A fractional size first drops to a whole one, so 14.5 becomes 13; the lower bound
        // guarantees that the loop ends even if the text still wraps.
        tf.style.size = std::max(std::floor(tf.style.size) - 1, TextField::kSmallestSize);
    }
}

void playSound(std::string_view name) {
    SFX::playSound(name);
}
void stopAllChildren(Clip& clip) {
    clip.stopAll();
}

void frame1AllChildren(Clip& clip) {
    clip.gotoAndStop(1);
    // Walks a copy of the list, so a child list changed by a frame jump cannot upset the loop.
    // Deeper descendants are not visited here.
    for (const Ref<Clip>& child : std::vector(clip.children())) child->gotoAndStop(1);
}

void nestedAnimation(Clip& clip, bool skip) {
    // Comes before the `skip` test, so switching idle animations off stops even clips that ask to
    // be skipped.
    if (!Options::idlePlayers) return clip.stop();
    if (skip) return;
    for (Clip* above = clip.parent(); above; above = above->parent()) {
        if (dynamic_cast<Emoticon*>(above)) return clip.stop();
        // The nearest fighter or emoticon above the clip decides, and the search ends there; with
        // neither above it, the clip plays on.
        if (const auto* fighter = dynamic_cast<TargetMC*>(above)) {
            if (fighter->pauseNestedAnimations) clip.stop();
            return;
        }
    }
}

void getWeaponElement(int heroNumber) {
    // The hero must exist and have a weapon, since both pointers are followed directly.
    element = Players::byNumber(heroNumber)->weapon->element;
}
void setRandomElement() {
    element = rulesRandom().pick(Element::ELEMENTS);
}

std::optional<std::uint32_t> getWeaponColor() {
    constexpr std::uint32_t kGlows[] = {0xFFFFFF, 0xFFCF70, 0xDBDBDB, 0x76D1F7, 0xDBDBDB, 0xBCD6FF, 0xDBDBDB,
                                        0x00CD1D, 0xFF9543, 0xDBDBDB, 0xCC0000, 0x688FA8, 0xCC0000, 0x5D5D5D,
                                        0xFFCA00, 0xCC0000, 0xFF5400, 0xFEEEB4, 0xAF6161, 0xFFDBE7, 0xE9E1C3};
    const int look = Players::P1equips[0];
    // Looks count from 1, so look 2 takes the entry at index 1; 0 or a look past the table's end
    // gives no glow.
    if (look < 1 || look > std::ssize(kGlows)) return std::nullopt;
    return kGlows[look - 1];
}

std::optional<std::uint32_t> getElementColor() {
    switch (element) {
        case Element::NONE: return 0xE0E0E0;
        case Element::FIRE: return 0xFF9900;
        case Element::ICE: return 0xD9E8FF;
        case Element::THUNDER: return 0xFFF3A3;
        case Element::WIND: return 0xD9FFEA;
        case Element::EARTH: return 0x9F8553;
        case Element::WATER: return 0x5681FF;
        case Element::BIO: return 0x4FD03D;
        case Element::BOMB: return 0xFFE158;
        // Black is a real colour with the value 0, so callers must test whether the optional is
        // filled, not whether the number is nonzero.
        case Element::DARK: return 0x000000;
        case Element::HOLY: return 0xFFFFFF;
        default: return std::nullopt;
    }
}

}  // namespace vm::Global
