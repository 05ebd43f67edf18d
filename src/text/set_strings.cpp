/*
 * Looks up texts in the current language, fits them into text fields and hands them to the records
 * that show them. Every table getter goes through select(), which also remembers the table as the
 * last one used, and getString() may read that one later. translate() fills a field and then
 * passes it through resize(), the one-line shrink and autosize(), each working on the size the
 * step before left. setAllStrings() runs the binders and drops the tables of other languages at
 * the end, when the bindings have been renewed.
 */
#include "text/set_strings.h"

#include <algorithm>
#include <cmath>

#include "battle/players.h"
#include "progress/medals.h"
#include "runtime/text_field.h"
#include "runtime/utf8.h"
#include "shell/debug.h"
#include "shell/global.h"
#include "shell/options.h"
#include "text/text.h"
#include "text/voice.h"

namespace vm::SetStrings {
namespace {

const TextTable kNoTexts;
// Starts at the empty table, so getString() has something to read before any table was selected.
const TextTable* lastTable = &kNoTexts;

// Picks the table anew on each call, so a change of language or of Debug::noLanguage takes effect
// at the next lookup.
const TextTable& select(std::string_view kind) {
    lastTable = Debug::noLanguage ? &kNoTexts : &textTable(Options::language, kind);
    return *lastTable;
}

std::string upperCase(std::string_view key) {
    std::string upper(key);
    // Changes only a to z: "fire2" becomes "FIRE2", and bytes of other alphabets stay whole.
    for (char& letter : upper) letter = letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter;
    return upper;
}

}  // namespace

const TextTable& getNamesFile() {
    return select("names");
}
const TextTable& getMenusFile() {
    return select("menus");
}
const TextTable& getEquipsFile() {
    return select("equips");
}
const TextTable& getFoesFile() {
    return select("foes");
}
const TextTable& getItemsFile() {
    return select("items");
}
const TextTable& getCardsFile() {
    return select("cards");
}
const TextTable& getMedalsFile() {
    return select("medals");
}
const TextTable& getSkillsFile() {
    return select("skills");
}
const TextTable& getBattlesFile() {
    return select("battles");
}
const TextTable& getDialogueFile() {
    return select("dialogue");
}
const TextTable& getNpcFile() {
    return select("npcs");
}

const std::string& getString(std::string_view table, std::string_view key) {
    // Any other name does not switch tables, so the caller must have used the right getter just
    // before; a lookup in between changes the answer.
    if (table == "cards" || table == "menus" || table == "names") select(table);
    if (onMissingKey && !lastTable->has(key)) onMissingKey(table, key);
    return lastTable->text(key);
}

std::string filledIn(std::string_view text, std::string_view name, std::string_view value) {
    const std::string placeholder = "{" + std::string(name) + "}";
    std::string filled(text);
    // The search goes on behind the inserted value, so a value that itself contains the
    // placeholder cannot loop for ever.
    for (auto at = filled.find(placeholder); at != std::string::npos; at = filled.find(placeholder, at + value.size()))
        filled.replace(at, placeholder.size(), value);
    return filled;
}

const std::string& getElementString(std::string_view elementKey) {
    return getNamesFile().text(upperCase(elementKey));
}
const std::string& getStatString(std::string_view statKey) {
    return getNamesFile().text(upperCase(statKey));
}
const std::string& getPlayerName(int index) {
    return getNamesFile().row("playerNames", index).text;
}

Pages getDialogue(std::string_view key) {
    return Debug::noLanguage ? Pages{{"   ", 1}} : getDialogueFile().pages(key);
}

Pages getCutscene(std::string_view key) {
    return Debug::noLanguage ? Pages{{"Missing text.", 1}} : getDialogueFile().pages(key);
}

const TextRow& getBattles(std::string_view list, int index) {
    // Static because Text::translate() keeps its address. It counts as present and is not empty,
    // so banter still passes silenced() without a language.
    static const TextRow blank{.text = "   ", .portrait = 1, .present = true};
    return Debug::noLanguage ? blank : getBattlesFile().row(list, index);
}

int translate(TextField& tf, std::string_view sn, int si, std::string_view ext, bool ver, std::string_view beg,
              bool stretch, bool smartShrink) {
    if (stretch && Options::language == Options::ENGLISH) {
        // These change the field's present shape, so a second stretched call on the same field
        // adds to the first.
        tf.scaleX *= 1.12;
        tf.scaleY *= 0.92;
        tf.shear -= 0.25;
    }
    tf.text = std::string(beg).append(sn.empty() ? "" : menuText(sn)).append(ext);

    const bool needsPlainFont = Options::language == Options::RUSSIAN || Options::language == Options::VIETNAMESE;
    if (needsPlainFont && (ver || GUI::textAnimation != "none")) tf.style.font = Font::Plain;
    resize(tf, si);
    if (smartShrink && !Options::isCJK()) Global::smartShrink(tf);
    if (SetStrings::autofit > 0) autosize(tf);
    return utf8::length16(tf.text);
}

void resize(TextField& tf, int si) {
    // Leaves before skipMoveTextUp is read, so the flag waits for the next real enlargement.
    if (!Options::isCJK() || si == 0) return;
    if (Options::language == Options::KOREAN) si = toInt(si * 0.66);
    // Japanese text of size 20 with `si` 50 grows by 10 to 30, and the field rises by 1.5 * 10 + 4
    // = 19. Korean would count `si` as 33.
    const double growth = tf.style.size * si / 100;
    tf.style.size += growth;
    // Larger letters would stand lower in their line; the field rises to keep them level with their neighbours.
    if (!std::exchange(skipMoveTextUp, false)) tf.y -= 1.5 * growth + 4;
}

void autosize(TextField& tf) {
    // Taking the factor also clears it, so it serves one text. It must be above 0, which
    // translate() checks before the call.
    tf.style.size *= std::exchange(SetStrings::autofit, 0);
    while (tf.style.size > TextField::kSmallestSize && tf.textHeight() > tf.height - 6) {
        // Steps down through whole sizes, 23.4 to 22 to 21, and stops at the smallest size even if
        // the text is still too tall.
        tf.style.size = std::max(std::floor(tf.style.size) - 1, TextField::kSmallestSize);
    }
}

void setAllStrings() {
    // Skills come before equipment, whose descriptions quote their names.
    setSkillStrings();
    setItemStrings();
    setCardStrings();
    setAchievementStrings();
    setBuffAndStatusDescriptions();
    setWeatherStrings();
    setAllEquipsStrings();
    if (setNPCStrings) setNPCStrings();
    setPlayerNames();
    // Has to come before the tables are dropped, because banter lines point into them.
    Text::translate();
    // Nothing holds the words of another language now, so a game that changed its language keeps only its own.
    keepTextTablesOf(Debug::noLanguage ? Options::ENGLISH : Options::language);
}

void setAchievementStrings() {
    const TextTable& table = getMedalsFile();
    for (Medal* medal : Medals::MEDALS) {
        // The list may have gaps.
        if (!medal) continue;
        medal->name = table.name(medal->SID);
        medal->desc = table.description(medal->SID);
    }
}

void setPlayerNames() {
    for (Player* hero : Players::PLAYERS) hero->name = getPlayerName(hero->playerNo - 1);
}

}  // namespace vm::SetStrings
