// The small slimes: eight species of three looks each, and the first foes that anyone meets.
#include "foes/family.h"
#include "shell/aspect_ratios.h"
#include "widgets/gui.h"

namespace vm::family {
namespace {

// ---- Turns

// A slime's turn is one draw from its list of actions.
Move turnOf(std::vector<Action> actions) {
    // The lambda keeps its own copy of the list, since the vector passed in is gone by the time a
    // turn is played. Repeating a name gives it a larger share of the draw: SlimeLava lists six
    // entries and two of them are "magic1".
    return [actions](Foe& foe) {
        // A foe that cannot start its turn stops here, before a random number is drawn or a clip
        // is played.
        if (!foe.startTurn()) return;
        if (noTarget()) return foe.giveUp();
        // Fear is settled before the draw, so a scared slime bolts whatever its list holds, and
        // even when it is berserk.
        if (foe.isScared(Foe::SLIMES)) return bolt(foe);
        // The draw is made even when a status below throws it away, so those statuses don't change
        // how many rules numbers a turn uses up.
        Action action = rulesRandom().pick(actions);
        if (foe.has(Status::SYPHON)) action = "attack1";
        // Berserk is tested last and therefore wins: a slime with both statuses that drew "magic1"
        // goes to "attack1" and then to "attack2".
        if (foe.has(Status::BERSERK)) action = "attack2";
        // This only names a clip. The clip of that name in kSlimeClips calls the species' move at
        // a set frame, so each action listed needs a clip there.
        foe.animate(action);
    };
}

// ---- Moves

void cheatDeathInEndlessHp(Foe& foe) {
    // Outside that one battle event the resistance is left alone. Only the species that name this
    // as their beforeInit get the change: icecream, mouse and bunny.
    if (Flags::battleEvent == Flags::INFINITE_HP) foe.statusResistance[Status::DEATH] = 0;
}

// Deals no damage itself, but launches a ball from the slime's own position, shifted by 50 in y.
// The "special5" clip calls it at frames 21 and 24, and at 27 for a hard owner, so one action
// sends two or three bubbles.
void blowBubble(Foe& foe) {
    // The target is chosen anew on each call, so the bubbles of one action may go to different
    // heroes. It is set before the ball is made.
    Battle::action.target = anyHero();
    foe.graphic->makeMagic("BubbleBall", foe.graphic->x, foe.graphic->y + 50);
}

// State kept on each foe to carry a message from bunnyCounter to bunnyMagic. The two run apart,
// with the frames of the "magic3" clip between them, so a local variable would not do.
struct Bunny {
    bool counterSpell = false;  // its next spell is its answer to a blow
};

// The bunny means well, even by the heroes, until somebody hits it.
void bunnyMagic(Foe& foe) {
    // Circle and element are set before the branch because the answering spell and the kindly ones
    // share them.
    Global::circle = 1;
    Global::element = Element::HOLY;
    // The exchange reads the flag and clears it in one step, so one blow earns one Genesis. Were
    // it left set, every later "magic3" would be Genesis too.
    if (std::exchange(foe.state<Bunny>().counterSpell, false)) {
        Battle::action.skill = &Spells::genesis;
        // Returning here keeps the attacker that bunnyCounter chose as the target; the lines below
        // would replace it with the most damaged player.
        return foe.castSpell("Genesis");
    }
    Battle::action.target = Battle::mostDamagedPlayer(true);
    // On hard the first choice is overwritten by one that also looks among the foes, so the bunny
    // may mend its own side.
    if (foe.isHard) Battle::action.target = Battle::mostDamagedPlayerOrFoe(true);
    foe.castSpell(anyOf({"Cleanse", "Heal"}));
}

// Answers a blow with the same "magic3" clip that an ordinary turn uses; the flag alone tells
// bunnyMagic which of the two it is serving.
void bunnyCounter(Foe& foe) {
    // This must come before the flag is raised. A syphoned bunny that set it and then played
    // nothing would spend Genesis on its next ordinary spell.
    if (foe.dead || foe.has(Status::SYPHON)) return;
    FoeAI::targetLastAttackerOf(foe);
    // Raised before the clip starts, so that it is already in place when frame 51 calls
    // bunnyMagic.
    foe.state<Bunny>().counterSpell = true;
    foe.animate("magic3");
}

// ---- Records

const FoeRecord kSlime{
    .graphicType = "Slime", .graphicScale = 45, .catchRate = Catching::SLIME_RATE, .boxSize = 1,
    .textFont = GUI::SLIME_FONT,
    .stats = {.HP = 54, .attack = 4, .magicAttack = 4, .defence = 4, .magicDefence = 4, .accuracy = 4, .evade = 3},
    .statuses = {.death = 2},
    .rewards = {.EXP = 5, .AP = 1, .SP = 1, .gold = 5},
    .counterChance = 1,
};

// Skins run from 1 to 24 without a gap, three to a species, in the order of the species list in
// kSlimeLook. The intro clip also picks its greetings by these numbers, so moving a range means
// changing all three places. Moves are keyed by clip name, save "bump", which the "attack1" and
// "attack2" clips both ask for by name; that is why no species defines those two.
const FoeFamily kSlimes{kSlime, {
    {.name = "SlimeIcecream", .skins = {1, 3}, .icon = 1076,
     .elements = {.fire = 1.8, .ice = -1, .wind = 0.5, .bomb = 1.5, .dark = 1.5},
     .extraResistance = {.elements = {.fire = 1.5, .earth = 0, .wind = 0, .bomb = 1, .dark = 1}},
     .drops = {{Items::snowball, 100}},
     .beforeInit = cheatDeathInEndlessHp,
     .takeTurn = turnOf({"attack1", "attack2", "magic1", "magic1", "special2"}),
     .counter = retaliateUnlessSyphoned("magic1"),
     .moves = {{"bump", strike(13).element(Element::ICE, 20).status(Status::HUNGRY, 1, hard(0, 10))},
               {"special2", strike(16).element(Element::ICE, 20).status(Status::CONFUSE, 1, hard(10, 30))},
               {"magic1", castAny({"Wafer", "Frost"})}}},

    {.name = "SlimeLava", .skins = {4, 6}, .icon = 1079,
     .elements = {.fire = -1, .ice = 0.5, .earth = 0.5, .water = 1.8, .dark = 1.5},
     .statuses = {.freeze = 0},
     .extraResistance = {.elements = {.earth = 0, .wind = 0, .water = 1.5, .bomb = 1, .dark = 1}},
     .drops = {{Items::magma, 10}},
     .takeTurn = turnOf({"attack1", "attack2", "magic1", "magic1", "attack4", "attack4"}),
     .counter = retaliateUnlessSyphoned("magic1"),
     .moves = {{"bump", strike(13).element(Element::FIRE, 50).status(Status::DRY, 1, hard(50, 100))},
               {"attack4", strike(20).element(Element::FIRE, 100).status(Status::BURN, 2, 33)},
               {"magic1", cast("FireRock")}}},

    {.name = "SlimeMouse", .skins = {7, 9}, .icon = 1075,
     .elements = {.thunder = -1, .earth = 1.8, .bio = 1.5, .dark = 1.5},
     .statuses = {.stun = 0},
     .extraResistance = {.elements = {.earth = 0, .wind = 0, .bomb = 1, .dark = 1}},
     .drops = {{Items::banana, 15}, {Items::apple, 10}, {Items::blueberries, 5}, {Items::dragonfruit, 3}},
     .beforeInit = cheatDeathInEndlessHp,
     .takeTurn = turnOf({"attack1", "attack2", "magic2", "magic2", "attack3", "attack3"}),
     .counter = retaliateUnlessSyphoned("magic2"),
     .moves = {{"bump", strike(13).element(Element::THUNDER, 20).status(Status::STUN, 1, hard(0, 10))},
               {"attack3", strike(20).element(Element::THUNDER, 100).status(Status::STUN, 1, hard(10, 30))},
               {"magic2", cast("Thunder")}}},

    {.name = "SlimeMud", .skins = {10, 12}, .icon = 1077,
     .elements = {.fire = 1.5, .ice = 1.8, .water = -0.5, .bio = -0.5, .bomb = 1.5, .dark = 1.5},
     .extraResistance = {.elements = {.ice = 1.5, .earth = 0, .wind = 0, .bomb = 1, .dark = 1}},
     .drops = {{Items::turd, 30}, {Items::herb, 20}, {Items::root, 10}, {Items::flower, 10}},
     .takeTurn = turnOf({"attack1", "attack2", "special2", "special4", "special4"}),
     .counter = retaliateUnlessSyphoned("special4"),
     .moves = {{"bump", strike(13).element(Element::BIO, 20)},
               {"special2", strike(16).element(Element::BIO, 20).status(Status::CONFUSE, 1, hard(25, 50))},
               {"special4", strike(30).split(2).element(Element::BIO, 100)}}},

    {.name = "SlimeChocolate", .skins = {13, 15}, .icon = 1078,
     .elements = {.earth = -1, .wind = 0, .water = 1.8, .bomb = 1.5, .dark = 1.5},
     .extraResistance = {.elements = {.wind = 0, .water = 1.5, .bomb = 1, .dark = 1}},
     .drops = {{Items::turd, 30}, {Items::coffee, 5}},
     .takeTurn = turnOf({"attack1", "attack2", "magic1", "magic1", "special2"}),
     .counter = retaliate("special2"),
     .moves = {{"bump", strike(13).element(Element::EARTH, 20).status(Status::HUNGRY, 1, hard(0, 10))},
               {"special2", strike(16).element(Element::EARTH, 20).status(Status::CONFUSE, 1, hard(10, 30))},
               {"magic1", castAny({"Wafer", "Tremor"})}}},

    {.name = "SlimeBunny", .skins = {16, 18}, .icon = 1073,
     .elements = {.bomb = 1.5, .holy = -1, .dark = 1.8},
     .statuses = {.curse = 0},
     .extraResistance = {.elements = {.bomb = 1}, .statuses = {.syphon = 0}},
     .drops = {{Items::garlic, 30}, {Items::apple, 15}, {Items::banana, 20}},
     .beforeInit = cheatDeathInEndlessHp,
     .takeTurn = turnOf({"attack1", "attack2", "magic3", "magic3"}),
     .counter = bunnyCounter,
     .moves = {{"bump", strike(-13)},  // a cuddle: it heals
               {"magic3", bunnyMagic}}},

    {.name = "SlimeSand", .skins = {19, 21}, .icon = 1080,
     .elements = {.ice = 1.5, .earth = 0, .wind = 1.8, .bomb = 1.5, .dark = 1.5},
     .extraResistance = {.elements = {.earth = 0, .wind = 0, .bomb = 1, .dark = 1}},
     .drops = {{Items::cactus, 25}, {Items::claw, 5}},
     .takeTurn = turnOf({"attack1", "attack2", "magic1", "magic1", "special3", "special3"}),
     .counter = retaliateUnlessSyphoned("special3"),
     .moves = {{"bump", strike(13).element(Element::EARTH, 20).status(Status::DRY, 1, hard(0, 25))},
               {"special3", aimedAt(Battle::extraRandomPlayer, strike(12).element(Element::BIO, 50)
                                                                   .status(Status::POISON, 1, hard(10, 25))
                                                                   .accuracy(75))},
               {"magic1", cast("Cactus")}}},

    {.name = "SlimeWater", .skins = {22, 24}, .icon = 1074,
     .elements = {.fire = 0, .thunder = 1.8, .ice = 1.5, .wind = 0.5, .water = -1, .bomb = 1.5, .dark = 1.5},
     .statuses = {.burn = 0},
     .extraResistance = {.elements = {.thunder = 1.5, .earth = 0, .wind = 0, .bomb = 1, .dark = 1}},
     .drops = {{Items::ice, 10}, {Items::seashell, 10}},
     .takeTurn = turnOf({"attack1", "attack2", "magic1", "special5", "special5"}),
     .counter = retaliateUnlessSyphoned("special5"),
     .moves = {{"bump", strike(13).element(Element::WATER, 20).status(Status::WET, 1, hard(25, 50))},
               {"special5", blowBubble},
               {"magic1", cast("Bubbles")}}},
}};

// ---- Clips

// A summoned mouse does not turn back: it runs on, off the far side of the stage.
void runOn(TargetMC& clip) {
    // With 100 extra pixels the clip is sent 550 + 50 = 600 beyond its present x. In "attack3"
    // this sits between resetXY and move and applies to summons only, so a foe makes the same move
    // without the offset.
    clip.X = clip.x + 550 + AspectRatios::horizontalExtraPixels / 2;
}

const Step kStickyTalk = all(foeOnly(say("slimes", 7)), say("slimes", 9));

// The number in each step is the frame on which it happens. A summon can end sooner than a foe: in
// "attack1" it stops at frame 56, while a foe goes on to 71. The hits must agree with the moves:
// "special4" calls its move at frames 54 and 59, and SlimeMud splits that strike in 2.
const ClipFamily kSlimeClips{"Slime", {
    {"attack1", at(10, approachFacing(10, 14)), at(17, swapLayer()), at(24, ownerOrSummon("bump")), at(36, kStickyTalk),
                at(56, goHome(1), resetLayer(), summonOnly(k())), at(71, k())},
    {"attack2", at(10, approach(10, 14)), at(16, swapLayer()), at(24, ownerMove("bump")), at(31, goHome(14)),
                at(33, kStickyTalk), at(37, resetLayer()), at(66, k())},
    {"attack3", at(10, approachFacing(10, 14)), at(16, swapLayer()), at(25, ownerOrSummon()),
                at(56, resetXY(), summonOnly(runOn), move(0, 14)), at(62, foeOnly(resetLayer())),
                at(69, summonOnly(k())), at(87, k())},
    {"attack4", at(10, approach(10, 14)), at(16, swapLayer()), at(25, ownerMove()), at(56, goHome(14)),
                at(62, resetLayer()), at(87, k())},
    {"magic1", at(14, summonOnly(summonEffect())), at(29, foeOnly(ownerMove())), at(38, k())},
    {"magic2", at(25, ownerMove()), at(38, k())},
    {"magic3", at(51, ownerOrSummon()), at(77, k())},
    {"special2", at(28, ownerOrSummon()), at(30, say("slimes", 6), foeOnly(say("slimes", 7))), at(51, k())},
    {"special3", each({50, 53, 56}, ownerMove()), at(57, k())},
    {"special4", at(54, extraHit(ownerOrSummon())), at(59, ownerOrSummon()), at(61, k())},
    {"special5", each({21, 24}, ownerMove()), at(27, when(ownerIsHard(), ownerMove())), at(51, k())},

    {"intro", at(1, randomDelay(15)), label(16, "intro2"),
              at(52, greeting(say("slimes", 1), when(skinIn(7, 9), say("slimes", 2)),
                              foeOnly(when(skinIn(16, 18), say("slimes", 3))), when(skinIn(13, 15), say("slimes", 4)),
                              when(skinIn(1, 3), say("slimes", 5)), foeOnly(say("slimes", 8)))),
              at(55, k())},
    {"stand", at(1, stand()), at(40, ks())},
    {"hit1", at(1, sound("slimehit")), at(21, k())},
    {"hit2", at(1, sound("slimehit2")), at(27, k())},
    {"evade", at(24, k())},
    {"heal", at(1, sound("heal")), at(37, k())},
    {"freeze", at(1, freezeSound()), at(16, frozen())},
    {"die", at(1, sound("slimeDie")), at(27, randomDelay(20)), at(52, dropItems()), at(75, dead())},
    {"flee", at(55, flee())},
}};

// The order of species carries meaning. With three skins each, skin 17 gives (17 - 1) / 3 = 5,
// which counting from 0 is "bunny", matching the range 16 to 18 in kSlimes.
const FoeLook kSlimeLook{"Slime", {
    .rig = "foes/slime",
    .species = {"icecream", "lava", "mouse", "mud", "chocolate", "bunny", "sand", "water"},
    .palettes = {"pink", "fire", "thunder", "earth", "choc", "holy", "sand", "water"},
    .skinsEach = 3,
}};

}  // namespace
}  // namespace vm::family
