// The fallen: five suits of armour that fight on without their knights, each marked by how its knight was lost.
#include "foes/family.h"

namespace vm::family {
namespace {

// Named because the death clip tests for it as well as the record; the other four skins are plain
// numbers in their records.
constexpr int kBurned = 5;

// ---- Turns

// Gear that scares ghosts enrages a sound suit and routs a battered one. Returns whether it has run.
bool takesFright(Foe& foe) {
    // True means the suit has run and the caller must end the turn. An enraged suit gets false and
    // still acts.
    if (!foe.isScared(Foe::GHOSTS)) return false;
    // Strictly below half: at exactly 50% the suit is enraged, not routed.
    const bool routed = foe.getHpPercent() < 50;
    if (routed) {
        bolt(foe);
    } else {
        // Given before the caller chooses its action, so the choice is made with BERSERK already
        // in place.
        foe.gain(Status::BERSERK, 1);
    }
    return routed;
}

// If startTurn() refuses, the fright is not tested at all. Here fright comes before the check for
// a target, so a sound suit may be enraged and then flee anyway for want of one.
void beheadedTurn(Foe& foe) {
    if (!foe.startTurn() || takesFright(foe)) return;
    if (noTarget()) return foe.quickFlee();
    // "magic4" fills two of the five places, which doubles its share of the draw. A suit kept to
    // blows draws from the three strikes instead.
    foe.animate(keptToBlows(foe) ? anyOf({"attack1", "attack3", "attack5"})
                                 : anyOf({"attack1", "attack3", "attack5", "magic4", "magic4"}));
}

// The lack of a target is settled first, so such a suit leaves without being enraged or routed.
void crucifiedTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    if (noTarget()) return foe.quickFlee();
    if (takesFright(foe)) return;
    Action action = anyOf({"attack1", "attack3", "attack4", "magic2", "magic3", "magic3"});
    // "magic2" grants MORALE, so it isn't repeated while that lasts; the turn goes to a plain
    // strike.
    if (action == "magic2" && foe.has(Status::MORALE)) action = "attack1";
    // Draws again from the strikes, whatever stood before, so no spell slips past it.
    if (keptToBlows(foe)) action = anyOf({"attack1", "attack3", "attack4"});
    foe.animate(action);
}

void lostTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    if (noTarget()) return foe.quickFlee();
    if (takesFright(foe)) return;
    const Action action = keptToBlows(foe) ? anyOf({"attack1", "attack3", "attack4"})
                                           : anyOf({"attack1", "attack3", "attack4", "attack6", "magic4"});
    // Aimed once the action is final: the ice and wind strikes look for a hero weak to their
    // element, while the other actions keep the target they had.
    if (action == "attack4") FoeAI::targetRandomPlayerWeakTo(Element::ICE);
    if (action == "attack6") FoeAI::targetRandomPlayerWeakTo(Element::WIND);
    foe.animate(action);
}

// Having no target is no reason to flee here, since "special1" hits the whole enemy side. The suit
// leaves only when it is also kept to blows, which need someone to hit.
void drownedTurn(Foe& foe) {
    if (!foe.startTurn() || takesFright(foe)) return;
    Action action = noTarget() ? "special1" : anyOf({"attack1", "attack3", "magic1", "special1"});
    if (keptToBlows(foe)) {
        if (noTarget()) return foe.quickFlee();
        action = anyOf({"attack1", "attack3"});
    }
    foe.animate(action);
}

// The suit works up to a blast over two turns: "special3" grants CHARGE, and a later turn that
// finds CHARGE plays "special2", whose move explode() spends it.
void burnedTurn(Foe& foe) {
    if (!foe.startTurn() || takesFright(foe)) return;
    Action action = anyOf({"attack2", "attack3", "special3", "magic4", "magic4"});
    // Spares the fire strike "attack3" when weaknessTo() finds nothing for fire. "attack2" burns
    // too but is left in.
    if (action == "attack3" && weaknessTo(Element::FIRE) == 0) action = "magic4";
    if (noTarget()) action = "special3";
    // Stands after the check for a target because the blast strikes all enemies and doesn't need
    // one.
    if (foe.has(Status::CHARGE)) action = "special2";
    // Outranks even a charge. The blast is put off, not lost, as nothing here clears CHARGE. This
    // draw can bring back "attack3" after the fire check above has dropped it.
    if (keptToBlows(foe)) {
        if (noTarget()) return foe.quickFlee();
        action = anyOf({"attack2", "attack3"});
    }
    // Must come last, when the action is settled. Both strikes are wholly fire, so both seek a
    // hero weak to it.
    if (action == "attack2" || action == "attack3") FoeAI::targetRandomPlayerWeakTo(Element::FIRE);
    foe.animate(action);
}

// ---- Moves

// The sword is only for show; the thrower's own clip strikes.
void throwSword(Foe& foe) {
    // The clip "attack3" asks for this at frame 11 under the name "throwWep", which sits in
    // kFallen so that all five suits have it. The skin is passed along to the sword.
    foe.graphic->makeMagic("FallenSword", foe.graphic->x, foe.graphic->y, false, foe.skin);
}

// Earth is a multi-spell and leaves early. The last line takes whatever isn't DARK for FIRE, so a
// fourth element in the list would need its own branch.
void beheadedSpell(Foe& foe) {
    const Element best = FoeAI::getBestElement({Element::DARK, Element::FIRE, Element::EARTH});
    if (best == Element::EARTH) return foe.castMultiSpell(Spells::earthedge);
    foe.castSpell(best == Element::DARK ? "BlackSpikes" : "FireSpire");
}

void lostSpell(Foe& foe) {
    if (FoeAI::getBestElement({Element::ICE, Element::EARTH}) == Element::EARTH)
        return foe.castMultiSpell(Spells::earthedge);
    // The ice spell is aimed at a weak hero just before the cast; the earth branch above leaves
    // the target alone.
    FoeAI::targetRandomPlayerWeakTo(Element::ICE);
    foe.castSpell("GroundBlade");
}

void drownedSpell(Foe& foe) {
    const Element best = FoeAI::getBestElement({Element::WIND, Element::WATER});
    // On hard the spell seeks a hero weak to the chosen element; otherwise it goes to the target
    // the turn already had.
    if (foe.isHard) FoeAI::targetRandomPlayerWeakTo(best);
    if (best == Element::WATER) return foe.castSpell("BubbleRing");
    if (chance(0.5)) return foe.castSpell("AirWave");
    foe.castMultiSpell(Spells::air);
}

// Each chance applies to what the earlier lines let through. With heroes weak enough to both,
// Bullet takes 25%, FlameBurst 0.75 x 0.33, about 25%, and the two speed spells share the rest
// evenly. With no such weakness it is an even draw between SlowDown and SpeedUp.
void burnedSpell(Foe& foe) {
    if (chance(0.25) && weaknessTo(Element::BOMB) > 0) return foe.castSpell("Bullet");
    if (chance(0.33) && weaknessTo(Element::FIRE) > 1) return foe.castSpell("FlameBurst");
    if (chance(0.5)) return foe.castSpell("SlowDown");
    // SpeedUp is a help, so the target is moved to the suit's own side before the cast.
    Battle::action.target = Battle::randomFoe();
    foe.castSpell("SpeedUp");
}

void explode(Foe& foe) {
    // Without this, burnedTurn() would find CHARGE on the next turn and choose the blast again.
    foe.status[Status::CHARGE] = 0;
    strike(40).element(Element::FIRE, 100).status(Status::BURN, 2, 50).on(TargetKind::ALL_ENEMY)(foe);
}

// ---- Records

const FoeRecord kFallen{
    .graphicType = "Fallen", .graphicScale = 80, .catchRate = Catching::FALLEN_RATE, .boxSize = 2,
    .stats = {.HP = 249, .attack = 4, .magicAttack = 4, .defence = 4, .magicDefence = 4, .accuracy = 4, .evade = 4},
    .elements = {.thunder = 0, .bomb = 0.5, .holy = 1.5, .dark = -1},
    .statuses = {.curse = 0, .weak = 0, .death = 0},
    .extraResistance = {.buffs = {.attack = 1.3, .defence = 1.3, .accuracy = 1.3}},
    .rewards = {.EXP = 35, .AP = 3, .SP = 3, .gold = 28},
    .counterChance = 0.33,
    .moves = {{"throwWep", throwSword}},
};

// None of the five sets its own stats, so they share the 249 HP and the fours of kFallen and
// differ in elements, drops and moves. "specialEffect" is a second move for a clip that has
// already run its main one: the lost suit's "attack6" and the burned suit's "special2" call it by
// name.
const FoeFamily kFallenKnights{kFallen, {
    {.name = "FallenDrowned", .skins = 1, .icon = 1019,
     .elements = {.ice = 1.8, .wind = -1, .water = -0.5},
     .extraResistance = {.elements = {.fire = 0, .ice = -0.5, .bio = 0, .holy = 0}},
     .drops = {{Items::steel, 25}, {Items::geode, 30}, {Items::buckle, 33}, {Items::silver, 10}, {Items::satin, 10}},
     .takeTurn = drownedTurn,
     .counter = counterWith("special1", "attack1"),
     .moves = {{"attack1", strike(13)},
               {"attack3", strike(40).split(5, 3)},
               {"magic1", drownedSpell},
               {"special1", magic(24).split(3).element(Element::WIND, 100).on(TargetKind::ALL_ENEMY)}}},

    {.name = "FallenCrucified", .skins = 2, .icon = 1021,
     .elements = {.thunder = -1, .earth = -0.5, .water = 1.5, .holy = -1, .dark = 1.8},
     .extraResistance = {.elements = {.fire = 0.5, .thunder = 1.8, .ice = 0.5, .water = 0.5, .bio = 0, .dark = 0}},
     .drops = {{Items::steel, 50}, {Items::leather, 30}, {Items::buckle, 33}, {Items::silk, 15}, {Items::gold, 6}},
     .takeTurn = crucifiedTurn,
     .counter = retaliateUnlessSyphoned("magic3"),
     .moves = {{"attack1", strike(16)},
               {"attack3", strike(44).split(5, 3)},
               {"attack4", sequence({showEffect("EffectFeathers"), strike(48).element(Element::HOLY, 50)
                                                                       .status(Status::DISABLE, 1, hard(0, 50))
                                                                       .accuracy(120)})},
               {"magic2", sequence({gain(Status::MORALE, 5), gain(Status::BRAVE, 5), onHard(raise(Stats::ATTACK, 25))})},
               {"magic3", castAny({"Lighten", "Shine", "SwordDance"})}}},

    {.name = "FallenBeheaded", .skins = 3, .icon = 1017,
     .elements = {.fire = 0.5, .earth = 0.5, .water = 1.5, .bio = -0.5, .holy = 1.8},
     .extraResistance = {.elements = {.fire = 0, .ice = 0.5, .wind = 0.5, .water = 0.5}},
     .drops = {{Items::iron, 75}, {Items::leather, 20}, {Items::buckle, 33}, {Items::bomb, 75}},
     .takeTurn = beheadedTurn,
     .counter = retaliate("attack1"),
     .moves = {{"attack1", strike(27.5).accuracy(75)},
               {"attack3", strike(65).split(5, 3).accuracy(75)},
               {"attack5", strike(20).accuracy(55)},
               {"magic4", beheadedSpell}}},

    {.name = "FallenLost", .skins = 4, .icon = 1018,
     .elements = {.fire = 1.8, .ice = -1, .wind = -0.5},
     .statuses = {.freeze = 0},
     .extraResistance = {.elements = {.water = 0, .bio = 0, .holy = 0}},
     .drops = {{Items::fur, 75}, {Items::leather, 30}, {Items::buckle, 33}, {Items::steel, 25}, {Items::mythril, 2}},
     .takeTurn = lostTurn,
     .counter = counterWith("magic4", "attack1"),
     .moves = {{"attack1", strike(16)},
               {"attack3", strike(44).split(5, 3)},
               {"attack4", sequence({showEffect("EffectIce2"), strike(44).element(Element::ICE, 50)
                                                                   .status(Status::FREEZE, 2, hard(0, 50))
                                                                   .accuracy(120)})},
               {"attack6", sequence({showEffect("EffectWind"),
                                     strike(30).element(Element::WIND, 50).status(Status::CHILL, 2, 50)})},
               {"magic4", lostSpell},
               {"specialEffect", onHard(raise(Stats::EVADE, 20))}}},

    {.name = "FallenBurned", .skins = kBurned, .icon = 1020,
     .elements = {.fire = -1, .ice = 0.5, .water = 1.8, .bomb = -0.5},
     .extraResistance = {.elements = {.ice = 0, .bio = 0, .holy = 0}},
     .drops = {{Items::pipe, 75}, {Items::gear, 50}, {Items::buckle, 33}, {Items::silk, 20}},
     .takeTurn = burnedTurn,
     .counter = retaliate("attack2"),
     .moves = {{"attack2", strike(21).element(Element::FIRE, 100).status(Status::DRY, 2, hard(0, 50))},
               {"attack3", strike(37).split(5, 3).element(Element::FIRE, 100)},
               {"magic4", burnedSpell},
               {"special2", explode},
               {"special3", sequence({onHard(gain(Status::BURN, 2)), gain(Status::BRAVE, 3), gain(Status::CHARGE, 3)})},
               {"specialEffect", onHard(gain(Status::BURN, 2))}}},
}};

// ---- Clips

Step ownerOr(std::string_view summon, int effect = 1, std::string_view move = {}) {
    // Lets one clip serve both a foe, which runs its move, and a summon, which plays the numbered
    // effect of the named one. "attack6" uses it twice, the second time with effect 2 and
    // "specialEffect".
    return either(isSummon(), effectOf(summon, effect), ownerMove(move));
}

// The end of the clip is counted from the turn home: 36 puts the layer back at 47 and closes the
// row at 58, while 40 gives 51 and 62. The full blow lands at 33, so turnsHome should stay above
// that.
ClipRow twoCuts(const char* action, int turnsHome) {
    return {action, at(10, approach(50, 14)), at(16, swapLayer()), at(26, partial(ownerMove())), at(33, ownerMove()),
            at(turnsHome, glideHome(20)), at(turnsHome + 11, resetLayer()), at(turnsHome + 22, k())};
}

// The blows in a clip go with the split in the records. "attack3" lands at 21, 24, 27, 30 and 33,
// five in all for split(5, 3), and "special1" at 22, 25 and 28 for split(3).
const ClipFamily kFallenClips{"Fallen", {
    twoCuts("attack1", 36),
    twoCuts("attack2", 40),
    {"attack3", at(5, setXY()), at(11, ownerMove("throwWep")), each({21, 27}, partial(ownerMove())),
                each({24, 30}, extraHit(ownerMove())), at(33, ownerMove()), at(62, k())},
    {"attack4", at(10, approach(90, 14)), at(16, swapLayer(true)), at(32, ownerMove()), at(35, glideHome(20)),
                at(42, foeOnly(say("fallen", 3))), at(46, resetLayer()), at(57, k())},
    {"attack5", at(10, approach(50, 14)), at(16, swapLayer()), each({26, 37, 48}, partial(ownerMove())),
                at(59, ownerMove()), at(61, glideHome(20)), at(66, say("fallen", 5)), at(72, resetLayer()), at(83, k())},
    {"attack6", at(22, approachFacing(70, 14)), at(28, swapLayer()), at(38, partial(ownerOr("FallenLost"))),
                at(45, ownerOr("FallenLost")), at(48, glideHome(20)), at(51, foeOnly(say("fallen", 3)), say("fallen", 5)),
                at(59, resetLayer()), at(67, ownerOr("FallenLost", 2, "specialEffect")), at(70, k())},
    {"magic1", at(30, ownerOrSummon()), at(36, k())},
    {"magic2", at(24, ownerMove()), at(44, k())},
    {"magic3", at(27, ownerOrSummon()), at(36, k())},
    {"magic4", at(18, ownerOr("FallenBeheaded")), at(35, summonOnly(effectOf("FallenBeheaded", 2))), at(36, k())},
    {"special1", each({22, 25}, extraHit(ownerMove())), at(28, ownerMove()), at(36, k())},
    {"special2", at(23, summonOnTop()), at(24, shake("small")), at(25, ownerOr("FallenBurned")),
                 at(40, either(isSummon(), k(), ownerMove("specialEffect"))), at(41, reenter())},
    {"special3", at(39, ownerMove()), at(55, k())},

    {"intro", at(1, randomDelay(30)), label(31, "intro2"), at(67, foeOnly(say("fallen", 1, 2))), at(69, k())},
    {"stand", at(1, stand()), at(54, ks())},
    {"hit1", at(1, sound("315")), at(21, k())},
    {"hit2", at(1, sound("316")), at(27, k())},
    {"evade", at(20, k())},
    {"heal", at(1, sound("heal")), at(33, k())},
    {"freeze", at(1, freezeSound()), at(16, frozen())},
    {"die", at(1, sound("316")), at(10, sound("317")), at(14, sound("318")), at(15, sound("319")), at(18, sound("320")),
            at(24, when(skinIs(kBurned), say("fallen", 4)), say("fallen", 6)), at(26, randomDelay(20)),
            at(61, dropItems()), at(82, dead())},
    {"flee", at(27, flee())},
}};

// In skin order, 1 to 5. Two names differ from the records: "martyr" is FallenCrucified and
// "headless" is FallenBeheaded.
const FoeLook kFallenLook{"Fallen", {
    .rig = "foes/fallen",
    .species = {"drowned", "martyr", "headless", "lost", "burned"},
    .palettes = {"teal", "holy", "dark", "ice", "fire"},
}};

}  // namespace
}  // namespace vm::family
