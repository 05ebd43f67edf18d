/*
 * Finds the name and description of whatever a Record holds. The variant is visited once, the
 * wordsOf for the held type fills a Note, and nameOf and descriptionOf each keep one half of it.
 */
#include "widgets/record.h"

#include "battle/foe.h"
#include "capture/summon.h"
#include "items/card.h"
#include "items/equip.h"
#include "items/item.h"
#include "overworld/npcs/npc.h"
#include "progress/medals.h"

namespace vm {
namespace {

Note wordsOf(std::monostate) {
    return {};
}
Note wordsOf(const Note& note) {
    return note;
}

// Null pointers give empty words. The types with a branch of their own name their fields
// differently or need a detour; the rest have `name` and `description`.
template <class Held>
Note wordsOf(Held* record) {
    if (!record) return {};
    if constexpr (std::same_as<Held, Medal>) {
        return {record->name, record->desc};
    } else if constexpr (std::same_as<Held, NPC>) {
        return {record->name, record->location};
    } else if constexpr (std::same_as<Held, const FoeRecord>) {
        // The words are read from a sample foe made from the record. Naming Target explicitly
        // sends the foe through the fighter's branch below.
        return wordsOf<Target>(Foe::sample(*record).get());
    } else if constexpr (std::same_as<Held, Target>) {
        const Ptr<Foe> foe = record->asFoe();
        return foe ? Note{foe->fname, foe->description} : Note{record->name};
    } else {
        return {record->name, record->description};
    }
}

Note words(const Record& record) {
    return std::visit([](const auto& held) { return wordsOf(held); }, record);
}

}  // namespace

Summon* summonOf(const Record& record) {
    Spell* skill = recordAs<Spell>(record);
    // The flag is what vouches for the downcast, so it must be set on Summon objects only.
    return skill && skill->isSummon ? static_cast<Summon*>(skill) : nullptr;
}

std::string nameOf(const Record& record) {
    return words(record).name;
}
std::string descriptionOf(const Record& record) {
    return words(record).description;
}

}  // namespace vm
