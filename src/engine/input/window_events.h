#pragma once

namespace skerry::engine {

/// Hands the window's events to `Input` and `Application`, and the cursor and typing modes back to the window.
/// Without a window it does nothing.
void pumpWindowEvents();

}  // namespace skerry::engine
