#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum.h"
#include "engine/math/color.h"

namespace skerry::engine {

/// A fault in a content file. Its text is "file:line: what is wrong".
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An immutable piece of a YAML file that knows where it stands. Cheap to copy. Every reader throws `ContentError`.
class Node {
public:
    struct Entry;

    /// A missing node: it tests false and has no entries.
    Node() = default;
    static Node parse(std::string_view text, std::string_view fileName);

    explicit operator bool() const { return data != nullptr; }
    bool isScalar() const;
    bool isList() const;
    bool isMap() const;

    /// A map's value; a missing node when there is no such key.
    Node operator[](std::string_view key) const;
    Node require(std::string_view key) const;
    /// A map's pairs, in the order written.
    std::span<const Entry> entries() const;
    /// A list's elements. Any other node counts as a list of itself, and a missing one as empty.
    /// The span is good while this very `Node` is, so keep it in a variable before looping.
    std::span<const Node> items() const&;
    std::vector<Node> items() const&&;
    /// Refuses a map with any other key.
    void allowOnly(std::initializer_list<std::string_view> keys) const;

    const std::string& text() const;
    /// Of bool, int, float, std::string, Vec2, Vec3, Vec4 (a list, or one number for all), a named enumeration or Color
    /// (a palette name or RRGGBB, with "@0.5" for opacity and "*0.8" for brightness; or a list of 3 or 4 in 0..1).
    template <class T>
    T as() const {
        if constexpr (NamedEnum<T>) {
            return static_cast<T>(asEnum(enumNamesOf(T{})));
        } else {
            T value{};
            convert(value);
            return value;
        }
    }
    /// The value under `key`, or `fallback` without one.
    template <class T>
    T get(std::string_view key, T fallback) const {
        const Node value = (*this)[key];
        return value ? value.as<T>() : fallback;
    }

    /// "file:line".
    std::string where() const;
    [[noreturn]] void fail(std::string_view problem) const;

    /// A copy in which each scalar "$name" is the node that `values` holds under that name ("-$name" negates it, and
    /// "${name}" does the same inside a longer text). Unknown names fail.
    Node substituted(const Node& values) const;
    /// This map with the entries of `overrides` added, or put in place of its own.
    Node overlaid(const Node& overrides) const;
    /// This map less some of its keys.
    Node without(std::initializer_list<std::string_view> keys) const;
    /// A scalar with another text that reports faults at this node's line.
    Node withText(std::string text) const;

private:
    struct Data;
    friend class NodeParser;

    explicit Node(std::shared_ptr<const Data> data) : data(std::move(data)) {}

    int asEnum(const EnumNames& names) const;
    void convert(bool& value) const;
    void convert(int& value) const;
    void convert(float& value) const;
    void convert(std::string& value) const;
    void convert(Vec2& value) const;
    void convert(Vec3& value) const;
    void convert(Vec4& value) const;
    void convert(Color& value) const;

    std::shared_ptr<const Data> data;
};

struct Node::Entry {
    std::string key;
    Node value;
};

}  // namespace skerry::engine
