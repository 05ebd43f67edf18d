// The bushes: five species, each with a cloud that lowers one stat of every hero.
#include "foes/family.h"

namespace vm::family {
namespace {

// `blows` are what is left to a bush that is berserk or syphoned.
Move turnOf(std::vector<Action> actions, std::vector<Action> blows, bool fearsAxes = true) {
    // Both lists and the flag are captured by value, since the returned move outlives this call.
    return [=](Foe& foe) {
        if (!foe.startTurn()) return;
        // Comes before the fear check, so a bush without a target gives up even when it is scared.
        if (noTarget()) return foe.giveUp();
        // BushDark passes false for fearsAxes and so skips this; the other four species bolt
        // instead of acting.
        if (fearsAxes && foe.isScared(Foe::TREES)) return bolt(foe);
        // The list is chosen first and drawn from once. Names are repeated to weight the draw:
        // attack1 fills two of BushGreen's five entries and special1 just one. A bush kept to its
        // blows loses its spells and its cloud.
        foe.animate(rulesRandom().pick(keptToBlows(foe) ? blows : actions));
    };
}

// Gives the five clouds the same strength and odds, so that species differ only in the stat they
// lower. A change here alters all of them.
Move cloud(Stats stat) {
    return lowerHeroes(stat, hard(-15, -25), 75);
}

// The cloud reaches everyone, so this counter need not aim.
Move answerWithCloud(Action action) {
    // The action named has to be a cloud in the same record: special2 for BushDark, special1 for
    // BushGreen. Any other move would go out with whatever target is set.
    return [action](Foe& foe) {
        // A bush felled by the blow must not answer it, and a syphoned one has no cloud to answer
        // with.
        if (!foe.dead && !foe.has(Status::SYPHON)) foe.animate(action);
    };
}

// BushRed and BushGreen run this before they are set up; in any other battle event it leaves their
// drops alone.
void carryQuestPlanks(Foe& foe) {
    if (Flags::battleEvent == Flags::KILL_BUSH_QUEST) addQuestDrop(foe, Items::plank);
}

// Holds a counter chance but no counter, so each species supplies its own. What a species leaves
// out, such as its HP, comes from here.
const FoeRecord kBush{
    .graphicType = "Bush", .graphicScale = 57, .catchRate = Catching::BUSH_RATE, .boxSize = 1,
    .stats = {.HP = 65, .attack = 4, .magicAttack = 4, .defence = 4, .magicDefence = 4, .accuracy = 4, .evade = 4},
    .statuses = {.stagger = 2},
    .rewards = {.EXP = 6, .AP = 1, .SP = 1, .gold = 4},
    .counterChance = 0.25,
};

// Shared so that attack1 stays equal for BushRed, BushGreen and BushMud.
const Move kSwat = strike(13).element(Element::BIO, 20);
const Move kButt = strike(18);

// The pair in skins is the first and last skin of a species, three in a row without gaps. Dark and
// Sand name their cloud special2 and the others special1, which decides the clip that plays, so
// the name has to agree in the turn list, the counter and the moves. BushDark's split(6, 3) fits
// the six contacts of the attack3 clip.
const FoeFamily kBushes{kBush, {
    {.name = "BushDark", .skins = {1, 3}, .icon = 1093,
     .elements = {.fire = 0.5, .ice = 0.5, .earth = 1.5, .bio = 1.5, .holy = 1.8, .dark = 0.5},
     .extraResistance = {.elements = {.thunder = 0.5, .wind = 0.5, .water = 0.5, .bio = -1, .dark = -1}},
     .drops = {{Items::claw, 15}, {Items::spike, 2}},
     .takeTurn = turnOf({"attack3", "attack3", "attack2", "attack2", "special2"}, {"attack3", "attack2"}, false),
     .counter = answerWithCloud("special2"),
     .moves = {{"attack2", kButt}, {"attack3", strike(28).split(6, 3)}, {"special2", cloud(Stats::EVADE)}}},

    {.name = "BushRed", .skins = {4, 6}, .icon = 1090,
     .elements = {.fire = 1.8, .earth = 1.5, .wind = 1.5, .water = -0.5, .bio = 1.8},
     .statuses = {.burn = 2, .wet = 2},
     .extraResistance = {.elements = {.fire = -1, .earth = 1, .wind = 1}},
     .drops = {{Items::root, 20}, {Items::wood, 10}, {Items::herb, 10}},
     .beforeInit = carryQuestPlanks,
     .takeTurn = turnOf({"attack1", "attack2", "special1", "magic1", "magic1"}, {"attack1", "attack2"}),
     .counter = retaliateUnlessSyphoned("magic1"),
     .moves = {{"attack1", kSwat}, {"attack2", kButt}, {"magic1", cast("Mushroom")},
               {"special1", cloud(Stats::DEFENCE)}}},

    {.name = "BushSand", .skins = {7, 9}, .icon = 1092,
     .elements = {.ice = 1.8, .wind = 1.5, .water = -0.5, .bio = 1.5},
     .statuses = {.wet = 2},
     .extraResistance = {.elements = {.thunder = 0.5, .wind = 0.5, .bio = 1, .holy = 0.5, .dark = 0.5}},
     .drops = {{Items::root, 20}, {Items::cactus, 5}, {Items::flower, 10}},
     .takeTurn = turnOf({"attack4", "attack4", "attack2", "attack2", "special2"}, {"attack4", "attack2"}),
     .counter = retaliate("attack4"),
     .moves = {{"attack2", kButt},
               {"attack4", strike(14).element(Element::EARTH, 50).debuff(Stats::ACCURACY, hard(-15, -25), 100)},
               {"special2", cloud(Stats::MAGIC_DEFENCE)}}},

    {.name = "BushGreen", .skins = {10, 12}, .icon = 1089,
     .elements = {.fire = 1.8, .earth = 1.5, .wind = 1.5, .water = -0.5, .bio = 1.8},
     .statuses = {.burn = 2, .wet = 2},
     .extraResistance = {.elements = {.earth = 1, .wind = 1, .bio = -1}},
     .drops = {{Items::root, 10}, {Items::wood, 10}, {Items::herb, 30}},
     .beforeInit = carryQuestPlanks,
     .takeTurn = turnOf({"attack1", "attack1", "magic1", "magic1", "special1"}, {"attack1"}),
     .counter = answerWithCloud("special1"),
     .moves = {{"attack1", kSwat}, {"magic1", cast("Nettle")}, {"special1", cloud(Stats::ATTACK)}}},

    {.name = "BushMud", .skins = {13, 15}, .icon = 1091,
     .elements = {.fire = 1.5, .ice = 1.8, .water = -0.5},
     .extraResistance = {.elements = {.fire = 1, .thunder = 0.5, .earth = 0.5, .wind = 0.5, .bio = -0.5}},
     .drops = {{Items::root, 20}, {Items::turd, 10}, {Items::herb, 10}},
     .takeTurn = turnOf({"attack1", "attack2", "special1", "magic1"}, {"attack1", "attack2"}),
     .counter = retaliateUnlessSyphoned("magic1"),
     .moves = {{"attack1", kSwat}, {"attack2", kButt}, {"magic1", cast("Ivy")},
               {"special1", cloud(Stats::MAGIC_ATTACK)}}},
}};

// The 16 frames set the earliest blow: a scurry begun at frame 8 is over by 24, and the first
// contacts come at 25 or later. A slower run needs later contacts.
Step scurryTo(double dx) { return approach(dx, 16, Ease::inOut); }
const Step kScurryHome = goHome(24, Ease::inOut);

// In attack3 the six contacts are 28, 31, 35, 39, 43 and 47, with three extra hits, two partial
// ones and the full move last. The clouds use ownerOrSummon() and never approach, since they need
// no single target.
const ClipFamily kBushClips{"Bush", {
    {"attack1", at(8, scurryTo(10)), at(15, swapLayer()), at(25, ownerMove()), at(33, kScurryHome),
                at(47, resetLayer()), at(59, k())},
    {"attack2", at(8, scurryTo(-15)), at(15, swapLayer()), at(25, ownerMove()), at(33, say("bushes", 2), kScurryHome),
                at(45, resetLayer()), at(55, k())},
    {"attack3", at(8, scurryTo(10)), at(15, swapLayer()), each({28, 35, 43}, extraHit(ownerMove())),
                each({31, 39}, partial(ownerMove())), at(47, ownerMove()), at(52, kScurryHome), at(66, resetLayer()),
                at(78, k())},
    {"attack4", at(8, scurryTo(40)), at(15, swapLayer()), at(25, ownerMove()), at(42, kScurryHome),
                at(56, resetLayer()), at(68, k())},
    {"magic1", at(37, ownerMove()), at(68, k())},
    {"special1", at(22, ownerOrSummon()), at(28, say("bushes", 1)), at(34, k())},
    {"special2", at(24, ownerOrSummon()), at(27, say("bushes", 1)), at(34, k())},

    {"intro", at(2, randomDelay(45)), label(47, "intro2"), at(79, foeOnly(say("bushes", 3))), at(82, k())},
    {"stand", at(2, stand()), at(40, ks())},
    {"hit1", at(2, sound("250")), at(19, k())},
    {"hit2", at(2, sound("251")), at(22, k())},
    {"evade", at(19, k())},
    {"heal", at(2, sound("heal")), at(25, k())},
    {"freeze", at(2, freezeSound()), at(15, frozen())},
    {"die", at(2, sound("252")), at(22, randomDelay(20)), at(47, dropItems()), at(52, say("bushes", 4)),
            at(69, dead())},
    {"flee", at(37, flee())},
}};

// With three skins to a species, the lists go by groups: skin 8 falls in the third group, 7 to 9,
// which is sand. The order has to follow the skin ranges in kBushes.
const FoeLook kBushLook{"Bush", {
    .rig = "foes/bush",
    .species = {"dark", "red", "sand", "green", "mud"},
    .palettes = {"dark", "orange", "sand", "leaf", "bio"},
    .skinsEach = 3,
}};

}  // namespace
}  // namespace vm::family
