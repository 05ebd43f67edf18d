// The protector of the third old game: a war machine that guards the last hall. It pounds, shells and buries the
// heroes, throws hand bombs, charges a beam on one turn and fires it at the whole row on the next, and calls the clay
// folk (and, in the other catalogue, slingers) whenever its side grows thin. Its plating cracks in two steps.
#include "foes/boss/boss.h"
#include "foes/retro/retro.h"
#include "text/text.h"

namespace vm::family {
namespace {

// The first of the three species in kProtectorLook; skinStepsAt counts its steps from it.
constexpr int kWhole = 1;

// Which beam is loaded. special2 loads the dispelling one for special3 to fire, and special4 the
// thunder one for special5.
enum Beam { NO_BEAM, DISPEL_BEAM, THUNDER_BEAM };

struct Protector {
    int missing = 0;  // grows with every foe missing at the end of its turns; at 3 it calls one in
    // Set by chargeBeam and cleared by fireBeam. In between, protectorTurn can do nothing but
    // fire.
    Beam beam = NO_BEAM;
};

// ---- Turn

std::vector<std::string_view> reinforcements(const Foe& foe) {
    // The lowest mark is tested first, since a foe below 33 is also below 66. Below 33 both
    // catalogues get the same two clays; the option matters only above that.
    if (below(foe, 33)) return {"ClassicClayDark", "ClassicClayLight"};
    if (below(foe, 66)) {
        if (Options::altFoes) return {"ClassicClayDark", "ClassicClayLight", "ClassicSlingerGun", "ClassicSlingerSword"};
        return {"ClassicClayRed", "ClassicClayBlue", "ClassicClayLight", "ClassicClayDark"};
    }
    if (Options::altFoes) return {"ClassicSlingerGun", "ClassicSlingerSword"};
    return {"ClassicClayRed", "ClassicClayBlue"};
}

void protectorTurn(Foe& foe) {
    if (!retro::startTurn(foe)) return;
    Protector& state = foe.state<Protector>();
    int roll = randomInt(5);
    // Below 66 the range grows from 0 to 4 to 0 to 5, which opens special4, the thunder charge.
    // Below 50 a roll of 1 throws bombs with special6 in place of attack2.
    if (below(foe, 66)) roll = randomInt(6);
    if (below(foe, 50) && roll == 1) roll = 8;
    // These come after the health rolls so that a loaded beam overrides them. Indexes 6 and 7 are
    // special3 and special5; the names in kMoves aren't in numerical order, so check the position
    // before editing it.
    if (state.beam == DISPEL_BEAM) roll = 6;
    if (state.beam == THUNDER_BEAM) roll = 7;

    static constexpr Action kMoves[] = {"attack1", "attack2", "attack3", "special1", "special2",
                                        "special4", "special3", "special5", "special6"};
    // attack1 is the one move here whose clip walks to the target.
    if (roll == 0) foe.graphic->setXY();
    foe.animate(kMoves[roll]);

    // Checked before this turn's count is added, so a call answers what earlier turns found. The
    // reset comes before the count too, and a side still thin starts building again at once.
    if (state.missing >= 3) {
        foe.spawnFoe(reinforcements(foe), foe.level, 0, -1, true);
        state.missing = 0;
    }
    const int standing = Battle::foeCount();
    // Adds 1 with three foes standing, 2 with two, 3 with one and nothing with four or more. Left
    // alone, it calls on its next turn; with three standing the count needs three turns, and the
    // call comes on the fourth.
    state.missing += (standing <= 3) + (standing <= 2) + (standing == 1);
}

void protectorCounter(Foe& foe) {
    if (foe.dead) return;
    // The attacker is made the target before the clip starts. It serves as a starting point only,
    // for attack2 draws a hero of its own and attack3 opens on the whole row.
    FoeAI::targetLastAttackerOf(foe);
    foe.animate(below(foe, 40) ? "attack3" : "attack2");
}

// ---- Moves

void shellRandomHero(Foe& foe) {
    // Drawn anew for each of the two blows in the attack2 clip, so they may land on different
    // heroes.
    Battle::action.target = Battle::randomPlayer();
    strike(260).split(2).element(Element::BOMB, 75)(foe);
}

void quakeThenRocks(Foe& foe) {
    strike(120).element(Element::EARTH, 100).on(TargetKind::ALL_ENEMY)(foe);
    // The quake took the whole row, so reach is brought back to one hero and a target drawn before
    // the spell is cast. The rockslide comes about two times in three, otherwise the eruption.
    Battle::action.reach = TargetKind::ONE_ENEMY;
    Battle::action.target = Battle::randomPlayer();
    foe.castSpell(chance(0.66) ? "ClassicRockslide" : "ClassicEruption");
}

Move chargeBeam(Beam beam) {
    return [beam](Foe& foe) {
        // In hard mode the magic buff comes with the charge, a turn ahead of the magic blow it
        // strengthens. Setting the beam is what makes the next turn fire it.
        if (foe.isHard) foe.buff(Stats::MAGIC_ATTACK, 100);
        Skills::giveStatus(foe, Status::CHARGE, 1);
        foe.state<Protector>().beam = beam;
    };
}

Move fireBeam(Strike beam) {
    return [beam](Foe& foe) {
        foe.status[Status::CHARGE] = 0;
        // Without this protectorTurn would choose the same beam on every later turn. Status and
        // flag are both cleared before the blow goes out.
        foe.state<Protector>().beam = NO_BEAM;
        beam(foe);
    };
}

// Each bomb goes to another hero than the last.
void throwBomb(Foe& foe) {
    // The old target is read before the new one replaces it. The first bomb therefore avoids
    // whoever was the target when the clip began.
    Battle::action.target = Battle::randomPlayerButNot(Battle::action.target.get());
    foe.castSpell("ClassicHandBomb");
}

// ---- Record

const FoeFamily kProtectors{retro::commonRecord({}), {
    {.name = "ClassicProtector", .graphicType = "ClassicProtectorMC", .graphicScale = 105, .skins = kWhole,
     .icon = 1190, .catchRate = Catching::PROTECTOR_RATE, .boxSize = 3,
     .stats = {.HP = 2511, .attack = 4, .magicAttack = 4, .defence = 4, .magicDefence = 4, .accuracy = 4.3,
               .evade = 3.8},
     .hit2HP = 6,
     .elements = {.fire = 0.5, .thunder = -1, .earth = 0, .wind = 0, .water = 1.8, .bio = 0, .bomb = 1.5,
                  .holy = 0.5, .dark = 1.8},
     .statuses = {.burn = 0, .stun = 0, .freeze = 0, .poison = 0, .syphon = 0, .curse = 0, .stagger = 0, .wet = 0,
                  .weight = 0, .weak = 0, .dispel = 0, .death = 0},
     .buffs = {.attack = 1.4, .magicAttack = 1.4, .defence = 1.4, .magicDefence = 1.4, .accuracy = 1.4, .evade = 1.4},
     .extraResistance = {.elements = {.holy = 0, .dark = 1},
                         .buffs = {.attack = 1.5, .magicAttack = 1.5, .defence = 1.5, .magicDefence = 1.5,
                                   .accuracy = 1.5, .evade = 1.5}},
     .rewards = {.EXP = 0, .AP = 0, .SP = 30, .gold = 0},
     .drops = {{Items::gear, 100}, {Items::gear, 100}, {Items::gear, 100}, {Items::cpu, 100}, {Items::plutonium, 100}},
     .takeTurn = protectorTurn,
     .counter = protectorCounter,
     .counterChance = 0.25,
     .moves = {{"attack1", strike(170)},
               {"attack2", shellRandomHero},
               {"attack3", quakeThenRocks},
               {"rockslide", strike(70.0 / 3).element(Element::EARTH, 75).accuracy(80)},
               {"eruption", strike(70).element(Element::FIRE, 75).accuracy(120).debuff(Stats::DEFENCE, -30, hard(25, 50))},
               {"special2", chargeBeam(DISPEL_BEAM)},
               {"special4", chargeBeam(THUNDER_BEAM)},
               {"special3", fireBeam(magic(250).element(Element::NONE, 100).status(Status::DISPEL, 1, 100).accuracy(150)
                                         .on(TargetKind::ALL_ENEMY))},
               {"special5", fireBeam(magic(280).element(Element::THUNDER, 100).status(Status::STUN, 1, hard(30, 150))
                                         .accuracy(150).on(TargetKind::ALL_ENEMY))},
               {"special6", throwBomb},
               {"handbomb", magic(140).element(Element::BOMB, 100).accuracy(150)},
               {"skinDamage", skinStepsAt(HpMarks{66, 33}, kWhole)}}},
}};

// ---- Clips

Step line(int number) { return foeOnly(say("qtx3", number)); }

// A clip with no owner, or one whose owner isn't a foe, counts as not hurt, so the line is simply
// left out.
bool lowerThan40(TargetMC& clip) {
    const Ptr<Foe> foe = clip.self ? clip.self->asFoe() : nullptr;
    return foe && below(*foe, 40);
}

// Run on the first frame of both hit clips, so the plating is brought up to date whenever one of
// them plays, at the marks 66 and 33.
const Step kCrack = ownerMove("skinDamage");

// special1 throws its three bombs by running the special6 move, as it has no move of its own. The
// special6 clip loops instead: the loop count is set at frame 7, ahead of the special7 label, so
// jumping back doesn't set it again. The thunder charge in special4 is for foes alone, and a
// summon's special5 shows an effect in place of the beam.
const ClipFamily kProtectorClips{"ClassicProtectorMC", {
    {"attack1", at(6, approach(40, 12)), at(20, ownerMove()), at(26, goHome(24)), at(53, k())},
    {"attack2", at(15, retro::extraBlow(ownerMove())), at(17, ownerMove()), at(32, k())},
    {"attack3", at(24, ownerMove(), shake("big")), at(46, k())},
    {"special1", at(13, shake("small")), each({30, 34, 38}, ownerMove("special6")), at(39, k())},
    {"special2", each({13, 27, 32}, shake("small")), at(34, foeOnly(sayLines("qtx3", {18, 20}))),
                 at(45, shake("small")), at(49, ownerMove()), at(62, shake("small")), at(79, k())},
    {"special3", at(14, shake("small")), at(25, shake("big")), at(28, ownerMove()), each({30, 35, 41}, shake("big")),
                 each({46, 52}, shake("small")), at(55, line(19)), at(60, shake("small")), at(80, k())},
    {"special4", each({13, 27, 32}, shake("small")), at(37, foeOnly(sayLines("qtx3", {18, 20}))),
                 each({45, 62}, shake("small")), at(67, foeOnly(ownerMove())), at(79, k())},
    {"special5", at(13, summonOnTop()), at(16, shake("small")), at(19, shake("big")),
                 at(22, either(isSummon(), effectOf("ClassicProtector"), ownerMove())),
                 each({24, 29, 35}, shake("big")), each({40, 46}, shake("small")), at(48, line(21)),
                 at(54, shake("small")), at(61, summonOnly(resetLayer())), at(74, k())},
    {"special6", at(7, setLoops(3)), at(12, shake("small")), label(20, "special7"), at(24, ownerMove()),
                 at(25, repeatFrom("special7")), at(37, k())},

    {"intro", label(1, "null"), label(40, "intro2"),
              at(55, summonOnly(hidePlayers(), [](TargetMC& clip) { clip.x -= 100; })), at(95, line(17)),
              at(96, retro::summonLine(), summonOnly(say("qtx3", 24))), at(98, k())},
    {"stand", at(1, stand()), at(41, ks())},
    {"hit1", at(1, kCrack), at(7, foeOnly(when(lowerThan40, say("qtx3", 22)))), at(18, k())},
    {"hit2", at(1, kCrack), at(7, foeOnly(when(lowerThan40, say("qtx3", 22)))), at(21, k())},
    {"evade", at(17, k())},
    {"heal", at(29, k())},
    {"die", each({1, 19, 31}, shake("small")), at(57, line(23)), at(100, [](TargetMC&) { Battle::extremeMedal(); }),
            at(105, dead())},
    {"flee", at(34, summonOnly(showPlayers())), at(42, flee())},
}};

// ---- Looks

const FoeLook kProtectorLook{"ClassicProtectorMC", {
    .rig = "foes/protector",
    .species = {"whole", "dented", "wrecked"},
}};

}  // namespace
}  // namespace vm::family
