// The big slimes. Every time one pounds the ground, small slimes of its kind may bounce into the wave's empty places.
#include "foes/family.h"
#include "widgets/gui.h"

namespace vm::family {
namespace {

// ---- Turns

// Stands for the single pound, or the double bounce of a slime that is badly hurt.
constexpr Action kPound = "pound";

// What one kind of slime may do, by situation. Repeating an action in a list gives it a larger
// share of the picks.
struct Repertoire {
    std::vector<Action> usual;
    std::vector<Action> blows;      // when berserk or syphoned
    // Every action here must find its own heroes, as the pounds, the sends to all, the casts on
    // each and the reed stab do, because it is chosen when no target is set.
    std::vector<Action> unaimed;    // when there is no target
    Action whenCharged;             // only the sand slime winds itself up
};

// The action is settled in layers, each able to overrule the one before: the normal pick, then the
// lack of a target, then a charge. The shorthand for pounding is resolved last, since several of
// these can produce it.
Move turnOf(Repertoire repertoire) {
    return [repertoire](Foe& foe) {
        if (!foe.startTurn()) return;
        // Given before the pick, so that a scared slime is already held to its blows this turn.
        if (foe.isScared(Foe::SLIMES)) foe.gain(Status::BERSERK, 2);
        Action action = rulesRandom().pick(keptToBlows(foe) ? repertoire.blows : repertoire.usual);
        // A syphoned slime gets the plain pound, since the unaimed lists also hold magic. One that
        // is only berserk still picks from that list.
        if (noTarget()) action = foe.has(Status::SYPHON) ? kPound : rulesRandom().pick(repertoire.unaimed);
        // An empty name marks the slimes that never wind up, so a charge on one of them is left
        // alone here.
        if (!repertoire.whenCharged.empty() && foe.has(Status::CHARGE)) {
            // Spending the charge now limits it to one giant pound; left standing, it would force
            // the same action again on the next turn.
            foe.status[Status::CHARGE] = 0;
            action = repertoire.whenCharged;
        }
        // kPound has neither a clip nor a move, so it must not reach animate. At exactly 50
        // percent the slime still makes the single pound.
        if (action == kPound) action = foe.getHpPercent() < 50 ? "attack3" : "attack2";
        foe.animate(action);
    };
}

// ---- Moves

// "SlimeBigLava" calls "SlimeLava".
void callYoung(Foe& foe) {
    // Cuts the eight letters of "SlimeBig" off the front, so "SlimeBigSand" leaves "Sand" and
    // gives "SlimeSand". Each class that pounds must therefore start with that prefix and have a
    // small namesake.
    const std::string young = "Slime" + std::string(foe.className().substr(std::string_view("SlimeBig").size()));
    foe.spawnFoe({young}, foe.level);
}

// One young slime is called for certain and, on hard, a second half of the time.
void pound(Foe& foe) {
    callYoung(foe);
    if (foe.isHard && chance(0.5)) callYoung(foe);
    Skills::groundPound(22);
}

// Runs once per bounce, and the "attack3" clip bounces twice. That averages 1.2 calls for the
// double bounce, or 1.8 on hard, against 1 and 1.5 for the single pound.
void callOnBounce(Foe& foe) {
    if (chance(0.6)) callYoung(foe);
    if (foe.isHard && chance(0.3)) callYoung(foe);
}

// Weaker than a pound taken singly, but the two bounces add up to 28 against its 22.
void bounce(Foe& foe) {
    callOnBounce(foe);
    Skills::groundPound(14);
}

void chargingBounce(Foe& foe) {
    callOnBounce(foe);
    // Only the last bounce winds the slime up. In "attack3" that is the one at frame 47, as the
    // first is marked partial. "attack6" opens with this same move, also as a partial, so the
    // giant pound doesn't charge the slime again.
    if (Battle::finalHit) foe.gain(Status::CHARGE, 2);
    Skills::groundPound(14);
}

// Follows a normal bounce in the same clip, so the young called here come on top of any called by
// that one. The slime pays for the blow by staggering itself.
void giantPound(Foe& foe) {
    callYoung(foe);
    callYoung(foe);
    if (foe.isHard && chance(0.5)) callYoung(foe);
    Skills::groundPound(60);
    foe.gain(Status::STAGGER, 2);
}

// The loss of accuracy comes at either difficulty and only deepens on hard, from 15 to 25, whereas
// the shroud has no chance at all outside it.
void smoke(Foe& foe) {
    sendToAll({.type = Stats::MAGIC_ATTACK, .damage = 16, .randomness = 20, .element = Element::DARK,
               .elementDegree = 100, .statusEffect = Status::SHROUD, .statusChance = foe.isHard ? 33 : 0,
               .statusDegree = 3, .buffEffect = Stats::ACCURACY, .buffChance = 100,
               .buffDegree = foe.isHard ? -25 : -15});
}

// Divided by three because the "special4" clip sends it at frames 44, 48 and 52 with multihits,
// and once without. Writing 20.0 keeps the fraction, about 6.7 a splash. The chance of the status
// is not divided.
void swampWater(Foe& foe) {
    sendToAll({.type = Stats::MAGIC_ATTACK, .damage = Options::multihits ? 20.0 / 3 : 20, .randomness = 20,
               .element = Element::WATER, .elementDegree = 100, .statusEffect = Status::WET,
               .statusChance = foe.isHard ? 66 : 33, .statusDegree = 2});
}

// Picks a hero anew at every call, so one volley can spread over the row. The divisors are the
// number of stabs in the "special5" clip: seven with multihits, about 15.7 each, or four of 27.5.
// They must change together with the clip.
void reedStab(Foe&) {
    Battle::action.target = Battle::extraRandomPlayer();
    // Narrows the action to the hero just chosen, and so has to be set before the send.
    Battle::action.reach = TargetKind::ONE_ENEMY;
    send({.damage = 110.0 / (Options::multihits ? 7 : 4), .randomness = 20, .element = Element::BIO,
          .elementDegree = 100, .accuracy = 90});
}

void coldBreath(Foe& foe) {
    sendToAll({.type = Stats::MAGIC_ATTACK, .damage = 20, .randomness = 20, .element = Element::ICE,
               .elementDegree = 100, .statusEffect = Status::FREEZE, .statusChance = foe.isHard ? 20 : 5,
               .statusDegree = 2});
}

void eruptWhenCornered(Foe& foe) {
    // Builds the counter and runs it on the spot. The family's counterChance is 1, so this limit
    // is what holds a healthy lava slime back; at exactly 33 percent it already erupts.
    if (foe.getHpPercent() <= 33) retaliateUnlessSyphoned("magic2")(foe);
}

// ---- Records

const FoeRecord kBigSlime{
    .graphicType = "BigSlime", .graphicScale = 75, .catchRate = Catching::BIG_SLIME_RATE, .boxSize = 2,
    .textFont = GUI::SLIME_FONT,
    .stats = {.HP = 470, .attack = 5, .magicAttack = 5, .defence = 4, .magicDefence = 4, .accuracy = 4, .evade = 2.5},
    .hit2HP = 20,
    .statuses = {.death = 2},
    .extraResistance = {.elements = {.wind = 0, .bomb = 1, .dark = 1}, .buffs = {.defence = 1.8, .magicDefence = 1.8}},
    .rewards = {.EXP = 55, .AP = 8, .SP = 9, .gold = 52},
    .counterChance = 1,
    .moves = {{"attack2", pound}, {"attack3", bounce}},
};

// The sand slime replaces the family's "attack2" and "attack3" with versions that also charge it,
// which is what leads to its "attack6". The chocolate slime's "fling" is in no action list: the
// "attack5" clip asks for it three frames before the slap.
const FoeFamily kBigSlimes{kBigSlime, {
    {.name = "SlimeBigLava", .skins = 1, .icon = 1087,
     .elements = {.fire = -1, .ice = 0.5, .earth = 0.5, .water = 1.8, .dark = 1.5},
     .statuses = {.freeze = 0},
     .extraResistance = {.elements = {.earth = 0, .water = 1.5}},
     .drops = {{Items::magma, 40}, {Items::magma, 40}, {Items::magma, 40}, {Items::amber, 20}},
     .takeTurn = turnOf({.usual = {"attack1", "attack4", kPound, "special3", "magic1", "magic2"},
                         .blows = {"attack1", "attack4", kPound},
                         .unaimed = {"special3", kPound}}),
     .counter = eruptWhenCornered,
     .moves = {{"attack1", strike(40).element(Element::FIRE, 50).status(Status::DRY, 2, hard(50, 100))},
               {"attack4", strike(60).element(Element::FIRE, 100).status(Status::BURN, 3, hard(66, 100))},
               {"magic1", cast("Eruption")},
               {"magic2", aimedAt(anyHero, cast("FireRock"))},
               {"special3", smoke}}},

    {.name = "SlimeBigMud", .skins = 2, .icon = 1085,
     .elements = {.fire = 1.5, .ice = 1.8, .water = -0.5, .bio = -0.5, .bomb = 1.5, .dark = 1.5},
     .extraResistance = {.elements = {.ice = 1.5, .earth = 0}},
     .drops = {{Items::turd, 100}, {Items::flower, 100}, {Items::flower, 50}, {Items::herb, 100}, {Items::mushroom, 2}},
     .takeTurn = turnOf({.usual = {"attack1", kPound, "special4", "special5", "magic1", "magic1"},
                         .blows = {"attack1", kPound},
                         .unaimed = {kPound, "special4", "special5"}}),
     .counter = retaliateUnlessSyphoned("special5"),
     .moves = {{"attack1", strike(40).element(Element::BIO, 20)},
               {"magic1", anyMove({castOnEach(Spells::mushroom), cast("Vines")})},
               {"special4", swampWater},
               {"special5", reedStab}}},

    {.name = "SlimeBigIcecream", .skins = 3, .icon = 1084,
     .elements = {.fire = 1.8, .ice = -1, .wind = 0.5, .bomb = 1.5, .dark = 1.5},
     .extraResistance = {.elements = {.fire = 1.5, .earth = 0}},
     .drops = std::vector<Drop>(5, {Items::snowball, 100}),
     .takeTurn = turnOf({.usual = {"attack1", kPound, "special2", "magic1", "magic3", "magic3"},
                         .blows = {"attack1", kPound},
                         .unaimed = {kPound, "magic3", "special2"}}),
     .counter = retaliateUnlessSyphoned("magic3"),
     .moves = {{"attack1", strike(40).element(Element::ICE, 20).status(Status::HUNGRY, 2, hard(50, 100))},
               {"magic1", cast("Blizzard")},
               {"magic3", anyMove({castOnEach(Spells::frost), castOnEach(Spells::wafer)})},
               {"special2", coldBreath}}},

    {.name = "SlimeBigChocolate", .skins = 4, .icon = 1086,
     .stats = {.attack = 4.3, .magicAttack = 4.3},
     .elements = {.earth = -1, .wind = 0, .water = 1.8, .bomb = 1.5, .dark = 1.5},
     .extraResistance = {.elements = {.water = 1.5}},
     .drops = {{Items::turd, 100}, {Items::turd, 100}, {Items::turd, 100}, {Items::coffee, 100}, {Items::cake, 2}},
     .takeTurn = turnOf({.usual = {"attack1", kPound, "attack5", "special6", "magic1", "magic1"},
                         .blows = {"attack1", kPound, "attack5"},
                         .unaimed = {kPound, "special6"}}),
     .counter = retaliateUnlessSyphoned("special6"),
     .moves = {{"attack1", strike(40).element(Element::EARTH, 20).status(Status::HUNGRY, 2, hard(50, 100))},
               {"fling", cast("Chocolate")},
               {"attack5", strike(35).element(Element::EARTH, 50)},
               {"magic1", anyMove({castOnEach(Spells::wafer), cast("Quake")})},
               {"special6", castOnEach(Spells::chocolate)}}},

    {.name = "SlimeBigSand", .skins = 5, .icon = 1088,
     .stats = {.attack = 4.3, .magicAttack = 4.3},
     .elements = {.ice = 1.5, .earth = 0, .wind = 1.8, .bomb = 1.5, .dark = 1.5},
     .extraResistance = {.elements = {.earth = 0}},
     .drops = {{Items::cactus, 75}, {Items::cactus, 75}, {Items::cactus, 75}, {Items::spike, 50}, {Items::lollipop, 2}},
     .takeTurn = turnOf({.usual = {"attack1", kPound, "special1", "magic1", "magic1"},
                         .blows = {"attack1", kPound, "special1"},
                         .unaimed = {kPound, "special1"},
                         .whenCharged = "attack6"}),
     .counter = retaliateUnlessSyphoned("special1"),
     .moves = {{"attack1", strike(40).element(Element::EARTH, 20).status(Status::DRY, 1, hard(25, 50))},
               {"attack2", sequence({pound, gain(Status::CHARGE, 2)})},
               {"attack3", chargingBounce},
               {"attack6", giantPound},
               {"magic1", castAny({"Cacti", "SandDune"})},
               {"special1", aimedAt(Battle::extraRandomPlayer, strike(110).split(9, 5).element(Element::BIO, 50)
                                                                   .status(Status::POISON, 1, hard(10, 25))
                                                                   .accuracy(75))}}},
}};

// ---- Clips

const Step kOozeHome = goHome(34, Ease::inOut);
// The "special1" clip uses this five times, and four more with multihits, which is what split(9,
// 5) counts on: nine needles of about 12.2 or five of 22.
const Step kNeedle = all(setXY(), ownerMove(), makeMagic("EffectStab2"));
// Here the move goes first, because reedStab replaces the action's target and the steps after it
// should see the hero who was stabbed.
const Step kReed = all(ownerMove(), setXY(), makeMagic("EffectStab2"));
const Step kMessTalk = foeOnly(say("slimes", 17));

// Where one action strikes repeatedly, the earlier blows are marked partial or extra and the last
// is left plain, which chargingBounce depends on. "magic2" differs: its three plain runs each aim
// anew. The way home takes 34 frames, so in "attack1" it runs from 42 to 76, one frame short of
// the last step; a slower return means moving that step too.
const ClipFamily kBigSlimeClips{"BigSlime", {
    {"attack1", at(15, approach(-20, 14)), at(20, swapLayer()), at(28, ownerMove()), at(42, kOozeHome),
                at(54, resetLayer()), at(77, k())},
    {"attack4", at(15, approach(-20, 14)), at(20, swapLayer()), at(29, ownerMove()), at(42, kOozeHome),
                at(54, resetLayer()), at(77, k())},
    {"attack2", at(24, shake()), at(26, ownerMove()), at(45, k())},
    {"attack3", at(24, shake()), at(26, partial(ownerMove())), at(44, say("slimes", 13)), at(45, shake()),
                at(47, ownerMove()), at(63, k())},
    {"attack5", at(27, ownerMove("fling")), at(30, kMessTalk, setXY(), partial(ownerMove()), makeMagic("EffectSlap")),
                at(42, k())},
    {"attack6", at(24, shake()), at(26, partial(ownerMove("attack3"))), at(44, say("slimes", 15)),
                at(51, approach(10, 12), swapLayer()), at(63, kMessTalk), at(64, shake("big")), at(66, ownerMove()),
                at(87, kOozeHome), at(99, resetLayer()), at(122, k())},
    {"magic1", at(31, summonOnly(summonEffect())), at(38, foeOnly(ownerMove())), at(49, k())},
    {"magic2", each({33, 43, 52}, ownerMove()), at(46, say("slimes", 15)), at(61, k())},
    {"magic3", at(47, summonOnly(summonEffect())), at(55, foeOnly(ownerMove())), at(73, k())},
    {"special1", each({43, 47, 51, 55, 59}, kNeedle), each({45, 49, 53, 57}, when(multihits(), kNeedle)), at(73, k())},
    {"special2", at(44, ownerMove()), at(55, k())},
    {"special3", at(36, ownerMove()), at(43, kMessTalk), at(52, k())},
    {"special4", each({44, 48}, extraHit(ownerMove())), at(52, ownerMove()), at(65, k())},
    {"special5", each({64, 70, 76}, partial(kReed)), each({67, 73, 79}, extraHit(kReed)), at(82, kReed), at(83, k())},
    {"special6", at(14, summonOnTop()), at(39, ownerOrSummon()), at(44, foeOnly(say("slimes", 14))),
                 at(56, summonOnTop(false)), at(64, k())},

    {"intro", at(2, randomDelay(20)), label(40, "intro2"), at(63, summonOnly(hidePlayers())),
              at(89, greeting(foeOnly(say("slimes", 10)), when(skinIs(3), say("slimes", 11)),
                              foeOnly(when(skinIs(4), say("slimes", 12))), say("slimes", 16))),
              at(94, k())},
    {"stand", at(2, stand()), at(46, ks())},
    {"hit1", at(2, sound("238")), at(27, k())},
    {"hit2", at(2, sound("239")), at(28, k())},
    {"evade", at(26, k())},
    {"heal", at(2, sound("heal2")), at(38, k())},
    {"freeze", at(2, freezeSound()), at(17, frozen())},
    {"die", at(2, sound("240")), at(34, say("slimes", 16)), at(43, randomDelay(20)), at(67, shake("tiny")),
            at(68, dropItems()), at(91, dead())},
    {"flee", at(28, summonOnly(showPlayers())), at(41, flee())},
}};

// Listed in the order of skins 1 to 5. The intro also goes by these numbers, with lines of their
// own for skin 3, the ice cream, and skin 4, the chocolate, so reordering touches both.
const FoeLook kBigSlimeLook{"BigSlime", {
    .rig = "foes/big_slime",
    .species = {"lava", "mud", "icecream", "chocolate", "sand"},
    .palettes = {"fire", "earth", "pink", "choc", "sand"},
}};

}  // namespace
}  // namespace vm::family
