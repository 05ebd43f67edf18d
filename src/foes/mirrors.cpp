// The mirrors, which send back what they are dealt until they break. An odd skin is whole, the next one broken.
#include "foes/family.h"
#include "skills/weather.h"
#include "text/text.h"

namespace vm::family {
namespace {

// Keeps a store of the harm done to a mirror and sends it back as a counter. Each hit or heal runs
// remember, which turns the change in HP into percentageHurt and queues the mirror on the counter
// stack; its counter then goes through reflectAs, which sends the store and empties it. The broken
// flag ends this for good and cuts its turns down to a plain action. Clips set that flag, through
// breakMirror when it is hit low or dies, and through shatterSelf when it spends its own glass in
// attack4, and they change the skin to match.
struct Mirror {
    bool broken = false;
    // Starts one above full, so the first change counts one point more than the HP lost: a first
    // hit that leaves 80% is taken as 21.
    double oldPercentageHP = 101;
    double percentageHurt = 0;  // what it has yet to send back; healing takes from it
};

// ---- Turns

// `plain` is all that a syphoned or broken mirror has left.
Action chooseAction(Foe& foe, Action plain, Action drawn) {
    // Tested first, so a broken mirror never gets to attack4, which would shatter it a second
    // time.
    if (foe.has(Status::SYPHON) || foe.state<Mirror>().broken) return plain;
    // attack4 costs the mirror its glass, so it is kept for rage or for low HP. Below 40% it
    // replaces half of the draws.
    if (foe.has(Status::BERSERK) || (foe.getHpPercent() < 40 && chance(0.5))) return "attack4";
    return drawn;
}

// `sweeps` need no target; a mirror without any waits for one.
Move turnOf(std::vector<Action> actions, std::vector<Action> sweeps = {}) {
    // The first action doubles as the plain one, so the order of the list matters: the wise mirror
    // falls back on attack1, the angel on attack5. The list must not be empty, since front() needs
    // an element. Both lists are captured by value because the Move outlives the call.
    return [=](Foe& foe) {
        if (!foe.startTurn()) return;
        if (!noTarget()) return foe.animate(chooseAction(foe, actions.front(), rulesRandom().pick(actions)));
        // With nobody to aim at, evade serves as waiting. This comes before the test for broken,
        // so a broken mirror without sweeps waits on, while one that has them and is not syphoned
        // gives up.
        if (sweeps.empty() || foe.has(Status::SYPHON)) return foe.animate("evade");
        if (foe.state<Mirror>().broken) return foe.giveUp();
        foe.animate(rulesRandom().pick(sweeps));
    };
}

// The haunted mirror needs its own turn because its draw depends on the target. Against an
// invisible one, magic1 gives way to attack2, which then has two chances in three. The noTarget
// test comes first so that targetHas has somebody to look at.
void hauntedTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    if (noTarget()) return foe.animate("evade");
    const Action hex = targetHas(Status::INVISIBLE) ? "attack2" : "magic1";
    foe.animate(chooseAction(foe, "attack1", anyOf({"attack2", "attack3", hex})));
}

// ---- Reflecting and breaking

double reflectedShare() {
    // Indexed by Options::difficulty, which must lie within 0 to 4; at() throws on anything else.
    // At difficulty 2 a loss of 20% puts 20 * 0.7 = 14 in the store.
    constexpr std::array kByDifficulty{0.2, 0.4, 0.7, 1.0, 1.5};
    return Battle::endlessBattle ? 1 : kByDifficulty.at(Options::difficulty);
}

// Joins the counter stack by itself: neither the counter option nor stun nor ice stops a reflection.
void remember(Foe& foe) {
    Mirror& mirror = foe.state<Mirror>();
    // std::exchange saves the new percentage and hands back the old one, so each call measures the
    // change since the last. At a share of 0.4, a fall from 80 to 60 adds 8, and a heal back to 70
    // takes 4 away again.
    const double before = std::exchange(mirror.oldPercentageHP, foe.getHpPercent());
    mirror.percentageHurt += (before - mirror.oldPercentageHP) * reflectedShare();
    // The count keeps a mirror from being queued twice; several hits before its counter add up in
    // the store and go back as one.
    if (std::ranges::count(Battle::counterStack, &foe) == 0) Battle::counterStack.push_back(&foe);
}

// kind sets the type of damage sent, while the element and status come from the last hit alone,
// even if the store was filled by several.
void reflectAs(Foe& foe, Stats kind) {
    Mirror& mirror = foe.state<Mirror>();
    // Too small a store is kept, not cleared, so little hits add up: 0.6 stays, and another 0.6
    // makes 1.2, which is sent. A broken mirror returns here every time, so whatever it still held
    // is never sent.
    if (mirror.percentageHurt <= 1 || mirror.broken) return;
    // The reflection goes to anyHero(), which need not be the one who struck.
    Battle::action.target = anyHero();
    // A copy, so that the element used after send is still that of the hit being answered.
    const HitStats taken = foe.lastHit;
    // The stored percentage serves directly as damage: a store of 14 goes out as 14, or as 28 with
    // the counter option on.
    send({.type = kind, .damage = mirror.percentageHurt * (Options::counterAttacks ? 2 : 1), .element = taken.element,
          .elementDegree = 100, .statusEffect = taken.statusEffect, .statusChance = taken.statusChance,
          .statusDegree = taken.statusDegree, .accuracy = 99999, .critical = 0, .isCounter = true});
    FoeAI::makeEffectOfElement(taken.element);
    Text::speech(Text::mirrors[3]);
    mirror.percentageHurt = 0;
}

void reflectAll(Foe& foe) { reflectAs(foe, foe.lastHit.type); }

// A hit of the ignored kind stays in the store, and goes back with the next hit of any other.
Move reflectOnly(Stats kind, Stats ignored) {
    // The kind to send comes first and the kind to ignore second. If an ignored hit stored 12 and
    // the next one of another kind adds 5, that second hit brings back 17.
    return [=](Foe& foe) {
        if (foe.lastHit.type != ignored) reflectAs(foe, kind);
    };
}

// Sets the flag without bad luck or speech, for a mirror that breaks by its own doing. Nothing
// here sets it back to false.
void shatterSelf(Foe& foe) { foe.state<Mirror>().broken = true; }

void breakMirror(Foe& foe) {
    shatterSelf(foe);
    const Ptr<Target> culprit = foe.lastAttacker;
    // The last attacker may be missing or already dead, and harm from the weather is credited to
    // weatherPlayer, who is no hero to curse.
    if (culprit && !culprit->dead && culprit.get() != Weather::weatherPlayer.get())
        Skills::giveStatus(*culprit, Status::BAD_LUCK, foe.isHard ? 3 : 2);
    Text::speech(Text::mirrors[4]);
}

// ---- Moves

Move shards(double power) { return magic(power).split(3).on(TargetKind::ALL_ENEMY); }

// The odds are an Amount, so they can depend on the difficulty; the status always comes at degree
// 2 if it takes.
Move gust(Status status, Amount odds) {
    return magic(25).element(Element::WIND, 100).status(status, 2, odds).on(TargetKind::ALL_ENEMY);
}

void wiseMagic(Foe& foe) {
    foe.castSpell(foe.isHard && chance(0.5) ? "Nettle2" : "Whirlwind");
}

// Here the status itself changes with the difficulty and not just its odds, so the move is built
// on each use and run at once.
void demonFire(Foe& foe) {
    magic(33).element(Element::FIRE, 100).status(foe.isHard ? Status::SCORCHED : Status::BURN, 3, 33)(foe);
}

// Sharpen is for hard difficulties, half of the time, and needs a sampled foe whose attack is at
// 105 or less, so that it is not spent on a side already strengthened.
void demonMagic(Foe& foe) {
    const bool sharpens = foe.isHard && chance(0.5) && Battle::randomFoe()->buffs[Stats::ATTACK] <= 105;
    foe.castSpell(sharpens ? "Sharpen" : "BlackSpikes");
}

// On hard, with neither status on the target, Lighten gets 0.33 and the remaining 0.67 is split
// evenly, 0.335 each for Slimify and Spectrum. A confused target leaves Spectrum the whole of that
// remainder.
void angelMagic(Foe& foe) {
    if (foe.isHard && chance(0.33) && !targetHas(Status::ENCHANTED)) return foe.castSpell("Lighten");
    foe.castSpell(chance(0.5) && !targetHas(Status::CONFUSE) ? "Slimify" : "Spectrum");
}

// ---- Records

const FoeRecord kMirror{
    .graphicType = "Mirror", .graphicScale = 77, .spareSkins = 1, .catchRate = Catching::MIRROR_RATE, .boxSize = 2,
    .stats = {.HP = 221, .attack = 4, .magicAttack = 4, .defence = 3.8, .magicDefence = 4.2, .accuracy = 4, .evade = 4},
    .elements = {.earth = 0.5},
    .statuses = {.weight = 1.5},
    .extraResistance = {.statuses = {.stun = 0, .death = 0}},
    .rewards = {.EXP = 39, .AP = 4, .SP = 4, .gold = 32},
    .counter = reflectAll,
    .onHit = remember,
    .onHeal = remember,
    .moves = {{"breakMirror", breakMirror}, {"shatterSelf", shatterSelf}},
};

// Skins go up by two, 1, 3, 5 and 7, to leave room for the broken look after each. Every entry
// needs an attack4, because chooseAction may return it for any of them. The haunted and demon
// mirrors replace the shared reflectAll with reflectOnly.
const FoeFamily kMirrors{kMirror, {
    {.name = "MirrorHaunted", .skins = 1, .icon = 1029,
     .stats = {.HP = 198, .defence = 3.6, .magicDefence = 4.4},
     .elements = {.fire = 1.5, .wind = 1.5, .holy = 1.8, .dark = -1},
     .statuses = {.burn = 1.5},
     .extraResistance = {.elements = {.fire = 1, .wind = 1, .bio = -1}},
     .rewards = {.EXP = 37, .gold = 30},
     .drops = {{Items::wood, 15}, {Items::glass, 45}, {Items::butterflywing, 15}},
     .takeTurn = hauntedTurn,
     .counter = reflectOnly(Stats::MAGIC_ATTACK, Stats::ATTACK),
     .moves = {{"attack1", strike(20)},
               {"attack2", magic(27).element(Element::DARK, 100).status(Status::CURSE, 3, hard(25, 50))},
               {"attack3", magic(37).element(Element::DARK, 100)},
               {"attack4", shards(29)},
               {"magic1", cast("Darken")}}},

    {.name = "MirrorWise", .skins = 3, .icon = 1030,
     .stats = {.HP = 201},
     .elements = {.fire = 1.8, .earth = 0, .holy = 1.5},
     .statuses = {.burn = 1.5},
     .extraResistance = {.elements = {.water = -1, .holy = -1}},
     .drops = {{Items::wood, 15}, {Items::glass, 45}, {Items::cloudberries, 10}},
     .takeTurn = turnOf({"attack1", "special1", "attack6", "magic1"}, {"special1"}),
     .moves = {{"attack1", strike(28)},
               {"special1", gust(Status::TIRED, hard(0, 30))},
               {"attack6", strike(37).split(6, 2).element(Element::BIO, 50).status(Status::STUN, 1, hard(15, 30))},
               {"attack4", shards(35)},
               {"magic1", wiseMagic}}},

    {.name = "MirrorDemon", .skins = 5, .icon = 1031,
     .elements = {.fire = -1, .thunder = 1.8, .water = 1.5, .holy = 1.5, .dark = -1},
     .statuses = {.stun = 1.5},
     .extraResistance = {.elements = {.ice = 0, .water = 1, .holy = 1}},
     .drops = {{Items::iron, 25}, {Items::glass, 45}, {Items::silver, 15}},
     .takeTurn = turnOf({"attack1", "attack7", "attack8", "magic1"}),
     .counter = reflectOnly(Stats::ATTACK, Stats::MAGIC_ATTACK),
     .moves = {{"attack1", strike(28)},
               {"attack7", demonFire},
               {"attack8", strike(45).split(6, 2).element(Element::DARK, 50)},
               {"attack4", shards(39)},
               {"magic1", demonMagic}}},

    {.name = "MirrorAngel", .skins = 7, .icon = 1032,
     .elements = {.ice = 1.8, .holy = -1, .dark = 1.8},
     .statuses = {.curse = 1.5},
     .extraResistance = {.elements = {.ice = 1, .wind = -1, .bio = 0}},
     .drops = {{Items::feather, 50}, {Items::glass, 45}, {Items::gold, 10}},
     .takeTurn = turnOf({"attack5", "special2", "special3", "magic2"}, {"special2", "special3"}),
     .moves = {{"attack5", magic(35).element(Element::FIRE, 100).status(Status::BURN, 2, hard(15, 30))},
               {"special2", onNamedSlot(magic(28).element(Element::HOLY, 100).accuracy(200).critical(0)
                                            .debuff(Stats::ACCURACY, hard(-15, -25), 66))},
               {"special3", gust(Status::DRY, hard(25, 50))},
               {"attack4", shards(42)},
               {"magic2", angelMagic}}},
}};

// ---- Clips

bool whole(TargetMC& clip) { return clip.skin % 2 == 1; }
// Must run on a whole mirror, hence the whole test before it: skin 1 becomes 2, but 2 would become
// 3, which is another species.
void crack(TargetMC& clip) { clip.setSkinEverywhere(clip.skin + 1); }
// The increment comes first, so the clip and its controller end up with the same broken skin.
void crackFigureOnly(TargetMC& clip) { clip.controller()->skin = ++clip.skin; }
// A mirror that was caught broken makes its entrance whole.
void mendLook(TargetMC& clip) { clip.skin -= !whole(clip); }

// The percentage is compared when the clip runs, so it sees HP as it stands after the hit.
Condition hpBelow(int percent) {
    return [percent](TargetMC& clip) { return clip.self->getHpPercent() < percent; };
}

// Joins the look to the rules: breakMirror runs in the same step as the flying glass, so the flag
// and the picture change together.
const Step kGlassFlies = all(sound("mirror"), part("glass", "flies"), ownerMove("breakMirror"));
const Step kCry = either(skinIn(7, 8), sound("mirror3"), sound("mirror2"));
const Step kDriftOver = glideTo(40, 30), kDriftBack = glideHome(30);

// The whole test makes this happen once, since crack leaves an even skin. hit1 asks for less than
// 15% and hit2 for less than 25%, so a hit that leaves 20% breaks the mirror in hit2 but not in
// hit1.
Step breakBelow(int percent) { return when(hpBelow(percent) && whole, crack, kGlassFlies); }

// The number of hits has to agree with split in the moves. attack6 lands at 44, 47, 50, 53, 56 and
// 59, six in all for split(6, 2), and attack4 at 54, 57 and 60 for split(3). In attack4 the crack
// at frame 32 comes before shatterSelf and the shards.
const ClipFamily kMirrorClips{"Mirror", {
    {"attack1", at(1, glideTo(20, 30)), at(16, swapLayer()), at(42, ownerMove()), at(47, kDriftBack),
                at(62, resetLayer()), at(78, k())},
    {"attack2", at(1, kDriftOver), at(16, swapLayer()), at(57, ownerMove()), at(67, kDriftBack), at(82, resetLayer()),
                at(98, k())},
    {"attack3", at(1, approachFacing(40, 30, Ease::inOut)), at(16, swapLayer()), at(62, ownerOrSummon()),
                at(72, glideHomeOrOff(1300, 30)), at(87, resetLayer()), at(103, k())},
    {"attack4", at(32, when(whole, crack), ownerMove("shatterSelf")), each({54, 57}, extraHit(ownerMove())),
                at(60, ownerMove()), at(61, k())},
    {"attack5", at(1, glideTo(20, 30)), at(16, swapLayer()), at(42, ownerMove()), at(60, kDriftBack),
                at(75, resetLayer()), at(91, k())},
    {"attack6", at(1, kDriftOver), at(16, swapLayer()), each({44, 47, 53, 56}, extraHit(ownerMove())),
                at(50, partial(ownerMove())), at(59, ownerMove()), at(72, kDriftBack), at(87, resetLayer()),
                at(103, k())},
    {"attack7", at(1, kDriftOver), at(16, swapLayer()), at(57, ownerMove()), at(74, kDriftBack), at(89, resetLayer()),
                at(105, k())},
    {"attack8", at(1, kDriftOver), at(16, swapLayer()), each({42, 45, 51, 54}, extraHit(ownerMove())),
                at(48, partial(ownerMove())), at(57, ownerMove()), at(72, kDriftBack), at(87, resetLayer()),
                at(103, k())},
    {"magic1", at(39, ownerOrSummon()), at(48, summonOnly(when(skinIn(3, 4), summonEffect(2)))), at(60, k())},
    {"magic2", at(43, ownerOrSummon()), at(60, k())},
    {"special1", at(43, ownerMove(), onEachHero("EffectWind")), at(65, k())},
    {"special2", at(36, ownerMove("special2", 1)), at(40, ownerMove("special2", 2)), at(44, ownerMove("special2", 3)),
                 at(50, say("mirrors", 2)), at(74, k())},
    {"special3", at(43, ownerMove(), onEachHero("EffectWind")), at(65, k())},

    {"intro", at(1, randomDelay(15)), label(15, "intro2"), at(15, summonOnly(mendLook)),
              at(65, greeting(), say("mirrors", 1)), at(71, k())},
    {"stand", at(1, stand()), at(50, ks())},
    {"hit1", at(1, breakBelow(15), sound("388"), kCry), at(21, k())},
    {"hit2", at(1, breakBelow(25), sound("389"), kCry), at(27, k())},
    {"evade", at(1, sound("390")), at(20, k())},
    {"heal", at(1, sound("heal")), at(35, k())},
    {"freeze", at(1, freezeSound()), at(16, frozen())},
    {"die", at(1, when(whole, crackFigureOnly, kGlassFlies), sound("391"), kCry), at(16, sound("392")),
            at(23, randomDelay(20)), at(46, dropItems()), at(68, dead())},
    {"flee", at(59, flee())},
}};

// With two skins to each species, 5 and 6 both lead to the third entry, demon and fire. skinsEach
// must stay in step with spareSkins in kMirror.
const FoeLook kMirrorLook{"Mirror", {
    .rig = "foes/mirror",
    .species = {"haunted", "wise", "demon", "angel"},
    .palettes = {"dark", "leaf", "fire", "holy"},
    .skinsEach = 2,
}};

}  // namespace
}  // namespace vm::family
