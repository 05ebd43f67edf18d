#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "art/pictures.h"
#include "battle_screen/backgrounds.h"
#include "front_end/save/cloud_saving.h"
#include "front_end/save/save_slots.h"
#include "front_end/screens/place_preview.h"
#include "front_end/screens/save_menu.h"
#include "runtime/pen.h"
#include "runtime/stage.h"
#include "shell/options.h"
#include "shell/sfx.h"
#include "text/set_strings.h"
#include "widgets/gui.h"

namespace vm {
namespace {

constexpr double kCardWidth = 224, kCardHeight = 174;
// The slot's name has a strip of its own above the picture, so that neither hides the other.
constexpr Rect kNameStrip{12, 4, kCardWidth - 24, 26};
constexpr Rect kView{7, 34, kCardWidth - 14, 78};

// The scenery that stands for an area, by its number; the harbour's is the title's own.
PicturePtr sceneryOf(int area) {
    using namespace Backgrounds;
    static const std::map<int, Id> kSceneries{{3, JUNGLE},        {4, GALLERY},          {5, ICE_CAVE},
                                              {6, WASTELAND},     {7, FORTRESS_WALL},    {8, GREENWOOD_VILLAGE},
                                              {9, GREEN_WOODS},   {10, JUNGLE_HEIGHTS},  {11, PINE_PIER},
                                              {12, SNOW},         {13, REDPINE_TOWN},    {14, RAPTURE},
                                              {15, LAVA_LAKE},    {16, DARK_BASEMENT_1}, {17, OTHER_WORLD},
                                              {18, GLITCH_WOODS}, {19, FIRE_CAVE},       {20, MINESHAFT},
                                              {21, ZOMBIE_CAVE},  {22, CRYSTAL_CAVERNS}, {23, TEMPLE_OF_RUIN},
                                              {25, GLITCH_BOSS},  {26, RAPTURE_SPACE},   {30, NEW_ISLANDS},
                                              {31, QTX1_SLIMES},  {32, BATTLE_ARENA},    {33, LIBRARY}};
    const auto found = kSceneries.find(area);
    const PicturePtr own = found == kSceneries.end() ? nullptr : findPicture(pictureName(found->second));
    return own ? own : picture("title/coast");
}

// A picture in the card's rounded window.
PicturePtr framedView(const std::string& key, std::function<void(Pen&)> paint) {
    return paintedPicture(key, kView, [paint = std::move(paint)](Pen& pen) {
        pen.save().roundedRect(kView, 6).clip();
        paint(pen);
        pen.restore();
    });
}

// Where the game was saved: the screen itself, or failing that the scenery of its area.
PicturePtr placePicture(const SavedGame& game) {
    const int map = game.world.position.mapNo;
    if (PicturePtr place = placePreview(map, kView))
        return framedView(fmt::format("card of map {}", map), [place](Pen& pen) { pen.draw(*place); });
    return framedView(fmt::format("area {}", game.area), [area = game.area](Pen& pen) {
        const double scale = kView.width / kStageWidth;
        const double top = kView.center().y - kStageHeight * scale / 2;
        pen.draw(*sceneryOf(area), Matrix::translation(kView.x, top) * Matrix::scaling(scale, scale));
    });
}

// The first painting of a card's picture takes tens of milliseconds, so a page of full slots shows one more of them
// each frame rather than stalling a single frame on all eight.
class StaggeredPicture : public Clip {
public:
    explicit StaggeredPicture(PicturePtr shown) : Clip(std::move(shown)) {}

protected:
    void draw(DrawList& list, const DrawState& state) const override {
        // Not on the page's own first frame either, which paints the rest of it.
        static long long lastShownAt = -1;
        const long long now = stage().ticks();
        if (!shown_) {
            if (!firstDrawnAt_) firstDrawnAt_ = now;
            if (*firstDrawnAt_ == now || lastShownAt == now) return;
            lastShownAt = now;
            shown_ = true;
        }
        Clip::draw(list, state);
    }

private:
    mutable std::optional<long long> firstDrawnAt_;
    mutable bool shown_ = false;
};

void addFigure(Clip& card, double y, std::string captionKey, std::string figure) {
    addLabel(card, {12, y, 84, 24}, std::move(captionKey), lettering(15, Align::Left, Palette::kMuted)).wordWrap =
        false;
    addText(card, {96, y, 74, 24}, std::move(figure), lettering(17)).wordWrap = false;
}

void addPreview(Clip& card, const SavedGame& game) {
    card.add<StaggeredPicture>(placePicture(game)).name = "place";
    addFigure(card, 116, "save9", GUI::formatTime(game.gameStats[SavedGame::kPlayTime]));
    addFigure(card, 140, "save10", std::to_string(game.heroes[0].level));
    if (game.questNo != 1) {
        addLabel(card, {kNameStrip.center().x, kNameStrip.y + 2, kNameStrip.width / 2, kNameStrip.height - 4},
                 "newgameplus", heading(15, Align::Right))
            .name = "newGamePlus";
    }

    double x = kView.x + 18;
    for (std::size_t mode = 0; mode < game.customModes.size(); ++mode) {
        const std::string mark = fmt::format("title/icons#{}", Options::kCustomModes[mode].key);
        if (game.customModes[mode] && findPicture(mark)) {
            addSprite(card, mark, {std::exchange(x, x + 26), kView.bottom() - 17}, 26);
        }
    }
}

}  // namespace

SlotScreen::SlotScreen() : Panel(kPagePanel), cards_(&add()) {}

Rect SlotScreen::cardBox(int slot) {
    return {20 + (slot - 1) % 4 * (kCardWidth + 8), 48 + (slot - 1) / 4 * (kCardHeight + 6), kCardWidth, kCardHeight};
}

Point SlotScreen::dialogCentre(int slot) {
    const Point centre = cardBox(slot).center();
    return {std::clamp(centre.x, 185.0, kPagePanel.width - 185), centre.y};
}

void SlotScreen::showCards(int justSaved) {
    cards_->removeChildren();
    for (int slot = 1; slot <= SaveSlots::kCount; ++slot) addCard(slot, slot == justSaved);
}

void SlotScreen::addCard(int slot, bool justSaved) {
    const Rect box = cardBox(slot);
    const SavedGame* game = SaveSlots::at(slot);
    Button& card = addButton(*cards_, fmt::format("slot{}", slot), box, {}, [this, slot] { selectFile(slot); });
    card.setEnabled(offers(slot));

    // Beside the button rather than on it, so that a card that cannot be chosen can still be read.
    Clip& face = cards_->add().setPosition(box.x, box.y);
    face.name = fmt::format("face{}", slot);
    if (game) {
        addPreview(face, *game);
    } else {
        const bool damaged = SaveSlots::isDamaged(slot);
        addLabel(face, {10, 66, kCardWidth - 20, 40}, damaged ? "saveDamaged" : "save8",
                 lettering(22, Align::Center, damaged ? Palette::kBad : Palette::kMuted));
    }
    const bool autosave = slot == SaveSlots::kAutosave;
    const std::string title =
        autosave ? SetStrings::menuText("save11") : SetStrings::menuText("save12") + std::to_string(slot);
    // Beside the new-game-plus mark it takes only the strip's first half.
    Rect strip = kNameStrip;
    if (game && game->questNo != 1) strip.width /= 2;
    Label& name = addText(face, strip, title, lettering(19));
    name.name = "slotName";
    name.wordWrap = false;
    if (game && !autosave) {
        addIconButton(face, fmt::format("delete{}", slot), {kCardWidth - 50, 121, 42, 42}, "title/icons#bin",
                      [this, slot] { selectDelete(slot); });
    }
    // The alert is soon gone; the card it spoke of keeps a gold edge while the page is open.
    if (justSaved) face.add<Panel>(Rect{0, 0, kCardWidth, kCardHeight}, Surface::Highlight).name = "justSaved";
}

void SlotScreen::selectDelete(int slot) {
    addQuestion(*this, dialogCentre(slot), "save6", [this, slot] {
        if (SaveSlots::erase(slot)) {
            CloudSaving::slotDeleted(slot);
            showCards();
            slotDeleted(slot);
        } else {
            refuse("saveFailed");
        }
        return true;
    });
}

void SlotScreen::refuse(const std::string& key) {
    SFX::playSound("nope");
    addNotice(*this, kPagePanel.center(), key);
}

}  // namespace vm
