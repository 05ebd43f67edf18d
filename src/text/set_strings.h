#pragma once

#include <string>
#include <string_view>

#include "shell/global.h"
#include "text/text_table.h"

namespace vm {
class TextField;
}

// Looks texts up in the current language, fits them into fields and binds them onto the catalogues' records.
namespace vm::SetStrings {

// The tables of the current language. All of them are empty while Debug::noLanguage is on.
const TextTable& getNamesFile();
const TextTable& getMenusFile();
const TextTable& getEquipsFile();
const TextTable& getFoesFile();
const TextTable& getItemsFile();
const TextTable& getCardsFile();
const TextTable& getMedalsFile();
const TextTable& getSkillsFile();
const TextTable& getBattlesFile();
const TextTable& getDialogueFile();
const TextTable& getNpcFile();

// Gives a text of the table "cards", "menus" or "names"; any other name reads the table that was used last.
const std::string& getString(std::string_view table, std::string_view key);

// Hears of every key that getString() did not find; the text checker listens.
inline std::function<void(std::string_view table, std::string_view key)> onMissingKey;

// Gives a text of the menus table.
inline const std::string& menuText(std::string_view key) {
    return getString("menus", key);
}

// A text with its placeholder "{name}" filled in: the words around a number stay the table's, in every language.
std::string filledIn(std::string_view text, std::string_view name, std::string_view value);

const std::string& getElementString(std::string_view elementKey);
const std::string& getStatString(std::string_view statKey);

// Gives the name of hero `index` + 1.
const std::string& getPlayerName(int index);

Pages getDialogue(std::string_view key);
Pages getCutscene(std::string_view key);
const TextRow& getBattles(std::string_view list, int index);

// The next enlargement leaves its field where it is.
inline bool skipMoveTextUp = false;

inline int textLength = 0;  // of the text that Global::translate filled in last
inline double autofit = 0;  // above 0: the next translated text is scaled by it and then fitted
inline const Global::ResetAtLaunch kForgetTheLastFit{[] {
    textLength = 0;
    autofit = 0;
}};

// Fills a field with `beg`, the menus text of key `sn` (none if empty) and `ext`, fits it and returns its length.
// `si` enlarges Chinese, Japanese and Korean by that percentage; `ver` asks for the font with the widest coverage;
// `stretch` slants English; `smartShrink` shrinks the text onto one line.
int translate(TextField& tf, std::string_view sn, int si = 0, std::string_view ext = {}, bool ver = false,
              std::string_view beg = {}, bool stretch = false, bool smartShrink = false);

// Enlarges a field's text by `si` percent in Chinese, Japanese and Korean.
void resize(TextField& tf, int si = 0);

// Scales a field's text by `autofit`, then shrinks it until it fits the field's height.
void autosize(TextField& tf);

// Binds every record's texts; runs at start-up and after a change of language.
void setAllStrings();

// The binders. Each is defined beside the catalogue it fills, whose header also declares those that take one record.
void setSkillStrings();  // ends by calling setSummonStrings()
void setSummonStrings();
void setItemStrings();
void setCardStrings();
void setAchievementStrings();
void setBuffAndStatusDescriptions();
void setWeatherStrings();
void setAllEquipsStrings();
// The names and words of the map's people, which overworld/ keeps; it sets this as the program starts.
inline void (*setNPCStrings)() = nullptr;
void setBardText();
void setPlayerNames();

}  // namespace vm::SetStrings
