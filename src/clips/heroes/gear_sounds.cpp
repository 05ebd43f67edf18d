/*
 * Turns what a hero wears, or the element of a spell, into the id of a sound. Tables map look
 * numbers to sounds, one per hero for weapons and two for armour, and one picker searches them
 * all. The plain lookups return an id, while the script steps look it up when a clip plays them,
 * so they follow the gear of that moment. Such a step also lists what it may play, and for weapons
 * and armour that list is built from the same table, so a new row needs no second entry.
 */
#include "clips/heroes/gear_sounds.h"

#include <algorithm>

#include "battle/players.h"
#include "clips/heroes/outfit.h"
#include "clips/script.h"
#include "clips/target_mc.h"
#include "runtime/random.h"
#include "shell/global.h"

namespace vm {
namespace {

struct SoundRow {
    std::string_view sound;
    std::vector<int> looks;
    bool beatsDouble = false;  // heard even from a double
};

// Rows are tried in order and the first that fits wins, so a look belongs in one row. A look in no
// row falls back to one of the two defaults.
struct SoundPicker {
    std::string_view usual, ofDouble;
    std::vector<SoundRow> rows;

    // With the staff table, look 7 gives staffBubble to hero and double alike, because its row
    // beats the double. Look 10 gives staffKnife to the hero but staffHeavy to the double.
    std::string_view pick(int look, bool evilDouble) const {
        for (const SoundRow& row : rows) {
            if (std::ranges::count(row.looks, look) && (!evilDouble || row.beatsDouble)) return row.sound;
        }
        return evilDouble ? ofDouble : usual;
    }
};

// clang-format off
const SoundPicker& weaponPicker(int hero) {
    static const std::array<SoundPicker, 5> pickers{{
        {"swordKeen", "swordHeavy", {
            {"swordKeen", {1, 7, 19}}, {"swordChime", {20}}, {"swordSlice", {3, 12, 14}}, {"swordClub", {21}},
            {"swordHum", {17}}, {"swordFlame", {2}}, {"swordHeavy", {4, 5, 10, 18}}, {"swordThin", {6, 15}},
            {"swordWail", {13}}, {"swordWood", {11}}, {"swordSaw", {16}}, {"swordHammer", {8}}, {"swordFork", {9}}}},
        {"staffPlain", "staffHeavy", {
            {"staffBubble", {7, 8}, true}, {"staffPaper", {13}, true}, {"staffSquish", {15, 20}, true},
            {"staffHeavy", {1, 4, 14, 18}}, {"staffKnife", {10}}, {"staffEye", {21}}, {"staffWood", {3, 19}},
            {"staffSpark", {5, 17}}, {"staffBell", {9, 16}}}},
        {"gunShot", "gunRocket", {
            {"gunRocket", {4, 16}}, {"gunPop", {3}}, {"gunOoze", {2}}, {"gunSpark", {5, 11}}, {"gunDark", {1, 9}},
            {"gunRifle", {6, 12, 19}}, {"gunScatter", {7}}, {"gunCrystal", {8}}, {"gunShot", {10, 17}},
            {"gunCannon", {14, 20, 21}}, {"gunFrost", {13}}, {"gunMotor", {15, 18}}}},
        {"bowPlain", "bowSilk", {
            {"bowHarp", {17, 21}}, {"bowGilded", {16}}, {"bowFeather", {20}}, {"bowSteel", {5, 8, 10, 18}},
            {"bowSilk", {15}}, {"bowBuzz", {13}}, {"bowSpark", {6}}, {"bowBone", {9, 14}}}},
        {"toyStab", "toyMallet", {
            {"toyStab", {1, 2}}, {"toyChop", {3, 7}}, {"toyBleep", {4}}, {"toyQuill", {5}}, {"toyBone", {6}},
            {"toySlice", {8, 9, 18}}, {"toyRustle", {10, 13}}, {"toySlap", {11, 14, 15}}, {"toyNeedle", {12}},
            {"toyThump", {17, 19}}, {"toyNeon", {16}}, {"toyMallet", {20}}, {"toyClang", {21}}}},
    }};
    // Heroes count from 1 and the array from 0. A number outside 1 to 5 throws here rather than
    // reading past the table.
    return pickers.at(hero - 1);
}

const SoundPicker& armorPicker(int hero) {
    // Both defaults are armorCloth and no armour row beats the double, so a double sounds of cloth
    // whatever it wears.
    static const SoundPicker heroines{"armorCloth", "armorCloth", {
        {"armorStone", {9}}, {"armorServo", {18}}, {"armorGown", {3, 11, 13, 22}}}};
    static const SoundPicker others{"armorCloth", "armorCloth", {
        {"armorPlate", {12}}, {"armorScale", {7, 9}}, {"armorRobe", {14, 16, 17, 18}}, {"armorShell", {3, 6}}}};
    return Hero::isHeroine(hero) ? heroines : others;
}
// clang-format on

// A step that plays one of several sounds. It lists them all as its inner steps, so that tools find them.
script::Step oneOf(const std::vector<std::string_view>& sounds, std::function<std::string_view(TargetMC&)> choose) {
    script::Step listed = script::all();
    for (const std::string_view id : sounds) listed = script::all(listed, script::sound(id));
    return {[choose](TargetMC& clip) { clip.playSound(choose(clip)); }, script::Names::NOTHING, {}, {listed}};
}

// The defaults go in first because a row need not name them: staffPlain stands in none. Others,
// such as swordKeen, end up in the list twice.
script::Step pickedBy(const SoundPicker& picker, std::function<std::string_view(TargetMC&)> choose) {
    std::vector<std::string_view> sounds{picker.usual, picker.ofDouble};
    for (const SoundRow& row : picker.rows) sounds.push_back(row.sound);
    return oneOf(sounds, std::move(choose));
}

}  // namespace

// The sounds go by what the hero wears, also while a foe who is that hero is dressed for another point of the story.
std::string_view weaponSoundOf(int hero, bool evilDouble) {
    return weaponPicker(hero).pick(Players::ownLook(hero)[kWeaponLook], evilDouble);
}

std::string_view armorSoundOf(int hero, bool evilDouble) {
    return armorPicker(hero).pick(Players::ownLook(hero)[kArmorLook], evilDouble);
}

namespace script {

Step weaponSound(int hero) {
    // The hero is fixed when the step is built, but the look and zombieMode are read each time it
    // plays.
    return pickedBy(weaponPicker(hero), [hero](TargetMC& clip) { return weaponSoundOf(hero, clip.zombieMode); });
}

Step armorSound(int hero) {
    return pickedBy(armorPicker(hero), [hero](TargetMC& clip) { return armorSoundOf(hero, clip.zombieMode); });
}

Step elementSound() {
    // In the order of Element::Id, then the summon's.
    static const std::vector<std::string_view> sounds{"castNone",  "castFire", "castThunder", "castIce",
                                                      "castEarth", "castWind", "castWater",   "castBio",
                                                      "castBomb",  "castHoly", "castDark",    "castSummon"};
    // A summon overrides the element. Without a real element the index is 0, castNone. The
    // summon's sound is taken from the back, so it must stay last when an element is added.
    return oneOf(sounds, [](TargetMC& clip) {
        return clip.isSummon ? sounds.back() : sounds[Global::element.isReal() ? Global::element.index() : 0];
    });
}

Step fluteSound() {
    static const std::vector<std::string_view> notes{"flute1", "flute2", "flute3", "flute4"};
    // A double plays flute4, and the others draw among the first three notes.
    return oneOf(notes, [](TargetMC& clip) { return notes[clip.zombieMode ? 3 : looksRandom().below(3)]; });
}

}  // namespace script
}  // namespace vm
