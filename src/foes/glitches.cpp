// The Erratum, the thing behind the scenery of the Misprint, and the Typos that it leaves wherever it has been. Their
// blows are not meant to be survived: they carry all the damage a number can hold, and only a hero who shrugs off
// the element drawn for the blow walks away. With one or two heroes in the party the world is kinder, and they hit like
// any strong foe. Every element heals them, no status takes, and each of the Erratum's moves prints more Typos.
#include "foes/boss/boss.h"
#include "progress/medals.h"
#include "text/text.h"

namespace vm::family {
namespace {

constexpr int kErratum = 1;
// All the damage that a blow can carry.
constexpr int kWholeNumber = 2147483647;

struct Glitch {
    int damage = kWholeNumber;
    int accuracy = 99999;
    bool noType = true;  // blows that neither attack nor defence weigh
};

// What a blow is worth in the modes that limit the party; the one-hero mode holds when both are on.
void setBlows(Foe& foe, Glitch twoHeroes, Glitch oneHero) {
    Glitch& glitch = foe.state<Glitch>();
    glitch = {};
    if (Options::twoPlayerMode) glitch = twoHeroes;
    if (Options::onePlayerMode) glitch = oneHero;
}

// ---- Moves

HitStats glitchBlow(Foe& foe, Stats typed, Element element, int elementDegree) {
    const Glitch& glitch = foe.state<Glitch>();
    return {.type = glitch.noType ? Stats(Stats::NONE) : typed, .damage = static_cast<double>(glitch.damage),
            .randomness = 0, .element = element, .elementDegree = elementDegree, .accuracy = double(glitch.accuracy),
            .critical = 0};
}

// A blow of one of the ten elements, drawn afresh.
void elementBlow(Foe& foe) {
    const Element element = Element::ELEMENTS[randomInt(static_cast<int>(Element::ELEMENTS.size()))];
    send(glitchBlow(foe, Stats::ATTACK, element, 100));
}

// A Typo's other blow, of no element at all.
void plainBlow(Foe& foe) { send(glitchBlow(foe, Stats::MAGIC_ATTACK, Element::NONE, 0)); }

// The Erratum prints a Typo into a slot that is free; under the other foes, another Erratum.
void printCopy(Foe& foe) { foe.spawnFoe({Options::altFoes ? "Glitch1" : "Glitch2"}, foe.level); }

void strikeAndPrint(Foe& foe) {
    elementBlow(foe);
    printCopy(foe);
    printCopy(foe);
}

// One copy, then four things go wrong with every hero of the row, each on its own roll.
void corrupt(Foe& foe) {
    printCopy(foe);
    Battle::action.reach = TargetKind::ALL_ENEMY;
    const int odds = foe.isHard ? 100 : 50;
    for (const auto& [status, degree] : {std::pair{Status::DISPEL, 1}, {Status::CONFUSE, 2}, {Status::DISABLE, 2},
                                         {Status::DOOM, 3}}) {
        send({.statusEffect = status, .statusChance = odds, .statusDegree = degree,
              .accuracy = double(foe.state<Glitch>().accuracy), .statusOnly = true});
    }
}

// A copy, a blow on a hero who stands by, and another copy.
void reachBehind(Foe& foe) {
    printCopy(foe);
    Battle::action.target = Battle::randomStandby();
    Battle::action.reach = TargetKind::ONE_ENEMY;
    elementBlow(foe);
    printCopy(foe);
}

// ---- Turns

const BanterLadder kErratumBanter{Text::glitch, {
    {{2}}, {{3}}, {{4}}, {{5}}, {{6}}, {lineBelow(7, 50)}, {lineBelow(8, 30)},
}, false};

void erratumTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    foe.animate(std::array<Action, 3>{"attack1", "attack2", "attack3"}[randomInt(3)]);
    kErratumBanter.climb(foe);
}

void typoTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    foe.animate(anyOf({"attack1", "attack4"}));
}

// ---- Records

// Negative everywhere: every element mends them, nothing sticks and no stat of theirs can be lowered.
const FoeRecord kGlitch{
    .graphicType = "Glitch", .boxSize = 1,
    .stats = {.attack = 4, .magicAttack = 4, .defence = 1, .magicDefence = 1, .accuracy = 400000, .evade = 8},
    .statuses = {.burn = 0, .stun = 0, .freeze = 0, .poison = 0, .syphon = 0, .curse = 0, .stagger = 0, .wet = 0,
                 .weight = 0, .weak = 0, .dispel = 0, .death = 0},
    .buffs = {.all = 0},
    .extraResistance = {.buffs = {.all = 2, .HP = 2}},
};

void doubleCatchRateWhenResistant(Foe& foe) {
    if (Options::extraFoeResistance) foe.catchRate *= 2;
}

const FoeFamily kGlitches{kGlitch, {
    {.name = "Glitch1", .graphicScale = 78, .skins = kErratum, .icon = 1149, .catchRate = Catching::BOSS_RATE,
     .cantFlee = true,
     .stats = {.HP = 1001 * 4},
     .elements = {.fire = -2, .thunder = -2, .ice = -2, .earth = -2, .wind = -2, .water = -2, .bio = -2, .bomb = -2,
                  .holy = -2, .dark = -2},
     .rewards = {.EXP = 1600, .AP = 60, .SP = 60, .gold = 70},
     .drops = {{Items::gamechild, 2}},
     .beforeInit = [](Foe& foe) {
         foe.textCount = 1;
         doubleCatchRateWhenResistant(foe);
         if (Options::altFoes) {
             foe.EXP = 666;
             foe.AP = 30;
             foe.SP = 20;
             foe.gold = 30;
         }
     },
     .afterInit = [](Foe& foe) { setBlows(foe, {200, 150, false}, {180, 120, false}); },
     .takeTurn = erratumTurn, .counter = retaliate("attack1"), .counterChance = 1,
     .moves = {{"attack1", strikeAndPrint}, {"attack2", corrupt}, {"attack3", reachBehind}}},

    {.name = "Glitch2", .graphicScale = 45, .skins = {2, 3}, .icon = 1148, .catchRate = Catching::GLITCH_RATE,
     .stats = {.HP = 101 * 2},
     .elements = {.fire = -1, .thunder = -1, .ice = -1, .earth = -1, .wind = -1, .water = -1, .bio = -1, .bomb = -1,
                  .holy = -1, .dark = -1},
     .rewards = {.EXP = 88, .AP = 3, .SP = 3, .gold = 25},
     .drops = {{Items::apple, 2}},
     // One kind is mended by blows and the other by spells: the hit divides by a defence below zero.
     .beforeInit = [](Foe& foe) {
         doubleCatchRateWhenResistant(foe);
         (foe.skin == 2 ? foe.defence : foe.magicDefence) = -1;
     },
     .afterInit = [](Foe& foe) { setBlows(foe, {120, 120, false}, {90, 100, false}); },
     .takeTurn = typoTurn,
     .moves = {{"attack1", elementBlow}, {"attack4", plainBlow}}},
}};

// ---- Clips

const Condition kElsewhere = !inBattleEvent(Flags::GLITCH);

// The last of the wave to fall in the hydras' graveyard wins the medal for the three of them.
void lastOfTheHydraWave(TargetMC&) {
    if (Flags::battleEvent != Flags::ZOMBIE_HYDRA || Battle::foeCount() > 0) return;
    Medals::unlock(Medals::tripleDead);
    Flags::ZOMBIE_HYDRA_DEFEATED.quantity = 1;
}

const ClipFamily kGlitchClips{"Glitch", {
    {"attack1", at(2, approach(0, 25)), at(7, when(kElsewhere, say("glitch", 12))), at(15, swapLayer()),
                at(32, ownerOrSummon()), at(39, goHome(25)), at(51, resetLayer()), at(67, k())},
    {"attack2", at(43, ownerOrSummon()), at(58, k())},
    {"attack3", at(29, when(skinIs(kErratum), makeMagic("RedFlash"))), at(63, ownerMove()), at(87, k())},
    {"attack4", at(15, ownerMove()), at(32, k())},
    {"die", at(1, shake("small"), either(skinIs(kErratum), makeMagic("BlueScreen"), dropItems()), sound("340")),
            at(21, lastOfTheHydraWave), at(24, when(kElsewhere, say("glitch", 14))),
            at(36, when(skinIs(kErratum), [] { Battle::bossDefeated(); })), at(45, dead())},
    {"evade", at(1, sound("341")), at(10, summonOnTop()), at(17, k())},
    {"flee", at(21, summonOnTop(false)), at(23, flee())},
    {"heal", at(1, sound("342")), at(21, when(kElsewhere, say("glitch", 13))), at(26, k())},
    {"hit1", at(1, sound("338")), at(18, k())},
    {"hit2", at(1, sound("339")), at(28, k())},
    // Copies that come one after another bring the lines one by one.
    {"intro", at(1, randomDelay(25)), label(26, "intro2"),
              at(45, when(skinIs(kErratum), say("glitch", 1)), when(kElsewhere, say("glitch", 11, 15, 16))),
              at(47, k())},
    {"stand", at(1, stand()), at(37, jumpTo("stand"))},
}};

// ---- Looks

const FoeLook kGlitchLook{"Glitch", {
    .rig = "foes/glitch",
    .species = {"erratum", "typo", "typo"},
    .palettes = {"dark", "holy", "ice"},
    .adjust = [](const FigureState& state, FoeCostume& costume) {
        if (state.skin == 3) costume.look.tags.emplace_back("inverse");
    },
}};

}  // namespace
}  // namespace vm::family
