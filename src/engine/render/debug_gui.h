#pragma once

#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace skerry::engine {

class DrawList;
class Texture;

/// A developer's panel, described afresh each frame inside `onDebugDraw`. Never for the player's interface.
///
///     DebugPanel panel("Maze", {10, 10});
///     panel.slider("Cell size", cellSize, 1, 20);
///     if (panel.button("Generate")) generate();
class DebugPanel {
public:
    /// The position is that of the top-left corner, in pixels from the screen's top left. Zero size fits the contents.
    DebugPanel(std::string_view title, Vec2 position, Vec2 size = {});
    /// A panel with no title, frame or margins, whose controls each go where `at` puts them.
    static DebugPanel bare(Rect area);
    DebugPanel(const DebugPanel&) = delete;
    DebugPanel& operator=(const DebugPanel&) = delete;
    ~DebugPanel();

    void label(std::string_view text, Color color = Color::white);
    void image(const Texture& texture, Vec2 size);
    /// Puts the next control beside the last.
    void sameLine();
    /// Puts the next control at this place, in pixels from the panel's top left, and makes it that size.
    void at(Rect area);

    /// These answer whether the control was used in this frame.
    bool button(std::string_view text);
    bool toggle(std::string_view text, bool& value);
    bool slider(std::string_view text, int& value, int min, int max);
    bool slider(std::string_view text, float& value, float min, float max);
    bool textField(std::string_view text, std::string& value);

    /// Paints the panels that this frame's `onDebugDraw` described.
    static void paintAll(DrawList& list);

private:
    DebugPanel(Rect area);

    Vec2 nextSize;
};

}  // namespace skerry::engine
