#pragma once

// The whole toolkit, for a window's source file.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/layouts.h"

namespace skerry::engine {

class DrawList;

/// Questions about the interface as a whole. None needs a window.
class Ui {
public:
    /// Every object that catches touches at a screen point, topmost first.
    static std::vector<Ref<Object>> hitsAt(Vec2 point);
    /// The object whose handlers would get a press there; empty for none.
    static Ref<Object> controlAt(Vec2 point);

    /// The texts that are shown, from back to front, with those that are only scrolled out of view.
    static std::vector<std::string> visibleTexts();
    /// Where a finger hits the topmost control that has this text (in any case) or object name, after scrolling it
    /// into view. Nothing when there is none, or something covers it.
    static std::optional<Vec2> findControl(std::string_view textOrName);

    static void paint(DrawList& list);
};

}  // namespace skerry::engine
