/*
 * Checks which blows of a skill's clip count as the final hit, frame by frame, with multi-hits on
 * and off. For each row of a table a new Rehearsal casts the clip, hooks on the fighters record
 * the clip's frame and Battle::finalHit at every hit, and the record is compared with the expected
 * series. Options::multihits has to be set before the cast. A second test looks at what the final
 * hit is for: statuses that must wear down once per cast and not once per blow.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "battle/battle.h"
#include "battle/foe.h"
#include "battle/player.h"
#include "harness/rehearsal.h"
#include "shell/options.h"

namespace vm {
namespace {

using dev::Rehearsal;
using Caster = Rehearsal::Caster;

// A blow as the fighters feel it: the clip's frame, and whether it was the final hit of the series.
struct Blow {
    int frame;
    bool final;
    // Needed twice: to drop repeated blows while recording and to compare whole series in the
    // test.
    bool operator==(const Blow&) const = default;
};
using Blows = std::vector<Blow>;

// Blows on these frames, none of them final, and then the final one unless it is 0.
Blows blows(std::initializer_list<int> partial, int last) {
    Blows all;
    for (int frame : partial) all.push_back({frame, false});
    // A last frame of 0 means that the series has no final blow, as when a summon casts
    // RazorFeathers with multi-hits.
    if (last) all.push_back({last, true});
    return all;
}

const char* nameOf(Caster caster) {
    return caster == Caster::Hero ? "a hero" : caster == Caster::Foe ? "a foe" : "a summon";
}

// Marks final blows with an exclamation mark, so {7, false} and {30, true} read "7 30! " in a
// failure message.
std::string describe(const Blows& all) {
    std::ostringstream text;
    for (const auto& [frame, final] : all) text << frame << (final ? "! " : " ");
    return text.str();
}

// Every blow that lands on a fighter of either side, standby heroes included, while the clip plays; one that strikes
// several fighters in one frame counts once, so a standby blow must share the finality of the front row's.
Blows blowsOf(Rehearsal& battle, std::string_view name, Caster caster) {
    // With ordinary accuracy a random miss would leave a gap in the series. Standby heroes are
    // included because their hits are recorded too.
    for (Player* hero : Battle::allPlayers()) hero->accuracy = 1e6;
    for (Foe* foe : Battle::foes) foe->accuracy = 1e6;
    Blows felt;
    Ref<SpellMC> clip;
    // The hooks are in place before the cast returns its clip, so a hit with no clip yet, or after
    // its removal, has no frame to record and is passed over.
    const auto feel = [&] {
        if (!clip || clip->removed()) return;
        const Blow blow{clip->currentFrame(), Battle::finalHit};
        // Comparing with the last entry alone is enough, since hits of one frame follow each
        // other. Three fighters struck on frame 30 with the same finality leave one entry; if the
        // finality changes between them, a second entry appears and the comparison fails.
        if (felt.empty() || felt.back() != blow) felt.push_back(blow);
    };
    // The hooks refer to felt and clip, which are locals of this call. The test casts once per
    // Rehearsal and takes no further step afterwards.
    for (Player* hero : Battle::allPlayers()) hero->onHit = feel;
    for (Foe* foe : Battle::foes) foe->onHit = feel;
    clip = battle.cast(name, caster);
    while (!clip->removed()) battle.step();
    return felt;
}

TEST(SkillClips, OnlyTheLastBlowOfASeriesIsFinal) {
    // The first series is expected with multi-hits, the second without. DravikSwordSpin lands six
    // partial blows and a final one on frame 30, or a single final blow on frame 18. The caster
    // matters as well: RazorLeaf3 ends on a final blow at 48 for a foe, while for a summon that
    // same blow stays partial.
    const struct {
        const char* clip;
        Caster caster;
        Blows with, without;
    } cases[] = {
        {"DravikSwordSpin", Caster::Hero, blows({7, 10, 14, 18, 22, 26}, 30), blows({}, 18)},
        {"Ragnarok", Caster::Hero, blows({127, 130, 137, 140}, 153), blows({140}, 153)},
        {"Icestorm", Caster::Hero, blows({7, 14}, 21), blows({}, 14)},
        {"StarShower", Caster::Hero, blows({22, 27}, 32), blows({}, 32)},
        {"Spectrum2", Caster::Hero, blows({8, 13, 19}, 24), blows({}, 14)},
        {"TankGuns", Caster::Hero, blows({48, 50, 52, 54, 56, 58, 60, 62, 64, 66, 68, 70, 72}, 74), blows({}, 53)},
        {"Oblivion", Caster::Hero, blows({20, 55, 66, 77, 123, 136, 150}, 163), blows({20}, 163)},
        {"RazorLeaf2", Caster::Hero, blows({18}, 27), blows({18}, 27)},
        {"RazorLeaf", Caster::Hero, blows({37, 40, 43, 46}, 49), blows({}, 43)},
        {"MightyOak", Caster::Foe, blows({36, 54, 86, 90, 94, 99, 114, 153}, 181), blows({36, 54, 90, 99, 114}, 153)},
        {"StarBlast", Caster::Hero, blows({7, 11}, 15), blows({}, 9)},
        {"Rapture", Caster::Hero, blows({4, 50, 60, 71, 81, 92, 102, 113, 123}, 132), blows({}, 132)},
        {"SevenSwords", Caster::Hero, blows({106, 122, 133, 143, 155, 165, 209, 218, 228, 237, 246}, 256),
         blows({106, 133, 155, 209, 228}, 246)},
        {"Tsunami", Caster::Foe, blows({71, 109, 149, 186, 218}, 255), blows({71}, 255)},
        {"Creator", Caster::Hero, blows({268, 277, 285, 294, 303, 312, 322, 332}, 343), blows({}, 343)},
        {"Destroyer", Caster::Hero, blows({140, 147, 153, 158, 167, 176}, 228), blows({147, 158, 176}, 228)},
        {"RazorFeathers", Caster::Foe, blows({32, 34, 36, 38, 40, 42, 44, 46, 48, 50, 52, 54, 56, 58, 60}, 62),
         blows({34, 38, 42, 46, 50, 54, 58}, 62)},
        {"RazorFeathers", Caster::Summon, blows({32, 36, 40, 44, 48, 52, 56, 60}, 0), blows({}, 49)},
        {"RazorLeaf3", Caster::Foe, blows({38, 43}, 48), blows({}, 48)},
        {"RazorLeaf3", Caster::Summon, blows({38, 43, 48}, 0), blows({48}, 0)},
        {"Seeds", Caster::Foe, blows({48, 51, 55, 58, 60, 62, 66}, 69), blows({51, 58, 62}, 69)},
        {"SpiritBomb", Caster::Foe, blows({44, 57, 70, 83, 95, 110, 125, 140, 156, 170, 185, 200, 215, 229}, 243),
         blows({70, 110, 156, 200}, 243)},
        {"IceFall", Caster::Foe, blows({16, 21}, 26), blows({}, 26)},
        {"MermaidFish", Caster::Foe, blows({39, 46, 53}, 60), blows({39, 46, 53}, 60)},
        {"PixelRiceball", Caster::Foe, blows({19, 27}, 36), blows({19, 27}, 36)},
        {"PencilStab", Caster::Foe, blows({9}, 40), blows({9}, 40)},
        {"SlimeSwords", Caster::Hero, blows({36, 41}, 47), blows({36, 41}, 47)},
    };
    for (const auto& [clip, caster, with, without] : cases) {
        for (const bool multihits : {true, false}) {
            // A new battle for each setting keeps wounds, statuses and hooks of one cast out of
            // the next.
            Rehearsal battle;
            Options::multihits = multihits;
            const Blows expected = multihits ? with : without;
            const Blows felt = blowsOf(battle, clip, caster);
            EXPECT_EQ(felt, expected) << clip << " cast by " << nameOf(caster) << (multihits ? " with" : " without")
                                      << " multi-hits: felt " << describe(felt) << "expected " << describe(expected);
        }
    }
}

// A foe's spell that strikes the front row and the standby heroes on every frame wears a veil on a standby hero down
// once, with its final blow, however many blows it is spread over.
TEST(SkillClips, AStandbyHerosVeilWearsDownOncePerCast) {
    // SpiritBomb strikes 15 times with multi-hits and 5 times without, so wear on every blow would
    // take far more than one from a status of 9.
    for (const char* clip : {"Tsunami", "SpiritBomb"}) {
        for (const bool multihits : {true, false}) {
            Rehearsal battle;
            Options::multihits = multihits;
            for (Foe* foe : Battle::foes) foe->accuracy = 1e6;
            // at() throws if a place is missing, and the check stops the test if one is empty,
            // before either hero is dereferenced.
            ASSERT_TRUE(Battle::standbyPlayers.at(0) && Battle::standbyPlayers.at(1));
            Player& enchanted = *Battle::standbyPlayers[0];
            Player& invisible = *Battle::standbyPlayers[1];
            // Starting at 9 leaves room to tell one step of wear from several, and keeps the
            // status from running out during the clip.
            enchanted.status[Status::ENCHANTED] = 9;
            invisible.status[Status::INVISIBLE] = 9;
            const Ref<SpellMC> cast = battle.cast(clip, Caster::Foe);
            while (!cast->removed()) battle.step();
            const std::string context = std::string(clip) + (multihits ? " with" : " without") + " multi-hits";
            EXPECT_EQ(enchanted.status[Status::ENCHANTED], 8) << context;
            EXPECT_EQ(invisible.status[Status::INVISIBLE], 8) << context;
            // Without this, a count of 8 would not show that the blows reached the standby row at
            // all.
            EXPECT_LT(invisible.realHP, invisible.maxHP) << context << ": the standby heroes were struck";
        }
    }
}

}  // namespace
}  // namespace vm
