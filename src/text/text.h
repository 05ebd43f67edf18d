#pragma once

#include <string_view>

#include "text/banter_line.h"
#include "text/banter_lists.h"

namespace vm {
class Player;
}

// The banter engine: decides who says what in battle. Offer a line with `Text::speech(Text::dogs[3])`.
namespace vm::Text {

inline constexpr SpeechStyle CYCLOPS{"cyclops", 0xFFFFFF};
inline constexpr SpeechStyle GOLEM_A{"shake", 0xC5E5F7};
inline constexpr SpeechStyle GOLEM_B{"shake", 0xFFD493};
inline constexpr SpeechStyle SNOWFLAKE{"pixel", 0xFFFFFF};
inline constexpr SpeechStyle GLITCH{"glitch", 0xFFFFFF};
inline constexpr SpeechStyle DEVOURER{"shake", 0xFFE479};
inline constexpr SpeechStyle EVIL_DRAVIK{"cyclops", 0xE2D9CE};
inline constexpr SpeechStyle EVIL_LIRZ{"wave", 0xF5D096};
inline constexpr SpeechStyle EVIL_MIRETH{"wave", 0xF5D096};
inline constexpr SpeechStyle EVIL_WHISKETT{"shake", 0xFFFFCC};

// The style of the line in the speech box; the box clears it when it closes.
inline const SpeechStyle* style = nullptr;

// How often the box of the running capture wiggled, 0 to 3.
inline int shakes = 0;

// While set, a hero who is down, stunned or frozen may speak.
inline bool ignoreDeath = false;

// Whether the hit just sent was the last of its action.
inline bool finalHit = true;

// How a boss's portrait is dressed.
struct Look {
    int skin = 0;
    int skinDamage = 0;
};

// Makes every line new and unspoken, with its rules and its words.
void init();

// Gives every line its words in the current language.
void translate();

// Offers a line. True when it is shown now or, unless forced, has been before; false when a rule refuses it.
bool speech(BanterLine& line, Look look = {}, bool force = false);

// Gives the hero whose face a portrait is, or 0.
int getPlayerNumberFromEmoticon(int portrait);

// Lets the arcade's own voices say their lines again.
void resetArcadeText();

// Events that somebody may comment on. Heroes are given by number, 1 to 5.
void death(int hero);
void revive(int hero);
void eat(int hero);
void hit(int hero);
void bigHit(int hero);
void backupOut(int hero);
void backupIn(int hero);
void flee(int hero);
void equip(int hero);
void inflictStatus(Player& hero, std::string_view status);
void hasStatus(Player& hero, std::string_view status);
void catching();
void summoning(int hero, int summonSP);
void foeFlee(int boxSize);
void victory();

}  // namespace vm::Text
