/*
 * Draws a person from separate pieces and keeps the assembled result in dressed_. That cache
 * depends on parts_, gear_ and the view in look.tags[0]; a method that changes one of them on a
 * finished figure resets it, and lookWith() rebuilds it on the next request. Heroes get a second
 * layer, where wearGear() swaps pieces for those of their outfit. A separate function supplies the
 * cropped portrait of an NPC.
 */
#include "overworld/npcs/map_figure.h"

#include <algorithm>

#include "battle/players.h"
#include "clips/heroes/gear_art.h"
#include "overworld/npcs/figure_parts.h"
#include "runtime/random.h"
#include "shell/debug.h"
#include "shell/flags.h"
#include "widgets/record_art.h"

namespace vm {

namespace {

constexpr char kRig[] = "map/person";

const FigureLook& heroLook(int heroNumber) {
    return appearanceOf("hero" + std::to_string(heroNumber)).look;
}

}  // namespace

MapFigure::MapFigure(const FigureLook& parts) : Figure(kRig, {{"front"}}), parts_(parts) {
    visible = !Debug::mappingMode2;
    act(STAND);
    // Neighbours should not breathe in step.
    gotoAndPlay(1 + looksRandom().below(50));
}

Ref<MapFigure> MapFigure::ofHero(int heroNumber) {
    const Ref<MapFigure> figure = make<MapFigure>(heroLook(heroNumber));
    figure->dressAsHero(heroNumber);
    return figure;
}

void MapFigure::dressAsHero(int heroNumber) {
    parts_ = heroLook(heroNumber);
    Players::byNumber(heroNumber)->setEquipGraphics();
    gear_ = outfitOf(heroNumber);
    dressed_.reset();
}

// Dressing replaces the whole look, face included, so the face for his health must be set after
// it.
void MapFigure::dressAs(const Player& hero) {
    dressAsHero(hero.playerNo);
    showHealthOf(hero);
}

void MapFigure::showHealthOf(const Player& hero) {
    constexpr std::string_view kFaces[] = {"hurt", "weary", "worried"};
    // At 50 percent this gives 2, "worried". Full health gives 100 / 25 = 4, which is clamped to 3
    // and means the hero's own face.
    const int quarter = std::clamp(toInt(hero.getHpPercent() / 25), 0, 3);
    const int face = quarter == 3 ? heroLook(hero.playerNo)[NPC::FACE] : faceNumber(kFaces[quarter]);
    if (std::exchange(parts_[NPC::FACE], face) != face) dressed_.reset();
}

void MapFigure::face(Dir dir) {
    const std::string view = dir == Dir::UP ? "back" : dir == Dir::LEFT || dir == Dir::RIGHT ? "side" : "front";
    // Left is the side view mirrored. Taking the absolute value first keeps the size set by
    // setScale() and stops repeated turns from flipping the figure back.
    scaleX = dir == Dir::LEFT ? -std::abs(scaleX) : std::abs(scaleX);
    if (std::exchange(look.tags[0], view) != view) dressed_.reset();
}

void MapFigure::act(Action action) {
    constexpr const char* kPoses[] = {"stand", "walk", "slide", "reach", "cheer"};
    // The order of Action matters twice: it indexes kPoses, and REACH and what follows it start
    // afresh on each call.
    if (std::exchange(action_, action) != action || action >= REACH) play(kPoses[action]);
}

Look MapFigure::lookWith(const Tags&) const {
    if (!dressed_) {
        dressed_ = piecesOf(parts_, look.tags[0]);
        if (gear_) wearGear(*dressed_);
        if (!gear_ && Flags::GLITCHINESS.quantity != 0)
            dressed_->pieces.push_back({"glitch", vm::picture("map/figure/faces#glitched")});
    }
    return *dressed_;
}

// A hero wears the very drawings that he wears in battle.
void MapFigure::wearGear(Look& dressed) const {
    const auto takeOff = [&](std::string_view slot) {
        std::erase_if(dressed.pieces, [slot](const Piece& piece) { return piece.slot == slot; });
    };
    // A part for which the gear has no picture keeps the person's own piece. Otherwise the old
    // piece goes first, since push_back() would only add a second one.
    for (const std::string part : {"torso", "sleeve", "cuff", "leg", "cape"}) {
        PicturePtr piece = gearPicture("armor", gear_->armor, part == "torso" ? "" : "-" + part, look.tags[0]);
        if (!piece) continue;
        takeOff(part);
        if (part == "torso") takeOff("trim");
        dressed.pieces.push_back({part, std::move(piece)});
    }
    const bool maskFromBehind = gear_->mouthCovered && look.tags[0] == "back";
    if (PicturePtr hat = maskFromBehind ? nullptr : gearPicture("hats", gear_->hat, {}, look.tags[0])) {
        dressed.pieces.push_back({"gear-hat", std::move(hat)});
    }
}

namespace {

Ref<Clip> drawFace(const NPC& npc) {
    constexpr double kScale = 1.45;
    const Ref<Clip> frame = make<Clip>();
    // At scale 1.45 the 76 high figure measures about 110. With the feet at 66 the head ends near
    // -44, inside the box, and the legs below 50 are cut off.
    frame->clipBox = Rect{-50, -50, 100, 100};
    MapFigure& figure = frame->add<MapFigure>(npc.skin);
    figure.setScale(kScale).setPosition(-2, 66);
    figure.face(Dir::RIGHT);
    figure.hold("stand");
    figure.withShadow = false;
    return frame;
}

const bool kDrawsFaces = (npcFaceArtist = drawFace, true);

}  // namespace

}  // namespace vm
