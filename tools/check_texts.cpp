// The texts: that everything has words, that every language can be drawn, and that banter is said by the right people.
#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "battle/keys.h"
#include "front_end/screens/parts.h"
#include "harness/game_session.h"
#include "harness/text/banter_conventions.h"
#include "harness/text/scene_echoes.h"
#include "harness/text/translation_shape.h"
#include "harness/text_coverage.h"
#include "items/cards.h"
#include "items/equips.h"
#include "items/items.h"
#include "progress/medals.h"
#include "progress/save_data.h"
#include "registry.h"
#include "runtime/utf8.h"
#include "shell/options.h"
#include "shell/pending.h"
#include "skills/spells.h"
#include "skills/weather.h"
#include "text/set_strings.h"
#include "text/text.h"

namespace vm::dev {
namespace {

int speakerOf(int portrait) {
    return portrait > 0 ? Text::getPlayerNumberFromEmoticon(portrait) : 0;
}

// ---- Tables

void checkGlyphs(Run& run, const TextTable& table, int language) {
    for (const auto& [key, entry] : table.entries()) {
        for (const TextRow& row : entry.rows) {
            if (!row.present) continue;
            run.count("texts");
            const std::string words = row.text + row.description;
            // The bytes must decode before the fonts are asked about them, so a row gets one
            // complaint or the other, not both. Text and description are joined above so that one
            // pass covers both.
            if (!utf8::valid(words)) {
                run.problem(fmt::format("{}: '{}' is not UTF-8", entry.placeOf(row), key));
            } else if (const auto missing = platform().text->missingGlyphs(words, fontOfLanguage(language));
                       !missing.empty()) {
                run.problem(fmt::format("{}: no font has \"{}\"", entry.placeOf(row), utf8::encode(missing)));
            }
        }
    }
}

// Both arrays are filled by the same row number, so a hero's English and translated names stand at
// the same index, which runs from 0 to 4 where hero numbers elsewhere run from 1 to 5.
HeroNames heroNames(int language) {
    HeroNames names;
    for (int hero = 0; hero < 5; ++hero) {
        names.english[hero] = textTable(Options::ENGLISH, "names").row("playerNames", hero).text;
        names.translated[hero] = textTable(language, "names").row("playerNames", hero).text;
    }
    return names;
}

// The tables whose translations are still being written: what they lack is counted, and shown in English.
bool isBeingTranslated(std::string_view kind) {
    // For these kinds checkTables stops before the coverage check, so a missing key is counted and
    // not reported as a problem. Glyphs, repeats and shape are still checked in full.
    return kind == "battles" || kind == "dialogue" || kind == "npcs";
}

// Checks the tables of every language as they stand in their files: that they can be drawn, that what is translated
// keeps the shape of English, and how much of English each holds.
void checkTables(Run& run) {
    for (const std::string_view kind : kTextKinds) {
        const TextTable& english = textTable(Options::ENGLISH, kind);
        for (int language = 0; language < Options::LANGUAGE_COUNT; ++language) {
            const TextTable table = readTextTable(language, kind);
            for (const std::string& repeat : table.repeats()) run.problem(repeat);
            checkGlyphs(run, table, language);
            // English is the model for the comparisons below, so it takes part only in the checks
            // above.
            if (language == Options::ENGLISH) continue;
            for (const std::string& flaw : shapeFlaws(table, english, kind, language, heroNames(language)))
                run.problem(flaw);
            const std::string name = fmt::format("{}/{}", std::span(kLanguageFolders)[language], kind);
            if (isBeingTranslated(kind)) {
                const std::size_t lacking = untranslatedKeys(table, english);
                run.count(fmt::format("{} keys in English", kind), lacking);
                // With 200 English keys of which 50 are lacking, this says "150 of 200 keys, 50
                // still in English".
                run.say(fmt::format("{}: {} of {} keys, {} still in English", name, english.entries().size() - lacking,
                                    english.entries().size(), lacking));
                continue;
            }
            const std::optional<Coverage> coverage = coverageOf(table, english, language, kind);
            if (!coverage) continue;
            if (isRecordTable(kind)) {
                run.count("record texts", coverage->keys);
                run.count("record texts lacking", coverage->lacking.size());
                run.say(coverage->summary());
            }
            // Missing keys are problems only in tables that must be whole; the others stop at
            // their counts.
            if (!coverage->mustBeWhole) continue;
            // A key that the translation lacks belongs in the file of the English one's name; a row that it lacks has
            // been reported with the rest of its list.
            for (const auto& [key, entry] : english.entries()) {
                if (table.has(key)) continue;
                constexpr std::string_view kEnglish = "text/english/";
                // A place is a file and a line joined by a colon. From "text/english/names.txt:12"
                // this keeps "text/english/names.txt", the prefix is then cut to leave
                // "names.txt", and the message puts the folder of the translation in front of it.
                std::string_view file = std::string_view(entry.place).substr(0, entry.place.rfind(':'));
                if (file.starts_with(kEnglish)) file.remove_prefix(kEnglish.size());
                run.problem(fmt::format("text/{}/{}: '{}' is missing; English has it at {}",
                                        std::span(kLanguageFolders)[language], file, key, entry.place));
            }
        }
    }
}

const Step kTables{"check", "texts", [](Run& run) {
                       const Headless host;
                       checkTables(run);
                   }};

// ---- Records

const Step kRecords{
    "check", "record-texts", [](Run& run) {
        const GameSession game;
        // The default description "-" lets kinds that have none pass on their name alone, as foe
        // skills, elements and table rows do. If both are empty, only the missing name is
        // reported.
        const auto need = [&](std::string_view what, std::string_view key, std::string_view name,
                              std::string_view description = "-") {
            run.count("named records");
            if (name.empty() || description.empty())
                run.problem(fmt::format("the {} '{}' has no {}", what, key, name.empty() ? "name" : "description"));
        };
        for (const Spell* skill : Spells::ALL_SPELLS) need("skill", skill->SID, skill->name, skill->description);
        for (const Spell* tactic : Spells::ALL_TACTICS) need("tactic", tactic->SID, tactic->name, tactic->description);
        for (const Spell* skill : Spells::FOE_SPELLS) need("foe skill", skill->SID, skill->name);
        for (const Item* item : Items::ALL_ITEMS) need("item", item->SID, item->name, item->description);
        for (const Card* card : Cards::ALL_CARDS) need("card", card->SID, card->name, card->description);
        for (const Weather* weather : Weather::WEATHER_LIST)
            need("weather", weather->SID, weather->name, weather->desc);
        for (const Medal* medal : Medals::MEDALS_DISPLAY_PREMIUM) need("medal", medal->SID, medal->name, medal->desc);
        for (const Equip* piece : Equips::ALL_EQUIPS) {
            if (piece != &Equips::empty) need("piece", piece->SID, piece->name, piece->description);
        }
        for (const Element element : Element::ELEMENTS) need("element", element.key(), Element::getString(element));
        for (const Stats stat : Buff::BUFFS) need("stat", stat.key(), Stats::getString(stat));

        // A description is put together from the piece's own and a sentence for each added effect; in Chinese and
        // Japanese they join without blanks.
        const int before = Options::language;
        // Setting the strings of a piece writes into the shared record itself, in the language
        // that Options::language holds at that moment. So the language is switched first, and the
        // description is read straight after the call, before another language overwrites it.
        for (const int language : {Options::CHIN_SIMP, Options::CHIN_TRAD, Options::JAPANESE}) {
            Options::language = language;
            for (Equip* piece : Equips::ALL_EQUIPS) {
                if (piece == &Equips::empty) continue;
                SetStrings::setEquipStrings(*piece, piece->maxLevel());
                const std::string flaw =
                    piece->description.starts_with(' ') ? "starts with a blank" : spacingFlaw(piece->description);
                if (!flaw.empty())
                    run.problem(fmt::format("the {} description of '{}' at its highest level {}",
                                            std::span(kLanguageFolders)[language], piece->SID, flaw));
            }
        }
        // The language must be put back before the strings are rebuilt, or the records would stay
        // in the last language of the loop, at the highest level, for whatever runs next.
        Options::language = before;
        SetStrings::setAllEquipsStrings();

        const TextTable& names = SetStrings::getNamesFile();
        constexpr int kUnusedStatus = 26;
        // The row counts are written out here, so a list that grows needs its number raised or its
        // new rows go unchecked.
        for (const auto& [list, rows] :
             {std::pair{"playerNames", 5}, {"BUFF_INFO", 14}, {"STATUS_INFO", 44}, {"RESISTANCE_NAMES", 12}}) {
            for (int row = 0; row < rows; ++row) {
                // The row is skipped whatever the list, but only STATUS_INFO reaches it at
                // present: the next longest list ends at row 13. Another list that grew past 26
                // rows would have that row skipped too.
                if (row != kUnusedStatus) need("row", fmt::format("{} {}", list, row), names.row(list, row).text);
            }
        }
    }};

// ---- Banter

// The hero that the pickers count on for a line of a hero's own event lists; 0 where anybody may speak.
int plannedSpeaker(const BanterList& list, int line) {
    using namespace Text;
    if (&list == &arena) return line < 15 ? line % 5 + 1 : (line - 11) / 4;
    for (int hero = 1; hero <= 5; ++hero) {
        // Lists are told apart by address, not by key, so heroList must hand back the very object
        // that allLists holds. The special cases below have to come before the general loop, which
        // would claim their lines for the hero of the list.
        const auto is = [&](const BanterList& event) { return &list == &heroList(event, hero); };
        if (is(dravikDies) && line > 3) {
            const int companion = line % 4 + 1;
            return companion < hero ? companion : companion + 1;
        }
        constexpr int kWelcomers[5][2] = {{2, 5}, {1, 3}, {1, 2}, {3, 1}, {1, 2}};
        if (is(dravikRevives) && line > 5) return kWelcomers[hero - 1][line - 6];
        if (is(dravikEquips) && hero == 5) return (line + 2) / 3;
        if (is(dravikEquips) && hero == 1 && line == 11) return 2;
        if (is(dravikEquips) && ((hero == 2 && line == 3) || (hero == 4 && line == 2))) return 3;
        for (const BanterList* own :
             {&dravikDies, &dravikRevives, &dravikEats, &dravikHit, &dravikBigHit, &dravikBackup, &dravikStatus,
              &dravikEquips, &dravikCatching, &dravikSummon, &dravikFlee, &dravikVictory}) {
            if (is(*own)) return hero;
        }
    }
    return 0;
}

// The hero who is fought in the battles of a list; 0 for the other lists.
int heroFought(const BanterList& list) {
    using namespace Text;
    return &list == &lirien ? 2 : &list == &tovrek ? 3 : &list == &mireth ? 4 : &list == &whiskett ? 5 : 0;
}

// Why the portraits of a line are wrong; empty if they are right.
std::string portraitFlaw(const BanterList& list, int index, bool heroesOnly) {
    // The tests run in order and the first that fails is the answer. The banter check calls this
    // only for a slot that is both wanted and written. The text returned is the end of a sentence
    // that begins with the line's place and number.
    const BanterLine& line = list[index];
    const int speaker = speakerOf(line.text->portrait), standIn = speakerOf(line.text->altPortrait);
    if (line.text->portrait < 1 || line.text->portrait > 191) return "has no portrait";
    // Other faces are let through only in the lists that allow foes, and even there not for a line
    // marked as boss.
    if (!speaker && (heroesOnly || line.boss)) return "must be said by a hero";
    // Only a scripted line may come from someone outside the row, and the hero being fought is not in it.
    if (speaker && speaker == heroFought(list) && !line.boss && !standIn)
        return fmt::format("is said by hero {}, who is fought then and cannot say an unscripted line", speaker);
    // A style of its own marks a foe's voice, so a hero may not have one, except in the glitch
    // list.
    if (speaker && line.style && &list != &Text::glitch) return "is in a foe's voice, and needs a foe's face";
    if (line.text->altPortrait && (speaker < 1 || speaker > 4 || standIn < 1 || standIn > 4 || standIn == speaker)) {
        return "may have a stand-in only among two different heroes who can talk";
    }
    if (const int planned = line.target ? line.target : plannedSpeaker(list, index);
        planned && (speaker != planned || standIn)) {
        return fmt::format("must be said by hero {} alone", planned);
    }
    if (line.speakingTo && (speaker == line.speakingTo || standIn == line.speakingTo))
        return "is said by the hero it addresses";
    // A line that gives points to a pair has to come from one of its two heroes.
    for (const SaveData::Pair& pair : SaveData::kPairs) {
        if (line.points == pair.points && speaker != pair.hero && speaker != pair.other) {
            return fmt::format("must be said by hero {} or {}, whom it brings closer", pair.hero, pair.other);
        }
    }
    return {};
}

// The scenes that lead straight into a boss's battle. Its banter follows on from them, so it must not say their lines
// again a moment later.
struct LeadIn {
    const BanterList& list;
    std::initializer_list<std::string_view> scenes;
};
// Each initializer_list points at an array that lives as long as this table only because the table
// is initialised directly from the braces. Entries built in a function and copied here would be
// left pointing at arrays that are gone.
const LeadIn kLeadIns[] = {
    {Text::whiskett, {"whiskettAmbush"}},
    {Text::cyclops, {"firstBoss"}},
    {Text::mireth, {"mirethIntro2"}},
    {Text::tovrek, {"tovrekFound", "tankAmbush"}},
    {Text::cocoon, {"boss3"}},
    {Text::poseidon, {"gettingWarmer"}},
    {Text::hydra, {"space4"}},
    {Text::gigalith, {"space6"}},
};

// A translation is compared only where it has both lines of its own; where it still borrows English, English speaks.
void checkLeadIns(Run& run) {
    for (int language = 0; language < Options::LANGUAGE_COUNT; ++language) {
        const TextTable& banter = textTable(language, "battles");
        const TextTable& scenes = textTable(language, "dialogue");
        const auto ownWords = [&](const TextRow& row) {
            // A row from another language counts as its own only if it has a line number; a
            // borrowed one has 0.
            return row.present && !row.text.empty() && (language == Options::ENGLISH || row.line != 0);
        };
        for (const LeadIn& leadIn : kLeadIns) {
            // Scene keys are looked up in English alone, so a wrong name in the table above is
            // reported once and not for every language.
            if (language == Options::ENGLISH) {
                for (const std::string_view scene : leadIn.scenes) {
                    if (!scenes.has(scene)) run.problem(fmt::format("there is no scene '{}' before a battle", scene));
                }
            }
            if (!banter.has(leadIn.list.key)) continue;
            const TextEntry& lines = banter.entries().find(leadIn.list.key)->second;
            // The index counts every row, also those without words, so that the number in the
            // message matches the file. Do not leave the loop body early without stepping it.
            for (int index = 0; const TextRow& line : lines.rows) {
                for (const std::string_view scene : leadIn.scenes) {
                    for (const TextRow& sceneLine : scenes.rows(scene)) {
                        if (ownWords(line) && ownWords(sceneLine) && echoes(line.text, sceneLine.text)) {
                            run.problem(fmt::format("{}: line {} of '{}' says again what '{}' has just said: \"{}\"",
                                                    lines.placeOf(line), index, leadIn.list.key, scene,
                                                    sceneLine.text));
                        }
                    }
                }
                ++index;
            }
        }
    }
}

const Step kBanter{
    "check", "banter", [](Run& run) {
        const GameSession game;
        const TextTable& table = SetStrings::getBattlesFile();
        for (const auto& [key, entry] : table.entries()) {
            // This catches a misspelt or retired key, whose lines no list would ever pick up.
            if (std::ranges::count(Text::allLists(), key, &BanterList::key) == 0)
                run.problem(fmt::format("{}: there is no list '{}'", entry.place, key));
        }

        // Only bosses and the arcade have voices of their own.
        bool heroesOnly = true;
        std::vector<std::string_view> unwritten;
        for (const BanterList* list : Text::allLists()) {
            // The flag flips at each of these two lists, before the list itself is judged. From
            // the first of them up to the one before the second, other faces may speak. The rule
            // thus hangs on the order of allLists: a list moved across either mark changes its
            // rule.
            if (list == &Text::chibi || list == &Text::library) heroesOnly = !heroesOnly;
            const bool pending = isPending("banter", list->key);
            if (!table.has(list->key)) {
                // A list with no slots needs no words, and a pending one is excused. The rest are
                // gathered and reported together after the loop.
                if (!pending && list->slots > 0) unwritten.push_back(list->key);
                continue;
            }
            const TextEntry& entry = table.entries().find(list->key)->second;
            if (pending) run.problem(fmt::format("{}: '{}' is written, but listed as pending", entry.place, list->key));
            // Running to the longer of the two finds slots without a row as well as rows beyond
            // the last slot.
            for (int index = 0; index < std::max<int>(list->slots, table.rows(list->key).size()); ++index) {
                // With first 2, slots 6 and eight rows, rows 2 to 5 must be written and are then
                // judged by portraitFlaw. Any words in rows 0, 1, 6 or 7 are reported as never
                // said, and if those rows are empty they pass.
                const bool wanted = index >= list->first && index < list->slots;
                const TextRow& row = table.row(list->key, index);
                const bool written = !row.text.empty();
                const std::string flaw = wanted && written ? portraitFlaw(*list, index, heroesOnly)
                                         : wanted          ? "is missing"
                                         : written         ? "is never said"
                                                           : "";
                if (!flaw.empty())
                    run.problem(fmt::format("{}: line {} of '{}' {}", entry.placeOf(row), index, list->key, flaw));
                // The flag counts as 1 or 0, so empty rows add nothing.
                run.count("banter lines", written);
            }
        }
        if (!unwritten.empty())
            run.problem(fmt::format("{} banter lists are neither written nor pending: {}", unwritten.size(),
                                    fmt::join(unwritten, " ")));

        checkLeadIns(run);

        // The forms of the English texts hold for every list, whether the game has its key yet or not.
        for (const auto& [key, entry] : textTable(Options::ENGLISH, "battles").entries()) {
            for (int index = 0; const TextRow& line : entry.rows) {
                if (const std::string flaw = line.present ? conventionFlaw(line) : ""; !flaw.empty())
                    run.problem(fmt::format("{}: line {} of '{}' {}", entry.placeOf(line), index, key, flaw));
                ++index;
            }
        }
    }};

}  // namespace
}  // namespace vm::dev
