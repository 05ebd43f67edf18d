#pragma once

#include <vector>

namespace vm::dev {

class Run;
struct FightReport;

// From now on, keeps the hardest hit that a hero lands on a foe, and how it was made, for the medal table to tell.
void watchTheHardestHit();

// At the end of the thorough road: every medal of the medal pages, won or not, and for each one not won what it
// needs that the road does not give it, by the battles that the road has fought. A medal that is neither won nor
// accounted for is a problem.
void tellMedals(Run& run, const std::vector<FightReport>& fights);

}  // namespace vm::dev
