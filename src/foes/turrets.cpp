// The turrets: a cannon, a laser and two harpoons, bolted to the tanks' hulls and to the fortress walls. Each spends
// half its turns on a support spell for its side.
#include <algorithm>

#include "foes/boss/boss.h"

namespace vm::family {
namespace {

constexpr int kCannon = 1, kLaser = 2, kHarpoon = 3, kHarpoon2 = 5;

// The battles in which the turrets ride on a tank, and are stronger for it.
bool onHoverTank() { return Flags::battleEvent == Flags::TOVREK_BATTLE_3 || Flags::battleEvent == Flags::BOSS_RUSH; }
bool onGigaTank() {
    return Flags::battleEvent == Flags::GIGA_TANK_BATTLE || Flags::battleEvent == Flags::SUPER_BOSS_RUSH;
}

// ---- Turns

constexpr Action kGiveUp = "evade", kSupport = "magic1";

// A laser or cannon turret that is syphoned gives up, and leaves on its next turn.
Action giveUp(Foe& foe) {
    surrender(foe);
    return kGiveUp;
}

void harpoonTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    Action action = anyOf({"attack1", "attack2", kSupport, kSupport});
    if (keptToBlows(foe) || noTarget()) action = anyOf({"attack1", "attack2"});
    foe.animate(action);
}

void laserTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    Action action = anyOf({"special3", "special4", kSupport, kSupport});
    if (foe.has(Status::BERSERK)) action = anyOf({"special3", "special4"});
    if (noTarget()) action = "special4";
    if (foe.has(Status::SYPHON)) action = giveUp(foe);
    foe.animate(action);
}

void cannonTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    Action action = anyOf({"special1", "special2", kSupport, kSupport});
    if (foe.has(Status::BERSERK)) action = anyOf({"special1", "special2"});
    if (noTarget()) action = "special1";
    if (foe.has(Status::SYPHON)) action = giveUp(foe);
    foe.animate(action);
}

// ---- Moves

// What a turret casts for its side. The first kind falls back on the others when there is nothing to do with it; the
// third on the fourth when the heroes are already hampered.
struct Support {
    std::string_view first, third;
    bool (*firstIsUseless)(), (*thirdIsUseless)();
};

bool nothingToRecycle() {
    const Ptr<Target> best = FoeAI::getBestRecycleTarget();
    if (best) Battle::action.target = best;
    return !best;
}

Move support(Support spells) {
    return [spells](Foe& foe) {
        int kind = randomInt(4);
        if (kind == 0 && spells.firstIsUseless()) kind = 1 + randomInt(3);
        if (kind == 1) {
            const Ptr<Foe> ally = Battle::randomFoe();
            const bool sharp = ally && ally->buffs[Stats::ACCURACY] >= 110 && Battle::foeCount() >= 2;
            Battle::action.target = sharp ? Battle::randomFoeButNot(ally.get()) : ally;
        }
        if (kind == 2 && spells.thirdIsUseless()) kind = 3;
        const std::string_view spell[] = {spells.first, "LockOn", spells.third, "ElectronGun"};
        foe.castSpell(spell[kind]);
    };
}

const Move kHarpoonSupport = support({"Recycle", "Bind", nothingToRecycle,
                                      [] { return Battle::action.target && Battle::action.target->buffs[Stats::EVADE] <= 90; }});
const Move kLaserSupport = support({"Recycle", "PlasmaCage", nothingToRecycle, [] { return targetHas(Status::STUN); }});
const Move kCannonSupport =
    support({"SetTarget", "Syphon", [] { return targetHas(Status::TARGET); }, [] { return targetHas(Status::SYPHON); }});

Move harpoon(double power) {
    return sequence({showOnEachHero("EffectStab"),
                     strike(power).status(Status::STAGGER, 1, hard(0, 20)).on(TargetKind::ALL_ENEMY)});
}

// The harpoon is thrown at every hero, but drags only one of them out of the row.
Move hook(double power) {
    return [power](Foe& foe) {
        const Ptr<Player> caught = Battle::randomPlayer();
        const auto place = std::ranges::find(Battle::players, caught.get());
        Global::pushedPlayer = static_cast<int>(place - Battle::players.begin());
        if (foe.graphic) foe.graphic->makeMagic("EffectStab", 0, 0, true);
        strike(power).status(Status::PUSH_OUT, 9, 100).on(TargetKind::ALL_ENEMY)(foe);
    };
}

void shell(Foe& foe) {
    Battle::action.target = Battle::randomPlayer();
    Battle::action.reach = TargetKind::ONE_ENEMY;
    if (!Battle::action.target) return;
    foe.graphic->makeMagic("EffectBomb");
    magic(40).element(Element::BOMB, 100).status(Status::STAGGER, 1, hard(25, 50))(foe);
}

void laserShot(Foe& foe) {
    Battle::action.target = Battle::randomPlayer();
    Battle::action.reach = TargetKind::ONE_ENEMY;
    if (Battle::action.target) foe.castSpell("LaserShot");
}

// One beam for each hero of the row, by place; an empty or fallen place takes none.
void beamAtSlot(Foe& foe, int slot) {
    const Ptr<Player> hero = Battle::player(slot - 1);
    if (!hero || hero->dead) return;
    Battle::action.target = hero;
    Battle::action.reach = TargetKind::ONE_ENEMY;
    const Status sting = onHoverTank() ? Status::DRY : Status::WEAKEN;
    send({.type = Stats::MAGIC_ATTACK, .damage = 33, .element = Element::HOLY, .elementDegree = 100,
          .statusEffect = sting, .statusChance = 100, .statusDegree = 2, .buffEffect = Stats::ACCURACY,
          .buffChance = foe.isHard ? 100 : 0, .buffDegree = -15, .accuracy = 200, .critical = 0});
}

// A fled turret asks to be replaced, in its tank battles. The battle drops a foe that has left from its counters, so
// the asking comes to nothing, and only the tanks fill their slots again.
Move replaceMe(bool (*inItsBattle)()) {
    return [inItsBattle](Foe& foe) {
        if (inItsBattle()) Battle::counterStack.push_back(&foe);
    };
}

Move successor(std::vector<std::string_view> classes) {
    return [classes](Foe& foe) { foe.spawnFoe(classes, foe.level, 0, foe.position); };
}

// Away from its tank a turret is weaker, and the first three are open to earth.
void offTheTank(Foe& foe) {
    const bool harpoon2 = foe.skin == kHarpoon2;
    if (harpoon2 ? onGigaTank() : onHoverTank()) return;
    if (harpoon2) {
        foe.attack = 2;
        return;
    }
    foe.elementalResistance[Element::EARTH] = 1.8;
    (foe.skin == kHarpoon ? foe.attack : foe.magicAttack) = 2;
}

// On the tank's hull the marks that heroes aim at sit where the turret is drawn.
void aimOnTheHull(Foe& foe) {
    if (!foe.graphic || !foe.clip()) return;
    TargetMC& clip = *foe.clip();
    Point shift1, shift2;
    if (foe.skin != kHarpoon2 && onHoverTank()) {
        shift1 = {0, 125};
        shift2 = {-50, 50};
    } else if (foe.skin == kHarpoon2 && onGigaTank()) {
        constexpr Point kMarks[][2] = {{{0, 202}, {-85, 44}}, {{0, 152}, {-95, 77}}, {{0, 66}, {-85, 44}}};
        if (foe.position < 1 || foe.position > 3) return;
        shift1 = kMarks[foe.position - 1][0];
        shift2 = kMarks[foe.position - 1][1];
    } else {
        return;
    }
    clip.points[1] = clip.points[1] + shift1;
    clip.points[2] = clip.points[2] + shift2;
}

// ---- Records

const FoeRecord kTurret{
    .graphicType = "Turret", .graphicScale = 90, .catchRate = Catching::UNCATCHABLE, .boxSize = 2,
    .stats = {.attack = 4, .magicAttack = 4, .defence = 4, .magicDefence = 4, .accuracy = 4, .evade = 2},
    .statuses = {.poison = 0, .stagger = 0},
    .rewards = {.EXP = 32, .AP = 3, .SP = 3, .gold = 30},
    .afterInit = [](Foe& foe) {
        offTheTank(foe);
        aimOnTheHull(foe);
    },
};

const Resistances kUsualExtraResistance{.elements = {.fire = 0, .earth = 0.5, .water = 0, .dark = -1}};

const FoeFamily kTurrets{kTurret, {
    {.name = "TurretCannon", .skins = kCannon, .icon = 1054,
     .stats = {.HP = 322},
     .elements = {.thunder = 1.8, .wind = 0, .water = 1.5, .bio = 0, .bomb = 1.5},
     .extraResistance = kUsualExtraResistance,
     .drops = {{Items::steel, 50}, {Items::bomb, 100}, {Items::powder, 50}},
     .takeTurn = cannonTurn, .counter = successor({"TurretLaser"}),
     .moves = {{"special1", cast("BigBlast")}, {"special2", shell}, {"magic1", kCannonSupport},
               {"replaceMe", replaceMe(onHoverTank)}}},

    {.name = "TurretLaser", .skins = kLaser, .icon = 1056,
     .stats = {.HP = 302},
     .elements = {.wind = 0, .water = 1.5, .bio = 0, .bomb = 1.5, .dark = 1.8},
     .extraResistance = kUsualExtraResistance,
     .drops = {{Items::steel, 25}, {Items::gear, 50}, {Items::glass, 50}},
     .takeTurn = laserTurn, .counter = successor({"TurretHarpoon"}),
     .moves = {{"special3", laserShot}, {"special4", beamAtSlot}, {"magic1", kLaserSupport},
               {"replaceMe", replaceMe(onHoverTank)}}},

    {.name = "TurretHarpoon", .skins = kHarpoon, .icon = 1055,
     .stats = {.HP = 344},
     .elements = {.thunder = 1.8, .ice = 1.5, .wind = 0, .bio = 0, .bomb = 1.5},
     .extraResistance = kUsualExtraResistance,
     .drops = {{Items::steel, 50}, {Items::gear, 75}, {Items::spring, 100}, {Items::kevlar, 10}},
     .takeTurn = harpoonTurn, .counter = successor({"TurretHarpoon"}),
     .moves = {{"attack1", harpoon(45)}, {"attack2", hook(45)}, {"magic1", kHarpoonSupport},
               {"replaceMe", replaceMe(onHoverTank)}}},

    {.name = "TurretHarpoon2", .skins = kHarpoon2, .icon = 1048,
     .stats = {.HP = 444, .attack = 2.5},
     .elements = {.fire = 0, .thunder = 1.5, .ice = 1.5, .earth = 1.8, .wind = 0, .water = 1.5, .bio = 0,
                  .bomb = 1.8},
     .statuses = {.burn = 0, .stun = 0.5, .freeze = 0.5, .poison = 0, .syphon = 0.5, .stagger = 0, .death = 0.5},
     .buffs = {.attack = 1.3, .magicAttack = 1.3, .defence = 1.3, .magicDefence = 1.3, .accuracy = 1.5,
               .evade = 1.5},
     .extraResistance = {.elements = {.thunder = 1, .ice = 1, .bomb = -1}},
     .drops = {{Items::steel, 100}, {Items::gear, 100}, {Items::spring, 100}, {Items::kevlar, 20}},
     .takeTurn = harpoonTurn, .counter = successor({"TurretHarpoon2", "BombAcid", "BombEarthquake", "BombShockwave"}),
     .moves = {{"attack1", harpoon(65)}, {"attack2", hook(65)}, {"magic1", kHarpoonSupport},
               {"replaceMe", replaceMe(onGigaTank)}}},
}};

// ---- Clips

// The clip's own skin steps up while the harpoon is out, which draws the rope.
Step harpoonOut(int by) {
    return [by](TargetMC& clip) {
        clip.skin += by;
        clip.refreshLook();
    };
}

const Step kPassOfLoop = either(looping(), partial(ownerMove()), ownerMove());

const ClipFamily kTurretClips{"Turret", {
    {"attack1", at(9, harpoonOut(1)), at(10, shake("tiny")), at(15, ownerMove()), at(32, harpoonOut(-1)),
                at(33, shake("tiny")), at(45, k())},
    {"attack2", at(12, harpoonOut(1)), at(13, shake("tiny")), at(17, ownerMove()), at(56, harpoonOut(-1)),
                at(57, shake("tiny")), at(69, k())},
    {"magic1", at(32, ownerMove()), at(44, k())},
    {"special1", at(27, shake()), at(28, ownerMove()), at(42, k())},
    // Three shells, each at a hero drawn afresh, whatever the options; their power is not shared out.
    {"special2", at(16, setLoops(2)), label(17, "loop1"), at(27, shake()), at(28, kPassOfLoop),
                 at(41, repeatFrom("loop1")), at(42, k())},
    // Four lasers, five on the hard difficulties.
    {"special3", at(16, [](TargetMC& clip) { clip.loops = clip.self && clip.self->asFoe()->isHard ? 4 : 3; }),
                 label(17, "loop2"), at(37, kPassOfLoop), at(47, repeatFrom("loop2")), at(48, k())},
    {"special4", at(26, ownerMove("special4", 1)), at(30, ownerMove("special4", 2)), at(34, ownerMove("special4", 3)),
                 at(51, k())},
    {"die", at(1, sound("453"), shake("tiny")), at(2, sound("454")), at(9, sound("455")), at(13, sound("456")),
            at(14, shake()), at(15, sound("457")), at(27, randomDelay(20)), at(72, dropItems()), at(117, dead())},
    {"flee", at(83, ownerMove("replaceMe"), flee()), at(90, done())},
    {"freeze", at(1, freezeSound()), at(16, frozen())},
    {"intro", at(1, randomDelay(45)), at(135, k())},
    {"evade", at(1, sound("448")), at(19, k())},
    {"heal", at(1, sound("heal")), at(30, k())},
    {"hit1", at(1, sound("449")), at(2, sound("450")), at(21, k())},
    {"hit2", at(1, sound("451")), at(2, sound("452")), at(23, k())},
    {"stand", at(1, stand()), at(64, ks())},
}};

// ---- Looks

const FoeLook kTurretLook{"Turret", {
    .rig = "foes/turret",
    .species = {"cannon", "laser", "harpoon", "harpoon", "harpoon2"},
    .palettes = {"fire", "thunder", "steel", "steel", "steel"},
}};

}  // namespace
}  // namespace vm::family
