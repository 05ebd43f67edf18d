/*
 * Opens tooltips for the game's kinds of record and reads back their labels and icons. The fixture
 * shows a record through GUI::showTooltip, and its helpers then look up parts by name in
 * GUI::tooltip, so they need a tooltip to be open. Several expectations join neighbouring labels
 * into one string, where an empty label adds nothing; this checks values and blanks together.
 */
#include "widgets/tooltip.h"

#include <gtest/gtest.h>

#include "battle/battle.h"
#include "battle/players.h"
#include "harness/game_session.h"
#include "items/cards.h"
#include "items/equips.h"
#include "items/items.h"
#include "overworld/npcs/npc.h"
#include "shell/game.h"
#include "shell/main.h"
#include "skills/spells.h"
#include "widgets/gui.h"
#include "widgets/label.h"

namespace vm {
namespace {

class TooltipTest : public testing::Test {
protected:
    void show(Record record, int kind, Point at = {500, 280}) {
        GUI::showTooltip(Game::root.get(), at.x, at.y, std::move(record), kind);
    }
    std::string text(std::string_view field) { return GUI::tooltip->find(field).as<Label>()->text; }
    std::string icon(std::string_view part) { return GUI::tooltip->find(part).as<Sprite>()->pictureName(); }

    dev::GameSession game;
};

TEST_F(TooltipTest, ThereIsOneAndItGoesWithItsOwner) {
    Clip& owner = Game::root->add();
    show(Note{"first"}, TooltipKind::NAME);
    // Keeps hold of the first tooltip, since GUI::tooltip refers to the second one after the next
    // call.
    const Ref<Tooltip> first = GUI::tooltip.lock();
    GUI::showTooltip(&owner, 0, 0, Note{"second"}, TooltipKind::NAME);
    EXPECT_FALSE(first->onStage());
    EXPECT_EQ(text("title"), "second");
    owner.remove();
    game.step();
    EXPECT_FALSE(game.find("tooltip"));
}

TEST_F(TooltipTest, EveryRecordFitsOnScreenFromAnyCorner) {
    int corner = 0;
    const auto check = [&](Record record, int kind) {
        constexpr std::array<Point, 5> kSpots{{{2, 2}, {998, 2}, {2, 560}, {998, 560}, {500, 280}}};
        // The counter runs on across all the loops below, so a record is tried at one spot and the
        // next record at the following one; the sixth is back at the first spot.
        show(record, kind, kSpots[corner++ % kSpots.size()]);
        // The hit area is in the tooltip's own coordinates and must be brought to the stage's
        // before it is compared with the visible area.
        const Rect box = GUI::tooltip->stageMatrix().apply(*GUI::tooltip->hitArea);
        EXPECT_TRUE(stage().visibleArea().contains({box.x, box.y}) &&
                    stage().visibleArea().contains({box.right(), box.bottom()}))
            << nameOf(record);
        EXPECT_EQ(game.overflowingTexts(), std::vector<std::string>{});
    };
    for (Spell* skill : Spells::ALL_SPELLS) check(skill, TooltipKind::SKILL);
    for (Item* item : Items::ALL_ITEMS) check(item, TooltipKind::ITEM);
    for (Card* card : Cards::ALL_CARDS) check(card, TooltipKind::ITEM);
    for (Equip* piece : Equips::ALL_EQUIPS) {
        piece->level = piece->maxLevel();
        // Comes after the level change, so that the strings are set for the piece at its highest
        // level.
        SetStrings::setEquipStrings(*piece);
        check(piece, TooltipKind::EQUIP);
    }
}

TEST_F(TooltipTest, ASkillBorrowsFromTheGearOfItsHero) {
    Equip sword(Equip::SWORD, {"sword"},
                {.element = Element::FIRE, .statusEffect = Status::POISON, .statusChance = {50}, .statusDegree = {1}},
                {});
    Equip flair(Equip::FLAIR, {"flair"},
                {.statusEffect = Status::BURN,
                 .statusChance = {40},
                 .statusDegree = {3},
                 .buffEffect = Stats::ATTACK,
                 .buffChance = {100},
                 .buffDegree = {-10}},
                {});
    Player hero(1);
    hero.weapon = &sword;
    hero.flair2 = &flair;
    // The tooltip finds the gear to borrow from through this global. It points at a local hero, so
    // it is cleared again before the hero goes out of scope.
    Battle::currentPlayer = &hero;
    Spell skill{.element = Element::WEAPON,
                .damage = {0},
                .statusEffect = Status::WEAPON,
                .statusChance = {150},
                .statusDegree = {100},
                .buffEffect = Stats::WEAPON,
                .buffChance = {100},
                .buffDegree = {100},
                .level = 1};
    show(&skill, TooltipKind::DEFAULT);
    Battle::currentPlayer = nullptr;
    EXPECT_EQ(icon("element") + text("degree"), "icons/elements#fire50%");
    // The flair's burn is shown, not the sword's poison. The skill's own numbers scale it as
    // percentages: degree 3 * 100% gives "+3", chance 40 * 150% gives "60%".
    EXPECT_EQ(icon("status") + text("sdegree") + text("schance"), "icons/status#burn+360%");
    // The flair's attack buff is not borrowed, and the sword has none, so the icon is "none" and
    // both labels stay blank.
    EXPECT_EQ(icon("buff") + text("bdegree") + text("bchance"), "icons/buffs#none");
    EXPECT_EQ(text("power"), "---");
}

TEST_F(TooltipTest, TwoFormsShowWhatTheFirstShows) {
    Spell single{.damage = {90},
                 .statusEffect = Status::HASTE,
                 .statusChance = {40},
                 .statusDegree = {2},
                 .buffEffect = Stats::ATTACK,
                 .buffChance = {80},
                 .buffDegree = {-30},
                 .level = 1};
    Spell group{.damage = {0},
                .statusEffect = Status::HASTE,
                .statusDegree = {1},
                .buffEffect = Stats::ATTACK,
                .buffChance = {50},
                .buffDegree = {-20},
                .alternative = &single,
                .level = 1};
    show(&group, TooltipKind::SKILL);
    // A skill with an alternative is shown in the kind that follows SKILL, which has a second set
    // of labels ending in 2.
    EXPECT_EQ(GUI::tooltip->kind(), TooltipKind::SKILL + 1);
    EXPECT_EQ(text("power") + " " + text("power2"), "--- 90");
    // The first form names haste but gives it no chance, so its status stays blank. The second
    // form's 40% haste is then left out as well.
    EXPECT_EQ(text("sdegree") + text("sdegree2") + text("schance") + text("schance2"), "");
    // Reads as -20 at 50% for the first form, then -30 at 80% for the second.
    EXPECT_EQ(text("bdegree") + text("bchance") + text("bdegree2") + text("bchance2"), "-2050%-3080%");
}

TEST_F(TooltipTest, EquipmentListsThreeResistancesElementsFirst) {
    Equip piece(Equip::HAT_MALE, {"hat"},
                {.HP = {50},
                 .evade = {-5},
                 .resistance = {{Status::STUN, Tier::long50},
                                {Status::BURN, Tier::long100},
                                {Element::ICE, Tier::down50},
                                {Element::FIRE, Tier::long50}}},
                {});
    piece.level = 5;
    show(&piece, TooltipKind::EQUIP);
    EXPECT_EQ(text("HP") + text("evade") + text("attack") + text("degree"), "+50-5");
    // Fire 50%, ice -50%, burn 100%. The elements move ahead of the statuses although they are
    // listed last, and stun, the fourth, finds no room.
    EXPECT_EQ(text("resistance1") + text("resistance2") + text("resistance3"), "50%-50%100%");
    EXPECT_EQ(icon("res3"), "icons/status#burn");
}

TEST_F(TooltipTest, AQuestCountsWhatIsHeldUntilItIsDone) {
    Items::wool.quantity = 2;
    Items::iron.quantity = 5;
    NPC giver{.quest = {{Items::wool, 3}, {Items::iron, 5}}};
    show(&giver, TooltipKind::QUEST);
    const Ref<Icon> wool = GUI::tooltip->find("wool").as<Icon>();
    EXPECT_EQ(wool->badge(), "2/3");
    // Two of three wool is too little, so the icon is disabled; five of five iron is enough.
    EXPECT_TRUE(wool->disabled);
    EXPECT_FALSE(GUI::tooltip->find("iron").as<Icon>()->disabled);
    giver.flag = false;
    show(&giver, TooltipKind::QUEST);
    // With the flag off, the call opens nothing, and the tooltip from the earlier call is gone
    // too.
    EXPECT_FALSE(game.find("tooltip"));
}

}  // namespace
}  // namespace vm
