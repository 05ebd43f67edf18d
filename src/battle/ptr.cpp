/*
 * Raises the Fault that Ptr throws when it is dereferenced while empty.
 */
#include "battle/ptr.h"

#include "runtime/fault.h"

namespace vm {

void throwAbsent() {
    throw Fault("an absent fighter or record was used");
}

}  // namespace vm
