/*
 * Checks how a hero's gear becomes a drawn figure, and how that figure behaves when it is poked,
 * stroked or left idle. outfitOf() turns a hero number and a row of look codes into an Outfit of
 * keys, dyes and flairs, shaped by the options and by whether the figure is an evil double.
 * HeroFigure shows such an outfit and answers to clicks, hovering and the passing of frames, which
 * the tests drive through the session. Options are static, so tests that change them mostly put
 * them back at the end.
 */
#include "clips/heroes/outfit.h"

#include <gtest/gtest.h>

#include <set>

#include "battle/players.h"
#include "clips/heroes/gear_art.h"
#include "clips/heroes/gear_sounds.h"
#include "clips/heroes/hero_figure.h"
#include "harness/contact_sheet.h"
#include "harness/game_session.h"
#include "items/equips.h"
#include "progress/medals.h"
#include "shell/flags.h"
#include "shell/global.h"
#include "shell/options.h"
#include "widgets/record_art.h"

namespace vm {
namespace {

using namespace Hero;
using namespace Equips;

// GoogleTest builds a new fixture for each test, so each one starts with a session of its own.
class Outfits : public testing::Test {
protected:
    dev::GameSession session;
};

// Look codes in the order weapon, hat, armor and three flairs. The 2s fill the flair slots with a
// code that shows nothing.
Players::Appearance looksOf(const Equip& weapon, const Equip& hat, const Equip& armor) {
    return {weapon.skin, hat.skin, armor.skin, 2, 2, 2};
}

// Lists the pictures in the order they are drawn, so two clips count as alike when they draw the
// same pictures in the same order.
std::vector<std::uint64_t> picturesIn(const Clip& clip) {
    DrawList list;
    clip.render(list, {});
    std::vector<std::uint64_t> ids;
    for (const auto& item : list.items) ids.push_back(item.picture->id());
    return ids;
}

// The dye of one piece depends on what is worn with it: camojacket turns black beside berzerker
// and stays plain beside giantslayer. Options can withdraw a dye, and then another rule may show
// through: beside bloodbank the armyhelmet is red, but tan with blood off.
TEST_F(Outfits, PiecesTakeTheColourOfTheirCompany) {
    const struct {
        int hero;
        Players::Appearance looks;
        Worn Outfit::*piece;
        std::string_view dye;
        bool blood = true, frills = true;
    } cases[] = {
        {DRAVIK, looksOf(berzerker, headband, camojacket), &Outfit::armor, "black"},
        {DRAVIK, looksOf(giantslayer, headband, camojacket), &Outfit::armor, ""},
        {DRAVIK, looksOf(inferno, headband, spaceace), &Outfit::armor, ""},
        {TOVREK, looksOf(gungnir, headband, spaceace), &Outfit::armor, "orange"},
        // Two rules hold, and the later wins.
        {TOVREK, looksOf(biohazardblaster, armyhelmet, coatofteeth), &Outfit::hat, "red"},
        {TOVREK, looksOf(biohazardblaster, armyhelmet, hoboclothes), &Outfit::hat, "tan"},
        {WHISKETT, looksOf(bloodbank, armyhelmet, hoboclothes), &Outfit::hat, "red"},
        {WHISKETT, looksOf(bloodbank, armyhelmet, hoboclothes), &Outfit::hat, "tan", false},
        {MIRETH, looksOf(angelwing, catears, magicalskirt), &Outfit::weapon, ""},
        {MIRETH, looksOf(angelwing, catears, magicalskirt), &Outfit::sidePiece, "pink"},
        {LIRIEN, looksOf(solspear, redribbon, santaskirt), &Outfit::armor, "green"},
        {LIRIEN, looksOf(solspear, redribbon, santaskirt), &Outfit::armor, "", true, false},
    };
    for (const auto& row : cases) {
        Options::blood = row.blood;
        Options::titties = row.frills;
        // The member pointer picks the piece to look at; the pointer difference gives the row's
        // number for the message.
        EXPECT_EQ((outfitOf(row.hero, row.looks).*row.piece).dye, row.dye) << "case " << &row - cases;
    }
    Options::blood = Options::titties = true;
}

TEST_F(Outfits, EveryDyeChangesItsDrawing) {
    // Holds views and not copies, so keys and dyes must outlive the outfits they came from. The
    // set keeps one entry for a dyed piece, however many outfits contain it.
    std::set<std::tuple<std::string_view, std::string_view, std::string_view, std::string_view>> dyed;
    const auto note = [&](std::string_view sheet, const Worn& worn, std::string_view part = {}) {
        if (!worn.dye.empty()) dyed.emplace(sheet, worn.key, worn.dye, part);
    };
    for (const int hero : Hero::ALL) {
        // Tries 22 x 21 x 21 = 9,702 outfits for each hero, since a dye may hang on any pairing of
        // weapon, hat and armor.
        for (int weapon = 1; weapon <= 22; ++weapon) {
            for (int hat = 2; hat <= 22; ++hat) {
                for (int armor = 2; armor <= 22; ++armor) {
                    const Outfit outfit = outfitOf(hero, {weapon, hat, armor, 2, 2, 2});
                    note(std::array{"swords", "staves", "guns", "bows", "toys"}[hero - 1], outfit.weapon);
                    note(hero == MIRETH ? "arrows" : "toys", outfit.sidePiece, hero == MIRETH ? "" : "-shield");
                    note("hats", outfit.hat);
                    note("armor", outfit.armor);
                }
            }
        }
    }
    // Without a single dye the loop below would check nothing and still pass.
    ASSERT_FALSE(dyed.empty());
    // Draws the picture into a 32 by 32 bitmap, so the comparison is by what can be seen and not
    // by picture id. A dye that names no colour of the drawing would give equal pixels.
    const auto pixels = [](const PicturePtr& drawing) {
        DrawList list;
        list.add(drawing, {});
        return dev::renderBitmap(list, drawing->bounds(), 32, 32).pixels;
    };
    for (const auto& [sheet, key, dye, part] : dyed)
        EXPECT_NE(pixels(gearPicture(sheet, {key, dye}, part)), pixels(gearPicture(sheet, {key}, part))) << key << dye;
}

TEST_F(Outfits, OptionsAndDoublesHideSomeFlairs) {
    const Players::Appearance looks{2, 3, 8, firebadge.skin, petrock.skin, heartpendant.skin};
    const auto keys = [](const Outfit& outfit) {
        std::string all;
        for (const WornFlair& flair : outfit.flairs) all += std::string(flair.key) + " ";
        return all;
    };
    // All three flairs show on Lirien. Her double keeps the heartpendant alone, and Dravik's
    // double keeps none.
    EXPECT_EQ(keys(outfitOf(LIRIEN, looks)), "firebadge petrock heartpendant ");
    EXPECT_EQ(keys(outfitOf(LIRIEN, looks, true)), "heartpendant ");
    EXPECT_EQ(keys(outfitOf(DRAVIK, looks, true)), "");
    EXPECT_EQ(keys(outfitOf(DRAVIK, {1, 2, 2, 2, 2, 2})), "") << "a free slot shares its code with unseen flairs";
    // With showFlair off the firebadge goes, while petrock and heartpendant stay. The other option
    // takes the hat from Whiskett but not from her double.
    Options::showFlair = Options::showWhiskettHat = false;
    EXPECT_EQ(keys(outfitOf(LIRIEN, looks)), "petrock heartpendant ");
    EXPECT_EQ(outfitOf(WHISKETT).hat.key, "");
    EXPECT_NE(outfitOf(WHISKETT, true).hat.key, "");
    Options::showFlair = Options::showWhiskettHat = true;
}

// The same gasmask covers Tovrek's mouth and not Dravik's. The last case has no such hat: the
// fakemustache sits in a flair slot, so flairs must be looked at as well.
TEST_F(Outfits, OnlyTovreksHatsCoverAMouth) {
    EXPECT_TRUE(outfitOf(TOVREK, looksOf(gungnir, gasmask, spaceace)).mouthCovered);
    EXPECT_FALSE(outfitOf(DRAVIK, looksOf(inferno, gasmask, spaceace)).mouthCovered);
    EXPECT_TRUE(outfitOf(MIRETH, {2, 2, 2, 2, 2, fakemustache.skin}).mouthCovered);
}

TEST_F(Outfits, ArrowsAndSoundsFollowTheWeapon) {
    // Written straight into the row of looks, which is what arrows and sounds go by; the hero's
    // weapon itself is left alone.
    Players::P4equips[kWeaponLook] = thestinger.skin;
    EXPECT_EQ(arrowInFlight().key, "thestinger");
    // With true the arrow no longer follows the weapon in the row: it is blackwidow, or plain
    // during MIRETH_BATTLE.
    EXPECT_EQ(arrowInFlight(true).key, "blackwidow");
    Flags::battleEvent = Flags::MIRETH_BATTLE;
    EXPECT_EQ(arrowInFlight(true).key, "plain");

    EXPECT_EQ(weaponSoundOf(MIRETH, false), "bowBuzz");
    Players::P2equips[kWeaponLook] = nimbusrod.skin;
    EXPECT_EQ(weaponSoundOf(LIRIEN, true), "staffBubble");
    Players::P2equips[kWeaponLook] = darktooth.skin;
    EXPECT_EQ(weaponSoundOf(LIRIEN, true), "staffHeavy");
    Players::P1equips[kArmorLook] = heroicarmor.skin;
    EXPECT_EQ(armorSoundOf(DRAVIK, false), "armorPlate");
    // The same heroicarmor sounds like cloth when the second argument is true, whereas the staff
    // sounds above still follow the row.
    EXPECT_EQ(armorSoundOf(DRAVIK, true), "armorCloth");
}

// Icons and portraits share one set, so an icon that equals a portrait fails too. insert() reports
// false in second when the list of pictures was already there; a drawing without pictures can
// therefore pass once at most.
TEST_F(Outfits, NoTwoIconsOrPortraitsAreAlike) {
    std::set<std::vector<std::uint64_t>> seen;
    for (const Equip* piece : ALL_EQUIPS) EXPECT_TRUE(seen.insert(picturesIn(*gearIcon(*piece))).second) << piece->key;
    for (const int hero : Hero::ALL) {
        for (int face = 1; face <= 30; ++face)
            EXPECT_TRUE(seen.insert(picturesIn(*heroFaceArt(hero, face))).second) << hero << " " << face;
    }
}

TEST_F(Outfits, TheTenthPokeEarnsItsMedalWhenTheBounceEnds) {
    // Puts a figure on the stage and gives the point to click: its own x, and the height of the
    // third measured point below the figure's y of 400.
    const auto pokable = [&](int hero, double x) {
        HeroFigure& figure = stage().root().add<HeroFigure>(hero);
        figure.setPosition(x, 400);
        figure.allowPokes();
        return Point{x, 400 + figure.rig()->measures({}).points[2].y};
    };
    // With the option off, a click on Lirien must not count.
    Options::titties = false;
    session.click(pokable(LIRIEN, 200));
    EXPECT_EQ(Global::bounce, 0);

    const Point pompom = pokable(MIRETH, 500);
    Options::titties = true;
    const Point pendant = pokable(LIRIEN, 800);
    // Nine pokes here and one on the pendant make ten. The count is reached at the click, but the
    // medal waits until the bounce has run out.
    for (int poke = 0; poke < 9; ++poke) session.click(pompom);
    session.step(40);
    session.click(pendant);
    EXPECT_EQ(Global::bounce, 10);
    EXPECT_FALSE(Medals::pervert.unlocked);
    session.step(40);
    EXPECT_TRUE(Medals::pervert.unlocked);
}

TEST_F(Outfits, WhiskettTwitchesWhenStrokedUnlessAHatIsInTheWay) {
    // A hat that shows keeps the ear still, except on the double, which twitches in spite of the
    // option. The last row leaves the option on.
    const struct {
        bool hatShown, evilDouble, twitches;
    } cases[] = {{true, false, false}, {false, false, true}, {true, true, true}};
    for (const auto& row : cases) {
        Options::showWhiskettHat = row.hatShown;
        HeroFigure& figure = stage().root().add<HeroFigure>(WHISKETT, row.evilDouble);
        figure.setPosition(500, 400);
        figure.allowPokes();
        const Point ear = figure.partPosition("earring");
        // The pointer goes to the ear and then far away, so it passes over the ear as a stroke
        // would. The ear must have moved 2 steps later and be back in place after 30 more.
        session.hover(ear + Point{-20, 10});
        session.hover({100, 100});
        session.step(2);
        EXPECT_EQ(figure.partPosition("earring") != ear, row.twitches);
        session.step(30);
        EXPECT_EQ(figure.partPosition("earring"), ear);
        // Takes the figure away, so the next one at the same spot is the only one under the
        // pointer.
        figure.remove();
    }
}

TEST_F(Outfits, HeroesFindPastimesAndDoublesNever) {
    HeroFigure& hero = stage().root().add<HeroFigure>(TOVREK);
    HeroFigure& evil = stage().root().add<HeroFigure>(TOVREK, true);
    HeroFigure& lirien = stage().root().add<HeroFigure>(LIRIEN);
    Options::idlePlayers = false;
    HeroFigure& still = stage().root().add<HeroFigure>(TOVREK);
    // idle() is called while the option is off. Turning it on afterwards must not wake this
    // figure, so the option counts at the time of the call.
    still.idle();
    Options::idlePlayers = true;
    hero.idle();
    evil.idle();
    lirien.idle();
    // Long enough for a pastime to have begun; the double and the figure that was idled too early
    // must still stand.
    session.step(60'000);
    EXPECT_TRUE(hero.pose().ends_with("-on")) << hero.pose();
    EXPECT_TRUE(lirien.pose().ends_with("-rest")) << "she settles into her pastime's last part, " << lirien.pose();
    EXPECT_EQ(evil.pose(), "stand");
    EXPECT_EQ(still.pose(), "stand");
}

// Each hero's stand has its own length, found by hero number less one. The "low" tag may change
// how the hero stands, but not how long the round is.
TEST_F(Outfits, EachHeroStandsForAnIdleRoundOfTheirOwn) {
    const int rounds[] = {59, 54, 50, 54, 47};
    for (const int hero : ALL) {
        HeroFigure figure(hero);
        EXPECT_EQ(figure.poseLength("stand"), rounds[hero - 1]) << hero;
        figure.setTag("low", true);
        EXPECT_EQ(figure.poseLength("stand"), rounds[hero - 1]) << hero << ", tired";
    }
}

// A pet bobs by the clock of the figure's trinkets, not by that of its pose.
TEST_F(Outfits, TrinketsFollowTheHeroesIdleOptionWhoeverWearsThem) {
    // The second row is the telling one: a double's pet stays still with idleFoes on, because
    // idlePlayers is what counts.
    const struct {
        bool idlePlayers, idleFoes, evilDouble, moves;
    } cases[] = {{true, false, true, true}, {false, true, true, false}, {false, true, false, false}};
    for (const auto& row : cases) {
        Options::idlePlayers = row.idlePlayers;
        Options::idleFoes = row.idleFoes;
        HeroFigure& figure = stage().root().add<HeroFigure>(LIRIEN, row.evilDouble);
        figure.idle();
        const Point before = figure.partPosition("pet1");
        session.step(11);
        EXPECT_EQ(figure.partPosition("pet1") != before, row.moves) << row.idlePlayers << row.idleFoes;
        // The pose has not changed, so a pet that moved did so by its own clock.
        EXPECT_EQ(figure.pose(), "stand");
        figure.remove();
    }
    Options::idlePlayers = Options::idleFoes = true;
}

Point zoneOf(const HeroFigure& figure, std::string_view part) {
    const Ref<Clip> zone = figure.child(part);
    // The centre of the zone in stage coordinates. A figure without that zone gives a point off
    // the stage, so the click hits nothing and the test fails at its expectation instead of
    // following a null Ref.
    return zone ? zone->localToGlobal(zone->hitArea->center()) : Point{-100, -100};
}

TEST_F(Outfits, LiriensPendantAndBraidsSwingOneAtATimeAndMirethsPiecesEachFinishTheirBounce) {
    Options::titties = true;
    HeroFigure& lirien = stage().root().add<HeroFigure>(LIRIEN);
    lirien.setPosition(300, 400);
    lirien.allowPokes();
    HeroFigure& mireth = stage().root().add<HeroFigure>(MIRETH);
    mireth.setPosition(700, 400);
    mireth.allowPokes();
    const int before = Global::bounce;

    session.click(zoneOf(lirien, "braid"));
    EXPECT_TRUE(lirien.bouncing("braid"));
    session.click(zoneOf(lirien, "charm"));
    EXPECT_TRUE(lirien.bouncing("charm"));
    // On Lirien a new poke ends the swing of the other piece.
    EXPECT_FALSE(lirien.bouncing("braid")) << "a poke swings that piece anew";

    session.click(zoneOf(mireth, "charm"));
    // The charm's first bounce is over within the 16 steps that follow it, although it was poked
    // again after 8. The quiver was poked 8 steps before the check and is still going, so Mireth's
    // pieces run side by side.
    session.step(8);
    session.click(zoneOf(mireth, "charm"));
    session.click(zoneOf(mireth, "quiver"));
    session.step(8);
    EXPECT_FALSE(mireth.bouncing("charm")) << "a second poke lets the pompom's bounce run on";
    EXPECT_TRUE(mireth.bouncing("quiver"));
    // Two pokes on Lirien and three on Mireth. The one that fell into a running bounce counts as
    // well.
    EXPECT_EQ(Global::bounce, before + 5);
    lirien.remove();
    mireth.remove();
}

}  // namespace
}  // namespace vm
