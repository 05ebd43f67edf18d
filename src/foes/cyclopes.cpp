// The desert cyclops, who ends the first chapter, and his two sisters. The sister who is left alone acts twice a round.
#include <utility>

#include "capture/foes.h"
#include "foes/cyclopes.h"
#include "foes/boss/boss.h"
#include "progress/medals.h"
#include "progress/place.h"
#include "progress/save_data.h"
#include "text/text.h"
#include "widgets/emoticon.h"

namespace vm::family {
namespace {

// These are the skin numbers that the records, the clips and the look share. The look lists its
// species in the same order, so renumbering means reordering there too.
constexpr int kDesert = 1, kGlacial = 2, kInfernal = 3;

// One state for both families: the brother's turn uses turnsAlone and the sisters' turn uses
// onSecondAction.
struct Cyclops {
    int turnsAlone = 0;
    bool onSecondAction = false;
};

// The marks at which the wounds show. Both turns repeat 75 and 40 by hand to change their choice
// of blows, so moving a mark here alone would part the look from the behaviour.
const HpMarks kWounds{75, 40};

// ---- Turns

constexpr Action kJabs = "attack1", kHaymaker = "attack2", kSmash = "attack3", kPound = "magic1", kFlex = "magic2",
                 kBoulder = "special1", kBarrage = "special2";

std::vector<std::string_view> reinforcements(const Foe& foe) {
    const bool alt = Options::altFoes;
    // The temple is settled first, so the 33% rule further down does not apply there; its own hard
    // mark is 50%. A hard brother at 40% calls a boulder in the temple, but elsewhere still draws
    // on the ordinary list.
    if (MapData::area == MapData::TEMPLE_OF_TRIALS) {
        if (foe.isHard && foe.getHpPercent() < 50) return {alt ? "BoulderObsidian" : "BoulderMarble"};
        return {alt ? "GloopAsh" : "IdolGem"};
    }
    if (foe.isHard && foe.getHpPercent() < 33) {
        if (alt) return {"BatBone", "BatBlood"};
        return {"GloopStone"};
    }
    if (alt) return {"IdolGem", "BushMud", "IdolStone", "IdolWood", "SlimeSand", "SlimeWater", "SlimeMud"};
    return {"IdolStone", "BushSand", "SlimeSand"};
}

const BanterLadder kBrotherBanter{Text::cyclops, {
    {{2}}, {{3}}, {lineBelow(4, 90)}, {lineBelow(5, 70)}, {lineBelow(6, 50)}, {lineBelow(7, 30)},
}};

void desertTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    // The list is made afresh each turn, so the helpers on offer follow his HP as it falls.
    callForHelp(foe, foe.state<Cyclops>().turnsAlone, 3, reinforcements(foe));
    kBrotherBanter.climb(foe);

    const double health = foe.getHpPercent();

    // From here each rule that applies replaces the choice of the one before, so the order of the
    // lines is their order of rank. At 60% the first draw is thrown away for the second; at 30%
    // the third replaces both. The jabs drop out below 75% and the haymaker below 40%.
    Action action = anyOf({kJabs, kHaymaker, kPound});
    if (health < 75) action = anyOf({kHaymaker, kPound, kSmash, kBarrage, kBoulder});
    if (health < 40) action = anyOf({kPound, kSmash, kBarrage, kBoulder});
    // The flex raises both stats by 50, so from 100 they pass 110 and the next turn is free for
    // blows again. He flexes anew once both have sunk back to 110 or less.
    if (health < 40 && foe.buffs[Stats::ATTACK] <= 110 && foe.buffs[Stats::MAGIC_ATTACK] <= 110) action = kFlex;
    if (foe.has(Status::BERSERK)) action = kHaymaker;
    // Comes last so that it overrides even the haymaker of BERSERK. The pound is named twice and
    // so has two chances in five.
    if (noTarget()) action = anyOf({kPound, kPound, kBoulder, kBarrage, kFlex});
    foe.animate(action);
}

// The first four lines are a conversation, in which the glacial sister has the odd ones; then each speaks for herself.
const std::vector<BanterOffer> kLastWords{lineBelow(5, 20), {7, [](const Foe&) { return Battle::foeCount() == 1; }}};
// The empty rungs keep a place for the other sister's lines: this ladder holds 1 and 3, the next
// one 2 and 4. A line added to the conversation needs a rung in both, or the two fall out of step.
const BanterLadder kGlacialBanter{Text::sisters, {{{1}}, {}, {{3}}, {}, kLastWords}};
const BanterLadder kInfernalBanter{Text::sisters, {{}, {{2}}, {}, {{4}}, kLastWords}};

// The two names are clips as well as moves, and differ by sister: attack4 and magic3 for the
// glacial one, attack5 and magic2 for the infernal one.
Move sisterTurn(Action doublePunch, Action spell) {
    return [=](Foe& foe) {
        if (!foe.startTurn()) return;
        // Both sisters pass the same oneSisterDown, so the fall of one is known to the other,
        // while each keeps her own onSecondAction.
        actAgainEveryOther(foe, foe.state<Cyclops>().onSecondAction, oneSisterDown);
        (foe.skin == kGlacial ? kGlacialBanter : kInfernalBanter).climb(foe);

        // As with the brother, later lines override earlier ones. At 60% the double punch joins
        // the three blows; at 30% the haymaker gives way to the spell. With no target the pound
        // replaces even the double punch of BERSERK.
        Action action = anyOf({kHaymaker, kSmash, kPound});
        if (foe.getHpPercent() < 75) action = anyOf({kHaymaker, kSmash, kPound, doublePunch});
        if (foe.getHpPercent() < 40) action = anyOf({kSmash, kPound, doublePunch, spell});
        if (foe.has(Status::BERSERK)) action = doublePunch;
        if (noTarget()) action = kPound;
        foe.animate(action);
    };
}

// ---- Moves

void pound(Foe& foe) {
    foe.graphic->makeMagic("EffectEarth2", 0, 0, true);
    // The clip runs this at frame 22 and magic11, the aftershock, at frame 28, so the aftershock
    // finds the aim as the pound left it.
    Skills::groundPound(60);
}

// The single spell falls on the last hero whom the pound shook.
Move aftershock(std::string_view spell) {
    return [spell](Foe& foe) {
        // The clip runs magic11 after every pound, so doing nothing is the usual outcome: on
        // normal, or at 66% and above, the pound stands alone. On hard below that mark the two
        // kinds of aftershock share the odds evenly.
        if (!foe.isHard || foe.getHpPercent() >= 66) return;
        if (chance(0.5)) return foe.castMultiSpell(Spells::earthedge);
        foe.castSpell(spell);
    };
}

Move callBit(std::vector<std::string_view> bits) {
    return [bits](Foe& foe) {
        // The option is read when the move runs and not when it is built, because kColdBit and
        // kHotBit are made at program start, before a player could change it. The helper gets the
        // sister's own level.
        if (Options::altFoes) foe.spawnFoe(bits, foe.level);
    };
}

Move greatSpell(std::string_view usual) {
    // On normal the second test makes this the usual spell each time; on hard Cataclysm comes up
    // in about 34 casts of 100.
    return [usual](Foe& foe) { foe.castSpell(chance(0.66) || !foe.isHard ? usual : "Cataclysm"); };
}

// A fist with its element: the status is a worse one, and certain, on the hard difficulties.
Move elementalPunch(Element element, Status usual, int usualChance, Status worse) {
    return [=](Foe& foe) {
        // The strike is put together at each punch, since the status depends on the foe's
        // difficulty. For the glacial sister that is CHILL at 50 on normal and FREEZE at 100 on
        // hard.
        strike(60).element(element, 50).status(foe.isHard ? worse : usual, 2, hard(usualChance, 100))(foe);
    };
}

void dropBomb(Foe& foe) {
    // Counts the players whose dead is false, that is, those still standing.
    const auto standing = std::ranges::count(Battle::players, false, &Player::dead);
    // With two or more standing, each bomb goes to someone other than the last target, so the four
    // do not pile up on one hero. With one or none there is no other hero to pick, hence the
    // separate call.
    Battle::action.target =
        standing <= 1 ? Battle::extraRandomPlayer() : Battle::randomPlayerButNot(Battle::action.target.get());
    foe.graphic->makeMagic("EffectBomb");
    // Power 220 is split over the four drops of the special2 clip, at frames 47, 49, 51 and 53, or
    // 55 apiece; a change in the number of drops must be made in both places.
    magic(220).split(4).element(Element::BOMB, 100).status(Status::DISPEL, 1, hard(0, 33))(foe);
}

// ---- Records

const FoeRecord kCyclops{
    .graphicType = "Cyclops", .boxSize = 3, .cantFlee = true,
    .stats = {.defence = 4, .magicDefence = 4, .accuracy = 4, .evade = 3.8},
    .elements = {.bio = 1.5},
    .statuses = {.stun = 0, .freeze = 0, .syphon = 0, .death = 0},
    .buffs = {.all = 1.1},
    .beforeInit = [](Foe& foe) { foe.textCount = 1; },
    .moves = {{"attack2", strike(120)}, {"attack22", strike(120).on(TargetKind::ALL_STANDBY)},
              {"skinDamage", woundsAt(kWounds)}},
};

// Names with a doubled last digit, such as magic11 and attack22, are second stages that the clip
// of the first stage runs a few frames later. magic2 is the flex here but a spell for the infernal
// sister, so kFlex suits the brother's turn alone.
const FoeFamily kBrother{kCyclops, {
    {.name = "BossCyclopsDesert", .graphicScale = 80, .skins = kDesert, .icon = 1081,
     .catchRate = Catching::BOSS_RATE * 2,
     .stats = {.HP = 2100, .attack = 3.5, .magicAttack = 3.5},
     .hit2HP = 6,
     .elements = {.ice = 1.8, .water = 1.5},
     .extraResistance = {.elements = {.earth = 0.5, .water = 1, .bio = 1}},
     .rewards = {.EXP = 150, .AP = 25, .SP = 25, .gold = 300},
     .drops = {{Items::bomb, 100}, {Items::pretzel, 100}, {Items::leather, 100}, {Items::burger, 100},
               {Items::topaz, 100}},
     .takeTurn = desertTurn, .counter = retaliate(kPound), .counterChance = 0.2,
     .moves = {{"attack1", strike(60)},
               {"attack3", strike(100).element(Element::EARTH, 33).status(Status::STAGGER, 1, hard(50, 100))
                               .on(TargetKind::CENTER_ENEMY)},
               {"magic1", pound}, {"magic11", aftershock("Quake")},
               {"magic2", sequence({raise(Stats::ATTACK, 50), raise(Stats::MAGIC_ATTACK, 50),
                                    onHard(gain(Status::BRAVE, 5))})},
               {"bigBomb", magic(80).element(Element::BOMB, 100).status(Status::STAGGER, 1, hard(0, 33))
                               .on(TargetKind::ALL_ENEMY)},
               {"special2", dropBomb}}},
}};

// A middle layer: the closing inheriting(kCyclops) brings in what the three share, such as the
// haymaker and the wounds, and the two sisters then build on the result. kCyclops must stay above,
// since objects in one source file are initialised from top to bottom.
const FoeRecord kSister = FoeRecord{
    .graphicScale = 77, .catchRate = Catching::BOSS_RATE,
    .stats = {.HP = 1900, .attack = 3.3, .magicAttack = 3.3},
    .hit2HP = 7,
    .rewards = {.EXP = 120, .AP = 20, .SP = 20, .gold = 220},
    .scaling = {.when = BossScaling::AFTER_INIT},
    .afterInit = [](Foe& foe) {
        // Only a sister who takes the stage starts the pair afresh: a tooltip's sample must not calm the survivor.
        if (foe.graphic) oneSisterDown = false;
    },
    .counter = retaliate(kSmash), .counterChance = 0.33,
}.inheriting(kCyclops);

// These must stay above kSisters for the same reason: its sequences take them in while they are
// being built.
const Move kColdBit = callBit({"BitIce", "BitWater"}), kHotBit = callBit({"BitFire", "BitThunder"});

// In both great spells the helper is called first, then on hard comes the status, and the spell
// itself last. In magic1 the pound precedes the call for a helper.
const FoeFamily kSisters{kSister, {
    {.name = "BossCyclopsGlacial", .skins = kGlacial, .icon = 1082,
     .elements = {.fire = 1.8, .ice = -1, .water = 0.5, .bomb = 1.5},
     .extraResistance = {.elements = {.earth = 0.5, .bio = 1, .bomb = 1, .holy = 0}},
     .drops = {{Items::leather, 100}, {Items::water, 100}, {Items::satin, 100}, {Items::water, 100},
               {Items::sapphire, 100}},
     .takeTurn = sisterTurn("attack4", "magic3"),
     .moves = {{"attack3", strike(100).element(Element::ICE, 30).status(Status::CHILL, 2, hard(22, 44))
                               .on(TargetKind::CENTER_ENEMY)},
               {"attack4", elementalPunch(Element::ICE, Status::CHILL, 50, Status::FREEZE)},
               {"magic1", sequence({pound, kColdBit})}, {"magic11", aftershock("Tundra")},
               {"magic3", sequence({kColdBit, onHard(gain(Status::BLESS, 5)), greatSpell("IceBerg")})}}},

    {.name = "BossCyclopsInfernal", .skins = kInfernal, .icon = 1083,
     .elements = {.fire = -1, .ice = 1.8, .water = 1.5, .bomb = 0.5},
     .extraResistance = {.elements = {.earth = 0.5, .water = 1, .bio = 1, .dark = 0}},
     .drops = {{Items::leather, 100}, {Items::magma, 100}, {Items::satin, 100}, {Items::magma, 100},
               {Items::ruby, 100}},
     .takeTurn = sisterTurn("attack5", "magic2"),
     .moves = {{"attack3", strike(100).element(Element::FIRE, 30).status(Status::BURN, 2, hard(33, 66))
                               .on(TargetKind::CENTER_ENEMY)},
               {"attack5", elementalPunch(Element::FIRE, Status::BURN, 66, Status::SCORCHED)},
               {"magic1", sequence({pound, kHotBit})}, {"magic11", aftershock("FireSpire")},
               {"magic2", sequence({kHotBit, onHard(gain(Status::BURN, 3)), greatSpell("LavaLance")})}}},
}};

// ---- Clips

// A line in the figure's own voice, whose portrait shows its colour and its wounds.
Step bellow(const BanterList& list, int line) {
    // The list is held by reference, so pass one that lives as long as the clips do. Skin and
    // wounds are read when the line is spoken, which keeps the portrait up to date.
    return [&list, line](TargetMC& clip) { Text::speech(list[line], {clip.skin, clip.skinDamage}); };
}

Condition woundsAre(int step) {
    // An exact match, not a minimum: at step 3 the test for step 2 fails, so hit1 does not play
    // the lines of both. That clip runs skinDamage at frame 2 so that the step is current when it
    // is tested at 19.
    return [step](TargetMC& clip) { return clip.skinDamage == step; };
}

bool metBefore(TargetMC& clip) { return SaveData::questNo == 1 && Foes::isScanned(clip.self.get()); }

void recordCyclopsFall(TargetMC& clip) {
    // The brother fights alone and is recorded at once. For a sister the record waits until
    // lastOfPair() finds her to be the second to fall, so the medal and the flag come once for the
    // pair.
    if (clip.skin == kDesert) return recordFall(Medals::popEye, Flags::CYCLOPS_DEFEATED);
    if (lastOfPair(oneSisterDown)) recordFall(Medals::doubleTrouble, Flags::SUPER_CYCLOPS_DEFEATED);
}

void summonedBrothersLine(TargetMC& clip) {
    // The count must be exactly 2, which also guarantees that foe(1) exists. If a helper has
    // joined or a sister has fallen, the brother speaks his ordinary line instead.
    if (Flags::battleEvent == Flags::SISTERS_BATTLE && Battle::foeCount() == 2) {
        Text::speech(Text::sisters[11], {Battle::foe(1)->skin});
    } else {
        Text::speech(Text::cyclops[9], {clip.skin, clip.skinDamage});
    }
}

// Between turns the belly, the eye and the two bells on a sister's belt answer to a finger.
void allowPokes(TargetMC& clip) {
    // The stand clip loops and calls this at frame 2 of each round. mouseChildren doubles as the
    // mark that the spots are there; without this test each loop would lay another set on top, and
    // one poke would count several times.
    if (std::exchange(clip.mouseChildren, true)) return;
    const auto addSpot = [&clip](Rect area, const char* pose, const char* noise, bool counted = false) {
        Clip& spot = clip.add();
        spot.name = pose;
        spot.hitArea = area;
        // The pose, the noise and the counting flag are copied, because addSpot has returned long
        // before a click comes. The clip is held by reference, which holds good as the spot is its
        // child.
        spot.on(Event::Click, [=, &clip] {
            constexpr int kPokesForMedal = 10;
            Global::playSound(noise);
            clip.child("figure").as<Figure>()->play(pose);
            // The count is raised only for a spot marked as counted, and lives in Global, so it
            // adds up across figures. From the tenth poke on, each further one calls unlock again.
            if (counted && ++Global::bounce >= kPokesForMedal) Medals::unlock(Medals::pervert);
        });
    };
    addSpot({-82, -156, 135, 76}, "prod", "boing1");
    addSpot({-90, -294, 76, 60}, "poke", "poke", true);
    // The same two conditions decide whether the look gets its bells tag, so a figure drawn
    // without bells has no spots for them. Keep the two in step.
    if (clip.skin == kDesert || !Options::titties) return;
    addSpot({-87, -78, 38, 38}, "ring-a", "boing2");
    addSpot({8, -76, 38, 38}, "ring-b", "boing4");
}

// Builds the row for either sister; they differ in the frame and number of the line, the frame of
// the layer swap and the effect. The blow falls twice, partially at 42 and in full at 47.
ClipRow doublePunch(const char* action, int lineFrame, int line, int frontFrame, const char* effect) {
    const Step blow = all(ownerOrSummon(), makeMagic(effect));
    // At frame 60 a foe goes home, but a summon jumps to attack3b, the label at frame 21 of
    // attack3, and follows up with the smash; the rest of this row is then for foes.
    return {action, at(3, approachFacing(100, 38)), at(lineFrame, summonOnly(bellow(Text::sisters, line))),
            at(frontFrame, swapLayer()), at(42, partial(blow)), at(47, blow),
            at(60, either(isSummon(), animate("attack3b"), goHome(38))), at(73, resetLayer()), at(98, k())};
}

Step onEveryOpponent(std::string_view effect) { return makeMagic(effect, 0, 0, true); }

// For a foe the move runs before the effect, because dropBomb() first chooses the hero on whom the
// effect is to appear.
const Step kBomb = either(isSummon(), summonEffect(2), all(ownerMove(), makeMagic("EffectSmash2")));

// Labels let one clip enter another part-way: a summoned brother leaves his intro at frame 79 for
// special1b and throws the boulder. In die the fall is recorded at frame 184, ahead of the dead()
// at 209.
const ClipFamily kCyclopsClips{"Cyclops", {
    {"attack1", at(3, approach(0, 38)), at(24, swapLayer()), each({43, 47}, partial(ownerMove())), at(52, ownerMove()),
                at(64, goHome(38)), at(77, resetLayer()), at(102, k())},
    // The swing carries him off the stage and through the standby heroes, and he has to come round again.
    {"attack2", at(3, approach(0, 38)), at(24, swapLayer()), at(50, say("cyclops", 10)), at(51, shake("tiny")),
                at(52, ownerMove()), at(64, shake(), makeMagic("BackupHit")), at(65, ownerMove("attack22")),
                at(83, goHome(1)), at(84, resetLayer()), at(85, reenter())},
    {"attack3", at(2, approach(0, 38)), label(21, "attack3b"), at(22, summonOnly(approach(0, 18))),
                at(23, foeOnly(swapLayer())), at(48, when(skinIs(kDesert), say("cyclops", 12))), at(49, shake("big")),
                at(50, ownerOrSummon("attack3", 2), onEveryOpponent("EffectEarth2"),
                       when(skinIs(kDesert), onEveryOpponent("EffectEarth")),
                       when(skinIs(kGlacial), onEveryOpponent("EffectIce")),
                       when(skinIs(kInfernal), onEveryOpponent("EffectFire"))),
                at(52, say("cyclops", 10)), at(63, goHome(38)), at(77, resetLayer()), at(102, k())},
    doublePunch("attack4", 7, 9, 23, "EffectIce2"),
    doublePunch("attack5", 9, 10, 24, "EffectFire3"),
    {"magic1", at(22, shake(), ownerMove()), at(28, ownerMove("magic11")), at(30, say("cyclops", 10)), at(43, k())},
    {"magic2", at(27, ownerMove()), at(37, k())},
    {"magic3", at(30, ownerMove()), at(40, k())},
    {"special1", label(50, "special1b"), at(57, shake()),
                 at(73, either(isSummon(), makeMagicHere("BoulderBomb", 200, -100),
                               makeMagicHere("BoulderBomb", -200, -100))),
                 at(91, k())},
    {"special2", each({47, 49, 51}, extraHit(kBomb)), at(53, kBomb), at(59, summonOnly(summonedBrothersLine)),
                 at(68, k())},

    // A summon enters after the second delay, which could otherwise skip its frame 55.
    {"intro", each({2, 33}, randomDelay(30)), each({43, 52}, shake("tiny")), label(44, "intro5"), label(56, "intro2"),
              at(55, summonOnly(hidePlayers(), [](TargetMC& clip) { clip.x -= 100; })), each({60, 70, 80}, shake()),
              at(66, foeOnly(when(skinIs(kDesert) && metBefore, bellow(Text::cyclops, 16)))),
              at(79, summonOnly(when(skinIs(kDesert), animate("special1b")))),
              at(106, foeOnly(either(skinIs(kDesert), bellow(Text::cyclops, 1), say("sisters", 12)))), at(110, k())},
    {"stand", at(2, allowPokes, stand()), at(51, jumpTo("stand"))},
    {"hit1", at(2, ownerMove("skinDamage")), at(3, sound("272")),
             at(19, either(skinIs(kDesert),
                           all(say("cyclops", 11), when(woundsAre(2), say("cyclops", 12, 13, 14)),
                               when(woundsAre(3), say("cyclops", 15))),
                           all(say("sisters", 13), when(woundsAre(3), say("sisters", 14)),
                               when([] { return Battle::foeCount() == 1; }, say("sisters", 15))))),
             at(23, k())},
    {"hit2", at(2, ownerMove("skinDamage")), at(3, sound("273")), at(29, k())},
    {"evade", at(21, k())},
    {"heal", at(2, sound("heal2")), at(40, k())},
    {"die", at(2, whiteFlash()), at(16, shake()),
            at(35, either(skinIs(kDesert), bellow(Text::cyclops, 8),
                          all(bellow(Text::sisters, 6), bellow(Text::sisters, 8)))),
            at(83, randomDelay(15)), at(108, dropItems()), at(184, recordCyclopsFall), at(209, dead())},
    {"flee", at(54, summonOnly(showPlayers())), at(78, flee())},
}};

// ---- Looks

const FoeLook kCyclopsLook{"Cyclops", {
    .rig = "foes/cyclops",
    .species = {"desert", "glacial", "infernal"},
    .palettes = {"sand", "ice", "fire"},
    .adjust = [](const FigureState& state, FoeCostume& costume) {
        // The brother gets neither tag, so the sisters' parts of the rig stay off his figure.
        if (state.skin == kDesert) return;
        costume.look.tags.emplace_back("sister");
        if (Options::titties) costume.look.tags.emplace_back("bells");
    },
}};

const PortraitArt kPortrait{160, [](const Emoticon& sitter) {
    // Goes through the same costume as the figure in battle, so the portrait takes on the colour,
    // the wounds and the tags without rules of its own.
    const FoeCostume costume = foeCostume("Cyclops", {.skin = sitter.skin, .skinDamage = sitter.skinDamage});
    const Ref<Figure> figure = make<Figure>(costume.rig, costume.look);
    figure->hold("portrait");
    figure->setScale(0.6).setPosition(22, 154);
    // The conversion to Ref<Clip> also settles the lambda's return type, which would otherwise be
    // Ref<Figure>.
    return Ref<Clip>(figure);
}};

}  // namespace
}  // namespace vm::family
