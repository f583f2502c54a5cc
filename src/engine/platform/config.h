#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/platform/files.h"

namespace skerry::engine {

/// A setting is unknown or has a value it cannot take. The message is one line, fit to show to the user.
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Addresses, ports, links, ids and keys, by names such as "master.lobby_port". content/settings.yaml declares and
/// explains them all, with their defaults.
class Config {
public:
    static const std::string& text(std::string_view name);
    static float number(std::string_view name);
    static std::uint16_t port(std::string_view name);

    /// Changes one setting for this run. Throws `ConfigError`.
    static void set(std::string_view name, std::string_view value);
    /// Changes the settings that a user's file names, each on a line as `name: value`. Throws `ConfigError`.
    static void load(const Path& file);
    /// Makes `host`, an IPv4 or IPv6 address or "localhost", the only address of the master host. Throws `ConfigError`.
    static void setMasterHost(std::string_view host);
};

}  // namespace skerry::engine
