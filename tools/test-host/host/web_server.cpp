/*
 * Serves bodies and redirects from memory over HTTP, on a port that the system picks. The listener
 * runs on its own thread while the owner adds paths, so one mutex guards both maps, and the
 * request count is atomic so that it can be read without the lock.
 */
#include "test-host/host/web_server.h"

#include <httplib.h>

#include "engine/base/text.h"

namespace skerry::host {

using namespace engine;

struct WebServer::Running {
    httplib::Server server;
    // Uses `server`, so it must be declared after it.
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread;
    std::mutex mutex;
    std::map<std::string, std::string> bodies, redirects;
    std::atomic<int> requests = 0;

    void answer(const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mutex);
        ++requests;
        // A redirect wins over a body at the same path.
        if (redirects.contains(request.path)) return response.set_redirect(redirects[request.path]);
        if (!bodies.contains(request.path)) response.status = 404;
        response.set_content(bodies.contains(request.path) ? bodies[request.path] : "Not here", "text/plain");
    }
};

WebServer::WebServer() : running(std::make_unique<Running>()) {
    running->server.Get(".*", [this](const auto& request, auto& response) { running->answer(request, response); });
    // listen_after_bind() blocks until the server stops, hence the thread. The constructor then
    // waits for the server to run, so that addresses work at once and a stop() soon after has
    // something to stop.
    running->thread = std::thread([this] { running->server.listen_after_bind(); });
    while (!running->server.is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
    // stop() makes the thread's function return; without the join, destroying a joinable thread
    // would terminate the program.
    running->server.stop();
    running->thread.join();
}

std::string WebServer::serve(const std::string& path, ByteSpan body) {
    const std::lock_guard lock(running->mutex);
    running->bodies[path] = asText(body);
    return addressOf(path);
}

std::string WebServer::redirect(const std::string& path, const std::string& target) {
    const std::lock_guard lock(running->mutex);
    running->redirects[path] = target;
    return addressOf(path);
}

std::string WebServer::addressOf(const std::string& path) const {
    return format("http://127.0.0.1:{}{}", running->port, path);
}

int WebServer::requestCount() const {
    return running->requests;
}

}  // namespace skerry::host
