#pragma once

#include "battle/target.h"

#include <array>
#include <vector>

namespace vm {

struct Equip;
struct Item;
struct Spell;

// A hero. The five heroes differ only by their rows in heroes.cpp; hero number 0 is the weather's off-stage caster.
class Player : public Target {
public:
    int playerNo = 0;
    int AP = 0;
    double EXP = 100;
    double EXPnext = 100;
    int realMP = 0;
    int maxMP = 0;
    double limit = 0;  // the limit gauge, 0 to 100
    int slime = 0;     // while not 0 the command screen shows no arrow over the hero
    int position = 0;  // place in the active row

    // Empty places are null. skillsLimit[0] is the plain weapon strike.
    std::vector<Spell*> skillsMain;
    std::vector<Spell*> skillsSub;
    std::vector<Spell*> skillsLimit;
    std::vector<Spell*> recentSkills;
    Ptr<Spell> berserkSkill;
    Ptr<Spell> berserkSkill2;
    Ptr<Spell> berserkSkill3;

    // A free flair slot holds Equips::empty.
    Ptr<Equip> weapon;
    Ptr<Equip> armor;
    Ptr<Equip> hat;
    Ptr<Equip> flair1;
    Ptr<Equip> flair2;
    Ptr<Equip> flair3;

    bool hasteFlag = false;  // an extra action is owed

    // Hero 1 to 5 at level 1 with the starting gear and skills, or 0 for the weather hero.
    explicit Player(int heroNumber);

    // Weapon, armour, hat and the three flairs, in the order their specials are read. Never null.
    std::array<Equip*, 6> equips() const;
    // The slot behind each place of equips().
    Ptr<Equip>& equipSlot(int place);

    // Stats and levels.
    void setStats();
    void setHPMP();
    void capHPMP();
    void buffMP();
    // Takes every level that is due, recomputes the stats and heals.
    void levelUp();
    // Returns the EXP bar's percentage before and after; above 100 means a level was gained.
    std::array<double, 2> addExp(double amount);
    std::string getExp() const;
    double getExpPercent() const;
    std::string getMp() const;
    double getMpPercent() const;
    double getEquipsStat(Stats stat) const override;
    double getResistance(Element element) const override;
    double getResistance(Status key) const override;
    double getResistance(Stats stat) const override;
    // Writes the look codes of the worn pieces into Players::equips.
    void setEquipGraphics();

    // Entering and leaving a battle.
    void initBattle(int slot, int layer = -1);
    void positionGraphic(int layer);
    void clearBattleVars();
    bool inParty() const;
    bool inBattle() const;

    // Actions. The use functions start a clip, whose frames call the rest.
    void startTurn();
    void useSkill(Spell& skill, bool afterJump = false);
    // A haste stack is spent in place of the turn.
    void spendTurn();
    void useItem(Item& item);
    // Applies an item (in battle: the selected one). Returns false if it was of no use.
    bool eatItem(Item* item = nullptr);
    void passItem();
    void throwItem();
    // Casts the selected skill: hits at once, or starts its clip, the named clip, or its summon.
    void castSpell(bool immediate = false, std::string_view clipName = {});
    // The hit handlers of the hero's own clips ("attack1"), and "castSpell", "eatItem", "defend" and their kin.
    bool perform(std::string_view move, int argument = 0) override;
    // Takes one item from the selected foe's drop list; a higher level reaches further down it.
    static void stealItem(int level, bool mark = true);

    void revive(int percent = 33, bool espresso = false);
    // Spends the autorevive status.
    void autoRevive();
    void outsideHeal(int amount);
    void getHealMP(const HitStats& heal);
    void outsideHealMP(int amount);
    void drainHP();
    void reduceCooldowns(int turns = 1);
    int getMaxCooldown() const;

    // The limit gauge.
    void addLimit(int amount, bool direct = false) override;
    bool hasLimit() const;
    bool hasLimitSkill() const;
    void resetLimit();
    double getLimitPercent() const;

    // What equipment does by itself.
    void bonusSpell(double factor = 1);
    bool autoSpell();
    void autoBuff();
    void autoStatus();
    double elementalBoost(Element element) const;
    Ptr<Spell> getCounterSkill() const;
    void combineWeaponEffects(DamageObject& hit);
    bool hasFlair(const Equip& flair) const;
    bool hasTetris() const;
    bool hasGlasses() const;
    void triforceEffect();
    void fruitEffect();
    void ramEffect() const;
    void viridianEffect();
};

}  // namespace vm
