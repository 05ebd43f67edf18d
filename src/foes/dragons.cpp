// The dragons: they bite, breathe, call the storm that the heroes like least, and tilt the fight their own side's way.
#include "foes/family.h"
#include "shell/aspect_ratios.h"

namespace vm::family {
namespace {

// The numbers follow the order of the species and palettes in kDragonLook. The earth dragon is 2,
// written straight into its record because no turn, move or clip tests for it.
constexpr int kSea = 1, kSky = 3, kOmega = 4;

// ---- Turns

// The clip "magic1" serves two moves; the turn settles which.
constexpr Action kStorm = "storm", kAwe = "awe";

// Kept on the foe because the choice outlives the turn: play() writes it, and stormOrAwe() reads
// it when the clip "magic1" reaches its move at frame 48.
struct Dragon {
    bool storms = false;
};

// What a dragon's awe raises in its wave, and what it lowers in the heroes.
struct Awe {
    // isDue() tests this same pair and stormOrAwe() changes it, so the check and the effect can't
    // drift apart.
    Stats raised, lowered;
};
// Sea and earth blunt the heroes' blows, one against magic and the other against weapons. Sky and
// omega sharpen their own side: accuracy against evade, magic attack against magic defence.
constexpr Awe kSeaAwe{Stats::MAGIC_DEFENCE, Stats::MAGIC_ATTACK}, kEarthAwe{Stats::DEFENCE, Stats::ATTACK},
    kSkyAwe{Stats::ACCURACY, Stats::EVADE}, kOmegaAwe{Stats::MAGIC_ATTACK, Stats::MAGIC_DEFENCE};

// Samples one hero and one foe instead of the whole field. A hero already down at 85 or a foe
// already up at 115 rules the awe out, which keeps it from being piled on. The odds are drawn
// last, so awe comes up at most that often and less as the fight tilts.
bool isDue(Awe awe, double odds) {
    return anyHero()->buffs[awe.lowered] >= 90 && Battle::randomFoe()->buffs[awe.raised] <= 110 && chance(odds);
}

// "storm" and "awe" have no clip of their own, so a turn that may hold either has to end here and
// not in foe.animate(). The flag is set before the clip starts, since the clip's move reads it.
void play(Foe& foe, Action action) {
    if (action != kStorm && action != kAwe) return foe.animate(action);
    foe.state<Dragon>().storms = action == kStorm;
    foe.animate("magic1");
}

// Draws an action, then lets each later line overrule the earlier ones, so the order of the lines
// is the order of priority. The other three dragon turns are built the same way.
void omegaTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    Action action = anyOf({"attack1", "special2", kStorm});
    if (isDue(kOmegaAwe, 0.25)) action = kAwe;
    // Must stand before the half-health swap: once "special2" has become "special4" this test no
    // longer matches, and a wounded dragon would breathe fire at heroes who don't mind it.
    if (action == "special2" && weaknessTo(Element::FIRE) == 0) action = kStorm;
    // Strictly below half health, the fire breath of 30 becomes the inferno of 65, and the bite
    // becomes the holy breath of 65.
    if (foe.getHpPercent() < 50 && action == "special2") action = "special4";
    if (foe.getHpPercent() < 50 && action == "attack1") action = "special7";
    if (foe.has(Status::BERSERK)) action = anyOf({"special4", "special7"});
    // Comes after the berserk line and so wins when the dragon has both.
    if (foe.has(Status::SYPHON)) action = "attack1";
    // The last word, even over syphon: a syphoned dragon with no target goes from "attack1" to
    // "special2". The swap to "special4" has already been passed, so it stays the small breath at
    // any health.
    if (noTarget() && action == "attack1") action = "special2";
    play(foe, action);
}

void skyTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    Action action = anyOf({"attack5", "attack2", "special5", "special6", kStorm});
    if (isDue(kSkyAwe, 0.25)) action = kAwe;
    // The wind breath gives way to a storm when weaknessTo() finds nothing for wind, because
    // worstStormOf() can still turn to ice or thunder.
    if (action == "special5" && weaknessTo(Element::WIND) == 0) action = kStorm;
    // Trades two-stage snapping at 80 for the longer chain at 60; the clip "attack6" sets three
    // loops where "attack5" sets one.
    if (foe.getHpPercent() < 50 && action == "attack5") action = "attack6";
    if (foe.has(Status::BERSERK)) action = "attack6";
    if (foe.has(Status::SYPHON)) action = anyOf({"attack6", "attack5"});
    // The bites need someone to bite, so they become the wind breath or the feathers. Storm and
    // awe pass through unchanged.
    if (noTarget()) {
        if (action == "attack6" || action == "attack5") action = "special5";
        if (action == "attack2") action = "special6";
        // Has to follow the two swaps above. A syphoned dragon holds "attack5" or "attack6", which
        // has just become "special5"; this replaces that breath with "evade", a clip that runs no
        // move, so the turn is passed.
        if (foe.has(Status::SYPHON)) action = "evade";
    }
    play(foe, action);
}

void seaTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    // A placeholder with neither clip nor move behind it. It must be resolved into a storm or
    // "special8" before play() sees it.
    constexpr Action kDrenchOrStorm = "drench";  // the one of its two breaths that it gives up for a hero who is wet
    const auto bites = [](Action action) { return action == "attack5" || action == "attack2"; };
    Action action = anyOf({"attack4", "attack5", "attack2", kDrenchOrStorm, "special8"});
    if (isDue(kSeaAwe, 0.33)) action = kAwe;
    // With a wet hero picked, the placeholder turns into a storm for certain and whatever else was
    // chosen, awe included, does so a third of the time. The real "special8" is a separate entry
    // in the draw, so wet heroes can still be breathed on.
    if (anyHero()->has(Status::WET) && (chance(0.33) || action == kDrenchOrStorm)) action = kStorm;
    // Resolved before the health check so that both breaths grow alike: at 40% health with nobody
    // wet, "drench" becomes "special8" and then "special9".
    if (action == kDrenchOrStorm) action = "special8";
    if (foe.getHpPercent() < 50 && action == "special8") action = "special9";
    if (foe.getHpPercent() < 25 && bites(action)) action = "attack4";
    if (foe.has(Status::BERSERK)) action = "attack4";
    // Draws afresh after the check for a quarter health, so a syphoned dragon may bite even when
    // nearly beaten.
    if (foe.has(Status::SYPHON)) action = anyOf({"attack4", "attack5", "attack2"});
    if (noTarget() && bites(action)) action = "attack4";
    play(foe, action);
}

void earthTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    // Asks anyHero() again at each call. The double call further down therefore needs two dry
    // picks in a row, which a party with a single dry hero passes less readily than one that is
    // dry throughout.
    const auto someoneDry = [] { return anyHero()->has(Status::DRY); };
    Action action = anyOf({"attack4", "attack1", "attack2", "special3", "special2", "special1", kStorm});
    if (isDue(kEarthAwe, 0.33)) action = kAwe;
    // Two or more heroes must be weak to fire as well. DRY comes from "special2" itself, so this
    // presses on with the fire breath once it has taken hold.
    if (someoneDry() && someoneDry() && FoeAI::getPlayersWeakTo(Element::FIRE).size() > 1 && chance(0.5))
        action = "special2";
    if (foe.getHpPercent() < 50 && action == "special3") action = "special2";
    // Below a quarter health the bite of 100 becomes the one of 150. Berserk and syphon may still
    // replace it.
    if (foe.getHpPercent() < 25 && action == "attack1") action = "attack2";
    if (foe.has(Status::BERSERK)) action = "attack4";
    if (foe.has(Status::SYPHON)) action = anyOf({"attack4", "attack1", "attack2"});
    // Here the storm is swapped out too, as earthStorm() starts by seeking a hero to aim at. The
    // awe stays, and so do the breaths.
    if (noTarget()) {
        if (action == "attack1" || action == "attack2") action = "attack4";
        if (action == "special3") action = "special2";
        if (action == kStorm) action = "special1";
    }
    play(foe, action);
}

// ---- Moves

Move stormOrAwe(Move storm, Awe awe) {
    // Both moves are built once, with the record, and copied into the lambda. Which one runs is
    // looked up on the foe at the moment of the move, so dragons of one kind can share the record
    // and still choose differently.
    const Move tilt = sequence({raiseWave(awe.raised, hard(20, 30)), lowerHeroes(awe.lowered, hard(-20, -30), 100, 150)});
    return [storm, tilt](Foe& foe) { (foe.state<Dragon>().storms ? storm : tilt)(foe); };
}

// The names are string literals, so the returned view stays valid. Omega offers BOMB, which has no
// case of its own and falls to "EnergyBlast".
std::string_view stormOf(Element element) {
    switch (element) {
        case Element::WATER: return "Vortex";
        case Element::WIND: return "Hurricane";
        case Element::EARTH: return "GaiaBlossom";
        case Element::ICE: return "Icestorm";
        case Element::THUNDER: return "Thunderstorm";
        case Element::FIRE: return "Firestorm";
        default: return "EnergyBlast";
    }
}

// The first of these elements wins a tie.
Move worstStormOf(std::vector<Element> elements) {
    // The list is captured by value because the parameter is gone by the time the move runs. The
    // element is chosen at that moment, from the heroes as they then stand.
    return [elements](Foe& foe) { foe.castSpell(stormOf(FoeAI::getBestElement(elements))); };
}

// Thunder needs a strict majority: with two heroes weak to each, or none to either, frostfragment
// is cast.
void seaStorm(Foe& foe) {
    const std::size_t toThunder = FoeAI::getPlayersWeakTo(Element::THUNDER).size();
    foe.castMultiSpell(toThunder > FoeAI::getPlayersWeakTo(Element::ICE).size() ? Spells::spark : Spells::frostfragment);
}

void earthStorm(Foe& foe) {
    // Drawn once and used twice, so the hero sought and the spell cast belong to the same element.
    // The aim must be set before the cast.
    const bool quake = chance(0.5);
    FoeAI::targetRandomPlayerWeakTo(quake ? Element::EARTH : Element::FIRE);
    foe.castSpell(quake ? "Cataclysm" : "Eruption");
}

// The sky dragon turns to a new hero after every bite, while there is one to turn to.
Move snap(double power) {
    // The new target is set after the strike, so the next pass of the clip's loop goes for it.
    // When anyHero() comes back empty the old target is kept.
    return [power](Foe& foe) {
        strike(power).element(Element::WIND, 25)(foe);
        if (const Ptr<Player> next = anyHero()) Battle::action.target = next;
    };
}

// The breath is put together at each use because the status depends on this foe's difficulty:
// SCORCHED on hard, BURN otherwise, with the same 3 and 66 for both.
void inferno(Foe& foe) {
    breath(65, Element::FIRE).status(foe.isHard ? Status::SCORCHED : Status::BURN, 3, 66)(foe);
}

// Half of the extra width: 100 extra pixels give an offset of 50, and none gives 0. It runs as
// beforeInit for the whole family.
void keepToTheEdge(Foe& foe) {
    foe.xOffset = AspectRatios::horizontalExtraPixels / 2;
}

// ---- Records

const FoeRecord kDragon{
    .graphicType = "Dragon", .graphicScale = 81, .catchRate = Catching::DRAGON_RATE, .boxSize = 3,
    .stats = {.attack = 4, .magicAttack = 4, .defence = 4, .magicDefence = 4, .accuracy = 4},
    .hit2HP = 15,
    .statuses = {.stun = 0.3, .freeze = 0.3, .syphon = 0.3, .death = 0},
    .buffs = {.all = 1.3},
    .extraResistance = {.statuses = {.curse = 0.3, .weak = 0.3}, .buffs = {.all = 1.4}},
    .rewards = {.EXP = 277, .AP = 22, .SP = 22, .gold = 260},
    .beforeInit = keepToTheEdge,
    .counterChance = 0.33,
};

// Each record states where it departs from kDragon, as omega does with its catch rate and rewards.
// A move is keyed by the clip that triggers it, so an action added to a turn needs a clip, and a
// move too if that clip calls one.
const FoeFamily kDragons{kDragon, {
    {.name = "DragonSea", .skins = kSea, .icon = 1015,
     .stats = {.HP = 847, .evade = 4.1},
     .elements = {.fire = 0.5, .thunder = 1.8, .ice = 1.5, .wind = 0.5, .water = -1, .bio = 1.5},
     .extraResistance = {.elements = {.fire = 0, .ice = 0, .wind = 0, .bio = 0}},
     .drops = {{Items::ice, 100}, {Items::ice, 100}, {Items::scales, 50}, {Items::moonpearl, 25}, {Items::yoghurt, 2}},
     .takeTurn = seaTurn,
     .counter = retaliate("attack2"),
     .moves = {{"attack2", strike(80)},
               {"attack4", poundGround(50)},
               {"attack5", strike(70)},
               {"magic1", stormOrAwe(seaStorm, kSeaAwe)},
               {"special8", breath(35, Element::WATER).split(3).status(Status::WET, 3, 100)},
               {"special9", breath(90, Element::WATER).status(Status::WET, 5, 100)}}},

    {.name = "DragonEarth", .skins = 2, .icon = 1013,
     .stats = {.HP = 899, .evade = 3.8},
     .elements = {.fire = 0.5, .thunder = 0, .ice = 1.8, .earth = -1, .wind = 0.5, .water = 1.5, .bio = 0.5, .bomb = 0.5},
     .extraResistance = {.elements = {.fire = 0, .wind = 0, .water = 1, .dark = -1}},
     .drops = {{Items::brick, 100}, {Items::turd, 100}, {Items::scales, 60}, {Items::opal, 35}, {Items::potato, 2}},
     .takeTurn = earthTurn,
     .counter = retaliate("attack1"),
     .moves = {{"attack1", strike(100)},
               {"attack2", strike(150)},
               {"attack4", sequence({showEffect("EffectEarth"), poundGround(60)})},
               {"magic1", stormOrAwe(earthStorm, kEarthAwe)},
               {"special1", breath(40, Element::BIO).split(3).status(Status::POISON, 5, 100)
                                .debuff(Stats::MAGIC_DEFENCE, -20, hard(0, 100))},
               {"special2", breath(45, Element::FIRE).status(Status::DRY, 3, 100)},
               {"special3", magic(120).element(Element::FIRE, 100).status(Status::BURN, 3, 100).accuracy(120)}}},

    {.name = "DragonSky", .skins = kSky, .icon = 1014,
     .stats = {.HP = 878, .magicAttack = 6, .evade = 4.2},
     .elements = {.thunder = 1.8, .ice = 1.5, .earth = 0, .wind = -1, .holy = 0.5},
     .extraResistance = {.elements = {.fire = 0, .ice = 0, .water = 0, .holy = -1}},
     .drops = {{Items::feather, 100}, {Items::feather, 100}, {Items::spike, 75}, {Items::starfragment, 20},
               {Items::mint, 2}},
     .takeTurn = skyTurn,
     .counter = retaliate("attack2"),
     .moves = {{"attack2", strike(110).element(Element::WIND, 25)},
               {"attack5", snap(80)},
               {"attack6", snap(60)},
               {"magic1", stormOrAwe(worstStormOf({Element::WIND, Element::ICE, Element::THUNDER}), kSkyAwe)},
               {"special5", breath(40.0 / 3, Element::WIND).status(Status::DISPEL, 1, hard(33, 66)).accuracy(150)},
               {"special6", cast("RazorFeathers")}}},

    {.name = "DragonOmega", .skins = kOmega, .icon = 1016, .catchRate = Catching::HYDRA_RATE,
     .stats = {.HP = 1234, .magicAttack = 6, .accuracy = 5, .evade = 4},
     .elements = {.fire = -1, .bio = 1.5, .holy = -1, .dark = 1.8},
     .statuses = {.stun = 0, .freeze = 0, .syphon = 0},
     .extraResistance = {.elements = {.thunder = -1, .ice = -1, .earth = 0, .wind = 0, .bio = 1},
                         .statuses = {.dispel = 0.5}},
     .rewards = {.EXP = 399, .AP = 24, .SP = 24, .gold = 330},
     .drops = {{Items::scales, 60}, {Items::scales, 60}, {Items::silk, 50}, {Items::grail, 10}, {Items::bacon, 2}},
     .takeTurn = omegaTurn,
     .counter = retaliate("attack1"),
     .moves = {{"attack1", strike(90)},
               {"magic1", stormOrAwe(worstStormOf({Element::BOMB, Element::WATER, Element::WIND, Element::EARTH,
                                                   Element::ICE, Element::THUNDER, Element::FIRE}), kOmegaAwe)},
               {"special2", breath(30, Element::FIRE).status(Status::BURN, 2, hard(33, 66))},
               {"special4", inferno},
               {"special7", breath(65, Element::HOLY).status(Status::WEAKEN, 3, 66)}}},
}};

// ---- Clips

const Step kOneOfSeveralBites = all(when(looping(), notFinal()), ownerMove(), when(skinIs(kSky), makeMagic("EffectStab")));
// Used three times in "special8", at frames 31, 35 and 39, to match the split(3) of the sea
// dragon's breath. Change one and the other must follow.
const Step kSquirt = all(ownerMove(), makeMagic("EffectWater3"));

// Shifts from wherever the clip stands, so it must run once per entrance. The intro does this for
// a summon right after hiding the players; "flee" shows them again.
void takeTheHeroesPlace(TargetMC& clip) {
    clip.x -= 120;
}

// One table serves all four dragons, with skinIs() picking out voices and effects. In the looping
// bites the glide home lies inside the loop, so every pass starts from the dragon's own place. The
// three frames of "special1", 32, 36 and 40, match the split(3) in the earth dragon's record.
const ClipFamily kDragonClips{"Dragon", {
    {"attack1", at(8, glideTo(-50, 12)), at(21, say("dragons", 1), foeOnly(say("dragons", 6, 12))), at(22, ownerMove()),
                at(23, glideHome(18)), at(42, k())},
    {"attack2", at(8, glideTo(-20, 16)), at(21, foeOnly(say("dragons", 1))), at(22, ownerMove()), at(24, glideHome(20)),
                at(45, k())},
    {"attack4", at(24, say("dragons", 5)), at(25, shake("big")), at(26, ownerMove(), onEachHero("EffectEarth2")),
                at(50, k())},
    {"attack5", at(1, setLoops(1)), label(9, "loop1"), at(12, approach(-50, 6, Ease::in)), at(18, kOneOfSeveralBites),
                at(19, glideHome(12)), at(29, repeatFrom("loop1")), at(33, k())},
    {"attack6", at(1, setLoops(3)), label(4, "loop2"), at(10, approach(-50, 4, Ease::in)), at(14, kOneOfSeveralBites),
                at(15, glideHome(12)), at(16, foeOnly(say("dragons", 3))), at(21, repeatFrom("loop2")), at(29, k())},
    {"magic1", each({24, 30}, shake("tiny")), at(30, summonOnly(summonEffect(3))), at(48, foeOnly(ownerMove())),
               at(58, k())},
    {"special1", each({32, 36}, extraHit(ownerOrSummon())), at(40, ownerOrSummon(), onEachHero("EffectPoison2")),
                 at(52, k())},
    {"special2", at(43, ownerMove(), onEachHero("EffectFire3")), at(58, k())},
    {"special3", at(5, glideTo(50, 20)), at(27, ownerMove(), makeMagic("EffectFire3")), at(40, glideHome(20)),
                 at(60, k())},
    {"special4", each({28, 42}, shake("tiny")), at(35, foeOnly(say("dragons", 8)), shake("small")),
                 at(55, foeOnly(say("monoliths", 15))), at(56, ownerMove(), makeMagic("DragonFire")),
                 at(58, shake("big")), at(81, k())},
    {"special5", at(25, shake("tiny")), at(34, ownerOrSummon(), onEachHero("EffectWind")),
                 at(37, summonOnly(summonEffect(3))), at(52, k())},
    {"special6", at(11, ownerMove()), at(52, k())},
    {"special7", each({34, 47}, shake("tiny")), at(39, foeOnly(say("dragons", 8)), shake("small")),
                 at(61, ownerOrSummon(), makeMagic("DragonLight")), at(62, shake("big")), at(71, k())},
    {"special8", each({31, 35}, extraHit(kSquirt)), at(39, kSquirt), at(52, k())},
    {"special9", each({28, 42}, shake("tiny")), at(35, foeOnly(say("dragons", 7)), shake("small")),
                 at(56, ownerOrSummon(), makeMagic("DragonWater")), at(58, shake("big")), at(81, k())},

    {"intro", at(1, randomDelay(30)), label(56, "intro2"), at(58, summonOnly(hidePlayers(), takeTheHeroesPlace)),
              at(84, foeOnly(when(skinIs(kSky), say("dragons", 2))), when(skinIs(kSea), say("dragons", 4)),
                 foeOnly(when(skinIs(kOmega), say("dragons", 10)))),
              at(86, k())},
    {"stand", at(1, stand()), at(50, ks())},
    {"hit1", at(1, sound("303")), at(22, k())},
    {"hit2", at(1, sound("304")), at(2, soundOfSkin({"307", "308", "309", "310"})), at(26, k())},
    {"evade", at(21, k())},
    {"heal", at(1, sound("heal2")), at(32, k())},
    {"freeze", at(1, freezeSound()), at(13, say("dragons", 9)), at(15, frozen())},
    {"die", at(1, sound("305")), at(2, soundOfSkin({"311", "312", "313", "314"})), at(16, sound("306")),
            at(19, shake("small")), at(22, when(skinIs(kOmega), say("dragons", 11)), say("dragons", 13, 14)),
            at(40, randomDelay(15)), at(77, shake("tiny")), at(78, dropItems()), at(98, dead())},
    {"flee", at(22, summonOnly(showPlayers())), at(32, flee())},
}};

// Both lists run in skin order, 1 to 4. A fifth dragon would need an entry in each, and in the
// soundOfSkin() lists of "hit2" and "die".
const FoeLook kDragonLook{"Dragon", {
    .rig = "foes/dragon",
    .species = {"sea", "earth", "sky", "omega"},
    .palettes = {"water", "earth", "wind", "holy"},
}};

}  // namespace
}  // namespace vm::family
