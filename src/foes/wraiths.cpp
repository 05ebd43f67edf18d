// The wraiths: empty cloaks that seek out whoever is weakest to their element. They all know the same curse.
#include "foes/family.h"

namespace vm::family {
namespace {

// ---- Turns

struct Master {
    // Kept between turns, because the clip casts some frames after the choice is made. A plan that
    // names no spell leaves the last one here.
    std::string_view spell = "BoneStar";  // what its next "magic1" casts
};

// An action, and the weakness that it goes looking for.
struct Plan {
    Action action;
    // NONE keeps whatever target the turn already has.
    Element weakness = Element::NONE;
    std::string_view spell = {};
};

// Every entry is equally likely, so an action listed three times comes up three times as often.
// The list must not be empty.
Plan anyPlan(const std::vector<Plan>& plans) { return rulesRandom().pick(plans); }

// Target and spell are settled before the clip starts, since its move reads both later. Only
// masterTurn's plans name a spell, so the other wraiths never touch the Master state.
void carryOut(Foe& foe, const Plan& plan) {
    if (plan.weakness != Element::NONE) FoeAI::targetRandomPlayerWeakTo(plan.weakness);
    if (!plan.spell.empty()) foe.state<Master>().spell = plan.spell;
    foe.animate(plan.action);
}

// The timid wraiths give up at the sight of a charm against ghosts. Without a `sweep` they need a target.
Move timidTurn(std::vector<Plan> plans, Action berserk, Action sweep = {}) {
    // The plans are captured by value, so each record's turn owns its list for as long as it
    // lives.
    return [=](Foe& foe) {
        if (!foe.startTurn()) return;
        if (foe.isScared(Foe::GHOSTS)) return foe.giveUp();
        // Lets a wraith without a target stay only if it has a sweep and isn't syphoned.
        if (noTarget() && (sweep.empty() || foe.has(Status::SYPHON))) return foe.quickFlee();
        Plan plan = anyPlan(plans);
        // The first plan is what a syphoned wraith falls back on, so it must be a plain blow; all
        // three lists open with "attack2".
        if (foe.has(Status::SYPHON)) plan = plans.front();
        if (foe.has(Status::BERSERK)) plan = {berserk};
        // Comes after the berserk test so that the sweep wins: a berserk ice wraith with nobody to
        // aim at uses "attack3", which strikes all enemies.
        if (noTarget()) plan = {sweep};
        carryOut(foe, plan);
    };
}

// The same charm only enrages the bold ones. Returns false if the wraith has left instead.
bool startBoldTurn(Foe& foe) {
    if (!foe.startTurn()) return false;
    if (foe.isScared(Foe::GHOSTS)) foe.gain(Status::BERSERK, 1);
    // A wraith without a target may stay only while unsyphoned. After true, the callers can
    // therefore count on having a target or being free to use a sweep.
    if (!noTarget() || !foe.has(Status::SYPHON)) return true;
    foe.quickFlee();
    return false;
}

// Goes for the strongest hero whatever it draws, not for a weakness. Its "magic2" isn't among its
// own moves but comes from kWraith.
void steelTurn(Foe& foe) {
    if (!startBoldTurn(foe)) return;
    Action action = anyOf({"attack2", "attack5", "magic1", "magic2", "special1"});
    FoeAI::targetStrongestPlayer();
    if (foe.has(Status::BERSERK)) action = "special1";
    // Here syphon overrules berserk, the reverse of timidTurn: a steel wraith with both uses
    // "attack2", not "special1".
    if (foe.has(Status::SYPHON)) action = "attack2";
    if (noTarget()) action = foe.has(Status::SYPHON) ? "evade" : "attack5";
    foe.animate(action);
}

void masterTurn(Foe& foe) {
    if (!startBoldTurn(foe)) return;
    const Plan claw{"attack2", Element::DARK};
    // Three of the eight plans are "magic1", told apart by their spell. Drawing the ice one aims
    // at a hero weak to ice and stores "IceNeedle", which the clip casts at frame 36.
    Plan plan = anyPlan({claw, {"attack1", Element::FIRE}, {"attack4", Element::BIO}, {"attack3"},
                         {"magic2", Element::DARK}, {"magic1", Element::BIO, "RazorLeaf2"},
                         {"magic1", Element::ICE, "IceNeedle"}, {"magic1", Element::FIRE, "HellFire"}});
    if (keptToBlows(foe)) plan = claw;
    // Last, so that it replaces even the claw: "attack3" strikes all enemies and names no weakness
    // to search for.
    if (noTarget()) plan = {"attack3"};
    carryOut(foe, plan);
}

// The blow is drawn once and then serves as one of four choices and as the fallback for "magic2"
// and for syphon.
void origamiTurn(Foe& foe) {
    if (!startBoldTurn(foe)) return;
    const Action blow = anyOf({"attack2", "attack1"});
    Action action = anyOf({blow, "magic1", "special3", "magic2"});
    if (action == "magic1") {
        // The search may find nobody, in which case the target stays as it was.
        if (const Ptr<Player> buffed = FoeAI::getBestDispelPlayer()) Battle::action.target = buffed;
    }
    if (action == "magic2" && targetHas(Status::ENCHANTED)) action = blow;
    if (noTarget() || foe.has(Status::BERSERK)) action = "special3";
    // Must follow the line above, or a wraith both berserk and syphoned would sweep. Without a
    // target this can't undo the sweep, as startBoldTurn has already sent a syphoned one away.
    if (foe.has(Status::SYPHON)) action = blow;
    foe.animate(action);
}

void masterCounter(Foe& foe) {
    // Without this the counter would repeat the spell of its last "magic1" turn, say "HellFire".
    // It has to be set before the clip is started.
    foe.state<Master>().spell = "BoneStar";
    retaliateUnlessSyphoned("magic1")(foe);
}

// ---- Moves

const Move kScorch = strike(44).element(Element::FIRE, 100).status(Status::DRY, 2, hard(50, 100)).accuracy(120);
// The chance to disable is nil except on hard, where it is 50. The master and the leaf wraith
// share this move.
const Move kEntangle = strike(30).element(Element::BIO, 100).status(Status::DISABLE, 2, hard(0, 50)).accuracy(120);
// The split in two goes with the two kDaggers steps of the "attack3" clip, at frames 36 and 40, so
// change them together.
const Move kIceDaggers = strike(22).split(2).element(Element::ICE, 100).on(TargetKind::ALL_ENEMY);

// ---- Records

const FoeRecord kWraith{
    .graphicType = "Wraith", .graphicScale = 68, .catchRate = Catching::WRAITH_RATE, .boxSize = 2,
    .stats = {.HP = 185, .attack = 4, .magicAttack = 4, .defence = 4, .magicDefence = 4, .accuracy = 4, .evade = 4},
    .elements = {.wind = 1.8},
    .statuses = {.curse = 0, .weak = 0, .death = 0},
    .extraResistance = {.elements = {.wind = 1.5},
                        .buffs = {.attack = 1.3, .magicAttack = 1.3, .defence = 1.3, .magicDefence = 1.3}},
    .rewards = {.EXP = 31, .AP = 3, .SP = 3, .gold = 25},
    .counter = retaliateUnlessSyphoned("magic1"),
    .counterChance = 0.25,
    .moves = {{"magic2", cast("DarkSwoop")}},
};

// A record gives only what differs from kWraith, so all but the master answer with its counter.
// That counter plays "magic1", which each kind must therefore define.
const FoeFamily kWraiths{kWraith, {
    {.name = "WraithSteel", .skins = 1, .icon = 1071,
     .elements = {.holy = 1.8, .dark = -1},
     .extraResistance = {.elements = {.bomb = -1, .holy = 1.5}},
     .drops = {{Items::steel, 75}, {Items::iron, 20}, {Items::powder, 20}, {Items::bomb, 33}, {Items::shuriken, 33}},
     .takeTurn = steelTurn,
     .moves = {{"attack2", strike(38).element(Element::DARK, 25)},
               {"attack5", strike(28).split(2).on(TargetKind::ALL_ENEMY)},
               {"special1", strike(70).split(3, 3).element(Element::BOMB, 100)
                                .status(Status::STAGGER, 1, hard(33, 66))},
               {"magic1", cast("Sawblade")}}},

    {.name = "WraithIce", .skins = 2, .icon = 1070,
     .elements = {.fire = 1.8, .ice = -1, .holy = -1, .dark = 1.8},
     .statuses = {.freeze = 0},
     .extraResistance = {.elements = {.fire = 1.5, .water = -1, .dark = 1.5}},
     .drops = {{Items::water, 50}, {Items::silk, 10}, {Items::satin, 5}},
     .takeTurn = timidTurn({{"attack2", Element::ICE}, {"magic1", Element::ICE}, {"magic2"}, {"attack3"}},
                           "magic2", "attack3"),
     .moves = {{"attack2", strike(28).element(Element::ICE, 50).status(Status::CHILL, 2, hard(10, 50))},
               {"attack3", kIceDaggers},
               {"magic1", cast("IceNeedle")}}},

    {.name = "WraithFire", .skins = 3, .icon = 1068,
     .elements = {.fire = -1, .water = 1.8, .holy = -1, .dark = 1.8},
     .extraResistance = {.elements = {.earth = -1, .water = 1.5, .dark = 1.5}},
     .drops = {{Items::wool, 75}, {Items::silk, 10}, {Items::plastic, 10}},
     .takeTurn = timidTurn({{"attack2"}, {"magic1", Element::FIRE}, {"magic2"}, {"attack1", Element::FIRE}}, "magic2"),
     .moves = {{"attack1", kScorch}, {"attack2", strike(32).element(Element::DARK, 25)}, {"magic1", cast("HellFire")}}},

    {.name = "WraithMaster", .skins = 4, .icon = 1072,
     .elements = {.fire = 0.5, .thunder = 0.5, .ice = 0.5, .water = 0.5, .bio = 0.5, .holy = 1.8, .dark = -1},
     .extraResistance = {.elements = {.fire = 0, .thunder = 0, .ice = 0, .water = 0, .holy = 1.5},
                         .statuses = {.dispel = 0}},
     .drops = {{Items::claw, 25}, {Items::spike, 10}, {Items::silk, 10}, {Items::rune, 5}},
     .takeTurn = masterTurn,
     .counter = masterCounter,
     .counterChance = 0.5,
     .moves = {{"attack1", kScorch},
               {"attack2", strike(38).element(Element::DARK, 25)},
               {"attack3", kIceDaggers},
               {"attack4", kEntangle},
               {"magic1", [](Foe& foe) { foe.castSpell(foe.state<Master>().spell); }}}},

    {.name = "WraithLeaf", .skins = 5, .icon = 1069,
     .elements = {.fire = 1.8, .bio = -1, .holy = 1.8, .dark = -1},
     .extraResistance = {.elements = {.fire = 1.5, .thunder = -1, .holy = 1.5}},
     .drops = {{Items::herb, 50}, {Items::root, 30}, {Items::flower, 30}},
     .takeTurn = timidTurn({{"attack2", Element::BIO}, {"attack4", Element::BIO}, {"magic1", Element::BIO},
                            {"magic2"}, {"special2"}}, "special2"),
     .moves = {{"attack2", strike(33).element(Element::BIO, 25).status(Status::POISON, 2, hard(25, 50))},
               {"attack4", kEntangle},
               {"special2", aimedAt(anyHero, strike(20).element(Element::BIO, 100)
                                                 .status(Status::STAGGER, 1, hard(25, 50)))},
               {"magic1", cast("RazorLeaf2")}}},

    {.name = "WraithOrigami", .skins = 6, .icon = 1213,
     .stats = {.HP = 180, .accuracy = 4.4, .evade = 5},
     .elements = {.fire = 1.8, .water = 1.8, .holy = -1, .dark = 1.8},
     .statuses = {.burn = 2, .wet = 2, .weight = 2},
     .extraResistance = {.elements = {.fire = 0.5, .thunder = 0.5, .ice = 0.5, .water = 1.5},
                         .statuses = {.syphon = 0}},
     .drops = {{Items::leather, 25}, {Items::buckle, 25}, {Items::silk, 10}, {Items::satin, 5}, {Items::gold, 5}},
     .takeTurn = origamiTurn,
     .moves = {{"attack1", kScorch},
               {"attack2", strike(38).status(Status::SYPHON, 2, hard(33, 66))},
               {"special3", sequence({strike(24).on(TargetKind::ALL_ENEMY), showOnEachHero("EffectSlap")})},
               {"magic1", cast("PaperStars")}}},
}};

// ---- Clips

const Step kFloatOver = glideTo(40, 25), kFloatBack = glideHome(25);
const Step kDaggers = all(ownerMove(), onEachHero("EffectStab2"));
// The flash follows the element of each kind's "attack2": dark for skins 1, 3 and 4, ice for 2,
// poison for 5. Skin 6 strikes without an element and gets none.
const Step kClawEffect = all(when(skinIs(1) || skinIn(3, 4), makeMagic("EffectDark")),
                             when(skinIs(2), makeMagic("EffectIce")), when(skinIs(5), makeMagic("EffectPoison2")));

// The float takes 25 frames, so one begun at 7 arrives at 32, before the blow at 36. In the triple
// strikes notFinal is listed ahead of the blows it shares frames 23 and 37 with, leaving 51 as the
// closing one.
const ClipFamily kWraithClips{"Wraith", {
    {"attack1", at(7, kFloatOver), at(19, swapLayer()), at(36, ownerMove()), at(48, kFloatBack), at(63, resetLayer()),
                at(76, k())},
    {"attack2", at(7, kFloatOver), at(19, swapLayer()), at(36, ownerMove(), kClawEffect), at(54, kFloatBack),
                at(69, resetLayer()), at(83, k())},
    {"attack3", at(36, extraHit(kDaggers)), at(40, say("wraiths", 3), kDaggers), at(43, k())},
    {"attack4", at(7, kFloatOver), at(19, swapLayer()), at(36, ownerMove()), at(52, kFloatBack), at(67, resetLayer()),
                at(80, k())},
    {"attack5", at(36, extraHit(kDaggers)), at(39, kDaggers), at(40, say("wraiths", 3)), at(43, k())},
    {"magic1", at(36, ownerOrSummon()), at(41, k())},
    {"magic2", at(24, say("wraiths", 1)), at(30, ownerMove()), at(84, k())},
    {"special1", each({23, 37}, notFinal()), each({23, 37, 51}, ownerOrSummon(), makeMagic("EffectSmash2")),
                 at(69, k())},
    {"special2", each({23, 37}, notFinal()), each({23, 37, 51}, ownerOrSummon(), makeMagic("EffectSlap")),
                 at(57, foeOnly(say("wraiths", 2))), at(69, k())},
    {"special3", at(39, ownerMove()), at(43, say("library", 0)), at(47, k())},

    {"intro", at(1, randomDelay(18)), label(19, "intro2"),
              at(57, unless(skinIs(1), say("wraiths", 4)), foeOnly(say("wraiths", 5))), at(60, k())},
    {"stand", at(1, stand()), at(41, ks())},
    {"hit1", at(1, sound("475")), at(21, k())},
    {"hit2", at(1, sound("476")), at(28, k())},
    {"evade", at(19, k())},
    {"heal", at(1, sound("heal")), at(34, k())},
    {"freeze", at(1, freezeSound()), at(15, frozen())},
    {"die", at(1, sound("477")), at(17, sound("478")), at(34, randomDelay(20)), at(58, dropItems()), at(78, dead())},
    {"flee", at(41, flee())},
}};

// Entries go by skin from 1 to 6, in the order of the records, so the master, skin 4, is the
// fourth of each list.
const FoeLook kWraithLook{"Wraith", {
    .rig = "foes/wraith",
    .species = {"steel", "ice", "fire", "master", "leaf", "paper"},
    .palettes = {"steel", "ice", "fire", "dark", "leaf", "bone"},
}};

}  // namespace
}  // namespace vm::family
