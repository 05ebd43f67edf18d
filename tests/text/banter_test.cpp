/*
 * Fires battle events in a game session and checks which line of banter, if any, reaches the
 * speech box. The fixture gives the lines their own list key and index as words, so hearing "dogs
 * 1" tells exactly which line was picked. A spoken line holds the box until heard() closes it, so
 * a test calls heard() before it expects another line. The tests at the end look at wording
 * instead: the forms of an English line, and banter that repeats the scene before it.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "battle/battle.h"
#include "battle/players.h"
#include "battle_screen/battle_menu.h"
#include "battle_screen/battle_text.h"
#include "harness/game_session.h"
#include "harness/text/banter_conventions.h"
#include "harness/text/scene_echoes.h"
#include "items/equips.h"
#include "items/items.h"
#include "progress/medals.h"
#include "progress/save_data.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "shell/options.h"
#include "skills/skills.h"
#include "text/text.h"
#include "text/text_table.h"
#include "widgets/emoticon.h"
#include "widgets/gui.h"
#include "widgets/typewriter.h"

namespace vm {
namespace {

using namespace Text;
using Players::player1, Players::player2, Players::player3, Players::player4, Players::player5;

// Portrait numbers, not hero numbers. They go into a line's row, and kLirien is compared with the
// face shown in the box.
constexpr int kDravik = 1, kLirien = 31, kMireth = 91, kNobody = 160;

// Heroes 1 to 3 fight and 4 and 5 stand by. Every line reads as its own name, in a voice that needs nobody present.
class Banter : public testing::Test {
protected:
    // Each line keeps a pointer to its row, so the rows live in a std::map, whose elements stay in
    // place as more are added. Slots below a list's first index keep what they had, which is why
    // dogs[0] has no words.
    Banter() {
        game.setParty({1, 2, 3, 4, 5});
        stage().run([] { Battle::init(); });
        for (const BanterList* list : allLists()) {
            for (int index = list->first; index < list->slots; ++index) {
                TextRow& row = rows[&(*list)[index]] = {fmt::format("{} {}", list->key, index), "", kNobody};
                (*list)[index].text = &row;
            }
        }
    }

    BanterLine& saidBy(BanterLine& line, int portrait, int standIn = 0) {
        rows.at(&line).portrait = portrait;
        rows.at(&line).altPortrait = standIn;
        return line;
    }

    // Closes the speech box, and gives its words; none if it was not open.
    std::string heard() {
        // Taking the reference out of the menu frees the box for the next line, while the local
        // one keeps it alive until its text is read after remove(). With no box open, face keeps
        // the value of the last line heard.
        const Ref<BattleText> box = std::exchange(BattleMenu::shown()->speechBox, {});
        if (!box) return "";
        face = box->emo->number;
        box->remove();
        style = nullptr;
        return box->body->text;
    }

    // Everything that an event draws, however often it happens.
    std::set<std::string> allHeard(const std::function<void()>& event) {
        // With 200 draws a missed line is very unlikely: one that comes up one time in twenty is
        // missed with a chance of 0.95^200, about 0.00004.
        std::set<std::string> lines;
        for (int time = 0; time < 200; ++time) {
            event();
            lines.insert(heard());
        }
        // Silent draws give "", so an event that never speaks yields an empty set.
        lines.erase("");
        return lines;
    }
    using Lines = std::set<std::string>;

    dev::GameSession game;
    std::map<const BanterLine*, TextRow> rows;
    int face = 0;
};

TEST(BanterLists, AreKnownByKeyAndFoundForEachHero) {
    std::set<std::string_view> keys;
    for (const BanterList* list : allLists()) EXPECT_TRUE(keys.insert(list->key).second) << list->key;
    EXPECT_EQ(&list("bunker"), &bunker);
    // Heroes count from 1, so 4 leads from Dravik's list to Mireth's. The number 6, which no hero
    // has, still gives a list.
    EXPECT_EQ(&heroList(dravikEats, 4), &mirethEats);
    EXPECT_EQ(&heroList(dravikVictory, 5), &whiskettVictory);
    EXPECT_EQ(&heroList(dravikVictory, 6), &bunker);
}

TEST_F(Banter, ALineIsSaidOnceAndHoldsTheBox) {
    EXPECT_FALSE(speech(dogs[0])) << "it has no words";
    EXPECT_TRUE(speech(dogs[1]));
    // Refused because dogs 1 still holds the box. The third argument below asks for a line to be
    // said again, and a taken box refuses that too.
    EXPECT_FALSE(speech(dogs[2]));
    EXPECT_FALSE(speech(dogs[1], {}, true));
    EXPECT_TRUE(speech(dogs[1])) << "a boss's script moves on past a spoken line";
    EXPECT_EQ(heard(), "dogs 1");
    // True does not prove that the box opened: a line already said returns true and shows nothing,
    // as the empty heard() confirms. In a boss rush even that line returns false.
    EXPECT_TRUE(speech(dogs[1]));
    EXPECT_EQ(heard(), "");

    Flags::battleEvent = Flags::BOSS_RUSH;
    EXPECT_FALSE(speech(dogs[1]));
}

TEST_F(Banter, TheSpeakerMustBeThereAndAbleOrHaveAStandIn) {
    EXPECT_FALSE(speech(saidBy(dogs[1], kMireth)));
    player1->status[Status::STUN] = 1;
    EXPECT_FALSE(speech(saidBy(dogs[1], kDravik, kMireth)));
    EXPECT_TRUE(speech(saidBy(dogs[1], kDravik, kLirien)));
    heard();
    EXPECT_EQ(face, kLirien);

    EXPECT_TRUE(speech(saidBy(hydra[1], kMireth))) << "a scripted line is said from anywhere";
    heard();
    // Takes hero 4 out of the party altogether; until here she was only standing by.
    Game::party.erase(Game::party.begin() + 3);
    EXPECT_FALSE(speech(saidBy(chibi[1], kMireth))) << "unless it asks for a member of the party";
    Flags::battleEvent = Flags::QTX1A;
    EXPECT_TRUE(speech(saidBy(qtx1[19], kMireth, kLirien)));
    heard();
    EXPECT_EQ(face, kLirien);
}

TEST_F(Banter, LinesKeepToTheirRules) {
    Options::mature = false;
    Battle::action.caster = player3;
    Battle::action.target = player2;
    // Refused lines open no box, so this loop needs no heard(). The allowed ones do, or the first
    // would block the rest.
    for (BanterLine* refused : {&squids[1], &cats[1], &bears[5], &miscSkills[30], &lirzSkills[1], &qtx1[19]}) {
        EXPECT_FALSE(speech(*refused)) << refused->text->text;
    }
    for (BanterLine* allowed : {&squids[3], &bears[6], &miscSkills[29], &tovrekSkills[1]}) {
        EXPECT_TRUE(speech(*allowed)) << allowed->text->text;
        heard();
    }
    Battle::autoSpellFlag = true;
    EXPECT_FALSE(speech(tovrekSkills[2]));
}

TEST_F(Banter, PointsTripleUnlessWhiskettLeadsTheRow) {
    // The line is worth 50 points, and the total runs on from row to row: 0 + 150 = 150, then 200
    // with player5 in front, then 350. In the last row player5 is present but not first, so the
    // points triple again.
    const std::pair<std::vector<Player*>, double> rows[] = {
        {{player1, player2, player3}, 150}, {{player5, player1, player2}, 200}, {{player1, player2, player5}, 350}};
    for (const auto& [row, closeness] : rows) {
        Battle::players = row;
        speech(dravikRevives[6], {}, true);
        heard();
        EXPECT_EQ(SaveData::dravikXlirz, closeness);
    }
    Battle::players = {player1, player2, player3};
}

TEST_F(Banter, VoicesAreTonedDownOutsideEnglish) {
    for (const auto& [language, effect] :
         {std::pair{Options::ENGLISH, "shake"}, {Options::GERMAN, "shake2"}, {Options::KOREAN, "none"}}) {
        Options::language = language;
        // The third argument lets one line speak in all three languages. The effect and colour are
        // read before heard() closes the box.
        speech(vulcan[1], {}, true);
        EXPECT_EQ(GUI::textAnimation, effect);
        EXPECT_EQ(GUI::textColor, GOLEM_B.color);
        heard();
    }
}

TEST_F(Banter, RepeatedEventsWalkThroughTheirLines) {
    Battle::action.skill = Items::beer;
    player5->armor = &Equips::camojacket;
    player5->hat = &Equips::captainhat;
    player5->weapon = &Equips::steelbuckler;
    player2->status[Status::STUFFED] = 1;
    // Each list holds what successive calls say, with "" for a silent one. As a line is said once,
    // a repeated event moves on to the next that fits. The order of the events matters: the summon
    // of 30 uses up "tips 1" and "mirethSummon 1", so the summon of 31 starts at "mirethSummon 2".
    const std::pair<std::function<void()>, std::vector<std::string>> events[] = {
        {[] { eat(1); }, {"dravikEats 3", "dravikEats 5", ""}},
        {[] { equip(5); }, {"whiskettEquips 6", "whiskettEquips 7", ""}},
        {[] { hasStatus(*player2, Status(Status::STUFFED).key()); }, {"lirzStatus 6", "lirzStatus 10", ""}},
        {[] { inflictStatus(*player1, Status(Status::DISABLE).key()); }, {"tips 22", "dravikStatus 9", ""}},
        {[] { summoning(4, 30); }, {"tips 1", "mirethSummon 1", ""}},
        {[] { summoning(4, 31); }, {"mirethSummon 2"}}};
    for (const auto& [event, lines] : events) {
        for (const std::string& line : lines) {
            event();
            EXPECT_EQ(heard(), line);
        }
    }
}

TEST_F(Banter, RandomPicksStayWithinTheirLines) {
    player2->lastAttacker = player1;
    player1->level = 11;
    player2->level = 40;
    EXPECT_EQ(allHeard([] { bigHit(2); }), (Lines{"lirzBigHit 1", "lirzBigHit 2"}))
        << "Dravik's level counts for everyone";

    Options::showTips = false;
    Battle::currentPlayer = player3;
    EXPECT_EQ(allHeard(catching), Lines());
    shakes = 2;
    EXPECT_EQ(allHeard(catching), (Lines{"tovrekCatching 3", "tovrekCatching 4"}));

    // Heroes 5 and 4 now fill the first two places, yet the lines heard belong to heroes 1 and 2.
    Game::party = {player5, player4};
    EXPECT_EQ(allHeard([] { foeFlee(2); }), (Lines{"dravikFlee 3", "lirzFlee 3"}))
        << "hero numbers, not places in the party";
    EXPECT_EQ(allHeard(victory), Lines());
    Flags::battleEvent = Flags::ARENA_BATTLE;
    EXPECT_EQ(allHeard(victory), (Lines{"arena 15", "arena 16", "arena 17", "arena 18"}));
}

TEST_F(Banter, OnlyAHerosOwnLastWordsAreSaidFromTheGround) {
    for (int line = 1; line <= 11; ++line) saidBy(lirzDies[line], kLirien);
    player2->dead = true;
    player2->lastAttacker = player1;
    Battle::turnPhase = 1;
    // The silent case comes first. Once the last words had been said they would not come again,
    // and an empty set would prove nothing.
    player2->status[Status::AUTOLIFE] = 1;
    EXPECT_EQ(allHeard([] { death(2); }), Lines());
    player2->status[Status::AUTOLIFE] = 0;
    EXPECT_EQ(allHeard([] { death(2); }), (Lines{"lirzDies 1", "lirzDies 2", "lirzDies 3"}));
    EXPECT_FALSE(ignoreDeath);
}

TEST_F(Banter, AStatusEarnsItsMedalEvenWhileTheBoxIsTaken) {
    // The box is held by another line, so the status cannot be remarked on; the medal must not
    // depend on that remark.
    speech(dogs[1]);
    player4->status[Status::CONFUSE] = 2;
    hasStatus(*player4, Status(Status::CONFUSE).key());
    EXPECT_TRUE(Medals::confusion.unlocked);
}

// The forms that an English line carries in its text, one seeded breach of each, beside lines that keep them.
TEST(BanterConventions, EachFormIsKeptAndEachBreachIsNamed) {
    struct Case {
        TextRow line;
        std::string_view flaw;  // a word of the report; empty when the line keeps every form
    };
    // The third value is the portrait, which decides the voice: 160 must shout, 191 must open with
    // a blank and a star, and 91 may speak in brackets where 121 may not. Blank lines count
    // towards the limit of 4, since the text reported for it has only four lines with words. A run
    // of blanks passes at the end of a line but not inside one.
    const Case cases[] = {
        {{"We hold the line.", "", 1}, ""},
        {{"Go", "", 1}, "characters long"},
        {{std::string(255, 'a'), "", 1}, "characters long"},
        {{"Caf\xc3\xa9 au lait?", "", 31}, "ASCII"},
        {{"Hello <b>you</b>.", "", 31}, "markup"},
        {{"Take {item} and run.", "", 31}, "placeholder"},
        {{"One\n\nTwo\n\nThree\nFour", "", 61}, "more than 4"},
        {{"Wait for it.\n\n\nNow!", "", 61}, "two blank lines"},
        {{"Wait for it...      \n\nNow!", "", 61}, ""},
        {{"Wait      for it.", "", 61}, "pauses"},
        {{"GRUM SMASH ROCKS.", "", 160}, ""},
        {{"Grum smash rocks.", "", 160}, "capitals"},
        {{"FIRE IN THE HOLE, dear.", "", 190}, "capitals"},
        {{" *beep boop", "", 191}, ""},
        {{"*beep boop", "", 191}, "pixel voice"},
        {{" *beep boop*", "", 184}, "pixel voice"},
        {{"(I should not have eaten that.)", "", 91}, ""},
        {{"(Hsss.)", "", 121}, "aside"},
        {{"(GRUM THINKS.)", "", 166}, "aside"},
    };
    for (const auto& [line, flaw] : cases) {
        SCOPED_TRACE(line.text);
        const std::string found = dev::conventionFlaw(line);
        // A sound line is compared with "" outright, because find("") succeeds on any report.
        if (flaw.empty()) {
            EXPECT_EQ(found, "");
        } else {
            EXPECT_NE(found.find(flaw), std::string::npos) << found;
        }
    }
}

// A line of banter against a line of the scene just before its battle.
TEST(SceneEchoes, BanterMustNotSayTheSceneAgain) {
    struct Case {
        std::string_view banter, scene;
        bool echoes;
    };
    // The second row shares only the run "Three hundred trees. Snapped" and is an echo, while "the
    // way" further down is too little. Case and punctuation do not count, in Cyrillic as in
    // English, and the Chinese row has no blanks to part its words.
    constexpr Case cases[] = {
        {"Fortress boots. Fortress dust. You'll do.", "\"Fortress boots. Fortress dust.\"", true},
        {"Three hundred trees. Snapped at the knee. Their shells.", "\"Three hundred trees. Snapped. You'll do.\"",
         true},
        {"FORTRESS BOOTS... fortress dust!", "Fortress boots. Fortress dust.", true},
        {"「要塞的靴子。要塞的灰。就是你们了。」", "「要塞的靴子。要塞的灰。」", true},
        {"Сапоги Крепости. Пыль Крепости.", "«Сапоги крепости, пыль крепости»", true},
        {"One soldier. One cat. Arrows for both.", "\"Three hundred trees. Snapped. You'll do.\"", false},
        {"Pointed the way here, then. For their tanks.", "I mostly point the way with it.", false},
        // A cry or a one-word answer may come twice.
        {"Mrrow.", "Mrrow.", false},
        {"No. You look hungry.", "No.", false},
    };
    for (const auto& [banter, scene, echoes] : cases) {
        SCOPED_TRACE(fmt::format("{} / {}", banter, scene));
        EXPECT_EQ(dev::echoes(banter, scene), echoes);
    }
}

TEST(BanterConventions, EveryEnglishLineKeepsThem) {
    const dev::GameSession game;
    for (const auto& [key, entry] : textTable(Options::ENGLISH, "battles").entries()) {
        for (std::size_t index = 0; index < entry.rows.size(); ++index) {
            const TextRow& line = entry.rows[index];
            // Numbered rows may leave gaps, and a gap has no words to judge.
            if (line.present) {
                EXPECT_EQ(dev::conventionFlaw(line), "") << key << " " << index << ": " << line.text;
            }
        }
    }
}

}  // namespace
}  // namespace vm
