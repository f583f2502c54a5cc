/*
 * Answers look-ups of named settings from two layers: the values changed during this run, held in
 * one map, over the defaults declared in settings.yaml. Changes from a user's file or a master
 * host end in `Config::set`, which checks the value against the declaration before storing it.
 * Reads do not repeat that check, so the typed readers depend on the declared kind and default
 * fitting them. A name that is neither changed nor declared ends in `ConfigError`.
 */
#include "engine/platform/config.h"

#include <algorithm>
#include <limits>
#include <map>

#include "engine/base/text.h"
#include "engine/content/content.h"
#include "engine/platform/sockets.h"

namespace skerry::engine {
namespace {

struct Kind {
    std::string_view name;
    std::string_view expectation;
    bool (*accepts)(std::string_view value);
};

template <IpFamily family>
bool isAddressOrEmpty(std::string_view value) {
    const auto address = IpAddress::parse(value);
    // Empty passes so that a setting of this kind can be blanked, as `setMasterHost` does for the
    // family it does not use.
    return value.empty() || (address && address->family == family);
}

bool isPort(std::string_view value) {
    // Text that is no number counts as 0, which the range check refuses along with "65536".
    const int number = parseInt(value).value_or(0);
    return number > 0 && number <= std::numeric_limits<std::uint16_t>::max();
}

constexpr std::array kKinds{
    Kind{"ipv4", "an IPv4 address", isAddressOrEmpty<IpFamily::V4>},
    Kind{"ipv6", "an IPv6 address", isAddressOrEmpty<IpFamily::V6>},
    Kind{"port", "a port from 1 to 65535", isPort},
    Kind{"number", "a number from 0 up", [](std::string_view value) { return parseFloat(value).value_or(-1) >= 0; }},
    Kind{"key", "at least one character", [](std::string_view value) { return !value.empty(); }},
};

std::map<std::string, std::string, std::less<>> changedValues;

Node declarationOf(std::string_view name) {
    const Node declaration = Content::yaml("settings.yaml")[name];
    if (!declaration) throw ConfigError(format("there is no setting \"{}\"", name));
    return declaration;
}

/// What the setting expects, if `value` is not that.
std::optional<std::string> unmetExpectation(const Node& declaration, std::string_view value) {
    // A missing kind reads as "", which matches no entry, so only the `one_of` list can then
    // restrict the value.
    const auto kind = std::ranges::find(kKinds, declaration.get<std::string>("kind", ""), &Kind::name);
    if (kind != kKinds.end() && !kind->accepts(value)) return std::string(kind->expectation);

    std::string choices;
    for (const Node& choice : declaration["one_of"].items()) {
        if (choice.text() == value) return std::nullopt;
        choices += (choices.empty() ? "one of " : ", ") + choice.text();
    }
    // With the choices a and b, the value c returns "one of a, b"; a list without items accepts
    // anything.
    return choices.empty() ? std::nullopt : std::optional(choices);
}

}  // namespace

const std::string& Config::text(std::string_view name) {
    const auto changed = changedValues.find(name);
    return changed != changedValues.end() ? changed->second : declarationOf(name).require("default").text();
}

float Config::number(std::string_view name) {
    return parseFloat(text(name)).value();
}

std::uint16_t Config::port(std::string_view name) {
    return static_cast<std::uint16_t>(parseInt(text(name)).value());
}

void Config::set(std::string_view name, std::string_view value) {
    // The check comes first, so a refused value leaves the earlier one in place.
    if (const auto expectation = unmetExpectation(declarationOf(name), value)) {
        throw ConfigError(format("{} must be {}, not \"{}\"", name, *expectation, value));
    }
    changedValues.insert_or_assign(std::string(name), std::string(value));
}

void Config::load(const Path& file) {
    const std::optional<Bytes> bytes = readFile(file);
    if (!bytes) throw ConfigError(format("cannot read {}", file.string()));
    try {
        const Node settings = Node::parse(asText(*bytes), file.string());
        // Entries take effect one by one, so those before a bad one stay changed when this throws.
        for (const auto& [name, value] : settings.entries()) {
            try {
                set(name, value.text());
            } catch (const ConfigError& error) {
                value.fail(error.what());
            }
        }
    } catch (const ContentError& error) {
        throw ConfigError(error.what());
    }
}

void Config::setMasterHost(std::string_view host) {
    // Both settings are written below, so that no address of the other family survives: "::1"
    // empties "master.address" and fills "master.address6".
    const auto address = IpAddress::parse(host == "localhost" ? "127.0.0.1" : host);
    if (!address) throw ConfigError(format("the master host must be an IPv4 or IPv6 address, not \"{}\"", host));
    set("master.address", address->family == IpFamily::V4 ? address->toString() : "");
    set("master.address6", address->family == IpFamily::V6 ? address->toString() : "");
}

}  // namespace skerry::engine
