#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/base/ref.h"
#include "engine/content/node.h"
#include "engine/scene/event.h"

namespace skerry::engine {

class Component;
class Object;

/// A test for "is this a `T`?", so that look-ups by class need not be templates.
using ClassTest = bool (*)(const Referent&);

template <class T>
bool isInstance(const Referent& candidate) {
    return dynamic_cast<const T*>(&candidate) != nullptr;
}

/// The object or component that a reference in content names, seen from `from`. Null for "none".
Referent* resolveReference(const Node& name, Object& from, ClassTest isWanted);

/// The look-ups of references, which wait until the whole tree stands.
class PendingLinks {
public:
    void add(std::function<void()> link) { links.push_back(std::move(link)); }
    /// Calls `read` and notes the links that it adds as those of one field. With `replaces`, the field's earlier links
    /// are dropped: they point into a value that is no more.
    void readField(const void* self, const void* field, bool replaces, const std::function<void()>& read);
    void resolve();

private:
    struct Run {
        const void* self;
        const void* field;
        std::size_t begin;
        std::size_t end;
    };

    std::vector<std::function<void()>> links;
    std::vector<Run> runs;
};

/// Accompanies the reading of one object's fields.
struct ReadContext {
    Object* object = nullptr;
    PendingLinks* links = nullptr;
};

/// While a tree is copied: from each of its objects and components to the copy.
class Remap {
public:
    void add(const Referent& original, Referent& copy) { copies.emplace(&original, &copy); }

    /// What points outside the tree stays as it is.
    template <class T>
    Ref<T> operator()(const Ref<T>& original) const {
        const auto copy = copies.find(dynamic_cast<const Referent*>(original.get()));
        return copy == copies.end() ? original : Ref<T>(dynamic_cast<T*>(copy->second));
    }

private:
    std::unordered_map<const Referent*, Referent*> copies;
};

/// A function that content can bind an event to.
struct Operation {
    std::string_view name;
    std::function<void(void* self, const Argument&)> call;
    /// Turns the argument as written into what `call` takes; null when it takes none.
    Argument (*parse)(const Node& written, Object& from) = nullptr;
};

/// The description of one class, with its type erased. `self` points at that class.
struct FieldTable {
    struct Field {
        std::string_view name;
        std::function<void(void* self, const Node&, ReadContext&)> read;  ///< Empty when content cannot set it.
        std::function<void(void* self, const void* original, const Remap&)> copy;
    };

    std::vector<Field> fields;
    std::vector<Operation> operations;
    void* (*self)(Referent&) = nullptr;  ///< From a component to the described class.

    void read(void* self, const Node& values, ReadContext& context) const;
    void copy(void* self, const void* original, const Remap& remap) const;
    const Operation* findOperation(std::string_view name) const;
};

template <class T>
class Fields;
template <class T>
const FieldTable& fieldTableOf();

/// How a field of type `V` is read and copied. Served here: what `Node::as` reads, other whole numbers, references,
/// events, lists, arrays, optionals, maps by name, structs with a `describe`, values with a
/// `static V fromContent(const Node&)`, and shared assets with a `static std::shared_ptr<V> fromContent(const Node&)`.
template <class V>
struct Codec {
    static constexpr bool kDescribed = requires(Fields<V>& fields) { V::describe(fields); };

    static void read(V& value, const Node& node, ReadContext& context) {
        if constexpr (requires { V::fromContent(node); }) {
            value = V::fromContent(node);
        } else if constexpr (kDescribed) {
            fieldTableOf<V>().read(&value, node, context);
        } else if constexpr (std::integral<V> && !std::same_as<V, bool>) {
            value = static_cast<V>(node.as<int>());
        } else {
            value = node.as<V>();
        }
    }
    static void copy(V& value, const V& original, const Remap& remap) {
        if constexpr (kDescribed) {
            fieldTableOf<V>().copy(&value, &original, remap);
        } else {
            value = original;
        }
    }
};

template <class V>
struct Codec<std::shared_ptr<V>> {
    static void read(std::shared_ptr<V>& value, const Node& node, ReadContext&) {
        value = node.isScalar() && node.text() == "none" ? nullptr : V::fromContent(node);
    }
    static void copy(std::shared_ptr<V>& value, const std::shared_ptr<V>& original, const Remap&) { value = original; }
};

/// Leaves the look-up of a reference until the tree stands, and then hands the result to `store`.
void readReference(const Node& name, ReadContext& context, ClassTest isWanted, std::function<void(Referent*)> store);

template <class V>
struct Codec<Ref<V>> {
    static void read(Ref<V>& value, const Node& node, ReadContext& context) {
        readReference(node, context, &isInstance<V>, [&value](Referent* found) { value = dynamic_cast<V*>(found); });
    }
    static void copy(Ref<V>& value, const Ref<V>& original, const Remap& remap) { value = remap(original); }
};

template <>
struct Codec<Event> {
    static void read(Event& value, const Node& node, ReadContext& context) { value.read(node, context); }
    static void copy(Event& value, const Event& original, const Remap& remap) { value.copyFrom(original, remap); }
};

template <class V>
struct Codec<std::vector<V>> {
    static void read(std::vector<V>& list, const Node& node, ReadContext& context) {
        const auto items = node.items();
        list = std::vector<V>(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) Codec<V>::read(list[i], items[i], context);
    }
    static void copy(std::vector<V>& list, const std::vector<V>& original, const Remap& remap) {
        list.resize(original.size());
        for (std::size_t i = 0; i < list.size(); ++i) Codec<V>::copy(list[i], original[i], remap);
    }
};

template <class V, std::size_t N>
struct Codec<std::array<V, N>> {
    static void read(std::array<V, N>& list, const Node& node, ReadContext& context) {
        const auto items = node.items();
        if (items.size() != N) node.fail("expected a list of " + std::to_string(N));
        for (std::size_t i = 0; i < N; ++i) Codec<V>::read(list[i], items[i], context);
    }
    static void copy(std::array<V, N>& list, const std::array<V, N>& original, const Remap& remap) {
        for (std::size_t i = 0; i < N; ++i) Codec<V>::copy(list[i], original[i], remap);
    }
};

template <class V>
struct Codec<std::optional<V>> {
    static void read(std::optional<V>& value, const Node& node, ReadContext& context) {
        Codec<V>::read(value ? *value : value.emplace(), node, context);
    }
    static void copy(std::optional<V>& value, const std::optional<V>& original, const Remap& remap) {
        value.reset();
        if (original) Codec<V>::copy(value.emplace(), *original, remap);
    }
};

template <class V, class Compare>
struct Codec<std::map<std::string, V, Compare>> {
    using Map = std::map<std::string, V, Compare>;

    static void read(Map& map, const Node& node, ReadContext& context) {
        for (const auto& [key, value] : node.entries()) Codec<V>::read(map[key], value, context);
    }
    static void copy(Map& map, const Map& original, const Remap& remap) {
        map.clear();
        for (const auto& [key, value] : original) Codec<V>::copy(map[key], value, remap);
    }
};

/// How an operation's parameter is written in content and taken from an `Argument`.
template <class P>
struct ArgumentCodec {
    static Argument parse(const Node& written, Object&) {
        Argument argument;
        if constexpr (std::convertible_to<P, std::string_view>) {
            argument.text = written.text();
        } else {
            argument.number = static_cast<float>(written.as<P>());
        }
        return argument;
    }
    static P take(const Argument& argument) {
        if constexpr (std::convertible_to<P, std::string_view>) {
            return argument.text;
        } else {
            return static_cast<P>(argument.number);
        }
    }
};

template <class V>
struct ArgumentCodec<Ref<V>> {
    static Argument parse(const Node& written, Object& from) {
        return {.text = {}, .number = 0, .target = resolveReference(written, from, &isInstance<V>)};
    }
    static Ref<V> take(const Argument& argument) { return argument.target.as<V>(); }
};

template <class V>
struct ArgumentCodec<V*> : ArgumentCodec<Ref<V>> {};

/// What a class tells the engine about itself, once, in its `describe`:
///
///     void Door::describe(Fields<Door>& fields) {
///         fields.add("speed", &Door::speed).add("handle", &Door::handle).operation("open", &Door::open);
///     }
///
/// The same description serves loading, checking and copying. Names must be literals.
template <class T>
class Fields {
public:
    explicit Fields(FieldTable& table) : table(table) {}

    /// A member that content sets and a copy keeps.
    template <class V, class Owner>
    Fields& add(std::string_view name, V Owner::* member) {
        keep(member);
        table.fields.back().name = name;
        table.fields.back().read = [member](void* self, const Node& node, ReadContext& context) {
            Codec<V>::read(static_cast<T*>(self)->*member, node, context);
        };
        return *this;
    }

    /// A member that only a copy keeps.
    template <class V, class Owner>
    Fields& keep(V Owner::* member) {
        table.fields.emplace_back().copy = [member](void* self, const void* original, const Remap& remap) {
            Codec<V>::copy(static_cast<T*>(self)->*member, static_cast<const T*>(original)->*member, remap);
        };
        return *this;
    }

    /// A key that content hands to `read(T&, const Node&)`: a shorthand, or a value behind a setter. Use `keep` for
    /// the members that it fills.
    template <class Read>
    Fields& custom(std::string_view name, Read read) {
        table.fields.push_back(
            {name,
             [read](void* self, const Node& node, ReadContext&) { std::invoke(read, *static_cast<T*>(self), node); },
             nullptr});
        return *this;
    }

    template <class Result, class Owner>
    Fields& operation(std::string_view name, Result (Owner::*method)()) {
        table.operations.push_back(
            {name, [method](void* self, const Argument&) { (static_cast<T*>(self)->*method)(); }});
        return *this;
    }

    /// The parameter is a text, a number, a truth value, a named enumeration, or a `Ref` or pointer.
    template <class Result, class Owner, class Parameter>
    Fields& operation(std::string_view name, Result (Owner::*method)(Parameter)) {
        using Codec = ArgumentCodec<std::remove_cvref_t<Parameter>>;
        const auto call = [method](void* self, const Argument& argument) {
            (static_cast<T*>(self)->*method)(Codec::take(argument));
        };
        table.operations.push_back({name, call, &Codec::parse});
        return *this;
    }

    /// Takes over the fields and operations that a base class describes.
    template <class Base>
    Fields& inherit() {
        inheritTable(table, fieldTableOf<Base>(), [](const void* self) -> void* {
            return const_cast<Base*>(static_cast<const Base*>(static_cast<const T*>(self)));
        });
        return *this;
    }

private:
    FieldTable& table;
};

/// Appends the entries of `base` to `table`; `toBase` turns a `self` of the one into a `self` of the other.
void inheritTable(FieldTable& table, const FieldTable& base, void* (*toBase)(const void*));

template <class T>
const FieldTable& fieldTableOf() {
    static const FieldTable table = [] {
        FieldTable built;
        Fields<T> fields(built);
        T::describe(fields);
        if constexpr (std::derived_from<T, Referent>) {
            built.self = [](Referent& component) -> void* { return static_cast<T*>(&component); };
        }
        return built;
    }();
    return table;
}

}  // namespace skerry::engine
