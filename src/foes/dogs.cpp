// The dogs: five breeds with a role each, and a sixth that only ever comes when it is called.
#include "foes/family.h"

namespace vm::family {
namespace {

// A turn function picks the name of an action, foe.animate plays the clip of that name from
// kDogClips, and the clip's ownerMove or ownerOrSummon step fires the move of the same name from
// the breed's record. A new action therefore needs a clip, a move and a turn or counter that picks
// it. Apart from the mage's, the turns choose an action and let later lines overwrite it, so the
// last condition that holds wins. The target and its reach travel alongside in the shared
// Battle::action, which both turns and moves change.
constexpr int kMage = 3;

// ---- Turns

// Whether two foes, drawn one after the other, both still lack this buff.
bool waveLacks(Stats stat) {
    // The second draw does not leave out the first foe, so a lone foe is tested twice. If two of
    // four foes have the buff and the draws are even, this holds one time in four.
    return Battle::randomFoe()->buffs[stat] <= 105 && Battle::randomFoe()->buffs[stat] <= 105;
}

// Gives up, with a last good turn for its side.
void surrenderWith(Foe& foe, Action action) {
    // The callers pass moves that single out no hero, as they come here when there is none to aim
    // at.
    surrender(foe);
    foe.animate(action);
}

// With one hero left the target stays as it is, and the caller goes on against the same hero.
void turnToAnotherHero() {
    if (Battle::playerCount() > 1) Battle::action.target = Battle::randomPlayerButNot(Battle::action.target);
}

// The rolls come before the certain checks. At 40% health the default is special4, which special5
// and then special7 may replace; at 15% special4 is put back whatever was rolled. Berserk
// overrules that, and syphon, checked last, leaves only the plain strike.
void friendTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    if (noTarget()) return surrenderWith(foe, "special5");
    Action action = foe.getHpPercent() < 50 ? "special4" : "attack2";
    if (anyHero()->buffs[Stats::ATTACK] >= 95 && chance(0.33)) action = "special5";
    if (waveLacks(Stats::EVADE) && chance(0.5)) action = "special7";
    if (foe.getHpPercent() < 20) action = "special4";
    if (foe.has(Status::BERSERK)) action = "special7";
    if (foe.has(Status::SYPHON)) action = "attack2";
    foe.animate(action);
}

void wolfTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    // Fear is tested before the lack of a target, so a scared wolf gives up without the parting
    // wave.
    if (foe.isScared(Foe::BEASTS)) return foe.giveUp();
    if (noTarget()) return surrenderWith(foe, "special3");
    FoeAI::targetLastAttackerOf(foe);
    // special2 freezes, so a hero already frozen is passed over if there is another. The
    // replacement is not tested and may be frozen too.
    if (Battle::action.target->has(Status::FREEZE)) turnToAnotherHero();
    Action action = anyOf({"attack1", "attack2", "special2"});
    if (waveLacks(Stats::ATTACK) && chance(0.33)) action = "special3";
    if (foe.has(Status::BERSERK)) action = "special2";
    if (foe.has(Status::SYPHON)) action = anyOf({"attack1", "attack2"});
    foe.animate(action);
}

void mageTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    // Where the wolf and the tanuki give up, the mage goes berserk and stays. This stands before
    // keptToBlows so that the test sees the status just gained.
    if (foe.isScared(Foe::BEASTS)) foe.gain(Status::BERSERK, 1);
    if (noTarget()) return foe.quickFlee();
    if (keptToBlows(foe)) return foe.animate(anyOf({"attack1", "attack2"}));
    // magic4 joins the draw below 66% health. The spell is drawn before the target because its
    // element decides who is aimed at: a hero weak to holy for magic2, one weak to dark for the
    // others.
    const Action spell = foe.getHpPercent() < 66 ? anyOf({"magic1", "magic2", "magic4"}) : anyOf({"magic1", "magic2"});
    FoeAI::targetRandomPlayerWeakTo(spell == "magic2" ? Element::HOLY : Element::DARK);
    foe.animate(spell);
}

// Follows wolfTurn with fire in place of ice: special1 burns, so a burning or scorched hero is
// passed over. Below half health the swig replaces the attack about two times in three, unless
// berserk or syphon overrules it.
void tanukiTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    if (foe.isScared(Foe::BEASTS)) return foe.giveUp();
    if (noTarget()) return surrenderWith(foe, "special4");
    FoeAI::targetLastAttackerOf(foe);
    if (Battle::action.target->has(Status::BURN) || Battle::action.target->has(Status::SCORCHED)) turnToAnotherHero();
    Action action = anyOf({"attack1", "attack2", "special1"});
    if (foe.getHpPercent() < 50 && chance(0.67)) action = "special4";
    if (foe.has(Status::BERSERK)) action = "special1";
    if (foe.has(Status::SYPHON)) action = anyOf({"attack1", "attack2"});
    foe.animate(action);
}

void zapTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    if (foe.isScared(Foe::BEASTS)) foe.gain(Status::BERSERK, 1);
    if (noTarget()) return foe.quickFlee();
    FoeAI::targetLastAttackerOf(foe);
    // attack3 is listed twice to double its weight: in an even draw it comes up half the time, the
    // other two a quarter each.
    Action action = anyOf({"attack3", "attack3", "magic3", "attack2"});
    if (foe.has(Status::BERSERK)) action = "attack3";
    // magic3 gives the charge that special6 spends. Charge wins over berserk because it is checked
    // later; syphon, later still, holds the discharge back.
    if (foe.has(Status::CHARGE)) action = "special6";
    if (foe.has(Status::SYPHON)) action = anyOf({"attack2", "attack1"});
    foe.animate(action);
}

// ---- Moves

void healByHalf(Foe& foe) {
    foe.getHeal({.damage = foe.maxHP / 2.0, .randomness = 0});
}

// Every swig from the gourd costs the tanuki a little more of its aim.
void swig(Foe& foe) {
    healByHalf(foe);
    foe.buff(Stats::ACCURACY, -15, true);
}

void friendCounter(Foe& foe) {
    if (!foe.dead && !foe.has(Status::SYPHON)) foe.animate(anyOf({"special7", "special5"}));
}

void darkMagic(Foe& foe) {
    // The early return keeps DarkBlast on the hero that mageTurn chose; the check for invisibility
    // concerns Darken alone.
    if (chance(0.5)) return foe.castSpell("DarkBlast");
    if (Battle::action.target->has(Status::INVISIBLE)) {
        Battle::action.target = Battle::randomPlayerButNot(Battle::action.target);
    }
    foe.castSpell("Darken");
}

// Above 66% health this is always HolyFire; at 66% or less, half the casts become HealMore. As
// magic2 is also the mage's counter, a hurt mage may answer a blow by healing.
void holyMagic(Foe& foe) {
    if (foe.getHpPercent() > 66 || chance(0.5)) return foe.castSpell("HolyFire");
    Battle::action.reach = TargetKind::ALL_ALLY;
    foe.castSpell("HealMore");
}

void thunderBite(Foe& foe) {
    foe.graphic->makeMagic("EffectThunder");
    Skills::basicFoeAttack(32, Element::THUNDER, 75);
}

void discharge(Foe& foe) {
    // Left set, the charge would make the next zapTurn choose special6 again.
    foe.status[Status::CHARGE] = 0;
    foe.graphic->makeMagic("EffectThunder", 0, 0, true);
    Battle::action.reach = TargetKind::ALL_ENEMY;
    Skills::basicFoeAttack(33, Element::THUNDER, 100, Status::STAGGER, 1, foe.isHard ? 20 : 10);
}

// ---- Records

const FoeRecord kDog{
    .graphicType = "Dog", .graphicScale = 70, .catchRate = Catching::DOG_RATE, .boxSize = 2,
    .stats = {.attack = 4, .magicAttack = 4, .defence = 4, .magicDefence = 4, .accuracy = 4, .evade = 4},
    .elements = {.bio = 1.5},
    .statuses = {.freeze = 0.5},
    .counterChance = 0.25,
};

// A breed states what differs from kDog: DogMage's counterChance of 0.5 replaces 0.25, which the
// others keep. The keys of .moves must match the clip names that turns and counters pick. No turn
// picks specialEffect; kSnapHome runs it after special1 and special2, the pounces of the tanuki
// and the wolf.
const FoeFamily kDogs{kDog, {
    {.name = "DogFriend", .skins = 1, .icon = 1132,
     .stats = {.HP = 138},
     .elements = {.dark = 1.8},
     .extraResistance = {.elements = {.holy = -1, .dark = 1}},
     .rewards = {.EXP = 17, .AP = 2, .SP = 2, .gold = 15},
     .drops = {{Items::bru, 20}, {Items::beer, 20}, {Items::cola, 20}, {Items::energy, 20}, {Items::coffee, 10}},
     .takeTurn = friendTurn, .counter = friendCounter,
     .moves = {{"attack2", strike(13)},
               {"special4", sequence({onHard(gain(Status::REGEN, 3)), healByHalf})},
               {"special5", sequence({onHard(gain(Status::LOVED, 3)),
                                      lowerHeroes(Stats::ATTACK, hard(-20, -25), 100, 150)})},
               {"special7", raiseWave(Stats::EVADE, hard(15, 25))}}},

    {.name = "DogWolf", .skins = 2, .icon = 1134,
     .stats = {.HP = 118, .evade = 4.2},
     .elements = {.fire = 1.8, .ice = -0.5, .wind = 0.5},
     .extraResistance = {.elements = {.fire = 1, .earth = 0.5, .wind = 0.5, .holy = -0.5}},
     .rewards = {.EXP = 17, .AP = 2, .SP = 2, .gold = 13},
     .drops = {{Items::fur, 33}, {Items::snowball, 100}, {Items::feather, 50}, {Items::silk, 10}},
     .takeTurn = wolfTurn, .counter = retaliate("attack1"),
     .moves = {{"attack1", strike(19)}, {"attack2", strike(16)},
               {"special2", strike(28).element(Element::ICE, 100).status(Status::FREEZE, 3, hard(33, 66))},
               {"special3", raiseWave(Stats::ATTACK, 20)},
               {"specialEffect", onHard(gain(Status::CHILL, 3))}}},

    {.name = "DogMage", .skins = kMage, .icon = 1136,
     .stats = {.HP = 244, .evade = 4.1},
     .elements = {.bio = 1.8, .holy = -0.5, .dark = -0.5},
     .statuses = {.death = 0},
     .extraResistance = {.elements = {.fire = 0, .thunder = 0, .ice = 0, .earth = 0.5, .water = 0.5, .bomb = 0},
                         .statuses = {.syphon = 0.5}},
     .rewards = {.EXP = 62, .AP = 4, .SP = 4, .gold = 40},
     .drops = {{Items::fur, 33}, {Items::rune2, 20}, {Items::silk, 30}, {Items::satin, 15}, {Items::rune, 10}},
     .takeTurn = mageTurn, .counter = retaliateUnlessSyphoned("magic2"), .counterChance = 0.5,
     .moves = {{"attack1", strike(18)}, {"attack2", strike(16)},
               {"magic1", darkMagic}, {"magic2", holyMagic}, {"magic4", castAny({"DarkFlare", "AntiMatter"})}}},

    {.name = "DogTanuki", .skins = 4, .icon = 1133,
     .stats = {.HP = 132},
     .elements = {.fire = -0.5, .ice = 1.8, .bomb = 0.5},
     .extraResistance = {.elements = {.ice = 1, .earth = 0.5, .wind = 0.5, .holy = -0.5}},
     .rewards = {.EXP = 15, .AP = 2, .SP = 2, .gold = 12},
     .drops = {{Items::fur, 33}, {Items::leather, 20}, {Items::beer, 20}, {Items::magma, 10}},
     .takeTurn = tanukiTurn, .counter = retaliate("attack1"),
     .moves = {{"attack1", strike(19)}, {"attack2", strike(16)},
               {"special1", strike(28).element(Element::FIRE, 100).status(Status::BURN, 3, hard(33, 66))},
               {"special4", swig},
               {"specialEffect", onHard(gain(Status::BURN, 3))}}},  // it absorbs fire, so this heals it

    {.name = "DogZap", .skins = 5, .icon = 1135,
     .stats = {.HP = 154, .evade = 4.2},
     .elements = {.thunder = -0.5, .holy = 1.8, .dark = 0.5},
     .extraResistance = {.elements = {.earth = 0.5, .wind = 0.5, .holy = 1, .dark = -0.5}},
     .rewards = {.EXP = 30, .AP = 3, .SP = 3, .gold = 25},
     .drops = {{Items::fur, 33}, {Items::claw, 25}, {Items::amber, 5}},
     .takeTurn = zapTurn, .counter = retaliateUnlessSyphoned("attack3"),
     .moves = {{"attack1", strike(19)}, {"attack2", strike(22)}, {"attack3", thunderBite},
               {"magic3", sequence({onHard(raise(Stats::ATTACK, 30)), gain(Status::CHARGE, 3)})},
               {"special6", discharge}}},
}};

// He never fights: the record only lends its name and look to a summon.
const FoeFamily kSummonedDog{{{.name = "DogMaxi", .graphicType = "Dog", .graphicScale = 70, .skins = 6, .icon = 1}}};

// ---- Clips

void noteStrayBeaten() {
    // The die clip serves every breed, so the event is checked to leave other battles alone. The
    // quantity is set, not added to, so a second dog's death changes nothing more.
    if (Flags::battleEvent == Flags::DOG_BATTLE) Flags::DOG_GET.quantity = 2;
}

const Step kBound = approach(25, 12);
const Step kPounce = approachFacing(-35, 15);
// A pounce ends in a cut instead of goHome's way back: layer and position are restored in one
// frame, and reenter follows a frame later. A summon has its k() a frame before this, at 49
// against 50 in special1.
const Step kSnapHome = all(resetLayer(), resetPosition(), ownerMove("specialEffect"));

// The number in at() is the frame of a step, so attack1 lands its blow at 27, not when the turn
// picks it. A swapped layer must be reset before the clip is over: here swapped at 14 and reset at
// 46, with k() at 56.
const ClipFamily kDogClips{"Dog", {
    {"attack1", at(9, kBound), at(14, swapLayer()), at(27, ownerMove()), at(40, goHome(12)), at(46, resetLayer()),
                at(56, k())},
    {"attack2", at(9, kBound), at(14, swapLayer()), at(30, ownerMove()), at(42, goHome(12)), at(48, resetLayer()),
                at(58, k())},
    {"attack3", at(9, kBound), at(14, swapLayer()), at(27, ownerMove()), at(40, goHome(12)), at(46, resetLayer()),
                at(56, k())},
    {"magic1", at(34, ownerMove()), at(49, k())},
    {"magic2", at(6, [] { Global::circle = 1; }), at(31, ownerMove()), at(44, k())},
    {"magic3", at(31, ownerMove()), at(37, say("dogs", 8)), at(44, k())},
    {"magic4", at(36, ownerOrSummon()), at(47, k())},
    {"special1", at(9, kPounce), at(16, swapLayer(true)), at(25, shake()), at(26, ownerOrSummon()),
                 at(49, summonOnly(k())), at(50, kSnapHome), at(51, reenter())},
    {"special2", at(9, kPounce), at(16, swapLayer(true)), at(25, shake()), at(26, ownerOrSummon()),
                 at(62, summonOnly(k())), at(63, kSnapHome), at(64, reenter())},
    {"special3", at(29, ownerMove()), at(44, k())},
    {"special4", at(29, say("dogs", 7)), at(53, ownerMove()), at(54, k())},
    {"special5", at(33, foeOnly(say("dogs", 5))), at(38, ownerOrSummon()), at(46, k())},
    {"special6", at(29, summonOnly(makeMagic("EffectThunder", 0, 0, true)), ownerOrSummon()), at(37, summonOnly(k())),
                 at(38, reenter())},
    {"special7", at(24, ownerMove()), at(44, k())},

    {"intro", at(2, randomDelay(40)), label(30, "intro2"),
              at(55, foeOnly(say("dogs", 1), when(skinIs(kMage), say("dogs", 6))),
                     unless(skinIs(kMage), say("dogs", 9))),
              at(56, k())},
    {"stand", at(2, stand()), at(42, ks())},
    {"hit1", at(2, sound("289")), at(22, k())},
    {"hit2", at(2, sound("290")), at(29, k())},
    {"evade", at(20, k())},
    {"heal", at(2, sound("heal")), at(30, k())},
    {"freeze", at(2, freezeSound()), at(16, frozen())},
    {"die", at(2, sound("291")), at(17, sound("292")), at(18, say("dogs", 2, 4), noteStrayBeaten),
            at(24, randomDelay(20)), at(47, dropItems()), at(67, dead())},
    {"flee", at(18, foeOnly(say("dogs", 3))), at(33, flee())},
}};

// Both lists follow the skin numbers, counted from 1: kMage is 3 and takes the third entries,
// "mage" and "dark". Inserting a breed in the middle would shift the looks of those after it.
const FoeLook kDogLook{"Dog", {
    .rig = "foes/dog",
    .species = {"friend", "wolf", "mage", "tanuki", "zap", "maxi"},
    .palettes = {"gold", "ice", "dark", "fire", "thunder", "gold"},
}};

}  // namespace
}  // namespace vm::family
