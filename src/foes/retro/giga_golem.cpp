// The giga golem of the second old game and the shell-backed eaters that serve it. The golem turns from frost to
// magma and back each time it casts: frozen, it brings down snow and calls an eater; molten, it rains fire. Its
// hide and its guard change with it. The eaters bite, shake the ground, harden their shells and breathe their element.
#include "battle/background_ids.h"
#include "foes/boss/boss.h"
#include "foes/retro/retro.h"
#include "text/text.h"

namespace vm::family {
namespace {

// Sets up a golem that swaps between two looks and two eaters that share one figure. Turns and
// counters only choose a clip; the clip's frames then call the moves, which read the foe's state
// at that moment. The golem's skin is the state that matters most: skinChange flips it,
// setResistance derives hide and guard from it, and golemSpell picks the spell by it. In the
// magic1 clip the flip therefore has to come before the spell. The eaters keep no state of their
// own here, and their breaths rely on the clips to pass the right step.
constexpr int kMagma = 2, kFrost = 3;

// ---- The golem's two looks

struct GigaGolem {
    // Counts turns taken since the last spell chosen by golemTurn. A spell cast as a counter does
    // not reset it.
    int turnsSinceSpell = 0;
    int blood = 80;  // the health mark below which the next blow readies its answer
};

// Writes the hide of the look it wears, then shifts its guard between body and mind; the shift multiplies what the
// guard is now, so that the first one, before the golem is levelled, sets its starting guard.
void setResistance(Foe& golem) {
    // Call this once for each change of look. The two guard factors undo each other, 0.8 times
    // 1.25 being 1: the record's defence 5 and magic defence 4 become 4 and 5 in frost, 5 and 4 in
    // magma, then 4 and 5 again. A second call for the same look would multiply once more and the
    // guard would drift.
    const bool frost = golem.skin == kFrost;
    const bool extra = Options::extraFoeResistance;
    auto& hide = golem.elementalResistance;
    // These are plain assignments, unlike the guard below, so nothing of the former look remains.
    // With extra resistance on, a weakness of 2 eases to 1.8, one of 1.5 to earth or water goes
    // down to 1, and bomb falls from 1.3 to 0.5 in both looks.
    hide[Element::FIRE] = frost ? (extra ? 1.8 : 2) : 0.5;
    hide[Element::THUNDER] = 0.5;
    hide[Element::ICE] = frost ? 0.5 : (extra ? 1.8 : 2);
    hide[Element::EARTH] = frost ? (extra ? 1 : 1.5) : 1;
    hide[Element::WIND] = 0.5;
    hide[Element::WATER] = frost ? 0.5 : (extra ? 1 : 1.5);
    hide[Element::BIO] = 0.5;
    hide[Element::BOMB] = extra ? 0.5 : 1.3;
    hide[Element::HOLY] = frost ? 1 : 1.5;
    hide[Element::DARK] = frost ? 1.5 : 1;
    golem.defence *= frost ? 0.8 : 1.25;
    golem.magicDefence *= frost ? 1.25 : 0.8;
    // Comes after the last write to the hide, so that it works from the new values.
    golem.recalculateElementalResistance();
}

// The new skin is stored before setResistance runs, because that function reads golem.skin to know
// which look to write. The figure is redrawn only if there is one; the hide and guard change
// either way.
void skinChange(Foe& golem) {
    const int next = golem.skin == kMagma ? kFrost : kMagma;
    golem.skin = next;
    if (golem.graphic) golem.graphic->setLook(&FigureState::skin, next);
    setResistance(golem);
}

// ---- Turns

void golemTurn(Foe& foe) {
    // Without ailments the golem gives two blows and then a spell. The count goes from 0 to 1 to 2
    // over two turns, and on the third 2 > 1 forces roll 2. A turn that startTurn refuses is not
    // counted.
    if (!retro::startTurn(foe)) return;
    int& turnsSinceSpell = foe.state<GigaGolem>().turnsSinceSpell;
    int roll = randomInt(2);
    if (turnsSinceSpell > 1) roll = 2;
    // Both ailments are tested after the forced spell and replace it with a blow. The count still
    // rises meanwhile, so the golem casts on its first free turn once it stands above 1.
    if (foe.has(Status::SYPHON)) roll = randomInt(2);
    if (foe.has(Status::BERSERK)) roll = randomInt(2);
    static constexpr Action kMoves[] = {"attack1", "attack2", "magic1"};
    foe.animate(kMoves[roll]);
    // Set to -1 so that the increment below brings it to 0, which makes the next two turns blows
    // again.
    if (roll == 2) turnsSinceSpell = -1;
    ++turnsSinceSpell;
}

// The extra 0.15 chance comes on top of the even roll, so the breath has 0.15 + 0.85 × 0.25, about
// 36 in 100, and each other move about 21. Syphon takes the breath out of the roll; berserk is
// tested last, so it wins over syphon and leaves the plain bite.
Move eaterTurn(Action breath) {
    return [breath](Foe& foe) {
        if (!retro::startTurn(foe)) return;
        int roll = randomInt(4);
        if (chance(0.15)) roll = 3;
        if (foe.has(Status::SYPHON)) roll = randomInt(3);
        if (foe.has(Status::BERSERK)) roll = 0;
        const Action moves[] = {"attack1", "attack2", "special2", breath};
        foe.animate(moves[roll]);
    };
}

// ---- Moves

// Frozen, it snows and calls an eater; molten, it rains fire.
void golemSpell(Foe& golem) {
    // The look tested here is the new one, since magic1 runs skinChange at frame 19 and this at
    // frame 27. A golem that starts in frost thus opens with fire rain, and snow with its eater
    // comes at the second cast.
    if (golem.skin != kFrost) return golem.castSpell("ClassicFireRain");
    golem.castSpell("ClassicSnow");
    golem.spawnFoe({"ClassicEaterIce", "ClassicEaterFire"}, golem.level, 0, -1, true);
}

// Only step 2 carries the attack loss, 30 deep on a normal foe and 50 on a hard one; the other
// steps are damage alone. The debuffed strike is assigned back to rain, as the call's result is
// what holds the change.
void fireRain(Foe& golem, int step) {
    Strike rain = magic(160).split(5).element(Element::FIRE, 100).accuracy(200).on(TargetKind::ALL_ENEMY);
    if (step == 2) rain = rain.debuff(Stats::ATTACK, hard(-30, -50), hard(30, 100));
    rain(golem);
}

// Each hit spends at most one mark, however deep it cuts. A blow from full health to 30 percent
// passes 80, 60 and 40 at once but readies one answer and lowers the mark to 60; the next hits
// spend the rest in turn. With counterattacks switched off the mark stays where it is.
void golemOnHit(Foe& golem) {
    int& blood = golem.state<GigaGolem>().blood;
    if (!Options::counterAttacks || !below(golem, blood)) return;
    golem.readyCounterAttack(1);
    blood -= 20;
}

// The target is set before the clip starts, since the blow lands on a later frame. A syphoned
// golem still answers, but with a blow. Otherwise it plays magic1, so the answer also changes its
// look, hide and guard.
void golemCounter(Foe& golem) {
    if (golem.dead) return;
    FoeAI::targetLastAttackerOf(golem);
    golem.animate(golem.has(Status::SYPHON) ? anyOf({"attack1", "attack2"}) : "magic1");
}

// Its breath answers a blow, at the whole row as ever.
Move eaterCounter(Action breath) {
    return [breath](Foe& eater) {
        if (!eater.dead && !eater.has(Status::SYPHON)) eater.animate(breath);
    };
}

// The list is copied into a vector because the array behind an initializer_list is gone once the
// record is built, while the returned move is called much later.
Move shellUp(std::initializer_list<Stats> hardened, int degree) {
    return [hardened = std::vector(hardened), degree](Foe& eater) {
        // The quake goes out before the buffs, so the fire eater's own attack raise does not
        // strengthen this blow.
        strike(21).element(Element::EARTH, 50).on(TargetKind::ALL_ENEMY)(eater);
        for (const Stats stat : hardened) eater.buff(stat, degree, true);
    };
}

// Four parts when extra hits are on, a single one when they are off, as split is told. Step 2 is
// the part played in both cases, so it carries the debuff; the others trade that for an accuracy
// of 90.
void fireBreath(Foe& eater, int step) {
    Strike breath = magic(65).split(4, 1).element(Element::FIRE, 100).on(TargetKind::ALL_ENEMY);
    breath = step == 2 ? breath.debuff(Stats::MAGIC_DEFENCE, -30, hard(30, 100)) : breath.accuracy(90);
    breath(eater);
}

// Seven parts or one, with step 2 again present in both cases: it has the better accuracy and the
// higher freeze chance, where the others freeze at 20.
void iceBreath(Foe& eater, int step) {
    magic(45).split(7, 1).element(Element::ICE, 100).accuracy(step == 2 ? 120 : 90)
        .status(Status::FREEZE, 2, step == 2 ? hard(50, 100) : Amount(20)).on(TargetKind::ALL_ENEMY)(eater);
}

// ---- Records

const FoeRecord kStoneFolk = retro::commonRecord({
    .stats = {.attack = 4, .magicAttack = 4, .defence = 4, .magicDefence = 4},
    .statuses = {.burn = 0, .freeze = 0, .curse = 0, .stagger = 0, .wet = 0, .weight = 0, .weak = 0},
});

// The golem's entry lists no elements because setResistance writes all ten, at beforeInit and at
// each change of look; alter them there. Its starting skin must be one of the two looks that
// function knows. The move names here are the clip names too, save for those like skinChange that
// a clip or a spell calls for by name.
const FoeFamily kGolemWorks{kStoneFolk, {
    {.name = "ClassicGigaGolem", .graphicType = "ClassicGolemMC", .graphicScale = 93, .skins = kFrost, .icon = 1172,
     .catchRate = Catching::GIGA_GOLEM_RATE, .boxSize = 3,
     .stats = {.HP = 1476, .defence = 5, .magicDefence = 4, .accuracy = 4.4, .evade = 3.7},
     .hit2HP = 6,
     .statuses = {.stun = 0, .poison = 0, .syphon = 0.5, .dispel = 0.5, .death = 0},
     .buffs = {.all = 1.4},
     .extraResistance = {.buffs = {.all = 1.5}},
     .rewards = {.EXP = 220, .AP = 22, .SP = 22, .gold = 550},
     .drops = {{Items::gems, 100}, {Items::gems, 100}, {Items::gems, 100}, {Items::ruby, 100}, {Items::sapphire, 100}},
     .beforeInit = setResistance,
     .takeTurn = golemTurn,
     .counter = golemCounter,
     .onHit = golemOnHit,
     .moves = {{"attack1", strike(220).element(Element::FIRE, 30).debuff(Stats::MAGIC_DEFENCE, hard(-20, -40), 100)},
               {"attack2", strike(260).element(Element::ICE, 30).debuff(Stats::DEFENCE, hard(-20, -40), 100)},
               {"skinChange", skinChange},
               {"magic1", golemSpell},
               {"snow", magic(150).element(Element::ICE, 100).accuracy(200).status(Status::FREEZE, 3, hard(100, 500))
                            .on(TargetKind::ALL_ENEMY)},
               {"firerain", fireRain}}},

    {.name = "ClassicEaterFire", .graphicType = "ClassicTurtleMC", .graphicScale = 87, .skins = 3, .icon = 1171,
     .catchRate = Catching::EATER_RATE, .boxSize = 2,
     .stats = {.HP = 324, .accuracy = 4, .evade = 3.5},
     .hit2HP = 30,
     .elements = {.fire = 0.5, .thunder = 0.5, .ice = 1.5, .earth = 1.5, .wind = 0.5, .water = 1.5},
     .statuses = {.stun = 0.5, .death = 0.5},
     .buffs = {.all = 1.3},
     .extraResistance = {.elements = {.ice = 0.5}, .statuses = {.stun = 0.3, .syphon = 0.3, .dispel = 0.3,
                                                                .death = 0.3}},
     .rewards = {.EXP = 55, .AP = 9, .SP = 7, .gold = 60},
     .drops = {{Items::magma, 100}, {Items::magma, 50}, {Items::magma, 25}, {Items::ruby, 5}, {Items::scales, 5}},
     .afterInit = [](Foe&) { retro::bringBackground(Flags::TWO_PLAYER_RUSH, Backgrounds::QTX2_GOLEM); },
     .takeTurn = eaterTurn("special3"),
     .counter = eaterCounter("special3"),
     .counterChance = 0.2,
     .moves = {{"attack1", strike(75)},
               {"attack2", strike(43).split(2).element(Element::EARTH, 50).on(TargetKind::ALL_ENEMY)},
               {"special2", shellUp({Stats::DEFENCE, Stats::MAGIC_DEFENCE, Stats::ATTACK, Stats::MAGIC_ATTACK}, 30)},
               {"special3", fireBreath}}},

    {.name = "ClassicEaterIce", .graphicType = "ClassicTurtleMC", .graphicScale = 87, .skins = 2, .icon = 1170,
     .catchRate = Catching::EATER_RATE, .boxSize = 2,
     .stats = {.HP = 316, .accuracy = 4, .evade = 3.5},
     .hit2HP = 30,
     .elements = {.fire = 1.5, .thunder = 0.5, .ice = 0.5, .earth = 1.5, .wind = 0.5, .water = 0.5, .bomb = 1.5},
     .statuses = {.stun = 0.5, .death = 0.5},
     .buffs = {.all = 1.3},
     .extraResistance = {.elements = {.earth = 0.5}, .statuses = {.stun = 0.3, .syphon = 0.3, .dispel = 0.3,
                                                                  .death = 0.3}},
     .rewards = {.EXP = 55, .AP = 9, .SP = 7, .gold = 60},
     .drops = {{Items::water, 100}, {Items::water, 50}, {Items::water, 25}, {Items::sapphire, 5},
               {Items::moonpearl, 5}},
     .takeTurn = eaterTurn("special1"),
     .counter = eaterCounter("special1"),
     .counterChance = 0.2,
     .moves = {{"attack1", strike(80)},
               {"attack2", strike(43).split(2).element(Element::EARTH, 50).on(TargetKind::ALL_ENEMY)},
               {"special2", shellUp({Stats::DEFENCE, Stats::MAGIC_DEFENCE}, 70)},
               {"special1", iceBreath}}},
}};

// ---- Clips

Step line(int number) { return say("qtx2", number); }

const Step kMedal = [](TargetMC&) { Battle::extremeMedal(); };

// What the golem says as its stone gives, each line once.
const Step kCrumbling = [](TargetMC& clip) {
    if (!clip.self) return;
    for (const auto& [mark, number] : {std::pair{80, 4}, std::pair{60, 5}, std::pair{40, 6}}) {
        if (clip.self->getHpPercent() < mark) Text::speech(Text::qtx2[number]);
    }
};

const Step kStride = either(isSummon(), approach(-90, 13), approach(90, 13));

// A summoned golem wears either look, and shows it off with the blow of that look.
const Step kSummonedLook = [](TargetMC& clip) {
    // Has to run before the end of intro, where skinIs(kMagma) picks attack1, the fire blow, and
    // any other look gets attack2, the ice one.
    clip.setSkinEverywhere(randomInt(2) == 0 ? kMagma : kFrost);
};

// A summon hides the players in intro and shows them again in flee, so a new way out of the
// summon's clips must keep that pair whole.
const ClipFamily kGolemClips{"ClassicGolemMC", {
    {"attack1", at(6, kStride), at(15, swapLayer(true)),
                at(22, either(isSummon(), effectOf("ClassicGigaGolem"), ownerMove()), shake("small")),
                at(24, goHome(24)), at(29, foeOnly(kCrumbling)), at(33, resetLayer()), at(49, k())},
    {"attack2", at(6, kStride), at(15, swapLayer(true)),
                at(23, either(isSummon(), effectOf("ClassicGigaGolem", 2), ownerMove()), shake("big")),
                at(28, foeOnly(kCrumbling)), at(33, goHome(24)), at(43, resetLayer()), at(57, k())},
    {"magic1", at(19, ownerMove("skinChange")), at(27, ownerMove()), at(47, k())},

    {"intro", label(50, "intro2"), at(53, summonOnly(kSummonedLook, hidePlayers())), at(90, foeOnly(line(3))),
              at(110, retro::summonLine()),
              at(114, either(isSummon(), either(skinIs(kMagma), animate("attack1"), animate("attack2")), k()))},
    {"stand", at(1, stand()), at(42, ks())},
    {"hit1", at(25, k())},
    {"hit2", at(27, k())},
    {"evade", at(20, k())},
    {"die", at(2, dropItems()), at(15, shake("small")), at(16, foeOnly(line(7))), at(52, kMedal), at(58, dead())},
    {"flee", at(34, summonOnly(showPlayers())), at(38, flee())},
}};

// A summon's breaths before its last are not final; each of the eater's own is.
Step breath(std::string_view summon, int step, bool last = false) {
    // The step matters to the eater's own move alone, and last to the summon's effect alone, so a
    // change to one leaves the other side as it was.
    return either(isSummon(), last ? effectOf(summon) : partial(effectOf(summon)), ownerMove({}, step));
}

// The breath frames must add up to the split counts. Ice with extra hits has six first steps and
// the closing one at 58, seven in all; fire has 32, 40, 47 and 57, four in all. Without them each
// has one, at 46 or 47. Frame 46 of special1 appears twice on purpose, as the two conditions
// exclude each other.
const ClipFamily kTurtleClips{"ClassicTurtleMC", {
    {"attack1", at(6, approach(-5, 15)), at(9, foeOnly(line(1))), at(18, swapLayer(true)), at(21, ownerMove()),
                at(36, goHome(24)), at(40, resetLayer()), at(59, k())},
    {"attack2", at(22, shake("small")), at(23, retro::extraBlow(ownerMove())), at(39, shake("small")),
                at(40, ownerMove()), at(45, k())},
    {"special2", at(12, ownerMove()), at(13, shake("small")), at(38, k())},
    {"special1", at(17, summonOnTop()), each({33, 37, 41, 46, 50, 54}, when(multihits(), breath("ClassicEaterIce", 1))),
                 at(46, unless(multihits(), breath("ClassicEaterIce", 2, true))),
                 at(58, when(multihits(), breath("ClassicEaterIce", 2, true))), at(67, summonOnly(resetLayer())),
                 at(68, k())},
    {"special3", at(7, summonOnTop()), each({32, 40}, when(multihits(), breath("ClassicEaterFire", 1))),
                 at(43, foeOnly(line(2))),
                 at(47, either(multihits(), breath("ClassicEaterFire", 2), breath("ClassicEaterFire", 2, true))),
                 at(57, when(multihits(), breath("ClassicEaterFire", 1, true))), at(71, summonOnly(resetLayer())),
                 at(73, k())},

    {"intro", at(1, randomDelay(20)), label(21, "intro2"), at(23, summonOnly([](TargetMC& clip) { clip.x -= 60; })),
              at(31, summonOnly(hidePlayers())), at(51, foeOnly(line(0))), at(54, retro::summonLine()), at(58, k())},
    {"stand", at(1, stand()), at(45, ks())},
    {"hit1", at(1, sound("turtlehit")), at(26, k())},
    {"hit2", at(1, sound("turtlehit")), at(25, k())},
    {"evade", at(21, k())},
    {"die", at(1, sound("turtledie")), at(2, dropItems()), at(49, dead())},
    {"flee", at(12, shake("small")), at(14, summonOnly(showPlayers())), at(30, flee())},
}};

// ---- Looks

const FoeLook kGolemLook{"ClassicGolemMC", {
    .rig = "foes/retro_golem",
    .species = {"none", "magma", "frost"},
    .palettes = {"none", "lava", "ice"},
}};

// The first place answers to skin 1, which no eater wears, so it is filled with none; ice then
// falls on 2 and fire on 3, as in the records.
const FoeLook kTurtleLook{"ClassicTurtleMC", {
    .rig = "foes/retro_turtle",
    .species = {"none", "ice", "fire"},
    .palettes = {"none", "ice", "fire"},
}};

}  // namespace
}  // namespace vm::family
