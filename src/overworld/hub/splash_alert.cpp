/*
 * Shows one short word or phrase at a point of the map, with a sound, a vibration and sparkles. A
 * label picks a row of a constant table, and that row sets the default words, the color, the
 * strength and the length of the show. Each new alert clears the one before it, so two do not
 * overlap, and a word removes itself once it has faded.
 */
#include "overworld/hub/splash_alert.h"

#include <algorithm>

#include "overworld/maps.h"
#include "overworld/objects/map_sprite.h"
#include "runtime/services.h"
#include "shell/options.h"
#include "text/set_strings.h"
#include "widgets/label.h"

namespace vm {

namespace {

struct Alert {
    std::string_view label;
    std::string_view key;  // of its words in the menus table
    std::string_view sound;
    Color color;
    int vibration;
    int ticks;
    // A row may leave this and the width out. One that sets the width has to spell this out first,
    // as "closed" does with 0.
    int sparkles = 0;
    double width = 340;
};

constexpr Alert kAlerts[] = {
    {"newskill", "splashNewSkill", "upgrade2", Palette::kGold, 30, 46, 14},
    {"skillup", "splashSkillUp", "upgrade1", Palette::kGold, 30, 46, 10},
    {"equipup", "splashEquipUp", "upgrade2", Palette::kGold, 30, 37, 14},
    {"statup", "splashStatUp", "upgrade1", Palette::kGood, 25, 50, 10},
    {"eat", "splashEat", "eat", Palette::kGood, 15, 38},
    {"buy", "splashBuy", "coins", Palette::kGold, 20, 40, 4},
    {"sell", "splashSell", "coins", Palette::kGold, 20, 37, 4},
    {"saved", "splashSaved", "equip", Palette::kGood, 10, 38, 6},
    {"deleted", "splashDeleted", "unequip", Palette::kMuted, 10, 38},
    {"noAP", "splashNoAP", "nope", Palette::kBad, 10, 38},
    {"noitems", "splashNoItems", "nope", Palette::kBad, 10, 38},
    {"nogold", "splashNoGold", "nope", Palette::kBad, 10, 38},
    {"noeffect", "splashNoEffect", "equipfail", Palette::kMuted, 10, 38},
    // Said over the hero, so it stays long enough to be read.
    {"closed", "splashWayClosed", "nope", Palette::kMuted, 10, 110, 0, 440},
};

}  // namespace

SplashAlert::SplashAlert() {
    name = "splash";
    mouseChildren = false;
}

void SplashAlert::show(std::string_view label, Point at, std::string words) {
    const Alert* alert = std::ranges::find(kAlerts, label, &Alert::label);
    // The label is checked before anything is cleared, so an unknown one throws and leaves the
    // alert on screen as it was.
    if (alert == std::end(kAlerts)) throw Fault("there is no alert \"" + std::string(label) + "\"");
    const double width = alert->width;
    clear();
    moveToTop();
    // Keeps the centred words inside the map: a width of 340 gives a margin of 170, so a point at
    // x = 20 moves to 170, while the 440 of "closed" gives 220.
    const double margin = std::max(90.0, width / 2);
    setPosition(std::clamp(at.x, margin, kMapWidth - margin), at.y);
    Maps::playSound(alert->sound);
    if (Options::vibration) platform().desktop->vibrate(alert->vibration);

    burst(*this, {}, mapPicture("sparkle"), alert->sparkles);
    Clip& word = add();
    TextStyle style = lettering(28, Align::Center, alert->color);
    style.outline = 3.5;
    addText(word, {-width / 2, -22, width, 44}, words.empty() ? SetStrings::menuText(alert->key) : words, style).name =
        "words";
    word.tween(word.y, -26, 9, Ease::backOut);
    // The strong ease-in keeps the word nearly opaque for most of its ticks and drops it at the
    // end, so it can be read until shortly before it goes.
    word.tween(word.alpha, 0, alert->ticks, Ease::strongIn).then([&word] { word.remove(); });
}

void SplashAlert::clear() {
    removeChildren();
}

}  // namespace vm
