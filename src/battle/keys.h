#pragma once

// The words that every record and rule is written in.

#include "battle/element.h"
#include "battle/stats.h"
#include "battle/status.h"
#include "battle/target_kind.h"
