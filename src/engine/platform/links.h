#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace skerry::engine {

/// Opens addresses in the player's browser or app store.
class Links {
public:
    /// Only web and store addresses are opened, since some come from a server. An empty one is ignored.
    static void open(std::string_view url);

    /// What an accepted address is handed to. A test may assign another.
    static std::function<void(const std::string& url)> opener;
};

}  // namespace skerry::engine
