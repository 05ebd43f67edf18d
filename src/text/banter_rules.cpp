// Which line carries which rule. The rules are the same in every language.
#include <vector>

#include "progress/save_data.h"
#include "shell/options.h"
#include "text/set_strings.h"
#include "text/text.h"

namespace vm::Text {
namespace {

// One line, or the lines from `first` to `last`.
struct Range {
    Range(int only) : first(only), last(only) {}
    Range(int from, int to) : first(from), last(to) {}
    int first;
    int last;
};

// Some lines of a list; with no ranges, all of them.
struct Lines {
    // Held by reference, so set() writes to the list itself even when a Selection has been copied,
    // as the loops in setBossRules() do.
    const BanterList& list;
    std::vector<Range> ranges;
};
using Selection = std::vector<Lines>;

// Gives one field of the selected lines a value.
template <class Field, class Value>
void set(Field BanterLine::*field, Value value, const Selection& selection) {
    for (const auto& [list, ranges] : selection) {
        for (Range range : ranges.empty() ? std::vector{Range(0, list.slots - 1)} : ranges) {
            for (int index = range.first; index <= range.last; ++index) list[index].*field = value;
        }
    }
}

// One number in braces is a line; two in their own braces are a range: {chair, {{0, 4}, 6}} is lines 0 to 4 and 6.

void setFilters() {
    set(&BanterLine::filter, &Options::mature,
        {{tovrekRevives, {5}},
         {tovrekHit, {3}},
         {lirzBigHit, {4}},
         {tovrekBigHit, {3, 5}},
         {tovrekSkills, {40}},
         {mermaid, {7}},
         {dravikEquips, {11}},
         {lirzEquips, {4}},
         {flybots, {3}},
         {defenders, {10}},
         {squids, {1, 2, 4}},
         {dolls, {5}},
         {cocoon, {10}},
         {evilLirz, {14}}});
    set(&BanterLine::filter, &Options::titties,
        {{lirzSkills, {23, 32, 34, 35, 36, 37, 38}},
         {miscSkills, {35}},
         {dravikEquips, {1}},
         {lirzEquips, {1, 2, 3}},
         {mirethEquips, {1, 2}},
         {flybots, {5}}});
    set(&BanterLine::filter, &Options::blood, {{evilDravik, {5}}, {evilMireth, {2}}});
    set(&BanterLine::filter, &Options::showTips,
        {{tips},
         {mirethStatus, {6}},
         {miscStatus, {3}},
         {miscSkills, {24}},
         {lirzStatus, {9}},
         {hydra, {6}},
         {snowflake, {14}}});
}

// Each line keeps the address of a shared style; speech() takes font, colour and effect from it
// and makes it the current `style`. A line that is not named here keeps a null style and is drawn
// in the normal font.
void setStyles() {
    set(&BanterLine::style, &CYCLOPS, {{cyclops, {{1, 9}, 16}}, {sisters, {{1, 11}}}});
    set(&BanterLine::style, &GOLEM_A, {{poseidon, {{1, 8}, 14}}});
    set(&BanterLine::style, &GOLEM_B, {{vulcan, {{1, 9}}}});
    set(&BanterLine::style, &SNOWFLAKE,
        {{snowflake, {{1, 11}}},
         {evilTovrek, {{1, 4}, 7}},
         {arcade, {{5, 17}}},
         {chair, {{0, 4}}},
         {bosh, {{0, 4}}},
         {robo, {{0, 5}}},
         {glob, {{0, 4}}},
         {snek, {{0, 3}}},
         {pumpkus, {{0, 6}}},
         {guoye, {{0, 5}}},
         {phoenix, {{0, 6}, 10}},
         {totom, {{0, 5}}},
         {treagure, {{0, 3}}},
         {mermaid, {{0, 5}}},
         {maw, {{0, 6}, 10}}});
    set(&BanterLine::style, &GLITCH, {{glitch, {{3, 10}}}, {evilTovrek, {5, 6, 14}}});
    set(&BanterLine::style, &DEVOURER, {{devourer, {{1, 14}, 32, 33}}});
    set(&BanterLine::style, &EVIL_DRAVIK, {{evilDravik, {{1, 7}, 15}}});
    set(&BanterLine::style, &EVIL_LIRZ, {{evilLirz, {{1, 7}, 17}}});
    set(&BanterLine::style, &EVIL_MIRETH, {{evilMireth, {{1, 7}, 14}}});
    set(&BanterLine::style, &EVIL_WHISKETT, {{evilWhiskett, {{1, 8}, 18}}});
}

void setSkillOwners() {
    set(&BanterLine::user, 1, {{dravikSkills}, {miscSkills, {30, 31}}, {creeps, {11}}});
    set(&BanterLine::user, 2, {{lirzSkills}});
    set(&BanterLine::user, 3, {{tovrekSkills}, {creeps, {10}}});
    set(&BanterLine::user, 4, {{mirethSkills}});
    set(&BanterLine::user, 5, {{whiskettSkills}});
    set(&BanterLine::players, true, {{miscSkills}});
}

// Ties a line to the counter of one pair of heroes in the save data; speech() raises that counter
// when it shows the line. A line has room for one counter and a later set() would replace it, so
// no line may stand under two pairs.
void setRelationshipPoints() {
    set(&BanterLine::points, &SaveData::dravikXlirz,
        {{dravikDies, {4, 8}},
         {lirzDies, {4, 8}},
         {dravikRevives, {6}},
         {lirzRevives, {6}},
         {dravikSkills, {12, 27, 33, 41, 45}},
         {lirzSkills, {17, 18, 35}},
         {dravikEquips, {1, 11}},
         {worms, {3, 8}},
         {squids, {3}}});
    set(&BanterLine::points, &SaveData::dravikXtovrek,
        {{dravikDies, {5, 9}},
         {tovrekDies, {4, 8}},
         {tovrekRevives, {6}},
         {dravikSkills, {28, 43}},
         {tovrekSkills, {5, 6, 9, 28, 29, 30}}});
    set(&BanterLine::points, &SaveData::dravikXmireth,
        {{dravikDies, {6, 10}},
         {mirethDies, {4, 8}},
         {mirethRevives, {7}},
         {dravikSkills, {3, 13, 16, 21, 25, 36, 42}},
         {mirethSkills, {5, 8, 13, 35}}});
    set(&BanterLine::points, &SaveData::tovrekXlirz,
        {{lirzDies, {5, 9}},
         {tovrekDies, {5, 9}},
         {lirzRevives, {7}},
         {tovrekRevives, {7}},
         {lirzSkills, {22, 23, 29, 36, 37}},
         {tovrekSkills, {10, 25, 32, 35, 38}},
         {lirzEquips, {1, 2, 3}}});
    set(&BanterLine::points, &SaveData::tovrekXmireth,
        {{tovrekDies, {6, 10}},
         {mirethDies, {6, 10}},
         {mirethRevives, {6}},
         {tovrekSkills, {11, 12, 26}},
         {mirethSkills, {2, 3, 25, 27, 28, 37}},
         {mirethEquips, {1, 2}},
         {gloops, {2}}});
    set(&BanterLine::points, &SaveData::mirethXlirz,
        {{lirzDies, {6, 10}},
         {mirethDies, {5, 9}},
         {lirzSkills, {11, 14, 38}},
         {mirethSkills, {6, 15, 20, 23, 36}},
         {worms, {5}}});
}

// A `boss` line takes its voice from scriptedVoice(), which does not ask about stun or freeze.
// `party` then demands that the speaker belongs to Game::party, `undead` refuses a dead voice
// outside bunker battles, and `noAltFoes` keeps a line for bunker battles alone.
void setBossRules() {
    const Selection classic{{qtx1, {{0, 20}}}, {qtx2, {{0, 22}}}, {qtx3, {{0, 24}}}, {qtx4, {{0, 26}}}};
    // With no ranges, glitch is taken whole. In a list such as chair, the lines here (5 and 6) are
    // the ones that setStyles() leaves without a style (it takes 0 to 4).
    const Selection inParty{{glitch},
                            {chibi, {1, 5, 10}},
                            {arcade, {0, 1, 18, 19}},
                            {chair, {5, 6}},
                            {bosh, {5, 6}},
                            {robo, {6, 7}},
                            {snek, {{4, 6}}},
                            {pumpkus, {7, 8}},
                            {guoye, {{6, 9}}},
                            {phoenix, {{7, 9}}},
                            {totom, {{6, 9}}},
                            {treagure, {{4, 7}}},
                            {mermaid, {{6, 11}}},
                            {maw, {{7, 9}}},
                            {library, {3, 4, 6, 8, 9, 11, 12, 14, 15, 17, 19}}};
    // These get `boss` without `party`, so scriptedVoice() lets them pass even if the speaker is
    // outside the party or the portrait belongs to no hero.
    const Selection anywhere{{gigalith, {{1, 7}}},
                             {lirien, {1, 3, 5, 7, 8}},
                             {mireth, {1, 3, 4, {7, 13}}},
                             {tovrek, {{1, 10}, {13, 24}, {29, 31}}},
                             {gigaFortress, {{2, 5}}},
                             {evilDravik, {8}},
                             {evilLirz, {8}},
                             {evilTovrek, {8}},
                             {evilMireth, {8}},
                             {hydra, {1, 7}},
                             {sisters, {12}},
                             {cocoon, {8}},
                             {nest, {7}}};
    for (const Selection& lines : {classic, inParty, anywhere}) set(&BanterLine::boss, true, lines);
    for (const Selection& lines : {classic, inParty}) set(&BanterLine::party, true, lines);
    set(&BanterLine::undead, true, classic);
    set(&BanterLine::noAltFoes, true,
        {{qtx1, {3, 5, 7, 13, 14, 16, 19}},
         {qtx2, {0, 1, 2, 4, 5, 7, 8, 9, 14, 17, 18, 20}},
         {qtx3, {4, 5, 9, 14, 17, 18, 19, 23}},
         {qtx4, {0, 2, 6, 7, 14, 19, 20, 21, 22, 25}}});
}

void setAddresseesAndTargets() {
    set(&BanterLine::speakingTo, 1, {{worms, {8}}});
    set(&BanterLine::speakingTo, 2, {{worms, {3, 5}}, {squids, {3}}});
    set(&BanterLine::speakingTo, 3, {{defenders, {11}}, {gloops, {2}}});
    set(&BanterLine::speakingTo, 5, {{cats, {1, 6}}});

    set(&BanterLine::target, 1, {{defenders, {2}}, {hydra, {8}}});
    set(&BanterLine::target, 2, {{creeps, {12, 13}}, {worms, {2, 7}}});
    set(&BanterLine::target, 5, {{dragons, {12}}});
    for (int hero = 1; hero <= 5; ++hero) set(&BanterLine::target, hero, {{bears, {4 + hero}}, {glob, {4 + hero}}});
}

}  // namespace

// The setters only add values, so every line is first put back to its defaults; a rule taken out
// of a table would otherwise survive a second call. The reset also clears `spoken` and the text
// pointers, which is why translate() has to follow it.
void init() {
    for (const BanterList* list : allLists()) {
        for (BanterLine& line : list->lines()) line = {};
    }
    setFilters();
    setStyles();
    setSkillOwners();
    setRelationshipPoints();
    setBossRules();
    setAddresseesAndTargets();
    translate();
}

// Each line keeps a pointer into the text tables and no copy. This must therefore run again after
// a change of language, before the old tables are dropped; setAllStrings() keeps to that order.
void translate() {
    for (const BanterList* list : allLists()) {
        int index = 0;
        for (BanterLine& line : list->lines()) {
            const TextRow& row = SetStrings::getBattles(list->key, index++);
            // A null text makes silenced() refuse the line, so a language may lack a row.
            line.text = row.present ? &row : nullptr;
        }
    }
}

// Makes the listed lines sayable again, since speech() shows a spoken line only when forced. Text,
// style and other rules stay, and so does the spoken mark of lines not listed, such as chair 5 and
// 6.
void resetArcadeText() {
    set(&BanterLine::spoken, false,
        {{snowflake, {{1, 11}}},
         {arcade, {{5, 17}}},
         {chair, {{0, 4}}},
         {bosh, {{0, 4}}},
         {robo, {{0, 5}}},
         {glob, {{0, 4}}},
         {snek, {{0, 3}}},
         {pumpkus, {{0, 6}}},
         {guoye, {{0, 5}}},
         {phoenix, {{0, 6}}},
         {totom, {{0, 5}}},
         {treagure, {{0, 3}}},
         {mermaid, {{0, 5}}},
         {maw, {{0, 6}}}});
}

}  // namespace vm::Text
