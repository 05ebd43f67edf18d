// The creeps: three crabs that cast spells from under their shells, and three that ricochet about the stage.
#include "foes/family.h"
#include "skills/weather.h"

namespace vm::family {
namespace {

// ---- Turns

struct Creep {
    // Set by play() alone and not cleared again by any of the turns; the casters, the bouncers and
    // the blue creep all read it before they choose to dig in.
    bool defended = false;
};

// A creep's own turns dig in once in a battle; its counters are not counted.
void play(Foe& foe, Action action) {
    // Marks the choice, not the result: the bracing itself is the move defend1, which the defend
    // clip runs at frame 25.
    if (action == "defend") foe.state<Creep>().defended = true;
    foe.animate(action);
}

// The tests go from the strictest to the loosest. A creep at 20% that has not yet dug in must do
// so now; on its next turn the flag is set and it draws from its two blows and two spells. Above
// the mark, defend is just one draw in five.
Action casterAction(Foe& foe, Action secondBlow) {
    if (keptToBlows(foe)) return anyOf({"attack1", secondBlow});
    if (foe.state<Creep>().defended) return anyOf({"attack1", secondBlow, "magic1", "magic2"});
    // Reached only while the flag is unset, so a creep that stays under 25% is not held to defend
    // turn after turn.
    if (foe.getHpPercent() < 25) return "defend";
    return anyOf({"attack1", secondBlow, "magic1", "magic2", "defend"});
}

// The second blow is the name of both a clip and a move: attack2 for the thorny creep, attack3 for
// the icicle. A caster needs both under the name passed here.
Move casterTurn(Action secondBlow) {
    return [=](Foe& foe) {
        if (!foe.startTurn()) return;
        if (noTarget()) return foe.giveUp();
        play(foe, casterAction(foe, secondBlow));
    };
}

void hermitTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    // Unlike the other two casters, the hermit can still use magic2 or defend with no target.
    // SYPHON takes that away, so it gives up the turn.
    if (noTarget() && foe.has(Status::SYPHON)) return foe.giveUp();
    play(foe, noTarget() ? anyOf({"magic2", "defend"}) : casterAction(foe, "attack2"));
}

// With enough company a creep rebounds off its own side; otherwise it stays among the heroes.
Action ricochet() { return Battle::foeCount() >= 3 ? "attack4" : "attack5"; }

// The mark is an Amount, so hard(33, 50) means 33 on normal and 50 on hard. The comparison is
// strict: a creep at exactly the mark is not below it.
bool below(const Foe& foe, Amount percent) { return foe.getHpPercent() < percent.of(foe); }

// With nobody to hit, a creep under 80% leaves and a healthier one passes its turn with the evade
// clip.
void waitOrRun(Foe& foe) {
    if (below(foe, 80)) return foe.quickFlee();
    foe.animate("evade");
}

Move bouncerTurn(Action ownBlow) {
    return [=](Foe& foe) {
        if (!foe.startTurn()) return;
        if (noTarget()) return waitOrRun(foe);
        // Both calls give the same answer, since the number of foes does not change between them;
        // naming it twice gives the rebound two chances in three against one for the creep's own
        // blow.
        Action action = anyOf({ownBlow, ricochet(), ricochet()});
        if (below(foe, hard(33, 50)) && !foe.state<Creep>().defended) action = "defend";
        // Placed after the defend test so that BERSERK wins. The flag then stays unset, because
        // play() is given the rebound, and the creep can still dig in on a later turn.
        if (foe.has(Status::BERSERK)) action = ricochet();
        play(foe, action);
    };
}

// Each rule overrides the one before. On normal, a creep at 50% defends first and rebounds on the
// next turn, while one at 20% goes straight to special1 even if it never dug in. That clip ends in
// dead(), so the blast costs a foe its life.
void blueTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    if (noTarget()) return waitOrRun(foe);
    Action action = ricochet();
    if (below(foe, hard(66, 80)) && !foe.state<Creep>().defended) action = "defend";
    if (below(foe, hard(25, 33)) || foe.has(Status::BERSERK)) action = "special1";
    // There is no falling back on a rebound here: a creep set on the blast but under SYPHON loses
    // its turn.
    if (action == "special1" && foe.has(Status::SYPHON)) return foe.giveUp();
    play(foe, action);
}

// Both answers are spells, so under SYPHON there is no counter at all.
void casterCounter(Foe& foe) {
    if (!foe.has(Status::SYPHON)) retaliateWithAny({"magic1", "magic2"})(foe);
}

// The choice is made when the counter comes, by the creep's HP at that moment. Otherwise the
// answer is attack5 and never attack4, which would need a fellow foe to bounce off.
Move bouncerCounter(Action lastResort) {
    return [=](Foe& foe) { retaliate(foe.isLowOnHP() ? lastResort : "attack5")(foe); };
}

// Under SYPHON the counter falls back on attack5, where the creep's own turn would be given up.
void blueCounter(Foe& foe) {
    retaliate(foe.isLowOnHP() && !foe.has(Status::SYPHON) ? "special1" : "attack5")(foe);
}

// ---- Moves

void turnToAnyHero(Foe&) { Battle::action.target = anyHero(); }
// Leaves the aim on a fellow for attack42 to hit, so there must be another foe in the wave.
// ricochet() sees to that by choosing attack4 only from three foes up.
void turnToAFellow(Foe& foe) { Battle::action.target = Battle::randomFoeButNot(&foe); }

// A foe cannot strike its own side, so the heroes' weather caster does it, and takes the credit for a kill.
Move bumpFellow(Amount power, double accuracy = 100) {
    return [=](Foe& foe) {
        // The action still carries the creep's own skill, so a plain one is put in its place
        // before the weather caster sends the hit.
        Battle::action.skill = SelectedSkill::plain(TargetKind::ONE_ENEMY);
        Weather::weatherPlayer->sendHit(HitStats{.damage = power.of(foe), .accuracy = accuracy});
        // Hands the aim back to the heroes, as the clip's next leap and hit are meant for one of
        // them.
        turnToAnyHero(foe);
    };
}

// The moves of a bouncing creep: what it does to a hero and to a fellow foe, what it braces, and one of its own.
std::vector<NamedMove> bouncing(Move onHero, Move onFellow, Stats braced, NamedMove own) {
    // Each hit comes before the new aim, so it lands on the hero the creep flew at. For a foe, the
    // attack4 clip goes hero at 33, fellow at 41, hero at 51, fellow at 61 and hero at 73; the
    // order inside these sequences is what keeps that alternation.
    return {{"attack5", sequence({onHero, turnToAnyHero})},
            {"attack4", sequence({onHero, turnToAFellow})},
            {"attack42", onFellow},
            {"defend1", sequence({raise(braced, hard(40, 50)), onHard(gain(Status::DEFEND, 1))})},
            own};
}

// The reverse of the bouncers' defend1: here DEFEND comes on any difficulty and the raised stat
// only on hard, there the stat comes on any and DEFEND only on hard.
Move digIn(Move hardBonus) { return sequence({onHard(hardBonus), gain(Status::DEFEND, 1)}); }

// ---- Records

const FoeRecord kCreep{
    .graphicType = "Creep", .graphicScale = 86, .catchRate = Catching::CREEP_RATE, .boxSize = 2,
    .stats = {.HP = 230, .attack = 4, .magicAttack = 4, .defence = 4, .magicDefence = 4, .accuracy = 4, .evade = 3.6},
    .hit2HP = 33,
    .elements = {.earth = 1.8},
    .statuses = {.stun = 0.5, .death = 0.5},
    .rewards = {.EXP = 38, .AP = 3, .SP = 3, .gold = 22},
    .counterChance = 0.25,
};

// Shared by the thorny, icicle and hermit creeps, so a change here reaches all three.
const Resistances kCasterExtra{.elements = {.earth = 1, .wind = 0, .holy = 1}};

// The hermit stands third in the list but has skin 6, and the clips and the look go by skin, not
// by place. The red creep's power is written 50.0 / 3 to keep the fraction, about 16.67; whole
// numbers would give 16.
const FoeFamily kCreeps{kCreep, {
    {.name = "CreepThorny", .skins = 1, .icon = 1121,
     .elements = {.thunder = -1, .bio = 1.5, .holy = 1.5},
     .statuses = {.stun = 0},
     .extraResistance = kCasterExtra,
     .drops = {{Items::seashell, 15}, {Items::claw, 30}, {Items::spike, 10}},
     .takeTurn = casterTurn("attack2"),
     .counter = casterCounter,
     .moves = {{"attack1", strike(30).element(Element::EARTH, 25).status(Status::STUN, 1, hard(20, 50))},
               {"attack2", strike(33)},
               {"magic1", cast("RockFall")},
               {"magic2", cast("Spark")},
               {"defend1", digIn(raise(Stats::DEFENCE, 50))}}},

    {.name = "CreepIcicle", .skins = 2, .icon = 1122,
     .elements = {.fire = 1.5, .ice = -1, .water = -1, .bio = 1.5, .holy = 1.5},
     .statuses = {.freeze = 0},
     .extraResistance = kCasterExtra,
     .drops = {{Items::water, 100}, {Items::ice, 25}, {Items::glass, 25}},
     .takeTurn = casterTurn("attack3"),
     .counter = casterCounter,
     .moves = {{"attack1", strike(35).element(Element::ICE, 50).status(Status::CHILL, 1, hard(0, 33))},
               {"attack3", strike(38).element(Element::ICE, 50).status(Status::CHILL, 1, hard(0, 33))},
               {"magic1", cast("Iceshard")},
               {"magic2", cast("Tundra")},
               {"defend1", digIn(raise(Stats::MAGIC_DEFENCE, 50))}}},

    {.name = "CreepHermit", .skins = 6, .icon = 1123,
     .elements = {.fire = 0.5, .thunder = 1.5, .wind = 0.5, .water = -1, .bio = 1.5, .holy = 1.5},
     .extraResistance = kCasterExtra,
     .drops = {{Items::seashell, 100}, {Items::ice, 50}, {Items::claw, 30}, {Items::spike, 5}},
     .takeTurn = hermitTurn,
     .counter = casterCounter,
     .moves = {{"attack1", strike(35).element(Element::WATER, 25).status(Status::WET, 1, hard(0, 33))},
               {"attack2", strike(38)},
               {"magic1", cast("Whirlpool")},
               {"magic2", castOnEach(Spells::geysergush)},
               {"defend1", digIn(sequence({raise(Stats::DEFENCE, 30), raise(Stats::MAGIC_DEFENCE, 30)}))}}},

    {.name = "CreepGreen", .graphicScale = 82, .skins = 3, .icon = 1124,
     .elements = {.thunder = 1.5, .wind = 0.5, .water = 0},
     .extraResistance = {.elements = {.thunder = 1, .wind = -1, .bio = -1}},
     .drops = {{Items::seashell, 25}, {Items::claw, 15}, {Items::ice, 25}},
     .takeTurn = bouncerTurn("attack6"),
     .counter = bouncerCounter("defend"),
     .moves = bouncing(strike(20), bumpFellow(15), Stats::DEFENCE, {"attack6", strike(30)})},

    {.name = "CreepRed", .graphicScale = 82, .skins = 4, .icon = 1125,
     .elements = {.thunder = 1.5, .water = 0},
     .extraResistance = {.elements = {.fire = -1, .thunder = 1, .bomb = -1}},
     .drops = {{Items::seashell, 25}, {Items::claw, 15}, {Items::feather, 100}},
     .takeTurn = bouncerTurn("attack7"),
     .counter = bouncerCounter("attack7"),
     .moves = bouncing(strike(50.0 / 3).status(Status::WEAKEN, 2, hard(25, 50)).accuracy(200),
                       bumpFellow(hard(-12.5, -25), 200), Stats::MAGIC_DEFENCE,
                       {"attack7", strike(45).element(Element::WIND, 50).status(Status::STAGGER, 1, hard(10, 25))})},

    {.name = "CreepBlue", .graphicScale = 82, .skins = 5, .icon = 1126,
     .elements = {.thunder = 1.5, .wind = 0.5, .water = 0},
     .extraResistance = {.elements = {.thunder = 1, .ice = -1, .water = -1}},
     .drops = {{Items::seashell, 25}, {Items::claw, 15}, {Items::spike, 25}},
     .takeTurn = blueTurn,
     .counter = blueCounter,
     // The flash before the blast has aimed at the whole row, so the blast must aim again.
     .moves = bouncing(strike(25).status(Status::DISPEL, 1, hard(10, 50)), bumpFellow(20), Stats::EVADE,
                       {"special1", magic(100).element(Element::BOMB, 100).status(Status::DISABLE, 2, hard(0, 100))
                                        .accuracy(300).on(TargetKind::ONE_ENEMY)})},
}};

// ---- Clips

Step lowerGoal(double dy) {
    // Both uses put this between setXY() and move(), so the shift is in place before the glide
    // starts.
    return [dy](TargetMC& clip) { clip.Y += dy; };
}

// A summon faces the other way, so its offset is mirrored: scuttleTo(-30) shifts a foe by -30 and
// a summon by +30, with the summon's goal 15 lower as well.
Step scuttleTo(double dx) {
    return all(setXY(), either(isSummon(), all(lowerGoal(15), move(-dx, 18, Ease::inOut)), move(dx, 18, Ease::inOut)));
}

const Step kScuttleAway = glideHomeOrOff(1200, 18);
// The layer is reset before it is swapped, because attack4 and attack5 change targets in
// mid-flight and the creep must be placed afresh in front of each new one.
const Step kInFront = all(resetLayer(), swapLayer(true));
const Step kShudder = foeOnly(say("creeps", 12, 13));
// The green creep, skin 3, matches neither test and bounces without an effect.
const Step kShellEffect = all(when(skinIs(5), makeMagic("EffectStab"), sound("stab")),
                              when(skinIs(4), makeMagic("EffectFeathers")));
// Starts at frames 42 and 58 of attack5, just as the leaps of 8 frames begun at 34 and 50 come to
// an end; the timings must move together.
const Step kDiveAgain = all(kInFront, either(isSummon(), move(15, 8, Ease::in), move(-15, 8, Ease::in)));

// A bare ownerMove() runs the move named like the clip, and a name in the brackets picks another,
// as attack42 and defend1 do. In special1 a summon leaves by k() at frame 94, one frame before the
// dead() that finishes a foe.
const ClipFamily kCreepClips{"Creep", {
    {"attack1", at(32, foeOnly(say("creeps", 8))), at(42, approachFacing(-60, 1)), at(43, swapLayer(true)),
                at(52, when(skinIs(1), makeMagic("EffectThunder")), when(skinIs(2), makeMagic("EffectIce2")),
                       when(skinIs(6), makeMagic("EffectWater2"))),
                at(53, shake()), at(54, ownerOrSummon()), at(84, summonOnly(k())), at(85, goHome(1), resetLayer()),
                at(123, k())},
    {"attack2", at(10, scuttleTo(0)), at(19, swapLayer()), at(29, kShudder), at(35, ownerOrSummon()),
                at(48, kScuttleAway), at(56, foeOnly(resetLayer())), at(72, k())},
    {"attack3", at(10, scuttleTo(-30)), at(19, swapLayer()), at(20, foeOnly(say("creeps", 9))), at(38, kShudder),
                at(40, ownerOrSummon()), at(50, kScuttleAway), at(58, foeOnly(resetLayer())), at(76, k())},
    {"attack4", at(13, approach(-15, 21)), at(24, swapLayer(true)), each({33, 41, 51, 61, 73}, kShellEffect),
                each({33, 51}, partial(ownerMove())), each({41, 61}, ownerMove("attack42")), at(73, ownerMove()),
                at(34, approach(-150, 8)), at(42, approach(-15, 10)), at(52, approach(-150, 10)),
                at(62, approach(-15, 12)), each({37, 46, 56, 67}, kInFront), at(70, say("creeps", 5, 4)),
                at(74, goHome(20, Ease::out)), at(79, resetLayer()), at(98, k())},
    {"attack5", at(13, approachFacing(-15, 21)), at(23, swapLayer(true)), each({33, 49, 65}, kShellEffect),
                each({33, 49}, partial(ownerOrSummon())), each({34, 50}, approachFacing(150, 8, Ease::out)),
                each({42, 58}, kDiveAgain), at(65, ownerOrSummon()), at(66, goHome(20, Ease::out)),
                at(71, resetLayer()), at(74, foeOnly(say("creeps", 4))), at(90, k())},
    {"attack6", at(10, glideTo(0, 18)), at(19, swapLayer(true)), at(20, say("creeps", 9)), at(37, kShudder),
                at(38, ownerMove()), at(54, glideHome(18)), at(62, resetLayer()), at(78, k())},
    {"attack7", at(21, approachFacing(-15, 10, Ease::in)), at(27, swapLayer(true)),
                at(32, goHome(20, Ease::out), makeMagic("EffectSmash"), ownerOrSummon()), at(37, resetLayer()),
                at(56, k())},
    {"special1", at(38, setXY(), lowerGoal(10), move(-15, 10)), at(43, swapLayer(true)),
                 at(48, foeOnly(say("creeps", 7))), at(50, shake("big"), makeMagic("WhiteFlash")),
                 at(51, ownerOrSummon()), at(94, either(isSummon(), k(), goHome(1))), at(95, dead())},
    {"defend", at(25, ownerMove("defend1")), at(39, say("creeps", 3)), at(48, k())},
    {"magic1", at(21, ownerMove()), at(29, k())},
    {"magic2", at(27, ownerMove()), at(57, k())},

    {"intro", at(2, randomDelay(25)), label(27, "intro2"),
              at(71, foeOnly(say("creeps", 1)), when(skinIs(4), say("creeps", 6))), at(73, k())},
    {"stand", at(2, stand()), at(41, ks())},
    {"hit1", at(2, sound("265")), at(22, k())},
    {"hit2", at(2, sound("266")), at(3, sound("267")), at(14, sound("268")), at(26, k())},
    {"evade", at(18, remarkOnMiss()), at(20, k())},
    {"heal", at(2, sound("heal")), at(31, k())},
    {"freeze", at(2, freezeSound()), at(17, frozen())},
    {"die", at(2, sound("269")), at(3, sound("270")), at(15, sound("271")), at(45, randomDelay(20)),
            at(70, dropItems()), at(76, say("creeps", 2)), at(93, dead())},
    {"flee", at(41, flee())},
}};

// Listed by skin from 1 to 6, not in the order of the records: the hermit's cottage and water come
// last because its skin is 6.
const FoeLook kCreepLook{"Creep", {
    .rig = "foes/creep",
    .species = {"urchin", "icicle", "float", "buoy", "mine", "cottage"},
    .palettes = {"thunder", "ice", "green", "red", "bomb", "water"},
}};

}  // namespace
}  // namespace vm::family
