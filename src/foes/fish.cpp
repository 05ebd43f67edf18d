// The flying machine fish. Each has one last torpedo, which it fires as it goes down.
#include "foes/family.h"

namespace vm::family {
namespace {

// ---- Turns

void steamTurn(Foe& foe) {
    // The lines below run from weakest to strongest: a later one replaces the action chosen above
    // it, so moving one changes which condition wins.
    if (!foe.startTurn()) return;
    // A syphoned fish is held to attack1 and attack3, which need a target. With nobody to aim at
    // it leaves instead of falling back on attack2.
    if (noTarget() && foe.has(Status::SYPHON)) return foe.quickFlee();
    Action action = anyOf({"attack1", "attack3", "attack4", "attack2"});
    if (keptToBlows(foe)) action = anyOf({"attack1", "attack3"});
    // attack2 strikes the whole row, so it works without a chosen hero.
    if (noTarget()) action = "attack2";
    // Aiming waits until the action is final. Done earlier, it could move the target for an
    // attack4 that is then replaced.
    if (action == "attack4") FoeAI::targetRandomPlayerWeakTo(Element::WIND);
    foe.animate(action);
}

void jetTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    if (noTarget() && foe.has(Status::SYPHON)) return foe.quickFlee();
    Action action = anyOf({"attack1", "special4", "special3", "special5"});
    if (foe.has(Status::BERSERK)) action = "special5";
    // Comes after the berserk line, so a jet with both statuses uses attack1.
    if (foe.has(Status::SYPHON)) action = "attack1";
    // A syphoned jet without a target has already fled, so this never undoes the attack1 forced
    // above. The strafing run, special5, is kept even without a target.
    if (noTarget() && action != "special5") action = "special4";
    foe.animate(action);
}

void goldTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    // Unlike the other two fish, this one has no early flight: syphoned and without a target, it
    // draws attack1 or attack3 and then ends on attack5, which covers the row.
    Action action = anyOf({"attack1", "attack3", "attack5", "special1"});
    if (foe.has(Status::BERSERK)) action = "special1";
    if (foe.has(Status::SYPHON)) action = anyOf({"attack1", "attack3"});
    // special1 is exempt because it too reaches the whole row.
    if (noTarget() && action != "special1") action = "attack5";
    if (action == "attack3") FoeAI::targetRandomPlayerWeakTo(Element::FIRE);
    foe.animate(action);
}

// ---- Moves

// Runs on the first frame of dying, while the fish still has its statuses, and whatever the counter option says.
void armTorpedo(Foe& foe) {
    // A fish that dies stunned or syphoned fires nothing. The stack holds a plain pointer, so the
    // foe must stay in existence until its counter has been played.
    if (!foe.has(Status::STUN) && !foe.has(Status::SYPHON)) Battle::counterStack.push_back(&foe);
}

void fireTorpedo(Foe& foe) {
    // The target is drawn afresh at launch, because the one left in Battle::action may belong to
    // somebody else's action.
    Battle::action.target = anyHero();
    foe.graphic->makeMagic("FishMissile", 0, 0, false, foe.skin);
}

void strafe(Foe& foe) {
    // Runs again for each shot of the special5 clip, so the fire can wander from hero to hero
    // within one volley. A new target stays for the following shots until another draw changes it,
    // and it is set before the effect so that effect and hit land on the same hero.
    if (chance(0.25)) Battle::action.target = anyHero();
    foe.graphic->makeMagic("EffectStab2");
    strike(66).split(12, 6).element(Element::BOMB, 50)(foe);
}

// ---- Records

const FoeRecord kFish{
    .graphicType = "Fish", .graphicScale = 78, .catchRate = Catching::FISH_RATE, .boxSize = 1,
    .stats = {.attack = 4, .magicAttack = 4, .defence = 4, .magicDefence = 4, .accuracy = 4},
    .hit2HP = 40,
    .elements = {.earth = 0, .wind = 1.5, .bio = 0.5, .bomb = 1.5},
    .statuses = {.poison = 0},
    .extraResistance = {.elements = {.bio = 0}, .buffs = {.accuracy = 1.5, .evade = 1.5}},
    .rewards = {.EXP = 31, .AP = 2, .SP = 2, .gold = 17},
    .counter = fireTorpedo,
    .moves = {{"counter1", armTorpedo}},
};

// Each species adds its own values to the common kFish record. The skins 1, 3 and 5 leave room for
// the even skin after each, which stall() switches to. An action drawn in a turn function needs an
// entry under the same name both in that species' moves and in kFishClips.
const FoeFamily kFishes{kFish, {
    {.name = "FishSteam", .skins = 1, .icon = 1129,
     .stats = {.HP = 135, .evade = 4.3},
     .elements = {.ice = 1.8},
     .extraResistance = {.elements = {.ice = 1, .holy = -1}},
     .rewards = {.EXP = 26, .gold = 16},
     .drops = {{Items::spring, 25}, {Items::gear, 50}, {Items::pipe, 75}, {Items::leather, 25}},
     .takeTurn = steamTurn,
     .moves = {{"attack1", strike(30)},
               {"attack2", sequence({showOnEachHero("EffectWind"),
                                     strike(18).element(Element::WIND, 100).status(Status::LIGHT, 2, hard(33, 66))
                                         .accuracy(120).on(TargetKind::ALL_ENEMY)})},
               {"attack3", strike(40).split(3, 3).element(Element::WIND, 25).status(Status::CONFUSE, 2, hard(0, 33))},
               {"attack4", magic(30).element(Element::WIND, 100)}}},

    {.name = "FishJet", .skins = 3, .icon = 1130,
     .stats = {.HP = 164, .evade = 4.1},
     .elements = {.thunder = 1.8},
     .extraResistance = {.elements = {.fire = 0, .ice = 0, .wind = 1, .water = 0}},
     .drops = {{Items::spring, 25}, {Items::bomb, 75}, {Items::powder, 25}, {Items::tape, 25}, {Items::gear, 25}},
     .takeTurn = jetTurn,
     .moves = {{"attack1", strike(32)},
               {"special3", cast("EnergyBomb")},
               {"special4", cast("PlasmaWave")},
               {"special5", strafe}}},

    {.name = "FishGold", .skins = 5, .icon = 1131,
     .stats = {.HP = 173, .evade = 4},
     .elements = {.thunder = -1, .wind = 1.8, .bomb = -1, .holy = 0.5, .dark = 1.8},
     .extraResistance = {.elements = {.fire = 0, .ice = 0, .wind = 1, .holy = -1}},
     .drops = {{Items::spring, 25}, {Items::gear, 50}, {Items::powder, 25}, {Items::feather, 25}, {Items::gold, 5}},
     .takeTurn = goldTurn,
     .moves = {{"attack1", strike(30)},
               {"attack3", strike(38).split(3, 3).element(Element::FIRE, 20).status(Status::BURN, 1, 33)},
               {"attack5", strike(22).element(Element::FIRE, 20).status(Status::BURN, 1, 33).on(TargetKind::ALL_ENEMY)},
               {"special1", magic(26).element(Element::HOLY, 100).status(Status::DRY, 2, hard(0, 33))
                                .on(TargetKind::ALL_ENEMY)}}},
}};

// ---- Clips

// An even skin is the same fish with its engine stopped and its lamp out.
void stall(TargetMC& clip) { clip.skin += clip.skin % 2; }
void restart(TargetMC& clip) {
    // The comparison counts as 1 for an even skin and 0 for an odd one: 4 goes back to 3, while 3
    // stays 3. It can therefore run repeatedly without drifting, as it does on each "stand".
    clip.skin -= clip.skin % 2 == 0;
    // Copies the corrected skin to the figure, so this has to follow the subtraction. A clip may
    // have no controller, hence the check.
    if (const auto figure = clip.controller()) figure->skin = clip.skin;
}

// Defined above kFishClips because that table copies it while being initialised, and objects in
// one file are initialised in order.
const Step kRamTalk = foeOnly(say("fish", 4));

// The hit frames must agree with the split counts in the moves. attack3 strikes on 27, 49 and 66,
// which makes the 3 in its split(3, 3). special5 strikes on 17, 19, 21, 23, 25 and 27, and two
// passes of the loop make the 12 in strafe(). In "die", the torpedo is armed on frame 1 and the
// engine stalls on frame 2. reenter() starts at "intro2", past the random delay, where restart
// also puts a stalled skin right.
const ClipFamily kFishClips{"Fish", {
    {"attack1", at(17, approach(-30, 10, Ease::in)), at(22, swapLayer()), at(26, ownerMove(), makeMagic("EffectSmash")),
                at(27, goHome(20, Ease::out)), at(28, kRamTalk), at(33, resetLayer()), at(48, k())},
    {"attack2", at(25, ownerOrSummon(), onEachHero("EffectWind")), at(26, shake("tiny")), at(27, kRamTalk),
                at(43, summonOnly(k())), at(44, reenter())},
    {"attack3", at(17, approach(10, 11, Ease::in)), at(22, swapLayer()), each({27, 49}, partial(ownerMove())),
                at(52, kRamTalk), at(66, ownerMove()), at(75, goHome(1)), at(76, resetLayer()), at(77, reenter())},
    {"attack4", at(17, approach(180, 11, Ease::in)), at(22, swapLayer()), at(31, ownerMove()), at(60, goHome(1)),
                at(61, resetLayer()), at(62, reenter())},
    {"attack5", at(32, ownerMove(), onEachHero("EffectStab")), at(33, shake("tiny")), at(50, reenter())},
    {"special1", at(6, summonOnTop()), at(16, foeOnly(say("fish", 3))), at(26, ownerOrSummon()), at(27, shake("tiny")),
                 at(39, summonOnTop(false)), at(44, k())},
    {"special3", at(17, say("fish", 3)), at(27, ownerMove()), at(44, k())},
    {"special4", at(21, ownerMove()), at(41, k())},
    {"special5", at(12, setLoops(1)), label(16, "loop1"), each({16, 18, 20, 22, 24, 26}, setXY()),
                 each({17, 25}, extraHit(foeOnly(ownerMove()))), each({19, 23}, partial(foeOnly(ownerMove()))),
                 at(21, extraHit(ownerOrSummon())), at(27, when(looping(), notFinal()), ownerOrSummon()),
                 at(29, repeatFrom("loop1")), at(31, say("fish", 5)), at(44, k())},

    {"intro", at(1, randomDelay(35)), label(44, "intro2"), at(44, restart),
              at(75, when(skinIn(1, 2), say("fish", 6)), say("fish", 7)), at(76, k())},
    {"stand", at(1, stand(), restart), at(56, ks())},
    {"hit1", at(1, sound("321")), at(21, k())},
    {"hit2", at(1, sound("322")), at(5, sound("323")), at(28, k())},
    {"evade", at(1, sound("326")), at(20, k())},
    {"heal", at(1, sound("heal")), at(30, k())},
    {"freeze", at(1, stall, freezeSound()), at(13, frozen())},
    {"die", at(1, ownerMove("counter1"), sound("324")), at(2, stall), at(17, sound("325")), at(27, randomDelay(20)),
            at(50, dropItems()), at(72, dead())},
    {"flee", at(45, flee())},
}};

// Two skins for each of three species gives 1 and 2 for steam, 3 and 4 for jet, 5 and 6 for gold.
// This pairing is what the odd and even arithmetic in stall() and restart() relies on.
const FoeLook kFishLook{"Fish", {
    .rig = "foes/fish",
    .species = {"steam", "jet", "gold"},
    .palettes = {"steam", "plasma", "holy"},
    .skinsEach = 2,
}};

}  // namespace
}  // namespace vm::family
