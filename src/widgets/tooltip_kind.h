#pragma once

// A tooltip kind is a layout and the side of its anchor that the panel prefers. Whatever the kind, the panel moves to
// stay on screen, so the plain name of a layout is always a sound choice.
namespace vm::TooltipKind {

inline constexpr int NONE = -1;    // for an icon whose record the page already explains
inline constexpr int DEFAULT = 1;  // SKILL

// One line.
inline constexpr int TITLE_LEFT = 3;  // a fighter gets its level
inline constexpr int NAME = 6;        // a hero gets his level
inline constexpr int PLACE_LEFT = 15, PLACE = 16;
inline constexpr int FOE = 18;
inline constexpr int LARGE_NAME = 36, SHORT_NAME = 45, SHORTEST_NAME = 46;

// A name and its description.
inline constexpr int STATUS_LEFT = 4, STATUS = 5;
inline constexpr int ITEM = 7;  // a card shows its perk
inline constexpr int DROP = 8;
inline constexpr int DESCRIPTION_LEFT = 12, DESCRIPTION = 13;
inline constexpr int CARD = 44;

// Running text alone: the name of a `Note`.
inline constexpr int HINT_ABOVE = 24, HINT = 25, HINT_LEFT = 26;

inline constexpr int QUEST_LEFT = 19, QUEST = 20;

// Each is followed by its kind for a skill with two forms, which the panel picks by itself.
inline constexpr int SKILL = 21;
inline constexpr int SKILL_TOP_ROW = 27;
inline constexpr int SKILL_PAGE = 31;  // borrows from the gear of the hero whose page is open

inline constexpr int EQUIP = 10, EQUIP_LEFT = 14, EQUIP_TOP_ROW = 51, EQUIP_TOP_ROW_LEFT = 11;
inline constexpr int SUMMON = 47, SUMMON_LEFT = 48, SUMMON_TOP_ROW = 53, SUMMON_TOP_ROW_LEFT = 54;

}  // namespace vm::TooltipKind
