#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>

namespace skerry::engine {

/// Thrown by using an empty `Ref`.
class EmptyRefError : public std::logic_error {
public:
    EmptyRefError() : std::logic_error("used an empty reference") {}
    [[noreturn]] static void raise();
};

/// A witness of one life: it holds while the generation in its cell is the one it was made with.
struct Lifetime {
    const std::uint32_t* cell = nullptr;  ///< Cells are reused but never freed.
    std::uint32_t generation = 0;

    bool holds() const { return cell != nullptr && *cell == generation; }
};

/// The base of whatever a `Ref` can point at: objects, components, and the game's own services.
class Referent {
public:
    Referent();
    Referent(const Referent&) = delete;
    Referent& operator=(const Referent&) = delete;
    virtual ~Referent();

    Lifetime lifetime() const { return life; }

protected:
    /// Empties every `Ref` to this ahead of its deletion.
    void expire();

private:
    Lifetime life;
};

/// A handle that reads as empty once its target is destroyed. Using an empty one throws.
/// It converts from and to a plain pointer, so it is tested and compared like one. `T` may be incomplete, and may be
/// an interface whose implementation is a `Referent`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : target(target) {
        if (!target) return;
        if constexpr (std::is_base_of_v<Referent, U>) {
            life = target->lifetime();
        } else {
            life = dynamic_cast<const Referent&>(*target).lifetime();
        }
    }

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : target(other.get()), life(other.lifetime()) {}

    /// Null once the target is gone. Do not keep the pointer beyond the frame.
    T* get() const { return life.holds() ? target : nullptr; }
    operator T*() const { return get(); }

    T* operator->() const {
        if (!life.holds()) EmptyRefError::raise();
        return target;
    }
    T& operator*() const { return *operator->(); }

    /// Empty unless the target is a `U`.
    template <class U>
    Ref<U> as() const {
        return dynamic_cast<U*>(get());
    }

    Lifetime lifetime() const { return life; }

private:
    T* target = nullptr;
    Lifetime life;
};

}  // namespace skerry::engine
