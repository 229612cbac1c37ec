#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

/// The base of everything that a `Ref` can point to, and so of everything that can own a subscription, a tween or an
/// asynchronous request. A copy is a thing of its own. Main thread only.
class Referent {
public:
    Referent();
    Referent(const Referent&) : Referent() {}
    Referent& operator=(const Referent&) { return *this; }
    virtual ~Referent();

    /// True between its teardown and the moment it is freed: it can still be read, but nothing calls it back.
    bool IsRetired() const { return retired; }

protected:
    void Retire() { retired = true; }

private:
    template <class>
    friend class Ref;

    /// A counter that outlives this, and goes up when this is freed.
    std::uint32_t* generation;
    bool retired = false;
};

[[noreturn]] void ThrowEmptyRef();

/// A weak handle that reads as empty once its target is gone. Going through an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (!target) return;
        this->target = target;
        generation = AsReferent(*target).generation;
        expected = *generation;
    }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return target && *generation == expected ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) ThrowEmptyRef();
        return *target;
    }

    /// Empty when the target is not a `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    static const Referent& AsReferent(T& target) {
        static_assert(sizeof(T) > 0);
        if constexpr (std::is_base_of_v<Referent, T>) {
            return target;
        } else {
            return dynamic_cast<const Referent&>(target);  // T is an interface.
        }
    }

    T* target = nullptr;
    const std::uint32_t* generation = nullptr;
    std::uint32_t expected = 0;
};

/// The one on whose behalf something will be called later. It tells "never had one" from "gone".
class Owner {
public:
    /// Nobody in particular: for stateless services, which last as long as the program.
    Owner(std::nullptr_t = nullptr) {}
    Owner(const Referent* referent) : referent(referent), given(referent != nullptr) {}

    bool IsGone() const { return given && (!referent || referent->IsRetired()); }
    bool Is(const Referent* other) const { return other ? referent == other : !given; }

private:
    Ref<const Referent> referent;
    bool given = false;
};

}  // namespace engine
