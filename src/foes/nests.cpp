// The two walking nests. The cat nest has moved into the raftwright's yard in the Mystic Woods and dressed itself in his
// timber; the ninja nest, its grandmother, has sat in the bones of a hollow for longer than anyone remembers. Both wear
// one figure, told apart by skin (1 the cat nest, 2 the ninja nest), and act twice a round: a blow first, then a spell
// with which they call more of their brood into every empty slot.
#include "foes/boss/boss.h"
#include "progress/medals.h"
#include "shell/constants.h"
#include "text/text.h"
#include "widgets/emoticon.h"

namespace vm::family {
namespace {

constexpr int kCatNest = 1, kNinjaNest = 2;

struct Nest {
    bool supportNext = false;  // the second action of the round; the rhythm outlives the round
    int spell = 0;             // which of its label's moves the next clip performs
    bool limitsBroken = false; // the cat nest has called on the earth itself
    bool dispelSelf = true;    // the next dispel clears its own side's lowered stats, else the heroes' raised ones
    int buffcount = 0;         // how many of the two health-marked spells it has cast
};

// ---- Turns

constexpr Action kRoots = "attack1", kBombs = "special1", kGreat = "special2", kSpell = "magic1", kWard = "magic2";

struct Choice {
    Action action;
    int spell;
};

// What each move code plays: the label, and the move it stands for there.
const Choice kCatMoves[] = {
    {kRoots, 0}, {kRoots, 1}, {kBombs, 0}, {kBombs, 1}, {kGreat, 0}, {kGreat, 1}, {kSpell, 0}, {kSpell, 1},
    {kSpell, 2}, {kWard, 0},  {kWard, 1},  {kWard, 2},  {kWard, 3},  {kWard, 4},  {kGreat, 2},
};
const Choice kNinjaMoves[] = {
    {kRoots, 0}, {kRoots, 1}, {kBombs, 0}, {kBombs, 1}, {kGreat, 0}, {kGreat, 1}, {kSpell, 0},
    {kSpell, 1}, {kSpell, 2}, {kSpell, 3}, {kWard, 0},  {kWard, 1},  {kWard, 2},  {kWard, 3},
};
constexpr int kMotherEarth = 14;

bool isCat(const Foe& foe) { return foe.skin == kCatNest; }

int anyCode(std::initializer_list<int> codes) { return codes.begin()[randomInt(static_cast<int>(codes.size()))]; }

int attackCode(Foe& foe) {
    int code = randomInt(2);
    if (below(foe, 75)) code = randomInt(4);
    if (below(foe, 40)) code = randomInt(4) + 2;
    if (isCat(foe) && below(foe, 30) && !foe.state<Nest>().limitsBroken) code = kMotherEarth;
    return code;
}

int catSupportCode(Foe& foe) {
    Nest& nest = foe.state<Nest>();
    int code = anyCode({6, 7, 9});
    if (FoeAI::getStatusScore(foe) - 0.5 > random01() * 4) code = 11;
    if (foe.isHard && FoeAI::arePlayersBuffed(2400) && chance(0.33)) {
        code = 13;
        nest.dispelSelf = false;
    }
    if (FoeAI::isFoeDebuffed(foe, 620)) {
        code = 12;
        nest.dispelSelf = true;
    }
    if (nest.buffcount == 0 && below(foe, 75)) {
        code = 10;
        nest.buffcount = 1;
    }
    if (nest.buffcount == 1 && below(foe, 40)) {
        code = 8;
        nest.buffcount = 2;
    }
    return code;
}

// A hero drawn afresh whose stat stands at least so high.
bool drawnHeroHolds(Stats stat, double atLeast) {
    const Ptr<Player> hero = Battle::randomPlayer();
    return hero && hero->buffs[stat] >= atLeast;
}

int ninjaSupportCode(Foe& foe) {
    Nest& nest = foe.state<Nest>();
    int code = anyCode({9, 10, 11, 12});
    if (drawnHeroHolds(Stats::EVADE, 75) && chance(0.2)) code = 6;
    if (drawnHeroHolds(Stats::DEFENCE, 100) && chance(0.2)) code = 7;
    if (drawnHeroHolds(Stats::MAGIC_DEFENCE, 100) && chance(0.2)) code = 8;
    if (nest.buffcount == 0 && below(foe, 75)) {
        code = 13;
        nest.buffcount = 1;
    }
    if (nest.buffcount == 1 && below(foe, 40)) {
        code = 13;
        nest.buffcount = 2;
    }
    return code;
}

// Who answers the nest's call, at the nest's level and this many above it.
struct Brood {
    std::vector<std::string_view> classes;
    int levelsAbove;
};

struct Call {
    Brood usual, alternative;  // the second with the alternative foes
};

struct Calls {
    Call woken;       // once the nest is down to two thirds
    Call litter;      // always
    Call hardLitter;  // on the hard difficulties
};

const Calls kCatCalls{
    .woken = {{{"GloopWood", "MirrorWise", "WraithLeaf"}, 0}, {{"GloopFab"}, 1}},
    .litter = {{{"CatWarrior", "CatWizard"}, 1}, {{"CatBomber", "CatNinja"}, 1}},
    .hardLitter = {{{"CatWarrior", "CatWizard"}, 1}, {{"CatBomber", "CatNinja"}, 1}},
};
const Calls kNinjaCalls{
    .woken = {{{"HandSkeleton", "HandZombie", "MirrorHaunted", "WraithMaster", "WraithSteel"}, 0},
              {{"WraithFire", "WraithIce", "WraithLeaf"}, 1}},
    .litter = {{{"CatSniper", "CatBomber", "CatNinja"}, 1}, {{"CatSkeleton"}, 3}},
    .hardLitter = {{{"CatSniper", "CatBomber", "CatNinja", "MirrorHaunted"}, 1}, {{"CatSkeleton"}, 3}},
};

// Each call fills the first empty slot, if there is one; the newcomers wait for the next round.
void callTheBrood(Foe& foe) {
    const Calls& calls = isCat(foe) ? kCatCalls : kNinjaCalls;
    const auto answer = [&foe](const Call& call) {
        const Brood& brood = Options::altFoes ? call.alternative : call.usual;
        foe.spawnFoe(brood.classes, foe.level + brood.levelsAbove);
    };
    if (below(foe, 66)) answer(calls.woken);
    answer(calls.litter);
    if (foe.isHard) answer(calls.hardLitter);
}

void play(Foe& foe, Choice choice) {
    foe.state<Nest>().spell = choice.spell;
    foe.animate(choice.action);
}

// Both banter ladders climb on either action; the nest's portrait shows its wounds.
const BanterLadder kCatBanter{Text::cocoon, {
    {{1}}, {lineBelow(2, 85)}, {lineBelow(3, 70)}, {lineBelow(4, 55)}, {lineBelow(5, 40)}, {lineBelow(6, 25)},
}};
const BanterLadder kNinjaBanter{Text::nest, {
    {{1}}, {lineBelow(2, 85)}, {lineBelow(3, 70)}, {lineBelow(4, 55)}, {lineBelow(5, 40)}, {lineBelow(6, 25)},
}};

void nestTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    (isCat(foe) ? kCatBanter : kNinjaBanter).climb(foe);

    Nest& nest = foe.state<Nest>();
    const bool support = std::exchange(nest.supportNext, !nest.supportNext);
    if (!support) foe.turnTaken = false;

    const auto& moves = isCat(foe) ? std::span<const Choice>(kCatMoves) : std::span<const Choice>(kNinjaMoves);
    if (!support) return play(foe, moves[attackCode(foe)]);
    const int code = isCat(foe) ? catSupportCode(foe) : ninjaSupportCode(foe);
    callTheBrood(foe);
    play(foe, moves[code]);
}

// Struck back with one of these, each as likely; the rhythm and the banter stay as they were.
Move answerWithAny(std::vector<Choice> answers) {
    return [answers = std::move(answers)](Foe& foe) {
        if (foe.dead) return;
        FoeAI::targetLastAttackerOf(foe);
        play(foe, answers[randomInt(static_cast<int>(answers.size()))]);
    };
}

// Tired, it has less to answer with.
void readyToAnswer(Foe& foe) {
    if (Options::counterAttacks) foe.readyCounterAttack(foe.has(Status::TIRED) ? 0.22 : 0.33);
}

// ---- Moves

// What a label does depends on the move that was chosen with it.
Move bySpell(std::vector<Move> variants) {
    return [variants = std::move(variants)](Foe& foe) {
        const int spell = foe.state<Nest>().spell;
        if (spell >= 0 && spell < std::ssize(variants)) variants[spell](foe);
    };
}

Move chain(Spell& skill) {
    return [&skill](Foe& foe) { foe.castMultiSpell(skill); };
}

// A cast, and then the heroes have something to say about it: the first of these lines that may still be said.
Move castThenRemark(std::string_view clip, const BanterList& list, std::initializer_list<int> lines) {
    return [clip, &list, lines = std::vector<int>(lines)](Foe& foe) {
        foe.castSpell(clip);
        for (const int line : lines) Text::speech(list[line]);
    };
}

Move chainThenRemark(Spell& skill, const BanterList& list, int line) {
    return [&skill, &list, line](Foe& foe) {
        foe.castMultiSpell(skill);
        Text::speech(list[line]);
    };
}

// A one-hero spell that turns into one over the whole row when nobody can be aimed at.
Move aimedOr(std::string_view aimed, Move otherwise) {
    return [aimed, otherwise = std::move(otherwise)](Foe& foe) {
        if (noTarget()) return otherwise(foe);
        foe.castSpell(aimed);
    };
}

// The earth's own anger, once a battle: the nest has nothing left to hold back.
void motherEarth(Foe& foe) {
    foe.castSpell("MotherEarth");
    foe.state<Nest>().limitsBroken = true;
}

void purify(Foe& foe) {
    Spells::purify.target = TargetKind::ALL_ALLY;
    foe.castSpell("Purify");
}

// Clears the nest's own side of lowered stats, or strips the heroes of their raised ones.
Move dispel(std::string_view clip) {
    return [clip](Foe& foe) {
        Battle::action.skill = &Spells::dispel;
        const TargetKind side = foe.state<Nest>().dispelSelf ? TargetKind::ALL_ALLY : TargetKind::ALL_ENEMY;
        Battle::action.reach = Spells::dispel.target = side;
        foe.castSpell(clip);
    };
}

// One of the seven bombs of a volley, each flung at a hero drawn afresh from the nest's top.
Move bomb(std::string_view clip, double dx) {
    return [clip, dx](Foe& foe) {
        const Ptr<Player> other = Battle::randomPlayerButNot(Battle::action.target.get());
        Battle::action.target = other ? other : Battle::randomPlayer();
        if (isCat(foe)) Text::speech(Text::cocoon[10]);
        if (foe.graphic) foe.graphic->makeMagic(clip, foe.graphic->x + dx, foe.graphic->y - 190);
    };
}

// ---- Records

const HpMarks kWounds{75, 40};

const FoeRecord kNest{
    .graphicType = "Cocoon", .graphicScale = 83, .boxSize = 3, .cantFlee = true,
    .stats = {.defence = 4, .magicDefence = 4, .accuracy = 6, .evade = 2},
    .hit2HP = 6,
    .elements = {.earth = -0.5, .water = -0.5},
    .statuses = {.stun = 0, .freeze = 0, .syphon = 0, .stagger = 0, .weight = 0.5, .weak = 0.5, .dispel = 0,
                 .death = 0},
    .beforeInit = [](Foe& foe) { foe.textCount = 1; },
    .takeTurn = nestTurn,
    .onHit = readyToAnswer,
    .moves = {{"skinDamage", woundsAt(kWounds)}},
};

const FoeFamily kNests{kNest, {
    {.name = "BossNestCat", .skins = kCatNest, .icon = 1127, .catchRate = Catching::BOSS_RATE,
     .stats = {.HP = 4040, .attack = 4, .magicAttack = 4},
     .elements = {.fire = 1.8, .thunder = 1.5, .wind = 1.8, .holy = 0, .dark = 1.5},
     .statuses = {.burn = 2},
     .buffs = {.attack = 1.2, .magicAttack = 1.2, .defence = 1.2, .magicDefence = 1.2, .accuracy = 1.5,
               .HP = Constants::HP_RESISTANCE_LOW},
     .extraResistance = {.elements = {.fire = 1.5, .thunder = 1, .wind = 1.5, .bio = -0.5},
                         .statuses = {.curse = 0.5},
                         .buffs = {.attack = 1.4, .magicAttack = 1.4, .defence = 1.4, .magicDefence = 1.4,
                                   .accuracy = 1.6}},
     .rewards = {.EXP = 700, .AP = 62, .SP = 62, .gold = 550},
     .drops = {{Items::wood, 100}, {Items::wood, 100}, {Items::wood, 100}, {Items::amber, 100},
               {Items::emerald, 100}},
     .counter = answerWithAny({{kSpell, 0}, {kSpell, 1}, {kWard, 0}, {kBombs, 0}, {kBombs, 1}}),
     .moves = {{"attack1", bySpell({chain(Spells::bigroot), chain(Spells::lumber)})},
               {"special1", bySpell({bomb("FlyBomb", -202), bomb("FairyBomb", -217)})},
               {"special2", bySpell({castThenRemark("Seeds", Text::cocoon, {9, 10, 12}), cast("RazorLeaf3"),
                                     motherEarth})},
               {"magic1", bySpell({aimedOr("HolySword", cast("ArrowRain")), cast("ArrowRain"), cast("Protect")})},
               {"magic2", bySpell({castThenRemark("GaiaBloom", Text::cocoon, {12}), cast("Barrier"), purify,
                                   dispel("Dispel"), dispel("Dispel2")})}}},

    {.name = "BossNestNinja", .skins = kNinjaNest, .icon = 1128, .catchRate = Catching::MEGA_BOSS_RATE,
     .stats = {.HP = 6666, .attack = 5.5, .magicAttack = 5.5},
     .elements = {.fire = 1.5, .wind = 1.5, .bio = 1.8, .holy = 1.5, .dark = 0},
     .statuses = {.burn = 1},
     .buffs = {.attack = 1.8, .magicAttack = 1.8, .defence = 1.2, .magicDefence = 1.2, .accuracy = 1.8,
               .evade = 1.8, .HP = Constants::HP_RESISTANCE_LOW},
     .extraResistance = {.elements = {.fire = 0.5, .thunder = 0.5, .ice = 0.5, .wind = 1.8, .bio = 1},
                         .buffs = {.defence = 1.4, .magicDefence = 1.4}},
     .rewards = {.EXP = 770, .AP = 64, .SP = 64, .gold = 580},
     .drops = {{Items::spike, 100}, {Items::spike, 100}, {Items::spike, 100}, {Items::plutonium, 100},
               {Items::titanium, 100}},
     .counter = answerWithAny({{kSpell, 3}, {kWard, 2}, {kWard, 2}, {kBombs, 0}, {kBombs, 1}, {kGreat, 0}}),
     .moves = {{"attack1", bySpell({chain(Spells::bigroot2), chain(Spells::bones)})},
               {"special1", bySpell({bomb("FlyBomb", -217), bomb("FlyBomb2", -217)})},
               {"special2", bySpell({cast("Spiders"), castThenRemark("Ritual", Text::nest, {9})})},
               {"magic1", bySpell({cast("Bind"), castThenRemark("Debilitate", Text::nest, {10}),
                                   castThenRemark("Enfeeble", Text::nest, {10}),
                                   chainThenRemark(Spells::death, Text::nest, 9)})},
               {"magic2", bySpell({aimedOr("AirStrike", chain(Spells::airstrike2)), chain(Spells::airstrike2),
                                   cast("PoisonGas"), cast("AirStrike3")})}}},
}};

// ---- Clips

// Lines in the nest's own voice, whose portrait shows which nest it is and how torn.
Step croon(const BanterList& list, int line) {
    return [&list, line](TargetMC& clip) { Text::speech(list[line], {clip.skin, clip.skinDamage}); };
}

// The slimes that ooze from the cat nest's weave answer to its clips; the ninja nest has none.
Step slimes(std::string_view labelName) { return when(skinIs(kCatNest), part("slime", labelName)); }

// The cats that live in the nest put their heads out, in the ninja nest's case masked.
Step catPeeks(std::string_view cat) { return part(cat, "peek"); }

void recordNestFall(TargetMC& clip) {
    if (clip.skin == kNinjaNest) return recordFall(Medals::catastrophe, Flags::SUPER_NEST_DEFEATED);
    recordFall(Medals::barkAndBite, Flags::NEST_DEFEATED);
}

// The heal shows the nest whole for its length; the next clip shows the wounds again.
void healedLook(TargetMC& clip) {
    clip.skinDamage = 1;
    clip.refreshLook();
}

// Somebody in the party always has an opinion about a nest that casts.
const Step kCastingRemarks = all(say("cocoon", 14), when(skinIs(kNinjaNest), say("nest", 8)), say("nest", 11));

const ClipFamily kCocoonClips{"Cocoon", {
    {"attack1", at(1, shake("tiny")), at(10, slimes("heal")), each({15, 19}, shake("tiny")), at(23, ownerMove()),
                at(53, k())},
    {"special1", each({1, 6, 10, 18}, shake("tiny")), at(11, slimes("hit2")),
                 each({26, 30, 34, 38, 42, 46, 50}, ownerMove()), at(78, k())},
    {"special2", at(1, shake("tiny")), at(9, slimes("hit")), at(11, ownerOrSummon()), each({14, 18}, shake("tiny")),
                 at(32, summonOnly(when(skinIs(kCatNest), summonEffect()))), at(41, k())},
    {"magic1", at(1, catPeeks("cat1")), at(27, kCastingRemarks), at(28, ownerMove()), at(50, k())},
    {"magic2", at(1, catPeeks("cat1")), at(33, kCastingRemarks), at(38, ownerOrSummon({}, 3)), at(53, k())},
    {"hit1", at(1, ownerMove("skinDamage")), at(2, slimes("hit")), at(19, say("cocoon", 13), say("nest", 12)),
             at(22, k())},
    {"hit2", at(1, ownerMove("skinDamage")), at(2, slimes("hit2"), shake("tiny")), at(28, k())},
    {"heal", at(1, healedLook), at(2, slimes("heal"), sound("heal2")), at(34, k())},
    {"evade", at(17, k())},
    {"stand", at(1, stand()), at(73, ks())},
    {"flee", each({6, 20, 44}, shake("tiny")), at(28, shake()), at(43, summonOnly(showPlayers())), at(49, flee())},

    // A summon comes in from "intro2", already on its way and a little further left, and the heroes step aside.
    {"intro", each({12, 28, 37, 59, 79}, shake("tiny")), each({45, 66}, shake()), label(38, "intro2"),
              at(40, summonOnly([](TargetMC& clip) { clip.x -= 110; })), at(55, summonOnly(hidePlayers())),
              at(85, summonOnly(either(skinIs(kCatNest), croon(Text::cocoon, 7), croon(Text::nest, 13)))),
              at(87, either(skinIs(kCatNest), all(say("cocoon", 11), say("cocoon", 8)), say("nest", 7))),
              at(89, summonOnly(when(skinIs(kCatNest), k()))),
              at(90, catPeeks("cat1")), at(107, catPeeks("cat2")), at(119, catPeeks("cat3")), at(162, k())},

    // The cat nest comes apart where it stands; the ninja nest, from "die2", sheds its bones and its masked brood.
    {"die", at(1, slimes("hit2"), shake("tiny"), whiteFlash()), each({59, 69, 96}, slimes("hit2"), shake("tiny")),
            at(123, when(skinIs(kNinjaNest), jumpTo("die2"))),
            at(129, shake()), at(130, dropItems()), at(147, say("cocoon", 15, 16)), at(243, recordNestFall),
            at(251, dead()),
            label(254, "die2"), at(258, catPeeks("cat1"), catPeeks("cat2")), at(259, shake()), at(260, dropItems()),
            at(283, say("cocoon", 15, 16)), at(363, recordNestFall), at(373, dead())},
}};

// ---- Looks

const FoeLook kCocoonLook{"Cocoon", {
    .rig = "foes/nest",
    .species = {"mossy", "bony"},
    .palettes = {"leaf", "bone"},
}};

const PortraitArt kCatPortrait{161, [](const Emoticon& sitter) {
    const FoeCostume costume = foeCostume("Cocoon", {.skin = kCatNest, .skinDamage = sitter.skinDamage});
    const Ref<Figure> figure = make<Figure>(costume.rig, costume.look);
    figure->hold("portrait");
    figure->setScale(0.42).setPosition(26, 150);
    return Ref<Clip>(figure);
}};

const PortraitArt kNinjaPortrait{162, [](const Emoticon& sitter) {
    const FoeCostume costume = foeCostume("Cocoon", {.skin = kNinjaNest, .skinDamage = sitter.skinDamage});
    const Ref<Figure> figure = make<Figure>(costume.rig, costume.look);
    figure->hold("portrait");
    figure->setScale(0.42).setPosition(26, 150);
    return Ref<Clip>(figure);
}};

}  // namespace
}  // namespace vm::family
