// The pixel foes: a slime, a bat, a bush and an idol that have walked out of an old handheld game, in square pixels,
// three shades of one colour inside a dark outline, three looks a kind. They start their turns like any overworld foe
// and keep to three moves each; the idol has hardly any health and hides it behind enormous defences.
#include "foes/family.h"

namespace vm::family {
namespace {

constexpr Action kAttack1 = "attack1", kAttack2 = "attack2", kAttack3 = "attack3", kAttack4 = "attack4",
                 kAttack5 = "attack5";

// ---- Turns

// Whether a hero picked afresh, not the one aimed at, has had this defence lowered to 90 or below.
bool someHeroWorn(Stats stat) {
    const Ptr<Player> hero = Battle::randomPlayer();
    return hero && hero->buffs[stat] <= 90;
}

// The three clips by the roll of 0, 1 or 2; the second is what a syphoned or berserk pixel does.
struct PixelTurn {
    Action moves[3];
    bool scaredBySlimeGear = false;
    Stats wornDefence = Stats::NONE;  // a third move that is wasted on a worn hero turns into this one
    int insteadOfWasted = 0;
};

Move pixelTurn(PixelTurn turn) {
    return [turn](Foe& foe) {
        if (!foe.startTurn()) return;
        if (noTarget()) return foe.giveUp();
        if (turn.scaredBySlimeGear && foe.isScared(Foe::SLIMES)) return bolt(foe);
        int roll = randomInt(3);
        if (roll == 2 && turn.wornDefence != Stats::NONE && someHeroWorn(turn.wornDefence)) roll = turn.insteadOfWasted;
        if (keptToBlows(foe)) roll = 1;
        foe.animate(turn.moves[roll]);
    };
}

// ---- Moves

void idolBeforeInit(Foe& foe) {
    if (Flags::battleEvent == Flags::KILL_ROBOT_QUEST) addQuestDrop(foe, Items::battery);
}

// Half of all pixel bushes come on already smouldering.
void smoulderSometimes(Foe& foe) {
    if (chance(0.5)) foe.status[Status::BURN] = 1 + randomInt(4);
}

void shroudWhenHard(Foe& foe) {
    if (foe.isHard) foe.status[Status::SHROUD] = 5;
}

// One blow on the usual difficulties, another on the hard ones.
Move pickHard(Strike usual, Strike whenHard) {
    return [=](Foe& foe) { (foe.isHard ? whenHard : usual)(foe); };
}

// Three blows, each at whoever is nearest to hand; only the last can leave its mark.
Move scatterBlows(Strike blow) { return aimedAt(anyHero, blow); }

// ---- Records

const FoeRecord kPixel{
    .graphicType = "Pixels", .graphicScale = 80, .catchRate = Catching::PIXEL_RATE, .boxSize = 1,
    .stats = {.attack = 8, .magicAttack = 8, .defence = 4, .magicDefence = 4, .accuracy = 4},
    .buffs = {.attack = 1, .magicAttack = 1, .defence = 1, .magicDefence = 1, .accuracy = 1, .evade = 1},
    .counterChance = 0.5,
};

const BuffResistances kHardenedBuffs{
    .attack = 1.5, .magicAttack = 1.5, .defence = 1.5, .magicDefence = 1.5, .accuracy = 1.5, .evade = 1.5};

const FoeFamily kPixels{kPixel, {
    {.name = "PixelSlime", .skins = {1, 3}, .icon = 1146,
     .stats = {.HP = 256, .evade = 3}, .hit2HP = 33,
     .elements = {.fire = 1.5, .ice = 1.8, .water = -0.5, .bio = -0.5, .bomb = 1.5, .dark = 1.5},
     .statuses = {.stun = 0, .freeze = 0, .death = 2},
     .extraResistance = {.elements = {.earth = -0.5, .bomb = 1, .dark = 1}, .buffs = kHardenedBuffs},
     .rewards = {.EXP = 17, .AP = 1, .SP = 1, .gold = 12},
     .drops = {{Items::herb, 20}, {Items::root, 10}, {Items::turd, 10}, {Items::floppy, 10}},
     .takeTurn = pixelTurn({.moves = {kAttack1, kAttack2, kAttack3}, .scaredBySlimeGear = true}),
     .counter = retaliate(kAttack1),
     .moves = {{"attack1", magic(25).element(Element::BIO, 25).status(Status::POISON, 3, hard(20, 33)).accuracy(150)},
               {"attack2", strike(33).element(Element::EARTH, 25).status(Status::HEAVY, 3, hard(0, 25))},
               {"attack3", magic(29).element(Element::BIO, 100).status(Status::TIRED, 5, hard(50, 100)).accuracy(150)}}},

    {.name = "PixelBat", .skins = {4, 6}, .icon = 1147,
     .stats = {.HP = 264, .evade = 5}, .hit2HP = 33,
     .elements = {.earth = 0, .wind = 1.8, .holy = 1.8, .dark = -1},
     .statuses = {.stun = 1.5, .weak = 2, .death = 0},
     .extraResistance = {.elements = {.wind = -1, .bio = -1}, .buffs = kHardenedBuffs},
     .rewards = {.EXP = 21, .AP = 2, .SP = 2, .gold = 14},
     .drops = {{Items::leather, 15}, {Items::floppy, 10}, {Items::coffee, 5}, {Items::claw, 5}, {Items::spike, 5}},
     .afterInit = shroudWhenHard,
     .takeTurn = pixelTurn({.moves = {kAttack1, kAttack2, kAttack5}}),
     .counter = retaliate(kAttack2),
     .moves = {{"attack1", magic(30).element(Element::DARK, 50).status(Status::SHROUD, 3, hard(0, 66)).accuracy(150)},
               {"attack2", strike(37).element(Element::WIND, 50)},
               {"attack5", scatterBlows(strike(14).element(Element::DARK, 100).status(Status::BAD_LUCK, 3, hard(33, 66)))}}},

    {.name = "PixelBush", .skins = {7, 9}, .icon = 1145,
     .stats = {.HP = 295, .evade = 4.5}, .hit2HP = 40,
     .elements = {.fire = 1.8, .earth = 1.5, .wind = 1.5, .water = -0.5, .bio = 1.8},
     .statuses = {.burn = 2, .stagger = 2, .wet = 2, .death = 0},
     .extraResistance = {.elements = {.fire = -1, .earth = -0.5, .dark = 0.5}, .buffs = kHardenedBuffs},
     .rewards = {.EXP = 18, .AP = 2, .SP = 2, .gold = 12},
     .drops = {{Items::root, 20}, {Items::wood, 10}, {Items::herb, 10}, {Items::floppy, 10}},
     .afterInit = smoulderSometimes,
     .takeTurn = pixelTurn({.moves = {kAttack1, kAttack2, kAttack4}, .wornDefence = Stats::DEFENCE, .insteadOfWasted = 1}),
     .counter = retaliate(kAttack2),
     .moves = {{"attack1", magic(22).element(Element::FIRE, 50).status(Status::DRY, 3, hard(33, 66)).accuracy(150)},
               {"attack2", pickHard(strike(30).element(Element::FIRE, 50).status(Status::BURN, 3, 33),
                                   strike(30).element(Element::FIRE, 50).status(Status::SCORCHED, 3, 33))},
               {"attack4", magic(8).debuff(Stats::DEFENCE, hard(-20, -30), hard(33, 66)).accuracy(300)
                               .on(TargetKind::ALL_ENEMY)}}},

    {.name = "PixelIdol", .skins = {10, 12}, .icon = 1144,
     .stats = {.HP = 1.11, .defence = 999, .magicDefence = 999, .evade = 4.2}, .hit2HP = 40,
     .elements = {.fire = 1.8, .water = 1.5, .bio = 0.5},
     .statuses = {.stun = 0, .stagger = 2, .death = 0},
     .extraResistance = {.elements = {.thunder = -1, .water = 1, .bomb = -0.5}, .buffs = kHardenedBuffs},
     .rewards = {.EXP = 22, .AP = 2, .SP = 2, .gold = 16},
     .drops = {{Items::steel, 20}, {Items::shuriken, 25}, {Items::floppy, 10}, {Items::cpu, 2}},
     .beforeInit = idolBeforeInit,
     .takeTurn = pixelTurn({.moves = {kAttack3, kAttack5, kAttack4}, .wornDefence = Stats::MAGIC_DEFENCE,
                            .insteadOfWasted = 0}),
     .counter = retaliate(kAttack5),
     .moves = {{"attack3", magic(27).element(Element::THUNDER, 50).status(Status::CONFUSE, 2, hard(0, 66)).accuracy(150)},
               {"attack5", scatterBlows(strike(16).element(Element::BOMB, 100).status(Status::STAGGER, 1, hard(10, 33)))},
               {"attack4", magic(8).element(Element::THUNDER, 100).debuff(Stats::MAGIC_DEFENCE, hard(-20, -30), hard(33, 66))
                               .accuracy(300).on(TargetKind::ALL_ENEMY)}}},
}};

// ---- Clips

const Step kBlow = ownerOrSummon();

const ClipFamily kPixelClips{"Pixels", {
    {"attack1", at(12, kBlow), at(17, k())},
    {"attack2", at(22, kBlow), at(35, k())},
    {"attack3", at(21, kBlow), at(31, k())},
    {"attack4", at(23, kBlow), at(31, k())},
    // Three blows whatever the multi-hit option says; the first two are not the last.
    {"attack5", each({12, 20}, partial(kBlow)), at(28, kBlow), at(33, k())},

    {"intro", at(1, randomDelay(40)), label(40, "intro2"), at(82, k())},
    {"stand", at(1, stand()), at(67, ks())},
    {"hit1", at(1, sound("421")), at(21, k())},
    {"hit2", at(1, sound("422")), at(27, k())},
    {"evade", at(1, sound("423")), at(17, k())},
    {"heal", at(1, sound("425")), at(16, k())},
    {"freeze", at(1, freezeSound(), sound("420")), at(16, frozen())},
    {"die", at(1, sound("slimeDie"), sound("424")), at(12, randomDelay(20)), at(88, dropItems()), at(90, dead())},
    {"flee", at(31, flee())},
}};

// ---- Looks

const FoeLook kPixelLook{"Pixels", {
    .rig = "foes/pixel",
    .species = {"slime", "bat", "bush", "idol"},
    .palettes = {"acid", "violet", "fire", "thunder"},
    .skinsEach = 3,
}};

}  // namespace
}  // namespace vm::family
