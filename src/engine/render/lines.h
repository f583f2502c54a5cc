#pragma once

#include <deque>
#include <vector>

#include "engine/render/renderer.h"

namespace skerry::engine {

/// A ribbon through points that always faces the camera.
class LineRenderer : public Renderer {
public:
    std::vector<Vec3> points = std::vector<Vec3>(2);
    bool worldSpace = true;
    float width = 0.05f;
    Color color;

    Bounds bounds() const override;
    void submit(DrawQueue& queue) override;
    static void describe(Fields<LineRenderer>& fields);
};

/// A fading ribbon along the path that its object has taken.
class TrailRenderer : public Renderer {
public:
    float time = 1;  ///< How long a point lasts, in seconds.
    float minDistance = 0.3f;
    Vec2 width{0.2f};  ///< At the head and at the tail.
    Color color;
    bool flat = false;  ///< Lie level, like a tyre's mark, rather than face the camera.
    bool emitting = true;

    void clear() { path.clear(); }

    Bounds bounds() const override;
    void submit(DrawQueue& queue) override;
    static void describe(Fields<TrailRenderer>& fields);
    void onLateUpdate() override;
    void onDisable() override;

private:
    struct Point {
        Vec3 position;
        float laidAt = 0;
    };

    std::deque<Point> path;
};

/// Draws a thin line in the world for that long, or for this frame. For development.
void drawDebugLine(Vec3 from, Vec3 to, Color color = Color::white, float seconds = 0);
void submitDebugLines(DrawQueue& queue);

}  // namespace skerry::engine
