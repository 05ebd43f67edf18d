// A card for each hero, in party order. Dragging one onto another makes the two change places.
#include <algorithm>

#include <fmt/format.h>

#include "battle/battle.h"
#include "battle/player.h"
#include "menus/hero_select.h"
#include "menus/items_menu.h"
#include "overworld/map_player.h"
#include "overworld/maps.h"
#include "progress/save_data.h"
#include "runtime/stage.h"
#include "shell/game.h"
#include "shell/options.h"
#include "text/set_strings.h"
#include "widgets/emoticon.h"
#include "widgets/gear_sets.h"
#include "widgets/gui.h"

namespace vm {
namespace {

// The first three places in party order make the upper row and the other two the lower one.
constexpr int kFighting = 3, kPlaces = 5;
constexpr Point kCardSize{310, 204};

// The places of the five cards, and a sixth for the purse.
Rect boxOf(int place) {
    // Place 4 falls in column 4 % 3 = 1 of the lower row, so its corner is at 16 + 317 = 333, 256.
    // Place 5 is the purse, at 650, 256.
    return {16 + place % kFighting * (kCardSize.x + 7), place < kFighting ? 32.0 : 256.0, kCardSize.x, kCardSize.y};
}

// Gives a place for a pointer anywhere, even off the cards or in the gaps between them. The lower
// row has two places, so its third column, where the purse is, counts as place 4.
int placeUnder(Point pointer) {
    const int column = pointer.x <= 333 ? 0 : pointer.x <= 666 ? 1 : 2;
    const int place = pointer.y <= 250 ? column : kFighting + std::min(column, 1);
    // A drop on a free place goes to the last hero: with four in the party, a pointer at 400, 300
    // gives place 4, which is cut to 3.
    return std::min(place, static_cast<int>(Game::party.size()) - 1);
}

// Faces are numbered in one run, a block of kFacesPerHero for each hero. A hero numbered 2 at 60
// percent gets kFacesPerHero + kCalm. The bounds are tested from the highest down and include
// their own value, so exactly 75 still smiles.
int portraitOf(const Player& hero) {
    const double health = hero.getHpPercent();
    constexpr int kCalm = 1, kSmile = 2, kHappy = 3, kWorried = 18, kHurt = 27;
    const int face = health >= 100  ? kHappy
                     : health >= 75 ? kSmile
                     : health >= 50 ? kCalm
                     : health >= 25 ? kWorried
                                    : kHurt;
    return (hero.playerNo - 1) * Emoticon::kFacesPerHero + face;
}

// The page is drawn afresh from Game::party by update(), and between two redraws the one thing
// that changes its layout is a drag. cardMove() begins a drag, follow() moves the card and
// cardDrop() ends it.
class PartyMenu : public FramedPage {
public:
    PartyMenu() {
        // The stage is listened to rather than the card, so the drag goes on when the pointer runs
        // ahead of the card. Both listeners are set once here, not in update(), which runs again
        // after each drop.
        onStageEvent(Event::Move, [this](const PointerEvent& event) { follow(event.position); });
        // With Options::stylus on, a release leaves the card held, and the next press on a move
        // button drops it through cardMove().
        onStageEvent(Event::Release, [this](const PointerEvent&) {
            if (draggable_ && !Options::stylus) cardDrop();
        });
        update();
    }

private:
    void update() {
        clear(kTallPageSize);
        addLabel(*this, {22, boxOf(0).y - 23, 600, 23}, "party1", heading(16, Align::Left));
        addLabel(*this, {22, boxOf(kFighting).y - 21, 600, 21}, "party2", heading(16, Align::Left));
        for (int place = 0; place < kPlaces; ++place) {
            // All the wells are laid before the first card, so the cards lie on top and a dragged
            // card uncovers the well it came from.
            Panel& well = addWell(*this, boxOf(place));
            // The first place nobody holds says so, so that the empty wells do not read as cards that failed to draw;
            // said in every free place, the words would only repeat.
            if (place == std::ssize(Game::party)) {
                addLabel(well, {16, 0, kCardSize.x - 32, kCardSize.y}, "partyFree",
                         lettering(15, Align::Center, Palette::kMuted))
                    .name = fmt::format("free{}", place + 1);
            }
        }
        addPurse();
        for (int place = 0; place < std::ssize(Game::party); ++place) addCard(place);
    }

    void addPurse() {
        const Rect box = boxOf(kPlaces);
        addCounter(*this, "money", {box.x, box.y, box.width, 62}, "icons/ui#gold", "shop5",
                   GUI::formatNumber(SaveData::money));
        addCounter(*this, "spBox", {box.x, box.y + 68, box.width, 62}, "icons/ui#sp", "summonPointsMobile",
                   fmt::format("{}/{}", Battle::SP, Battle::maxSP));
        // The divisor is at least 1, so a maxSP of zero does not divide by zero, and the cast
        // keeps the share from being cut to a whole number.
        add<Bar>(Rect{box.x + 50, box.y + 100, 150, 16}, Palette::kSummon)
            .setShare(static_cast<double>(Battle::SP) / std::max(1, Battle::maxSP));
        addLabel(*this, {box.x + 8, box.y + 138, box.width - 16, 62}, "party3",
                 lettering(15, Align::Center, Palette::kMuted));
    }

    // The buttons keep this hero and this place for later presses. That holds because update()
    // builds new cards, with new places, whenever the order changes.
    void addCard(int place) {
        Player& hero = *Game::party.at(place);
        Panel& card = add<Panel>(boxOf(place), Surface::Plate);
        card.name = fmt::format("card{}", place + 1);
        addVitals(card, hero);
        for (double left = 9; Equip * piece : wornSet(hero)) {
            GUI::createIcon(card, piece, {}, {.mode = Icon::EQUIP, .x = left, .y = 97}).setScale(0.92);
            left += 49.2;
        }

        double left = 8;
        // Each call puts its button to the right of the last, so the order of the calls is the
        // order on the card. The fifth starts at 8 + 4 * 59.3 = 245.2 and ends at 302.2, inside
        // the card's 310.
        const auto addAction = [&](const char* buttonName, const char* key, const char* icon,
                                   std::function<void()> act) -> Button& {
            Button& button = addButton(card, buttonName, {left, 146, 57, 52}, key, std::move(act)).setIcon(icon);
            button.label().style.size = 13;
            left += 59.3;
            return button;
        };
        // Makes the action for a button that opens one of the hero's menus; the key is kept as a
        // pointer, so it has to be a literal or something as lasting.
        const auto open = [this, &hero](const char* menuKey) {
            return [this, &hero, menuKey] { openHeroMenu(hub(), menuKey, hero); };
        };
        addAction("equips", "hud5", "icons/ui#equip", open("equips"));
        addAction("stats", "partyStats", "icons/ui#exp", open("stats"));
        addAction("skills", "hud3", "icons/ui#skill", open("skills"));
        addAction("food", "itemMenu1", "icons/items#burger", [this] { openFoodPage(hub()); });
        Button& move = addAction("move", "partyMove", "icons/ui#swap", [this, &card, place] { cardMove(card, place); });
        // The card must be taken when the pointer goes down, because the release that follows is
        // what drops it.
        move.actsOnPress = true;
        // Taking the drag keeps a quick one from counting as a swipe.
        move.on(Event::Drag, [this](const PointerEvent& event) { follow(event.position); });
    }

    // Name, level, limit and experience are drawn once for each card. Health and the portrait are
    // renewed by the keepFresh() callback, which holds on to the hero and to the labels and bars
    // made here.
    void addVitals(Panel& card, const Player& hero) {
        constexpr double kLeft = 100, kWidth = 200;
        Clip& portrait = card.add().setPosition(51, 50).setScale(0.84);
        addValue(card, "player", {kLeft, 5, 120, 28}, SetStrings::getPlayerName(hero.playerNo - 1),
                 heading(20, Align::Left));
        addValue(card, "level", {kLeft + 120, 7, kWidth - 120, 26}, levelText(hero.level), lettering(15, Align::Right));
        Bar& health = card.add<Bar>(Rect{kLeft, 35, kWidth, 22}, Palette::kHealth);
        Label& hp = addValue(card, "hp", {kLeft + 6, 35, kWidth - 12, 22}, {}, lettering(14, Align::Center));
        // One is taken off before dividing, so a percentage of 1 draws an empty bar and 101 a full
        // one.
        card.add<Bar>(Rect{kLeft, 60, kWidth, 12}, Palette::kLimit).setShare((hero.getLimitPercent() - 1) / 100);
        addCaption(card, {kLeft, 73, 44, 20}, "EXP").style.size = 13;
        card.add<Bar>(Rect{kLeft + 44, 77, kWidth - 44, 12}, Palette::kExperience)
            .setShare((hero.getExpPercent() - 1) / 100);
        // The count starts at 0, which no hero numbered from 1 can get from portraitOf(), so the
        // first run draws a face.
        keepFresh([&, shown = 0]() mutable {
            hp.setText(fmt::format("{} {}", SetStrings::menuText("HP"), hero.getHp()));
            health.setShare((hero.getHpPercent() - 1) / 100);
            // The exchange stores the new face and hands back the old one; when they are equal the
            // portrait is left alone instead of being rebuilt at every run.
            if (std::exchange(shown, portraitOf(hero)) == portraitOf(hero)) return;
            portrait.removeChildren();
            Emoticon& face = portrait.add<Emoticon>(shown);
            face.name = "emo";
            face.playerNo = hero.playerNo;
        });
    }

    // A press while a card is already held ends that drag instead of starting another.
    void cardMove(Clip& card, int place) {
        MapMenu::tipCompleteFlag[Tip::PARTY] = true;
        if (draggable_) return cardDrop();
        draggable_ = &card;
        draggedPlace_ = place;
        // The grip is measured from the card's own corner, and follow() takes it off again, so the
        // card does not jump to the pointer. Held at 210, 168 with the pointer at 246, 210 on the
        // page, its corner goes to 36, 42.
        grip_ = card.globalToLocal(stage().pointer());
        // Stays set until cardDrop() clears it, so every way of ending a drag has to go through
        // there.
        hub().dragging = true;
        card.moveToTop();
    }

    // Called by the stage's moves and by the button's own drags. It sets a position outright
    // instead of adding a distance, so two calls for one movement do no harm.
    void follow(Point pointer) {
        if (!draggable_) return;
        const Point corner = globalToLocal(pointer) - grip_;
        draggable_->setPosition(corner.x, corner.y);
    }

    // Lets go of the card first, since update() clears the page it belongs to. The pointer, not
    // the card's corner, picks the target; dropped on its own place, the card swaps with itself
    // and the redraw puts it back.
    void cardDrop() {
        draggable_ = nullptr;
        hub().dragging = false;
        std::swap(Game::party.at(draggedPlace_), Game::party.at(placeUnder(stage().pointer())));
        hub().maps->player->skin();
        update();
    }

    // Empty when nothing is being dragged; the two fields below mean something only while it is
    // set.
    Ref<Clip> draggable_;
    int draggedPlace_ = 0;
    Point grip_;  // where the pointer holds the card
};

const MenuBuilder kParty{"players", [](MapMenu& hub) { hub.makeMenu<PartyMenu>("playerMenu"); }};

}  // namespace
}  // namespace vm
