#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace engine {

/// A place in the table of living things. A reused place gets a new generation.
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 refers to nothing

    auto operator<=>(const Handle&) const = default;
};

/// Anything that a `Ref` can point to. Main thread only.
class Referable {
public:
    Referable();
    virtual ~Referable();
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    Handle handle() const { return handle_; }
    static Referable* find(Handle handle);

private:
    Handle handle_;
};

[[noreturn]] void throw_empty_ref(const std::type_info& type);

/// A stored link. It reads as empty once its target is gone, and using an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : handle_(target.handle()) {}
    Ref(T* target) : handle_(target ? target->handle() : Handle{}) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>) Ref(const Ref<Derived>& other)
        : handle_(other.handle()) {}

    T* get() const { return static_cast<T*>(Referable::find(handle_)); }
    T& operator*() const {
        T* target = get();
        if (!target) throw_empty_ref(typeid(T));
        return *target;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return Referable::find(handle_) != nullptr; }

    Handle handle() const { return handle_; }
    /// Two empty links are equal.
    friend bool operator==(const Ref& a, const Ref& b) {
        return Referable::find(a.handle_) == Referable::find(b.handle_);
    }

private:
    Handle handle_;
};

}  // namespace engine
