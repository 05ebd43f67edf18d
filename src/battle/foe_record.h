#pragma once

#include "battle/keys.h"
#include "battle/ptr.h"

#include <concepts>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vm {

class Foe;
struct Item;

// An item a foe may drop, with its chance in percent.
struct Drop {
    Item* item = nullptr;
    double chance = 0;

    Drop(Item* dropped, double percent) : item(dropped), chance(percent) {}
    Drop(Item& dropped, double percent) : item(&dropped), chance(percent) {}
};

// A number that a record may leave out, so that its family's value, or the neutral one, holds.
struct Given {
    double value = 0;
    bool given = false;

    constexpr Given() = default;
    constexpr Given(double number) : value(number), given(true) {}
    constexpr double valueOr(double fallback) const { return given ? value : fallback; }
};

struct FoeStats {
    Given HP, attack, magicAttack, defence, magicDefence, accuracy, evade;
};

// Multipliers, 1 where left out: above 1 weak, 0 immune, negative absorbs.
struct ElementResistances {
    Given fire, thunder, ice, earth, wind, water, bio, bomb, holy, dark;
};

// Multipliers on the chance of each group of statuses, 1 where left out.
struct StatusResistances {
    Given burn, stun, freeze, poison, syphon, curse, stagger, wet, weight, weak, dispel, death, enchanted, invisible;
};

// How hard each stat is to lower, 1 where left out; `all` stands for the six stats other than HP.
struct BuffResistances {
    Given all, attack, magicAttack, defence, magicDefence, accuracy, evade, HP;
};

struct Resistances {
    ElementResistances elements;
    StatusResistances statuses;
    BuffResistances buffs;
};

// At level 0; fractions are cut before scaling.
struct FoeRewards {
    Given EXP, AP, SP, gold;
};

// The skins a class wears; each foe draws one. `{4, 6}` or `2`.
struct SkinRange {
    int first = 0;
    int last = 0;

    constexpr SkinRange() = default;
    constexpr SkinRange(int only) : first(only), last(only) {}
    constexpr SkinRange(int from, int to) : first(from), last(to) {}
};

// Something a foe does: any callable taking `(Foe&)`, or `(Foe&, int)` if its clip passes a number.
class Move {
public:
    Move() = default;
    template <std::invocable<Foe&, int> Action>
    Move(Action callable) : action(std::move(callable)) {}
    template <std::invocable<Foe&> Action>
    Move(Action callable) : action([callable](Foe& foe, int) { callable(foe); }) {}

    explicit operator bool() const { return static_cast<bool>(action); }
    void operator()(Foe& foe, int argument = 0) const {
        if (action) action(foe, argument);
    }

private:
    std::function<void(Foe&, int)> action;
};

struct NamedMove {
    std::string_view name;
    Move move;
};

// How a great foe keeps up with what the player has done (BossDevourer::finalBossBuff, then levelBoost if a base is
// given). Raised before `init`, the record's numbers grow and level scaling multiplies the result; raised after it,
// after `afterInit` too, the finished numbers grow. Samples outside battle are raised as well.
struct BossScaling {
    enum When { NEVER, BEFORE_INIT, AFTER_INIT };
    When when = NEVER;
    int bonus = 0;
    bool fixed = false;      // superbosses and medals left out
    int levelBoostBase = 0;  // none if 0
};

// One foe class. Whatever a species leaves out comes from its family through `inheriting`. See docs/content/foes.md.
struct FoeRecord {
    std::string_view name;  // the class name; in lower case it is the text key
    std::string_view graphicType;
    int graphicScale = 0;
    SkinRange skins;
    int spareSkins = 0;  // how many skins after those (if negative, before them) a foe may also be caught in
    int icon = 0;
    Given catchRate;
    int boxSize = 0;
    bool cantFlee = false;
    bool zombieMode = false;
    int xOffset = 0;
    std::string_view textFont;
    Given textColor;
    std::string_view textAnimation;

    FoeStats stats;
    Given hit2HP, hit3HP;
    std::string_view hitAnim, hit2Anim, hit3Anim, dieAnim;

    ElementResistances elements;
    StatusResistances statuses;
    BuffResistances buffs;
    Resistances extraResistance;  // written over the three above with the extra-resistance option

    FoeRewards rewards;
    std::vector<Drop> drops;
    BossScaling scaling;

    Move beforeInit;  // the constants are set; no figure and no level yet. Also runs for catalogue samples.
    Move afterInit;   // the figure (in battle) and the scaled stats exist. Also runs for samples and the bestiary.
    Move takeTurn;    // must begin with `if (!foe.startTurn()) return;`
    Move counter;
    // With the counter-attack option, the chance that a hit readies `counter`.
    Given counterChance;
    Move onHit;  // after every hit of more than 1 damage, whatever the options; runs before the counter roll
    Move onHeal;
    Move onDeath;  // death, flight or capture
    Move setPointers;
    // What the clips call by name: attacks, spells and family hooks. A move named "defend" replaces the usual defence.
    std::vector<NamedMove> moves;

    // This record with everything it leaves out, moves included, taken from its family.
    FoeRecord inheriting(const FoeRecord& family) const;
    const Move* findMove(std::string_view moveName) const;
};

// Defining one of these makes its foes known by name: `const FoeFamily kSlimes{kSlime, {{.name = "SlimeLava", ...}}};`
struct FoeFamily {
    FoeFamily(std::initializer_list<FoeRecord> records);
    FoeFamily(const FoeRecord& common, std::initializer_list<FoeRecord> species);
};

// The record of a foe class; empty if it is not built yet.
Ptr<const FoeRecord> findFoeRecord(std::string_view foeClass);
// Every record, by name.
std::vector<const FoeRecord*> allFoeRecords();

}  // namespace vm
