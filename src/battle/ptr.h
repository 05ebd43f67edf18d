#pragma once

#include <concepts>
#include <cstddef>

namespace vm {

[[noreturn]] void throwAbsent();

// A pointer to something that lives elsewhere and may be absent: a fighter, a catalogue record. It converts to and from
// a plain pointer, but using it while empty throws instead of crashing.
template <class T>
class Ptr {
public:
    constexpr Ptr() = default;
    constexpr Ptr(std::nullptr_t) {}
    constexpr Ptr(T* value) : pointer(value) {}
    template <class U>
    requires std::convertible_to<U*, T*>
    constexpr Ptr(Ptr<U> other) : pointer(other.get()) {}

    constexpr T* get() const { return pointer; }
    constexpr operator T*() const { return pointer; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!pointer) throwAbsent();
        return pointer;
    }

private:
    T* pointer = nullptr;
};

}  // namespace vm
