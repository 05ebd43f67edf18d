#pragma once

namespace vm::dev {

class Run;

// At the end of the thorough road: every medal of the medal pages, won or not, and for each one not won what it
// needs that the road does not give it. A medal that is neither won nor accounted for is a problem.
void tellMedals(Run& run);

}  // namespace vm::dev
