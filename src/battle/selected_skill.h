#pragma once

#include "battle/ptr.h"
#include "battle/target_kind.h"

#include <memory>
#include <string>

namespace vm {

struct Item;
struct Spell;
struct Summon;

// What an action performs: a skill, a summon, an item, a makeshift record, or nothing.
class SelectedSkill {
public:
    SelectedSkill() = default;
    SelectedSkill(std::nullptr_t) {}
    SelectedSkill(Spell* record) : skillRecord(record) {}
    SelectedSkill(Spell& record) : skillRecord(&record) {}
    SelectedSkill(Ptr<Spell> record) : skillRecord(record) {}
    SelectedSkill(Item* record) : itemRecord(record) {}
    SelectedSkill(Item& record) : itemRecord(&record) {}
    // A record of nothing but a target kind and a clip name, as the weather uses.
    static SelectedSkill plain(TargetKind target, std::string clipName = {});

    explicit operator bool() const { return skillRecord || itemRecord || makeshift; }
    bool operator==(const SelectedSkill&) const = default;

    // The record, if it is of that kind. A summon is also a spell.
    Ptr<Spell> spell() const { return skillRecord; }
    Ptr<Item> item() const { return itemRecord; }
    Ptr<Summon> summon() const;

    TargetKind target() const;
    // Rewrites the target kind on the record itself.
    void setTarget(TargetKind kind) const;
    // The name of the skill's clip; empty if it has none.
    std::string MC() const;

private:
    struct Makeshift {
        TargetKind target;
        std::string clipName;
    };
    Spell* skillRecord = nullptr;
    Item* itemRecord = nullptr;
    std::shared_ptr<Makeshift> makeshift;
};

}  // namespace vm
