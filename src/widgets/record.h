#pragma once

#include <string>
#include <variant>

namespace vm {

class Target;
struct Card;
struct Equip;
struct FoeRecord;
struct Item;
struct Medal;
struct NPC;
struct Spell;
struct Summon;

// Words that belong to no catalogue record: a name, a hint, or a title with its explanation.
struct Note {
    std::string name;
    std::string description;
};

// Anything that an icon or a tooltip can show. A summon goes as its `Spell*`.
using Record =
    std::variant<std::monostate, Spell*, Item*, Equip*, Card*, Medal*, Target*, const FoeRecord*, NPC*, Note>;

// The record if it is a `T`, else null.
template <class T>
T* recordAs(const Record& record) {
    T* const* held = std::get_if<T*>(&record);
    return held ? *held : nullptr;
}

// The record if it is a summon, else null.
Summon* summonOf(const Record& record);

// What a player calls the record, and what it does, in the current language.
std::string nameOf(const Record& record);
std::string descriptionOf(const Record& record);

}  // namespace vm
