#pragma once

#include <span>

#include "game/prelude.h"

namespace skerry::game {

/// Shows or hides a part of a window. A part that a layout leaves out is skipped.
inline void setVisible(const Ref<Object>& part, bool visible) {
    if (part) part->setActive(visible);
}

template <std::derived_from<Component> T>
void setVisible(const Ref<T>& part, bool visible) {
    if (part) part->object()->setActive(visible);
}

inline void setVisible(std::span<const Ref<Object>> parts, bool visible) {
    for (const Ref<Object>& part : parts) setVisible(part, visible);
}

}  // namespace skerry::game
