#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>
#include <utility>

namespace vm {

// Base of everything held by `Ref` and `Weak`: clips, fighters, controllers.
//
// An object built by `make` lives while a `Ref` holds it, and after that until the running tick or event has ended, so
// a script may drop its own clip and carry on. Handles can be made from `this` or any plain pointer, even in a
// constructor. A static or local object can be pointed at too; it is never freed, and must outlive its `Ref`s.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Frees the objects that nothing holds any more. The stage calls it between ticks and events.
    static void collect();

    // How many objects exist; a figure that keeps growing means a cycle of `Ref`s.
    static std::size_t liveCount();

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;
    template <class T, class... Args>
    friend T* makeUnheld(Args&&...);

    void hold() const { ++holders_; }
    void release() const {
        if (--holders_ == 0 && collectable_) queueForCollection();
    }
    void becomeCollectable() const;
    void queueForCollection() const;
    const std::shared_ptr<bool>& aliveFlag() const;

    mutable int holders_ = 0;
    mutable bool collectable_ = false;
    mutable bool queued_ = false;
    mutable std::shared_ptr<bool> alive_;
};

[[noreturn]] void throwEmptyHandle(const std::type_info& pointerType);

// An owning handle that may be empty; using an empty one throws a `Fault`. `T` may be only declared where it is stored.
// A handler should capture `this` or a `Weak`, not a `Ref` to its own clip, or the clip is never freed.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* pointer) : pointer_(pointer), object_(pointer) { hold(); }
    Ref(const Ref& other) : pointer_(other.pointer_), object_(other.object_) { hold(); }
    Ref(Ref&& other) noexcept
        : pointer_(std::exchange(other.pointer_, nullptr)), object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (object_) object_->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(pointer_, other.pointer_);
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return pointer_; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!pointer_) throwEmptyHandle(typeid(T*));
        return *pointer_;
    }
    explicit operator bool() const { return pointer_ != nullptr; }

    // The same object as a `U`, or an empty handle if it is none.
    template <class U>
    Ref<U> as() const {
        return dynamic_cast<U*>(pointer_);
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return object_ == other.object_;
    }
    bool operator==(const Object* other) const { return object_ == other; }

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;

    Ref(T* pointer, const Object* object) : pointer_(pointer), object_(object) { hold(); }
    void hold() const {
        if (object_) object_->hold();
    }

    T* pointer_ = nullptr;
    const Object* object_ = nullptr;
};

// A handle that does not keep its object alive: it reads as empty once the object has been freed.
template <class T>
class Weak {
public:
    constexpr Weak() = default;
    constexpr Weak(std::nullptr_t) {}
    Weak(T* pointer) : pointer_(pointer), object_(pointer) {
        if (object_) alive_ = object_->aliveFlag();
    }
    template <class U>
    requires std::convertible_to<U*, T*> Weak(const Ref<U>& ref) : Weak(ref.get()) {}

    T* get() const { return alive_ && *alive_ ? pointer_ : nullptr; }
    Ref<T> lock() const { return get() ? Ref<T>(pointer_, object_) : Ref<T>(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!get()) throwEmptyHandle(typeid(T*));
        return *pointer_;
    }
    explicit operator bool() const { return get() != nullptr; }

    bool operator==(const Object* other) const { return (get() ? object_ : nullptr) == other; }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return *this == other.object_;
    }

private:
    T* pointer_ = nullptr;
    const Object* object_ = nullptr;
    std::shared_ptr<bool> alive_;
};

template <class T, class... Args>
T* makeUnheld(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    static_cast<const Object*>(object)->becomeCollectable();
    return object;
}

// Builds an object that is freed, between ticks, once no `Ref` holds it.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return makeUnheld<T>(std::forward<Args>(args)...);
}

}  // namespace vm
