// The album of trading cards, what they add up to, and one of them held up close.
#include <sstream>

#include <fmt/format.h>

#include "items/cards.h"
#include "menus/framed_page.h"
#include "menus/goal_pages.h"
#include "menus/icon_grid.h"
#include "runtime/pen.h"
#include "text/set_strings.h"
#include "widgets/key_icons.h"

namespace vm {
namespace {

constexpr Rect kAlbum{16, 16, 640, 314}, kView{664, 16, 296, 376};
// The card is laid out around its own centre, so it can be placed by its middle and widens evenly
// to both sides when it is turned up.
constexpr Rect kCardBox{-126, -180, 252, 360}, kWindow{-96, -140, 192, 192};
constexpr Color kPaper{0xfff3d6};

// By Element::ELEMENTS.
constexpr std::array<Color, 10> kCardColors{0xd9532f, 0xd9a521, 0x5aaed6, 0x9a6b3c, 0x58b394,
                                            0x3a6fc4, 0x6aa032, 0x77737f, 0xd6b25e, 0x5d3b8c};

// By Card::Effect.
constexpr std::array kPerkIcons{"icons/ui#sp", "icons/ui#summon", "icons/ui#gold", "icons/ui#caught"};

const std::string& cardText(const std::string& key) {
    return SetStrings::getString("cards", key);
}

PicturePtr cardStock(Element element) {
    // The colours start with the first real element, so index 1 takes entry 0. Any other element
    // gets a fixed colour and must not reach the table, where at() would throw.
    const Color color = element.isReal() ? kCardColors.at(element.index() - 1) : Color(0xa8707e);
    // The colour is captured by value, so the painting does not depend on this call's variables.
    return paintedPicture(kCardBox.grown(3), [color](Pen& pen) {
        const Paint face = Paint::linear({0, kCardBox.y}, {0, kCardBox.bottom()},
                                         {{0, color.mixed(Palette::kWhite, 0.15)}, {1, color.mixed(kInk, 0.35)}});
        // Later shapes cover earlier ones: first the body, then the thin inner line, then the
        // window for the picture and the panel for the text.
        pen.roundedRect(kCardBox, 14).fill(face).stroke(kInk, 3);
        pen.roundedRect(kCardBox.grown(-6), 9).stroke(kPaper.withAlpha(0.7), 1.5);
        pen.roundedRect(kWindow.grown(3), 12).fill(kPaper).stroke(kInk, 2);
        pen.roundedRect({-113, 74, 226, 93}, 7).fill(kPaper).stroke(kInk, 2);
    });
}

Ref<Clip> cardFace(const Card& card) {
    const Ref<Clip> face = make<Clip>(cardStock(card.element));
    face->name = "cardDisplay";
    addValue(*face, "title", {-112, -172, 224, 28}, card.name, lettering(19, Align::Center));
    addSprite(*face, "cards#" + card.key, kWindow.center(), 48).setScale(kWindow.width / 100);
    if (card.element.isReal()) addSprite(*face, iconOf(card.element), {-100, -128}, 36);
    // The text key is built from the power, so power 2 reads "lvl2"; a new power needs a matching
    // entry in the cards strings.
    addValue(*face, "rarity", {-110, 55, 220, 19}, cardText(fmt::format("lvl{}", card.power)),
             lettering(14, Align::Center, Palette::kGold));
    addText(*face, {-106, 78, 212, 53}, card.description, prose(13.5, Align::Center, kInk)).style.verticalAlign =
        VerticalAlign::Middle;
    // The effect's number is the place in kPerkIcons, so the order of both must agree; an effect
    // past the fourth icon would make at() throw.
    addSprite(*face, kPerkIcons.at(static_cast<int>(card.effect)), {-92, 148}, 28);
    Label& perk = addText(*face, {-74, 131, 182, 34}, cardText(fmt::format("{}{}", card.effectKey(), card.power)),
                          prose(14, Align::Left, 0x8a3b12));
    perk.name = "perk";
    perk.style.verticalAlign = VerticalAlign::Middle;
    return face;
}

// The album is built once, in the constructor. After that a click changes nothing but the children
// of view_, the well on the right.
class CardMenu : public FramedPage {
public:
    CardMenu() {
        // Called ahead of addTotals(), which shows the count and boosts kept in Cards.
        Cards::calculatePerks();
        clear();
        IconGrid& grid =
            add<IconGrid>(Point{kAlbum.x, kAlbum.y}, 10, 5, 1.14, 3.5).widen({kAlbum.width, kAlbum.height});
        for (Card* card : Cards::ALL_CARDS) {
            // A card the player lacks goes through skip(), and no click handler is made for it, so
            // showCard() is reached for held cards alone.
            if (card->quantity > 0) {
                grid.put(card, [this, card] { showCard(*card); },
                         {.mode = Icon::CARD, .badge = "", .tooltip = TooltipKind::CARD});
            } else {
                grid.skip();
            }
        }
        addTotals();
        view_ = &addWell(*this, kView);
        // This picture and hint fill the well until the first card is shown, which removes them.
        addSprite(*view_, "menus/marks#cards", {kView.width / 2, 120}, 140);
        addText(*view_, {24, 214, kView.width - 48, 150}, cardText("info"), prose(16, Align::Center, Palette::kMuted));
    }

private:
    void addTotals() {
        // Five wells with gaps of 5 end flush with the album: the pitch is 645 / 5 = 129, and the
        // last well runs from 16 + 4 * 129 = 532 to 656.
        constexpr double kPitch = (kAlbum.width + 5) / 5;
        // The order must match the lines of the "totals1" text, since captions are paired with
        // totals by position.
        const std::string totals[] = {std::to_string(Cards::cardCount), fmt::format("{}%", Cards::goldBoost),
                                      fmt::format("{}%", Cards::powerBoost), std::to_string(Cards::spBoost),
                                      fmt::format("{}%", Cards::catchingBoost)};
        std::istringstream captions(cardText("totals1"));
        for (int place = 0; const std::string& total : totals) {
            // A fresh string in each pass, so that a total without a line of its own gets an empty
            // caption instead of repeating the last one.
            std::string caption;
            std::getline(captions, caption);
            Panel& well = addWell(*this, {kAlbum.x + place * kPitch, 336, kPitch - 5, 56});
            addValue(well, {}, {4, 4, kPitch - 13, 20}, caption, lettering(13, Align::Center, currentSkin().lightText));
            // place goes up here, after the well has been positioned with the old value: the first
            // well stands at place 0 and its field is named "total1".
            addValue(well, fmt::format("total{}", ++place), {4, 23, kPitch - 13, 29}, total, heading(21));
        }
    }

    void showCard(const Card& card) {
        // Stores the new card and compares the old one in a single step, so a second click on the
        // card already shown does not rebuild it or restart its animation.
        if (std::exchange(shown_, &card) == &card) return;
        const Ref<Clip> face = cardFace(card);
        view_->removeChildren();
        view_->addChild(face);
        face->setPosition(kView.width / 2, kView.height / 2);
        // The assignment comes first and squeezes the card to a twentieth of its width; the tween
        // then opens it to full width, as if it were being turned over.
        face->tween(face->scaleX = 0.05, 1, 7, Ease::backOut);
    }

    Ref<Clip> view_;
    // Null until a card is picked, so the first click is never taken for a repeat.
    const Card* shown_ = nullptr;
};

}  // namespace

void showCards(MapMenu& hub) {
    hub.makeMenu<CardMenu>("cardMenu");
}

}  // namespace vm
