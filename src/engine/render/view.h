#pragma once

#include <array>

#include "engine/math/math.h"
#include "engine/scene/layers.h"

namespace skerry::engine {

class Camera;
struct QualityLevel;

/// The six planes around what a matrix can see.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& viewProjection);

    /// May answer true for a box that only comes close.
    bool touches(const Bounds& box, bool ignoreFarPlane = false) const;

private:
    std::array<Vec4, 6> planes;  ///< The far one last.
};

/// One camera's look at the world in one frame.
struct View {
    View(const Camera& camera, Int2 pixels);

    /// Fits a shadow map around the ground ahead of the camera.
    void aimShadows(Vec3 toSun, const QualityLevel& quality);
    /// The share of the view's height that a metre fills at that distance.
    float screenHeightOfAMetre(float distance) const { return orthographic ? zoom : zoom / std::max(distance, 0.01f); }

    Int2 pixels;
    Vec3 eye;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    Mat4 viewProjection;
    Frustum frustum;
    LayerMask layers;
    bool culls;
    bool orthographic;
    float zoom;
    /// Turns a distance into the one at which the usual lens and quality would show as much detail.
    float detailScale;

    bool hasShadows = false;
    Mat4 shadowProjection;
    Frustum shadowFrustum;
    float shadowTexel = 0;  ///< In metres.
};

}  // namespace skerry::engine
