#pragma once

#include "battle/foe_record.h"
#include "battle/target.h"

#include <any>
#include <memory>
#include <optional>
#include <vector>

namespace vm {

struct Spell;

// One foe. What sets its class apart is in its FoeRecord.
class Foe : public Target {
public:
    // The families that equipment can scare.
    static constexpr std::string_view SLIMES = "slimes", TREES = "trees", BEASTS = "beasts", GHOSTS = "ghosts";
    // While raised, the next foe takes the level it is given as its final level.
    static inline bool spawnedFoe = false;

    const FoeRecord& record;
    std::string fname;
    std::string description;
    int AP = 0;
    int SP = 0;
    int EXP = 0;
    int gold = 0;
    std::vector<Drop> dropList;
    std::optional<std::vector<int>> finalDrops;  // the icons of what it dropped, once the loot is given
    bool gone = false;                           // has left the battle; its slot may be refilled
    bool unreplacable = false;
    bool isHard = false;
    double catchRate = 100;
    int boxSize = 1;
    bool stolenFrom = false;
    bool cantFlee = false;
    int icon = 999;
    int temp = -1;
    int position = -1;
    int delayedSpellFlag = 0;
    int textCount = 0;  // the next step of a boss's banter; 0 for a foe that has none
    double p1x = 0;
    double p1y = 0;
    std::string textFont = "Verdana";
    int textColor = 0xFFFFFF;
    std::string textAnimation = "none";
    std::function<void()> onDeath;

    // Only copies the record's constants; create() and sample() finish the job.
    explicit Foe(const FoeRecord& foeRecord);
    // A foe scaled to its level and, in battle, on stage. `level` is a bonus unless spawnedFoe is raised.
    static std::unique_ptr<Foe> create(const FoeRecord& record, int level, int x = 0, int y = 0, int scale = 0);
    // What create() does to a foe that has just been constructed.
    void setUp(int level, int x, int y, int scale);
    // A foe with its class's name and look, but no figure, level or options.
    static std::unique_ptr<Foe> sample(const FoeRecord& record);
    // The weather's off-stage caster.
    static std::unique_ptr<Foe> weatherCaster(int level);

    // The fields that only this foe's family has, made on first use: `foe.state<Cat>().shieldDropped`.
    template <class State>
    State& state() {
        if (!familyState.has_value()) familyState.emplace<State>();
        return std::any_cast<State&>(familyState);
    }

    std::string_view className() const override { return record.name; }
    bool perform(std::string_view move, int argument = 0) override;
    void setPointers() override;
    void defend() override;
    double getResistance(Element element) const override;
    double getResistance(Status key) const override;
    double getResistance(Stats stat) const override;

    // The key of a class in the foes table.
    static std::string textKey(std::string_view foeClass);
    void setStrings();
    void init(int level, int x = 0, int y = 0, int scale = 0);
    void levelUp();
    void recalculateElementalResistance();
    void statusAntibody(Status landed);

    // Turns.
    void takeTurn();
    void counter2();
    // Picks a target and spends the turn. Returns false if the foe had surrendered and has run off.
    bool startTurn(bool allowLoved = false);
    void classicFoeStart();
    bool isScared(std::string_view family) const;
    void readyCounterAttack(double chance = 0.25);
    // Gives itself a status without a roll.
    void gain(Status key, int stacks);
    // What most foes do when there is nobody to strike: surrender, and flinch.
    void giveUp();

    // Skill clips.
    void castSpell(std::string_view clipName);
    void castMultiSpell(Spell& skill);
    void castAllyMultiSpell(Spell& skill);
    void castRandomMultiSpell(Spell& skill, int arrows);

    // Refills the slot of a foe that is gone with one of these classes. Returns false if there is none to refill.
    bool spawnFoe(const std::vector<std::string_view>& classes, double level, int scale = 0, int slot = -1,
                  bool act = false);
    void makeFoe(int slot, std::string_view foeClass, double level, int scale, bool act = false);
    void resetPoint1();

    // Leaving the battle.
    void quickFlee();
    void flee();
    void die() { flee(); }
    void capture();
    void quickKill();
    void quickKill2();
    void giveLoot();
    void seasonalItemDrops();
    void getSP();

private:
    void decideLevel(int given);
    void keepUpWithThePlayer(BossScaling::When now);
    void applyOptions();
    void installHooks();
    void applyResistances(const Resistances& given);

    std::any familyState;
};

// How the great foes keep up with the player.
namespace BossDevourer {
// One percent more attack, HP and accuracy for each piece of optional content done; `fixed` leaves out superbosses and
// medals.
void finalBossBuff(Foe& foe, int bonus = 0, bool fixed = false, double multiplier = 1);
// More of the same for each level above the base level, up to level 36.
void levelBoost(Foe& foe, int baseLevel = 20);
}  // namespace BossDevourer

}  // namespace vm
