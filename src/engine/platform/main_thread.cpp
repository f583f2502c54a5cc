/*
 * Keeps a queue of functions behind a mutex until the main thread runs them.
 */
#include "engine/platform/main_thread.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/base/log.h"

namespace skerry::engine {
namespace {

std::mutex mutex;
std::vector<std::function<void()>> posted;

auto takePosted() {
    const std::lock_guard lock(mutex);
    return std::exchange(posted, {});
}

}  // namespace

void MainThread::post(std::function<void()> work) {
    const std::lock_guard lock(mutex);
    posted.push_back(std::move(work));
}

void MainThread::runPosted() {
    // The queue is emptied under the lock but run outside it, so work may post more without a
    // deadlock; that waits for the next call.
    for (const auto& work : takePosted()) {
        try {
            work();
        } catch (const std::exception& error) {
            Log::error("Work posted to the main thread failed: {}", error.what());
        }
    }
}

}  // namespace skerry::engine
