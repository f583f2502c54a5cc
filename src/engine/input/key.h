#pragma once

#include "engine/base/enum.h"

namespace skerry::engine {

// clang-format off
/// A place on the keyboard, named as on a US layout, or a mouse button. `enumFromName<Key>` finds one by name.
SKERRY_ENUM(Key, None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9, Alpha0,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Return, Escape, Backspace, Tab, Space, Delete, BackQuote,
    RightArrow, LeftArrow, DownArrow, UpArrow,
    LeftControl, LeftShift, LeftAlt, RightControl, RightShift, RightAlt,
    Mouse0, Mouse1, Mouse2);
// clang-format on

}  // namespace skerry::engine
