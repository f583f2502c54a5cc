/*
 * Prints lines from a chosen kind upwards to stderr, then offers lines of every kind to the
 * registered receivers. A line logged by a receiver during a delivery is printed but not
 * delivered. All of this works on one shared state, made on first use.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <map>
#include <utility>

namespace skerry::engine {
namespace {

struct LogState {
    spdlog::logger terminal{"skerry", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    LogKind printedFrom = LogKind::Warning;
    std::map<int, Log::Receiver> receivers;
    int lastId = 0;
    bool delivering = false;

    LogState() { terminal.set_pattern("%^%l%$: %v"); }
};

LogState& state() {
    static auto& instance = *new LogState;  // Never destroyed, so that static destructors may log.
    return instance;
}

spdlog::level::level_enum levelOf(LogKind kind) {
    switch (kind) {
        case LogKind::Info: return spdlog::level::info;
        case LogKind::Warning: return spdlog::level::warn;
        default: return spdlog::level::err;
    }
}

}  // namespace

void Log::write(LogKind kind, fmt::string_view text, fmt::format_args args) {
    write({kind, fmt::vformat(text, args), {}});
}

void Log::write(const LogLine& line) {
    LogState& log = state();
    if (line.kind >= log.printedFrom) {
        // The message is an argument and not the format itself, since braces in it would otherwise
        // be read as fields.
        log.terminal.log(levelOf(line.kind), "{}{}{}", line.message, line.stack.empty() ? "" : "\n  in ", line.stack);
    }
    // A receiver that logs would otherwise never come to an end.
    if (std::exchange(log.delivering, true)) return;
    // Walks a copy, so a receiver may add or remove receivers while it runs. One removed meanwhile
    // is skipped by the check below; one added first hears the next line.
    for (const auto& [id, receiver] : std::map(log.receivers)) {
        try {
            if (log.receivers.contains(id)) receiver(line);
        } catch (const std::exception& error) {
            log.terminal.error("a log receiver failed: {}", error.what());
        }
    }
    log.delivering = false;
}

void Log::printFrom(LogKind kind) {
    state().printedFrom = kind;
}

int Log::addReceiver(Receiver receiver) {
    // Numbers count up from 1 and are not reused, so an old one cannot remove a later receiver.
    state().receivers.emplace(++state().lastId, std::move(receiver));
    return state().lastId;
}

void Log::removeReceiver(int id) {
    state().receivers.erase(id);
}

}  // namespace skerry::engine
