/*
 * Works out the rig, tags and palette a foe is drawn with, and builds figures for use outside a
 * battle clip. Each FoeLook enters its art in one table under a prefix. foeCostume finds it there
 * and dresses the figure in a fixed order: rolled variants, species, state fields, and last the
 * art's own adjust, which can override the rest. foeFigure sends a foe's record down the same
 * path, and the icon and map figure rescale and pose its result.
 */
#include "foes/foe_look.h"

#include <algorithm>
#include <map>

#include "battle/foe_record.h"
#include "clips/heroes/hero_figure.h"
#include "clips/target_mc.h"
#include "runtime/random.h"
#include "shell/options.h"
#include "widgets/record_art.h"

namespace vm {
namespace {

// Built on the first call, so FoeLook objects at namespace scope can register in whatever order
// they are constructed. The keys are views: the prefix text must outlive the table, as literals
// do.
std::map<std::string_view, FoeArt>& artByPrefix() {
    static std::map<std::string_view, FoeArt> art;
    return art;
}

const FoeArt* findArt(std::string_view prefix) {
    const auto found = artByPrefix().find(prefix);
    return found == artByPrefix().end() ? nullptr : &found->second;
}

void addSpecies(FoeCostume& costume, const FoeArt& art, int skin) {
    Tags& tags = costume.look.tags;
    // A skin listed here takes its one tag and leaves the palette as it was.
    for (const auto& [otherSkin, species] : art.otherSkins) {
        if (otherSkin == skin) return tags.push_back(std::string(species));
    }
    if (art.species.empty()) return;
    // With five species of two skins each, skin 4 gives place 3, species 1 and the tag "v2". Skins
    // out of range fall on the nearest end.
    const int place = std::clamp(skin - 1, 0, static_cast<int>(art.species.size()) * art.skinsEach - 1);
    const std::size_t species = place / art.skinsEach;
    tags.emplace_back(art.species[species]);
    if (species < art.palettes.size()) costume.palette = art.palettes[species];
    if (art.skinsEach > 1) tags.push_back("v" + std::to_string(place % art.skinsEach + 1));
}

void addFields(Tags& tags, const FigureState& state) {
    const std::pair<const char*, int> numbers[] = {
        {"skin", state.skin}, {"mouth", state.mouth}, {"weapon", state.weapon}, {"countdown", state.countdown},
        {"cat", state.cat},   {"sword", state.sword}, {"shield", state.shield},
    };
    for (const auto& [name, number] : numbers) {
        if (number != 0) tags.push_back(name + std::to_string(number));
    }
    const std::pair<const char*, bool> switches[] = {
        {"damage2", state.skinDamage >= 2}, {"damage3", state.skinDamage >= 3},
        {"summon", state.isSummon},         {"shieldUp", state.shieldUp},
        {"angry", state.angry},             {"tentacles", state.tentacles},
        {"mature", Options::mature},        {"blood", Options::blood && !state.bloodless},
        {"particles", Options::particles},
    };
    for (const auto& [name, on] : switches) {
        if (on) tags.emplace_back(name);
    }
}

// How tall a foe stands on the map, where a cell is 50 units.
double mapHeight(const FoeRecord& foe) {
    return foe.boxSize >= 3 ? 92 : foe.boxSize == 2 ? 68 : 54;
}

}  // namespace

FoeLook::FoeLook(std::string_view prefix, FoeArt art) {
    artByPrefix().emplace(prefix, std::move(art));
}

FoeCostume foeCostume(std::string_view prefix, const FigureState& state) {
    const FoeArt* art = findArt(prefix);
    if (!art) return {};
    // A copy, so that rolled variants stay out of the caller's state; the steps below must read
    // the copy.
    FigureState complete = state;
    const bool undrawn = state.cat == 0 && state.mouth == 0 && state.weapon == 0;
    if (art->rollVariants && undrawn) {
        // Seeded by the skin, so that the figure looks the same from one clip to the next.
        Random steady(state.skin);
        art->rollVariants(complete, steady);
    }
    FoeCostume costume{.rig = std::string(art->rig)};
    addSpecies(costume, *art, complete.skin);
    addFields(costume.look.tags, complete);
    if (art->adjust) art->adjust(complete, costume);
    return costume;
}

Ref<Figure> foeFigure(const FoeRecord& foe, int skin) {
    for (const int hero : Hero::ALL) {
        // A foe with a hero's prefix is drawn as that hero, mirrored, and the skin asked for is
        // ignored.
        if (Hero::prefix(hero) != foe.graphicType) continue;
        const Ref<Figure> figure = make<HeroFigure>(hero, foe.name.starts_with("Evil"));
        figure->scaleX = -1;
        return figure;
    }
    const FigureState whole{.skin = skin != 0 ? skin : foe.skins.first, .tentacles = true};
    const FoeCostume costume = foeCostume(foe.graphicType, whole);
    return make<Figure>(costume.rig, costume.look);
}

Ref<Clip> foeIcon(const FoeRecord& foe) {
    constexpr double kSize = 46;
    const Ref<Clip> icon = make<Clip>();
    const Ref<Figure> figure = foeFigure(foe);
    figure->withShadow = false;
    figure->hold("icon", 1);
    icon->addChild(figure);
    const Rect box = icon->bounds();
    if (box.empty()) return icon;
    // The longer side becomes 46, so a box of 92 by 60 is halved. Multiplying the scales keeps a
    // hero figure mirrored.
    const double scale = kSize / std::max(box.width, box.height);
    figure->scaleX *= scale;
    figure->scaleY *= scale;
    figure->setPosition(-box.center().x * scale, -box.center().y * scale);
    return icon;
}

Ref<Figure> foeMapFigure(std::string_view foeClass) {
    const Ptr<const FoeRecord> foe = findFoeRecord(foeClass);
    if (!foe) return {};
    const Ref<Figure> figure = foeFigure(*foe);
    // For boxSize 2 and a point 4 at y = -170 this is 68 / 170 = 0.4. The floor of 1 keeps the
    // divisor above zero.
    const double scale = mapHeight(*foe) / std::max(1.0, -figure->point(4).y);
    figure->scaleX *= scale;
    figure->scaleY *= scale;
    figure->phase = looksRandom().below(120);
    figure->play("stand");
    return figure;
}

}  // namespace vm
