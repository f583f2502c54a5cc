#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/text.h"

namespace skerry::engine {

enum class LogKind { Info, Warning, Error, Exception };

struct LogLine {
    LogKind kind = LogKind::Info;
    std::string message;
    std::string stack;  ///< For exceptions, the path of the object whose callback threw.
};

/// The platform log. An error means a fault in the game or its content, and fails any test that causes it;
/// what the outside world may do to us (a full disk, a bad datagram) is a warning.
class Log {
public:
    using Receiver = std::function<void(const LogLine&)>;

    template <class... Args>
    static void info(fmt::format_string<Args...> text, Args&&... args) {
        write(LogKind::Info, text, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void warning(fmt::format_string<Args...> text, Args&&... args) {
        write(LogKind::Warning, text, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void error(fmt::format_string<Args...> text, Args&&... args) {
        write(LogKind::Error, text, fmt::make_format_args(args...));
    }
    static void write(const LogLine& line);

    /// Lines below this kind still reach the receivers, but not the terminal.
    static void printFrom(LogKind kind);

    /// Returns a number for `removeReceiver`.
    static int addReceiver(Receiver receiver);
    static void removeReceiver(int id);

private:
    static void write(LogKind kind, fmt::string_view text, fmt::format_args args);
};

}  // namespace skerry::engine
