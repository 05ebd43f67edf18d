// Readying the row for a hard fight: what the party has found and earned, put to use.
#pragma once

#include "playthrough/route.h"

namespace vm::dev {

// A bonus skill that the party has found and nobody carries is of no use to it: each is taken up, by the first of the
// row, then of the bench, who can carry it and has room; a cure or a guard goes first to one who carries none.
void takeUpTheBonusSkills(Journey& trip);

// The AP that the road has paid goes on the fights ahead: every skill that the party carries is learned, before the
// next battle and as far as the AP goes, to the top of its chain, the cures, guards and second lives first.
void spendTheAP(Journey& trip);

}  // namespace vm::dev
