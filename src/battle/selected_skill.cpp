/*
 * Keeps three possible records behind one handle; the target kind is read from the skill first,
 * then the item, then the makeshift record.
 */
#include "battle/selected_skill.h"

#include "capture/summon.h"
#include "items/item.h"

namespace vm {

SelectedSkill SelectedSkill::plain(TargetKind target, std::string clipName) {
    SelectedSkill selected;
    // Copies of the selection share this record, so setTarget() on one shows in the others.
    selected.makeshift = std::make_shared<Makeshift>(Makeshift{target, std::move(clipName)});
    return selected;
}

Ptr<Summon> SelectedSkill::summon() const {
    // The cast rests on isSummon alone, so only a real Summon may carry that flag.
    return skillRecord && skillRecord->isSummon ? static_cast<Summon*>(skillRecord) : nullptr;
}

TargetKind SelectedSkill::target() const {
    if (skillRecord) return skillRecord->target;
    if (itemRecord) return itemRecord->target;
    return makeshift ? makeshift->target : TargetKind::NO_TARGET;
}

void SelectedSkill::setTarget(TargetKind kind) const {
    if (skillRecord) skillRecord->target = kind;
    if (itemRecord) itemRecord->target = kind;
    if (makeshift) makeshift->target = kind;
}

std::string SelectedSkill::MC() const {
    if (skillRecord) return skillRecord->MC;
    return makeshift ? makeshift->clipName : std::string();
}

}  // namespace vm
