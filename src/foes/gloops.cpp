// The gloops: dark ooze that lodges in anything hollow. Four are one design in four elements; the fifth is in bloom.
#include "capture/summons.h"
#include "foes/family.h"

namespace vm::family {
namespace {

// ---- Turns

struct Gloop {
    // Set when a plain gloop's turn settles on "defend", and cleared by none of the turns here.
    // From then on the ladder gives the gloop's own blow in place of a second defence.
    bool defended = false;
};

// What sets one plain gloop's turn apart from its cousins'.
struct Habits {
    // Also the fallback for a defence already spent, and one of the two choices when the gloop is
    // kept to blows.
    Action blow;
    Action special;  // none for the wood gloop
    bool wooden = false;         // runs from whatever scares trees
    // Holds only for the ladder's draw: an invisible target still brings the magic out on normal
    // difficulty.
    bool hexesOnHardOnly = false;
    bool huntsTheUnseen = false;  // answers an invisible target with magic
    // The special can be used with nobody targeted, because it finds its own heroes. Set it only
    // together with a special, since turnOf then offers that action without checking that there is
    // one.
    bool specialNeedsNoTarget = false;
};

// One draw from a ladder of actions, which a hurt gloop climbs by a rung: only then can it reach the flurry.
Action drawAction(Foe& foe, const Habits& habits) {
    std::vector<Action> ladder{"attack1", habits.blow, "defend", "magic1", habits.special, "attack3"};
    // Without a special the empty rung has to go, or the draw could hand an empty action to
    // animate.
    std::erase(ladder, Action{});
    // With six rungs the roll is 0 to 4, so a healthy gloop never gets the last one. Below half HP
    // it is 1 to 5: "attack1" drops out and "attack3" comes in. The wood gloop's five rungs give 0
    // to 3, or 1 to 4 when hurt.
    const int rung = randomInt(static_cast<int>(ladder.size()) - 1) + (foe.getHpPercent() < 50);
    const Action action = ladder.at(rung);
    if (action == "defend" && foe.state<Gloop>().defended) return habits.blow;
    if (action == "magic1" && habits.hexesOnHardOnly && !foe.isHard) return "attack1";
    return action;
}

// Builds the turn of one kind of plain gloop. The habits are captured by value, since the records
// pass temporaries. Within a turn the later choices overrule the earlier ones, so the order of the
// tests is their order of precedence.
Move turnOf(Habits habits) {
    return [habits](Foe& foe) {
        if (!foe.startTurn()) return;
        // Comes before everything but the start of the turn: a scared wooden gloop bolts and draws
        // no action.
        if (habits.wooden && foe.isScared(Foe::TREES)) return bolt(foe);
        if (noTarget() && foe.has(Status::SYPHON)) return foe.giveUp();
        Action action = drawAction(foe, habits);
        if (habits.huntsTheUnseen && targetHas(Status::INVISIBLE)) action = "magic1";
        // Stands after the hunt for invisible heroes, so that a gloop kept to blows cannot answer
        // one with magic.
        if (keptToBlows(foe)) action = anyOf({habits.blow, "attack3"});
        // Last of the choices, because whatever was drawn above may need a target. "defend" is
        // listed twice to weigh it against the special.
        if (noTarget()) action = habits.specialNeedsNoTarget ? anyOf({"defend", "defend", habits.special}) : "defend";
        // Marked here and not in drawAction, so that a defence forced by the lack of a target also
        // uses up the one on the ladder.
        if (action == "defend") foe.state<Gloop>().defended = true;
        foe.animate(action);
    };
}

// The blooming gloop has no ladder and no limit on defending. Where its wooden cousins bolt, it
// goes berserk and carries on with the same turn.
void fabTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    if (foe.isScared(Foe::TREES)) foe.gain(Status::BERSERK, 2);
    if (noTarget()) {
        surrender(foe);
        return foe.animate("defend");
    }
    const Action blow = foe.getHpPercent() < 50 ? "attack3" : "attack1";
    // Its defence is the preening that brings LOVED, so while it is loved or regenerating it casts
    // instead of preening again.
    const Action rest = foe.has(Status::LOVED) || foe.has(Status::REGEN) ? "magic2" : "defend";
    // The list is weighted by repetition: one entry for the blow, one for the rest and three for
    // magic. While it is loved, four of the five are magic.
    foe.animate(keptToBlows(foe) ? blow : anyOf({blow, rest, "magic2", "magic2", "magic2"}));
}

// ---- Moves

Strike tarBlow(double power, int darkness, Status sticks = Status::HEAVY) {
    // Returns a Strike and not a finished Move, so that a record can still chain onto it, as
    // "attack3" does with split(4, 2). The bloom passes INVISIBLE in place of the weight.
    return strike(power).element(Element::DARK, darkness).status(sticks, 2, hard(0, 20));
}

const Move kTarSplash = sequence({showEffect("EffectDark"), tarBlow(35, 50)});

// Runs after the strike in the stone gloop's "attack4". The clip then loops back to "attack4b" and
// approaches again, this time towards the new target. Put before the strike, it would send the
// blow to a hero the gloop has not walked up to.
void turnToAnotherHero(Foe&) {
    Battle::action.target = Battle::randomPlayerButNot(Battle::action.target.get());
}

// An invisible hero takes double from magic: the stone gloop first hides its target, then strikes.
void stoneMagic(Foe& foe) {
    // On normal difficulty the ladder turns "magic1" into a plain attack, so on its own turn the
    // stone gloop comes here only for a target that is already invisible.
    foe.castSpell(targetHas(Status::INVISIBLE) ? "GaiaGlow" : "Darken");
}

void crystalMagic(Foe& foe) {
    // Darken needs a visible target, hard difficulty and an even chance; in every other case the
    // spell is Iceshard.
    foe.castSpell(!targetHas(Status::INVISIBLE) && chance(0.5) && foe.isHard ? "Darken" : "Iceshard");
}

// Two levels of choice, so that Spectrum is weighed against the other eight spells as a group and
// not as one of nine.
const Move kFabMagic = anyMove({
    castAny({"Fireball", "Iceshard", "Thunderbolt", "Toxic", "Whirlwind", "Whirlpool", "Shine", "GaiaBloom"}),
    cast("Spectrum"),
});

// The bad statuses and buffs go first, then comes LOVED, which fabTurn reads to know that it need
// not preen again soon.
void preen(Foe& foe) {
    foe.dispelBadStatus();
    foe.dispelBadBuffs();
    foe.gain(Status::LOVED, 2);
}

// ---- Records

const FoeRecord kGloop{
    .graphicType = "Gloop", .graphicScale = 86, .catchRate = Catching::GLOOP_RATE, .boxSize = 2,
    .stats = {.HP = 158, .attack = 4, .magicAttack = 4, .defence = 4, .magicDefence = 4, .accuracy = 4, .evade = 3.8},
    .hit2HP = 40,
    .elements = {.holy = 1.5, .dark = -1},
    .statuses = {.wet = 2},
    .extraResistance = {.buffs = {.defence = 1.3, .magicDefence = 1.3}},
    .rewards = {.EXP = 23, .AP = 2, .SP = 2, .gold = 16},
    .counterChance = 0.25,
    .moves = {{"attack1", tarBlow(20, 25)}, {"attack3", tarBlow(40, 25).split(4, 2)}},
};

// Each record states what differs from kGloop and relies on it for the rest, such as the plain
// gloops' "attack1" and "attack3". The names tie three tables together: an action chosen in a turn
// is the clip to play, and the clip calls the move at its frame of impact. "defend" is the
// exception in name, as its clip calls "defend1". The pairs of skins must follow the order of
// species in kGloopLook.
const FoeFamily kGloops{kGloop, {
    {.name = "GloopStone", .graphicScale = 81, .skins = {1, 2}, .icon = 1010,
     .elements = {.fire = 0.5, .thunder = 0.5, .ice = 1.8, .earth = 0.5, .bomb = 1.5},
     .statuses = {.freeze = 2},
     .extraResistance = {.elements = {.thunder = -0.5, .ice = 1.3, .earth = -0.5, .bomb = 1}},
     .drops = {{Items::brick, 50}, {Items::leather, 25}, {Items::geode, 15}},
     .takeTurn = turnOf({.blow = "attack2", .special = "attack4", .hexesOnHardOnly = true, .huntsTheUnseen = true}),
     .counter = counterWith("magic1", "attack2"),
     .moves = {{"attack2", strike(31).element(Element::EARTH, 25)},
               {"attack4", sequence({strike(20).element(Element::EARTH, 50), turnToAnotherHero})},
               {"magic1", stoneMagic},
               {"defend1", sequence({raise(Stats::MAGIC_DEFENCE, hard(30, 50)), onHard(gain(Status::INVISIBLE, 5))})}}},

    {.name = "GloopCrystal", .graphicScale = 81, .skins = {3, 4}, .icon = 1011,
     .elements = {.fire = 0.5, .thunder = 0.5, .ice = -1, .wind = 0.5, .bomb = 1.8},
     .statuses = {.freeze = 0},
     .extraResistance = {.elements = {.earth = -0.5, .wind = 0, .water = -0.5, .bomb = 1.3}},
     .drops = {{Items::glass, 25}, {Items::gems, 75}, {Items::rune2, 15}},
     .takeTurn = turnOf({.blow = "attack2", .special = "special2", .huntsTheUnseen = true,
                         .specialNeedsNoTarget = true}),
     .counter = counterWith("magic1", "attack2"),
     .moves = {{"attack2", strike(31).element(Element::ICE, 25)},
               {"special2", aimedAt(Battle::extraRandomPlayer, strike(18).element(Element::ICE, 100))},
               {"magic1", crystalMagic},
               {"defend1", sequence({raise(Stats::DEFENCE, hard(50, 100)), gain(Status::ENCHANTED, 5)})}}},

    {.name = "GloopAsh", .skins = {5, 6}, .icon = 1012,
     .elements = {.fire = -1, .earth = 1.8, .water = 1.5},
     .extraResistance = {.elements = {.ice = 0, .earth = 1.3, .water = 1, .bomb = -0.5}},
     .drops = {{Items::garlic, 50}, {Items::powder, 50}, {Items::wood, 25}, {Items::magma, 15}},
     .takeTurn = turnOf({.blow = "attack5", .special = "special1", .wooden = true, .specialNeedsNoTarget = true}),
     .counter = counterWith("magic1", "attack1"),
     .moves = {{"attack5", kTarSplash},
               {"special1", onNamedSlot(sequence({showEffect("EffectFire"), magic(12).element(Element::FIRE, 100)
                                                                                .status(Status::DRY, 2, hard(50, 100))}))},
               {"magic1", cast("FireSpire")},
               {"defend1", sequence({onHard(raise(Stats::EVADE, 30)), raise(Stats::ACCURACY, 30),
                                     gain(Status::BURN, 5)})}}},

    {.name = "GloopWood", .skins = {7, 8}, .icon = 1009,
     .elements = {.fire = 1.8, .thunder = 1.5, .earth = 0.5, .water = 0.5},
     .statuses = {.burn = 2},
     .extraResistance = {.elements = {.fire = 1.3, .thunder = 1, .earth = -0.5, .bio = -0.5}},
     .drops = {{Items::herb, 50}, {Items::apple, 50}, {Items::wood, 50}, {Items::root, 25}},
     .takeTurn = turnOf({.blow = "attack5", .wooden = true}),
     .counter = counterWith("magic1", "defend"),
     .moves = {{"attack5", kTarSplash},
               {"magic1", cast("Lumber")},
               {"defend1", sequence({onHard(raise(Stats::DEFENCE, 30)), raise(Stats::MAGIC_DEFENCE, 30),
                                     gain(Status::BLESS, hard(4, 6))})}}},

    {.name = "GloopFab", .skins = {9, 10}, .icon = 1216, .catchRate = Catching::GLOOP_RATE - 10,
     .stats = {.HP = 227},
     .elements = {.fire = 1.5, .thunder = 1.5, .ice = 1.5, .earth = 0.5, .bio = 0.5, .holy = 1.8},
     .statuses = {.burn = 2, .stun = 2, .freeze = 2, .syphon = 0.5, .wet = 1},
     .extraResistance = {.elements = {.water = 0.5, .holy = 1}, .statuses = {.burn = 1, .stun = 1, .freeze = 1}},
     .drops = {{Items::flower, 50}, {Items::raspberries, 50}, {Items::wood, 50}, {Items::root, 25},
               {Items::cloudberries, 5}},
     .afterInit = onHard([](Foe& foe) { foe.status[Status::MORALE] = 3; }),
     .takeTurn = fabTurn,
     .counter = counterWith("magic2", "defend"),
     .moves = {{"attack1", tarBlow(20, 25, Status::INVISIBLE)},
               {"attack3", tarBlow(40, 25, Status::INVISIBLE).split(4, 2)},
               {"magic2", kFabMagic},
               {"defend1", preen}}},
}};

// ---- Clips

// Stone and wood each have five sounds; the first two are footsteps.
Step voice(int number) {
    return [number](FoeMC& clip) { clip.gloopSound(number); };
}

const Step kLeftFoot = voice(1), kRightFoot = voice(2);

// Handed to the intro clip as a function, so that the summons are looked up when the line is due
// and not when the table is built.
bool ownsNoSummon() { return Summons::OWNED_SUMMONS.empty(); }

// The blows in a clip must agree with its move. "attack3" lands at 41, 47, 53 and 58, the four of
// split(4, 2), with 41 and 53 as extra hits. "special1" calls its move once for each of the slots
// 1 to 3. "special2" strikes four times, and its first three blows are marked as not final before
// they land, which leaves 41 to close the move. The footsteps are listed apart from the other
// steps but run on the same frames, so retiming a walk means moving both.
const ClipFamily kGloopClips{"Gloop", {
    {"attack1", at(10, glideTo(20, 25)), at(21, swapLayer()), at(41, ownerMove()), at(46, say("gloops", 6)),
                at(47, glideHome(25)), at(60, resetLayer()), at(76, k()),
                each({12, 24, 49, 64}, kLeftFoot), each({17, 30, 54, 71}, kRightFoot)},
    {"attack2", at(10, glideTo(30, 25)), at(21, swapLayer()), at(44, ownerMove()), at(49, say("gloops", 6)),
                at(55, glideHome(25)), at(68, resetLayer()), at(84, k()),
                each({12, 24, 57, 72}, kLeftFoot), each({17, 30, 62, 79}, kRightFoot)},
    {"attack3", at(10, glideTo(20, 25)), at(21, swapLayer()), each({41, 53}, extraHit(ownerMove())),
                at(47, partial(ownerMove())), at(58, ownerMove()), at(62, say("gloops", 5)), at(70, glideHome(25)),
                at(83, resetLayer()), at(99, k()),
                each({12, 24, 72, 87}, kLeftFoot), each({17, 30, 77, 94}, kRightFoot)},
    {"attack4", at(1, setLoops(2)), at(10, approach(-30, 30)), at(22, swapLayer()), label(26, "attack4b"),
                at(27, approach(-30, 19)), at(35, resetLayer(), swapLayer()), at(43, shake()),
                at(44, when(looping(), notFinal()), ownerMove()), at(52, repeatFrom("attack4b")), at(53, goHome(18)),
                at(61, resetLayer()), at(79, k())},
    {"attack5", at(10, glideTo(50, 25)), at(21, swapLayer()), at(39, ownerMove()), at(42, say("gloops", 5)),
                at(47, glideHome(25)), at(60, resetLayer()), at(76, k()),
                each({12, 24, 49, 64}, kLeftFoot), each({17, 30, 54, 71}, kRightFoot)},
    {"special1", at(46, ownerMove("special1", 1)), at(50, ownerMove("special1", 2)), at(54, ownerMove("special1", 3)),
                 at(60, say("gloops", 4)), at(81, k())},
    {"special2", at(14, voice(3)), each({33, 36, 38}, notFinal()),
                 each({33, 36, 38, 41}, ownerMove(), makeMagic("EffectStab2")), at(57, k())},
    {"defend", at(1, kRightFoot), at(24, ownerOrSummon("defend1")), at(36, foeOnly(say("gloops", 3))), at(48, k())},
    {"magic1", at(1, kRightFoot), at(29, ownerOrSummon()), at(37, k())},
    {"magic2", at(29, ownerOrSummon()), at(37, k())},

    {"intro", at(1, randomDelay(18)), label(19, "intro2"), each({28, 45}, kLeftFoot), each({35, 53}, kRightFoot),
              at(61, foeOnly(when(skinIn(9, 10), say("arena", 11)))),
              at(62, when(ownsNoSummon, say("tips", 20)), when(skinIn(1, 4), say("gloops", 1)), say("gloops", 2)),
              at(64, k())},
    {"stand", at(1, stand()), at(40, ks())},
    {"hit1", at(1, voice(4), sound("343")), at(2, voice(3)), at(20, k())},
    {"hit2", at(1, voice(4), sound("344")), at(2, voice(3)), at(29, k())},
    {"evade", at(1, kRightFoot, sound("345")), at(22, k())},
    {"heal", at(1, sound("heal")), at(31, k())},
    {"freeze", at(1, freezeSound()), at(16, frozen())},
    {"die", at(1, voice(4), voice(3), sound("346")), at(14, voice(5), sound("347")), at(35, randomDelay(20)),
            at(57, dropItems()), at(80, dead())},
    {"flee", each({11, 29}, kLeftFoot), each({19, 37}, kRightFoot), at(49, flee())},
}};

// Species and palettes are matched by position, two skins to each. Skin 7 is place 6, so species
// 3: "wood" with the palette "leaf" and the tag "v1". A new species belongs at the end, or the
// skins in the records and in the intro's skinIn tests would shift.
const FoeLook kGloopLook{"Gloop", {
    .rig = "foes/gloop",
    .species = {"stone", "crystal", "ash", "wood", "bloom"},
    .palettes = {"stone", "ice", "fire", "leaf", "pink"},
    .skinsEach = 2,
}};

}  // namespace
}  // namespace vm::family
