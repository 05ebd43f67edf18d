// `sheet heroes`: every piece of gear worn, its icon, and every action as a film strip. `--only` takes "gear",
// "variants", "flairs", "poses", "fallen", "icons", a hero ("Dravik") or one clip ("Dravikattack1"). `sheet portraits`:
// every face.
#include <fmt/format.h>

#include <set>
#include <tuple>

#include "battle/players.h"
#include "clips/clip_script.h"
#include "clips/heroes/hero_figure.h"
#include "harness/contact_sheet.h"
#include "harness/game_session.h"
#include "items/equips.h"
#include "items/items.h"
#include "registry.h"
#include "shell/options.h"
#include "widgets/record_art.h"

namespace vm::dev {
namespace {

// Both views reach far above the origin and a little below it, since the figure stands there: from
// -310, a height of 330 ends at 20. The action view is larger on every side, to leave room for
// movement.
constexpr Rect kStandingView{-155, -310, 320, 330};
constexpr Rect kActionView{-190, -350, 420, 380};

void addWearing(ContactSheet& sheet, const std::string& label, int hero, const Players::Appearance& looks) {
    const Ref<HeroFigure> figure = make<HeroFigure>(outfitOf(hero, looks));
    sheet.add(label, *figure, kStandingView);
}

// The hero in the first weapon, hat and armour of the lists, then in the second of each, and so on.
void drawWardrobe(Run& run, int hero) {
    const bool heroine = Hero::isHeroine(hero);
    // Heroes count from 1 and the weapon types from 0, in the same order: hero 1 takes the weapons
    // of type 0.
    const Equips::List weapons = Equips::ofType(static_cast<EquipType>(hero - 1));
    const Equips::List hats = heroine ? Equips::FEMALE_HATS : Equips::MALE_HATS;
    const Equips::List armor = heroine ? Equips::FEMALE_ARMOR : Equips::MALE_ARMOR;
    ContactSheet sheet({.cellWidth = 240, .cellHeight = 270, .columns = 8});
    addWearing(sheet, "own gear", hero, Players::equips[hero]);
    sheet.add("double", *make<HeroFigure>(hero, true), kStandingView);
    // The option is global and read by the drawing, so it is switched off for this one picture and
    // on again before the wardrobe follows.
    if (hero == Hero::WHISKETT) {
        Options::showWhiskettHat = false;
        addWearing(sheet, "own gear, hat hidden", hero, Players::equips[hero]);
        Options::showWhiskettHat = true;
    }
    // The weapon list sets the number of outfits. The lists of hats and armour must be at least as
    // long, and what they hold beyond that is not drawn here. The three 2s are the look of an
    // empty flair slot.
    for (std::size_t i = 0; i < weapons.size(); ++i) {
        addWearing(sheet, fmt::format("{} {} {}", weapons[i]->key, hats[i]->key, armor[i]->key), hero,
                   {weapons[i]->skin, hats[i]->skin, armor[i]->skin, 2, 2, 2});
    }
    run.count("pages", sheet.save(run.args.out / fmt::format("gear-{}", Hero::key(hero))));
}

// Each weapon, hat and armour of the wardrobe (as drawWardrobe pairs them) in the poses that move the figure most, so
// that a piece that clips, floats or sits in the wrong place shows.
void drawWardrobeInPoses(Run& run, int hero) {
    // Each pose comes with the share of its length at which it is held: 0.5 of a pose of 30 frames
    // is frame 15, and 1 is the last frame.
    constexpr std::array<std::pair<const char*, double>, 7> kPoses{{{"attack1", 0.5},
                                                                    {"magic1", 0.5},
                                                                    {"hit2", 0.3},
                                                                    {"defend", 0.5},
                                                                    {"cheer", 0.45},
                                                                    {"flee", 0.3},
                                                                    {"die", 1}}};
    const bool heroine = Hero::isHeroine(hero);
    const Equips::List weapons = Equips::ofType(static_cast<EquipType>(hero - 1));
    const Equips::List hats = heroine ? Equips::FEMALE_HATS : Equips::MALE_HATS;
    const Equips::List armor = heroine ? Equips::FEMALE_ARMOR : Equips::MALE_ARMOR;
    // Seven columns for seven poses give each outfit a row of its own, as long as the hero has
    // them all. A pose that is skipped for want of frames moves the rest along.
    ContactSheet sheet({.cellWidth = 200, .cellHeight = 180, .columns = 7, .rowsPerPage = 11});
    const auto addPoses = [&](HeroFigure& figure, const std::string& label) {
        for (const auto& [pose, share] : kPoses) {
            const int length = figure.poseLength(pose);
            if (length == 0) continue;
            // Frames start at 1, but a short pose can round down to 0: 0.3 of 3 frames is 0.9,
            // which the cast cuts to 0.
            const int frame = std::max(1, static_cast<int>(share * length));
            figure.hold(pose, frame);
            sheet.add(fmt::format("{} {} {}", label, pose, frame), figure, kActionView);
        }
    };
    addPoses(*make<HeroFigure>(hero, true), "double");
    for (std::size_t i = 0; i < weapons.size(); ++i) {
        addPoses(*make<HeroFigure>(outfitOf(hero, {weapons[i]->skin, hats[i]->skin, armor[i]->skin, 2, 2, 2})),
                 hats[i]->key);
    }
    run.count("pages", sheet.save(run.args.out / fmt::format("poses-{}", Hero::key(hero))));
}

// Every colour that a piece takes to go with the rest of the outfit, beside the piece in its own colour. The looks
// that call for each are found by trying every weapon, hat and armour together, with blood shown and hidden.
void drawVariants(Run& run, int hero) {
    const bool heroine = Hero::isHeroine(hero);
    const Equips::List weapons = Equips::ofType(static_cast<EquipType>(hero - 1));
    const Equips::List hats = heroine ? Equips::FEMALE_HATS : Equips::MALE_HATS;
    const Equips::List armor = heroine ? Equips::FEMALE_ARMOR : Equips::MALE_ARMOR;
    // The loops below change this global option, so its value is kept here and put back once they
    // are done.
    const bool blood = Options::blood;
    ContactSheet sheet({.cellWidth = 240, .cellHeight = 270, .columns = 8});
    // One entry for each slot, piece and dye already shown. The set holds views and not copies, so
    // the key and dye of a piece must refer to text that outlives its outfit.
    std::set<std::tuple<std::string_view, std::string_view, std::string_view>> seen;
    const auto addIfNew = [&](std::string_view slot, Worn Outfit::*worn, const Outfit& outfit) {
        const Worn& piece = outfit.*worn;
        // An empty dye means that the piece keeps its own colour, so there is no variant to show.
        // Otherwise the first outfit that calls for the dye is the one pictured, and later ones
        // are passed over.
        if (piece.dye.empty() || !seen.emplace(slot, piece.key, piece.dye).second) return;
        // The copy differs from the outfit in this one dye alone, so the two pictures can be
        // compared directly.
        Outfit plain = outfit;
        (plain.*worn).dye = {};
        const std::string blooded = Options::blood ? "" : " no blood";
        // Mireth's arrow shows only on the string.
        const auto wearing = [&](const Outfit& shown) {
            const Ref<HeroFigure> figure = make<HeroFigure>(shown);
            if (worn == &Outfit::sidePiece && hero == Hero::MIRETH) figure->hold("shoot1", 15);
            return figure;
        };
        sheet.add(fmt::format("{} {}", piece.key, blooded), *wearing(plain), kStandingView);
        // Pictures are added in pairs, plain and then dyed. An even number of columns keeps each
        // pair side by side in one row.
        sheet.add(fmt::format("{} {}{}", piece.key, piece.dye, blooded), *wearing(outfit), kStandingView);
    };
    // `seen` is not cleared between the two rounds, and blood is shown in the first. A dye
    // therefore appears with the "no blood" label only if no outfit called for it while blood was
    // shown.
    for (const bool shown : {true, false}) {
        Options::blood = shown;
        // Tries every combination: 10 weapons, 10 hats and 10 coats make 1000 outfits in each
        // round. Figures are built only for dyes not yet seen, so most outfits cost no drawing.
        for (const Equip* weapon : weapons) {
            for (std::size_t i = 0; i < hats.size(); ++i) {
                for (const Equip* coat : armor) {
                    const Outfit outfit = outfitOf(hero, {weapon->skin, hats[i]->skin, coat->skin, 2, 2, 2});
                    addIfNew("weapon", &Outfit::weapon, outfit);
                    addIfNew("side", &Outfit::sidePiece, outfit);
                    addIfNew("hat", &Outfit::hat, outfit);
                    addIfNew("armor", &Outfit::armor, outfit);
                }
            }
        }
    }
    Options::blood = blood;
    // Counts variants and not pictures, of which there are two for each.
    run.count("variants", static_cast<int>(seen.size()));
    run.count("pages", sheet.save(run.args.out / fmt::format("variants-{}", Hero::key(hero))));
}

// Each face that a fallen hero may wear, and each headstone; then the double, fallen and standing its ground.
void drawFallen(Run& run) {
    constexpr int kFaces = 20, kGraves = 9;
    ContactSheet sheet({.cellWidth = 200, .cellHeight = 150, .columns = 10, .rowsPerPage = 10});
    constexpr Rect kLyingView{-170, -150, 340, 170};
    for (const int hero : Hero::ALL) {
        const Ref<HeroFigure> figure = make<HeroFigure>(hero);
        const int length = figure->poseLength("die");
        for (int face = 1; face <= kFaces; ++face) {
            figure->deathFace = face;
            // Goes through the headstones again and again while the faces count up: faces 1 to 9
            // get graves 1 to 9, face 10 gets grave 1 again, and face 20 gets grave 2.
            figure->grave = 1 + (face - 1) % kGraves;
            // The last frame of the pose shows the hero lying. Face and grave are set before it is
            // held and drawn.
            figure->hold("die", length);
            sheet.add(fmt::format("{} face {} grave {}", Hero::key(hero), face, figure->grave), *figure, kLyingView);
        }
    }
    run.count("pages", sheet.save(run.args.out / "gear-fallen"));
}

// Every flair on every hero, three at a time, and then on the hero's double, who copies only a few of them.
void drawFlairs(Run& run, int hero) {
    ContactSheet sheet({.cellWidth = 240, .cellHeight = 270, .columns = 8});
    const Equips::List flairs = Equips::FLAIRS_DISPLAY;
    for (const bool evilDouble : {false, true}) {
        for (std::size_t first = 0; first < flairs.size(); first += 3) {
            Players::Appearance looks = Players::equips[hero];
            std::string label = evilDouble ? "double: " : "";
            // The last group may be short: with 20 flairs it starts at 18 and fills two slots. The
            // third then keeps the flair that the hero wears already.
            for (std::size_t slot = 0; slot < 3 && first + slot < flairs.size(); ++slot) {
                looks[kFirstFlairLook + slot] = flairs[first + slot]->skin;
                label += flairs[first + slot]->key + " ";
            }
            sheet.add(label, *make<HeroFigure>(outfitOf(hero, looks, evilDouble)), kStandingView);
        }
        // Starts the double on a new row, even if the hero's pictures leave the last one
        // unfinished.
        sheet.endRow();
    }
    run.count("pages", sheet.save(run.args.out / fmt::format("flairs-{}", Hero::key(hero))));
}

void drawIcons(Run& run) {
    ContactSheet sheet({.cellWidth = 90, .cellHeight = 90, .columns = 21, .rowsPerPage = 12, .backdrop = 0x6f5aa8});
    for (const Equip* piece : Equips::ALL_EQUIPS) sheet.add(piece->key, *gearIcon(*piece), {-26, -26, 52, 52});
    run.count("pages", sheet.save(run.args.out / "gear-icons"));
}

// A strip shows evenly spaced frames, each moved onto a blow if one falls near it.
void addStrip(ContactSheet& sheet, int hero, const std::string& pose, const std::vector<int>& blows, int cells) {
    // These three poses are drawn on the double, so the figure has to be made as one.
    const bool doubleOnly = pose == "die2" || pose == "special3" || pose == "special4";
    const Ref<HeroFigure> figure = make<HeroFigure>(hero, doubleOnly);
    figure->itemIcon = Items::cake.icon;
    const int length = figure->poseLength(pose);
    for (int cell = 1; cell <= cells; ++cell) {
        // Divides by one more than the number of cells, so that the frames lie inside the pose and
        // not on its ends: 60 frames in 12 cells give 4, 9, 13 and so on up to 55. A pose with
        // fewer frames than that divisor would start at 0, hence the 1.
        const int even = std::max(1, length * cell / (cells + 1));
        int frame = even;
        for (const int blow : blows) {
            // Near means within half the spacing of the cells, written without division so that
            // nothing is rounded. With 60 frames and 12 cells that is 2 frames: a blow at 20 moves
            // the cell at 18 but not the one at 23. If several blows are near, the last in the
            // list wins.
            if (2 * std::abs(blow - even) * (cells + 1) <= length) frame = blow;
        }
        figure->hold(pose, frame);
        // The ice closes round the hero as the freeze ends, and stays until the next hit shatters it.
        figure->setFrozen(pose == "freeze" && 2 * frame > length);
        sheet.add(fmt::format("{} {}", pose, frame), *figure, kActionView);
    }
}

void drawActions(Run& run, int hero) {
    const std::string prefix(Hero::prefix(hero));
    ContactSheet sheet({.cellWidth = 160, .cellHeight = 150, .columns = 12, .rowsPerPage = 11});
    for (const ClipScript* clip : allClipScripts()) {
        if (clip->kind != ClipKind::HERO || clip->prefix != prefix) continue;
        // Twelve cells fill the sheet's twelve columns, so each clip has one row.
        if (run.wants(prefix)) addStrip(sheet, hero, clip->action, clip->blowFrames(), 12);
        // A clip asked for by its name gets a sheet of its own, with larger cells and twice as
        // many frames.
        if (run.args.only != clip->name) continue;
        ContactSheet large({.cellWidth = 315, .cellHeight = 290, .columns = 6});
        addStrip(large, hero, clip->action, clip->blowFrames(), 24);
        run.count("pages", large.save(run.args.out / clip->name));
    }
    // Without this hero among the things wanted, `sheet` has stayed empty and must not be saved.
    if (!run.wants(prefix)) return;
    const Ref<HeroFigure> idler = make<HeroFigure>(hero);
    // These poses are listed by name and carry no blows to move a frame onto. Six cells each put
    // two of them in a row, and a hero who lacks one simply goes without it.
    for (const char* pastime : {"idle1-on", "idle1-on2", "idle1-rest", "idle2-on", "idle2-rest"}) {
        if (idler->poseLength(pastime) > 0) addStrip(sheet, hero, pastime, {}, 6);
    }
    run.count("pages", sheet.save(run.args.out / fmt::format("actions-{}", Hero::key(hero))));
}

const Step kHeroSheets{"sheet", "heroes", [](Run& run) {
                           const GameSession session;
                           for (const int hero : Hero::ALL) {
                               if (run.wants("gear")) drawWardrobe(run, hero);
                               // Called whatever `--only` says, because a single clip's name is
                               // recognised only inside.
                               drawActions(run, hero);
                           }
                           if (run.wants("flairs")) {
                               for (const int hero : Hero::ALL) drawFlairs(run, hero);
                           }
                           if (run.wants("variants")) {
                               for (const int hero : Hero::ALL) drawVariants(run, hero);
                           }
                           if (run.wants("fallen")) drawFallen(run);
                           if (run.wants("poses")) {
                               for (const int hero : Hero::ALL) drawWardrobeInPoses(run, hero);
                           }
                           if (run.wants("icons")) drawIcons(run);
                       }};

const Step kPortraitSheet{
    "sheet", "portraits", [](Run& run) {
        constexpr Rect kView{-52, -52, 104, 104};
        const GameSession session;
        ContactSheet sheet({.cellWidth = 128, .cellHeight = 140, .columns = 15, .rowsPerPage = 11});
        const auto expressions = portraitExpressions();
        for (const int hero : Hero::ALL) {
            for (int number = 1; number <= std::ssize(expressions); ++number) {
                // The number runs on from hero to hero: with 30 expressions, the second hero's
                // first face is 31.
                sheet.add(fmt::format("{} {}", (hero - 1) * expressions.size() + number, expressions[number - 1].name),
                          *heroFaceArt(hero, number), kView);
            }
        }
        for (const int hero : Hero::ALL) {
            for (const int number : {15, 6, 26}) sheet.add("double", *heroFaceArt(hero, number, true), kView);
        }
        run.count("pages", sheet.save(run.args.out / "portraits-heroes"));

        // A portrait wears what its hero wears: every hat, laughing.
        ContactSheet hats({.cellWidth = 128, .cellHeight = 140, .columns = 21, .rowsPerPage = 10});
        for (const int hero : Hero::ALL) {
            // The face is drawn from what `Players::equips` holds for the hero, so each hat is put
            // on there in turn. The hero's own gear is kept here and put back after the last hat,
            // or later portraits would wear it.
            const Players::Appearance own = Players::equips[hero];
            for (const Equip* hat : Hero::isHeroine(hero) ? Equips::FEMALE_HATS : Equips::MALE_HATS) {
                Players::equips[hero][kHatLook] = hat->skin;
                hats.add(hat->key, *heroFaceArt(hero, 4), kView);
            }
            *Players::equips[hero] = own;
        }
        // And the faces that hats which hide the face leave to be seen.
        for (const std::string_view key : {"pumpkinhead", "cardboardbox", "gasmask", "deathmask", "baskethat"}) {
            // The same borrowing for one hero, whose gear is put back after each hat. Every key in
            // the list must be one that `Equips::find` knows, as its result is used directly.
            const Players::Appearance own = Players::equips[Hero::DRAVIK];
            Players::equips[Hero::DRAVIK][kHatLook] = Equips::find(key)->skin;
            for (int number = 1; number <= std::ssize(expressions); ++number)
                hats.add(fmt::format("{} {}", key, expressions[number - 1].name), *heroFaceArt(Hero::DRAVIK, number),
                         kView);
            *Players::equips[Hero::DRAVIK] = own;
        }
        run.count("pages", hats.save(run.args.out / "portraits-hats"));
    }};

}  // namespace
}  // namespace vm::dev
