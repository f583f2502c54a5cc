#pragma once

#include <cstdlib>

#include "app/launch.h"
#include "driver/driver.h"
#include "engine/content/content.h"
#include "engine/platform/bytes.h"
#include "game/prelude.h"

namespace skerry::game {

/// Each target defines this. Throwing `DataError` is a sound answer to bad input; anything else is a finding.
void fuzz(ByteSpan input);

/// The game at its main menu, started on first use. An error that it logs is a finding too.
inline Driver& runningGame() {
    static Driver& driver = []() -> Driver& {
        Content::addRoot(Content::root().parent_path() / "tests" / "content");
        Log::addReceiver([](const LogLine& line) {
            if (line.kind >= LogKind::Error) std::abort();
        });
        // Both stay to the very end, as the fuzzer leaves by `exit`.
        [[maybe_unused]] static const auto* installation = new Installation(Installation::DefaultData::Temporary);
        Log::printFrom(LogKind::Error);
        auto* started = new Driver();
        started->boot();
        return *started;
    }();
    return driver;
}

}  // namespace skerry::game

// NOLINTNEXTLINE(misc-definitions-in-headers): a target is one source file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        skerry::game::fuzz({data, size});
    } catch (const skerry::engine::DataError&) {
    }
    return 0;
}
