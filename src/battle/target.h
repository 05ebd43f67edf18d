#pragma once

#include "battle/damage_object.h"
#include "battle/keys.h"
#include "battle/ptr.h"
#include "runtime/object.h"

#include <functional>
#include <string>
#include <string_view>

namespace vm {

class Clip;
class Foe;
class GraphicController;
class Player;
class StatusRow;
class TargetMC;

// The base of every fighter: its stats, statuses and buffs, and the rules by which it hits, is hit and heals.
class Target {
public:
    using enum TargetKind;

    std::string name;
    double level = 0;
    bool isPlayer = false;

    // The base stats; getStat() adds buffs, bonus and equipment.
    double HP = 0;
    double attack = 0;
    double defence = 0;
    double magicAttack = 0;
    double magicDefence = 0;
    double evade = 0;
    double accuracy = 0;
    double MP = 0;
    int realHP = 0;
    int maxHP = 0;

    // A foe's multipliers: 1 neutral, above 1 weak (for buffs: resistant), 0 immune, negative absorbs.
    StatusHolder statusResistance = Status::getStatusHolder(100);
    ElementHolder elementalResistance = Element::getElementHolder();
    StatHolder buffResistance = Buff::getBuffHolder();

    StatHolder buffs = Buff::getBuffHolder();  // percentages that fade in battle
    StatHolder bonus = Buff::getBuffHolder();  // percentages that last
    StatusStacks status;

    bool counter = false;  // waits on the counter stack
    Ptr<Target> lastAttacker;
    int drainableDamage = 0;       // dealt by the current action; feeds drain and steal
    std::function<void()> onHit;   // called after more than 1 damage, before death is settled
    std::function<void()> onHeal;  // called after a heal of more than 1
    bool turnTaken = false;
    bool dead = false;
    bool immortal = false;
    bool frozenBeforeAttack = false;
    // The last hit that did more than 1 damage, without its power; mirrors send it back.
    HitStats lastHit;
    // What the hit or heal now being taken is worth, for the onHit and onHeal hooks.
    int lastAmount = 0;

    // A hero's figure on the foes' side: mirrored, with a limit gauge of its own.
    bool zombieMode = false;
    bool zombieLimit = false;
    double zombieAggro = 0;
    double zombieAggroMax = 30;

    std::string graphicType;  // the first half of every clip name
    int graphicScale = 0;     // percent
    int skin = 1;
    Ref<GraphicController> graphic;  // absent off stage
    Ref<StatusRow> statusDisplay;
    Ref<Clip> damageNumber;  // the floating number that further hits of this action add to
    int xOffset = 0;
    int xAdjustment = 0;

    int hit2HP = 50;  // percent of maximum HP above which a hit is big; also scales status damage
    int hit3HP = 0;   // the same for huge hits; 0 for none
    std::string hitAnim = "hit1";
    std::string hit2Anim = "hit2";
    std::string hit3Anim = "hit3";
    std::string dieAnim = "die";

    Target();
    virtual ~Target();
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    // This fighter as a hero or as a foe; empty if it is the other kind.
    Ptr<Player> asPlayer();
    Ptr<Foe> asFoe();
    Ptr<const Player> asPlayer() const;
    Ptr<const Foe> asFoe() const;
    // The foe class ("SlimeLava"); empty for a hero.
    virtual std::string_view className() const { return {}; }
    bool is(std::string_view foeClass) const { return className() == foeClass; }
    bool isDoll() const { return className().starts_with("Doll"); }
    bool isMirror() const { return className().starts_with("Mirror"); }
    bool isFish() const { return className().starts_with("Fish"); }

    bool has(Status key) const { return status[key] > 0; }
    bool canMove() const;
    bool canTakeTurn() const;
    bool isStandby() const;

    // Runs a move or hit handler by the name its clip uses. Returns false, doing nothing, if this fighter has none.
    virtual bool perform(std::string_view move, int argument = 0) = 0;

    // Figure and status row.
    void createGraphic(int x, int y, int depth = -1);
    void createStatusDisplay(int depth = -1);
    void removeGraphic();
    virtual void setPointers() {}
    // Plays an action on the figure; nothing happens off stage.
    void animate(std::string_view label);
    // Redraws the status row, if there is one.
    void refreshStatusDisplay();
    void showStatusDisplay();
    void hideStatusDisplay();
    // The clip that the figure is playing; empty off stage.
    Ref<TargetMC> clip() const;
    // Redraws the bars of this fighter's side.
    void updateBars() const;
    // Tints the figure by its statuses.
    void refreshTint();

    // Scales the hit in place and hands it to everyone that Battle::action.reach names. Returns the damage dealt.
    int sendHit(DamageObject& hit);
    int sendHit(DamageObject&& hit) { return sendHit(hit); }
    // Resolves a hit against this fighter. Returns the damage dealt, or the amount healed if it heals.
    int takeHit(DamageObject& hit);
    int takeHit(DamageObject&& hit) { return takeHit(hit); }
    // May put a hero on the counter stack.
    void prepareCounter(double chance);
    // Spreads a value by half the randomness, in percent, each way.
    static double randomize(double value, double randomness = 10);

    // Heals everyone that Battle::action.reach names, scaled by this fighter's magic attack.
    void sendHeal(DamageObject& heal);
    void sendHeal(DamageObject&& heal) { sendHeal(heal); }
    // Heals this fighter by the record's damage, spread by its randomness, and shows the number.
    void getHeal(const HitStats& heal);
    void takeHeal(int amount);
    // Sets a buff to 100 + degree unless a stronger one holds, or adds the degree to it.
    void buff(Stats stat, int degree, bool additive = false, bool popup = true);
    // The least that a drain can bring a buff to.
    double buffFloor(Stats stat) const;
    virtual void defend();
    void applyGi();
    virtual void addLimit(int /*amount*/, bool /*direct*/ = false) {}
    void freeze();
    void unfreeze();

    void dispelBadStatus();
    void dispelSomeStatus();
    void dispelGoodStatus();
    void dispelAllStatus();
    void dispelBadBuffs();
    void dispelGoodBuffs();
    void dispelAll();

    // The upkeep between the phases of a round.
    void negativeEffects();
    void negativeEffectsFade();
    void neutralEffectsFade();
    void positiveEffects();
    void positiveEffectsFade();

    double baseStat(Stats stat) const;
    double getStat(Stats stat, bool ignorePositive = false, bool ignoreNegative = false) const;
    virtual double getEquipsStat(Stats /*stat*/) const { return 1; }
    // The multiplier against an element, a status or the lowering of a stat. A foe answers not-a-number for a key
    // that has no resistance, so that every comparison with it fails.
    virtual double getResistance(Element element) const = 0;
    virtual double getResistance(Status key) const = 0;
    virtual double getResistance(Stats stat) const = 0;

    // Recomputes the maximum HP and fills up.
    void setHP();
    // Recomputes the maximum HP, at least 1, and keeps the current HP within it; buffHP() also redraws the bars.
    void capHP();
    void buffHP();
    // 1 at no HP and 101 at full HP.
    double getHpPercent() const;
    bool isLowOnHP() const { return getHpPercent() < 33; }
    std::string getHp() const;
};

}  // namespace vm
