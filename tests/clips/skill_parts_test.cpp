/*
 * Steps a game session or a rehearsed battle frame by frame to check the cat that the Destroyer
 * clip carries, and the tags a scene gets about the party and the cast. The cat is tried alone on
 * the stage first, where its frames can be counted exactly, then as a child of the real clip.
 * Options and battle flags are shared state, so a test that changes one puts it back before it
 * ends.
 */
#include <gtest/gtest.h>

#include "art/effect.h"
#include "battle/battle.h"
#include "battle/players.h"
#include "clips/skills/sky_cat_look.h"
#include "clips/skills/spell_look.h"
#include "harness/game_session.h"
#include "harness/rehearsal.h"
#include "runtime/stage.h"
#include "shell/options.h"
#include "skills/spells.h"

namespace vm {
namespace {

class RidingCats : public testing::Test {
protected:
    RidingCat& newCat() {
        RidingCat& cat = stage().root().add<RidingCat>(2);
        session.step(1);
        return cat;
    }

    dev::GameSession session;
};

// Its stretches: standing 2 to 47, casting 48 to 69, swatting 94 to 127.
TEST_F(RidingCats, PlayOneStretchAtATimeAndForgetWhatTheyWereAskedOnceTheySettle) {
    RidingCat& cat = newCat();
    EXPECT_EQ(cat.animation, "stand");
    // Sixty steps are more than the 46 frames of standing, so the cat has to pass the end of the
    // stretch.
    session.step(60);
    EXPECT_LE(cat.currentFrame(), 47) << "standing goes round";

    cat.animate("magic");
    EXPECT_EQ(cat.currentFrame(), 48) << "a cat that stands casts at once";
    session.step(5);
    cat.animate("magic2");
    EXPECT_EQ(cat.animation, "magic2");
    session.step(10);
    // The 5 steps before the swat was asked for and the 10 after it bring 48 to 63, so the request
    // did not cut the cast short.
    EXPECT_EQ(cat.currentFrame(), 63) << "the swat waits";
    session.step(3);
    EXPECT_EQ(cat.animation, "stand") << "the cast settles and drops the swat";
    session.step(4);
    EXPECT_EQ(cat.currentFrame(), 3);

    cat.animate("magic2");
    EXPECT_EQ(cat.currentFrame(), 94);
    session.step(10);
    cat.animate("magic");
    session.step(30);
    // 94 and 40 steps would make 134, past the swat's last frame 127; a remembered cast would show
    // frame 48 or later.
    EXPECT_LT(cat.currentFrame(), 20) << "back to standing at the swat's end, not casting";
    EXPECT_EQ(cat.animation, "stand");
}

TEST_F(RidingCats, SitStillWithoutIdleAnimationsUntilAsked) {
    Options::idleFoes = false;
    RidingCat& cat = newCat();
    session.step(20);
    EXPECT_EQ(cat.currentFrame(), 4);
    cat.animate("magic");
    session.step(30);
    EXPECT_EQ(cat.currentFrame(), 4) << "it casts, and sits still again";
    Options::idleFoes = true;
}

TEST(RidingCat, SwatsWhenTheDestroyerSaysSo) {
    dev::Rehearsal battle({}, true, 5);
    const Ref<SpellMC> clip = battle.cast("Destroyer", dev::Rehearsal::Caster::Hero);
    const Ref<RidingCat> cat = clip->child("cat").as<RidingCat>();
    ASSERT_TRUE(cat);
    const auto reach = [&](int frame) { return battle.stepUntil([&] { return clip->currentFrame() >= frame; }, 300); };
    ASSERT_TRUE(reach(120));
    EXPECT_EQ(cat->animation, "stand");
    ASSERT_TRUE(reach(126));
    EXPECT_EQ(cat->animation, "magic2");
    EXPECT_GE(cat->currentFrame(), 94);
}

TEST(SkillScenes, KnowWhoIsInThePartyAndWhoseCastItIs) {
    dev::GameSession session;
    EffectScene scene;
    describeAction(scene);
    EXPECT_FALSE(scene.tags.contains("borrowed"));
    // Checked both ways: a hero outside the party must have no tag.
    for (const Player* hero : Players::PLAYERS)
        EXPECT_EQ(scene.tags.contains("party" + std::to_string(hero->playerNo)), hero->inParty());

    Battle::bonusSpellFlag = true;
    describeAction(scene);
    EXPECT_TRUE(scene.tags.contains("borrowed"));
    Battle::bonusSpellFlag = false;
}

}  // namespace
}  // namespace vm
