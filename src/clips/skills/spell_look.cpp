/*
 * Turns the state of the battle into the scene an effect draws from: places, guests, tags and
 * variables. The dresser makes a SpellLook for a clip whose script name has an effect; the
 * constructor fills the whole scene, and refresh() renews only what describeAction writes, during
 * the first frames. Battle::action is read directly throughout, so it must already hold the action
 * being shown when the look is made.
 */
#include "clips/skills/spell_look.h"

#include <fmt/format.h>

#include "art/effect_sprites.h"
#include "battle/battle.h"
#include "battle/foe.h"
#include "battle/graphic_controller.h"
#include "battle/players.h"
#include "clips/heroes/gear_art.h"
#include "clips/heroes/hero_figure.h"
#include "clips/skills/spell_words.h"
#include "clips/spell_mc.h"
#include "items/item.h"
#include "items/items.h"
#include "runtime/random.h"
#include "runtime/stage.h"
#include "shell/global.h"
#include "shell/options.h"
#include "shell/sfx.h"
#include "skills/skills.h"

namespace vm {
namespace {

using Fighters = std::vector<const Target*>;

bool castByFoe() {
    return Battle::action.caster && !Battle::action.caster->isPlayer;
}

Point markerOf(const GraphicController& figure, int marker) {
    return Point(figure.getX(marker), figure.getY(marker));
}

template <class Fighter>
Fighters standing(const std::vector<Fighter*>& side) {
    Fighters found;
    for (const Fighter* fighter : side)
        if (!fighter->dead) found.push_back(fighter);
    return found;
}

void addPlaces(EffectScene& scene, const char* bodies, const char* feet, const Fighters& fighters) {
    for (const Target* fighter : fighters) {
        // A null target or a fighter without a figure adds no point. Keys are made on first use,
        // so a list with nobody to show leaves its key out of places altogether.
        if (!fighter || !fighter->graphic) continue;
        scene.places[bodies].push_back(markerOf(*fighter->graphic, script::kBody));
        scene.places[feet].push_back(markerOf(*fighter->graphic, script::kFeet));
    }
}

// The weather has no figure, and casts from beyond the edge of the stage.
Point casterPlace(const TargetMC& clip) {
    if (clip.isSummon && Battle::summonController) return markerOf(*Battle::summonController, script::kBody);
    if (Battle::action.caster && Battle::action.caster->graphic)
        return markerOf(*Battle::action.caster->graphic, script::kBody);
    // Without a caster castByFoe() is false, so such a cast starts from the left, while a foe that
    // has no figure starts from the right.
    return {castByFoe() ? kWidestStage.right() : kWidestStage.x, 200};
}

// A hero of the party, dressed as now. Few effects call for one, so the figure is made when first drawn.
EffectGuest guestHero(int hero) {
    return [hero, figure = Ref<HeroFigure>()](DrawList& list, const DrawState& state, int age) mutable {
        if (!figure) figure = make<HeroFigure>(hero);
        figure->withShadow = false;
        // Pose frames count from 1: with a length of 20, ages 0, 19 and 20 give frames 1, 20 and
        // 1. The max keeps a length of 0 from dividing by zero.
        figure->hold("stand", age % std::max(1, figure->poseLength("stand")) + 1);
        figure->render(list, state);
    };
}

// What a hero of the party holds now.
EffectGuest guestWeapon(int hero) {
    // The picture is looked up when the guest is made, so a later change of outfit does not show
    // in this clip.
    return [picture = weaponPicture(outfitOf(hero))](DrawList& list, const DrawState& state, int) {
        if (picture) list.add(picture, state);
    };
}

void describeParty(EffectScene& scene) {
    for (const Player* hero : Players::PLAYERS) {
        if (hero->inParty()) {
            scene.guests[fmt::format("hero{}", hero->playerNo)] = guestHero(hero->playerNo);
            scene.guests[fmt::format("weapon{}", hero->playerNo)] = guestWeapon(hero->playerNo);
        }
        if (hero == Battle::action.caster) scene.variables["hero"] = std::to_string(hero->playerNo);
    }
}

// Capture boxes and the like have dressers of their own; a clip without an effect is reported by `check`.
const ClipDresser kSpellDresser{ClipKind::SPELL, [](TargetMC& clip) -> std::unique_ptr<ClipLook> {
                                    if (!findEffect(clip.script().name)) return nullptr;
                                    return std::make_unique<SpellLook>(clipAs<SpellMC>(clip));
                                }};

}  // namespace

void describePlaces(EffectScene& scene, const TargetMC& clip, const Target* target) {
    const Fighters heroes = standing(Battle::players), foes = standing(Battle::foes);
    // Sides are relative to the caster: when a foe casts, "foes" holds the heroes. The references
    // point at the two local lists and copy nothing.
    const Fighters& allies = castByFoe() ? foes : heroes;
    const Fighters& opponents = castByFoe() ? heroes : foes;
    // The reach overrules the skill: one meant for all enemies but with a reach of ALL_ALLY puts
    // "chosen" on the caster's own side.
    const bool onOpponents =
        Battle::action.reach != TargetKind::ALL_ALLY && Battle::action.skill.target() == TargetKind::ALL_ENEMY;

    // Assigning the whole map drops the points of an earlier call. The calls below only append,
    // which lets "all" take the heroes and then the foes.
    scene.places = {{"caster", {casterPlace(clip)}}};
    // Unlike the side lists, this adds the target even when it is dead.
    addPlaces(scene, "body", "feet", {target});
    addPlaces(scene, "foes", "foefeet", opponents);
    addPlaces(scene, "allies", "allyfeet", allies);
    addPlaces(scene, "chosen", "chosenfeet", onOpponents ? opponents : allies);
    addPlaces(scene, "all", "allfeet", heroes);
    addPlaces(scene, "all", "allfeet", foes);
}

void describeAction(EffectScene& scene) {
    const std::string element(Global::element.key());
    const std::string palette = isPalette(element) ? element : "none";
    // Replaces the set, so an option switched off between two calls loses its tag. It also leaves
    // the set non-empty, which refresh() relies on.
    scene.tags = {palette, castByFoe() ? "foe" : "hero"};
    if (Options::showFlashes) scene.tags.insert("flashes");
    if (Options::blood) scene.tags.insert("blood");
    if (Options::mature) scene.tags.insert("mature");
    // A summon's cast, or a weapon's bonus cast.
    if (Battle::action.skill.summon() || Battle::bonusSpellFlag) scene.tags.insert("borrowed");
    for (const Player* hero : Players::PLAYERS) {
        if (hero->inParty()) scene.tags.insert(fmt::format("party{}", hero->playerNo));
    }

    const std::optional<std::uint32_t> glow = Global::getWeaponColor();
    scene.variables["element"] = palette;
    scene.variables["weapon"] = glow ? nearestPalette(*glow) : "none";
}

SpellLook::SpellLook(SpellMC& spell) : clip(spell), view(spell.add<EffectView>(spell.script().name)) {
    EffectScene& scene = view.scene;
    scene.mirrored = clip.flip < 0;
    // The target the clip was placed for comes first, because a script can change
    // Battle::action.target while clips play, as SushiCat does.
    describePlaces(scene, clip, clip.placedFor.target ? clip.placedFor.target : Battle::action.target);
    describeParty(scene);
    scene.variables["skin"] = std::to_string(clip.skin);
    scene.variables["variant"] = std::to_string(clip.variant);
    scene.variables["pick"] = std::to_string(1 + looksRandom().below(60));
    if (const Item* loot = Items::findByIcon(Global::itemIcon)) scene.variables["item"] = "icons/items#" + loot->key;
    SpellLook::refresh();

    view.endFrame = clip.script().length;
    view.onEnterFrame([&view = view] {
        for (const std::string& sound : view.soundsNow()) SFX::playSound(sound);
    });
}

void SpellLook::refresh() {
    // Later frames belong to an action whose element may have moved on.
    if (clip.currentFrame() <= 2 || view.scene.tags.empty()) describeAction(view.scene);
}

}  // namespace vm
