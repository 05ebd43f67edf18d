// The rafflesia of the fourth old game and its flower bed: a giant bloom that grows new flowers into every gap, heals
// itself twice on its way down and turns its thorns on the whole row once it is hurt. Its four flowers each keep a
// school of their own: the yellow one thunder and stun, the red one thorns and a last poisoned lunge, the blue one
// water and ice, the white one healing.
#include "battle/background_ids.h"
#include "foes/boss/boss.h"
#include "foes/retro/retro.h"
#include "shell/constants.h"
#include "text/text.h"

namespace vm::family {
namespace {

// These numbers are the flowers' skins and follow the order of species in kFlowerLook, counted
// from one, so the two must change together.
constexpr int kRed = 1, kWhite = 2, kYellow = 3, kBlue = 4;

struct Rafflesia {
    int healSteps = 0;  // used or lost, one below 60 % and one below 30 %
};

// True for each new flower. blueTurn reads and clears it in one step, so any later rain comes from
// the roll.
struct BlueFlower {
    bool openingRainDue = true;
};

// Raised by whiteCounter as the healing clip starts and cleared by whiteHeal when that clip lands,
// so it redirects one heal.
struct WhiteFlower {
    bool counterSpell = false;  // the next heal is for itself
};

// Carries redTurn's decision into the "flee" clip, where lungeDue reads it at frame 39.
struct RedFlower {
    bool lunging = false;  // its "flee" turns into the last lunge
};

// ---- The rafflesia's turn

const std::vector<std::string_view> kFlowers{"ClassicFlowerBlue", "ClassicFlowerRed", "ClassicFlowerWhite",
                                             "ClassicFlowerYellow"};

// A new flower in the first gap, and in the other catalogue a wasp before it. Newcomers wait for the next round.
void spawnFlower(Foe& foe) {
    if (Options::altFoes) foe.spawnFoe({"ClassicWaspBlack", "ClassicWaspRed"}, foe.level);
    foe.spawnFoe(kFlowers, foe.level);
}

// Talks, chooses, fills the gaps, then starts the clip of the chosen move; the move itself runs
// when the clip reaches its ownerMove frame.
void rafflesiaTurn(Foe& foe) {
    if (!retro::startTurn(foe)) return;
    if (below(foe, 90)) Text::speech(Text::qtx4[6]);
    if (below(foe, 70)) Text::speech(Text::qtx4[7]);

    // The pool shifts with health: 0 to 3 at first, 1 to 6 below 70 %, 2 to 7 below 40 %. Each
    // test overwrites the roll before it, so the lowest threshold must come last.
    int choice = randomInt(4);
    if (below(foe, 70)) choice = 1 + randomInt(6);
    if (below(foe, 40)) choice = 2 + randomInt(6);
    // Runs 0, 1, 2, and at 2 neither test below can pass. One turn moves it one step, so a fall
    // from 70 % straight to 20 % still leads to two heals, on two turns.
    int& healSteps = foe.state<Rafflesia>().healSteps;
    if ((healSteps == 0 && below(foe, 60)) || (healSteps == 1 && below(foe, 30))) {
        if (foe.has(Status::BERSERK)) {
            // Berserk forfeits the heal instead of postponing it: the step counts as spent.
            ++healSteps;
        } else {
            choice = 8;
        }
    }
    if (foe.has(Status::BERSERK)) choice = 7;

    if (Battle::foeCount() < 5) {
        spawnFlower(foe);
        if (below(foe, 50)) spawnFlower(foe);
    }

    // Entries 2 and 7 are both magic1, so below 40 % it comes up twice in six, and berserk forces
    // it through 7. Entry 8, the heal, lies beyond every roll.
    static constexpr Action kChoices[] = {"attack1", "special2", "magic1", "special1", "attack2",
                                          "special4", "special5", "magic1", "special3"};
    if (choice == 0 || choice == 4) foe.graphic->setXY();
    foe.animate(kChoices[choice]);
    if (choice == 8) ++healSteps;
}

// The odds hang on health, so they are set here at each blow and not by a counterChance in the
// record: one in four, and certain below 15 %.
void rafflesiaWound(Foe& foe) {
    if (Options::counterAttacks) foe.readyCounterAttack(below(foe, 15) ? 1 : 0.25);
}

// Neither answer has to be aimed at whoever struck: special1 picks the strongest hero itself and
// special5 falls on the whole row.
void rafflesiaCounter(Foe& foe) {
    if (foe.dead) return;
    foe.animate(chance(0.66) ? "special1" : "special5");
}

// ---- The rafflesia's moves

// The razor leaf goes to the strongest hero. When every standing hero is loved that pick finds nobody, and the leaf
// would fall on the first of the row, fallen or not: it goes to a hero who stands instead.
void razorLeafAtStrongest(Foe& foe) {
    Ptr<Player> strongest = FoeAI::targetStrongestPlayer();
    if (!strongest) strongest = Battle::randomPlayer();
    Battle::action.target = strongest;
    foe.castSpell("ClassicRazorLeaf");
}

// At 51 % the spikes go to one hero, at exactly 50 % already to the whole row. The reach must be
// set before castSpell, which is handed only the spell's name.
void plantSpikes(Foe& foe) {
    if (foe.getHpPercent() > 50) return foe.castSpell("ClassicPlantSpikes");
    Battle::action.reach = TargetKind::ALL_ENEMY;
    foe.castSpell("ClassicPlantSpikes2");
}

// Heals itself twice and dispels its ills between, then spurs on every standing foe of its side.
void bloomAgain(Foe& foe) {
    // With a maxHP of 3000 and a hit2HP of 6 this heal is 3000 / 15 = 200 and the second 3000 * 6
    // / 300 = 60, each before its randomness.
    foe.getHeal({.damage = foe.maxHP / 15.0, .randomness = 10});
    foe.dispelBadBuffs();
    foe.dispelBadStatus();
    foe.getHeal({.damage = foe.maxHP * foe.hit2HP / 300.0, .randomness = 20});
    // Walks a copy of the list, so a change to Battle::foes during the loop cannot upset it.
    for (Foe* ally : std::vector(Battle::foes)) {
        if (ally->dead || ally->gone) continue;
        ally->buff(Stats::ATTACK, 25, true);
        ally->buff(Stats::MAGIC_ATTACK, 25, true);
        Skills::giveStatus(*ally, Status::REGEN, 2);
    }
}

// A wilting breath over the row: their strength halved and a doom upon each.
void wither(Foe& foe) {
    sendToAll({.type = Stats::MAGIC_ATTACK, .statusEffect = Status::DOOM, .statusChance = 100,
               .statusDegree = foe.isHard ? 3 : 5, .buffEffect = Stats::ATTACK, .buffChance = 100, .buffDegree = -50,
               .statusOnly = true});
}

// This is attack1. attack2 is the same blow at 60, but its clip strikes at frames 28, 34 and 40,
// which makes 180 when all three land.
const Strike kSap = strike(70).element(Element::BIO, 25).status(Status::TIRED, 3, hard(0, 100));

// ---- The flowers' turns

void yellowTurn(Foe& foe) {
    if (!retro::startTurn(foe)) return;
    int choice = randomInt(4);
    // A charged flower goes on to special1, which the roll of 0 to 3 cannot reach. Syphon and
    // berserk are tested afterwards and win: the flower then uses magic1 and its charge is not
    // spent.
    if (foe.has(Status::CHARGE)) choice = 4;
    if (foe.has(Status::SYPHON) || foe.has(Status::BERSERK)) choice = 1;
    static constexpr Action kChoices[] = {"charge", "magic1", "magic3", "special3", "special1"};
    foe.animate(kChoices[choice]);
}

void redTurn(Foe& foe) {
    if (!retro::startTurn(foe)) return;
    int choice = randomInt(3);
    // This overrules the roll. Otherwise the thorns come one time in three and magic1 two times.
    if (below(foe, 33) || keptToBlows(foe)) choice = 3;
    if (choice == 0) {
        foe.graphic->setXY();
        return foe.animate("special4");
    }
    if (choice < 3) return foe.animate("magic1");
    // The flag must be up before "flee" starts. At frame 39 that clip asks lungeDue and goes over
    // to attack1, which ends in dead(); without the flag the flower would simply leave the battle.
    foe.state<RedFlower>().lunging = true;
    foe.animate("flee");
}

void blueTurn(Foe& foe) {
    if (!retro::startTurn(foe)) return;
    int choice = randomInt(5);
    // The flag is cleared even if the next line overrules the choice, so a flower kept to blows on
    // its first turn loses its opening rain. A turn refused by startTurn leaves the rain due.
    if (std::exchange(foe.state<BlueFlower>().openingRainDue, false)) choice = 4;
    if (keptToBlows(foe)) choice = 1;
    static constexpr Action kChoices[] = {"special2", "magic1", "magic4", "magic4", "magic2"};
    foe.animate(kChoices[choice]);
}

// The flower has no blow to fall back on, so when syphoned it plays "evade", a clip without a
// move. Otherwise gaia comes two times in five and the heal three.
void whiteTurn(Foe& foe) {
    if (!retro::startTurn(foe)) return;
    const int choice = randomInt(5);
    if (foe.has(Status::SYPHON)) return foe.animate("evade");
    foe.animate(choice < 2 ? "magic1" : "magic5");
}

// ---- The flowers' moves

void gaia(Foe& foe) {
    if (below(foe, 50)) {
        Battle::action.reach = TargetKind::ALL_ENEMY;
        return foe.castSpell("GaiaBlossom");
    }
    foe.castSpell("GaiaBloom");
}

// The roll gives 0 or 1, and 1 or 2 once the flower itself is below half health: a healthy one
// picks Renew or Remedy, a hurt one Remedy or the megalixir for its whole side.
void whiteHeal(Foe& foe) {
    int choice = randomInt(2);
    if (below(foe, 50)) ++choice;
    // A heal that answers a blow ignores the roll. Clearing the flag here keeps the next ordinary
    // heal from going to the flower as well.
    if (std::exchange(foe.state<WhiteFlower>().counterSpell, false)) {
        Battle::action.target = &foe;
        return foe.castSpell("Renew");
    }
    if (choice == 2) {
        Battle::action.reach = TargetKind::ALL_ALLY;
        return foe.castSpell("ClassicMegalixir");
    }
    Battle::action.target = Battle::mostDamagedFoe();
    foe.castSpell(choice == 0 ? "Renew" : "Remedy");
}

// Each standing foe is healed by its own numbers: maxHP 2600 with hit2HP 6 gives 2600 * 6 / 260 =
// 60, maxHP 260 with hit2HP 40 gives 40, before randomness. Regeneration follows once all are
// healed.
void megalixir(Foe&) {
    for (Foe* foe : std::vector(Battle::foes)) {
        if (!foe->dead && !foe->gone) foe->getHeal({.damage = foe->maxHP * foe->hit2HP / 260.0, .randomness = 20});
    }
    for (Foe* foe : std::vector(Battle::foes)) {
        if (!foe->dead && !foe->gone) Skills::giveStatus(*foe, Status::REGEN, 3);
    }
}

// The flag goes up before the clip, since whiteHeal looks at it when magic5 reaches frame 42. A
// dead or syphoned flower returns first and leaves no flag behind for a later heal.
void whiteCounter(Foe& foe) {
    if (foe.dead || foe.has(Status::SYPHON)) return;
    foe.state<WhiteFlower>().counterSpell = true;
    foe.animate("magic5");
}

void redCounter(Foe& foe) {
    if (foe.dead || foe.has(Status::SYPHON)) return;
    foe.animate("special4");
}

// The charge clip calls this by the name "charge1", not by its own. yellowTurn answers the status
// with thunderclap.
void chargeUp(Foe& foe) { Skills::giveStatus(foe, Status::CHARGE, 2); }

void thunderclap(Foe& foe) {
    // Left standing, the charge would make yellowTurn choose special1 again.
    foe.status[Status::CHARGE] = 0;
    magic(70).element(Element::THUNDER, 100).status(Status::STUN, 1, hard(15, 30)).on(TargetKind::ALL_ENEMY)(foe);
}

void pollenCloud(Foe& foe) {
    sendToAll({.type = Stats::MAGIC_ATTACK, .statusEffect = Status::STUN, .statusChance = foe.isHard ? 66 : 33,
               .statusDegree = 1, .buffEffect = Stats::ACCURACY, .buffChance = 100, .buffDegree = -15,
               .accuracy = 150, .statusOnly = true});
}

void drizzle(Foe&) {
    sendToAll({.type = Stats::MAGIC_ATTACK, .statusEffect = Status::WET, .statusChance = 100, .statusDegree = 3,
               .buffEffect = Stats::EVADE, .buffChance = 100, .buffDegree = -15, .accuracy = 150, .statusOnly = true});
}

void blueFlowerHall(Foe&) { retro::bringBackground(Flags::THREE_PLAYER_RUSH, Backgrounds::QTX4_RAFFLESIA); }

// ---- Records

const FoeFamily kRafflesias{retro::commonRecord({}), {
    {.name = "ClassicRafflesia", .graphicType = "ClassicRafflesiaMC", .graphicScale = 88, .skins = 1, .icon = 1186,
     .catchRate = Catching::RAFFLESIA_RATE, .boxSize = 3,
     .stats = {.HP = 2856, .attack = 4, .magicAttack = 4, .defence = 4, .magicDefence = 4, .accuracy = 4.3,
               .evade = 3.8},
     .hit2HP = 6,
     .elements = {.fire = 1.8, .ice = 1.5, .wind = 1.5, .water = -0.5, .bio = -0.5},
     .statuses = {.stun = 0, .freeze = 0, .syphon = 0, .dispel = 0.5, .death = 0},
     .buffs = {.attack = 1.5, .magicAttack = 1.5, .defence = 1.5, .magicDefence = 1.5, .accuracy = 1.5,
               .evade = 1.5, .HP = Constants::HP_RESISTANCE_HIGH},
     .extraResistance = {.elements = {.ice = 1},
                         .statuses = {.curse = 0.5, .wet = 0.5, .weak = 0.5},
                         .buffs = {.magicAttack = 1.8, .magicDefence = 1.8}},
     .rewards = {.EXP = 400, .AP = 31, .SP = 31, .gold = 440},
     .drops = {{Items::flower, 100}, {Items::flower, 100}, {Items::flower, 100}, {Items::flower, 100},
               {Items::starfragment, 100}},
     .takeTurn = rafflesiaTurn,
     .counter = rafflesiaCounter,
     .onHit = rafflesiaWound,
     .moves = {{"attack1", kSap},
               {"attack2", strike(60).element(Element::BIO, 25).status(Status::TIRED, 3, hard(0, 100))},
               {"special1", razorLeafAtStrongest},
               {"razorleaf", strike(210).split(2).element(Element::BIO, 25).accuracy(85)},
               {"special2", wither},
               {"special3", bloomAgain},
               {"special4", magic(60).element(Element::BIO, 100).debuff(Stats::HP, hard(-20, -30), 100)
                                .status(Status::POISON, 6, 100).on(TargetKind::ALL_ENEMY)},
               {"special5", strike(110).split(3).on(TargetKind::ALL_ENEMY)},
               {"magic1", plantSpikes},
               {"plantspikes", strike(210).split(3).element(Element::BIO, 25)},
               {"plantspikes2", strike(140).split(3).element(Element::BIO, 25).on(TargetKind::ALL_ENEMY)},
               {"spawnFlower", spawnFlower}}},
}};

// A species' own entry stands in place of the one here: the white flower counters at 0.5 instead
// of 0.25, the red one has syphon at 1 instead of 0.5.
const FoeRecord kFlower = retro::commonRecord({
    .graphicType = "ClassicFlowerMC", .graphicScale = 75, .catchRate = Catching::UNCATCHABLE, .boxSize = 2,
    .stats = {.attack = 4, .magicAttack = 4, .defence = 4, .magicDefence = 4, .accuracy = 4, .evade = 4},
    .hit2HP = 40,
    .elements = {.fire = 1.5, .ice = 1.5, .wind = 1.5, .water = -0.5, .bio = 1.5},
    .statuses = {.syphon = 0.5},
    .buffs = {.attack = 1.3, .magicAttack = 1.3, .defence = 1.3, .magicDefence = 1.3, .accuracy = 1.3, .evade = 1.3},
    .rewards = {.EXP = 12, .AP = 2, .SP = 2, .gold = 2},
    .counterChance = 0.25,
});

// The extra resistance of the three that ice can harm; the blue one has its own.
const Resistances kHardierFlower{.elements = {.ice = 1},
                                 .statuses = {.stun = 0.3, .freeze = 0.3, .wet = 0.5, .death = 0.5}};

// All four share the clips of kFlowerClips, so one clip name means another move for each: magic1
// is a bulb for yellow and blue, vines or spikes for red, gaia for white. The species names must
// agree with kFlowers, from which spawnFlower draws.
const FoeFamily kFlowerBed{kFlower, {
    {.name = "ClassicFlowerYellow", .skins = kYellow, .icon = 1184,
     .stats = {.HP = 168},
     .elements = {.thunder = -1},
     .extraResistance = kHardierFlower,
     .drops = {{Items::root, 75}, {Items::amber, 35}, {Items::herb, 30}, {Items::cloudberries, 10}, {Items::topaz, 5}},
     .takeTurn = yellowTurn,
     .counter = retro::counter("magic3", true),
     .moves = {{"charge1", chargeUp},
               {"special1", thunderclap},
               {"special3", pollenCloud},
               {"magic1", cast("ClassicBulbBlast")},
               {"bulb", strike(70).element(Element::THUNDER, 25).status(Status::STAGGER, 2, hard(50, 100))},
               {"magic3", cast("Thunderbolt")}}},

    {.name = "ClassicFlowerRed", .skins = kRed, .icon = 1183,
     .stats = {.HP = 159},
     .elements = {.bio = -0.5},
     .statuses = {.poison = 0, .syphon = 1},
     .extraResistance = kHardierFlower,
     .drops = {{Items::root, 75}, {Items::cactus, 75}, {Items::herb, 30}, {Items::raspberries, 25}, {Items::spike, 10}},
     .takeTurn = redTurn,
     .counter = redCounter,
     .moves = {{"attack1", strike(90).element(Element::BIO, 25).status(Status::POISON, 3, hard(50, 150))},
               {"special4", strike(33).split(3).on(TargetKind::ALL_ENEMY)},
               {"magic1", castAny({"ClassicVines", "ClassicPlantSpikes"})},
               {"vines", strike(60).element(Element::BIO, 25)},
               {"plantspikes", strike(110).split(3).element(Element::BIO, 25)}}},

    {.name = "ClassicFlowerBlue", .skins = kBlue, .icon = 1185,
     .stats = {.HP = 167},
     .elements = {.fire = 1, .thunder = 1.8, .ice = -1, .water = -1},
     .statuses = {.freeze = 0, .poison = 0},
     .extraResistance = {.elements = {.fire = 0}, .statuses = {.stun = 0.3, .wet = 0.5, .death = 0.5}},
     .drops = {{Items::flower, 75}, {Items::ice, 50}, {Items::herb, 30}, {Items::blueberries, 15}, {Items::sapphire, 5}},
     .afterInit = blueFlowerHall,
     .takeTurn = blueTurn,
     .counter = retro::counter("magic1", true),
     .moves = {{"special2", drizzle},
               {"magic1", cast("ClassicBulbSplash")},
               {"bulb", strike(60).element(Element::WATER, 50).status(Status::WET, 3, 100)
                            .debuff(Stats::EVADE, -25, hard(50, 100))},
               {"magic2", cast("Rain")},
               {"magic4", cast("Iceshard")}}},

    {.name = "ClassicFlowerWhite", .skins = kWhite, .icon = 1182,
     .stats = {.HP = 143},
     .elements = {.holy = -1, .dark = 1.8},
     .extraResistance = kHardierFlower,
     .drops = {{Items::flower, 75}, {Items::butterflywing, 50}, {Items::herb, 30}, {Items::garlic, 30},
               {Items::moonpearl, 5}},
     .takeTurn = whiteTurn,
     .counter = whiteCounter,
     .counterChance = 0.5,
     .moves = {{"magic1", gaia}, {"magic5", whiteHeal}, {"megalixir", megalixir}}},
}};

// ---- Clips

Step line(int number) { return foeOnly(say("qtx4", number)); }

// Asked whenever a flower of any colour plays "flee". A clip without a foe as its owner answers
// false and so leaves. The exchange makes one decision good for one lunge.
bool lungeDue(TargetMC& clip) {
    const Ptr<Foe> flower = clip.self ? clip.self->asFoe() : nullptr;
    return flower && std::exchange(flower->state<RedFlower>().lunging, false);
}

// A move takes effect at each ownerMove frame, so those frames set the number of hits. special5
// has two extraBlow frames and a plain one: three blows with the multi-hit option, one without.
// When summoned, magic1 and special5 play effectOf instead of the move.
const ClipFamily kRafflesiaClips{"ClassicRafflesiaMC", {
    {"attack1", at(13, approach(10, 12)), at(22, swapLayer()), at(28, ownerMove()), at(41, goHome(24)),
                at(43, resetLayer()), at(66, k())},
    {"attack2", at(10, approach(10, 12)), at(14, swapLayer()), each({28, 34, 40}, ownerMove()), at(42, line(9)),
                at(56, goHome(24)), at(61, resetLayer()), at(81, k())},
    {"magic1", each({3, 33}, shake("small")), at(35, either(isSummon(), effectOf("ClassicRafflesia", 2), ownerMove())),
               at(38, line(10)), at(46, k())},
    {"special1", at(33, ownerMove()), at(46, k())},
    {"special2", at(25, ownerMove()), at(32, line(8)), at(42, k())},
    {"special3", at(56, line(12)), at(58, ownerMove())},
    {"special4", at(31, ownerMove()), at(35, line(8)), at(42, k())},
    {"special5", at(26, shake("small")),
                 each({48, 51}, retro::extraBlow(either(isSummon(), effectOf("ClassicRafflesia"), ownerMove()))),
                 at(54, either(isSummon(), effectOf("ClassicRafflesia"), ownerMove())), at(59, k())},

    {"intro", label(1, "null"), label(40, "intro2"),
              at(48, summonOnly(hidePlayers(), [](TargetMC& clip) { clip.y += 40; })), at(84, retro::summonLine()),
              at(136, line(5)), at(143, k())},
    {"stand", at(1, stand()), at(41, ks())},
    {"hit1", at(19, k())},
    {"hit2", at(15, line(11)), at(26, k())},
    {"evade", at(19, k())},
    {"heal", at(31, k())},
    {"die", at(1, shake("big")), at(2, dropItems()), at(39, shake("big")),
            at(93, [](TargetMC&) { Battle::extremeMedal(); }), at(100, line(13)), at(102, dead())},
    {"flee", at(63, showPlayers()), at(76, flee())},
}};

// The random delay keeps flowers that arrive together out of step, and intro2 stands just behind
// it at 31. attack1 is the red flower's lunge and ends in dead(), so it cannot serve another
// flower as an ordinary attack.
const ClipFamily kFlowerClips{"ClassicFlowerMC", {
    {"magic1", at(24, ownerMove()), at(48, k())},
    {"magic2", at(38, ownerMove()), at(51, k())},
    {"magic3", at(39, ownerMove()), at(46, k())},
    {"magic4", at(37, ownerMove()), at(51, k())},
    {"magic5", at(42, ownerMove()), at(51, k())},
    {"special1", at(28, ownerMove()), at(64, k())},
    {"special2", at(58, ownerMove()), at(68, k())},
    {"special3", at(48, ownerMove()), at(56, line(2)), at(64, k())},
    {"special4", each({45, 48}, retro::extraBlow(ownerMove())), at(51, ownerMove()), at(54, line(1)), at(57, k())},
    {"charge", at(34, ownerMove("charge1")), at(37, line(3)), at(46, k())},
    {"attack1", at(1, approach(-100, 1), swapLayer()), at(5, shake("small")), at(7, ownerMove()), at(16, line(1)),
                at(48, goHome(1), resetLayer()), at(50, dead())},

    {"intro", label(1, "null"), at(1, randomDelay(30)), label(31, "intro2"), at(72, line(0)), at(79, k())},
    {"stand", at(1, stand()), at(41, ks())},
    {"hit1", at(1, sound("flowerhit1")), at(19, k())},
    {"hit2", at(1, sound("flowerhit2")), at(26, k())},
    {"heal", at(1, sound("cheal")), at(28, k())},
    {"freeze", at(1, freezeSound()), at(15, frozen())},
    {"evade", at(19, k())},
    {"die", at(1, sound("flowerhit2")), at(2, dropItems()), at(34, line(4)), at(60, dead())},
    {"flee", at(39, either(lungeDue, animate("attack1"), flee()))},
}};

// ---- Looks

const FoeLook kRafflesiaLook{"ClassicRafflesiaMC", {.rig = "foes/rafflesia"}};

const FoeLook kFlowerLook{"ClassicFlowerMC", {
    .rig = "foes/flower",
    .species = {"red", "white", "yellow", "blue"},
}};

}  // namespace
}  // namespace vm::family
