// The sprites: five scraps of weather with faces. What they bring on falls on both sides alike.
#include "foes/family.h"
#include "text/text.h"

namespace vm::family {
namespace {

// ---- Turns

// Every sprite but the rock has one move for when it is berserk, and only its bump when it is syphoned.
Action restrained(const Foe& foe, Action action, Action berserk) {
    // Syphon is tested first and so beats berserk, the reverse of the slimes' order. An ice sprite
    // with both that drew "special7" only bumps.
    if (foe.has(Status::SYPHON)) return "attack1";
    return foe.has(Status::BERSERK) ? berserk : action;
}

// Both must hold. A syphoned sprite has only its bump, which needs somebody to hit, while an
// unsyphoned one can still use magic on an empty field.
bool helpless(const Foe& foe) { return noTarget() && foe.has(Status::SYPHON); }

void iceTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    // This has to precede the plain noTarget test, or a syphoned sprite left without a target
    // would go on to play "special8". The rock, fire and wind turns keep the same order.
    if (helpless(foe)) return foe.quickFlee();
    if (noTarget()) return foe.animate("special8");
    // The draw comes first and restrained then keeps or replaces it, so "magic4" is played either
    // by chance or because the sprite is berserk.
    foe.animate(restrained(foe, anyOf({"attack1", "magic4", "special7", "special8"}), "magic4"));
}

void rockTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    if (helpless(foe)) return foe.quickFlee();
    // Works without a target because rockMagic then settles on Earthquake.
    if (noTarget()) return foe.animate("magic3");
    // The rock goes by keptToBlows instead of restrained, so it still chooses between two blows.
    // Otherwise "magic3" fills two of the four places in the draw.
    foe.animate(keptToBlows(foe) ? anyOf({"attack1", "attack2"}) : anyOf({"attack1", "attack2", "magic3", "magic3"}));
}

void fireTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    if (helpless(foe)) return foe.giveUp();
    // Syphon has been dealt with by now, and berserk is not consulted: with nobody to strike, the
    // choice is smoke or ash.
    if (noTarget()) return foe.animate(anyOf({"special5", "special6"}));
    Action action = anyOf({"attack1", "special4", "special5", "special6"});
    // Saves the smoke screen from being wasted on a hero whose aim is already poor: at 85 the
    // action becomes "special4", at 95 it stands. Only one hero is sampled, so others may differ.
    // It reads through anyHero(), so it belongs below the noTarget return.
    if (action == "special5" && anyHero()->buffs[Stats::ACCURACY] <= 90) action = "special4";
    foe.animate(restrained(foe, action, "special4"));
}

void thunderTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    // Unlike the other sprites, this one leaves as soon as there is no target, syphoned or not.
    if (noTarget()) return foe.quickFlee();
    // A charged sprite draws only from the two moves that spend the charge. "special3" is left out
    // because it is the move that gives the charge, and "attack1" because it would not use it.
    const Action action = foe.has(Status::CHARGE) ? anyOf({"magic2", "special9"})
                                                  : anyOf({"attack1", "special3", "magic2", "special9"});
    // Berserk forces "magic2" with or without a charge; ifCharged then decides which spell that
    // becomes.
    foe.animate(restrained(foe, action, "magic2"));
}

void windTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    if (helpless(foe)) return foe.giveUp();
    if (noTarget()) return foe.animate(anyOf({"special1", "special2"}));
    // The berserk choice, "magic1", is the Whirlwind; the two specials are the ones that also
    // serve when there is no target.
    foe.animate(restrained(foe, anyOf({"attack1", "magic1", "special1", "special2"}), "magic1"));
}

// A counter that is meant for nobody in particular.
Move lashOut(Action action) {
    // Chooses no target, which suits the counters given to it: "special5" goes to everyone,
    // "special3" strengthens the sprite itself and "special2" is sent to all enemies.
    return [action](Foe& foe) {
        if (!foe.dead && !foe.has(Status::SYPHON)) foe.animate(action);
    };
}

// ---- Moves

Move bump(Element element) { return strike(18).element(element, 25); }

// A string_view owns no characters; the callers here pass literals, which last as long as the
// program.
Move bringOn(std::string_view weather) {
    // The spell is cast first and the line of speech follows it, the same line for snow, ash and
    // wind.
    return sequence({cast(weather), [](Foe&) { Text::speech(Text::sprites[2]); }});
}

// Builds one move out of two and keeps copies of both, so the temporaries passed in from the
// records may go.
Move ifCharged(Move charged, Move otherwise) {
    // Any charge above 0 counts, and all of it is spent at once. After "special3" gives 3, the
    // first "magic2" is PlasmaCage and the next is Thunderbolt. The status is already 0 when the
    // chosen move runs.
    return [=](Foe& foe) { (std::exchange(foe.status[Status::CHARGE], 0) > 0 ? charged : otherwise)(foe); };
}

void smokeScreen(Foe& foe) {
    // The loss of accuracy has a chance of 100 and is 15, or 20 on hard. Shroud has a chance of 33
    // on hard and 0 otherwise, so in a normal fight the screen only spoils the aim.
    sendToAll({.type = Stats::MAGIC_ATTACK, .statusEffect = Status::SHROUD, .statusChance = foe.isHard ? 33 : 0,
               .statusDegree = 2, .buffEffect = Stats::ACCURACY, .buffChance = 100,
               .buffDegree = foe.isHard ? -20 : -15, .statusOnly = true});
}

void rockMagic(Foe& foe) {
    // With a target this is Earthquake four times in ten and StoneFist the rest. Without one the
    // second test makes it Earthquake every time, which rockTurn relies on.
    foe.castSpell(chance(0.4) || noTarget() ? "Earthquake" : "StoneFist");
}

// ---- Records

const FoeRecord kSprite{
    .graphicType = "Sprite", .graphicScale = 68, .catchRate = Catching::SPRITE_RATE, .boxSize = 1,
    .stats = {.HP = 155, .attack = 5, .magicAttack = 5, .defence = 4, .magicDefence = 4, .accuracy = 4, .evade = 4},
    .elements = {.earth = 1.8, .bio = 1.5, .dark = 1.5},
    .statuses = {.poison = 1.5},
    .extraResistance = {.elements = {.bio = 0.5, .dark = 0.5}, .statuses = {.stun = 0.5, .syphon = 0.5, .death = 0.5}},
    .rewards = {.EXP = 21, .AP = 3, .SP = 2, .gold = 20},
    .counterChance = 0.25,
};

// Each species gives only its first skin, and the steps of two match skinsEach in kSpriteLook.
// Every species has its own "attack1" because the sprites' clip asks for the move under the clip's
// own name, not for a shared "bump". SpriteFire splits "special4" in 3, in step with the three
// frames of that clip that call the move: 35, 39 and 43.
const FoeFamily kSprites{kSprite, {
    {.name = "SpriteIce", .skins = 1, .icon = 1034,
     .stats = {.HP = 146},
     .elements = {.fire = 1.8, .thunder = 1.5, .ice = -1, .water = -1},
     .statuses = {.freeze = 0},
     .extraResistance = {.elements = {.fire = 1.3, .earth = 1.3}},
     .drops = {{Items::blueberries, 15}, {Items::water, 10}},
     .takeTurn = iceTurn,
     .counter = retaliateUnlessSyphoned("magic4"),
     .moves = {{"attack1", bump(Element::ICE)},
               {"magic4", cast("IceFall")},
               {"special7", magic(30).element(Element::ICE, 100).status(Status::FREEZE, 1, 25)},
               {"special8", bringOn("Snow")}}},

    {.name = "SpriteRock", .skins = 3, .icon = 1036,
     .stats = {.HP = 166, .evade = 3.8},
     .elements = {.thunder = 0, .ice = 1.5, .earth = -1, .wind = 0, .water = 1.5, .bomb = 1.8},
     .extraResistance = {.elements = {.bomb = 1.5}},
     .drops = {{Items::brick, 25}, {Items::pretzel, 10}},
     .takeTurn = rockTurn,
     .counter = retaliateUnlessSyphoned("magic3"),
     .moves = {{"attack1", bump(Element::EARTH)},
               {"attack2", strike(32).element(Element::EARTH, 50)},
               {"magic3", rockMagic}}},

    {.name = "SpriteFire", .skins = 5, .icon = 1037,
     .stats = {.HP = 166, .evade = 3.8},
     .elements = {.fire = -1, .water = 1.8, .bomb = -0.5},
     .extraResistance = {.elements = {.earth = 1.3, .water = 1.3}},
     .drops = {{Items::raspberries, 25}, {Items::watermelon, 10}},
     .takeTurn = fireTurn,
     .counter = lashOut("special5"),
     .moves = {{"attack1", bump(Element::FIRE)},
               {"special4", magic(26).split(3).element(Element::FIRE, 100).status(Status::BURN, 2, hard(33, 66))},
               {"special5", smokeScreen},
               {"special6", bringOn("Ash")}}},

    {.name = "SpriteThunder", .skins = 7, .icon = 1035,
     .stats = {.magicAttack = 4.2},
     .elements = {.thunder = -1},
     .statuses = {.stun = 1.5},
     .extraResistance = {.elements = {.earth = 1.5}},
     .drops = {{Items::pumpkin, 25}, {Items::pineapple, 10}},
     .takeTurn = thunderTurn,
     .counter = lashOut("special3"),
     .moves = {{"attack1", bump(Element::THUNDER)},
               {"special3", sequence({gain(Status::DEFEND, 1), gain(Status::CHARGE, 3)})},
               {"magic2", ifCharged(cast("PlasmaCage"), cast("Thunderbolt"))},
               {"special9", ifCharged(cast("Static"), sequence({showEffect("EffectThunder2"),
                                                                magic(35).element(Element::THUNDER, 100)
                                                                    .status(Status::TIRED, 3, 33).accuracy(200)}))}}},

    {.name = "SpriteWind", .skins = 9, .icon = 1033,
     .elements = {.thunder = 0.5, .ice = 0.5, .wind = -1, .water = 0.5},
     .extraResistance = {.elements = {.earth = 1.5}},
     .drops = {{Items::garlic, 50}, {Items::feather, 25}},
     .takeTurn = windTurn,
     .counter = lashOut("special2"),
     .moves = {{"attack1", bump(Element::WIND)},
               {"magic1", cast("Whirlwind")},
               {"special1", bringOn("Wind")},
               {"special2", magic(6).element(Element::WIND, 100).status(Status::CONFUSE, hard(1, 2), hard(30, 50))
                                .on(TargetKind::ALL_ENEMY)}}},
}};

// ---- Clips

const ClipFamily kSpriteClips{"Sprite", {
    {"attack1", at(7, glideTo(10, 25)), at(21, swapLayer()), at(36, ownerMove()), at(39, glideHome(25)),
                at(52, resetLayer()), at(65, k())},
    {"attack2", each({19, 37}, shake()), at(34, approach(-10, 1), swapLayer()), at(38, ownerMove()),
                at(52, glideHome(25)), at(64, resetLayer()), at(82, k())},
    {"magic1", at(36, ownerMove()), at(45, k())},
    {"magic2", at(27, ownerMove()), at(33, k())},
    {"magic3", at(20, shake()), at(26, ownerOrSummon()), at(59, k())},
    {"magic4", at(19, shake()), at(25, ownerMove()), at(37, k())},
    {"special1", at(32, ownerOrSummon()), at(45, k())},
    {"special2", at(49, ownerMove()), at(56, k())},
    {"special3", at(40, ownerMove()), at(45, k())},
    {"special4", at(7, glideTo(70, 20)), at(17, swapLayer()), at(35, extraHit(ownerMove())),
                 at(39, when(multihits(), notFinal()), ownerMove()), at(43, when(multihits(), ownerMove())),
                 at(45, say("sprites", 1)), at(56, glideHome(20)), at(66, resetLayer()), at(77, k())},
    {"special5", at(30, ownerMove()), at(36, k())},
    {"special6", at(39, ownerOrSummon()), at(40, k())},
    {"special7", at(7, glideTo(60, 20)), at(17, swapLayer()), at(40, ownerMove()), at(44, say("sprites", 1)),
                 at(54, glideHome(20)), at(61, resetLayer()), at(76, k())},
    {"special8", at(38, ownerOrSummon()), at(43, k())},
    {"special9", at(26, ownerOrSummon()), at(35, k())},

    {"intro", at(1, randomDelay(20)), label(21, "intro2"),
              at(42, foeOnly(when(skinIn(4, 5), say("sprites", 4))), when(skinIn(9, 10), say("sprites", 5)),
                     say("sprites", 6)),
              at(59, k())},
    {"stand", at(1, stand()), at(48, ks())},
    {"hit1", at(1, sound("225")), at(21, k())},
    {"hit2", at(1, sound("226")), at(28, k())},
    {"evade", at(20, k())},
    {"heal", at(1, sound("heal")), at(29, k())},
    {"freeze", at(1, freezeSound()), at(17, frozen())},
    {"die", at(1, sound("227")), at(19, sound("228")), at(23, say("sprites", 3)), at(28, randomDelay(20)),
            at(53, dropItems()), at(76, dead())},
    {"flee", at(43, flee())},
}};

// Species and palettes pair up by position, in the same order as kSprites. With two skins each,
// skin 7 gives (7 - 1) / 2 = 3, which counting from 0 is "thunder", so a new species belongs at
// the end of both lists.
const FoeLook kSpriteLook{"Sprite", {
    .rig = "foes/sprite",
    .species = {"ice", "rock", "fire", "thunder", "wind"},
    .palettes = {"ice", "earth", "fire", "thunder", "wind"},
    .skinsEach = 2,
}};

}  // namespace
}  // namespace vm::family
