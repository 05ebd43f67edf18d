#include "clips/skills/spell_words.h"
#include "skills/spells.h"

namespace vm {
namespace {

using namespace script;

// clang-format off
const SpellClips kArcadeSpells{
    {"BushyVines", onTarget(kFeet), at(6, nextSpell()), at(11, own(hit("arcadevines"))), endAt(42)},
    {"ChairStool", onTarget(kFeet), at(14, nextSpell(Spells::arcadeStool)),
     at(39, own(hitOr("arcadestool", "ArcadeChair"))), at(40, shake("small")), endAt(46)},
    {"GlobRoots", onTarget(kFeet), at(6, hit("arcaderoots")), at(9, nextSpell()), endAt(42)},
    {"MermaidFish", onTarget(kBody), at(34, nextSpell()), each({39, 46, 53}, partial(own(hit("arcadefish")))),
     at(60, own(hit("arcadefish"))), endAt(100)},
    {"MermaidPoison", onTarget(kBody), at(20, nextSpell()), at(27, own(hit("arcadepoison"))), endAt(39)},
    {"MermaidWater", onTarget(kFeet), at(4, hit("arcadeflood")), at(20, nextSpell()), endAt(59)},
    {"RobboExplosion", onTarget(kBody), at(2, shake("tiny")), at(3, hitOr("arcadeblast", "ArcadeRobo")), endAt(15)},
    {"SlimeHand", onTarget(kFeet), at(11, casterMove("hand")), at(12, nextSpell()), endAt(46)},
    {"SlimeSlash", onTarget(kBody), at(14, own(casterMove("slash"))), endAt(24)},
    {"SlimeSwords", onTarget(kBody), each({36, 41}, partial(hit("darkswords"))), at(47, hit("darkswords")), endAt(54)},
    {"TeethTeeth", onTarget(kFeet), series({3, 6, 9}, hit("arcadeteeth")), at(25, nextSpell()), endAt(51)},
    {"TeethTentacles", onTarget(kBody), at(11, casterMove("tentacles", 1)), at(16, nextSpell()), endAt(45)},
    {"TeethTentacles2", onTarget(kBody), series({11, 18}, casterMove("tentacles", 2)), at(21, nextSpell()), endAt(45)},
    {"TeethTentacles3", onTarget(kBody), series({11, 16, 21}, casterMove("tentacles", 3)), at(23, nextSpell()),
     endAt(45)},
    {"TotomHeal", onTarget(kBody), at(25, either(isSummon(), effectOf("ArcadeTotom", 2), casterMove("totomHeal"))),
     at(31, nextSpell(Spells::arcadeHeal)), endAt(40)},
    {"TotomVines", onTarget(kBody), series({4, 20}, hit("arcadenettle")), at(22, nextSpell()), endAt(40)},
    {"TotomWood", onTarget(kFeet), series({10, 14, 18}, hit("arcadelogs")), at(20, nextSpell()), endAt(42)},
};
// clang-format on

}  // namespace
}  // namespace vm
