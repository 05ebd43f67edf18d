#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "items/equip_stats.h"
#include "runtime/enrolled.h"

namespace vm {

class Player;
struct HitStats;

// Also spelled `Equip::SWORD`. Heroes 1, 3 and 5 wear the male hats and armour, 2 and 4 the female.
enum class EquipType : std::uint8_t {
    SWORD,
    STAFF,
    GUN,
    BOW,
    TOYS,
    HAT_MALE,
    HAT_FEMALE,
    ARMOR_MALE,
    ARMOR_FEMALE,
    FLAIR,
};

// Gives the type as the text tables know it ("hatM").
std::string_view keyOf(EquipType type);

// A weapon, hat, armour or flair. Each exists once, in `Equips`, and is compared by address.
struct Equip : EquipStats {
    using Type = EquipType;
    using enum EquipType;
    using enum SpecialCode;

    static constexpr int MAX_LEVEL = kMaxEquipLevel;
    static constexpr int MAX_FLAIR_LEVEL = 3;
    static constexpr int DEFAULT_COST = 123;

    // What stays the same in both sets of stats.
    struct Identity {
        std::string_view key;
        std::string_view SID = key;
        int icon = 0;
        int skin = 0;
    };

    // One line of a piece's list of resistances: exactly one of the two keys is set.
    struct ResistanceValue {
        Element element;
        Status group;
        int value = 0;

        std::string_view key() const { return element != Element::NONE ? element.key() : group.key(); }
    };

    Equip(Type type, const Identity& identity, EquipStats normal, EquipStats other);
    Equip(Type type, const Identity& identity, const EquipStats& always) : Equip(type, identity, always, always) {}
    Equip(const Equip&) = delete;
    Equip& operator=(const Equip&) = delete;

    Type type;
    std::string key;  // its name in `Equips`, and the name of its drawing
    std::string SID;  // the key of its texts
    int icon;
    int skin;               // its look code on a hero, in battle and on the map
    EquipStats spareStats;  // whichever set of stats is not in force

    int ID = 0;  // its place in Equips::ALL_EQUIPS
    int level = 0;
    bool owned = false;
    int cost = DEFAULT_COST;

    std::string name;
    std::string description;  // with the sentences of the active specials
    int temp = 0;             // the place of the icon through which it was last picked

    Enrolled<Equip> enrolled{this};

    // True while the alternative stats are in force.
    static inline bool equipAltStats = false;

    bool isFlair() const { return type == FLAIR; }
    bool isWeapon() const { return type <= TOYS; }
    int maxLevel() const { return isFlair() ? MAX_FLAIR_LEVEL : MAX_LEVEL; }

    // Takes a level from a save, bringing it into the range of this piece.
    void restoreLevel(int saved);

    bool upgradable() const { return level < maxLevel(); }

    // Gives what the next upgrade uses up; nothing at the top level.
    std::span<const Material> nextMaterials() const;

    // Tells whether the next upgrade can be paid for. True at the top level.
    bool hasMaterials() const;

    // Gives the percentage points on a stat at this level, or at the next.
    int getStat(Stats stat, bool next = false) const;
    int getHP(bool next = false) const { return getStat(Stats::HP, next); }
    int getAttack(bool next = false) const { return getStat(Stats::ATTACK, next); }
    int getDefence(bool next = false) const { return getStat(Stats::DEFENCE, next); }
    int getMagicAttack(bool next = false) const { return getStat(Stats::MAGIC_ATTACK, next); }
    int getMagicDefence(bool next = false) const { return getStat(Stats::MAGIC_DEFENCE, next); }
    int getAccuracy(bool next = false) const { return getStat(Stats::ACCURACY, next); }
    int getEvade(bool next = false) const { return getStat(Stats::EVADE, next); }

    int getStatusChance() const { return statusChance.at(level); }
    int getStatusDegree() const { return statusDegree.at(level); }
    int getBuffChance() const { return buffChance.at(level); }
    int getBuffDegree() const { return buffDegree.at(level); }

    // Give the percentage points against an element or a status group, `offset` levels above this one. No piece
    // resists the lowering of a stat.
    int elementalResistance(Element against, int offset = 0) const;
    int statusResistance(Status group, int offset = 0) const;

    // Lists the resistances that are not 0, elements first, in display order.
    std::vector<ResistanceValue> getResistance(int offset = 0) const;

    // Gives the slots that the level has reached, empty ones included.
    std::span<const Special> activeSpecials() const;
    int countActive(SpecialCode code) const;

    // Tells whether a hero other than `exceptPlayerNo` wears it. Never true of Equips::empty.
    bool equipped(int exceptPlayerNo = 0) const;

    // Tells whether it would be worn once `hero` has changed into `newSet` (weapon, flair 1, hat, flair 2, armour,
    // flair 3; null leaves a slot as it is).
    bool equipped2(std::span<Equip* const> newSet, const Player& hero) const;

    std::string printResistance(int offset = 0) const;
    std::string toString() const;

    // Picks a free piece by the save's seed, so that one save always picks alike; null if the type has run out.
    static Equip* getRandomEquip(Type type, bool forShop = false);
    static bool inStore(const Equip& piece);

    // Draws the status of a hit whose status is RANDOM. One draw in twenty leaves it as it is.
    static void randomStatus(HitStats& hit);

    // Puts in force the set of stats that Options::altEquipStats asks for.
    static void switchEquipStats();
};

namespace SetStrings {

// Binds a piece's name and description as they read at a level; -1 is its own.
void setEquipStrings(Equip& piece, int level = -1);

// Gives the sentence about the special in a slot; nothing for an empty or absent one.
std::string getSpecialDesc(const Equip& piece, int slot = -1);

}  // namespace SetStrings

}  // namespace vm
