// The idols: little statues of wood, stone, metal and gem, each material with a voice of its own.
#include "foes/family.h"

namespace vm::family {
namespace {

// Begins the turn. False if it is over already, because the idol has left or given up.
bool readyToAct(Foe& foe) {
    // The turn has to be started before targets are looked at: when startTurn() says no,
    // noTarget() and giveUp() are not reached. All four turn functions call this first and return
    // at once on false, so no action is picked for an idol whose turn is over.
    if (!foe.startTurn()) return false;
    if (!noTarget()) return true;
    // With nobody to aim at the idol gives up here, and the false below keeps the caller from
    // animating an attack as well.
    foe.giveUp();
    return false;
}

// The checks run from weakest to strongest claim, each overwriting the action before it. An idol
// both berserk and syphoned gets "magic1" first and then loses it to a plain attack, so swapping
// the last two checks would let it cast while syphoned.
void woodTurn(Foe& foe) {
    if (!readyToAct(foe)) return;
    if (foe.isScared(Foe::TREES)) return surrender(foe);
    // "magic1" joins the choice only when isHard is set, but the berserk line below can still
    // bring it out at other times.
    Action action = foe.isHard ? anyOf({"attack1", "attack5", "magic1"}) : anyOf({"attack1", "attack5"});
    if (foe.has(Status::BERSERK)) action = "magic1";
    if (foe.has(Status::SYPHON)) action = anyOf({"attack1", "attack5"});
    foe.animate(action);
}

void stoneTurn(Foe& foe) {
    if (!readyToAct(foe)) return;
    // Berserk settles on "attack2", the heaviest of the stone's moves in kIdols: a strike of 20
    // against 13 and 17. Syphon is not asked about, as all three moves are strikes.
    foe.animate(foe.has(Status::BERSERK) ? "attack2" : anyOf({"attack1", "attack5", "attack2"}));
}

void metalTurn(Foe& foe) {
    if (!readyToAct(foe)) return;
    // "attack1" is a strike, so it is what remains when the idol is kept to blows; the free choice
    // adds "attack4", which is magic.
    foe.animate(keptToBlows(foe) ? "attack1" : anyOf({"attack1", "attack4", "attack2"}));
}

void gemTurn(Foe& foe) {
    if (!readyToAct(foe)) return;
    // The free choice holds no strike. "attack1", the gem's one strike, comes up only through the
    // syphon line, which stands last so that it also overrules berserk.
    Action action = anyOf({"attack3", "attack6", "magic1"});
    if (foe.has(Status::BERSERK)) action = "attack6";
    if (foe.has(Status::SYPHON)) action = "attack1";
    foe.animate(action);
}

void metalCounter(Foe& foe) {
    // retaliate() returns a counter, which is called here on the spot. The other idols can put
    // theirs straight into the table, but this one depends on a status that must be read when the
    // counter happens.
    retaliate(foe.has(Status::SYPHON) ? "attack2" : "attack4")(foe);
}

// Runs as the metal idol's beforeInit hook and does nothing outside the robot quest's battle.
void carryQuestBattery(Foe& foe) {
    if (Flags::battleEvent == Flags::KILL_ROBOT_QUEST) addQuestDrop(foe, Items::battery);
}

// The gem's colour tells its spell.
constexpr int kEmerald = 10, kRuby = 11, kSapphire = 12;

void gemMagic(Foe& foe) {
    // Sapphire is not tested for: any skin but 10 and 11 falls through to "Ice". A fourth gem
    // colour would therefore cast Ice until it is given a case here.
    foe.castSpell(foe.skin == kEmerald ? "Air" : foe.skin == kRuby ? "Fire1" : "Ice");
}

// Common ground for the four kinds in kIdols, which state only what differs: wood sets HP to 65
// instead of 68, gem sets 83, and metal names no stats at all.
const FoeRecord kIdol{
    .graphicType = "Idol", .graphicScale = 72, .catchRate = Catching::IDOL_RATE, .boxSize = 1,
    .stats = {.HP = 68, .attack = 4, .magicAttack = 4, .defence = 4, .magicDefence = 4, .accuracy = 4, .evade = 4.2},
    .statuses = {.stagger = 2},
    .rewards = {.EXP = 6, .AP = 1, .SP = 1, .gold = 7},
};

// The action names tie three places together: what a turn or counter picks must be a key in that
// idol's moves and a clip in kIdolClips. The skin ranges run on without gaps, 1 to 12, and
// kStoneTalk, the greeting and gemMagic rely on them, so renumbering touches those too.
const FoeFamily kIdols{kIdol, {
    {.name = "IdolWood", .skins = {1, 3}, .icon = 1026,
     .stats = {.HP = 65},
     .elements = {.fire = 1.8, .thunder = 1.5, .earth = 0.5, .wind = 1.5, .bio = 1.5, .dark = 1.8},
     .statuses = {.burn = 2},
     .extraResistance = {.elements = {.thunder = 1, .earth = 0, .bio = 1, .dark = 1}},
     .drops = {{Items::wood, 25}, {Items::raspberries, 10}},
     .takeTurn = woodTurn, .counter = retaliateUnlessSyphoned("magic1"), .counterChance = 0.33,
     .moves = {{"attack1", strike(13).element(Element::EARTH, 50)}, {"attack5", strike(17)}, {"magic1", cast("Wood")}}},

    {.name = "IdolStone", .skins = {4, 6}, .icon = 1025,
     .stats = {.evade = 4},
     .elements = {.fire = 0.5, .thunder = 0.5, .ice = 1.8, .earth = 0.5, .bio = 0.5, .bomb = 1.5},
     .statuses = {.freeze = 2},
     .extraResistance = {.elements = {.fire = 0, .thunder = 0, .ice = 0.5, .earth = -0.5, .bio = 0}},
     .drops = {{Items::brick, 50}},
     .takeTurn = stoneTurn, .counter = retaliate("attack5"), .counterChance = 0.5,
     .moves = {{"attack1", strike(13).element(Element::EARTH, 50)},
               {"attack2", strike(20).element(Element::EARTH, 50)},
               {"attack5", strike(17)}}},

    {.name = "IdolMetal", .graphicScale = 73, .skins = {7, 9}, .icon = 1027,
     .elements = {.fire = 1.8, .water = 1.5, .bio = 0.5},
     .extraResistance = {.elements = {.thunder = -1, .water = 0, .bio = 0, .bomb = 0}},
     .drops = {{Items::steel, 20}, {Items::shuriken, 25}, {Items::floppy, 10}},
     .beforeInit = carryQuestBattery,
     .takeTurn = metalTurn, .counter = metalCounter, .counterChance = 0.33,
     .moves = {{"attack1", strike(15).element(Element::EARTH, 25)},
               {"attack2", strike(24).element(Element::EARTH, 25).status(Status::STAGGER, 1, hard(0, 20))},
               {"attack4", magic(12).status(Status::DISABLE, 1, hard(33, 66))}}},

    {.name = "IdolGem", .graphicScale = 73, .skins = {kEmerald, kSapphire}, .icon = 1028,
     .stats = {.HP = 83, .magicAttack = 5.5},
     .elements = {.fire = 0.5, .thunder = 0.5, .ice = 0.5, .earth = 0.5, .wind = 1.5, .water = 0.5, .bio = 0.5,
                  .bomb = 1.5, .holy = -1, .dark = 1.8},
     .statuses = {.poison = 0},
     .extraResistance = {.elements = {.fire = -0.5, .thunder = -0.5, .ice = -0.5, .earth = 0, .wind = 1, .water = -0.5,
                                      .bio = 0, .bomb = 1}},
     .rewards = {.EXP = 10, .gold = 10},
     .drops = {{Items::gems, 50}},
     .takeTurn = gemTurn, .counter = retaliateUnlessSyphoned("attack3"), .counterChance = 1,
     .moves = {{"attack1", strike(16).element(Element::EARTH, 25)},
               {"attack3", magic(22).element(Element::HOLY, 100).status(Status::DISPEL, 1, hard(33, 66))},
               {"attack6", magic(35).element(Element::WIND, 100).status(Status::LIGHT, 2, hard(25, 50))},
               {"specialEffect", gain(Status::LIGHT, 2)},
               {"magic1", gemMagic}}},
}};

// One of the four sounds that each material has.
Step voice(int number) {
    // The number is captured by value because the step runs long after voice() has returned.
    return [number](FoeMC& clip) { clip.idolSound(number); };
}
const Step kTap = voice(1), kClack = voice(2), kKnock = voice(3), kCrash = voice(4);

// All materials share the same clips, so the skin test is what keeps wood, metal and gem silent at
// these frames.
const Step kStoneTalk = foeOnly(when(skinIn(4, 6), say("idols", 1)));
const Step kShovelTalk = when([] { return Flags::STEAL_SHOVEL.quantity != 0; }, say("idols", 2));

// A summoned idol rolls backwards off the stage while its effect does the work.
void rollAway(TargetMC& clip) {
    // In "attack5" this sits between setXY() and move(40, 25) in one frame: it has to replace the
    // destination after the first and before the second.
    clip.X = -300;
    // Taking the present y as the destination keeps the roll level.
    clip.Y = clip.y;
}

// One clip serves both foe and summon, and the summon often leaves early. In "attack2" it plays
// its effect at 62 and ends at 69, so the approach at 70 and the ownerMove() at 78 belong to the
// foe alone. In "attack6" the two part at 37, and the foe goes on to "specialEffect" at 54.
const ClipFamily kIdolClips{"Idol", {
    {"attack1", at(1, approach(80, 36)), at(19, swapLayer(true)), at(28, kStoneTalk), at(39, ownerMove()),
                at(69, goHome(22)), at(81, resetLayer()),
                each({1, 69, 81, 92}, kTap), at(14, kClack), at(38, kKnock), at(93, k())},
    {"attack2", at(47, kStoneTalk), at(48, kShovelTalk), at(62, summonOnly(summonEffect())), at(69, summonOnly(k())),
                at(70, approach(80, 1), swapLayer(true)), at(78, ownerMove()), at(108, goHome(22)),
                at(120, resetLayer()),
                each({7, 14, 22, 108, 120, 131}, kTap), each({10, 19}, kClack), at(27, kKnock), at(77, kCrash),
                at(132, k())},
    {"attack3", at(1, approach(10, 32)), at(15, swapLayer()), at(38, say("idols", 3)), at(39, ownerMove()),
                at(53, goHome(22)), at(63, resetLayer()),
                each({1, 24, 53, 76}, kTap), each({12, 64}, kClack), at(76, k())},
    {"attack4", at(1, approach(10, 32)), at(19, swapLayer()), at(37, say("idols", 3)), at(39, ownerMove()),
                at(57, goHome(22)), at(68, resetLayer()),
                each({1, 24, 57, 80}, kTap), each({12, 68}, kClack), at(80, k())},
    {"attack5", at(34, setXY(), summonOnly(rollAway), move(40, 25)), at(36, summonOnly(summonEffect())),
                at(47, summonOnly(summonEffect(2))), at(48, foeOnly(swapLayer())), at(50, kStoneTalk),
                at(51, kShovelTalk), at(58, summonOnly(k())), at(60, ownerMove(), kKnock), at(80, goHome(22)),
                at(90, resetLayer()),
                each({1, 9, 64, 77, 79, 80, 103}, kTap), each({26, 31, 45, 62, 75, 91}, kClack), at(59, kCrash),
                at(103, k())},
    {"attack6", at(16, summonOnly(summonEffect())),
                at(37, either(isSummon(), k(), all(ownerMove(), makeMagic("EffectWind")))),
                at(54, ownerMove("specialEffect")), at(64, kTap, k())},
    {"magic1", at(1, kTap), at(12, kClack), at(30, ownerOrSummon()), at(34, kTap), at(35, k())},

    {"intro", at(1, randomDelay(30)), label(31, "intro2"), at(39, kStoneTalk), at(47, kClack),
              at(67, greeting(when(skinIn(1, 6), say("idols", 4)))), at(68, kTap), at(72, k())},
    {"intro3", at(25, kTap, k())},
    {"stand", at(1, stand()), at(30, ks())},
    {"hit1", at(1, kKnock), at(21, k())},
    {"hit2", at(1, kKnock), at(28, k())},
    {"evade", at(12, kTap), at(13, k())},
    {"heal", at(1, sound("heal")), at(28, k())},
    {"freeze", at(1, freezeSound()), at(16, frozen())},
    {"die", at(1, kCrash), at(16, kClack), at(21, randomDelay(20)), at(44, dropItems()), at(67, dead())},
    {"flee", at(1, kTap), at(24, kClack), at(45, flee())},
}};

// Species and palettes follow the order of the skin ranges in kIdols, three skins to each: skins 7
// to 9 are the third entry, metal in steel.
const FoeLook kIdolLook{"Idol", {
    .rig = "foes/idol",
    .species = {"wood", "stone", "metal", "gem"},
    .palettes = {"wood", "stone", "steel", "teal"},
    .skinsEach = 3,
}};

}  // namespace
}  // namespace vm::family
