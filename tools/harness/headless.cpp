#include "harness/headless.h"
