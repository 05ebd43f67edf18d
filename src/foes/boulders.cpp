// The boulders: five rocks that roll at the heroes in person, or send a piece of themselves.
#include "foes/family.h"

namespace vm::family {
namespace {

// Sets up the boulder family: how a species chooses its action, what its moves do, and how the
// shared figure plays them. A turn picks an action and animates it, the clip of that name plays,
// and on its contact frames the clip calls back for the foe's move. Thrown attacks take one step
// more: their move only launches a piece, and the blow is a second move named after that piece.
// Battle::action carries target and reach between these steps, so a change to it must come before
// the step that uses it. The skin numbers here link records, clips and look.
constexpr int kCoral = 1, kDirt = 2, kMarble = 3, kObsidian = 4, kSandstone = 5;

// ---- Turns

struct Habits {
    // An ordinary turn draws from here. Each name needs a clip in kBoulderClips and a move, either
    // in the species' own record or in kBoulder.
    std::vector<Action> usual;
    // Drawn from without a check for an empty list, so a species must name at least one action.
    // Sandstone names just attack5.
    std::vector<Action> berserk;
    std::vector<Action> amongFriends;  // when every hero is loved; a boulder with none of these gives up
};

// Builds a species' takeTurn out of its lists. Later choices overwrite earlier ones: syphoned
// beats berserk, berserk beats usual, and having no target beats them all. A berserk Coral first
// gets special2, but with no target left it ends up with attack3 or attack5 from amongFriends.
Move turnOf(Habits habits) {
    // The lists are captured by value, because the parameter is gone by the time a battle calls
    // the move.
    return [habits](Foe& foe) {
        // On false there is no turn to play, so nothing may be picked or animated after it.
        if (!foe.startTurn()) return;
        Action action = rulesRandom().pick(habits.usual);
        if (foe.has(Status::SYPHON)) {
            // These two names ignore the species' lists, so every record has to define both. In
            // all five they are direct strikes, with no spell and no launched piece.
            action = anyOf({"attack1", "attack2"});
        } else if (foe.has(Status::BERSERK)) {
            action = rulesRandom().pick(habits.berserk);
        }
        // Tested after the status picks so that it can discard them. A syphoned boulder gives up
        // here even if it has a list for this case, since those lists hold none of the plain
        // strikes it is kept to. Sandstone has no such list and gives up as well.
        if (noTarget()) {
            if (foe.has(Status::SYPHON) || habits.amongFriends.empty()) return foe.giveUp();
            // The clip and the move that follow work on this target, so it has to be set before
            // animate().
            Battle::action.target = anyHero();
            action = rulesRandom().pick(habits.amongFriends);
        }
        foe.animate(action);
    };
}

const std::vector<Action> kRollsAndThrows{"attack1", "attack2", "magic1", "attack4", "attack3", "attack5"};
const std::vector<Action> kThrows{"attack4", "attack3", "attack5"};

// ---- Moves

// Sends a piece of the boulder on its way from so far in front of it. The piece calls back when it strikes.
Move launch(std::string_view piece, double ahead) {
    // The capture copies the view and not its characters, so the name must outlive the move; the
    // callers pass string literals, which do. The position is read when the move runs: with ahead
    // at 150, a boulder standing at x = 900 releases the piece at 750.
    return [=](Foe& foe) { foe.graphic->makeMagic(piece, foe.graphic->x - ahead, foe.graphic->y, false, foe.skin); };
}

// Serves as attack4 for Dirt, Marble and Sandstone. The blows are separate moves, boulderBowl1 and
// boulderBowl2; Dirt and Sandstone define only the first and rely on kBoulder for the second.
const Move kBowl = launch("BoulderBowl", 150);

// Wraps the blow of a bouncing piece. The blow must come first because it lands on the present
// target, and the new target is for what the piece does next. The other way round, the damage
// would go to a hero the piece has not reached.
Move thenAnotherHero(Move blow) {
    return sequence({blow, [](Foe&) { Battle::action.target = anyHero(); }});
}

// Obsidian goes off like a bad firework: anything from a fizzle to twice the bang.
Move detonate(TargetKind reach, double power, Status status, int stacks, Amount odds) {
    // The odds are worked out when the move runs and not when the table is built, because they
    // depend on the foe that explodes. The reach must be in Battle::action before send(); passing
    // it in lets one function serve the single, centre and all-enemy blasts.
    return [=](Foe& foe) {
        Battle::action.reach = reach;
        send({.type = Stats::MAGIC_ATTACK, .damage = power, .randomness = 180, .element = Element::FIRE,
              .elementDegree = 100, .statusEffect = status, .statusChance = toInt(odds.of(foe)), .statusDegree = stacks,
              .critical = 25});
    };
}

// Runs as Obsidian's beforeInit. It appends to that foe's own list, so the ordinary drops stay,
// and outside this battle event it changes nothing.
void carryKeyCard(Foe& foe) {
    if (Flags::battleEvent == Flags::KILL_MONSTERS_QUEST) foe.dropList.emplace_back(Items::keycard2, 100);
}

// ---- Records

const FoeRecord kBoulder{
    .graphicType = "Boulder", .graphicScale = 99, .catchRate = Catching::BOULDER_RATE, .boxSize = 2,
    .stats = {.HP = 266, .attack = 4, .magicAttack = 4, .defence = 4, .magicDefence = 4, .accuracy = 4, .evade = 3.6},
    .hit2HP = 33,
    .elements = {.earth = 0.5, .bio = 0.5, .bomb = 1.5},
    .statuses = {.stun = 0.5, .poison = 0, .death = 0.5},
    .extraResistance = {.buffs = {.defence = 1.3, .magicDefence = 1.3}},
    .rewards = {.EXP = 48, .AP = 6, .SP = 6, .gold = 44},
    .counter = retaliateUnlessSyphoned("magic1"),
    .counterChance = 0.33,
    .moves = {{"attack5", launch("BoulderBounce", 50)},
              {"boulderBowl2", strike(28).element(Element::EARTH, 100).on(TargetKind::ALL_STANDBY)}},
};

// A species states what differs from kBoulder and takes the rest from there: Marble and Obsidian
// can pick attack5 without listing it, and so launch the shared BoulderBounce. A record that keeps
// that attack5 needs its own boulderBounce for the blow. The shared counter likewise needs a
// magic1 from each species. The split(6, 3) of attack1 belongs with the clip of that name, which
// makes six contacts, three of them extra hits, so the two must change together.
const FoeFamily kBoulders{kBoulder, {
    {.name = "BoulderCoral", .skins = kCoral, .icon = 1100,
     .stats = {.defence = 5},
     .elements = {.fire = 0.5, .thunder = 0.5, .ice = 1.8, .wind = 0.5, .water = 0.5},
     .extraResistance = {.elements = {.ice = 1.5, .earth = 0, .wind = 0, .water = -0.5, .bio = -0.5}},
     .drops = {{Items::gems, 75}, {Items::seashell, 30}, {Items::rune2, 15}},
     .takeTurn = turnOf({.usual = {"attack1", "attack2", "magic1", "special2", "attack3", "attack5"},
                         .berserk = {"special2"}, .amongFriends = {"attack3", "attack5"}}),
     .moves = {{"attack1", strike(47).split(6, 3).element(Element::EARTH, 20).accuracy(80)},
               {"attack2", strike(38).element(Element::EARTH, 20).status(Status::STAGGER, 1, hard(25, 50)).accuracy(80)},
               {"attack3", magic(22).element(Element::WATER, 50).debuff(Stats::DEFENCE, hard(-15, -25), 33)
                               .on(TargetKind::ALL_ENEMY)},
               {"magic1", cast("Flood")},
               {"special2", strike(60).element(Element::WATER, 50).status(Status::STAGGER, 1, hard(25, 100))
                                .accuracy(85)},
               {"boulderBounce", thenAnotherHero(magic(22).element(Element::WATER, 50)
                                                     .debuff(Stats::MAGIC_DEFENCE, hard(-25, -50), 100))}}},

    {.name = "BoulderDirt", .skins = kDirt, .icon = 1101,
     .stats = {.defence = 3.7, .magicDefence = 3.7, .evade = 4.2},
     .elements = {.thunder = 0.5, .wind = 0.5, .water = 1.8},
     .extraResistance = {.elements = {.fire = 0.5, .earth = -1, .water = 1.5}},
     .drops = {{Items::turd, 75}, {Items::brick, 50}, {Items::geode, 20}, {Items::root, 10}, {Items::opal, 5}},
     .takeTurn = turnOf({.usual = kRollsAndThrows, .berserk = kThrows, .amongFriends = {"attack4", "attack3"}}),
     .moves = {{"attack1", strike(38).split(6, 3).element(Element::EARTH, 25)},
               {"attack2", strike(33).element(Element::EARTH, 25)},
               {"attack3", strike(22).element(Element::EARTH, 100).status(Status::TIRED, 2, hard(25, 50))
                               .on(TargetKind::ALL_ENEMY)},
               {"attack4", kBowl},
               {"attack5", launch("BoulderDirt1", 50)},
               {"magic1", cast("RockFall")},
               {"boulderBowl1", strike(48).element(Element::EARTH, 100).status(Status::TIRED, 2, hard(25, 50))},
               {"boulderDirt", strike(44).element(Element::EARTH, 100).status(Status::TIRED, 2, hard(25, 50))
                                   .on(TargetKind::CENTER_ENEMY)}}},

    {.name = "BoulderMarble", .skins = kMarble, .icon = 1102,
     .stats = {.magicDefence = 5},
     .elements = {.fire = 0.5, .thunder = 0.5, .ice = 0.5, .wind = 0.5, .water = 0.5, .holy = -1, .dark = 1.8},
     .extraResistance = {.elements = {.bomb = 0.5}},
     .drops = {{Items::rune2, 35}, {Items::silk, 20}, {Items::satin, 5}},
     .takeTurn = turnOf({.usual = kRollsAndThrows, .berserk = kThrows, .amongFriends = kThrows}),
     .moves = {{"attack1", strike(42).split(6, 3)},
               {"attack2", strike(38).status(Status::STAGGER, 1, hard(25, 50))},
               {"attack3", magic(24).element(Element::WIND, 50).status(Status::SYPHON, 2, hard(0, 33))
                               .on(TargetKind::ALL_ENEMY)},
               {"attack4", kBowl},
               {"magic1", cast("LaserCrystals")},
               {"boulderBowl1", strike(48).status(Status::STAGGER, 1, hard(25, 50))},
               {"boulderBowl2", strike(28).on(TargetKind::ALL_STANDBY)},
               {"boulderBounce", thenAnotherHero(magic(25).element(Element::WIND, 50)
                                                     .status(Status::SYPHON, 2, hard(50, 100)))}}},

    {.name = "BoulderObsidian", .skins = kObsidian, .icon = 1103,
     .elements = {.fire = -1, .water = 1.8, .holy = 1.5, .dark = 0.5},
     .extraResistance = {.elements = {.thunder = 0.5, .water = 1, .bomb = -0.5, .dark = -0.5}},
     .drops = {{Items::powder, 25}, {Items::magma, 20}, {Items::magma, 10}, {Items::ruby, 5}},
     .beforeInit = carryKeyCard,
     .takeTurn = turnOf({.usual = kRollsAndThrows, .berserk = kThrows, .amongFriends = kThrows}),
     .moves = {{"attack1", strike(38).split(6, 3).element(Element::FIRE, 25).status(Status::DRY, 1, hard(0, 33))},
               {"attack2", strike(43).status(Status::STAGGER, 1, hard(25, 50))},
               {"attack3", detonate(TargetKind::ALL_ENEMY, 20, Status::BURN, 1, hard(10, 33))},
               {"attack4", launch("BoulderExplode", 150)},
               {"magic1", cast("FireCrystals")},
               {"boulderBounce", thenAnotherHero(detonate(TargetKind::ONE_ENEMY, 22, Status::BURN, 3, hard(50, 100)))},
               {"boulderExplode", detonate(TargetKind::CENTER_ENEMY, 46, Status::STAGGER, 1, hard(0, 33))}}},

    {.name = "BoulderSandstone", .skins = kSandstone, .icon = 1104,
     .elements = {.fire = 0.5, .thunder = 0.5, .ice = 1.8, .wind = 0.5, .water = 1.5},
     .extraResistance = {.elements = {.earth = 0, .wind = 0, .water = 1, .bio = 0, .bomb = 1}},
     .drops = {{Items::brick, 100}, {Items::seashell, 20}, {Items::amber, 10}},
     .takeTurn = turnOf({.usual = {"attack1", "attack2", "magic1", "attack4", "special1", "attack5"},
                         .berserk = {"attack5"}}),
     .moves = {{"attack1", strike(38).split(6, 3).element(Element::EARTH, 25).status(Status::DRY, 1, hard(0, 33))},
               {"attack2", strike(43).element(Element::EARTH, 25).status(Status::STAGGER, 1, hard(0, 50)).accuracy(90)},
               {"attack4", kBowl},
               {"attack5", launch("BoulderSand", 50)},
               {"magic1", cast("Sand")},
               {"special1", strike(60).element(Element::EARTH, 50).status(Status::STAGGER, 1, hard(25, 100))
                                .accuracy(85)},
               {"boulderBowl1", strike(48).element(Element::EARTH, 100).status(Status::DRY, 2, hard(0, 50))},
               {"boulderSand", thenAnotherHero(strike(62).element(Element::EARTH, 100)
                                                   .debuff(Stats::ACCURACY, hard(-15, -25), hard(0, 100)))}}},
}};

// ---- Clips

// Aims the next move at this place along the figure's own height.
void aimLevel(TargetMC& clip, double x) {
    // The reset comes first, or it could undo the X set after it. X and Y are the destination and
    // x and y the present position, so copying y makes the next move purely sideways.
    clip.resetXY();
    clip.X = x;
    clip.Y = clip.y;
}

// Places the figure at the outer end of its own side at once, without a glide: a foe on the right,
// a summon on the left. It has to run before crossTheField, which sets off from wherever the
// figure stands.
void takeRunUp(TargetMC& clip) {
    clip.x = clip.isSummon ? -200 : 1200;
}

// Both directions cover the same distance, 1200 to -300 for a foe and -200 to 1300 for a summon,
// which is 1500 either way. Equal lengths keep both on one timing, so a single lap test serves for
// the two.
void crossTheField(TargetMC& clip) {
    aimLevel(clip, clip.isSummon ? 1300 : -300);
    clip.move(0, 55);
}

// The crossing takes five laps of its clip, and reaches the other side's row on the fourth.
bool atTheRow(TargetMC& clip) {
    // The counter starts at 4 and drops by one a lap, so the laps see 4, 3, 2, 1 and 0, and the
    // fourth sees 1. If setLoops(4) in attack3 changes, the blow shifts to another lap unless this
    // number is adjusted too.
    return clip.loops == 1;
}

// At most one of these fires, since the skins differ. Sandstone has no entry, and attack3 is not
// in its turn lists either.
const Step kWake = all(when(skinIs(kCoral), onEachHero("EffectWater")), when(skinIs(kDirt), onEachHero("EffectEarth")),
                       when(skinIs(kMarble), onEachHero("EffectPurple")),
                       when(skinIs(kObsidian), onEachHero("EffectFire")));

// Jumps out of sight and comes down on the target. A summon then rolls on, off the far side.
ClipRow leap(const char* action, int remarkFrame) {
    // The landing is offset by 30 to opposite sides for summon and foe. A summon's Y is lowered
    // before move(), which heads for the point as it then stands. At 89 only the destination
    // differs, 1120 for a summon and home for a foe, so one move(0, 28) serves both.
    return {action, at(20, shake("tiny")), at(remarkFrame, say("boulders", 1)),
            at(57, setXY(), either(isSummon(), all([](TargetMC& clip) { clip.Y += 10; }, move(30, 1)), move(-30, 1)),
               swapLayer()),
            at(66, shake("small"), ownerOrSummon()),
            at(89, either(isSummon(), [](TargetMC& clip) { aimLevel(clip, 1120); }, resetXY()), move(0, 28)),
            at(103, resetLayer()), at(124, k())};
}

// The keys are the action names that turnOf animates, and ownerMove() marks the frame where the
// blow lands. In attack1 the contacts fall on 47, 51, 55, 59, 63 and 67: extra hits and partial
// ones in turn, then the full move. A figure that swaps its layer to strike resets it before the
// clip ends.
const ClipFamily kBoulderClips{"Boulder", {
    {"attack1", at(11, approach(20, 24)), at(23, swapLayer()), each({47, 55, 63}, extraHit(ownerMove())),
                each({51, 59}, partial(ownerMove())), at(67, ownerMove()), at(78, goHome(28)), at(92, resetLayer()),
                at(113, k())},
    {"attack2", at(11, approach(-10, 24)), at(23, swapLayer()), at(44, ownerMove()), at(54, shake("tiny")),
                at(62, goHome(28)), at(76, resetLayer()), at(97, k())},
    // Only a summon clears the stage: it alone calls the heroes back.
    {"attack3", label(11, "intro4"), at(12, summonOnly(hidePlayers())), at(20, jumpTo("intro3")), label(40, "intro3"),
                at(42, setLoops(4), summonOnly(summonOnTop())), at(44, takeRunUp), at(46, crossTheField),
                label(50, "loop1"), at(50, when(atTheRow, ownerOrSummon(), kWake)),
                at(59, foeOnly(when(skinIs(kCoral) || skinIs(kObsidian), say("boulders", 2)))),
                at(60, repeatFrom("loop1")), at(61, summonOnly(showPlayers())),
                at(62, either(isSummon(), k(), resetPosition())), at(77, k())},
    {"attack4", at(39, ownerMove()), at(54, k())},
    {"attack5", at(53, ownerMove()), at(64, k())},
    {"magic1", each({20, 34}, shake("tiny")), at(39, ownerMove()), at(43, k())},
    leap("special1", 35),
    leap("special2", 34),

    {"intro", at(2, randomDelay(25)), label(28, "intro2"),
              at(73, greeting(when(skinIs(kDirt), say("boulders", 3)), foeOnly(say("boulders", 7)))), at(75, k())},
    {"stand", at(2, stand()), at(41, ks())},
    {"hit1", at(2, sound("241")), at(3, sound("242")), at(19, sound("243")), at(22, k())},
    {"hit2", at(2, sound("244")), at(4, sound("245")), at(16, sound("246")), at(26, sound("247")), at(28, k())},
    {"evade", at(17, sound("246")), at(22, k())},
    {"heal", at(2, sound("heal")), at(31, k())},
    {"freeze", at(2, freezeSound()), at(17, frozen())},
    {"die", at(2, sound("248")), at(14, sound("249")), at(17, shake("tiny")), at(37, randomDelay(20)),
            at(60, dropItems()), at(88, dead())},
    {"flee", at(55, flee())},
}};

// Species and palettes are parallel lists in the order of the skin numbers: skin 4 is Obsidian,
// with the fourth palette, shadow. A new species has to go at the same place in both.
const FoeLook kBoulderLook{"Boulder", {
    .rig = "foes/boulder",
    .species = {"coral", "dirt", "marble", "obsidian", "sandstone"},
    .palettes = {"teal", "earth", "white", "shadow", "sand"},
}};

}  // namespace
}  // namespace vm::family
