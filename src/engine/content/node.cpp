/*
 * Gives typed, checked access to immutable YAML nodes and derives changed copies of them. Reading
 * a value runs through the `convert` overloads, which take the text or the list elements and
 * report trouble with `fail`, so that a fault carries the node's file and line. The copying
 * methods edit a copy of the data and end in `sealed`, so other holders of the old node see no
 * change. Where nothing has to change they may hand back the node itself and share its data.
 */
#include "engine/content/node.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/base/text.h"
#include "engine/content/content.h"
#include "engine/content/node_data.h"

namespace skerry::engine {
namespace {

// One number fills all components, so `2` read as a Vec3 gives (2, 2, 2). An empty node has no
// items and a map counts as one, so both fail on the count.
template <class Vector>
Vector readVector(const Node& node) {
    if (node.isScalar()) return Vector(node.as<float>());
    const auto items = node.items();
    if (std::ssize(items) != Vector::length()) node.fail(format("expected {} numbers", Vector::length()));
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) vector[i] = items[i].template as<float>();
    return vector;
}

// The number of digits decides the form: RRGGBB, or RRGGBBAA with the alpha last, so "ff000080" is
// red with an alpha of 128 / 255, about 0.5. Other text gives nothing, and the caller then tries
// the palette.
std::optional<Color> parseHexColor(std::string_view digits) {
    std::uint32_t value = 0;
    if (std::from_chars(digits.begin(), digits.end(), value, 16).ptr != digits.end()) return std::nullopt;
    if (digits.size() == 6) return Color::hex(value);
    if (digits.size() == 8) return Color::hex(value >> 8).withAlpha(static_cast<float>(value & 255) / 255);
    return std::nullopt;
}

/// Cuts "<mark><number>" off the end of a colour's text.
std::optional<float> takeSuffix(std::string_view& text, char mark, const Node& node) {
    const auto at = text.rfind(mark);
    if (at == std::string_view::npos) return std::nullopt;
    // Reading the number through a node with this text reports a bad one at the colour's line.
    const float number = node.withText(std::string(text.substr(at + 1))).as<float>();
    text = text.substr(0, at);
    return number;
}

bool isParameterName(std::string_view text) {
    const auto isNamePart = [](unsigned char c) { return std::isalnum(c) != 0 || c == '_'; };
    return !text.empty() && std::isalpha(static_cast<unsigned char>(text.front())) != 0 &&
           std::ranges::all_of(text, isNamePart);
}

Node substituteScalar(const Node& scalar, const Node& values) {
    const auto lookUp = [&](std::string_view name) {
        const Node value = values[name];
        if (!value) scalar.fail(format("unknown parameter '{}'", name));
        return value;
    };
    std::string_view text = scalar.text();
    // A scalar that is just "$name" becomes the node itself, so a parameter can hand over a list
    // or a map. The form "-$name" needs a number, and "${name}" needs a single value.
    if (text.starts_with('$') && isParameterName(text.substr(1))) return lookUp(text.substr(1));
    if (text.starts_with("-$") && isParameterName(text.substr(2)))
        return scalar.withText(toText(-lookUp(text.substr(2)).as<float>()));

    std::string result;
    // With n = 3, "a${n}b" adds "a" and "3" to the result and leaves "b" to be searched. Inserted
    // text is not searched again, so a "$" in a value stays as it is.
    for (auto open = text.find("${"); open != std::string_view::npos; open = text.find("${")) {
        const auto close = text.find('}', open);
        if (close == std::string_view::npos) scalar.fail("'${' is not closed");
        result.append(text.substr(0, open)).append(lookUp(text.substr(open + 2, close - open - 2)).text());
        text.remove_prefix(close + 1);
    }
    return scalar.withText(result.append(text));
}

}  // namespace

// The children must be sealed already and must not be missing nodes, since their flags are read
// through `data` without a check. Keys are not looked at, so a "$" in a key does not count.
Node Node::Data::sealed() && {
    hasParameters = contains(text, "$") ||
                    std::ranges::any_of(items, [](const Node& item) { return item.data->hasParameters; }) ||
                    std::ranges::any_of(entries, [](const Entry& entry) { return entry.value.data->hasParameters; });
    return Node(std::make_shared<Data>(std::move(*this)));
}

bool Node::isScalar() const {
    return data && data->kind == Data::Kind::Scalar;
}

bool Node::isList() const {
    return data && data->kind == Data::Kind::List;
}

bool Node::isMap() const {
    return data && data->kind == Data::Kind::Map;
}

Node Node::operator[](std::string_view key) const {
    const auto all = entries();
    const auto entry = std::ranges::find(all, key, &Entry::key);
    return entry == all.end() ? Node() : entry->value;
}

// A key written without a value passes, because its `Empty` node still exists.
Node Node::require(std::string_view key) const {
    const Node value = (*this)[key];
    if (!value) fail(format("'{}' is missing", key));
    return value;
}

std::span<const Node::Entry> Node::entries() const {
    if (isScalar() || isList()) fail("expected keys with values");
    return data ? data->entries : std::span<const Entry>();
}

std::span<const Node> Node::items() const& {
    if (isScalar() || isMap()) return {this, 1};
    return data ? data->items : std::span<const Node>();
}

std::vector<Node> Node::items() const&& {
    // Called on an lvalue, `items()` picks the span overload. Its span may point at the temporary
    // node itself, so the elements are copied out.
    const std::span<const Node> list = items();
    return {list.begin(), list.end()};
}

void Node::allowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : entries()) {
        if (std::ranges::count(keys, key) == 0)
            value.fail(format("unknown field '{}' (known: {})", key, fmt::join(keys, ", ")));
    }
}

// An `Empty` node gives an empty text, while a missing node fails.
const std::string& Node::text() const {
    if (!data || isList() || isMap()) fail("expected a single value");
    return data->text;
}

std::string Node::where() const {
    return data ? format("{}:{}", *data->file, data->line) : "a missing value";
}

void Node::fail(std::string_view problem) const {
    throw ContentError(format("{}: {}", where(), problem));
}

int Node::asEnum(const EnumNames& names) const {
    if (const auto value = names.valueOf(text())) return *value;
    std::vector<std::string_view> known;
    for (const auto& entry : names.entries()) known.push_back(entry.name);
    fail(format("unknown value '{}' (known: {})", text(), fmt::join(known, ", ")));
}

void Node::convert(bool& value) const {
    value = text() == "true";
    if (!value && text() != "false") fail(format("expected true or false, not '{}'", text()));
}

void Node::convert(int& value) const {
    const auto number = parseInt(text());
    if (!number) fail(format("expected a whole number, not '{}'", text()));
    value = *number;
}

void Node::convert(float& value) const {
    const auto number = parseFloat(text());
    if (!number || std::isnan(*number)) fail(format("expected a number, not '{}'", text()));
    value = *number;
}

void Node::convert(std::string& value) const {
    value = text();
}

void Node::convert(Vec2& value) const {
    value = readVector<Vec2>(*this);
}

void Node::convert(Vec3& value) const {
    value = readVector<Vec3>(*this);
}

void Node::convert(Vec4& value) const {
    value = readVector<Vec4>(*this);
}

void Node::convert(Color& value) const {
    if (isList()) {
        const Vec4 parts = items().size() == 3 ? Vec4(as<Vec3>(), 1) : as<Vec4>();
        value = {parts.r, parts.g, parts.b, parts.a};
        return;
    }
    std::string_view name = text();
    const auto opacity = takeSuffix(name, '@', *this);
    const float brightness = takeSuffix(name, '*', *this).value_or(1);
    const auto hex = parseHexColor(name);
    // Hex digits win over the palette. A palette entry is itself read as a colour, so it may build
    // on another entry, as in "other*0.8".
    const Node listed = hex ? Node() : Content::yaml("palette.yaml")[name];
    if (!hex && !listed) fail(format("unknown colour '{}'", name));
    const Color base = hex ? *hex : listed.as<Color>();
    // The alpha is set after the brightness, so dimming a colour does not change its opacity.
    value = (base * brightness).withAlpha(opacity.value_or(base.a));
}

Node Node::substituted(const Node& values) const {
    if (!data || !data->hasParameters) return *this;
    if (isScalar()) return substituteScalar(*this, values);
    Data copy = *data;
    for (Node& item : copy.items) item = item.substituted(values);
    for (Entry& entry : copy.entries) entry.value = entry.value.substituted(values);
    return std::move(copy).sealed();
}

// Only one level is merged: an entry of `overrides` replaces the whole value, even a map. {a: 1,
// b: 2} with {b: 3, c: 4} gives {a: 1, b: 3, c: 4}, and a replaced key keeps its place in the
// order.
Node Node::overlaid(const Node& overrides) const {
    if (entries().empty()) return overrides ? overrides : *this;
    // There are entries at this point, so `data` is not null.
    Data copy = *data;
    for (const Entry& entry : overrides.entries()) {
        const auto own = std::ranges::find(copy.entries, entry.key, &Entry::key);
        own == copy.entries.end() ? copy.entries.emplace_back(entry) : * own = entry;
    }
    return std::move(copy).sealed();
}

Node Node::without(std::initializer_list<std::string_view> keys) const {
    const auto isUnwanted = [&](const Entry& entry) { return std::ranges::count(keys, entry.key) > 0; };
    if (std::ranges::none_of(entries(), isUnwanted)) return *this;
    Data copy = *data;
    std::erase_if(copy.entries, isUnwanted);
    return std::move(copy).sealed();
}

Node Node::withText(std::string text) const {
    if (!data) fail("expected a value");
    return Data{.kind = Data::Kind::Scalar, .file = data->file, .line = data->line, .text = std::move(text)}.sealed();
}

}  // namespace skerry::engine
