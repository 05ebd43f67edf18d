// The hydras: heads of one beast that grow back unless they fall together, and a paper wyrm folded in their likeness.
// A heavy blow takes a head off, and the neck fights on.
#include "capture/foes.h"
#include "foes/family.h"
#include "shell/aspect_ratios.h"
#include "shell/constants.h"
#include "progress/medals.h"
#include "text/text.h"

namespace vm::family {
namespace {

// Each head's skin is followed by that of its bare neck.
constexpr int kZombie = 1, kMagma = 3, kIce = 5, kPaper = 7;

struct Head {
    int turnsShort = 0;  // spent with fewer foes standing than there have been heads
    // Goes one way: loseHead sets it and nothing here clears it. Regrowth spawns a new foe with a
    // Head of its own, while the neck stays a neck.
    bool headOff = false;
};

bool headOff(Foe& foe) {
    return foe.state<Head>().headOff;
}

// ---- Turns

Action zombieChoice(Foe& foe) {
    // The neck trades its tail lash for attack2, the triple bite.
    Action action = anyOf({headOff(foe) ? "attack2" : "attack3", "attack1", "magic2", "magic1"});
    // Below 33% HP a single bite turns into the triple one. For a neck, two of the four entries
    // then lead to attack2, so it comes up half the time.
    if ((foe.getHpPercent() < 33 && action == "attack1") || keptToBlows(foe)) action = "attack2";
    return noTarget() ? "magic2" : action;
}

// Each later line may overrule the earlier ones, so their order is a ranking: a missing target
// beats keptToBlows, which beats the second thoughts about smoke and flames.
Action magmaChoice(Foe& foe) {
    Action action = foe.getHpPercent() < 50 || headOff(foe)
                        ? anyOf({"magic1", "special1", "special2", "special3", "attack2"})
                        : anyOf({"attack3", "attack1", "magic1", "special1", "special2"});
    // special1 lowers accuracy, so it gives way to magic1 when the hero looked at is already down
    // to 95 or less. One hero stands for the whole party here.
    if (action == "special1" && anyHero()->buffs[Stats::ACCURACY] <= 95) action = "magic1";
    const bool flames = action == "special2" || action == "special3";
    // Flames are dropped more readily the less fire hurts. At a weakness of 1 that happens 0.66
    // times 2/3, or 44% of the time; at 3 or more it doesn't happen at all.
    if (flames && chance(0.66) && random01() > weaknessTo(Element::FIRE) / 3.0) action = "magic1";
    if (keptToBlows(foe)) action = "attack2";
    return noTarget() ? anyOf({"special1", "special2"}) : action;
}

// Whole lists replace one another, the last match winning, so a neck below half HP draws from the
// neck's list. Naming magic1 twice doubles its weight: 2 in 6 at first, 2 in 5 below half HP, 2 in
// 3 for a neck.
Action iceChoice(Foe& foe) {
    Action action = anyOf({"attack3", "attack1", "special4", "special5", "magic1", "magic1"});
    if (foe.getHpPercent() < 50) action = anyOf({"special4", "special5", "magic1", "magic1", "attack2"});
    if (headOff(foe)) action = anyOf({"magic1", "magic1", "attack2"});
    if (keptToBlows(foe)) action = "attack2";
    return noTarget() ? anyOf({"special4", "special5", "magic1", "magic1"}) : action;
}

// Each head keeps its own count and needs two short turns, not necessarily in a row. Say one of
// three falls: A counts 1, B counts 1, A reaches 2 and spawns. With three standing again B stays
// at 1, so after the next loss its first short turn is enough.
void regrow(Foe& foe, const std::array<int, 2>& remarks) {
    int& turnsShort = foe.state<Head>().turnsShort;
    // Battle::hydras is the most heads there have been, as kept by countHead, so it doesn't drop
    // when one falls.
    if (Battle::foeCount() < Battle::hydras) ++turnsShort;
    if (turnsShort < 2) return;
    // With altFoes the replacement comes from the magma and zombie pair, whichever of them is
    // calling. An ice head brings back its own kind in either case.
    if (Options::altFoes && !foe.is("HydraIce")) {
        foe.spawnFoe({"HydraMagma", "HydraZombie"}, foe.level);
    } else {
        foe.spawnFoe({foe.className()}, foe.level);
    }
    for (const int line : remarks) Text::speech(Text::hydra[line]);
    // Starting over means that this head needs two more short turns before it can spawn again.
    turnsShort = 0;
}

// The shared turn of the three real hydras. A turn that startTurn() refuses, or that is spent on
// "evade", returns before regrow and so doesn't count towards a new head.
Move turnOf(Action (*choose)(Foe&), std::array<int, 2> remarksOnRegrowth) {
    return [=](Foe& foe) {
        if (!foe.startTurn()) return;
        // hit3HP is the threshold for the hit that takes the head off, lowered here to 5. Necks
        // are left out because loseHead has put theirs out of reach at 9999, and this would bring
        // it back.
        if (foe.getHpPercent() < 33 && !headOff(foe)) foe.hit3HP = 5;  // by now it hangs by a thread
        if (noTarget() && foe.has(Status::SYPHON)) return foe.animate("evade");
        foe.animate(choose(foe));
        regrow(foe, remarksOnRegrowth);
    };
}

// No regrowth here, for the paper wyrm keeps no count of heads. The noTarget test comes last, so
// it overrides attack4 as well.
void paperTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    Action action = anyOf({"attack4", "magic1", "magic1", "special2", "special6"});
    if (keptToBlows(foe)) action = "attack4";
    if (noTarget()) action = foe.has(Status::SYPHON) ? "evade" : anyOf({"special2", "special6"});
    foe.animate(action);
}

// ---- Moves

Move lashTail(Element element = Element::NONE, int degree = 0) {
    // Much power at poor odds: 250 with an accuracy of 50, and DEATH at a chance of 100. The
    // zombie and magma heads use the defaults, without an element; the ice head passes its own.
    return strike(250).element(element, degree).status(Status::DEATH, 1, 100).accuracy(50);
}

Move fieryBite(double power) {
    return sequence({showEffect("EffectFire3"), strike(power).element(Element::FIRE, 20).status(Status::DRY, 2, hard(0, 66))});
}

Move frostyBite(double power) {
    return [power](Foe& foe) {
        // Attack2 bites three times, and this shows the ice once, on the final bite. fieryBite
        // shows its flames at every bite.
        if (Battle::finalHit) foe.graphic->makeMagic("EffectIce2");
        strike(power).element(Element::ICE, 30).status(Status::CHILL, 2, hard(33, 66))(foe);
    };
}

// The loss of accuracy is what magmaChoice checks for before it picks this move again. SHROUD has
// a chance of 0 unless the game is on hard.
void blowSmoke(Foe& foe) {
    sendToAll({.type = Stats::MAGIC_ATTACK, .damage = 20, .randomness = 20, .element = Element::DARK,
               .elementDegree = 100, .statusEffect = Status::SHROUD, .statusChance = foe.isHard ? 50 : 0,
               .statusDegree = 3, .buffEffect = Stats::ACCURACY, .buffChance = 100, .buffDegree = foe.isHard ? -25 : -15});
}

// Runs once for each icicle and picks a hero anew each time, so one volley can spread over the
// party.
void spitIcicle(Foe& foe) {
    // Once the last hero has fallen the icicles that are left go the way of the one before.
    if (const Ptr<Player> hero = Battle::extraRandomPlayer()) Battle::action.target = hero;
    // The clip throws four, at frames 45, 48, 51 and 54, so each carries a quarter of 220, which
    // is 55.
    strike(220.0 / 4).element(Element::ICE, 100).status(Status::FREEZE, 3, hard(25, 50))(foe);
}

// A neck with a target turns to holy spells. Without a target it falls through to the ice spells,
// where Vortex joins the list even if the game isn't on hard.
void iceSpell(Foe& foe) {
    if (headOff(foe) && !noTarget()) {
        foe.castSpell(anyOf({"HolySword", "Judgement"}));
        Text::speech(Text::hydra[9]);
    } else if (foe.isHard || noTarget()) {
        foe.castSpell(anyOf({"Icestorm", "Hurricane", "Vortex"}));
    } else {
        foe.castSpell(anyOf({"Icestorm", "Hurricane"}));
    }
}

// Death takes 60%. The other 40% is all FireSpin normally, and on hard it splits into 20% HellFire
// and 20% FireSpin.
void zombieCurse(Foe& foe) {
    foe.castSpell(chance(0.6) ? "Death" : foe.isHard && chance(0.5) ? "HellFire" : "FireSpin");
}

// Below half HP Screamer takes 33%, and the rest is shared evenly between the dark spells and
// sacrifice, 33.5% each. zombieChoice also falls back on this move when there is no target.
void zombieWail(Foe& foe) {
    if (foe.getHpPercent() < 50 && chance(0.33)) return foe.castSpell("Screamer");
    if (chance(0.5)) return foe.castSpell(anyOf({"DarkFlare", "AntiMatter"}));
    foe.castMultiSpell(Spells::sacrifice);
}

// paperSword is the fallback for every case: a roll that is neither 1 nor 2, a hero who already
// has SYPHON, or a party without enough buffs to be worth a dispel.
void paperSpell(Foe& foe) {
    const int spell = randomInt(3);
    if (spell == 1 && !anyHero()->has(Status::SYPHON)) return foe.castSpell("Syphon2");
    if (spell != 2 || !FoeAI::arePlayersBuffed(2300)) return foe.castMultiSpell(Spells::paperSword);
    Battle::action.skill = &Spells::dispel;
    // Both the current action and the spell itself are pointed at the whole enemy side, and this
    // has to happen before castSpell runs.
    Battle::action.reach = Spells::dispel.target = TargetKind::ALL_ENEMY;
    foe.castSpell("Dispel2");
}

// A neck is harder to hit, and has nothing left for the ground to trip.
void loseHead(Foe& foe, double nimbleness) {
    foe.elementalResistance[Element::EARTH] = 0;
    // Multiplies the present value, so a second call would compound it; the callers check headOff
    // first. The zombie goes from 4.4 to 6.6, the ice head from 4 to 8.
    foe.evade *= nimbleness;
    foe.state<Head>().headOff = true;
    // Out of reach of any ordinary blow, so a neck doesn't play "hit3" and lose its head again.
    foe.hit3HP = 9999;
}

void loseFleshHead(Foe& foe) {
    if (!headOff(foe)) loseHead(foe, 1.5);
}

// Beyond the common changes the ice neck gets new resistances of its own. Its fire weakness eases
// from 1.8 to 1.5, or to 1.3 with extraFoeResistance.
void loseCrystalHead(Foe& foe) {
    if (headOff(foe)) return;
    loseHead(foe, 2);
    foe.elementalResistance[Element::FIRE] = Options::extraFoeResistance ? 1.3 : 1.5;
    foe.elementalResistance[Element::HOLY] = -1;
    foe.elementalResistance[Element::DARK] = Options::extraFoeResistance ? 1.5 : 2;
    // Comes last, when EARTH from loseHead and the three values above are all in place.
    foe.recalculateElementalResistance();
}

// The choice is made when the counter happens, not when the record is built, so the same foe
// changes its answer once the head is gone.
Move answerWith(Action action) {
    return [action](Foe& foe) { counterWith(headOff(foe) ? "attack1" : action, "attack1")(foe); };
}

// Stands in for a fixed counter chance: these necks answer every blow.
void bristle(Foe& foe) {
    // The 1 is for necks; a hydra that still has its head answers a quarter of the time. The magma
    // and ice records hang this on onHit, while the zombie keeps a fixed counterChance of 0.25.
    if (Options::counterAttacks) foe.readyCounterAttack(headOff(foe) ? 1 : 0.25);
}

// Both answers go beyond plain blows, so a wyrm under SYPHON gives none.
void paperCounter(Foe& foe) {
    if (!foe.dead && !foe.has(Status::SYPHON)) foe.animate(anyOf({"magic1", "special2"}));
}

void suitTheOccasion(Foe& foe) {
    foe.xOffset = AspectRatios::horizontalExtraPixels / 2;
    // Set in beforeInit, ahead of the foe's initialisation. The arena brings all three hydras down
    // to 999. The 1777 below is the zombie's usual HP, so it makes a difference for magma and ice
    // alone.
    if (Flags::battleEvent == Flags::ARENA_BATTLE) foe.HP = 999;
    if (Flags::battleEvent == Flags::EVIL_MIRETH) foe.HP = 1777;
}

// A head in the bestiary must not count towards the next battle's.
void countHead(Foe& foe) {
    // The 1 stands for this head itself, so three arriving in turn raise the mark to 1, 2 and 3.
    // Taking the maximum keeps it from sinking when a head returns after losses.
    if (foe.graphic) Battle::hydras = std::max(Battle::hydras, Foes::hydraCount() + 1);
}

// ---- Records

const FoeRecord kHydra{
    .graphicType = "Wyrm", .graphicScale = 77, .catchRate = Catching::HYDRA_RATE, .boxSize = 3, .cantFlee = true,
    .stats = {.attack = 4, .magicAttack = 8, .defence = 4, .magicDefence = 4, .accuracy = 4, .evade = 4},
    .hit2HP = 15,
    .statuses = {.stun = 0.3, .freeze = 0, .syphon = 0.3, .death = 0},
    .buffs = {.all = 1.3},
};

// The paper wyrm is the odd one out: no spare skin, no countHead and no "loseHead", so it neither
// regrows nor turns into a neck. The other three must supply "loseHead", because the "hit3" clip
// calls it by name.
const FoeFamily kHydras{kHydra, {
    {.name = "HydraZombie", .skins = kZombie, .spareSkins = 1, .icon = 1065,
     .stats = {.HP = 1777, .magicAttack = 6, .evade = 4.4},
     .hit3HP = 25,
     .elements = {.fire = 1.8, .bio = 0.5, .holy = 1.8, .dark = -1},
     .extraResistance = {.elements = {.fire = -1, .bio = -1}},
     .rewards = {.EXP = 333, .AP = 22, .SP = 22, .gold = 200},
     .drops = {{Items::claw, 50}, {Items::spike, 75}, {Items::darkmatter, 5}},
     .beforeInit = suitTheOccasion,
     .afterInit = countHead,
     .takeTurn = turnOf(zombieChoice, {5, 6}),
     .counter = answerWith("magic1"),
     .counterChance = 0.25,
     .moves = {{"attack1", strike(100)},
               {"attack2", strike(200.0 / 3)},
               {"attack3", lashTail()},
               {"magic1", zombieCurse},
               {"magic2", zombieWail},
               {"loseHead", loseFleshHead}}},

    {.name = "HydraMagma", .skins = kMagma, .spareSkins = 1, .icon = 1066,
     .stats = {.HP = 1888},
     .hit3HP = 24,
     .elements = {.fire = -1, .ice = 1.5, .earth = 1.8, .water = 1.5, .bomb = 0.5},
     .extraResistance = {.elements = {.ice = 0, .bomb = -1, .dark = -1}},
     .rewards = {.EXP = 400, .AP = 24, .SP = 24, .gold = 222},
     .drops = {{Items::magma, 50}, {Items::iron, 75}, {Items::amber, 50}},
     .beforeInit = suitTheOccasion,
     .afterInit = countHead,
     .takeTurn = turnOf(magmaChoice, {5, 16}),
     .counter = answerWith("special1"),
     .onHit = bristle,
     .moves = {{"attack1", fieryBite(100)},
               {"attack2", fieryBite(200.0 / 3)},
               {"attack3", lashTail()},
               {"magic1", anyMove({castOnEach(Spells::bullet), castOnEach(Spells::scald)})},
               {"special1", blowSmoke},
               {"special2", breath(30, Element::FIRE).status(Status::DRY, 3, 100)},
               {"special3", breath(50, Element::FIRE).status(Status::SCORCHED, hard(2, 5), 100)},
               {"loseHead", loseFleshHead}}},

    {.name = "HydraIce", .skins = kIce, .spareSkins = 1, .icon = 1067,
     .stats = {.HP = 3542},
     .hit3HP = 20,
     .elements = {.fire = 1.8, .thunder = 1.5, .ice = -1, .earth = 1.8, .wind = -1, .water = -1, .bomb = 1.5},
     .statuses = {.burn = 0, .poison = 0},
     .buffs = {.HP = Constants::HP_RESISTANCE_LOW},
     .extraResistance = {.elements = {.fire = 1.3, .thunder = 1, .bio = 0, .bomb = 1, .dark = 0.5}},
     .rewards = {.EXP = 555, .AP = 24, .SP = 24, .gold = 222},
     .drops = {{Items::water, 100}, {Items::glass, 75}, {Items::sapphire, 20}},
     .beforeInit = suitTheOccasion,
     .afterInit = countHead,
     .takeTurn = turnOf(iceChoice, {16, 6}),
     .counter = answerWith("magic1"),
     .onHit = bristle,
     .moves = {{"attack1", frostyBite(100)},
               {"attack2", frostyBite(200.0 / 3)},
               {"attack3", lashTail(Element::ICE, 30)},
               {"magic1", iceSpell},
               {"special4", breath(40, Element::WIND).split(3).status(Status::SYPHON, 1, hard(33, 100))},
               {"special5", spitIcicle},
               {"loseHead", loseCrystalHead}}},

    {.name = "HydraOrigami", .graphicScale = 69, .skins = kPaper, .icon = 1212,
     .stats = {.HP = 525, .magicAttack = 4, .accuracy = 4.2, .evade = 6},
     .elements = {.fire = 1.8, .earth = 0, .wind = 1.8, .water = 1.8, .holy = -1, .dark = 1.8},
     .statuses = {.syphon = 0.5, .curse = 0.5, .wet = 2, .weight = 2, .weak = 0.5},
     .extraResistance = {.elements = {.fire = 0.5, .thunder = 0.5, .ice = 0.5, .wind = 1.5, .water = 1.5, .bio = 0},
                         .statuses = {.poison = 0, .curse = 0, .weak = 0}},
     .rewards = {.EXP = 165, .AP = 14, .SP = 14, .gold = 125},
     .drops = {{Items::claw, 75}, {Items::tape, 75}, {Items::spike, 35}, {Items::satin, 35}, {Items::map, 2}},
     .takeTurn = paperTurn,
     .counter = paperCounter,
     .counterChance = 0.25,
     .moves = {{"attack4", strike(40)},
               {"magic1", paperSpell},
               {"special2", breath(45, Element::FIRE).status(Status::BURN, 3, 100)},
               {"special6", breath(35, Element::WIND).split(3).status(Status::DRY, 2, 100)}}},
}};

// ---- Clips

bool isNeck(TargetMC& clip) {
    // Relies on heads having odd skins and necks the even number after. Paper is 7, so it never
    // passes for a neck.
    return clip.skin % 2 == 0;
}

bool noFoeStands() {
    return Battle::foeCount() == 0;
}

// Leaves out altFoes, under which a regrown head may be of another kind.
bool allThreeHeads() {
    return Battle::foeCount() == 3 && !Options::altFoes;
}

// The guard matters: one more step from the zombie's neck, 2, would give 3, the magma head.
void partWithHead(TargetMC& clip) {
    if (!isNeck(clip)) clip.setSkinEverywhere(clip.skin + 1);
}

// A neck that was caught as one still makes its entrance with a head.
void enterWhole(TargetMC& clip) {
    // The reverse of partWithHead, for example 4 back to 3. A skin that is already a head is left
    // alone.
    if (isNeck(clip)) --clip.skin;
}

// Runs near the end of each death, but goes on only when no foe is left standing, so heads that
// fall earlier earn nothing.
void honourTheLastBlow() {
    if (!noFoeStands()) return;
    // True for the hydra's own battle, or for its wave within a rush. The wave has to match
    // because other foes fill the rest of the rush: in MINIBOSS_RUSH wave 2 is the blaze hydra and
    // wave 4 the zombie.
    const auto fought = [](int battle, int rush, int wave) {
        return Flags::battleEvent == battle || (Flags::battleEvent == rush && Battle::wave == wave);
    };
    if (fought(Flags::ZOMBIE_HYDRA, Flags::MINIBOSS_RUSH, 4)) {
        Medals::unlock(Medals::tripleDead);
        // Assigned, not added, so winning again leaves it at 1.
        Flags::ZOMBIE_HYDRA_DEFEATED.quantity = 1;
    }
    if (fought(Flags::BLAZE_HYDRA, Flags::MINIBOSS_RUSH, 2)) Medals::unlock(Medals::burningSoul);
    if (fought(Flags::ICE_HYDRA, Flags::SUPER_BOSS_RUSH, 5)) {
        Medals::unlock(Medals::noRespawns);
        Flags::ICE_HYDRA_DEFEATED.quantity = 1;
    }
}

// Tested while the clip plays, not when this constant is built. It keeps the white flash and the
// closing words for the fall of the last real hydra.
const Condition kLastHead = !skinIs(kPaper) && noFoeStands;
// One sound for each skin from 1 to 7, necks included, so the order has to follow the skin
// numbers.
const Step kHowl = soundOfSkin({"489", "490", "491", "492", "493", "494", "paperh2"});
const Step kSharpTalk = when(skinIn(kIce, kPaper), say("hydra", 8));
const Step kStumpTalk =
    all(when(skinIs(kMagma + 1) || skinIs(kIce + 1), say("hydra", 10)), when(skinIn(kIce + 1, kPaper), say("hydra", 12)));

// Bites fall at frames 19, 26 and 33, the first two marked partial. This is why the hydras'
// attack2 has a power of 200 / 3 in each bite.
ClipRow threeBites(const char* action, Step remark) {
    return {action, at(6, approachFacing(180, 12, Ease::inOut)), at(18, remark), each({19, 26}, partial(ownerOrSummon())),
            at(33, ownerOrSummon()),
            at(38, resetXY(), summonOnly([](TargetMC& clip) { clip.X -= 150; }), move(0, 12, Ease::inOut)), at(52, k())};
}

// Three gusts with the multi-hit option, one without.
ClipRow gale(const char* action, std::string_view gust) {
    return {action, at(32, extraHit(all(ownerMove(), onEachHero(gust)))),
            at(35, either(multihits(), partial(ownerMove()), all(ownerMove(), onEachHero(gust)))),
            at(38, when(multihits(), ownerMove())), at(51, k())};
}

// Used three times as partial and once in full in "special5"; changing that number means changing
// the division by 4 in spitIcicle.
const Step kIcicle = all(ownerMove(), makeMagic("EffectIce2"));

// "die" holds two endings. A hydra with its head plays through to frame 99, while necks and the
// paper wyrm jump from 64 to "die2" at 100. Drops, honours and dead() therefore appear twice, 76,
// 92 and 99 against 102, 118 and 124, and each death passes one set, with the honours ahead of
// dead().
const ClipFamily kWyrmClips{"Wyrm", {
    {"attack1", at(6, glideTo(180, 12)), at(18, say("hydra", 2, 13), kSharpTalk), at(19, ownerMove()),
                at(24, glideHome(12)), at(38, k())},
    threeBites("attack2", kSharpTalk),
    {"attack3", at(1, [](TargetMC& clip) { clip.makeMagic("HydraTail", 0, 0, false, clip.skin); }),
                at(6, shake("small")), at(7, ownerMove()), at(30, k())},
    threeBites("attack4", all()),
    {"magic1", at(27, either(isSummon(), when(skinIs(kPaper), effectOf("HydraOrigami")), ownerMove())),
               at(33, summonOnly(when(skinIs(kPaper), effectOf("HydraOrigami", 3)))),
               at(37, foeOnly(when(skinIs(kPaper), say("library", 2)))), at(49, k())},
    {"magic2", at(30, ownerOrSummon()), at(49, k())},
    {"special1", at(28, ownerMove()), at(51, k())},
    {"special2", at(29, say("hydra", 15)), at(31, ownerMove(), onEachHero("EffectFire3")), at(51, k())},
    {"special3", at(6, summonOnTop()), at(27, makeMagic("WhiteFlash")),
                 at(29, ownerOrSummon(), onEachHero("EffectFire3"), shake("small")), at(48, summonOnTop(false)),
                 at(51, k())},
    gale("special4", "EffectWind"),
    {"special5", each({45, 48, 51}, partial(kIcicle)), at(54, kIcicle), at(57, k())},
    gale("special6", "EffectWind2"),

    {"intro", label(1, "intro2"), at(1, enterWhole, randomDelay(30)),
              at(33, summonOnly([](TargetMC& clip) { clip.x -= 140; }, hidePlayers())),
              at(58, foeOnly(when(skinIs(kZombie), say("hydra", 7), when(allThreeHeads, say("hydra", 1))),
                             when(skinIs(kMagma), say("hydra", 14)))),
              at(60, k())},
    {"stand", at(1, stand()), at(42, ks())},
    {"hit1", at(1, soundOfSkin({"483", "484", "485", "486", "487", "488", "paperh1"})), at(6, kStumpTalk), at(19, k())},
    {"hit2", at(1, kHowl), at(5, kStumpTalk), at(24, k())},
    {"hit3", at(1, kHowl, sound("479")), at(2, ownerMove("loseHead"), partWithHead), at(32, sound("480")),
             at(35, sound("481")), at(38, sound("482")), at(59, k())},
    {"evade", at(16, when(skinIs(kZombie + 1), say("hydra", 3)), when(isNeck, say("hydra", 4))), at(20, k())},
    {"heal", at(1, sound("heal")), at(28, k())},
    {"die", at(1, when(kLastHead, whiteFlash()), kHowl), at(15, shake("small")), at(23, when(kLastHead, say("hydra", 11))),
            at(38, randomDelay(25)), at(64, when(skinIs(kPaper) || isNeck, jumpTo("die2"))), each({76, 102}, dropItems()),
            each({92, 118}, honourTheLastBlow), each({99, 124}, dead()), label(100, "die2")},
    {"flee", at(20, summonOnly(showPlayers())), at(30, flee())},
}};

// The same parity rule as isNeck, applied to a figure's state instead of a clip. Both must change
// if the numbering of skins does.
void markNeck(const FigureState& state, FoeCostume& costume) {
    costume.look.tags.emplace_back(state.skin % 2 == 0 ? "headless" : "headed");
}

// Two skins to a species, so 1 and 2 are zombie, 3 and 4 magma, 5 and 6 ice, and 7 begins paper.
// Species and palettes have to keep this order.
const FoeLook kWyrmLook{"Wyrm", {
    .rig = "foes/hydra",
    .species = {"zombie", "magma", "ice", "paper"},
    .palettes = {"venom", "lava", "ice", "bone"},
    .skinsEach = 2,
    .adjust = markNeck,
}};

}  // namespace
}  // namespace vm::family
