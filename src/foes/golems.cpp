// The golems: four heaps of stone that punch, pound, fly apart at the heroes, and shed chips that fight on their own.
#include "foes/family.h"
#include "progress/place.h"

namespace vm::family {
namespace {

// A golem's turn picks an action by health, status and whether anyone can be targeted, and plays
// the clip of that name; frames in the clip then call back into the moves listed for that golem.
// The two sides meet only through names, so a clip's "stab", "encore" or "spawnOres" has to match
// a key in the records. Between frames they share the battle's current target, its final-hit flag,
// the rock number kept on the clip and the topaz golem's note of its last spell. Order matters: a
// move draws its target before the effect that lands on it, the rock is dug up before it is
// crushed, and a spell comes before its encore.
constexpr int kAmethyst = 1, kTopaz = 3, kBone = 4;

// ---- Turns

// Seven actions from the mildest to the fiercest; the window on them slides as the golem is worn down.
Action byHealth(const Foe& foe, const std::array<Action, 7>& actions) {
    // Below 33 percent the draw covers places 1 to 6, so the mildest action drops out and the
    // fiercest comes in. At 50 percent it covers 0 to 5, and at 66 or more 0 to 4.
    if (foe.getHpPercent() < 33) return actions.at(1 + randomInt(6));
    return actions.at(randomInt(foe.getHpPercent() < 66 ? 6 : 5));
}

// The plain flurry is the fallback, and it is what a berserk golem keeps. Syphon is tested first,
// so a golem both syphoned and berserk draws from the syphon list.
void amethystTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    Action action = "attack2";
    if (foe.has(Status::SYPHON)) {
        // Repeats weigh the draw while keeping the seven places byHealth needs: from 66 percent up
        // this gives "attack1" three times in five and "attack5" twice; below 33, each of the
        // three attacks has two places in six.
        action = byHealth(foe, {"attack1", "attack1", "attack5", "attack1", "attack5", "attack2", "attack2"});
    } else if (!foe.has(Status::BERSERK)) {
        // By place in the list, "special3" joins below 66 percent and "attack2" below 33, where
        // "attack1" is no longer drawn.
        action = byHealth(foe, {"attack1", "special2", "attack5", "magic1", "magic3", "special3", "attack2"});
    }
    // This overrides whatever was drawn above. The choices left need no target beforehand: the two
    // specials hit the whole row, and "attack5" draws a hero for each of its blows.
    if (noTarget()) action = foe.has(Status::SYPHON) ? "attack5" : anyOf({"special3", "special2"});
    foe.animate(action);
}

// Same shape as the amethyst golem's turn, with the ground pound "attack4" open to it even when
// syphoned.
void pearlTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    Action action = "attack2";
    if (foe.has(Status::SYPHON)) {
        action = byHealth(foe, {"attack1", "attack1", "attack5", "attack5", "attack4", "attack4", "attack2"});
    } else if (!foe.has(Status::BERSERK)) {
        action = byHealth(foe, {"attack1", "special4", "attack5", "magic1", "attack4", "special1", "attack2"});
    }
    // With nobody to aim at, the syphoned golem pounds the ground; otherwise it may also throw its
    // stones, which find their own heroes, or chill the whole row.
    if (noTarget()) action = foe.has(Status::SYPHON) ? "attack4" : anyOf({"attack5", "special1", "attack4"});
    foe.animate(action);
}

// No sliding window here: health only changes which punch is in the list, and doubled entries make
// the rock and the spells likelier than the punch or the flying stones.
void topazTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    const Action punch = foe.getHpPercent() < 33 ? "attack2" : "attack1";
    Action action = anyOf({punch, "special2", "special2", "attack5", "magic1", "magic1", "magic2", "magic2"});
    if (foe.has(Status::SYPHON)) action = anyOf({"attack2", "attack5"});
    // Tested last, so it wins over the syphon choice as well; the rock's burst covers the whole
    // row and needs no single target.
    if (foe.has(Status::BERSERK) || noTarget()) action = "special2";
    foe.animate(action);
}

// Each later test replaces the earlier pick, so the order of these lines is their order of
// precedence.
void boneTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    Action action = anyOf({"attack6", "attack4", "special5"});
    if (foe.getHpPercent() < 80) action = anyOf({"attack6", "attack4", "special5", "magic1", "magic1"});
    // At 60 percent the spell has two entries in five; below 40 it has two in three, and both
    // physical attacks are gone.
    if (foe.getHpPercent() < 40) action = anyOf({"special5", "magic1", "magic1"});
    if (noTarget()) action = anyOf({"attack4", "special5"});
    if (keptToBlows(foe)) action = anyOf({"attack6", "attack4"});
    foe.animate(action);
}

// ---- Moves

// The flurry may fell the last hero with blows to spare; those go nowhere.
Move ifAnyoneIsLeft(Ptr<Player> (*picker)(), Move blow) {
    // The picker is kept as a function and called at each blow, so every hit of a flurry gets a
    // fresh draw instead of one fixed when the records were built.
    return [picker, blow](Foe& foe) {
        Battle::action.target = picker();
        // An empty draw leaves the battle's target null, which the clip steps that follow have to
        // allow for.
        if (Battle::action.target) blow(foe);
    };
}

// One stone of the flurry in "attack5". Its split of 6 or 3 matches the clip, which throws six
// stabs with the multi-hit option and three without.
Move stab(Element element) {
    // The smash still follows every stab, so the flag is lowered before the strike; put after it,
    // the stab would already have landed as a final hit.
    const Move lowerFinalHit = [](Foe&) { Battle::finalHit = false; };
    return ifAnyoneIsLeft(Battle::extraRandomPlayer,
                          sequence({lowerFinalHit, strike(80).split(6, 3).element(element, 25).accuracy(80)}));
}

// The closing blow of "attack5", on a hero drawn apart from those the stabs hit. The splash runs
// between the draw and the blow, so it shows on the hero about to be struck; by default it is an
// empty move.
Move smash(Element element, int degree, Move splash = {}) {
    const Strike blow = strike(70).element(element, degree).status(Status::STAGGER, 1, hard(25, 50)).accuracy(90);
    return ifAnyoneIsLeft(anyHero, sequence({splash, blow}));
}

// The second cast of a pair. It reads the battle's target as the hero to leave out, so it must run
// while that still holds the first cast's target. With one hero or none it does nothing.
Move castAtAnother(std::string_view spell) {
    return [spell](Foe& foe) {
        // Without this a lone hero would leave nobody to draw once the current target is ruled
        // out.
        if (Battle::playerCount() <= 1) return;
        Battle::action.target = Battle::randomPlayerButNot(Battle::action.target.get());
        foe.castSpell(spell);
    };
}

// The skill is held by reference and the clip name as a view, so both must outlive the move; the
// spells and literals passed here do.
Move castAtTwo(Spell& skill, std::string_view clip) {
    return [&skill, clip](Foe& foe) {
        // A lone hero gets one ordinary cast instead of two shots.
        if (Battle::playerCount() == 1) return foe.castSpell(clip);
        foe.castRandomMultiSpell(skill, 2);
    };
}

// Carries the choice made at frame 24 of "magic1" to the encore at frame 33.
struct Topaz {
    bool threwCrystals = false;  // those come in pairs, a lance by itself
};

void topazSpell(Foe& foe) {
    // Written on every cast, for a lance too, so the encore never acts on what an earlier turn
    // threw.
    const bool crystals = foe.state<Topaz>().threwCrystals = !chance(0.5);
    foe.castSpell(crystals ? "FireCrystals" : "LavaLance");
}

// After a lance this does nothing; after crystals it throws the second at a different hero, if
// there is one.
void topazEncore(Foe& foe) {
    if (foe.state<Topaz>().threwCrystals) castAtAnother("FireCrystals")(foe);
}

// The stone that a golem digs up and crushes; its clip keeps it in `variant`.
enum Rock { FIRE_ROCK = 1, THUNDER_ROCK, WIND_ROCK };

// Reads the number left on the clip by digUpRock, which runs at frame 9 of "special2", well before
// this at frame 33. Any other number does no damage.
void crushTopazRock(Foe& foe) {
    const Strike burst = magic(35).on(TargetKind::ALL_ENEMY);
    const int rock = foe.clip()->variant;
    if (rock == FIRE_ROCK) burst.element(Element::FIRE, 100).status(Status::BURN, 3, hard(50, 100))(foe);
    if (rock == THUNDER_ROCK) burst.element(Element::THUNDER, 100).status(Status::STUN, 2, hard(15, 30))(foe);
}

// The list is copied into the move, but its entries are views, so the names must be literals or
// live as long. The chip comes at the golem's own level.
Move shed(std::vector<std::string_view> classes) {
    return [classes](Foe& foe) { foe.spawnFoe(classes, foe.level); };
}

// On hard, half the time a second chip follows, and only that one may be an ice bit.
void shedPearls(Foe& foe) {
    foe.spawnFoe({"BitHoly", "BitWater"}, foe.level);
    if (foe.isHard && chance(0.5)) foe.spawnFoe({"BitHoly", "BitWater", "BitIce"}, foe.level);
}

// Runs before the foe is set up and replaces the family's catch rate in the arena alone; elsewhere
// that rate stands.
void tameInTheArena(Foe& foe) {
    if (MapData::area == MapData::BATTLE_ARENA) foe.catchRate = 15;
}

// ---- Records

const FoeRecord kGolem{
    .graphicType = "Golem", .graphicScale = 94, .catchRate = Catching::GOLEM_RATE, .boxSize = 3,
    .stats = {.attack = 4, .magicAttack = 4, .defence = 4, .magicDefence = 4, .accuracy = 4, .evade = 3.2},
    .hit2HP = 20,
    .elements = {.fire = 0.5, .thunder = 0.5, .earth = -1, .wind = 0, .bio = 0.5, .bomb = 1.5},
    .statuses = {.stun = 0.3, .poison = 0, .death = 0.3},
    .buffs = {.all = 1.2},
    .extraResistance = {.elements = {.thunder = 0, .bio = 0}, .statuses = {.stun = 0, .freeze = 0},
                        .buffs = {.attack = 1.6, .magicAttack = 1.6}},
    .rewards = {.EXP = 128, .AP = 15, .SP = 15, .gold = 90},
    .counterChance = 0.33,
    .moves = {{"stab", stab(Element::EARTH)}, {"encore", [](Foe&) {}}},
};

// Each entry states where it departs from the shared record, and a move listed here replaces the
// shared one of the same name: the topaz golem's stab turns from earth to thunder, while the pearl
// and bone golems keep the empty encore that "magic1" calls. The bone golem's "attack6" is cut by
// hand to match its clip: two jabs of 75/4 and a blow of 75/2 make 18.75 + 18.75 + 37.5 = 75. The
// ".0" matters, since whole-number division would lose the fractions.
const FoeFamily kGolems{kGolem, {
    {.name = "GolemAmethyst", .skins = kAmethyst, .icon = 1008,
     .stats = {.HP = 555, .magicDefence = 5},
     .elements = {.ice = 0.5, .water = 0.5, .holy = -1, .dark = 1.8},
     .extraResistance = {.elements = {.fire = 0, .ice = 0, .water = 0, .dark = 1}},
     .drops = {{Items::steel, 100}, {Items::steel, 100}, {Items::silver, 40}, {Items::silver, 40}, {Items::diamond, 5}},
     .takeTurn = amethystTurn,
     .counter = counterWith("special3", "attack1"),
     .moves = {{"attack1", strike(60).split(2)},
               {"attack2", strike(120).split(6, 3)},
               {"attack5", smash(Element::EARTH, 25)},
               {"magic1", cast("LaserCrystals")},
               {"encore", castAtAnother("LaserCrystals")},
               {"magic3", cast("Tempest")},
               {"special2", magic(20).element(Element::WIND, 100).status(Status::SYPHON, 2, hard(33, 50))
                                .on(TargetKind::ALL_ENEMY)},
               {"special3", magic(12).element(Element::WIND, 100).status(Status::CONFUSE, hard(1, 2), hard(50, 100))
                                .accuracy(200).on(TargetKind::ALL_ENEMY)},
               {"spawnOres", shed({"BitWind"})}}},

    {.name = "GolemPearl", .skins = 2, .icon = 1007,
     .stats = {.HP = 522, .defence = 5},
     .elements = {.ice = 1.8, .water = -1},
     .extraResistance = {.elements = {.fire = 0, .ice = 1, .holy = -1}},
     .rewards = {.EXP = 105, .AP = 13, .SP = 13, .gold = 85},
     .drops = {{Items::seashell, 100}, {Items::seashell, 100}, {Items::rune2, 25}, {Items::rune2, 25},
               {Items::moonpearl, 10}},
     .takeTurn = pearlTurn,
     .counter = counterWith("special1", "attack1"),
     .moves = {{"attack1", strike(50).split(2)},
               {"attack2", strike(100).split(6, 3)},
               {"attack4", poundGround(33)},
               {"attack5", smash(Element::WATER, 50, showEffect("EffectWater2"))},
               {"magic1", cast("Torrent")},
               {"special1", magic(22).element(Element::ICE, 100).status(Status::CHILL, hard(2, 3), 100).accuracy(200)
                                .on(TargetKind::ALL_ENEMY)},
               {"special4", sequence({strike(90).element(Element::WATER, 100).status(Status::WET, 4, 100),
                                      showEffect("EffectWater2")})},
               {"spawnOres", shedPearls}}},

    {.name = "GolemTopaz", .skins = kTopaz, .icon = 1006,
     .stats = {.HP = 588},
     .elements = {.fire = -1, .thunder = -1, .ice = 1.5, .holy = 1.8, .dark = 0.5},
     .extraResistance = {.elements = {.ice = 1, .holy = 1, .dark = -1}},
     .drops = {{Items::iron, 100}, {Items::iron, 100}, {Items::ruby, 30}, {Items::topaz, 30}, {Items::donut, 2}},
     .takeTurn = topazTurn,
     .counter = counterWith("special2", "attack1"),
     .moves = {{"attack1", strike(60).split(2).element(Element::THUNDER, 50)},
               {"attack2", strike(120).split(6, 3).element(Element::THUNDER, 50)},
               {"stab", stab(Element::THUNDER)},
               {"attack5", smash(Element::FIRE, 50, showEffect("EffectFire"))},
               {"magic1", topazSpell},
               {"encore", topazEncore},
               {"magic2", castAny({"Thunderstorm", "LaserSword"})},
               {"special2", crushTopazRock},
               {"spawnOres", shed({"BitThunder", "BitFire"})}}},

    {.name = "GolemBone", .skins = kBone, .icon = 1218,
     .stats = {.HP = 535, .magicDefence = 5},
     .elements = {.ice = 1.8, .water = 1.5, .holy = 1.5, .dark = 0.5},
     .statuses = {.stun = 0, .freeze = 0, .death = 0},
     .extraResistance = {.elements = {.fire = 0, .water = 1, .holy = 1}},
     .rewards = {.EXP = 100, .AP = 12, .SP = 12, .gold = 75},
     .drops = {{Items::claw, 60}, {Items::buckle, 50}, {Items::silk, 40}, {Items::spike, 30}, {Items::emerald, 20}},
     .beforeInit = tameInTheArena,
     .takeTurn = boneTurn,
     .counter = retaliateUnlessSyphoned("magic1"),
     .counterChance = 0.25,
     .moves = {{"attack4", poundGround(35)},
               {"jab", strike(75.0 / 4)},
               {"attack6", strike(75.0 / 2).status(Status::STAGGER, 1, hard(33, 66)).accuracy(125)},
               {"magic1", anyMove({castAtTwo(Spells::bonePillar, "BonePillar"), castAtTwo(Spells::sanddune, "SandDune")})},
               {"special5", magic(18).element(Element::WIND, 50).status(Status::SHROUD, hard(2, 3), 100).accuracy(200)
                                .on(TargetKind::ALL_ENEMY)},
               {"spawnOres", shed({"IdolStone"})}}},
}};

// ---- Clips

const Step kSpark = when(skinIs(kTopaz), makeMagic("EffectThunder"));
// A summon shows the topaz golem's effect in place of a foe's move.
const Step kPunch = either(isSummon(), effectOf("GolemTopaz"), ownerMove());

// The null test must come first, as a flurry may have found nobody; a drawn hero may also have
// fallen already, and then no effect is shown.
bool targetStands() {
    return Battle::action.target && !Battle::action.target->dead;
}

// The move has to come before the effect, because it is the move that draws the hero the effect
// lands on. A summon skips both and uses a numbered amethyst effect: 1 for the stabs, 2 for the
// smash.
Step flyingStone(std::string_view move, std::string_view effect, int summonsEffect = 1) {
    return either(isSummon(), effectOf("GolemAmethyst", summonsEffect),
                  all(ownerMove(move), when(targetStands, makeMagic(effect))));
}

// The amethyst golem always digs up wind; any other skin gets fire or thunder at even odds. The
// number also names the rock part to show, so the enum's values must stay in step with the
// figure's.
void digUpRock(TargetMC& clip) {
    clip.variant = clip.skin == kAmethyst ? WIND_ROCK : chance(0.5) ? FIRE_ROCK : THUNDER_ROCK;
    clip.cuePart("rock", std::to_string(clip.variant));
}

// Three of these sit on one frame of "special2", and the clip's rock number lets just the matching
// one show.
Step burstOf(Rock rock, std::string_view effect) {
    return when([rock](TargetMC& clip) { return clip.variant == rock; }, onEachHero(effect));
}

// Used by "attack6": its two jabs are partial hits, so the flag goes up just before the last blow,
// which then counts as the final one.
void raiseFinalHit() {
    Battle::finalHit = true;
}

// Frames carry the order the moves rely on. In "magic1" the cast at 24 sets the target that the
// encore at 33 avoids, and the chips come at 39. The hits also have to agree with the split of
// each strike: "attack2" lands six with the multi-hit option, at 27, 31, 40, 44, 55 and 59, and
// three without it, at 31, 44 and 59.
const ClipFamily kGolemClips{"Golem", {
    {"attack1", at(2, glideTo(35, 22)), at(10, foeOnly(say("golems", 5))), at(12, swapLayer()), each({27, 31}, kSpark),
                at(28, extraHit(ownerMove())), at(32, ownerMove()), at(43, glideHome(22)), at(54, resetLayer()),
                at(66, k())},
    {"attack2", at(2, approachFacing(35, 22, Ease::inOut)), at(11, foeOnly(say("golems", 5))), at(12, swapLayer()),
                each({26, 30, 39, 43, 54, 58}, kSpark), each({27, 40, 55}, extraHit(kPunch)),
                each({31, 44}, partial(kPunch)), at(59, kPunch), at(67, glideHome(22)), at(78, resetLayer()),
                at(90, k())},
    {"attack4", at(24, shake("big"), ownerMove(), onEachHero("EffectEarth2")), at(36, ownerMove("spawnOres")),
                at(38, foeOnly(say("golems", 7))), at(40, k())},
    {"attack5", at(11, summonOnTop()), at(19, when(multihits(), flyingStone("stab", "EffectStab"))),
                each({21, 29}, flyingStone("stab", "EffectStab2")),
                each({25, 33}, when(multihits(), flyingStone("stab", "EffectStab2"))),
                at(37, flyingStone("stab", "EffectStab")), at(45, flyingStone("attack5", "EffectSmash", 2)),
                at(46, shake("tiny")), at(47, summonOnly(showPlayers())), at(48, say("golems", 6)),
                at(53, summonOnTop(false)), at(55, either(isSummon(), k(), reenter()))},
    {"attack6", at(2, glideTo(100, 22)), at(12, swapLayer()), each({29, 34}, partial(ownerMove("jab"))),
                at(47, raiseFinalHit, ownerMove(), shake("small")), at(59, glideHome(22)), at(70, resetLayer()),
                at(82, k())},
    {"magic1", at(15, shake("tiny")), at(24, either(isSummon(), effectOf("GolemBone"), ownerMove())),
               at(33, foeOnly(ownerMove("encore"))), at(39, foeOnly(ownerMove("spawnOres"))), at(41, k())},
    {"magic2", at(21, makeMagic("WhiteFlash")), at(22, shake("tiny")), at(31, foeOnly(ownerMove())), at(48, k())},
    {"magic3", at(15, ownerMove()), at(37, k())},
    {"special1", at(34, either(isSummon(), effectOf("GolemPearl"), ownerMove())), at(46, k())},
    {"special2", at(9, digUpRock), each({12, 26}, shake("tiny")), at(27, foeOnly(say("golems", 3))),
                 at(33, ownerMove(), burstOf(FIRE_ROCK, "EffectFire2"), burstOf(THUNDER_ROCK, "EffectThunder"),
                    burstOf(WIND_ROCK, "EffectPurple")),
                 at(39, ownerMove("spawnOres")), at(43, k())},
    {"special3", at(35, foeOnly(say("golems", 8))), at(38, ownerMove()), at(57, k())},
    {"special4", at(2, glideTo(70, 22)), at(12, swapLayer(true)), at(32, foeOnly(say("defenders", 2))),
                 at(33, ownerMove(), makeMagic("EffectWater2")), at(49, glideHome(22)), at(60, resetLayer()),
                 at(72, k())},
    {"special5", at(38, ownerMove()), at(57, k())},

    {"intro", at(2, randomDelay(25)), label(46, "intro2"), at(47, say("golems", 2)), at(50, summonOnly(hidePlayers())),
              each({61, 67}, shake("tiny")), at(93, foeOnly(when(skinIs(kBone), say("arena", 10)))),
              at(98, foeOnly(say("golems", 1), when(skinIs(kTopaz), say("golems", 4)))), at(100, k())},
    {"stand", at(1, stand()), at(41, ks())},
    {"hit1", at(1, sound("348")), at(19, k())},
    {"hit2", at(1, sound("349")), at(2, sound("350")), at(25, k())},
    {"evade", at(1, sound("359")), at(18, remarkOnMiss()), at(20, k())},
    {"heal", at(1, sound("heal2")), at(28, k())},
    {"freeze", at(1, freezeSound()), at(16, frozen())},
    {"die", each({1, 16, 21}, shake("small")), at(1, sound("351")), at(2, sound("352")), at(12, sound("353")),
            at(14, sound("354")), at(15, sound("355")), at(18, sound("356")), at(20, sound("357")),
            at(21, sound("358")), at(44, randomDelay(15)), at(71, dropItems()), at(111, dead())},
    {"flee", at(37, summonOnly(showPlayers())), at(50, flee())},
}};

// Both lists run in skin order from skin 1, so the third entries belong to the topaz golem; a new
// skin needs an entry in each.
const FoeLook kGolemLook{"Golem", {
    .rig = "foes/golem",
    .species = {"amethyst", "pearl", "topaz", "bone"},
    .palettes = {"violet", "water", "thunder", "bone"},
}};

}  // namespace
}  // namespace vm::family
