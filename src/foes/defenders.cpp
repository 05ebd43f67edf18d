// The defenders: heavy war machines that no status slows down. They share a machine gun.
#include "foes/family.h"
#include "progress/place.h"

namespace vm::family {
namespace {

// ---- Turns

struct Defender {
    // Carries a decision across frames: counterWithSpell raises it before starting the clip, and
    // the move that spellsOf builds reads and lowers it when the clip gets to the cast. Defender3
    // answers with its gun instead and does not use it.
    bool counterSpell = false;  // its next spell is its answer to a blow
};

// The first action is the only one that needs a target.
Move turnOf(std::vector<Action> actions) {
    // The list is captured by copy because the move outlives the call that built it. An action
    // named twice is picked twice as often: with "magic1" filling two of five places, it comes up
    // two turns in five.
    return [actions](Foe& foe) {
        if (!foe.startTurn()) return;
        const Action action = rulesRandom().pick(actions);
        // The order of the list matters here: whichever action stands first is swapped for the
        // spell when there is no target, while the others play as picked.
        foe.animate(noTarget() && action == actions.front() ? "magic1" : action);
    };
}

void counterWithSpell(Foe& foe) {
    if (foe.dead || foe.has(Status::SYPHON)) return;
    // The flag has to be up before the clip starts, since the clip's cast is what consumes it.
    // Raised later, the answer could be chosen as if it were an ordinary turn.
    foe.state<Defender>().counterSpell = true;
    foe.animate("magic1");
}

// ---- Moves

// A defender scans one hero at a time, and a new one for every question.
double scanned(Stats stat) { return anyHero()->buffs[stat]; }

// A spell that lowers a stat of the whole row.
struct Hindrance {
    Stats stat;
    std::string_view spell;
};

constexpr Hindrance kFlare{Stats::ACCURACY, "Flare"}, kBind{Stats::EVADE, "Bind"};

// Its own turn hinders only heroes who have the stat to lose; so does its counter, which prefers to.
Move spellsOf(std::string_view blast, Hindrance first, Hindrance second, std::string_view ifAlreadyDazzled) {
    // Reading and clearing the flag in one step keeps a counter from colouring the next ordinary
    // turn. For Defender1's counter, an accuracy of 95 draws Flare; accuracy 80 and then evade 95
    // draws Bind; 90 or less on both draws ThunderBlast. The two scans may look at different
    // heroes.
    return [=](Foe& foe) {
        if (std::exchange(foe.state<Defender>().counterSpell, false)) {
            if (scanned(first.stat) > 90) return foe.castSpell(first.spell);
            return foe.castSpell(scanned(second.stat) > 90 ? second.spell : blast);
        }
        std::string_view spell = anyOf({"BigBlast", blast, kBind.spell});
        // Bind stands only if the scanned evade is above 100, so exactly 100 falls through to the
        // accuracy scan. There 90 still gives Flare, while 89 gives the fallback: BigBlast for
        // Defender1, SnowBlast for Defender2.
        if (spell == kBind.spell && scanned(Stats::EVADE) <= 100)
            spell = scanned(Stats::ACCURACY) < 90 ? ifAlreadyDazzled : kFlare.spell;
        foe.castSpell(spell);
    };
}

void prototypeMagic(Foe& foe) {
    // The roll comes first, so a hero is scanned only when it is 2. An accuracy of exactly 90 is
    // enough for Flare here, though the counter in spellsOf needs more than 90.
    foe.castSpell(randomInt(3) == 2 && scanned(Stats::ACCURACY) >= 90 ? "Flare" : "EnergyBlast");
}

void machineGun(Foe& foe) {
    // The roll is made again for every bullet, because the clip calls this move once per shot. It
    // must come before the strike so that the same bullet already goes to the new target.
    if (chance(0.25)) Battle::action.target = anyHero();
    // The counts in split mirror the "attack3" clip: 12 extra hits, 5 partial ones and a last shot
    // make 18, and 6 remain without the extra hits. Change the clip and these numbers together.
    strike(200).split(18, 6).element(Element::BOMB, 50)(foe);
}

// Returns the Strike itself rather than a finished Move, so that "special3" can still split it in
// three and spread it over the whole row while "attack4" uses it as it is.
Strike darkBlade(double power, int disabledFor) {
    return strike(power).element(Element::DARK, 50).status(Status::DISABLE, disabledFor, hard(0, 100)).accuracy(150)
        .critical(110);
}

void easeCatchInArena(Foe& foe) {
    if (MapData::area == MapData::BATTLE_ARENA) foe.catchRate = 12;
}

// ---- Records

const FoeRecord kDefender{
    .graphicType = "Defender", .graphicScale = 84, .catchRate = Catching::DEFENDER_RATE, .boxSize = 3,
    .stats = {.HP = 900, .attack = 4, .magicAttack = 6, .defence = 4, .magicDefence = 4, .accuracy = 4, .evade = 4.1},
    .hit2HP = 33,
    .elements = {.earth = 0.5, .wind = 0.5, .bio = 0.5, .bomb = 1.5},
    .statuses = {.stun = 0, .freeze = 0, .poison = 0, .syphon = 0, .death = 0},
    .buffs = {.all = 1.2},
    .extraResistance = {.elements = {.fire = 0.5, .ice = 0.5, .earth = 0, .wind = 0, .bio = 0, .bomb = 1},
                        .buffs = {.defence = 1.3, .magicDefence = 1.3, .accuracy = 1.5, .evade = 1.5}},
    .rewards = {.EXP = 210, .AP = 23, .SP = 23, .gold = 220},
    .counter = counterWithSpell,
    .counterChance = 0.25,
    .moves = {{"attack3", machineGun}},
};

// What the three share, such as the machine gun under "attack3", comes from kDefender, and each
// entry states its differences. Defender3 replaces the counter too, because its prototypeMagic
// does not look at the flag that counterWithSpell raises.
const FoeFamily kDefenders{kDefender, {
    {.name = "Defender1", .skins = 1, .icon = 1114,
     .elements = {.thunder = -1, .water = 1.8},
     .extraResistance = {.buffs = {.attack = 1.5, .magicAttack = 1.3}},
     .drops = {{Items::pipe, 100}, {Items::cpu, 50}, {Items::kevlar, 50}, {Items::gamechild, 10}, {Items::nut, 2}},
     .takeTurn = turnOf({"attack1", "attack3", "special1", "magic1", "magic1"}),
     .moves = {{"attack1", sequence({strike(180).element(Element::THUNDER, 100), showEffect("EffectThunder2")})},
               {"special1", aimedAt(Battle::extraRandomPlayer, magic(220).split(6, 3).element(Element::THUNDER, 100)
                                                                   .status(Status::STUN, 2, hard(10, 50)))},
               {"magic1", spellsOf("ThunderBlast", kFlare, kBind, "BigBlast")}}},

    {.name = "Defender2", .skins = 3, .icon = 1113,
     .elements = {.thunder = 1.8, .water = -1},
     .extraResistance = {.buffs = {.attack = 1.3, .magicAttack = 1.5}},
     .drops = {{Items::spring, 100}, {Items::cpu, 50}, {Items::kevlar, 50}, {Items::gamechild, 10},
               {Items::riceball, 2}},
     .takeTurn = turnOf({"attack2", "attack3", "special2", "magic1", "magic1"}),
     .moves = {{"attack2", sequence({strike(160).element(Element::WATER, 100).status(Status::WET, 5, 100),
                                     showEffect("EffectWater2")})},
               {"special2", aimedAt(anyHero, cast("Gale"))},
               {"magic1", spellsOf("SnowBlast", kBind, kFlare, "SnowBlast")}}},

    {.name = "Defender3", .skins = 4, .icon = 1219,
     .elements = {.fire = 0.5, .thunder = 1.8, .ice = 0.5, .water = 1.8, .dark = -1},
     .extraResistance = {.elements = {.fire = 0, .ice = 0}, .statuses = {.burn = 0},
                         .buffs = {.attack = 1.4, .magicAttack = 1.4}},
     .drops = {{Items::steel, 100}, {Items::cpu, 50}, {Items::kevlar, 50}, {Items::rune, 25}, {Items::plutonium, 5}},
     .beforeInit = easeCatchInArena,
     .takeTurn = turnOf({"attack4", "attack3", "special3", "special4", "magic1"}),
     .counter = retaliate("attack3"),
     .moves = {{"attack4", darkBlade(120, 3)},
               {"special3", darkBlade(60, 2).split(3).on(TargetKind::ALL_ENEMY)},
               {"special4", onNamedSlot(sequence({showEffect("EffectWind2"),
                                                  magic(70).status(Status::DRY, 3, hard(50, 100))}))},
               {"magic1", prototypeMagic}}},
}};

// ---- Clips

// Brings the contact point to a place on the stage.
Step hoverTo(double x, double y, int frames) {
    const Step aim = [x, y](TargetMC& clip) {
        clip.X = x;
        clip.Y = y;
    };
    // The order matters: aim comes after setXY so that its coordinates are the ones in force when
    // the move begins.
    return all(setXY(), aim, move(0, frames, Ease::inOut));
}

// The shift is relative, so it must run once per entrance; a second run would push the clip down
// another 50.
void makeRoom(TargetMC& clip) { clip.y += 50; }
// Passed as a condition and not as a value, so the option is read when the intro reaches the line,
// not when the table is built.
bool usualFoes() { return !Options::altFoes; }

// The 22 frames fit the clips that use it: begun at 44 it is over by 66, just before "attack2" and
// "attack4" end at 67, and begun at 65 it fills "special4" up to 87. A longer glide would outlast
// them.
const Step kHoverBack = glideHome(22);
const Step kBullet = all(ownerMove(), makeMagic("EffectSmash2"));
const Step kBolt = all(ownerMove(), makeMagic("EffectThunder2"));
// Only the red effect is kept to foes; the blow itself stays outside foeOnly so that a summoned
// defender lands it as well.
const Step kDarkWave = all(ownerOrSummon(), foeOnly(makeMagic("EffectSmash2Red")));

// Steps overlap on purpose in "special4": the second hover runs from 28 to 63, and the three blows
// at 37, 45 and 53 fall during that flight, counting down from 3 to 1. In "special2" the cast at
// 24 lies inside the loop, so it repeats with each pass.
const ClipFamily kDefenderClips{"Defender", {
    {"attack1", at(2, glideTo(40, 18)), at(12, swapLayer(true)), at(24, ownerMove()), at(41, kHoverBack),
                at(52, resetLayer()), at(64, k())},
    {"attack2", at(3, approachFacing(40, 18, Ease::inOut)), at(12, swapLayer(true)),
                at(27, foeOnly(say("defenders", 2)), ownerOrSummon()), at(44, kHoverBack),
                at(52, foeOnly(say("defenders", 8))), at(55, resetLayer()), at(67, k())},
    {"attack3", at(2, setXY()), each({23, 25, 29, 31, 35, 37, 41, 43, 47, 49, 53, 55}, extraHit(kBullet)),
                each({27, 33, 39, 45, 51}, partial(kBullet)), at(57, kBullet), at(58, say("defenders", 5)),
                at(68, k())},
    {"attack4", at(2, glideTo(80, 18)), at(12, swapLayer(true)), at(23, shake()), at(27, ownerMove()),
                at(44, kHoverBack), at(55, resetLayer()), at(67, k())},
    {"magic1", at(2, setXY()), at(23, foeOnly(say("defenders", 3))), at(37, ownerOrSummon()), at(39, k())},
    {"special1", each({50, 54, 58}, extraHit(kBolt)), each({52, 56}, partial(kBolt)), at(60, kBolt), at(70, k())},
    {"special2", at(17, setLoops(4)), label(20, "loop1"), at(24, ownerMove()), at(36, repeatFrom("loop1")),
                 at(39, say("defenders", 8)), at(53, k())},
    {"special3", at(35, summonOnTop()), each({47, 55}, shake()), each({54, 58}, extraHit(kDarkWave)),
                 at(62, kDarkWave), at(71, summonOnTop(false)), at(73, k())},
    {"special4", at(2, hoverTo(420, 400, 20)), at(28, hoverTo(490, 220, 35)), at(37, ownerMove("special4", 3)),
                 at(45, ownerMove("special4", 2)), at(53, ownerMove("special4", 1)), at(65, kHoverBack), at(87, k())},

    {"intro", at(2, randomDelay(20)), label(34, "intro2"), at(37, summonOnly(makeRoom, hidePlayers())),
              at(76, foeOnly(when(skinIs(4), say("arena", 12)))),
              at(77, foeOnly(when(usualFoes, say("defenders", 1)), say("defenders", 9, 11))), at(81, k())},
    {"stand", at(2, stand()), at(38, ks())},
    {"hit1", at(2, sound("279")), at(16, say("defenders", 6)), at(18, k())},
    {"hit2", at(2, sound("280")), at(3, sound("281")), at(24, k())},
    {"evade", at(21, k())},
    {"heal", at(2, sound("heal2")), at(34, k())},
    {"die", at(2, shake("big"), sound("282")), at(11, sound("283")), at(12, sound("284")), at(14, sound("285")),
            at(16, sound("286")), at(17, sound("287")), at(19, sound("288")), at(26, say("defenders", 4, 7, 10)),
            at(47, randomDelay(10)), at(62, shake("tiny")), at(63, dropItems()), at(113, dead())},
    {"flee", at(32, summonOnly(showPlayers())), at(43, flee())},
}};

// Both lists go by skin, counted from 1, and must stay the same length. Defender1 with skin 1 is
// the thunder dynamo, Defender2 with 3 the bilge, and Defender3 with 4 the prototype; the second
// entry keeps the later ones in place.
const FoeLook kDefenderLook{"Defender", {
    .rig = "foes/defender",
    .species = {"dynamo", "dynamo", "bilge", "prototype"},
    .palettes = {"thunder", "thunder", "water", "dark"},
}};

}  // namespace
}  // namespace vm::family
