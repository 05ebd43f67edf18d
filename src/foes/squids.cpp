// The giant squids. One heavy blow costs a squid its two long arms, and the moves that need them.
#include "foes/family.h"
#include "shell/game.h"

namespace vm::family {
namespace {

// ---- Turns

struct Squid {
    // Starts true and is cleared only by disarm, with nothing here to set it back. It decides
    // which moves may be drawn; the picture has its own flags, which showArms sets, so the hit3
    // clip has to change both.
    bool arms = true;
    bool counterSpell = false;  // its next spell is its answer to a blow
};

// The actions a species may draw. Each name has to match a move in kSquids or in the shared kSquid
// record, and a clip in kSquidClips.
struct Repertoire {
    std::vector<Action> blows;   // these need the arms
    std::vector<Action> tricks;  // these do not
    std::vector<Action> withoutTarget;
    Action armlessWithoutTarget;  // none: it gives up
};

// A squid takes to magic once it is hurt.
Action drawAction(Foe& foe, const Repertoire& known) {
    // magic1 goes in twice to weigh double and is not listed among any species' tricks, so every
    // species needs a move of that name.
    std::vector<Action> armless = known.tricks;
    armless.insert(armless.end(), 2, "magic1");
    // At exactly 50 percent the squid still counts as unhurt. SquidLime then draws evenly from two
    // tricks and two blows; below that it has six entries, two of them magic1, so magic comes up
    // one time in three.
    std::vector<Action> choices = foe.getHpPercent() < 50 ? armless : known.tricks;
    choices.insert(choices.end(), known.blows.begin(), known.blows.end());

    Action action = rulesRandom().pick(choices);
    // This swap has to come before the arms check: attack1 is a blow in every repertoire, so a
    // squid without arms that lands on it is sent to the second draw.
    if (action == "special5" && targetHas(Status::SHROUD)) action = "attack1";
    const bool needsArms = std::ranges::count(known.blows, action) > 0;
    // The second draw uses the armless list whatever the HP, so losing the arms opens up magic
    // early. For SquidLime without arms, and with no swap, magic1 comes up 1 time in 4 from half
    // HP upwards (2/4 x 2/4) and 1 in 2 below it (2/6 + 2/6 x 2/4).
    return needsArms && !foe.state<Squid>().arms ? rulesRandom().pick(armless) : action;
}

// Builds a species' takeTurn. The repertoire is captured by value, so the returned move keeps its
// own copy after the braced argument in the record is gone.
Move turnOf(Repertoire known, bool syphonLeavesOneSweep = true) {
    return [=](Foe& foe) {
        if (!foe.startTurn()) return;
        const bool arms = foe.state<Squid>().arms;
        // Settles the two cases that leave an armless squid nothing to do: being kept to blows,
        // and having no target with no fallback named. The lines below rely on it, since they draw
        // from the blows and play the fallback without checking again.
        if (!arms && (keptToBlows(foe) || (noTarget() && known.armlessWithoutTarget.empty()))) return foe.giveUp();
        if (!noTarget()) return foe.animate(keptToBlows(foe) ? rulesRandom().pick(known.blows) : drawAction(foe, known));
        if (!arms) return foe.animate(known.armlessWithoutTarget);
        // SquidLime passes false because its list without a target holds nothing but its two
        // blows, so both stay open to it under SYPHON. The other two have tricks or magic in
        // theirs and are held to attack1.
        if (syphonLeavesOneSweep && foe.has(Status::SYPHON)) return foe.animate("attack1");
        foe.animate(rulesRandom().pick(known.withoutTarget));
    };
}

// Both answers are blows that need the arms, so a disarmed squid does not counter at all.
void purpleCounter(Foe& foe) {
    if (!foe.dead && foe.state<Squid>().arms) foe.animate(anyOf({"attack3", "attack1"}));
}

void pinkCounter(Foe& foe) {
    if (foe.dead || foe.has(Status::SYPHON)) return;
    // Must be set before the retaliation starts, because the magic1 move reads it to choose its
    // spell.
    foe.state<Squid>().counterSpell = true;
    retaliate("magic1")(foe);
}

// Both answers are tricks, so losing the arms does not stop this counter; SYPHON does.
void limeCounter(Foe& foe) {
    if (!foe.dead && !foe.has(Status::SYPHON)) foe.animate(anyOf({"special5", "special3"}));
}

// ---- Moves

Strike sweep(double power) { return strike(power).on(TargetKind::ALL_ENEMY); }

// Run by the hit3 clip. Raising the hit3 threshold far beyond its starting 25 keeps later blows
// from playing the loss of the arms again.
void disarm(Foe& foe) {
    foe.state<Squid>().arms = false;
    foe.hit3HP = 99999;
}

// There is a lot of eating on a squid.
void makeStuffed(Foe& foe) {
    // Loops over a copy, so a change to the battle's list while a status is given cannot upset the
    // iteration.
    for (Player* hero : std::vector(Battle::players)) {
        // Each living hero gets a separate roll, so one death may stuff the whole row or nobody.
        if (!hero->dead && chance(foe.isHard ? 0.5 : 0.3)) Skills::giveStatus(hero, Status::STUFFED, 3);
    }
}

void stare(Foe& foe) {
    // The accuracy loss has a chance of 100 on every difficulty; a hard foe doubles it from 10 to
    // 20 and raises the chance of DOOM from 50 to 100.
    sendToAll({.type = Stats::MAGIC_ATTACK, .element = Element::DARK, .elementDegree = 100,
               .statusEffect = Status::DOOM, .statusChance = foe.isHard ? 100 : 50, .statusDegree = 5,
               .buffEffect = Stats::ACCURACY, .buffChance = 100, .buffDegree = foe.isHard ? -20 : -10, .accuracy = 200,
               .statusOnly = true});
}

Move spellsOrBoulder(Move first, Move second) {
    return [usual = anyMove({first, second})](Foe& foe) {
        // Reads and clears the flag in one step, so a counter colours one cast only and the next
        // magic1 is an ordinary one again.
        const bool answers = std::exchange(foe.state<Squid>().counterSpell, false);
        // An answer to a blow is the boulder on any difficulty, with no roll. Otherwise only a
        // hard foe throws it, one time in four, and not without a target, a case that arises
        // because SquidPink may cast magic1 with nobody to aim at.
        if (answers || (foe.isHard && chance(0.25) && !noTarget())) return foe.castSpell("BoulderBomb2");
        usual(foe);
    };
}

// ---- Records

const FoeRecord kSquid{
    .graphicType = "Squid", .graphicScale = 80, .catchRate = Catching::SQUID_RATE, .boxSize = 3,
    .stats = {.attack = 4, .magicAttack = 4, .defence = 4, .magicDefence = 4, .accuracy = 4, .evade = 3.8},
    .hit2HP = 20, .hit3HP = 25,
    .elements = {.thunder = 1.8, .ice = 1.5, .earth = 1.8, .wind = 0.5, .water = -1, .bio = 1.5},
    .statuses = {.stun = 0.3, .freeze = 0.3, .death = 0.5},
    .buffs = {.accuracy = 1.6},
    .extraResistance = {.elements = {.ice = 1, .earth = 1.3, .wind = 0},
                        .statuses = {.death = 0.1},
                        .buffs = {.attack = 1.4, .magicAttack = 1.4, .defence = 1.4, .magicDefence = 1.4}},
    .counterChance = 0.5,
    .moves = {{"special3", cast("Ink")}, {"disarm", disarm}, {"makeStuffed", makeStuffed}},
};

// The skin numbers tie the species to the rest: skinIs(3) in the clips means SquidPink, and the
// sounds and looks are listed in the same order. special3 is missing from the species' moves
// because kSquid supplies it.
const FoeFamily kSquids{kSquid, {
    {.name = "SquidLime", .skins = 1, .icon = 1039,
     .stats = {.HP = 777},
     .elements = {.fire = 1.8, .thunder = -1},
     .rewards = {.EXP = 166, .AP = 18, .SP = 18, .gold = 133},
     .drops = {{Items::cactus, 75}, {Items::cactus, 75}, {Items::spike, 100}, {Items::sapphire, 40},
               {Items::grapes, 2}},
     .takeTurn = turnOf({.blows = {"attack1", "attack2"}, .tricks = {"special3", "special5"},
                         .withoutTarget = {"attack1", "attack2"}}, false),
     .counter = limeCounter,
     .moves = {{"attack1", sweep(55)},
               {"attack2", sweep(50).element(Element::THUNDER, 50).status(Status::DISABLE, 1, hard(33, 66))},
               {"special5", aimedAt(anyHero, cast("Puff2"))},
               {"magic1", spellsOrBoulder(cast("BubbleBlast"), cast("BigSpark"))}}},

    {.name = "SquidPurple", .skins = 2, .icon = 1040,
     .stats = {.HP = 611},
     .elements = {.bio = -1, .holy = 1.8},
     .extraResistance = {.elements = {.thunder = 1}},
     .rewards = {.EXP = 111, .AP = 16, .SP = 16, .gold = 95},
     .drops = {{Items::claw, 100}, {Items::claw, 100}, {Items::spike, 50}, {Items::virus, 50}, {Items::poptart, 2}},
     .afterInit = onHard([](Foe& foe) { foe.status[Status::POISON] = 9; }),  // which feeds it
     .takeTurn = turnOf({.blows = {"attack1", "attack3"}, .tricks = {"special3", "special2"},
                         .withoutTarget = {"attack1", "attack3", "special2"}, .armlessWithoutTarget = "special2"}),
     .counter = purpleCounter,
     .moves = {{"attack1", sweep(60).accuracy(80)},
               {"attack3", sweep(47).element(Element::BIO, 50).status(Status::POISON, 3, hard(33, 66)).accuracy(80)},
               {"special2", stare},
               {"magic1", spellsOrBoulder(cast("LifeDrain"), castOnEach(Spells::acid))}}},

    {.name = "SquidPink", .skins = 3, .icon = 1038,
     .stats = {.HP = 722},
     .extraResistance = {.elements = {.bio = 1}},
     .rewards = {.EXP = 144, .AP = 17, .SP = 17, .gold = 111},
     .drops = {{Items::seashell, 100}, {Items::ice, 75}, {Items::ice, 75}, {Items::moonpearl, 5}, {Items::sushi, 2}},
     .takeTurn = turnOf({.blows = {"attack1"}, .tricks = {"special1", "special4", "special3"},
                         .withoutTarget = {"attack1", "special1", "magic1"}, .armlessWithoutTarget = "magic1"}),
     .counter = pinkCounter,
     .moves = {{"attack1", sweep(50)},
               {"special1", aimedAt(Battle::extraRandomPlayer, magic(80).split(6, 3).element(Element::WATER, 100)
                                                                   .status(Status::WET, 3, 50)
                                                                   .debuff(Stats::EVADE, hard(-15, -25), 100))},
               {"special4", aimedAt(anyHero, magic(41).element(Element::WATER, 100)
                                                 .status(Status::WET, 2, hard(25, 50)))},
               {"magic1", spellsOrBoulder(cast("BubbleBlast"), cast("Icestorm"))}}},
}};

// ---- Clips

Step showArms(bool shown) {
    return [shown](TargetMC& clip) {
        clip.tentacles = shown;
        // A clip may have no controller; then only its own flag changes.
        if (const auto figure = clip.controller()) figure->tentacles = shown;
    };
}

void makeRoom(TargetMC& clip) { clip.x -= 140; }
// The stand clip uses this to show the arms on the map, while in battle they appear at frame 62 of
// the intro.
bool inBestiary() { return Game::mode == Game::MAP; }

// Shared by the three attack clips. It must stay above kSquidClips, since globals in one file are
// initialised in the order they are written.
const Step kSlapTalk = foeOnly(say("squids", 2, 3));

// The frames have to agree with the moves. special1 strikes six times, every second frame from 39
// to 49, to suit split(6, 3): three strikes are extra hits and three remain without them.
// setLoops(2) means two repeats, so special4 strikes three times, and notFinal marks the passes
// before the last.
const ClipFamily kSquidClips{"Squid", {
    {"attack1", at(7, summonOnTop()), at(16, soundOfSkin({"squid1", "squid2", "squid3"})),
                at(18, ownerOrSummon(), either(skinIs(3), onEachHero("EffectSlap"), onEachHero("EffectStab"))),
                at(23, kSlapTalk), at(44, k())},
    {"attack2", at(17, makeMagic("WhiteFlash")), at(18, ownerOrSummon("attack2", 2), onEachHero("EffectThunder2")),
                at(24, kSlapTalk), at(34, summonOnTop(false)), at(44, k())},
    {"attack3", at(18, ownerMove(), onEachHero("EffectPoison2")), at(23, kSlapTalk), at(44, k())},
    {"magic1", at(28, ownerMove()), at(36, k())},
    {"special1", each({39, 43, 47}, extraHit(ownerMove())), each({41, 45}, partial(ownerMove())), at(49, ownerMove()),
                 at(60, k())},
    {"special2", at(31, ownerOrSummon()), at(43, k())},
    {"special3", at(18, ownerOrSummon()), at(23, foeOnly(say("squids", 1))), at(31, k())},
    {"special4", at(1, setLoops(2)), label(2, "loop1"),
                 at(16, when(looping(), notFinal()), ownerMove(), makeMagic("EffectWater2")),
                 at(24, repeatFrom("loop1")), at(25, k())},
    {"special5", at(1, setLoops(2)), label(2, "loop2"), at(16, ownerMove()),
                 at(31, either(looping(), repeatFrom("loop2"), k()))},

    {"intro", at(2, randomDelay(25)), label(50, "intro2"), at(53, summonOnly(makeRoom, hidePlayers())),
              at(62, showArms(true)), at(94, say("squids", 9), foeOnly(when(skinIs(3), say("squids", 8)))),
              at(97, k())},
    {"stand", at(1, stand(), when(inBestiary, showArms(true))), at(47, ks())},
    {"hit1", at(1, sound("438")), at(5, sound("439")), at(20, k())},
    {"hit2", at(1, sound("440")), at(2, sound("441")), at(25, k())},
    {"hit3", at(1, sound("442")), at(2, showArms(false), ownerMove("disarm"), sound("443")), at(12, say("squids", 4)),
             at(34, k())},
    {"evade", at(21, k())},
    {"heal", at(1, sound("heal2")), at(38, k())},
    {"freeze", at(1, freezeSound()), at(18, frozen())},
    {"die", at(1, sound("444")), at(2, sound("445")), at(18, sound("446")), at(19, sound("447")),
            at(36, randomDelay(30)), at(69, shake("tiny")), at(108, ownerMove("makeStuffed")),
            at(113, say("squids", 5, 6, 7)), at(153, dropItems()), at(173, dead())},
    {"flee", at(31, summonOnly(showPlayers())), at(39, flee())},
}};

// Species and palettes go by skin number, starting from 1, so a new skin needs an entry at the
// matching place in both lists.
const FoeLook kSquidLook{"Squid", {
    .rig = "foes/squid",
    .species = {"lime", "purple", "pink"},
    .palettes = {"thunder", "venom", "water"},
}};

}  // namespace
}  // namespace vm::family
