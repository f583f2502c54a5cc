/*
 * Runs one download on libcurl's multi interface, with a poller of its own for each request. The
 * constructor only sets up the transfer; the network moves when `isDone` is called, during which
 * `collect` appends what has arrived to the body. The first outcome, good or bad, goes through
 * `Transfer::finish`, and from then on the result stays fixed.
 */
#include "engine/platform/http.h"

#include <curl/curl.h>

#include "engine/base/text.h"

namespace skerry::engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr std::size_t kMaxBodySize = std::size_t{256} << 20;
constexpr long kMaxRedirects = 10;
constexpr long kPatienceSeconds = 60;  // For connecting, and for a transfer that has stalled.

std::size_t collect(char* data, std::size_t /*one*/, std::size_t size, void* target) {
    Bytes& body = *static_cast<Bytes*>(target);
    // Returning less than `size` makes curl abort with a write error, so a body never exceeds 256
    // MiB; `finish` then drops what had arrived.
    if (body.size() + size > kMaxBodySize) return 0;
    body.insert(body.end(), data, data + size);
    return size;
}

}  // namespace

// Lives on the heap so that the address of `body`, which curl keeps, holds for as long as the
// request.
struct HttpRequest::Transfer {
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> poller{curl_multi_init(), curl_multi_cleanup};
    std::unique_ptr<CURL, void (*)(CURL*)> handle{curl_easy_init(), curl_easy_cleanup};
    Bytes body;
    std::string error;
    bool done = false;

    void finish(CURLcode result) {
        done = true;
        if (result == CURLE_OK) return;
        error = curl_easy_strerror(result);
        body.clear();
    }
};

HttpRequest::HttpRequest(std::string_view url) : transfer(std::make_unique<Transfer>()) {
    if (!isWebAddress(url)) {
        // The handle never joins the poller, so a refused address sends nothing and is done at
        // once.
        transfer->finish(CURLE_UNSUPPORTED_PROTOCOL);
        return;
    }
    CURL* handle = transfer->handle.get();
    curl_easy_setopt(handle, CURLOPT_URL, std::string(url).c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Statuses from 400 up become errors; otherwise the server's error page would pass for the
    // download.
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kPatienceSeconds);
    // A transfer is dropped after 60 seconds below 1 byte a second, while a slow but steady one
    // may take as long as it needs.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, kPatienceSeconds);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer->body);
    curl_multi_add_handle(transfer->poller.get(), handle);
}

HttpRequest::~HttpRequest() {
    curl_multi_remove_handle(transfer->poller.get(), transfer->handle.get());
}

bool HttpRequest::isDone() {
    if (transfer->done) return true;
    int count = 0;
    if (curl_multi_perform(transfer->poller.get(), &count) != CURLM_OK) {
        transfer->finish(CURLE_FAILED_INIT);
    } else if (const CURLMsg* outcome = curl_multi_info_read(transfer->poller.get(), &count)) {
        transfer->finish(outcome->data.result);
    }
    return transfer->done;
}

float HttpRequest::progress() const {
    if (transfer->done) return 1;
    curl_off_t expected = 0;
    curl_easy_getinfo(transfer->handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    // Curl gives -1 for an unknown length, which yields 0; 512 of 2048 bytes yield 0.25.
    return expected > 0 ? static_cast<float>(transfer->body.size()) / static_cast<float>(expected) : 0;
}

bool HttpRequest::succeeded() const {
    return transfer->done && !transfer->body.empty();
}
const Bytes& HttpRequest::body() const {
    return transfer->body;
}
const std::string& HttpRequest::error() const {
    return transfer->error;
}

bool isWebAddress(std::string_view url) {
    const auto hasScheme = [url](std::string_view scheme) {
        return equalsIgnoringCase(url.substr(0, scheme.size()), scheme);
    };
    return hasScheme("http://") || hasScheme("https://");
}

}  // namespace skerry::engine
