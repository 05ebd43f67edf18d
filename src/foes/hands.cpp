// The hands: three arms that reach out of the ground, each time with whatever weapon they found down there.
#include "foes/family.h"

namespace vm::family {
namespace {

// Skins count from 1 in the order of the species list in kHandLook: skeleton, magma, zombie. The
// zombie appears as a plain 3 in its record, and favouriteWeapon gives the evilAxe to any skin
// other than these two.
constexpr int kSkeleton = 1, kMagma = 2;

// ---- Weapons

struct HandWeapon {
    // Must stay unique. The clips match a weapon by this number alone, so two weapons sharing one
    // would both play their effect and sound.
    int skin = 0;                 // its number in the figure
    // A hand picks one of these when it uses no special move, so the list may not be empty, and
    // each name needs a move in kHand and a row in kHandClips.
    std::vector<Action> attacks;  // "attack1" is three cuts, "attack2" a thrust from below, "attack3" one great swing
    // A factor on the power of the move, not an amount of its own: the mallet's swing is 29 times
    // 1.4, or 40.6, and the knife's thrust 28 times 0.9, or 25.2.
    double damage = 1;
    Element element;
    int elementDegree = 0;
    Status statusEffect;
    int statusDegree = 0;
    int statusChance = 0;
    double accuracy = 100;
};

namespace HandWeapons {
const HandWeapon sword{.skin = 1, .attacks = {"attack1", "attack2", "attack3"}, .damage = 1.1,
                       .element = Element::BOMB, .elementDegree = 25};
const HandWeapon knife{.skin = 2, .attacks = {"attack1", "attack2"}, .damage = 0.9, .element = Element::WIND,
                       .elementDegree = 50, .statusEffect = Status::POISON, .statusDegree = 2, .statusChance = 33,
                       .accuracy = 125};
const HandWeapon mallet{.skin = 3, .attacks = {"attack3"}, .damage = 1.4, .element = Element::BOMB, .elementDegree = 50,
                        .statusEffect = Status::STAGGER, .statusDegree = 1, .statusChance = 33, .accuracy = 80};
const HandWeapon evilAxe{.skin = 4, .attacks = {"attack1", "attack3"}, .damage = 1.2, .element = Element::DARK,
                         .elementDegree = 50, .statusEffect = Status::CURSE, .statusDegree = 2, .statusChance = 33,
                         .accuracy = 90};
// Damage and accuracy stay at their defaults, 1 and 100, so this sword strikes with the bare power
// of the move.
const HandWeapon magmaSword{.skin = 5, .attacks = {"attack1", "attack2", "attack3"}, .element = Element::FIRE,
                            .elementDegree = 75, .statusEffect = Status::BURN, .statusDegree = 2, .statusChance = 33};
const HandWeapon iceSword{.skin = 6, .attacks = {"attack2", "attack3"}, .element = Element::ICE, .elementDegree = 75,
                          .statusEffect = Status::CHILL, .statusDegree = 2, .statusChance = 50};
}  // namespace HandWeapons
using namespace HandWeapons;

using Rack = std::vector<const HandWeapon*>;

// Kept for each foe and reached through foe.state<Hand>(). The pointer starts at the sword, so
// turnOf and swing have something to read even if nothing was drawn. It points at the constants
// above, which nobody has to free.
struct Hand {
    const HandWeapon* weapon = &sword;
};

// Two entries each, to weigh on the draw: the skeleton's usual rack holds one magmaSword in six,
// but with the FIRE pair added it is three in eight. ICE arrives through the default.
Rack weaponsOf(Element element) {
    switch (element) {
        case Element::DARK: return {&evilAxe, &evilAxe};
        case Element::WIND: return {&knife, &knife};
        case Element::BOMB: return {&mallet, &sword};
        case Element::FIRE: return {&magmaSword, &magmaSword};
        default: return {&iceSword, &iceSword};
    }
}

// Draws from the rack, which on hard also holds two weapons of whichever of these elements hurts the heroes most.
Move drawFrom(Rack usual, std::vector<Element> elements) {
    // Both lists are captured by value, because the Move lives on in the family's record after
    // drawFrom has returned.
    return [usual, elements](Foe& foe) {
        // A berserk hand keeps the weapon it already holds.
        if (foe.has(Status::BERSERK)) return;
        Rack rack = usual;
        // The extra weapons go into this draw's own copy. The captured list stays as it was, so
        // they don't pile up from one draw to the next.
        if (foe.isHard) {
            for (const HandWeapon* weapon : weaponsOf(FoeAI::getBestElement(elements))) rack.push_back(weapon);
        }
        // State and figure have to change together: swing takes its damage from the state, while
        // the clips choose effect and sound by the figure's weapon number. The figure must exist
        // by now.
        const HandWeapon* weapon = foe.state<Hand>().weapon = rulesRandom().pick(rack);
        foe.graphic->setLook(&FigureState::weapon, weapon->skin);
    };
}

// Without a figure the draw is skipped, since drawing also dresses the figure, and the hand stays
// with its default sword. The move is called by name because each kind of hand has its own rack.
void takeFirstWeapon(Foe& foe) {
    if (foe.graphic) foe.perform("selectRandomWeapon");
}

// The intro clip runs this as the hand comes up. The draw can return the weapon already held, so a
// visible change is rarer than these chances suggest.
void changeWeapon(Foe& foe) {
    if (chance(foe.isHard ? 0.5 : 0.25)) foe.perform("selectRandomWeapon");
}

// What a hand holds when it has drawn nothing: as a summon, and outside battle.
int favouriteWeapon(int skin) {
    return (skin == kSkeleton ? sword : skin == kMagma ? magmaSword : evilAxe).skin;
}

// ---- Turns

// `fancy` names the special move that the hand has in mind, or nothing if it would rather use its weapon.
Move turnOf(Action (*fancy)()) {
    return [fancy](Foe& foe) {
        if (!foe.startTurn()) return;
        if (noTarget()) return foe.quickFlee();
        Action action = fancy();
        // Clearing the action sends the hand back to its weapon. BERSERK rules out both specials,
        // SYPHON just special2, which is a cast spell for all three hands.
        if (foe.has(Status::BERSERK) || (foe.has(Status::SYPHON) && action == "special2")) action = {};
        foe.animate(action.empty() ? rulesRandom().pick(foe.state<Hand>().weapon->attacks) : action);
    };
}

// The later roll wins. special2 comes up 20% of the time, special1 in 25% of the other 80%, which
// is also 20%, and the remaining 60% is left empty for a weapon attack.
Action magmaFancy() {
    Action action;
    if (chance(0.25)) action = "special1";
    if (chance(0.2)) action = "special2";
    return action;
}

// Here special1 has the last word. Each call of the lambda looks at a newly drawn foe, so the more
// luck there is about, the rarer another round: with one lucky hand in three and even draws, both
// looks pass 4 times in 9, leaving about 15%.
Action skeletonFancy() {
    const auto someoneUnlucky = [] { return !Battle::randomFoe()->has(Status::GOOD_LUCK); };
    Action action;
    if (chance(0.2)) action = "special2";
    if (someoneUnlucky() && someoneUnlucky() && chance(0.33)) action = "special1";
    return action;
}

// A target that already has DOOM is spared a second one. Otherwise special1 survives the next roll
// 16% of the time, 0.2 times 0.8.
Action zombieFancy() {
    Action action;
    if (!targetHas(Status::DOOM) && chance(0.2)) action = "special1";
    if (chance(0.2)) action = "special2";
    return action;
}

// ---- Moves

Move swing(double power) {
    // The power is that of a single blow. attack1 lands at frames 51, 61 and 72 of its clip, hence
    // the 34 / 3 in kHand, which adds up to 34 before the weapon's factor. The weapon is looked up
    // anew at each blow.
    return [power](Foe& foe) {
        const HandWeapon& weapon = *foe.state<Hand>().weapon;
        send({.damage = power * weapon.damage, .element = weapon.element, .elementDegree = weapon.elementDegree,
              .statusEffect = weapon.statusEffect, .statusChance = weapon.statusChance,
              .statusDegree = weapon.statusDegree, .accuracy = weapon.accuracy});
    };
}

void spreadLuck(Foe& foe) {
    // Loops over a copy of the list, so that a change to Battle::foes during gain() can't upset
    // the iteration.
    for (Foe* ally : std::vector(Battle::foes)) {
        // Mind the negation: each ally has a 67% chance of luck, not 33%.
        if (!chance(0.33)) ally->gain(Status::GOOD_LUCK, randomInt(3) + (foe.isHard ? 1 : 0));
    }
}

// Unlike spreadLuck, where hard adds one, the degree is the smaller on hard: 4 against 6.
void doom(Foe& foe) {
    send({.statusEffect = Status::DOOM, .statusChance = 100, .statusDegree = foe.isHard ? 4 : 6, .accuracy = 300,
          .statusOnly = true});
}

void arriveSick(Foe& foe) {
    // One illness at most. On hard that makes 20% VIRUS and 80% POISON; otherwise 80% arrive with
    // neither.
    if (chance(0.2)) {
        foe.status[Status::VIRUS] = 3;
    } else if (foe.isHard) {
        foe.status[Status::POISON] = 3;
    }
}

// ---- Records

const FoeRecord kHand{
    .graphicType = "Hand", .graphicScale = 77, .catchRate = Catching::HAND_RATE, .boxSize = 1,
    .stats = {.attack = 4, .magicAttack = 4, .defence = 4, .magicDefence = 4, .accuracy = 4, .evade = 3.9},
    .rewards = {.EXP = 21, .AP = 2, .SP = 2, .gold = 14},
    .afterInit = takeFirstWeapon,
    .counterChance = 0.25,
    .moves = {{"attack1", swing(34.0 / 3)}, {"attack2", swing(28)}, {"attack3", swing(29)},
              {"changeWeapon", changeWeapon}},
};

// Entries build on kHand. The zombie's own afterInit replaces the shared one, so its sequence has
// to name takeFirstWeapon again. Each entry must supply "selectRandomWeapon", "special1" and
// "special2", which the shared code asks for by name.
const FoeFamily kHands{kHand, {
    {.name = "HandSkeleton", .skins = kSkeleton, .icon = 1024,
     .stats = {.HP = 144},
     .elements = {.earth = 1.8, .wind = 0.5, .bio = 0.5, .bomb = 0.5, .holy = 1.5, .dark = 0},
     .statuses = {.death = 0},
     .extraResistance = {.elements = {.earth = 1.5, .water = 0.5, .bio = -1, .holy = 1.3, .dark = -1}},
     .drops = {{Items::iron, 25}, {Items::wood, 25}, {Items::bomb, 33}, {Items::shuriken, 33}},
     .takeTurn = turnOf(skeletonFancy),
     .counter = counterWith("special2", "attack1"),
     .moves = {{"selectRandomWeapon", drawFrom({&evilAxe, &evilAxe, &iceSword, &sword, &knife, &magmaSword},
                                               {Element::DARK, Element::WIND, Element::ICE, Element::FIRE})},
               {"special1", spreadLuck},
               {"special2", cast("BoneStar")}}},

    {.name = "HandMagma", .skins = kMagma, .icon = 1023,
     .stats = {.HP = 161},
     .elements = {.fire = -1, .ice = 1.5, .earth = 1.8, .water = 1.8, .bomb = 0.5},
     .statuses = {.freeze = 0, .wet = 0},
     .extraResistance = {.elements = {.ice = 1.3, .earth = 1.5, .water = 1.3, .dark = -1}},
     .drops = {{Items::steel, 25}, {Items::bomb, 33}, {Items::shuriken, 33}, {Items::magma, 25}},
     .takeTurn = turnOf(magmaFancy),
     .counter = counterWith("special2", "attack2"),
     .moves = {{"selectRandomWeapon", drawFrom({&evilAxe, &sword, &knife, &magmaSword, &magmaSword, &mallet, &mallet},
                                               {Element::FIRE, Element::DARK, Element::BOMB, Element::WIND})},
               {"special1", gain(Status::BERSERK, hard(4, 5))},
               {"special2", cast("Fume")}}},

    {.name = "HandZombie", .skins = 3, .icon = 1022,
     .stats = {.HP = 166, .evade = 4},
     .elements = {.fire = 1.8, .earth = 1.5, .bio = -1, .holy = 1.8, .dark = -1},
     .statuses = {.death = 0},
     .extraResistance = {.elements = {.fire = 1, .water = 0.5, .holy = 1.5}},
     .drops = {{Items::water, 25}, {Items::bomb, 33}, {Items::shuriken, 33}, {Items::virus, 15}},
     .afterInit = sequence({arriveSick, takeFirstWeapon}),
     .takeTurn = turnOf(zombieFancy),
     .counter = counterWith("special2", "attack3"),
     .moves = {{"selectRandomWeapon", drawFrom({&evilAxe, &sword, &knife, &knife, &iceSword, &mallet},
                                               {Element::WIND, Element::DARK, Element::ICE, Element::BOMB})},
               {"special1", doom},
               {"special2", cast("Acid")}}},
}};

// ---- Clips

Step with(const HandWeapon& weapon, Step step) {
    // The weapon is held by reference for as long as the step exists, so pass one of the
    // HandWeapons constants, not a temporary.
    return when([&weapon](TargetMC& clip) { return clip.weapon == weapon.skin; }, step);
}

// ownerMove() deals the blow, and the one matching weapon adds its effect. A new weapon needs a
// line here and in kClatter, or it strikes and falls without effect or sound.
const Step kBlow = all(ownerMove(), with(sword, makeMagic("EffectStab")), with(knife, makeMagic("EffectWind")),
                       with(mallet, makeMagic("EffectSlap")), with(evilAxe, makeMagic("EffectDark")),
                       with(magmaSword, makeMagic("EffectFire")), with(iceSword, makeMagic("EffectIce2")));

const Step kClatter = all(with(sword, sound("373")), with(knife, sound("374")), with(mallet, sound("375")),
                          with(evilAxe, sound("376")), with(magmaSword, sound("377")), with(iceSword, sound("378")));

const Step kHurtSound = soundOfSkin({"367", "368", "369"});

// Changes the figure alone and leaves the Hand state as it is. In the intro summons come this way,
// while foes run changeWeapon.
void takeFavouriteWeapon(TargetMC& clip) {
    clip.controller()->setLook(&FigureState::weapon, favouriteWeapon(clip.skin));
}

// A hand travels underground: it sinks, comes up by its target, and goes home by way of its entrance.
const ClipFamily kHandClips{"Hand", {
    {"attack1", at(35, approach(100, 1)), at(36, swapLayer()), at(41, shake("tiny")), at(46, foeOnly(say("hands", 5))),
                each({51, 61}, partial(kBlow)), at(72, kBlow), at(96, goHome(1)), at(97, resetLayer()),
                at(98, reenter())},
    {"attack2", at(35, approach(-20, 1)), at(36, swapLayer()), at(41, shake("tiny")), at(42, kBlow),
                at(54, foeOnly(say("hands", 5))), at(82, goHome(1)), at(83, resetLayer()), at(84, reenter())},
    {"attack3", at(35, approach(60, 1)), at(36, swapLayer()), at(41, shake("tiny")), at(64, kBlow), at(92, goHome(1)),
                at(93, resetLayer()), at(94, reenter())},
    {"special1", at(25, ownerOrSummon()), at(27, say("hands", 4)), at(39, k())},
    {"special2", at(26, foeOnly(say("hands", 2))), at(27, ownerOrSummon()), at(39, k())},

    {"intro", at(1, randomDelay(25)), label(26, "intro2"),
              at(28, either(isSummon(), takeFavouriteWeapon, ownerMove("changeWeapon"))), at(33, shake("tiny")),
              at(48, say("hands", 1)), at(49, k())},
    {"stand", at(1, stand()), at(82, ks())},
    {"hit1", at(1, kHurtSound, sound("360")), at(19, k())},
    {"hit2", at(1, kHurtSound, sound("361")), at(22, k())},
    {"evade", at(19, k())},
    {"heal", at(1, sound("heal")), at(29, k())},
    {"freeze", at(1, freezeSound()), at(16, frozen())},
    // It ends with done(), not dead(): a hand keeps its hole, and no reinforcement can take that slot.
    {"die", at(1, soundOfSkin({"370", "371", "372"}), sound("362")), at(2, sound("363")), at(15, sound("364")),
            at(27, sound("365")), at(28, kClatter), at(30, sound("366")), at(37, say("hands", 3)),
            at(44, randomDelay(20)), at(67, dropItems()), at(99, done())},
    {"flee", at(33, flee())},
}};

// The random source goes unused, because the weapon follows from the skin: 1 shows the sword, 2
// the magmaSword, 3 the evilAxe.
const FoeLook kHandLook{"Hand", {
    .rig = "foes/hand",
    .species = {"skeleton", "magma", "zombie"},
    .palettes = {"bone", "lava", "bio"},
    .rollVariants = [](FigureState& state, Random&) { state.weapon = favouriteWeapon(state.skin); },
}};

}  // namespace
}  // namespace vm::family
