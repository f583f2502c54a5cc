#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/bytes.h"

namespace skerry::engine {

/// One HTTP GET that never blocks and advances whenever `isDone` is asked. It speaks only http and https, after
/// redirects too. Destroying it abandons the download.
///
///     HttpRequest request(url);
///     while (!request.isDone()) co_await nextFrame();
///     if (request.succeeded()) use(request.body());
class HttpRequest {
public:
    explicit HttpRequest(std::string_view url);
    ~HttpRequest();

    bool isDone();
    /// From 0 to 1. It stays 0 until the end when the server does not say how much is coming.
    float progress() const;
    /// Done, without an error, and with at least one byte.
    bool succeeded() const;
    /// Empty after a failure, error pages included.
    const Bytes& body() const;
    /// Empty unless it has failed.
    const std::string& error() const;

private:
    struct Transfer;
    std::unique_ptr<Transfer> transfer;
};

/// Whether an address begins with "http://" or "https://".
bool isWebAddress(std::string_view url);

}  // namespace skerry::engine
