// The two great golems. The water golem has kept the Frozen Valley's river since before there were names for it; the
// fire golem sleeps in the mountain's heart and wakes for whoever dares the heat. Both are one figure told apart by
// skin: 1 to 3 the fire golem and its two cracked looks, 4 to 6 the water golem and his. Every turn a golem calls rock
// bits into the empty slots, picks from a band of moves that shifts as it is worn down, braces when nearly spent, and
// on the hard difficulties lets its whole element loose once, when it wears its last crack.
#include <array>

#include "capture/foes.h"
#include "foes/boss/boss.h"
#include "progress/medals.h"
#include "progress/save_data.h"
#include "shell/constants.h"
#include "skills/skills.h"
#include "text/text.h"
#include "widgets/emoticon.h"

namespace vm::family {
namespace {

constexpr int kFire = 1, kFireBroken = 3, kWater = 4, kWaterBroken = 6;

struct Golem {
    bool limitsBroken = false;  // the element has been let loose this battle
};

bool isWater(const Foe& foe) { return foe.skin >= kWater; }

// ---- Turns

// The limit break is due on the hard difficulties once the last crack shows, and only once.
bool limitDue(Foe& foe) {
    const int lastLook = isWater(foe) ? kWaterBroken : kFireBroken;
    return foe.isHard && foe.skin == lastLook && !foe.state<Golem>().limitsBroken;
}

// A whole number from `first` to `last`.
int rollIn(int first, int last) { return first + randomInt(last - first + 1); }

int waterRoll(Foe& foe) {
    int roll = rollIn(0, 2);
    if (below(foe, 75)) roll = rollIn(1, 6);
    if (below(foe, 40)) roll = rollIn(3, 7);
    if (below(foe, 20) && foe.buffs[Stats::DEFENCE] <= 120 && foe.buffs[Stats::MAGIC_DEFENCE] <= 140) roll = 8;
    if (foe.has(Status::BERSERK)) roll = 3;
    if (limitDue(foe)) roll = 6;
    return roll;
}

int fireRoll(Foe& foe) {
    int roll = rollIn(0, 2);
    if (below(foe, 75)) roll = rollIn(0, 7);
    if (below(foe, 40)) roll = rollIn(4, 7);
    if (below(foe, 20) && foe.buffs[Stats::MAGIC_ATTACK] <= 110 && foe.buffs[Stats::MAGIC_DEFENCE] <= 110) roll = 8;
    if (limitDue(foe)) roll = 6;
    return roll;
}

constexpr std::array<Action, 9> kWaterClips{"special9", "special7", "magic2",   "magic2", "special8",
                                            "special10", "special6", "attack1", "defend2"};
constexpr std::array<Action, 9> kFireClips{"special2", "special3", "attack1", "special5", "magic1",
                                           "magic1",   "special1", "special4", "defend1"};

// The rock bits that answer a golem's call, a level above it for each mark of its health that it has passed.
std::vector<std::string_view> rockBits(const Foe& foe) {
    if (Options::altFoes) return {"BitFire", "BitHoly", "BitIce", "BitPoison", "BitThunder", "BitWater", "BitWind"};
    if (isWater(foe)) return {"BitHoly", "BitWater", "BitIce", "BitPoison"};
    return {"BitFire", "BitThunder", "BitWind", "BitPoison"};
}

int bitBonus(const Foe& foe) {
    if (below(foe, 30)) return 3;
    if (below(foe, 60)) return 2;
    if (below(foe, 90)) return 1;
    return 0;
}

void callOneBit(Foe& foe) { foe.spawnFoe(rockBits(foe), foe.level + bitBonus(foe)); }

const BanterLadder kWaterBanter{Text::poseidon, {
    {lineBelow(2, 85)}, {lineBelow(3, 70)}, {lineBelow(4, 50)}, {lineBelow(6, 30)},
}};
const BanterLadder kFireBanter{Text::vulcan, {
    {lineBelow(2, 85)}, {lineBelow(3, 70)}, {lineBelow(4, 50)}, {lineBelow(6, 30)},
}};

void golemTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    const bool water = isWater(foe);
    (water ? kWaterBanter : kFireBanter).climb(foe);

    int roll = water ? waterRoll(foe) : fireRoll(foe);
    callOneBit(foe);
    if (below(foe, 50) || chance(0.33)) callOneBit(foe);
    if (noTarget() && roll == 0) roll = 1;
    foe.animate((water ? kWaterClips : kFireClips).at(roll));
}

// ---- Moves

// A fire hit whose burn becomes a scorching on the hard difficulties.
Move burning(Strike blow) {
    return [blow](Foe& foe) {
        blow.status(foe.isHard ? Status::SCORCHED : Status::BURN, 3, 100)(foe);
    };
}

// Each hit of a volley falls on a hero drawn afresh, fallen or not.
Move scattered(Move blow) { return aimedAt(Battle::extraRandomPlayer, std::move(blow)); }

// The water golem's spells: ice, water, earth or bio, most often the one that most heroes are weak to.
void waterSpell(Foe& foe) {
    static const std::vector<Element> kList{Element::WATER, Element::ICE, Element::EARTH, Element::BIO};
    static constexpr std::array<Element, 4> kByRoll{Element::ICE, Element::WATER, Element::EARTH, Element::BIO};
    int r = randomInt(4);
    const Element best = FoeAI::getBestElement(kList);
    if (chance(0.66)) r = static_cast<int>(std::ranges::find(kByRoll, best) - kByRoll.begin());
    Spell* const spells[] = {&Spells::frostfragment, &Spells::pouringpike, &Spells::quakespikes,
                             &Spells::shreddingshrub};
    foe.castMultiSpell(*spells[r]);
}

// The fire golem's: water, earth, fire or bomb; the water and the bombs come as six shots at random heroes.
void fireSpell(Foe& foe) {
    static const std::vector<Element> kList{Element::BOMB, Element::FIRE, Element::WATER, Element::EARTH};
    static constexpr std::array<Element, 4> kByRoll{Element::WATER, Element::EARTH, Element::FIRE, Element::BOMB};
    int r = randomInt(4);
    const Element best = FoeAI::getBestElement(kList);
    if (chance(0.66)) r = static_cast<int>(std::ranges::find(kByRoll, best) - kByRoll.begin());
    switch (r) {
    case 0: return foe.castRandomMultiSpell(Spells::scald, 6);
    case 1: return foe.castMultiSpell(Spells::quakespikes);
    case 2: return foe.castMultiSpell(Spells::firespire);
    default: return foe.castRandomMultiSpell(Spells::bullet, 6);
    }
}

// The water golem braces behind his stone: defence and magic defence, and on hard a second action this round.
void waterStance(Foe& foe) {
    const int amount = foe.isHard ? 100 : 50;
    foe.buff(Stats::DEFENCE, amount);
    foe.buff(Stats::MAGIC_DEFENCE, amount);
    if (foe.isHard) Skills::giveStatus(foe, Status::HASTE, 1);
}

// The fire golem stokes itself, every stat but evasion, and calls one more rock bit from the heat.
void fireStance(Foe& foe) {
    const int amount = foe.isHard ? 50 : 30;
    for (const Stats stat : {Stats::DEFENCE, Stats::MAGIC_DEFENCE, Stats::ATTACK, Stats::MAGIC_ATTACK}) {
        foe.buff(stat, amount);
    }
    if (foe.isHard) Skills::giveStatus(foe, Status::HASTE, 1);
    callOneBit(foe);
}

// The wind move of roll 6, or, when it is due, the limit break in its place.
Move limitOr(Move wind, Move limit) {
    return [wind = std::move(wind), limit = std::move(limit)](Foe& foe) {
        if (!limitDue(foe)) return wind(foe);
        foe.state<Golem>().limitsBroken = true;
        limit(foe);
    };
}

void tsunami(Foe& foe) {
    foe.castSpell("Tsunami");
    sayInOwnVoice(foe, Text::poseidon[5]);
}

void supernova(Foe& foe) {
    Battle::action.skill = &Spells::supernova;
    foe.castSpell("Supernova");
    sayInOwnVoice(foe, Text::vulcan[5]);
}

// A blast on each bomb of a volley, where it lands.
Move smashing(Move blow) {
    return [blow = std::move(blow)](Foe& foe) {
        Battle::shake("tiny");
        if (foe.graphic) foe.graphic->makeMagic("EffectSmash2");
        blow(foe);
    };
}

// The charge through the whole row, and on through the heroes who stand by.
Move charge(double power) {
    return strike(power).element(Element::EARTH, 25).status(Status::STAGGER, 1, hard(20, 30)).on(TargetKind::ALL_ENEMY);
}
Move chargeOnThrough(double power) { return strike(power).on(TargetKind::ALL_STANDBY); }

// A tiny shake with every stone of a volley.
Move shaking(Move blow) {
    return [blow = std::move(blow)](Foe& foe) {
        Battle::shake("tiny");
        blow(foe);
    };
}

// With an idle option off, the battle shows a hit as a flash instead of the "hit1" or "hit2" clip, and those clips
// are what take the golem's damage steps; so a flashed hit takes them here. A step already taken is not taken again.
void takeFlashedDamage(Foe& foe) {
    if (Options::idlePlayers && Options::idleFoes) return;
    foe.perform("skinDamage");
}

// ---- Records

const FoeRecord kGolemBoss{
    .graphicType = "GolemBoss", .graphicScale = 88, .boxSize = 3, .cantFlee = true,
    .stats = {.attack = 6, .magicAttack = 6, .defence = 4, .magicDefence = 4, .accuracy = 4, .evade = 2},
    .hit2HP = 6,
    .statuses = {.stun = 0, .freeze = 0, .poison = 0, .syphon = 0, .curse = 0, .weak = 0, .death = 0},
    .buffs = {.attack = 1.4, .magicAttack = 1.4, .defence = 1.4, .magicDefence = 1.4, .accuracy = 1.4,
              .HP = Constants::HP_RESISTANCE_LOW},
    .rewards = {.AP = 60, .SP = 60, .gold = 500},
    .beforeInit = [](Foe& foe) { foe.textCount = 1; },
    .takeTurn = golemTurn,
    .onHit = takeFlashedDamage,
};

const FoeFamily kGolemBosses{kGolemBoss, {
    {.name = "BossGolemWater", .skins = kWater, .icon = 1115, .catchRate = Catching::BOSS_RATE,
     .stats = {.HP = 5800},
     .elements = {.fire = 0.5, .thunder = 0, .ice = 1.8, .earth = -1, .wind = 0, .water = -1, .bio = 0,
                  .bomb = 1.8, .holy = 1, .dark = 1},
     .statuses = {.dispel = 1},
     .extraResistance = {.elements = {.ice = 1.3, .holy = 0.5, .dark = 0.5}},
     .rewards = {.EXP = 1000},
     .drops = {{Items::rune2, 100}, {Items::ice, 100}, {Items::water, 100}, {Items::sapphire, 100},
               {Items::diamond, 100}},
     .moves = {{"special9", strike(110).split(3, 3).element(Element::WATER, 100).status(Status::WET, hard(6, 9), 100)},
               {"special7", magic(60).split(2, 2).element(Element::ICE, 100).status(Status::CHILL, hard(2, 3),
                                                                                        hard(100, 200))
                                .accuracy(300).on(TargetKind::ALL_ENEMY)},
               {"special8", scattered(shaking(magic(280).split(6, 6).element(Element::HOLY, 100)
                                                  .status(Status::WEAKEN, hard(3, 5), 100)))},
               {"special10", magic(60).element(Element::WIND, 100).status(Status::DISPEL, 1, hard(66, 100))
                                 .accuracy(300).on(TargetKind::ALL_ENEMY)},
               {"special6", limitOr(magic(40).element(Element::WIND, 100).status(Status::DISABLE, 2, hard(66, 100))
                                        .accuracy(300).on(TargetKind::ALL_ENEMY),
                                    tsunami)},
               {"attack1", charge(75)}, {"attack2", chargeOnThrough(75)},
               {"magic2", waterSpell}, {"defend2", waterStance},
               {"skinDamage", skinStepsAt(HpMarks{75, 40}, kWater)}}},

    {.name = "BossGolemFire", .skins = kFire, .icon = 1116, .catchRate = Catching::MEGA_BOSS_RATE,
     .stats = {.HP = 7000},
     .elements = {.fire = -2, .thunder = 0, .ice = 1.5, .earth = -1, .wind = 0, .water = 1.8, .bio = 0,
                  .bomb = 1.5, .holy = 1.8, .dark = -1},
     .statuses = {.dispel = 0.5},
     .extraResistance = {.elements = {.ice = 0, .holy = 1}},
     .rewards = {.EXP = 1100},
     .drops = {{Items::magma, 100}, {Items::opal, 100}, {Items::amber, 100}, {Items::topaz, 100},
               {Items::ruby, 100}},
     .moves = {{"special2", burning(strike(320).split(4, 2).element(Element::FIRE, 100))},
               {"special3", scattered(burning(strike(400).split(6, 4).element(Element::FIRE, 100)))},
               {"special5", scattered(smashing(magic(420).split(6, 6).element(Element::BOMB, 100)
                                                   .status(Status::DISABLE, 3, hard(0, 100))))},
               {"special1", limitOr(magic(60).element(Element::WIND, 100).status(Status::SYPHON, 3, 100)
                                        .accuracy(300).on(TargetKind::ALL_ENEMY),
                                    supernova)},
               {"special4", magic(26).element(Element::WIND, 100).status(Status::DISPEL, 1, hard(66, 100))
                                .accuracy(150).on(TargetKind::ALL_ENEMY)},
               {"special44", magic(26).element(Element::WIND, 100).status(Status::CURSE, 5, 100).accuracy(150)
                                 .on(TargetKind::ALL_ENEMY)},
               {"attack1", charge(90)}, {"attack2", chargeOnThrough(90)},
               {"magic1", fireSpell}, {"defend1", fireStance},
               {"skinDamage", skinStepsAt(HpMarks{75, 40}, kFire)}}},
}};

// ---- Clips

// A line in the golem's own voice, its portrait showing which golem and how cracked.
Step rumble(const BanterList& list, int line) {
    return [&list, line](TargetMC& clip) { Text::speech(list[line], {clip.skin}); };
}

Condition waterSkin() { return [](TargetMC& clip) { return clip.skin >= kWater; }; }
Condition skinAtLeast(int skin) {
    return [skin](TargetMC& clip) { return clip.skin >= skin; };
}
Condition waterGolemWas(int outcome) {
    return [outcome](TargetMC&) { return Flags::GOLEM_DEFEATED.quantity == outcome; };
}

bool metBefore(TargetMC& clip) { return SaveData::questNo == 1 && Foes::isScanned(clip.self.get()); }

// Summoned into the fire golem's own battle, the water golem is greeted by it first.
void greetedByTheFire(TargetMC&) {
    if (Flags::battleEvent == Flags::FIRE_GOLEM_BATTLE && Battle::foe(1)) {
        Text::speech(Text::vulcan[8], {Battle::foe(1)->skin});
    }
}

void recordGolemFall(TargetMC& clip) {
    if (clip.skin >= kWater) return recordFall(Medals::forgottenMyths, Flags::GOLEM_DEFEATED);
    recordFall(Medals::fryyoufools, Flags::SUPER_GOLEM_DEFEATED);
}

// The charge leaves the stage on the left and the golem stamps back in from the right.
void offTheLeftEdge(TargetMC& clip) { clip.move(-400 - clip.x, 42, Ease::in); }


// A clip that strikes at these frames, every hit but the last not final; those of `extra` come only with the multi-hit
// option. `more` runs after the hit of its frame.
ClipRow volley(Action action, std::initializer_list<int> hits, std::initializer_list<int> extra, Step afterEach,
               int end, std::vector<Cue> more = {}) {
    const Step blow = all(ownerMove(), afterEach);
    std::vector<Cue> cues;
    const int last = *std::prev(hits.end());
    for (const int frame : hits) {
        const bool optional = std::ranges::find(extra, frame) != extra.end();
        if (frame == last) cues.push_back(at(frame, blow));
        else cues.push_back(at(frame, optional ? extraHit(blow) : partial(blow)));
    }
    std::ranges::move(more, std::back_inserter(cues));
    cues.push_back(at(end, k()));
    return {action, std::move(cues)};
}

// The same, walked up to the hero, the golem's own point 80 px to the right of theirs, and back.
ClipRow walkingVolley(Action action, std::initializer_list<int> hits, std::initializer_list<int> extra,
                      std::string_view effect) {
    return volley(action, hits, extra, makeMagic(effect), 108,
                  {at(1, approach(80, 30, Ease::inOut)), at(16, swapLayer(), shake("tiny")),
                   at(33, shake("tiny")), at(75, goHome(30, Ease::inOut)),
                   at(91, resetLayer(), shake("tiny"))});
}

const Step kNothing = [](TargetMC&) {};


const ClipFamily kGolemBossClips{"GolemBoss", {
    {"attack1", at(1, offTheLeftEdge), each({9, 14, 56}, shake("tiny")), each({20, 25, 39, 50}, shake()),
                at(33, shake("big")), at(34, ownerMove(), onEachHero("EffectSmash")), at(51, makeMagic("BackupHit")),
                at(53, ownerMove("attack2")), at(54, resetPosition()), at(66, reenter())},
    {"defend1", at(1, when(skinAtLeast(kWater), jumpTo("defend2"))), at(21, shake()), at(47, ownerMove()),
                at(56, shake("tiny")), at(74, k()),
                label(75, "defend2"), at(95, shake()), at(120, ownerMove("defend2")), at(130, shake("tiny")),
                at(148, k())},
    {"defend2", at(21, shake()), at(46, ownerMove()), at(56, shake("tiny")), at(74, k())},
    {"evade", at(2, shake("tiny")), at(21, k())},
    {"heal", at(1, sound("heal2")), at(32, k())},
    {"hit1", at(1, ownerMove("skinDamage")),
             at(4, when(waterSkin(), say("poseidon", 9, 10)), when(skinAtLeast(5), say("poseidon", 11, 12)),
                when(skinIs(kWaterBroken), say("poseidon", 13)),
                unless(waterSkin(), when(waterGolemWas(2), say("vulcan", 10)),
                       when(waterGolemWas(1), say("vulcan", 11)), say("vulcan", 12),
                       when(skinIn(2, 3), say("vulcan", 13)), when(skinIs(kFireBroken), say("vulcan", 14)))),
             at(22, k())},
    {"hit2", at(1, ownerMove("skinDamage")), at(3, shake()), at(26, k())},
    {"magic1", each({8, 26}, shake("tiny")), at(22, shake()), at(43, ownerOrSummon()), at(59, k())},
    {"magic2", each({8, 26}, shake("tiny")), at(22, shake()), at(44, ownerOrSummon()), at(59, k())},
    {"special1", at(22, shake()), at(26, shake("tiny")), at(41, ownerMove()), at(59, k())},
    walkingVolley("special2", {50, 55, 60, 65}, {50, 60}, "EffectFire"),
    volley("special3", {41, 44, 47, 50, 53, 56}, {41, 50}, makeMagic("EffectFire"), 65,
           {each({19, 22}, shake("tiny"))}),
    {"special4", each({8, 29}, shake("tiny")), at(23, shake()), at(32, ownerMove(), onEachHero("EffectWind2")),
                 at(38, ownerMove("special44")), at(59, k())},
    volley("special5", {34, 37, 41, 44, 47, 50}, {}, kNothing, 76),
    {"special6", at(22, shake()), at(26, shake("tiny")), at(39, ownerMove()), at(59, k())},
    volley("special7", {35, 41}, {}, kNothing, 65,
           {each({19, 22}, shake("tiny")), at(35, onEachHero("EffectIce2"))}),
    volley("special8", {34, 37, 41, 44, 47, 50}, {}, kNothing, 76),
    walkingVolley("special9", {50, 55, 60}, {}, "EffectWater3"),
    {"special10", each({8, 29}, shake("tiny")), at(23, shake()), at(36, ownerMove(), onEachHero("EffectWind")),
                  at(59, k())},
    {"stand", at(1, stand()), at(62, ks())},
    {"flee", each({7, 10, 15, 49, 62, 69, 75}, shake("tiny")), each({21, 35, 43, 55}, shake()),
             at(27, shake("big")), at(52, summonOnly(showPlayers())), at(76, flee())},

    // The entrance rises out of the ground; a summon, and the golem back from its charge, come in at "intro2".
    {"intro", each({47, 61, 66, 88, 122, 133, 146, 150}, shake("tiny")),
              each({73, 81, 94, 100, 116, 138}, shake()), at(108, shake("big")),
              at(85, summonOnly(hidePlayers())),
              at(142, foeOnly(when(waterSkin() && metBefore, rumble(Text::poseidon, 14)))),
              at(145, foeOnly(either(waterSkin(), rumble(Text::poseidon, 1), rumble(Text::vulcan, 1)))),
              at(184, k()),
              label(186, "intro2"), each({193, 198, 204, 223, 237, 246, 251, 260}, shake("tiny")),
              each({210, 216, 231}, shake()), at(205, summonOnly(hidePlayers())),
              at(253, summonOnly(when(waterSkin(), greetedByTheFire))),
              at(258, summonOnly(either(waterSkin(), rumble(Text::poseidon, 8), rumble(Text::vulcan, 9)))),
              at(262, k())},

    // The fire golem crumbles into its own embers; the water golem, from "die2", into a flood of scree.
    {"die", at(1, whiteFlash()), at(2, shake()),
            at(4, either(waterSkin(), rumble(Text::poseidon, 7), rumble(Text::vulcan, 7))),
            at(102, when(waterSkin(), jumpTo("die2"))),
            at(106, shake("big")), each({113, 117, 123}, shake("tiny")), at(171, dropItems(), shake()),
            at(189, recordGolemFall), at(198, dead()),
            label(200, "die2"), at(202, shake("big")), each({209, 213, 219}, shake("tiny")),
            at(267, dropItems(), shake()), at(284, recordGolemFall), at(294, dead())},
}};

// ---- Looks

const FoeLook kGolemBossLook{"GolemBoss", {
    .rig = "foes/golem_boss",
    .species = {"magma", "magma", "magma", "glacier", "glacier", "glacier"},
    .palettes = {"fire", "fire", "fire", "water", "water", "water"},
    .adjust = [](const FigureState& state, FoeCostume& costume) {
        const int crack = (state.skin - 1) % 3;
        if (crack >= 1) costume.look.tags.emplace_back("cracked");
        if (crack >= 2) costume.look.tags.emplace_back("broken");
    },
}};

// The speech box shows the golem's head and its crown; a portrait asked for without a skin shows the unhurt golem.
Ref<Clip> golemFace(const Emoticon& sitter, int unhurtSkin) {
    const int skin = sitter.skin > 0 ? sitter.skin : unhurtSkin;
    const FoeCostume costume = foeCostume("GolemBoss", {.skin = skin});
    const Ref<Figure> figure = make<Figure>(costume.rig, costume.look);
    figure->hold("portrait");
    figure->setScale(0.42).setPosition(30, 150);
    return Ref<Clip>(figure);
}

const PortraitArt kWaterPortrait{163, [](const Emoticon& sitter) { return golemFace(sitter, kWater); }};
const PortraitArt kFirePortrait{166, [](const Emoticon& sitter) { return golemFace(sitter, kFire); }};

}  // namespace
}  // namespace vm::family
