// The worms: feeble one by one, but they keep calling more worms into the wave's empty places.
#include "battle/relationships.h"
#include "foes/family.h"
#include "progress/save_data.h"
#include "shell/main.h"

namespace vm::family {
namespace {

// Runs five kinds of worm from the choice of an action to its effect. A turn function picks an
// action name and plays the clip of that name; the clip then calls the worm's move at a set frame,
// so nothing is struck at the moment of choosing. Turns and moves share Battle::action.target,
// which supportSpell overwrites. Skins 1 to 5 tie the records to mouths, cries and looks, so their
// order must agree throughout. When Flags::battleEvent marks the last battle, the same "die" clip
// leads into the ending instead of the usual drops.
constexpr int kFuzzy = 2, kCutie = 3, kBook = 5;

// ---- Turns

bool alone() { return Battle::foeCount() == 1; }

// The odds are settled for the calling foe: hard(0.25, 0.5) makes a scaly worm call one turn in
// four, or one in two on hard. A newcomer gets its caller's level.
void maybeCall(Foe& foe, Amount odds, const std::vector<std::string_view>& kin) {
    if (chance(odds.of(foe))) foe.spawnFoe(kin, foe.level);
}

// Begins the turn. False if it is over already: the worm has left, or has given up with this parting action.
bool readyToAct(Foe& foe, Action parting = "defend") {
    if (!foe.startTurn()) return false;
    // Whoever gets true has a target, which is why putridTurn can read the target's evade without
    // testing for one.
    if (!noTarget()) return true;
    surrender(foe);
    // The parting clip still carries out its move. A fuzzy worm passes "special2" and so calls for
    // help as it gives up.
    foe.animate(parting);
    return false;
}

// Plays the chosen action, unless a status leaves the worm nothing but its two blows.
void act(Foe& foe, Action action) {
    if (foe.has(Status::SYPHON)) action = anyOf({"attack1", "attack2"});
    // Tested second so that it wins: a worm both syphoned and berserk is left with "attack2"
    // alone.
    if (foe.has(Status::BERSERK)) action = "attack2";
    foe.animate(action);
}

// Makes no call at the start of its turn as the others do. Its call is "special2", which replaces
// whatever was drawn when it stands alone; act has the last word, so a syphoned or berserk worm
// strikes even then.
void fuzzyTurn(Foe& foe) {
    if (!readyToAct(foe, "special2")) return;
    Action action = anyOf({"attack1", "attack1", "attack2", "defend"});
    if (action == "defend" && foe.buffs[Stats::MAGIC_DEFENCE] >= 105) action = "attack2";
    act(foe, alone() ? "special2" : action);
}

// Does without readyToAct, so it can call others even on the turn it gives up. Each later test
// overrules the earlier ones: alone it would defend, with DEFEND already on it that becomes
// "magic2", and keptToBlows turns that into the blow already drawn.
void bookTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    maybeCall(foe, hard(0.15, 0.4), {"WormBook", "WormBook", "WormBook", "WormFuzzy", "WormPutrid", "WormCutie"});
    const Action blow = anyOf({"attack1", "attack2"});
    Action action = alone() ? "defend" : anyOf({blow, "magic2", "magic2", "defend"});
    if (action == "defend" && (foe.has(Status::DEFEND) || foe.has(Status::ENCHANTED))) action = "magic2";
    if (keptToBlows(foe)) action = blow;
    // Must stay last, since enchantOrCut reads the target and the action drawn above may be the
    // one that leads to it.
    if (noTarget()) {
        surrender(foe);
        action = "defend";
    }
    foe.animate(action);
}

void scalyTurn(Foe& foe) {
    if (!readyToAct(foe)) return;
    maybeCall(foe, hard(0.25, 0.5), {"WormScaly", "WormScaly", "WormScaly", "WormCutie"});
    Action action = anyOf({"attack1", "attack2", "special1", "defend"});
    // "defend1" raises DEFENCE by 25, so a worm already at 110 or more spits water rather than
    // stacking another raise.
    if (action == "defend" && foe.buffs[Stats::DEFENCE] >= 110) action = "special1";
    act(foe, action);
}

// Calls only other kinds, never a second cutie. Two of its five draws are "magic1", and a defend
// with EVADE at 105 or more becomes a third.
void cutieTurn(Foe& foe) {
    if (!readyToAct(foe)) return;
    maybeCall(foe, hard(0.2, 0.4), {"WormPutrid", "WormFuzzy", "WormScaly"});
    Action action = anyOf({"attack1", "attack2", "magic1", "magic1", "defend"});
    if (action == "defend" && foe.buffs[Stats::EVADE] >= 105) action = "magic1";
    act(foe, action);
}

void putridTurn(Foe& foe) {
    if (!readyToAct(foe)) return;
    // Mireth brings in enough worms by herself.
    if (Flags::battleEvent != Flags::MIRETH_BATTLE) maybeCall(foe, hard(0.15, 0.4), {"WormPutrid"});
    Action action = anyOf({"attack1", "attack2", "special1", "defend"});
    if (action == "defend" && foe.has(Status::REGEN)) action = "attack1";
    // The web is kept for nimble targets: one whose EVADE stands at 90 or less gets "attack2"
    // instead.
    if (action == "special1" && Battle::action.target->buffs[Stats::EVADE] <= 90) action = "attack2";
    act(foe, action);
}

// ---- Moves

// The first blow is feeble and wild, but what it carries always takes.
Strike whip(Element element, int degree, Status carried, Amount stacks) {
    return strike(10).element(element, degree).status(carried, stacks, 100).accuracy(50);
}

// The numbers are captured by value because the move outlives this call. Difficulty is read when
// the bite lands, and off hard it carries no status, whatever virusChance says.
Move nip(double power, int degree, int virusChance) {
    return [=](Foe& foe) {
        const Status virus = foe.isHard ? Status::VIRUS : Status::NONE;
        Skills::basicFoeAttack(power, Element::NONE, degree, virus, 3, virusChance, 66);
    };
}

// Asks for one or two worms, or two or three on hard, since only the putrid one hangs on a coin
// toss.
void callForHelp(Foe& foe) {
    foe.spawnFoe({"WormFuzzy"}, foe.level);
    if (chance(0.5)) foe.spawnFoe({"WormPutrid"}, foe.level);
    if (foe.isHard) foe.spawnFoe({"WormFuzzy"}, foe.level);
}

// Makes its own splash because the "special1" clip is shared with the putrid worm's web and shows
// no water.
void spitWater(Foe& foe) {
    Skills::basicFoeMagic(22, Element::WATER, 100, Status::WET, 2, 33);
    foe.graphic->makeMagic("EffectWater2");
}

void enchantOrCut(Foe& foe) {
    foe.castSpell(Battle::action.target->has(Status::ENCHANTED) ? "PaperSword" : "Lighten");
}

// Turns the shared target from the heroes to a fellow foe. If even the most damaged has more than
// 80 percent health, a random foe is blessed. At 60 percent it gets Charm half the time, unless
// already LOVED, and Renew otherwise.
void supportSpell(Foe& foe) {
    Battle::action.target = Battle::mostDamagedFoe();
    if (Battle::action.target->getHpPercent() > 80) {
        Battle::action.target = Battle::randomFoe();
        return foe.castSpell("Bless");
    }
    foe.castSpell(chance(0.5) && !Battle::action.target->has(Status::LOVED) ? "Charm" : "Renew");
}

// As a counter this plays the whole "defend" clip, so a struck worm can earn its "defend1" gains
// outside its turn. The test keeps a slain worm from leaving its death for that clip.
void curlUp(Foe& foe) {
    if (!foe.dead) foe.animate("defend");
}

Move startsOnHardWith(Status status, int stacks) {
    return onHard([=](Foe& foe) { foe.status[status] = stacks; });
}

// Once the Devourer has been caught, one putrid worm is all that is left of the last battle.
bool isLastBattle() { return Flags::battleEvent == Flags::FINAL_BOSS; }

// The ending starts from the "die" clip, so a catch or an escape would bypass it. Set in
// beforeInit, this overrides WORM_RATE for that one battle.
void standInForDevourer(Foe& foe) {
    if (!isLastBattle()) return;
    foe.catchRate = Catching::UNCATCHABLE;
    foe.cantFlee = true;
}

// ---- Records

const FoeRecord kWorm{
    .graphicType = "Worm", .graphicScale = 80, .catchRate = Catching::WORM_RATE, .boxSize = 1,
    .stats = {.attack = 4, .magicAttack = 4, .defence = 4, .magicDefence = 4, .accuracy = 4, .evade = 4},
    .elements = {.earth = 1.5, .bio = 1.8},
    .statuses = {.poison = 2},
    .extraResistance = {.elements = {.water = -1}},
    .rewards = {.EXP = 6, .AP = 1, .SP = 1, .gold = 6},
    .counterChance = 0.25,
};

const FoeFamily kWorms{kWorm, {
    {.name = "WormPutrid", .skins = 1, .icon = 1061,
     .stats = {.HP = 77, .evade = 3.5},
     .elements = {.fire = 1.8, .bio = -1},
     .drops = {{Items::cactus, 10}, {Items::silk, 5}},
     .beforeInit = standInForDevourer, .afterInit = startsOnHardWith(Status::POISON, 3),
     .takeTurn = putridTurn, .counter = retaliateUnlessSyphoned("special1"),
     .moves = {{"attack1", whip(Element::BIO, 50, Status::POISON, hard(3, 5))}, {"attack2", nip(14, 50, 66)},
               {"special1", cast("SpiderWeb")},
               {"defend1", sequence({gain(Status::REGEN, 3), onHard(raise(Stats::EVADE, 25))})}}},

    {.name = "WormFuzzy", .skins = kFuzzy, .icon = 1062,
     .stats = {.HP = 72},
     .elements = {.thunder = -1, .dark = 1.5},
     .drops = {{Items::wool, 15}, {Items::silk, 5}},
     .takeTurn = fuzzyTurn, .counter = retaliate("attack1"),
     .moves = {{"attack1", whip(Element::NONE, 0, Status::CONFUSE, hard(1, 2))}, {"attack2", nip(14, 0, 10)},
               {"special2", callForHelp},
               {"defend1", sequence({onHard(gain(Status::DEFEND, 1)), raise(Stats::MAGIC_DEFENCE, 25)})}}},

    {.name = "WormCutie", .skins = kCutie, .icon = 1063,
     .stats = {.HP = 83},
     .elements = {.holy = -1, .dark = 1.5},
     .drops = {{Items::butterflywing, 50}, {Items::silk, 5}},
     .afterInit = startsOnHardWith(Status::LOVED, 3),
     .takeTurn = cutieTurn, .counter = curlUp, .counterChance = 0.5,
     .moves = {{"attack1", strike(10).accuracy(50)}, {"attack2", strike(14).status(Status::LOVED, 3, 33).accuracy(66)},
               {"magic1", supportSpell},
               {"defend1", sequence({onHard(gain(Status::GOOD_LUCK, 3)), raise(Stats::EVADE, 25)})}}},

    {.name = "WormScaly", .skins = 4, .icon = 1064,
     .stats = {.HP = 77, .evade = 3.5},
     .elements = {.thunder = 1.8, .ice = 1.5, .water = -1},
     .extraResistance = {.elements = {.ice = -1}},
     .drops = {{Items::blueberries, 15}, {Items::silk, 5}},
     .takeTurn = scalyTurn, .counter = retaliate("special1"),
     .moves = {{"attack1", whip(Element::NONE, 50, Status::DISABLE, hard(1, 2))}, {"attack2", nip(15, 50, 10)},
               {"special1", spitWater},
               {"defend1", sequence({raise(Stats::DEFENCE, 25), onHard(raise(Stats::ACCURACY, 25))})}}},

    {.name = "WormBook", .skins = kBook, .icon = 1214,
     .stats = {.HP = 81},
     .elements = {.ice = 1.5},
     .statuses = {.freeze = 2},
     .extraResistance = {.elements = {.ice = 1}, .statuses = {.freeze = 1, .dispel = 0}},
     .drops = {{Items::glass, 15}, {Items::buckle, 5}, {Items::silk, 5}},
     .afterInit = startsOnHardWith(Status::DEFEND, 1),
     .takeTurn = bookTurn, .counter = curlUp, .counterChance = 0.5,
     .moves = {{"attack1", whip(Element::NONE, 0, Status::CONFUSE, hard(1, 2))}, {"attack2", nip(14, 0, 10)},
               {"magic2", enchantOrCut},
               {"defend1", sequence({onHard(gain(Status::DEFEND, 1)), gain(Status::ENCHANTED, 3)})}}},
}};

// ---- Clips

void rollMouth(FigureState& look, Random& random) {
    // The three ranges don't overlap: 6 to 8 for fuzzy and cutie, 9 to 11 for the book, 1 to 5 for
    // the rest. A new skin falls into the last unless given its own.
    if (look.skin == kFuzzy || look.skin == kCutie) look.mouth = 6 + random.below(3);
    else if (look.skin == kBook) look.mouth = 9 + random.below(3);
    else look.mouth = 1 + random.below(5);
}

void chooseMouth(TargetMC& clip) {
    rollMouth(clip, looksRandom());
    clip.controller()->mouth = clip.mouth;
}

// Stopping the clip first holds the body at frame 31, so the drops at 57 and the removal at 92
// don't follow. The defeat is recorded before the ending is calculated, and endGame comes last,
// once everything is set.
void endTheStory(TargetMC& clip) {
    clip.stop();
    Flags::FINAL_BOSS_DEFEATED.quantity = 1;
    SaveData::calculateEndingTheshold();
    Main::newGamePlusFlag = true;
    Battle::endGame();
}

// The crawl takes 24 frames: begun at 9 it ends at 33, ahead of the blows at 38 and 39. The way
// home, from 50 to 74, likewise fits before the clip closes at 84.
const Step kCrawlTo = approachFacing(50, 24, Ease::inOut);
const Step kCrawlHome = goHome(24, Ease::inOut);

const ClipFamily kWormClips{"Worm", {
    {"attack1", at(9, kCrawlTo), at(19, swapLayer()), at(35, say("worms", 2, 7)), at(38, ownerMove()),
                at(50, kCrawlHome), at(62, resetLayer()), at(84, k())},
    {"attack2", at(9, kCrawlTo), at(19, swapLayer()), at(31, foeOnly(say("worms", 2, 5, 7))), at(39, ownerOrSummon()),
                at(50, kCrawlHome), at(62, resetLayer()), at(84, k())},
    {"special1", at(14, foeOnly(say("worms", 2, 7))), at(15, ownerOrSummon()), at(35, k())},
    {"special2", at(28, ownerMove()), at(30, say("worms", 4)), at(37, k())},
    {"magic1", at(27, ownerOrSummon()), at(43, k())},
    {"magic2", at(32, ownerOrSummon()), at(49, k())},
    {"defend", at(27, summonOnly(summonEffect())), at(50, foeOnly(ownerMove("defend1"))), at(61, k())},

    {"intro", at(1, chooseMouth, randomDelay(40)), label(41, "intro2"), at(73, foeOnly(say("worms", 1))), at(76, k())},
    {"stand", at(1, stand()), at(64, ks())},
    {"hit1", at(1, sound("459")), at(2, sound("460")), at(21, k())},
    {"hit2", at(1, sound("461")), at(2, soundOfSkin({"467", "468", "469", "470", "bookworm1"}), sound("462")),
             at(12, sound("463")), at(23, k())},
    {"evade", at(1, sound("458")), at(19, k())},
    {"heal", at(1, sound("heal")), at(30, k())},
    {"freeze", at(1, freezeSound()), at(16, frozen())},
    {"die", at(1, sound("464")), at(2, soundOfSkin({"471", "472", "473", "474", "bookworm2"}), sound("465")),
            at(12, sound("466")), at(27, say("worms", 3), when(skinIs(kFuzzy), say("worms", 6)), say("worms", 8)),
            label(28, "die3"), at(30, when(isLastBattle, waitAt("die3"))),
            at(31, when(isLastBattle, endTheStory)), at(32, randomDelay(20)), at(57, dropItems()), at(92, dead())},
    {"flee", at(31, flee())},
}};

// Both lists go by skin, starting at 1, so "fuzzy" and "gold" belong to kFuzzy. A new worm needs
// an entry in each, and in the soundOfSkin lists above.
const FoeLook kWormLook{"Worm", {
    .rig = "foes/worm",
    .species = {"putrid", "fuzzy", "cutie", "scaly", "book"},
    .palettes = {"bio", "gold", "pink", "water", "bone"},
    .rollVariants = rollMouth,
}};

}  // namespace
}  // namespace vm::family
