/*
 * Objects whose last holder lets go are queued rather than deleted, and `collect` later frees
 * those still unheld.
 */
#include "runtime/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "runtime/fault.h"

namespace vm {
namespace {

std::size_t madeAndAlive = 0;

// Never destroyed: static handles release their objects after `main` has returned.
std::vector<const Object*>& unheld() {
    static auto* objects = new std::vector<const Object*>;
    return *objects;
}

}  // namespace

Object::~Object() {
    if (alive_) *alive_ = false;
    // Static and local objects were never counted.
    if (collectable_) --madeAndAlive;
}

void Object::collect() {
    auto& objects = unheld();
    // A destructor may release further objects, which join this same list and are freed in the
    // same run.
    while (!objects.empty()) {
        const Object* object = objects.back();
        objects.pop_back();
        // Held again since it was queued; clearing the mark lets it queue anew.
        if (object->holders_ > 0) {
            object->queued_ = false;
            continue;
        }
        // Weak handles must read as empty before the destructors start.
        if (object->alive_) *object->alive_ = false;
        delete object;
    }
}

std::size_t Object::liveCount() {
    return madeAndAlive;
}

void Object::becomeCollectable() const {
    collectable_ = true;
    ++madeAndAlive;
}

void Object::queueForCollection() const {
    // Queued twice, an object would be deleted twice.
    if (!std::exchange(queued_, true)) unheld().push_back(this);
}

const std::shared_ptr<bool>& Object::aliveFlag() const {
    if (!alive_) alive_ = std::make_shared<bool>(true);
    return alive_;
}

void throwEmptyHandle(const std::type_info& pointerType) {
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), std::free);
    throw Fault(std::string("an empty handle was used: ") + (name ? name.get() : pointerType.name()));
}

}  // namespace vm
