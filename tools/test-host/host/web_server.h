#pragma once

#include <memory>
#include <string>

#include "engine/platform/bytes.h"

namespace skerry::host {

/// An HTTP server on the loopback address, for the models and pictures that a server names. A path that it has not
/// been given is an error page.
class WebServer {
public:
    WebServer();
    ~WebServer();

    /// These two return the address.
    std::string serve(const std::string& path, engine::ByteSpan body);
    std::string redirect(const std::string& path, const std::string& target);
    std::string addressOf(const std::string& path) const;
    int requestCount() const;

private:
    struct Running;
    std::unique_ptr<Running> running;
};

}  // namespace skerry::host
