/*
 * Composes the name and description that a piece of equipment shows, from the text table and the
 * specials it has reached. setEquipStrings starts from the piece's own texts and appends a
 * sentence for each slot up to the level, where getSpecialDesc either looks up a fixed sentence or
 * wraps one around the name of a skill or summon. The result is stored in the piece, so it must be
 * bound again after a change of level, stats or texts.
 */
#include <algorithm>
#include <cctype>

#include "items/equips.h"
#include "skills/spell.h"
#include "text/set_strings.h"

namespace vm::SetStrings {

namespace {

std::string upper(std::string_view key) {
    std::string text(key);
    // The parameter is an unsigned char because `toupper` is undefined for negative values other
    // than EOF.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return text;
}

// Gives the key of a special's sentence; nothing for one that the piece's own description explains.
std::string sentenceKey(const Special& special) {
    using enum SpecialCode;
    switch (special.code) {
        case BOOST: return upper(special.element.key()) + "_BOOST_DESC";
        case STATUS:
            // Haste has two sentences: a chance of 1 or more picks this one, while 0.5 goes on to
            // the general key below.
            if (special.status == Status::HASTE && special.chance >= 1) return "GIVES_HASTEx2_DESC";
            return "GIVES_" + upper(special.status.key()) + "_DESC";
        case DEFEND_STATUS: return upper(special.status.key()) + "_DEFEND_DESC";
        case DEFEND_BUFF: return upper(special.stat.key()) + "_DEFEND_DESC";
        // The group "slimes" gives SCARE_SLIMES_DESC.
        case SCARE: return "SCARE_" + upper(special.group) + "_DESC";
        case INTIMIDATE: return "INTIMIDATE_DESC";
        case BOOST_HEALING: return "HEAL_BOOST_DESC";
        case DRAIN_HP: return "DRAINS_HP_DESC";
        case BOOST_FOOD: return "FOOD_BOOST_DESC";
        case BOOST_THROWS: return "THROW_BOOST_DESC";
        case BOOST_CATCH: return "CATCH_BOOST_DESC";
        case STEAL: return "STEAL_DESC";
        case BOOST_BUFFS: return "BUFF_DESC";
        case BOOST_DEBUFFS: return "DEBUFF_DESC";
        case BOOST_STATUS: return "STATUS_DESC";
        case IGNORE_BUFFS: return "IGNORES_BUFF_DESC";
        case NO_STACK: return "NO_STACK";
        default: return {};
    }
}

std::string quoting(const std::string& frame, const Spell* record) {
    const TextTable& table = getEquipsFile();
    // The sentence is stored in halves around the name: "CASTS" reads CASTS_A and CASTS_B. The
    // name is copied now, so skills and summons need theirs beforehand.
    return record ? table.text(frame + "_A") + record->name + table.text(frame + "_B") : std::string();
}

}  // namespace

std::string getSpecialDesc(const Equip& piece, int slot) {
    // The slot is checked against the array only, not against the piece's level; setEquipStrings
    // applies that limit.
    if (slot < 0 || slot >= std::ssize(piece.specials)) return {};
    const Special& special = piece.specials[slot];
    switch (special.code) {
        case Equip::CAST: return quoting("UNLEASH", special.record());
        case Equip::SUMMON: return quoting("CASTS", special.record());
        case Equip::COUNTER: return quoting("COUNTERS", special.record());
        default: return getEquipsFile().text(sentenceKey(special));
    }
}

void setEquipStrings(Equip& piece, int level) {
    const TextTable& table = getEquipsFile();
    piece.name = table.name(piece.SID);
    // Assigning rather than appending starts the text afresh, so repeated calls do not pile up
    // sentences.
    piece.description = table.description(piece.SID);
    if (!piece.isFlair()) {
        if (piece.statusEffect == Status::RANDOM) piece.description += table.text("MAY_RANDOM");
        if (piece.statusEffect == Status::VIRUS) piece.description += table.text("MAY_VIRUS");
    }
    // Level 3 appends slots 0 to 2. Passing another level previews it without touching
    // `piece.level`, but the previewed description stays until the next call.
    const int slots = std::min(level == -1 ? piece.level : level, Equip::MAX_LEVEL);
    for (int slot = 0; slot < slots; ++slot) piece.description += getSpecialDesc(piece, slot);
}

void setAllEquipsStrings() {
    for (Equip* piece : Equips::ALL_EQUIPS) setEquipStrings(*piece);
}

}  // namespace vm::SetStrings
