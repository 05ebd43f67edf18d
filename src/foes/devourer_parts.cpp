// The arms and the eyes of the Devourer, which fight beside it in the last battle and grow again when they are cut
// down. The slimy tentacle casts, the spiked one strikes; both lose their heads to a heavy enough blow and then only
// spray acid. The eyes stun and stuff the heroes, mend and guard their allies and turn the heroes' buffs around.
#include "foes/devourer.h"

#include "foes/boss/boss.h"
#include "shell/aspect_ratios.h"
#include "shell/constants.h"
#include "text/text.h"

namespace vm::family {
namespace {

constexpr int kSlimy = 1, kSpiked = 2, kHeadless = 3;
constexpr int kBloodshot = 2;

struct Arm {
    bool headOff = false;
};

struct Eye {
    bool firstTurn = true;
    int sp = 0;  // 0: its support is a heal or a gust; 1: a guard or a turning-around of buffs
};

bool isTentacle(const Foe& foe) { return foe.is("BossDevourerTentacle"); }

// ---- Arms

void armTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    int code = keptToBlows(foe) || chance(0.2) ? 1 : 0;
    if (foe.skin == kHeadless) code = 2;
    static constexpr std::array<Action, 3> kSlimyClips{"magic1", "attack1", "special1"};
    static constexpr std::array<Action, 3> kSpikedClips{"attack2", "attack3", "special1"};
    foe.animate((isTentacle(foe) ? kSlimyClips : kSpikedClips).at(code));
}

void armCounter(Foe& foe) {
    if (foe.dead || (isTentacle(foe) && keptToBlows(foe))) return;
    FoeAI::targetLastAttackerOf(foe);
    foe.animate(foe.skin == kHeadless ? "special1" : isTentacle(foe) ? "magic1" : "attack3");
}

// Low on health, an arm's head hangs by a thread, and a blow of a twentieth of its health takes it off.
void headLoosens(Foe& foe) {
    if (below(foe, 33) && !foe.state<Arm>().headOff) foe.hit3HP = 5;
}

void loseHead(Foe& foe) {
    Arm& arm = foe.state<Arm>();
    if (arm.headOff || (foe.graphic && foe.graphic->skin == kHeadless)) return;
    foe.skin = kHeadless;
    if (foe.graphic) foe.graphic->setLook(&FigureState::skin, kHeadless);
    foe.evade *= 1.1;
    arm.headOff = true;
    foe.hit3HP = 9999;
}

void slimySpell(Foe& foe) { foe.castMultiSpell(chance(0.5) ? Spells::devIce : Spells::devWind); }

// Acid on one hero of the row; a missing or fallen one is spared, and nobody takes the spray in their place.
const Move kAcid = onNamedSlot([](Foe& foe) {
    foe.graphic->makeMagic("EffectDevourer");
    magic(30).element(Element::BIO, 100).status(foe.isHard ? Status::VIRUS : Status::POISON, 1, 100)(foe);
});

// A sweep of wind along the row, one hero at a time. It could stagger them, and never does.
const Move kSweep = onNamedSlot([](Foe& foe) {
    foe.graphic->makeMagic("EffectWind");
    strike(50).element(Element::WIND, 30).status(Status::STAGGER, 1, 0).accuracy(80)(foe);
});

// ---- Eyes

// An ally who needs the eye: one whose stats have been lowered is guarded, a stunned, syphoned, frozen or nearly
// spent one is mended. The Devourer is looked at first.
bool lookAfterAnAlly(Eye& eye) {
    constexpr Stats kGuarded[] = {Stats::ACCURACY, Stats::DEFENCE, Stats::ATTACK, Stats::MAGIC_DEFENCE,
                                  Stats::MAGIC_ATTACK};
    for (const int slot : {2, 1, 3, 0, 4}) {
        const Ptr<Foe> ally = Battle::foe(slot);
        if (!ally || ally->dead) continue;
        if (std::ranges::any_of(kGuarded, [&](Stats stat) { return ally->buffs[stat] < 80; })) {
            Battle::action.target = ally;
            eye.sp = 1;
            return true;
        }
        if (ally->has(Status::STUN) || ally->has(Status::SYPHON) || ally->has(Status::FREEZE) ||
            ally->getHpPercent() <= 25) {
            Battle::action.target = ally;
            eye.sp = 0;
            return true;
        }
    }
    return false;
}

void eyeTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    Eye& eye = foe.state<Eye>();
    int code = randomInt(3);
    const Ptr<Target> recycled = chance(0.3) ? FoeAI::getBestRecycleTarget() : nullptr;
    eye.sp = 0;
    if (recycled && !eye.firstTurn) {
        Battle::action.target = recycled;
        code = 2;
        eye.sp = 1;
    }
    if (lookAfterAnAlly(eye)) code = 3;
    if (keptToBlows(foe) || chance(0.2)) code = randomInt(2);

    if (code <= 1) Battle::action.target = Battle::randomPlayer();
    static constexpr std::array<Action, 4> kClips{"attack1", "attack2", "magic1", "magic2"};
    foe.animate(kClips.at(code));
    eye.firstTurn = false;
}

// A counter follows the support the eye last chose: a gust at the attacker, or the attacker's buffs turned around.
void eyeCounter(Foe& foe) {
    if (foe.dead || foe.has(Status::SYPHON)) return;
    FoeAI::targetLastAttackerOf(foe);
    foe.animate("magic1");
}

void eyeSpell(Foe& foe) { foe.castSpell(foe.state<Eye>().sp == 0 ? "DevWind" : "Recycle2"); }
void eyeSupport(Foe& foe) { foe.castSpell(foe.state<Eye>().sp == 0 ? "DevHeal" : "DevDef"); }

void guard(Foe&) {
    const Ptr<Target> ally = Battle::action.target;
    if (!ally) return;
    for (const Stats stat : {Stats::ATTACK, Stats::MAGIC_ATTACK, Stats::DEFENCE, Stats::MAGIC_DEFENCE,
                             Stats::ACCURACY}) {
        ally->buff(stat, 30);
    }
}

// ---- Records

void beside(Foe& foe) { foe.xOffset = AspectRatios::horizontalExtraPixels / 2; }

const FoeRecord kPart{
    .graphicScale = 100, .catchRate = Catching::UNCATCHABLE,
    .stats = {.magicAttack = 4, .defence = 4, .magicDefence = 4},
    .scaling = {.when = BossScaling::BEFORE_INIT},
    .beforeInit = beside,
};

const FoeRecord kArm = FoeRecord{
    .graphicType = "Tentacle",
    .stats = {.accuracy = 4.1},
    .hit2HP = 15, .hit3HP = 50,
    .elements = {.fire = 1.8, .thunder = 1.8, .ice = 1.8, .bio = -0.5},
    .statuses = {.stun = 0.5, .freeze = 0, .curse = 0.5, .weak = 0.5, .death = 0.5},
    .buffs = {.attack = 1.2, .magicAttack = 1.2, .defence = 1.2, .magicDefence = 1.2, .accuracy = 1.2,
              .HP = Constants::HP_RESISTANCE_LOW},
    .extraResistance = {.elements = {.earth = 0, .water = -0.5, .bomb = -0.5}, .statuses = {.curse = 0}},
    .rewards = {.EXP = 90, .AP = 6, .SP = 6, .gold = 20},
    .takeTurn = armTurn, .counter = armCounter, .counterChance = 0.25, .onHit = headLoosens,
    .moves = {{"special1", kAcid}, {"loseHead", loseHead}},
}.inheriting(kPart);

const FoeFamily kArms{kArm, {
    {.name = "BossDevourerTentacle", .skins = kSlimy, .icon = 1159,
     .stats = {.HP = 623, .attack = 4, .evade = 4},
     .drops = {{Items::virus, 25}},
     .moves = {{"magic1", slimySpell},
               {"attack1", strike(70).status(Status::SYPHON, 2, hard(50, 100))}}},
    {.name = "BossDevourerClub", .skins = kSpiked, .icon = 1160,
     .stats = {.HP = 656, .attack = 8, .magicAttack = 8, .evade = 5.5},
     .drops = {{Items::spike, 25}},
     .moves = {{"attack2", kSweep},
               {"attack3", strike(120).element(Element::EARTH, 30).status(Status::STAGGER, 2, 100).accuracy(80)}}},
}};

const FoeFamily kEyes{{FoeRecord{
    .name = "BossDevourerEyeball", .graphicType = "Eyeball", .skins = kSlimy, .icon = 1158,
    .stats = {.HP = 512, .attack = 4, .accuracy = 4.4, .evade = 4.2},
    .hit2HP = 25,
    .elements = {.water = 0.5, .bio = -0.5, .holy = 1.8, .dark = 1.8},
    .statuses = {.death = 0.3},
    .buffs = {.attack = 1.5, .magicAttack = 1.5, .defence = 1.5, .magicDefence = 1.5, .accuracy = 1.5},
    .extraResistance = {.elements = {.earth = 0, .water = -0.5, .bomb = -0.5},
                        .statuses = {.stun = 0, .curse = 0.5, .weak = 0.5}},
    .rewards = {.EXP = 60, .AP = 12, .SP = 12, .gold = 10},
    .drops = {{Items::claw, 25}},
    .takeTurn = eyeTurn, .counter = eyeCounter, .counterChance = 0.25,
    .moves = {{"attack1", strike(50).status(Status::STUN, 1, hard(0, 50))},
              {"attack2", strike(30).status(Status::STUFFED, 3, hard(50, 100))},
              {"magic1", eyeSpell}, {"magic2", eyeSupport},
              {"devDef", guard}, {"devHeal", mendAlly},
              {"skinDamage", skinStepsAt(HpMarks{50}, kSlimy)}},
}.inheriting(kPart)}};

// ---- Clips

Condition belowHalf() {
    return [](TargetMC& clip) { return clip.self && clip.self->getHpPercent() < 50; };
}

const Step kArmHurts = when(belowHalf(), say("devourer", 17));

// clang-format off
const ClipFamily kArmClips{"Tentacle", {
    {"attack1", at(13, glideTo(0, 4)), at(16, ownerMove()), at(21, glideHome(22)), at(30, say("devourer", 23)),
                at(48, k())},
    {"attack2", at(15, glideTo(0, 4)), at(17, shake("small"), ownerMove("attack2", 1)), at(19, ownerMove("attack2", 2)),
                at(21, ownerMove("attack2", 3)), at(23, glideHome(22)), at(28, say("devourer", 23)), at(50, k())},
    {"attack3", at(15, glideTo(0, 4)), at(19, ownerMove()), at(20, shake("big")), at(48, glideHome(16)), at(65, k())},
    {"special1", at(1, move(-70, 20, Ease::inOut)), at(27, ownerMove("special1", 1)), at(31, ownerMove("special1", 2)),
                 at(34, glideHome(22)), at(35, ownerMove("special1", 3)), at(57, k())},
    {"magic1", at(36, ownerMove()), at(54, k())},
    {"hit1", at(1, sound("tentaclehit")), at(15, kArmHurts), at(21, k())},
    {"hit2", at(1, sound("tentaclehit2")), at(15, kArmHurts), at(24, k())},
    {"hit3", at(1, sound("tentaclehit3"), ownerMove("loseHead")), at(27, k())},
    {"die", at(2, sound("tentaclehit3")), at(28, randomDelay(10)), at(69, dead())},
    {"evade", at(20, k())},
    {"flee", at(34, flee())},
    {"freeze", at(1, sound("freeze")), at(16, frozen())},
    {"heal", at(1, sound("heal")), at(34, k())},
    {"intro", at(1, randomDelay(30)), at(150, k())},
    {"stand", at(1, stand()), at(65, ks())},
}};

const Step kEyeWince = ownerMove("skinDamage");

const ClipFamily kEyeClips{"Eyeball", {
    {"attack1", at(11, approach(0, 6)), at(19, ownerMove()), at(23, goHome(9)), at(40, k())},
    {"attack2", at(11, approach(0, 6)), at(17, ownerMove()), at(24, goHome(9)), at(41, k())},
    {"magic1", at(38, ownerMove()), at(51, k())},
    {"magic2", at(34, ownerMove()), at(54, k())},
    {"hit1", at(1, kEyeWince, sound("eyehit")), at(2, part("eye", "hit")), at(22, k())},
    {"hit2", at(1, kEyeWince, sound("eyehit2")), at(2, part("eye", "hit")), at(28, k())},
    {"freeze", at(1, kEyeWince), at(2, sound("freeze")), at(17, frozen())},
    {"die", at(1, part("eye", "hit"), sound("eyehit3")), at(35, randomDelay(8)), at(65, dead())},
    {"evade", at(23, k())},
    {"flee", at(20, flee())},
    {"heal", at(1, sound("heal")), at(36, k())},
    {"intro", at(1, randomDelay(15)), at(150, k())},
    {"stand", at(1, stand()), at(40, ks())},
}};
// clang-format on

// ---- Looks

const FoeLook kArmLook{"Tentacle", {
    .rig = "foes/tentacle",
    .species = {"slimy", "spiked", "headless"},
    .palettes = {"bio", "dark", "bio"},
}};

const FoeLook kEyeLook{"Eyeball", {
    .rig = "foes/eyeball",
    .species = {"eye", "eye"},
    .palettes = {"dark", "dark"},
    .adjust = [](const FigureState& state, FoeCostume& costume) {
        if (state.skin >= kBloodshot) costume.look.tags.emplace_back("bloodshot");
    },
}};

}  // namespace

void mendAlly(Foe&) {
    const Ptr<Target> ally = Battle::action.target;
    if (!ally) return;
    ally->getHeal({.damage = ally->maxHP * ally->hit2HP / 130.0, .randomness = 20});
    ally->status[Status::STUN] = ally->status[Status::SYPHON] = 0;
}

}  // namespace vm::family
