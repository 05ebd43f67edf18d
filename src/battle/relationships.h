#pragma once

// What the battles do to the heroes' bonds, and what the ending asks of them. The counters are in progress/save_data.h.
namespace vm::SaveData {

void calculateEndingTheshold();

// Gives 3, or 1 while Whiskett leads the active row: with the cat out in front, all eyes are on her.
int relationshipWeight();

// Adds one battle round's points to the pairs in the active row.
void buildRelationships();

}  // namespace vm::SaveData
