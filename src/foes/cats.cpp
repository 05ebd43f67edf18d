// The cat soldiers. Each hides behind a shield until a heavy blow knocks it away, and defends at most once.
#include "foes/cats.h"
#include "foes/family.h"

namespace vm::family {
namespace {

// Gives the cat soldiers their turns, moves, records and clips. A turn function picks an action
// from the cat's shield, its one defence and its statuses, the clip of that name plays, and the
// clip calls the moves back on its contact frames. The shield is kept twice, as a rule in Cat and
// as a picture in the figure's look, and the clips change both together. Skeletons also share one
// flag, skeletonCatFell, which a fall raises and the next bone spell lowers. Five soldiers have
// skins in a row, while the skeleton stands apart at 12.
constexpr int kWarrior = 1, kWizard = 2, kSniper = 3, kBomber = 4, kNinja = 5, kSkeleton = 12;

// Kept for each foe and reached through foe.state<Cat>(). Both flags start false, and nothing here
// sets either back once it is true.
struct Cat {
    // This is the flag the turns and counters go by. What is drawn depends on shieldUp in the
    // figure's look, which is separate.
    bool shieldDropped = false;
    // Set by act() alone, so a defence animated by another route does not use it up.
    bool defended = false;
};

// True also for a bomber or ninja that has let go of what it holds, since dropHeldThing sets the
// same flag.
bool unshielded(Foe& foe) { return foe.state<Cat>().shieldDropped; }

// ---- Turns

// Begins a soldier's turn. False if it is over already, because the cat has left or given up.
bool readyToAct(Foe& foe) {
    // startTurn() comes first and can end the turn by itself; only a cat that really has a turn
    // goes on to give up for want of a target.
    if (!foe.startTurn()) return false;
    if (!noTarget()) return true;
    foe.giveUp();
    return false;
}

// Leaves out the syphon on purpose of the rule: the turns that care about it overwrite the action
// afterwards.
bool mayDefend(Foe& foe) {
    return !foe.state<Cat>().defended && !unshielded(foe) && !foe.has(Status::BERSERK);
}

void act(Foe& foe, Action action) {
    // The prefix catches both "defend" and the skeleton's "defend2". An action has to pass through
    // here for the once-only rule to hold.
    if (action.starts_with("defend")) foe.state<Cat>().defended = true;
    foe.animate(action);
}

void wizardTurn(Foe& foe) {
    if (!readyToAct(foe)) return;
    // The doubled magic2 fills two of four entries, or two of three once defending is out. The
    // syphon is tested last, so it replaces whatever was drawn, a defence included.
    Action action = anyOf({"magic2", "magic2", "magic1", "defend"});
    if (!mayDefend(foe)) action = anyOf({"magic2", "magic2", "magic1"});
    if (foe.has(Status::SYPHON)) action = "attack1";
    act(foe, action);
}

void warriorTurn(Foe& foe) {
    if (!readyToAct(foe)) return;
    // The target is settled before the clip starts, because the charge or approach is aimed at it.
    FoeAI::targetWeakPlayer(50);
    act(foe, mayDefend(foe) ? anyOf({"attack2", "attack3", "defend"}) : anyOf({"attack2", "attack3"}));
}

void ninjaTurn(Foe& foe) {
    if (!readyToAct(foe)) return;
    FoeAI::targetWeakPlayer(75);
    // Only defended is asked here, not mayDefend(), because the next two lines deal with a lost
    // shield and with berserk. The order is the priority: a ninja with its shield gone may draw
    // magic3, berserk turns that into attack6, and the syphon replaces magic3 alone, so a throw or
    // a defence stands.
    Action action = foe.state<Cat>().defended ? "attack5" : anyOf({"attack5", "defend"});
    if (unshielded(foe)) action = anyOf({"attack6", "magic3"});
    if (foe.has(Status::BERSERK)) action = "attack6";
    if (foe.has(Status::SYPHON) && action == "magic3") action = "attack6";
    act(foe, action);
}

void sniperTurn(Foe& foe) {
    if (!readyToAct(foe)) return;
    FoeAI::targetWeakPlayer(25);
    Action action = anyOf({"attack4", "attack4", "magic3", "defend"});
    if (!mayDefend(foe)) action = anyOf({"attack4", "attack4", "magic3"});
    // Berserk allows only the shot, but the syphon on the next line outranks it, so a sniper with
    // both uses attack1.
    if (foe.has(Status::BERSERK)) action = "attack4";
    if (foe.has(Status::SYPHON)) action = "attack1";
    act(foe, action);
}

// Losing what it holds weakens the blast, from 70 for special2 to 40 for special1. The turn and
// the counter both ask here, so they always agree.
Action blastOf(Foe& bomber) { return unshielded(bomber) ? "special1" : "special2"; }

void bomberTurn(Foe& foe) {
    if (!readyToAct(foe)) return;
    // Both blast clips end in dead(), so the bomber spends itself. When it is the only foe left it
    // gives up instead.
    if (Battle::foeCount() == 1) return foe.giveUp();
    FoeAI::targetStrongestPlayer();
    foe.animate(blastOf(foe));
}

void skeletonTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    // Unlike the soldiers, a skeleton does not give up here. Going berserk also makes mayDefend()
    // false, so the draw below is between attack2 and attack6.
    if (noTarget()) foe.gain(Status::BERSERK, 2);
    FoeAI::targetWeakPlayer(50);
    Action action = mayDefend(foe) ? anyOf({"attack2", "attack6", "defend2"}) : anyOf({"attack2", "attack6"});
    // One fall gives the next skeleton to act a sure magic2. The flag is no count, so two falls
    // before that turn still bring one spell.
    if (skeletonCatFell) action = "magic2";
    if (foe.has(Status::SYPHON)) action = "attack2";
    // Lowered only if the spell is really the final choice. A syphoned skeleton has just been
    // turned to attack2, so the flag stays up for the next one.
    if (action == "magic2") skeletonCatFell = false;
    act(foe, action);
}

// ---- Moves

void dropHeldThing(Foe& foe) {
    // Bombers and ninjas use this alone as their dropShield, since their records give them no
    // extra defence to lose.
    foe.state<Cat>().shieldDropped = true;
}

// Takes a cat from its shielded values to the ones bombers and ninjas start with: hit2HP from 20
// to 50, and defences of 8 in the record to half, 4. A second call would halve them again, so the
// caller must see to it that it runs once; kKnockShieldOff does so with shieldUp.
void dropShield(Foe& foe) {
    dropHeldThing(foe);
    foe.hit2HP = 50;
    foe.defence /= 2;
    foe.magicDefence /= 2;
}

void supportSpell(Foe& foe) {
    // Rolled once and kept, so that target and spell agree: Heal goes to the most damaged foe,
    // Bless to a random one.
    const bool heals = chance(0.5);
    Battle::action.target = heals ? Battle::mostDamagedFoe() : Battle::randomFoe();
    foe.castSpell(heals ? "Heal" : "Bless");
}

// Follows the warrior's strike in a sequence, so each lap of the attack3 clip hits the present
// hero and then picks the one for the next lap.
void turnToAnotherHero(Foe&) {
    Battle::action.target = anyHero();
}

void throwStar(Foe& foe) {
    foe.graphic->makeMagic("EffectPoison");
    foe.graphic->makeMagic("Shuriken");
}

void lockOn(Foe& foe) {
    // The cat itself becomes the target, which has to be set before the spell is cast.
    Battle::action.target = &foe;
    foe.castSpell("LockOn");
}

// With the shield up the answer is a defence and no blow. It is animated directly and not through
// act(), so it leaves defended as it was, and the sniper can still defend on its own turn.
void sniperCounter(Foe& foe) {
    if (unshielded(foe)) return retaliate("attack1")(foe);
    if (!foe.dead) foe.animate("defend");
}

// The skeleton's defend2. Bad effects are cleared before the good ones are given, and the accuracy
// gain doubles from 50 to 100 for a hard foe.
void pullItselfTogether(Foe& foe) {
    foe.dispelBadBuffs();
    foe.dispelBadStatus();
    foe.buff(Stats::ACCURACY, foe.isHard ? 100 : 50);
    foe.gain(Status::DEFEND, 2);
    foe.gain(Status::MORALE, 3);
}

// A defence that is worth something more on the hard difficulties.
Move guardWith(Status whenHard, int stacks) {
    // DEFEND is gained on any difficulty; just the first status is held back for the hard ones.
    return sequence({onHard(gain(whenHard, stacks)), gain(Status::DEFEND, 1)});
}

// ---- Records

const FoeRecord kCat{
    .graphicType = "Cat", .graphicScale = 54, .catchRate = Catching::CAT_RATE, .boxSize = 1,
    .stats = {.HP = 60, .attack = 4, .magicAttack = 4, .defence = 8, .magicDefence = 8, .accuracy = 4, .evade = 4.1},
    .hit2HP = 20,
    .elements = {.fire = 1.5, .thunder = 1.5, .water = 1.5, .bio = 1.8},
    .extraResistance = {.elements = {.fire = 1, .thunder = 1, .water = 1.3, .bio = 1.3}},
    .rewards = {.EXP = 10, .AP = 1, .SP = 1, .gold = 9},
    .counterChance = 1,
    .moves = {{"dropShield", dropShield}},
};

// Turns pick "defend", but that clip calls the move "defend1", so soldiers that defend list it
// under that name. The divisions by 3 go with clips that strike three times, and the 32.0 keeps
// the fraction: 3 blows of 10.67 make 32, while whole numbers would give 10 each and 30. Bomber
// and Ninja replace the shared dropShield with dropHeldThing.
const FoeFamily kCats{kCat, {
    {.name = "CatWarrior", .skins = kWarrior, .icon = 1105,
     .drops = {{Items::wool, 50}, {Items::iron, 15}, {Items::beer, 33}, {Items::steel, 15}},
     .takeTurn = warriorTurn, .counter = retaliate("attack3"),
     .moves = {{"attack2", strike(24.0 / 3)},
               {"attack3", sequence({strike(32.0 / 3), turnToAnotherHero})},
               {"defend1", guardWith(Status::BRAVE, 3)}}},

    {.name = "CatWizard", .skins = kWizard, .icon = 1106,
     .elements = {.fire = 1.8, .thunder = 1},
     .drops = {{Items::wool, 50}, {Items::wood, 15}, {Items::cola, 33}, {Items::rune2, 5}},
     .takeTurn = wizardTurn, .counter = retaliateUnlessSyphoned("magic2"),
     .moves = {{"attack1", strike(10)},
               {"magic1", supportSpell},
               {"magic2", castAny({"Fire1", "Thunder", "Ice", "Gust", "Ivy"})},
               {"defend1", guardWith(Status::BLESS, 4)}}},

    {.name = "CatSniper", .skins = kSniper, .icon = 1107,
     .elements = {.thunder = 1},
     .drops = {{Items::wool, 25}, {Items::powder, 10}, {Items::bru, 33}, {Items::plastic, 15}, {Items::coffee, 5}},
     .takeTurn = sniperTurn, .counter = sniperCounter,
     .moves = {{"attack1", strike(12)},
               {"attack4", cast("Snipe")},
               {"magic3", anyMove({cast("AirStrike2"), lockOn, cast("SetTarget")})},
               {"defend1", guardWith(Status::REGEN, 3)}}},

    {.name = "CatBomber", .skins = kBomber, .icon = 1108,
     .stats = {.defence = 4, .magicDefence = 4, .evade = 4.4},
     .hit2HP = 50,
     .drops = {{Items::wool, 50}, {Items::banana, 15}, {Items::apple, 10}, {Items::coffee, 5}},
     .takeTurn = bomberTurn, .counter = [](Foe& foe) { retaliate(blastOf(foe))(foe); },
     .moves = {{"special1", magic(40).element(Element::BOMB, 100).status(Status::STAGGER, 1, hard(10, 50))
                                .accuracy(150)},
               {"special2", magic(70).element(Element::BOMB, 100).status(Status::STAGGER, 1, hard(20, 100))
                                .accuracy(150)},
               {"dropShield", dropHeldThing}}},

    {.name = "CatNinja", .skins = kNinja, .icon = 1109,
     .stats = {.attack = 3.6, .magicAttack = 3.6, .defence = 4, .magicDefence = 4, .evade = 5.5},
     .hit2HP = 50,
     .drops = {{Items::wool, 50}, {Items::shuriken, 50}, {Items::energy, 33}, {Items::virus, 5}},
     .takeTurn = ninjaTurn, .counter = retaliate("attack6"),
     .moves = {{"attack5", throwStar},
               {"attack6", strike(26).status(Status::STAGGER, 1, hard(0, 33)).accuracy(9999)},
               {"magic3", castAny({"Bamboo", "Wood", "Puff"})},
               {"defend1", sequence({onHard(gain(Status::BRAVE, 2)), gain(Status::MORALE, 2)})},
               {"dropShield", dropHeldThing}}},

    {.name = "CatSkeleton", .skins = kSkeleton, .icon = 1215, .catchRate = Catching::SKELETON_CAT_RATE,
     .stats = {.HP = 74, .accuracy = 4.2, .evade = 4.2},
     .dieAnim = "die3",
     .elements = {.thunder = 0.5, .wind = 0.5, .bio = 0.5, .holy = 1.8, .dark = -1},
     .statuses = {.stun = 0, .death = 0},
     .extraResistance = {.elements = {.fire = 1.3, .thunder = 0.5, .bio = -1, .holy = 1.3},
                         .buffs = {.accuracy = 1.3, .evade = 1.3}},
     .rewards = {.EXP = 12, .AP = 2, .SP = 2, .gold = 12},
     .drops = {{Items::buckle, 20}, {Items::iron, 20}, {Items::leather, 20}, {Items::steel, 20}, {Items::oldboots, 2}},
     .beforeInit = [](Foe&) { skeletonCatFell = false; },
     .afterInit = onHard([](Foe& foe) { foe.status[Status::MORALE] = 5; }),
     .takeTurn = skeletonTurn, .counter = retaliate("attack2"),
     .onHit = [](Foe& foe) { skeletonCatFell |= foe.realHP <= 0; },
     .moves = {{"attack2", strike(28.0 / 3)},
               {"attack6", strike(24).element(Element::DARK, 25).status(Status::BAD_LUCK, 2, hard(50, 100))
                               .accuracy(125)},
               {"magic2", cast("BonePillar")},
               {"defend2", pullItselfTogether}}},
}};

// ---- Clips

// Draws a coat, and a weapon and a shield out of those that go with the kit.
void rollKit(FigureState& look, Random& random) {
    // A run of pieces, starting at firstPiece and pieces long, that suits one skin.
    struct Kit {
        int skin, firstPiece, pieces;
    };
    // The runs follow on without gaps: the warrior has 1 to 3, the wizard 4 and 5, and so on to
    // the ninja's 10 and 11. The skeleton's sword is 12, just past them.
    constexpr Kit kKits[] = {{kWarrior, 1, 3}, {kWizard, 4, 2}, {kSniper, 6, 2}, {kBomber, 8, 2}, {kNinja, 10, 2}};

    look.shieldUp = true;
    look.bloodless = look.skin == kSkeleton;
    if (look.skin == kSkeleton) {
        // Skeletons have coats 7 to 9 and the soldiers 1 to 6. Neither range includes 0, which
        // kitOut reads as having no look yet.
        look.cat = 7 + random.below(3);
        look.sword = 12;
        look.shield = 2 + random.below(2);
        return;
    }
    look.cat = 1 + random.below(6);
    for (const Kit& kit : kKits) {
        if (kit.skin != look.skin) continue;
        // Weapon and shield are drawn separately from the same run, so a wizard may carry weapon 4
        // with shield 5.
        look.sword = kit.firstPiece + random.below(kit.pieces);
        look.shield = kit.firstPiece + random.below(kit.pieces);
    }
}

// Only a cat that has no look yet gets one: a cat that comes back in must not come back with a new shield.
void kitOut(TargetMC& clip) {
    GraphicController& figure = *clip.controller();
    // Both the intro and the stand clip call this, and whichever plays first does the drawing.
    // Later calls stop here and change nothing.
    if (figure.cat != 0) return;
    // Looks have a random source of their own, apart from the rulesRandom() of the battle rules.
    // The roll goes into the clip and is then copied to the figure, where the next call finds it.
    rollKit(clip, looksRandom());
    figure.cat = clip.cat;
    figure.sword = clip.sword;
    figure.shield = clip.shield;
    figure.shieldUp = clip.shieldUp;
    figure.bloodless = clip.bloodless;
}

// Runs at the start of hit2. The condition and the last step belong together: once shieldUp is
// cleared in the look, another heavy blow skips the whole step, and dropShield does not halve the
// defences twice.
const Step kKnockShieldOff = when([](TargetMC& clip) { return clip.shieldUp; },
                                  part("shield", "drop"), sound("264"), ownerMove("dropShield"),
                                  [](TargetMC& clip) { clip.controller()->setLook(&FigureState::shieldUp, false); });

// A summoned warrior slashes a little low, and then runs on off the stage.
const Step kCharge = all(setXY(), summonOnly([](TargetMC& clip) { clip.Y += 10; }),
                         either(skinIs(kSkeleton), move(90, 22, Ease::inOut),
                                either(isSummon(), move(-50, 22, Ease::inOut), move(50, 22, Ease::inOut))));
// Follows kCharge, so that a foe ends up at home while a summon leaves the stage.
const Step kChargeOnOrHome = glideHomeOrOff(1500, 24);

// Puts the cat beyond its target in a single frame, on opposite sides for a summon and a foe. The
// skeleton stands further off than the ninja, 130 against 90.
const Step kAppearBehind = all(setXY(), swapLayer(),
                               either(isSummon(), move(130, 1),
                                      either(skinIs(kSkeleton), move(-130, 1), move(-90, 1))));
const Step kTrotHome = goHome(24, Ease::inOut);
// One frame instead of the 24 of kTrotHome, for clips in which the cat is not seen to walk back.
// The layer is reset with it.
const Step kVanishHome = all(goHome(1), resetLayer());

// The skeleton shares the soldiers' clips, so the choice of sound is made as the clip plays.
Step meowOrRattle(std::string_view meow, std::string_view rattle) {
    return either(skinIs(kSkeleton), sound(rattle), sound(meow));
}

// Laps count down to 0, so setLoops(2) in attack3 gives three laps and three blows, each but the
// last marked notFinal(). In attack2 the three are two partial contacts and a full one. At frame
// 20 of attack5 the shield leaves the picture, and for a foe the rule follows, so a ninja that has
// thrown its star counts as unshielded from then on.
const ClipFamily kCatClips{"Cat", {
    {"attack1", at(2, approach(30, 22, Ease::inOut)), at(12, swapLayer()), at(27, ownerMove()), at(35, kTrotHome),
                at(46, resetLayer()), at(57, k())},
    {"attack2", at(3, kCharge), at(12, swapLayer()), each({26, 37}, partial(ownerOrSummon())), at(46, ownerOrSummon()),
                at(50, kChargeOnOrHome), at(62, resetLayer()), at(72, k())},
    {"attack3", at(7, setLoops(2)), label(9, "loop1"), at(10, approach(50, 14, Ease::out)),
                at(15, when([](TargetMC& clip) { return clip.loops < 2; }, resetLayer()), swapLayer()),
                at(24, when(looping(), notFinal()), ownerMove()), at(27, repeatFrom("loop1")), at(30, kTrotHome),
                at(41, resetLayer()), at(52, k())},
    {"attack4", at(2, setXY()), at(9, ownerOrSummon()), at(46, k())},
    {"attack5", at(18, setXY(), ownerOrSummon()),
                at(20, [](TargetMC& clip) { clip.shieldUp = false; }, foeOnly(ownerMove("dropShield"))), at(25, k())},
    {"attack6", at(20, kAppearBehind), at(30, when(skinIs(kSkeleton), makeMagic("EffectDark2"))),
                at(32, ownerOrSummon()), at(48, kVanishHome), at(50, either(isSummon(), k(), reenter()))},
    {"magic1", at(25, ownerOrSummon()), at(35, k())},
    {"magic2", at(17, ownerMove()), at(29, k())},
    {"magic3", at(23, ownerOrSummon()), at(34, k())},
    {"special1", at(10, approach(-30, 14, Ease::out)), at(15, swapLayer(true)), at(25, shake("tiny")),
                 at(26, ownerMove()), at(27, dropItems()), at(55, kVanishHome), at(57, dead())},
    {"special2", at(3, approach(-30, 22, Ease::in)), at(12, swapLayer(true)), at(25, shake()), at(26, ownerMove()),
                 at(27, dropItems()), at(54, kVanishHome), at(56, dead())},
    {"defend", at(18, ownerMove("defend1")), at(44, k())},
    {"defend2", at(24, ownerMove()), at(50, k())},

    {"intro", at(1, randomDelay(40)), label(42, "intro2"), at(43, kitOut),
              at(77, greeting(foeOnly(when(skinIs(kSkeleton), say("arena", 14)), say("cats", 1, 5, 2)))), at(81, k())},
    {"stand", at(2, kitOut, stand()), at(60, ks())},
    {"hit1", at(2, meowOrRattle("253", "skelcat")), at(21, k())},
    {"hit2", at(1, kKnockShieldOff), at(2, meowOrRattle("254", "skelcat2")),
             at(3, unless(skinIs(kSkeleton), sound("255"))), at(12, sound("256")), at(28, k())},
    {"evade", at(21, k())},
    {"heal", at(2, sound("heal")), at(29, k())},
    {"freeze", at(2, freezeSound()), at(16, frozen())},
    {"die", at(2, meowOrRattle("257", "skelcat2")), at(3, unless(skinIs(kSkeleton), sound("258"))),
            at(4, unless(skinIs(kSkeleton), sound("259"))), at(13, when(skinIs(kSkeleton), sound("skelcat"))),
            at(14, sound("260")), at(26, say("cats", 7, 6, 8)), at(29, randomDelay(20)), at(53, dropItems()),
            at(87, dead())},
    {"die3", at(2, sound("skelcat2")), at(14, sound("skelcat"), sound("260")), at(29, randomDelay(20)),
             at(53, dropItems()), at(87, dead())},
    {"flee", at(37, flee())},
}};

// The species list covers skins 1 to 5 in order; the skeleton's 12 is outside that run and is
// named by number. The variants come from the same rollKit that kitOut uses, so both draw from the
// same pieces.
const FoeLook kCatLook{"Cat", {
    .rig = "foes/cat",
    .species = {"warrior", "wizard", "sniper", "bomber", "ninja"},
    .otherSkins = {{kSkeleton, "skeleton"}},
    .rollVariants = rollKit,
}};

}  // namespace
}  // namespace vm::family
