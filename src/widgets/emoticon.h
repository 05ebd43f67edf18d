#pragma once

#include <array>
#include <functional>

#include "runtime/clip.h"
#include "runtime/text_engine.h"

namespace vm {

struct NPC;

// The face beside a spoken line, in a frame of 100 by 100 around its origin. Its fields may be set until it is first
// drawn. docs/content/portraits.md lists the numbers.
class Emoticon : public Clip {
public:
    static constexpr double kSize = 100;
    static constexpr int kFacesPerHero = 30;
    static constexpr int kNpcPortrait = 152;  // 151 is shown as this one too

    // `index` is the portrait's number less 1. A look value of 0 keeps the usual one.
    static Ref<Emoticon> makeEmoticon(int index, int skin = 0, int skinDamage = 0);

    explicit Emoticon(int number);

    const int number;
    int playerNo = 1;
    int skin = 1;
    int skinDamage = 1;
    bool hideMouth = false;
    bool zombieMode = false;  // the face of a hero's double
    bool framed = true;       // off: the face alone

    // Sets `hideMouth` by what the hero wears.
    void checkMouth();

    // Gives an NPC portrait its sitter, whose name is written under it, in this box and lettering.
    void skinNPC(const NPC& speaker);
    static constexpr Rect kNameCaption{-48, 38, 96, 22};
    static TextStyle nameLettering();

    // Which of its looks a boss's portrait shows: by its skin, by the first foe's, or by the battle being fought.
    int variant() const;

protected:
    void draw(DrawList& list, const DrawState& state) const override;

private:
    Ref<Clip> paint() const;

    const NPC* npc_ = nullptr;
    mutable std::optional<Ref<Clip>> face_;
};

// Gives a portrait above 152 its picture, in a box of 100 by 100 around the origin. Define one beside the speaker:
//     const PortraitArt kFace{160, [](const Emoticon& sitter) { return ...; }};
// Without one, the drawing "portraits#portrait<number>" is shown with the tags "variant<n>" and "damage<n>".
struct PortraitArt {
    PortraitArt(int number, std::function<Ref<Clip>(const Emoticon&)> paint);
};

// The round face of the party's bars and lists, `size` across around its origin: well, hurt or down.
class PartyFace : public Clip {
public:
    static constexpr int kWell = 1, kHurt = 2, kDown = 3, kGlitched = 4, kBadlyGlitched = 5;

    explicit PartyFace(double size = 48);

    // Shows hero 1 to 5 as he is now; nobody for 0, and a shadow for a hero who is not in the party.
    void update(int playerNo);

    int playerNo() const { return playerNo_; }
    int face() const { return face_; }

    // What a face of this size shows for hero 1 to 5 as he is now, to be painted ahead of the screen that shows it,
    // and the scale at which that picture is drawn. Null for nobody, and while faces glitch at random.
    static PicturePtr pictureOf(int playerNo, double size);
    static double pictureScale(double size) { return size / kPictureSize; }

protected:
    void draw(DrawList& list, const DrawState& state) const override;

private:
    static constexpr double kPictureSize = 106;

    PicturePtr picture() const;

    int playerNo_ = 0;
    int face_ = kWell;
    bool absent_ = false;
    double size_;
    std::array<int, 7> worn_{};
    mutable std::optional<Ref<Clip>> art_;
};

}  // namespace vm
