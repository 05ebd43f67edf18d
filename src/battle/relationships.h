#pragma once

// What the battles do to the heroes' bonds, and what the ending asks of them. The counters are in progress/save_data.h.
namespace vm::SaveData {

void calculateEndingTheshold();

// Gives 3 while Whiskett is in the active row, else 1: everyone gets on better with a cat around.
int relationshipWeight();

// Adds one battle round's points to the pairs in the active row.
void buildRelationships();

}  // namespace vm::SaveData
