// The monoliths that woke up: they strengthen their side, gather a charge, and let it go at everyone.
#include "foes/family.h"

namespace vm::family {
namespace {

// Runs three foes on one shared cycle: strengthen, cast, charge, release. turnOf takes the names
// of a species' rites and picks among them, and the CHARGE status carries the cycle from one turn
// to the next: gather sets it, the next free turn sees it and picks the blast, and release clears
// it. The chosen name plays a clip, whose ownerMove runs the move of that species. A monolith kept
// to blows leaves the cycle and strikes or waits instead.
constexpr int kCosmic = 1, kAncient = 2, kViking = 3;

// ---- Turns

struct Rites {
    // Must be a stat that the buff really raises, because turnOf reads it to see whether the buff
    // is still worth a turn.
    Stats raised;  // by `buff`
    Action buff, charge, blast;
    bool alwaysBrawls = false;  // kept from its magic, it strikes even below hard
};

Move turnOf(Rites rites) {
    return [rites](Foe& foe) {
        if (!foe.startTurn()) return;
        // magic1 is listed twice as a weight: it gets half of the draws, the buff and the charge a
        // quarter each. If a sampled foe already has the raised stat at 110 or more, the buff's
        // quarter goes to magic1 too.
        Action action = anyOf({rites.buff, rites.charge, "magic1", "magic1"});
        if (action == rites.buff && Battle::randomFoe()->buffs[rites.raised] >= 110) action = "magic1";
        // Overrides the draw, so a charged monolith neither gathers again nor casts until the
        // blast has gone off or something else has taken its charge.
        if (foe.has(Status::CHARGE)) action = rites.blast;
        // Comes after the charge test, so being kept to blows holds back even a ready blast; the
        // charge is not spent by it.
        if (keptToBlows(foe)) {
            // There is no return here: the turn runs on, and without a target the next line
            // settles on evade.
            if (noTarget() && foe.getHpPercent() < 50) surrender(foe);
            action = !noTarget() && (rites.alwaysBrawls || foe.isHard) ? "attack1" : "evade";
        }
        foe.animate(action);
    };
}

// ---- Moves

// Being fallen on is no time to be invisible, whether or not it hits.
Move flatten(Strike blow) {
    // The blow goes first, so invisibility still counts for the hit itself and is lost afterwards.
    // The target is tested because there may be none.
    return [blow](Foe& foe) {
        blow(foe);
        if (Battle::action.target) Battle::action.target->status[Status::INVISIBLE] = 0;
    };
}

// Goes through a copy of the foes, so the loop holds even if gaining a status changes the list.
// The user is not left out.
Move grantWave(Status key, int stacks) {
    return [=](Foe&) {
        for (Foe* ally : std::vector(Battle::foes)) ally->gain(key, stacks);
    };
}

// Gathers a charge; some of it spills over at the heroes.
Move gather(Move spill) {
    // The charge comes first and does not depend on a target, so the cycle moves on even when
    // there is nobody for the spill to reach.
    return [spill](Foe& foe) {
        foe.gain(Status::CHARGE, 3);
        if (!noTarget()) spill(foe);
    };
}

// The reach is widened before the blast so that it takes effect for it. Without clearing CHARGE,
// turnOf would pick the blast again next turn.
Move release(Move blast) {
    return [blast](Foe& foe) {
        Battle::action.reach = TargetKind::ALL_ENEMY;
        foe.status[Status::CHARGE] = 0;
        blast(foe);
    };
}

// A quarter of the casts are Geometry3 whatever the elements. Otherwise the best of the three
// decides, and EnergyBlast stands for BOMB, the one left over.
void cosmicSpell(Foe& foe) {
    const Element best = FoeAI::getBestElement({Element::DARK, Element::BOMB, Element::WIND});
    if (chance(0.25)) return foe.castSpell("Geometry3");
    foe.castSpell(best == Element::DARK ? "Pulsar" : best == Element::WIND ? "ShockWave" : "EnergyBlast");
}

// Below hard, or with evade already above 105, the odds are 0.33 for Icestorm and 0.335 each for
// the other two. When Reflex is open it takes 0.25 first and the rest share 0.75 in the same
// proportions.
void vikingSpell(Foe& foe) {
    if (foe.isHard && Battle::randomFoe()->buffs[Stats::EVADE] <= 105 && chance(0.25)) return foe.castSpell("Reflex");
    foe.castSpell(chance(0.33) ? "Icestorm" : anyOf({"Hurricane", "Vortex"}));
}

void ancientSpell(Foe& foe) {
    // The weaker the heroes are to thunder, the less often this branch is taken: a weakness of 1
    // gives it 3/4 of the casts and 2 gives it half. What it leaves goes to the thunder spells
    // below. The 4.0 keeps the division from dropping the fraction.
    if (foe.isHard && random01() > weaknessTo(Element::THUNDER) / 4.0)
        return foe.castRandomMultiSpell(Spells::luckystar2, 2);
    foe.castSpell(anyOf({"BlueBolt", "Thunderstorm"}));
}

// counterChance is 1 in kMonolith, so the restraint lies here: above 33% HP it lets the hit pass
// unanswered.
void lastResort(Foe& foe) {
    if (foe.getHpPercent() <= 33) retaliate("attack1")(foe);
}

// Used by the cosmic one alone, whose thunder and water go from 1.8 to 0 in its extra resistances.
// One of four elements is drawn at even odds to be its flaw, so the heroes have to find out which.
void drawFlaw(Foe& foe) {
    constexpr std::array<Element, 4> kFlaws{Element::FIRE, Element::THUNDER, Element::WATER, Element::BOMB};
    if (Options::extraFoeResistance) foe.elementalResistance[rulesRandom().pick(kFlaws)] = 1.8;
}

// ---- Records

const FoeRecord kMonolith{
    .graphicType = "Monolith", .graphicScale = 82, .catchRate = Catching::MONOLITH_RATE, .boxSize = 2,
    .stats = {.attack = 4, .magicAttack = 6, .defence = 4, .magicDefence = 4, .accuracy = 4, .evade = 2},
    .hit2HP = 25,
    .elements = {.fire = 0, .earth = 0, .bio = 0},
    .statuses = {.burn = 0, .stun = 0, .freeze = 0, .poison = 0, .syphon = 0.5, .stagger = 0, .weak = 0, .death = 0},
    .buffs = {.all = 1.4, .evade = 1},
    .extraResistance = {.statuses = {.syphon = 0.3, .curse = 0, .dispel = 0}, .buffs = {.accuracy = 1.8}},
    .rewards = {.EXP = 200, .AP = 19, .SP = 19, .gold = 150},
    .counter = lastResort,
    .counterChance = 1,
    .moves = {{"attack1", flatten(strike(100).element(Element::EARTH, 25).status(Status::STAGGER, 1, 20))}},
};

// The species share one set of clips, so their rites need names of their own: special1 to 3 are
// the ancient one's, 4 to 6 the viking's and 7 to 9 the cosmic one's. The names given to turnOf
// must exist both as moves here and as clips below. attack1 comes from kMonolith except for the
// cosmic one, which hits with 180 instead of 100.
const FoeFamily kMonoliths{kMonolith, {
    {.name = "MonolithCosmic", .skins = kCosmic, .icon = 1051, .catchRate = Catching::MEGA_BOSS_RATE, .boxSize = 3,
     .stats = {.HP = 500, .evade = 8},
     .elements = {.thunder = 1.8, .ice = 0, .wind = 0, .water = 1.8, .bomb = 0, .holy = 0, .dark = -1},
     .statuses = {.dispel = 0.5},
     .extraResistance = {.elements = {.thunder = 0, .water = 0}},
     .rewards = {.EXP = 500, .AP = 25, .SP = 25, .gold = 200},
     .drops = {{Items::rune, 80}, {Items::rune, 80}, {Items::lego, 30}, {Items::darkmatter, 15}, {Items::pill, 2}},
     .beforeInit = drawFlaw,
     .takeTurn = turnOf({.raised = Stats::EVADE, .buff = "special7", .charge = "special8", .blast = "special9",
                         .alwaysBrawls = true}),
     .moves = {{"attack1", flatten(strike(180))},
               {"magic1", cosmicSpell},
               {"special7", sequence({raiseWave(Stats::EVADE, hard(30, 50)),
                                      raiseWave(Stats::MAGIC_ATTACK, hard(30, 50))})},
               {"special8", gather(onHard(cast("Geometry2")))},
               {"special9", release(cast("Doomsday"))}}},

    {.name = "MonolithAncient", .skins = kAncient, .icon = 1050,
     .stats = {.HP = 490},
     .elements = {.thunder = -1, .ice = 1.5, .wind = 0, .bomb = 1.8, .holy = -1, .dark = 1.5},
     .extraResistance = {.elements = {.ice = 1, .bomb = 1.5, .dark = 1}},
     .drops = {{Items::brick, 100}, {Items::brick, 100}, {Items::brick, 100}, {Items::gold, 15}, {Items::egg, 2}},
     .takeTurn = turnOf({.raised = Stats::DEFENCE, .buff = "special1", .charge = "special2", .blast = "special3"}),
     .moves = {{"magic1", ancientSpell},
               {"special1", sequence({raiseWave(Stats::DEFENCE, 30), raiseWave(Stats::MAGIC_DEFENCE, 30),
                                      onHard(grantWave(Status::DEFEND, 1))})},
               {"special2", gather([](Foe& foe) { foe.castRandomMultiSpell(Spells::thunder, 2); })},
               {"special3", release(magic(120).element(Element::THUNDER, 100).status(Status::STUN, 1, hard(0, 50)))}}},

    {.name = "MonolithViking", .skins = kViking, .icon = 1049,
     .stats = {.HP = 460},
     .elements = {.thunder = 0, .ice = 1.5, .wind = -1, .bomb = 1.8},
     .extraResistance = {.elements = {.ice = 1, .bomb = 1.5}},
     .drops = {{Items::rune2, 50}, {Items::rune2, 50}, {Items::rune2, 50}, {Items::diamond, 5}, {Items::turnip, 2}},
     .takeTurn = turnOf({.raised = Stats::ATTACK, .buff = "special4", .charge = "special5", .blast = "special6"}),
     .moves = {{"magic1", vikingSpell},
               {"special4", sequence({raiseWave(Stats::ATTACK, 30), onHard(grantWave(Status::GOOD_LUCK, 3))})},
               {"special5", gather(onHard(cast("Whirlwind")))},
               {"special6", release(magic(100).element(Element::WIND, 100).status(Status::CHILL, 3, hard(66, 133)))}}},
}};

// ---- Clips

const Step kFlash = makeMagic("WhiteFlash");
// One sound for each skin, in the order of kCosmic, kAncient and kViking.
const Step kCrack = soundOfSkin({"402", "403", "404"});

// chargeFrame should fall between the shake at 39 and the voice at 45, since the steps are laid
// out in time; the callers give 40 and 41. The cosmic one has a row of its own because it speaks
// before the flash.
ClipRow charging(const char* action, int chargeFrame) {
    return {action, at(37, kFlash), at(39, shake("small")), at(chargeFrame, foeOnly(ownerMove())),
            at(45, foeOnly(say("monoliths", 3))), at(54, k())};
}

// The blast itself comes at frame 24, one after the second flash, so its effect on the heroes
// follows the light.
ClipRow blasting(const char* action) {
    return {action, at(14, say("monoliths", 7), foeOnly(say("monoliths", 12))), each({15, 23}, kFlash),
            at(16, shake("big")), at(24, ownerMove()), at(25, shake("small")), at(60, k())};
}

// Steps that change the scene come in pairs: attack1 swaps the layer at 26 and resets it at 57,
// and a summoned cosmic one hides the players in intro and shows them again in flee. Dropping one
// half would leave the scene altered.
const ClipFamily kMonolithClips{"Monolith", {
    {"attack1", each({8, 75}, shake("tiny")), at(26, setXY(), swapLayer(), move(20, 1)), at(36, say("monoliths", 13)),
                at(37, shake("small")), at(38, ownerMove()), at(50, glideHome(18)), at(57, resetLayer()), at(78, k())},
    {"magic1", at(2, shake("tiny")), at(21, ownerMove()), at(26, k())},
    {"special1", at(28, ownerOrSummon()), at(38, k())},
    charging("special2", 40),
    blasting("special3"),
    {"special4", at(26, ownerOrSummon()), at(44, k())},
    charging("special5", 41),
    blasting("special6"),
    {"special7", at(29, ownerMove()), at(52, k())},
    {"special8", at(32, foeOnly(say("monoliths", 4))), at(37, kFlash), at(39, shake("small")),
                 at(42, foeOnly(ownerMove())), at(54, k())},
    {"special9", at(28, foeOnly(say("monoliths", 5, 6)), say("monoliths", 15)), at(33, shake("tiny")), at(40, kFlash),
                 at(42, ownerOrSummon()), at(52, k())},

    {"intro", at(2, randomDelay(30)), label(64, "intro2"), each({72, 79, 99}, shake("tiny")),
              each({83, 88, 92}, shake("small")), at(90, summonOnly(when(skinIs(kCosmic), hidePlayers()))),
              at(112, foeOnly(when(skinIs(kViking), say("monoliths", 1)), when(skinIs(kAncient), say("monoliths", 2)))),
              at(116, k())},
    {"stand", at(1, stop(), stand())},
    {"hit1", at(1, soundOfSkin({"399", "400", "401"})), at(16, k())},
    {"hit2", at(1, kCrack), at(22, k())},
    {"evade", at(1, sound("393")),
              at(12, when(dodgedAHero(), say("monoliths", 8), when(skinIs(kCosmic), say("monoliths", 9)))), at(15, k())},
    {"heal", at(1, sound("heal2")), at(18, k())},
    {"die", each({1, 14}, shake("small")), at(1, sound("394"), kCrack), at(12, sound("395")), at(13, sound("396")),
            at(14, sound("397")), at(15, sound("398")),
            at(21, either(skinIs(kCosmic), say("monoliths", 11), say("monoliths", 10))), at(40, randomDelay(20)),
            at(76, dropItems()), at(101, dead())},
    {"flee", at(31, summonOnly(when(skinIs(kCosmic), showPlayers()))), each({7, 25, 31}, shake("tiny")),
             each({11, 17}, shake("small")), at(47, flee())},
}};

// The entries follow the skin numbers 1 to 3, so cosmic, neon and kCosmic belong together; reorder
// them in step.
const FoeLook kMonolithLook{"Monolith", {
    .rig = "foes/monolith",
    .species = {"cosmic", "ancient", "viking"},
    .palettes = {"neon", "thunder", "ice"},
}};

}  // namespace
}  // namespace vm::family
