/*
 * Composes portraits for dialogue and round faces for the party from hero art, NPC art, registered
 * painters or stock drawings. Setting up and painting are apart: callers change the fields first,
 * and the art is built at the first draw and kept in the clip. Party faces go further and share
 * their pictures through a small store keyed by what affects the look, so a picture asked for
 * ahead of a screen can be found again when that screen draws.
 */
#include "widgets/emoticon.h"

#include <algorithm>
#include <deque>
#include <map>

#include <fmt/format.h>

#include "art/held_pixels.h"
#include "art/pictures.h"
#include "battle/foe.h"
#include "battle/graphic_controller.h"
#include "battle/players.h"
#include "clips/heroes/outfit.h"
#include "overworld/npcs/npc.h"
#include "runtime/pen.h"
#include "runtime/picture.h"
#include "runtime/random.h"
#include "shell/flags.h"
#include "shell/options.h"
#include "widgets/label.h"
#include "widgets/record_art.h"
#include "widgets/skin.h"

namespace vm {
namespace {

constexpr int kHeroPortraits = 5 * Emoticon::kFacesPerHero;
// Fifteen numbers, three moods for each of five heroes.
constexpr int kFirstDouble = 169, kLastDouble = 183;
constexpr int kCalm = 1, kSmug = 6, kDeadpan = 15, kFurious = 26, kHurtFace = 27, kDizzy = 29;
constexpr Rect kBox{-50, -50, 100, 100};

// Behind each hero's face; the first is for everyone else.
constexpr std::array<Color, 6> kBackdrops{0x8f86b8, 0x8fd3d0, 0xc9b2f0, 0xd9b98a, 0xa9d68f, 0x9cc4f2};

// The map is a local static so that it exists whenever the first `PortraitArt` registers, even one
// built during the static initialization of another source file.
std::map<int, std::function<Ref<Clip>(const Emoticon&)>>& portraitPainters() {
    static std::map<int, std::function<Ref<Clip>(const Emoticon&)>> byNumber;
    return byNumber;
}

int arcadeFace() {
    switch (Flags::battleEvent) {
        case Flags::ROBO: return 192;
        case Flags::SNEK:
        case Flags::GLOB: return 193;
        case Flags::BOSH:
        case Flags::TOTOM:
        case Flags::CHAIR: return 194;
        case Flags::GUOYE: return 195;
        case Flags::PHOENIX:
        case Flags::TREAGURE: return 196;
        case Flags::MAW: return 197;
        default: return 1;
    }
}

// A face on its backdrop inside a gold rim, as one picture: the rim cuts the face off without a mask in every frame.
PicturePtr rimmedPicture(const Ref<Clip>& face, Color backdrop, double radius, double rim) {
    const PicturePtr sitter = face ? [&] {
        const Ref<Clip> holder = make<Clip>();
        holder->addChild(face);
        return holder->snapshot();
    }() : nullptr;
    // The wider stroke reaches 1.1 rims beyond the box, so the bounds grow by 1.5: a rim of 2.2
    // needs 2.42 units and gets 3.3.
    return paintedPicture(kBox.grown(rim * 1.5), [=](Pen& pen) {
        pen.roundedRect(kBox, radius)
            .fill(Paint::radial({-10, -15}, 80, {{0, backdrop.mixed(0xffffff, 0.35)}, {1, backdrop.mixed(kInk, 0.3)}}));
        // The clip has to end before the strokes, or it would cut away their outer halves.
        if (sitter) pen.save().roundedRect(kBox, radius).clip().draw(*sitter).restore();
        pen.roundedRect(kBox, radius).stroke(kInk, rim * 2.2).stroke(Color(0xe8c47c), rim);
    });
}

Ref<Clip> inRim(const Ref<Clip>& face, Color backdrop, double radius, double rim) {
    return make<Clip>(rimmedPicture(face, backdrop, radius, rim));
}

// What a party face shows: a face is painted again only when one of these differs.
struct PartyFaceLook {
    int playerNo, face;
    bool absent, flashes;
    double size;
    Outfit outfit;
    // Equality covers the fields above, so anything new that `picture` paints by needs a field
    // here, or two looks would share one picture.
    bool operator==(const PartyFaceLook&) const = default;
};

// The party's faces stand in the battle's bars, the menus and the rewards, and each of those makes its own: kept
// here, the same few are painted once rather than in the first frame of every battle, where the figure behind each
// face was the dearest thing drawn.
PicturePtr keptPartyFace(const PartyFaceLook& look, const std::function<PicturePtr()>& paint) {
    constexpr std::size_t kKept = 24;
    static std::deque<std::pair<PartyFaceLook, PicturePtr>> kept;
    const auto found = std::ranges::find(kept, look, &std::pair<PartyFaceLook, PicturePtr>::first);
    if (found != kept.end()) return found->second;
    // The picture painted first goes first; finding a look again does not move it back in the
    // queue.
    if (kept.size() == kKept) kept.pop_front();
    const PicturePtr painted = kept.emplace_back(look, paint()).second;
    holdPixels(painted);
    return painted;
}

}  // namespace

PortraitArt::PortraitArt(int number, std::function<Ref<Clip>(const Emoticon&)> paint) {
    portraitPainters()[number] = std::move(paint);
}

Ref<Emoticon> Emoticon::makeEmoticon(int index, int skin, int skinDamage) {
    if (index < 0) throw Fault(fmt::format("there is no portrait {}", index + 1));
    // Index 149 gives portrait 150, the last hero face; index 150 would give 151 and is turned
    // into 152.
    const Ref<Emoticon> portrait = make<Emoticon>(index == kHeroPortraits ? kNpcPortrait : index + 1);
    if (skin != 0) portrait->skin = skin;
    if (skinDamage != 0) portrait->skinDamage = skinDamage;
    portrait->checkMouth();
    return portrait;
}

Emoticon::Emoticon(int portrait) : number(portrait) {
    name = "portrait";
    mouseEnabled = mouseChildren = false;
    if (number <= kHeroPortraits) playerNo = (number - 1) / kFacesPerHero + 1;
    zombieMode = number >= kFirstDouble && number <= kLastDouble;
}

// Reads the equipment as it is at this moment, so it has to run again after a change of gear. The
// closed helmets count for hero 3 alone.
void Emoticon::checkMouth() {
    if (playerNo < 1 || playerNo > 5) return;
    constexpr int kSurgicalMask = 19, kMoustache = 33;
    constexpr std::array kClosedHelmets{5, 6, 8, 11, 15};
    hideMouth = Players::hasItem(kSurgicalMask, playerNo) || Players::hasItem(kMoustache, playerNo) ||
                (playerNo == 3 && std::ranges::count(kClosedHelmets, Players::P3equips[1]) > 0);
}

TextStyle Emoticon::nameLettering() {
    return heading(15);
}

void Emoticon::skinNPC(const NPC& speaker) {
    // Only the address is kept, so the speaker has to outlive this portrait.
    npc_ = &speaker;
    face_.reset();
    removeChildren();
    if (speaker.name.empty()) return;
    // As wide as the frame, so that a long name is drawn smaller rather than out over the box's edge. It sits on a
    // plate of its own, or the frame's line would run through the gaps between its words.
    constexpr Rect kCaption = kNameCaption;
    // The plate is added before the caption to lie beneath it, but gets its picture last, because
    // its width depends on the measured text.
    Clip& plate = add();
    Label& caption = addText(*this, kCaption, speaker.name, nameLettering());
    caption.name = "namebox";
    caption.wordWrap = false;
    const double halfWidth = std::min(caption.textWidth(), kCaption.width) / 2 + 6;
    const Rect box{-halfWidth, kCaption.y + 2, 2 * halfWidth, kCaption.height - 4};
    const Skin& skin = currentSkin();
    plate.picture = paintedPicture(
        box, [box, &skin](Pen& pen) { pen.roundedRect(box, box.height / 2).fill(skin.well).stroke(skin.trim, 1.5); });
}

int Emoticon::variant() const {
    switch (number) {
        case 163: return skin == 5 ? 2 : skin == 6 ? 3 : 1;
        case 166: return skin == 2 || skin == 3 ? skin : 1;
        case 191: return arcadeFace();
        default: return 1;
    }
}

// The order decides who wins: hero numbers first, then a sitter given by `skinNPC`, then a
// registered painter, then the doubles, and last the stock drawing. Number 62 is face 2 of hero 3.
Ref<Clip> Emoticon::paint() const {
    if (number <= kHeroPortraits)
        return heroFaceArt((number - 1) / kFacesPerHero + 1, (number - 1) % kFacesPerHero + 1);
    if (npc_) return npcFaceArt(*npc_);
    if (const auto found = portraitPainters().find(number); found != portraitPainters().end())
        return found->second(*this);
    if (zombieMode) {
        // Number 173 is 4 past the first double: hero 4 / 3 + 1 = 2, mood 4 % 3 = 1, the smug one.
        constexpr std::array kMoods{kDeadpan, kSmug, kFurious};
        return heroFaceArt((number - kFirstDouble) / 3 + 1, kMoods.at((number - kFirstDouble) % 3), true);
    }
    return make<Clip>(findPicture(fmt::format("portraits#portrait{}", number),
                                  {fmt::format("variant{}", variant()), fmt::format("damage{}", skinDamage)}));
}

void Emoticon::draw(DrawList& list, const DrawState& state) const {
    // An empty optional means not painted yet; a null clip inside it means there is nothing to
    // show, and is kept so that it is not sought again every frame.
    if (!face_) {
        const int hero = number <= kHeroPortraits ? (number - 1) / kFacesPerHero + 1 : 0;
        face_ = framed ? inRim(paint(), kBackdrops.at(hero), 13, 2.2) : paint();
    }
    if (*face_) (*face_)->render(list, state);
}

PartyFace::PartyFace(double size) : size_(size) {}

void PartyFace::update(int playerNo) {
    constexpr std::array kBadGlitchChance{0.0, 0.08, 0.0, 0.15, 0.12, 0.10};
    const auto before = std::tuple(playerNo_, face_, absent_, worn_);
    const Ptr<Player> hero = Players::byNumber(playerNo);
    playerNo_ = hero ? playerNo : 0;
    if (hero) {
        absent_ = !hero->inParty();
        worn_ = Players::equips.at(playerNo);
        face_ = hero->dead ? kDown : hero->getHpPercent() < 50 ? kHurt : kWell;
        if (Flags::GLITCHINESS_2.quantity != 0 && playerNo != 2) {
            // The lot is drawn at each update and replaces the state of health; for hero 3 a
            // number below 0.15 turns the face bad.
            face_ = looksRandom().real() < kBadGlitchChance.at(playerNo) ? kBadlyGlitched : kGlitched;
        }
    }
    // The clip is dropped only for a real change, so an update that finds the same state costs no
    // repainting.
    if (before != std::tuple(playerNo_, face_, absent_, worn_)) art_.reset();
}

PicturePtr PartyFace::picture() const {
    const PartyFaceLook look{playerNo_, face_, absent_, Options::showFlashes, size_, outfitOf(playerNo_)};
    return keptPartyFace(look, [this] {
        constexpr std::array kExpressions{kCalm, kHurtFace, kDizzy, kDeadpan, kFurious};
        const Ref<Clip> head = make<Clip>();
        if (const Ref<Clip> art = heroFaceArt(playerNo_, absent_ ? kCalm : kExpressions.at(face_ - 1)))
            head->addChild(art);
        head->setScale(1.08);
        if (face_ == kDown) head->color = ColorTransform::tint(0x4a4460, 0.45);
        if (face_ >= kGlitched) head->color = {-1, 1, -1, 255, 0, 255};
        if (face_ == kBadlyGlitched) head->scaleY = -head->scaleY;
        if (absent_) head->color = ColorTransform::tint(0x2a2140);
        // Divided by the size because the picture is scaled by size / 106 when drawn: the rim
        // comes out about 1.4 wide at 24 as at 48.
        return rimmedPicture(head, absent_ || face_ == kDown ? Color(0x5a5478) : kBackdrops.at(playerNo_), 50,
                             150 / size_);
    });
}

PicturePtr PartyFace::pictureOf(int playerNo, double size) {
    // A glitched face is drawn by lot each time it is shown, and one drawn ahead would take the lot out of turn.
    if (Flags::GLITCHINESS_2.quantity != 0) return nullptr;
    // A throwaway face goes through the same `update` and `picture`, so the result is the very
    // picture that a later face of this look finds, as long as the store keeps it.
    const Ref<PartyFace> face = make<PartyFace>(size);
    face->update(playerNo);
    return face->playerNo_ == 0 ? nullptr : face->picture();
}

void PartyFace::draw(DrawList& list, const DrawState& state) const {
    if (playerNo_ == 0) return;
    if (!art_) {
        art_ = make<Clip>(picture());
        (*art_)->setScale(pictureScale(size_));
    }
    (*art_)->render(list, state);
}

}  // namespace vm
