#include "clips/skills/spell_words.h"

namespace vm {
namespace {

using namespace script;

// clang-format off
const SpellClips kWeathers{
    {"AcidRain", overEveryone(), at(41, hit("acidRain")), endAt(65)},
    {"Ash", overEveryone(), at(32, hit("ash")), endAt(52)},
    // The ground shakes whatever the screen-shake option says.
    {"Earthquake", overStage(), each({3, 8, 23, 54, 58, 65}, forceShake("tiny")),
     each({15, 29, 44}, forceShake("small")), at(34, forceShake("big")), at(47, hit("earthquake")), endAt(67)},
    {"EvilGround", overEveryone(), at(38, hit("evilground")), endAt(65)},
    {"Fog", overEveryone(), at(50, hit("fog")), endAt(75)},
    {"Glitchy", overEveryone(), at(31, hit("glitchy")), endAt(38)},
    {"Glitchy2", overEveryone(), at(31, hit("glitchy")), endAt(38)},
    {"Hail", overStage(), at(22, hit("hail")), endAt(58)},
    {"HighGravity", overEveryone(), at(2, shake("tiny")), at(7, shake("small")), at(26, hit("highgravity")), endAt(50)},
    {"Leaves", overEveryone(), at(55, hit("leaves")), endAt(83)},
    {"LowGravity", overEveryone(), at(2, shake("tiny")), at(7, shake("small")), at(24, hit("lowgravity")), endAt(50)},
    {"Neon", overEveryone(), at(30, hit("neon")), endAt(46)},
    {"Petals", overEveryone(), at(55, hit("petals")), endAt(83)},
    {"Radiation", overEveryone(), at(29, hit("radiation")), endAt(50)},
    {"Rain", overEveryone(), at(44, hit("rain")), at(62, say("tips", 8)), endAt(72)},
    {"SacredGround", overEveryone(), at(24, hit("holyground")), endAt(52)},
    {"Sandstorm", overEveryone(), at(36, hit("sandstorm")), endAt(45)},
    {"Snow", overStage(), at(45, hit("snow")), endAt(56)},
    {"Static", overEveryone(), at(1, unless(flashesOn(), jumpTo("calm"))), label(4, "calm"), at(30, hit("static")),
     endAt(42)},
    {"Sunshine", overEveryone(), at(26, hit("sunshine")), endAt(56)},
    {"Wind", overEveryone(), at(28, hit("wind")), endAt(47)},
};
// clang-format on

}  // namespace
}  // namespace vm
