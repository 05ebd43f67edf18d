// `sheet heroes`: every piece of gear worn, its icon, and every action as a film strip. `--only` takes "gear", "icons",
// a hero ("Dravik") or one clip ("Dravikattack1"). `sheet portraits`: every face.
#include <fmt/format.h>

#include "battle/players.h"
#include "clips/clip_script.h"
#include "clips/heroes/hero_figure.h"
#include "harness/contact_sheet.h"
#include "harness/game_session.h"
#include "items/equips.h"
#include "items/items.h"
#include "registry.h"
#include "widgets/record_art.h"

namespace vm::dev {
namespace {

constexpr Rect kStandingView{-155, -310, 320, 330};
constexpr Rect kActionView{-190, -350, 420, 380};

void addWearing(ContactSheet& sheet, const std::string& label, int hero, const Players::Appearance& looks) {
    const Ref<HeroFigure> figure = make<HeroFigure>(outfitOf(hero, looks));
    sheet.add(label, *figure, kStandingView);
}

// The hero in the first weapon, hat and armour of the lists, then in the second of each, and so on.
void drawWardrobe(Run& run, int hero) {
    const bool heroine = Hero::isHeroine(hero);
    const Equips::List weapons = Equips::ofType(static_cast<EquipType>(hero - 1));
    const Equips::List hats = heroine ? Equips::FEMALE_HATS : Equips::MALE_HATS;
    const Equips::List armor = heroine ? Equips::FEMALE_ARMOR : Equips::MALE_ARMOR;
    ContactSheet sheet({.cellWidth = 240, .cellHeight = 270, .columns = 8});
    addWearing(sheet, "own gear", hero, Players::equips[hero]);
    sheet.add("double", *make<HeroFigure>(hero, true), kStandingView);
    for (std::size_t i = 0; i < weapons.size(); ++i) {
        addWearing(sheet, fmt::format("{} {} {}", weapons[i]->key, hats[i]->key, armor[i]->key), hero,
                   {weapons[i]->skin, hats[i]->skin, armor[i]->skin, 2, 2, 2});
    }
    run.count("pages", sheet.save(run.args.out / fmt::format("gear-{}", Hero::key(hero))));
}

void drawFlairs(Run& run) {
    ContactSheet sheet({.cellWidth = 240, .cellHeight = 270, .columns = 8});
    const Equips::List flairs = Equips::FLAIRS_DISPLAY;
    for (std::size_t first = 0; first < flairs.size(); first += 3) {
        const int hero = Hero::ALL[first % Hero::ALL.size()];
        Players::Appearance looks = Players::equips[hero];
        std::string label;
        for (std::size_t slot = 0; slot < 3 && first + slot < flairs.size(); ++slot) {
            looks[kFirstFlairLook + slot] = flairs[first + slot]->skin;
            label += flairs[first + slot]->key + " ";
        }
        addWearing(sheet, label, hero, looks);
    }
    run.count("pages", sheet.save(run.args.out / "gear-flairs"));
}

void drawIcons(Run& run) {
    ContactSheet sheet({.cellWidth = 90, .cellHeight = 90, .columns = 21, .rowsPerPage = 12, .backdrop = 0x6f5aa8});
    for (const Equip* piece : Equips::ALL_EQUIPS) sheet.add(piece->key, *gearIcon(*piece), {-26, -26, 52, 52});
    run.count("pages", sheet.save(run.args.out / "gear-icons"));
}

// A strip shows evenly spaced frames, each moved onto a blow if one falls near it.
void addStrip(ContactSheet& sheet, int hero, const std::string& pose, const std::vector<int>& blows, int cells) {
    const bool doubleOnly = pose == "die2" || pose == "special3" || pose == "special4";
    const Ref<HeroFigure> figure = make<HeroFigure>(hero, doubleOnly);
    figure->itemIcon = Items::cake.icon;
    const int length = figure->poseLength(pose);
    for (int cell = 1; cell <= cells; ++cell) {
        const int even = std::max(1, length * cell / (cells + 1));
        int frame = even;
        for (const int blow : blows) {
            if (2 * std::abs(blow - even) * (cells + 1) <= length) frame = blow;
        }
        figure->hold(pose, frame);
        sheet.add(fmt::format("{} {}", pose, frame), *figure, kActionView);
    }
}

void drawActions(Run& run, int hero) {
    const std::string prefix(Hero::prefix(hero));
    ContactSheet sheet({.cellWidth = 160, .cellHeight = 150, .columns = 12, .rowsPerPage = 11});
    for (const ClipScript* clip : allClipScripts()) {
        if (clip->kind != ClipKind::HERO || clip->prefix != prefix) continue;
        if (run.wants(prefix)) addStrip(sheet, hero, clip->action, clip->blowFrames(), 12);
        if (run.args.only != clip->name) continue;
        ContactSheet large({.cellWidth = 315, .cellHeight = 290, .columns = 6});
        addStrip(large, hero, clip->action, clip->blowFrames(), 24);
        run.count("pages", large.save(run.args.out / clip->name));
    }
    if (!run.wants(prefix)) return;
    const Ref<HeroFigure> idler = make<HeroFigure>(hero);
    for (const char* pastime : {"idle1-on", "idle1-on2", "idle1-rest", "idle2-on", "idle2-rest"}) {
        if (idler->poseLength(pastime) > 0) addStrip(sheet, hero, pastime, {}, 6);
    }
    run.count("pages", sheet.save(run.args.out / fmt::format("actions-{}", Hero::key(hero))));
}

const Step kHeroSheets{"sheet", "heroes", [](Run& run) {
                           const GameSession session;
                           for (const int hero : Hero::ALL) {
                               if (run.wants("gear")) drawWardrobe(run, hero);
                               drawActions(run, hero);
                           }
                           if (run.wants("gear")) drawFlairs(run);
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
                sheet.add(fmt::format("{} {}", (hero - 1) * expressions.size() + number, expressions[number - 1].name),
                          *heroFaceArt(hero, number), kView);
            }
        }
        for (const int hero : Hero::ALL) {
            for (const int number : {15, 6, 26}) sheet.add("double", *heroFaceArt(hero, number, true), kView);
        }
        run.count("pages", sheet.save(run.args.out / "portraits-heroes"));
    }};

}  // namespace
}  // namespace vm::dev
