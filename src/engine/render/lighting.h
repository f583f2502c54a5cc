#pragma once

#include <array>

#include "engine/render/light.h"
#include "engine/render/view.h"

namespace skerry::engine {

/// The block "View" of content/shaders/common.glsl, which describes its members.
struct ViewUniforms {
    static constexpr int kLamps = 4;

    Mat4 viewProjection;
    Mat4 worldToShadow;
    Vec4 eye;
    Vec4 viewForward;
    Vec4 clipPlanes;
    Vec4 toSun;
    Vec4 sunColor;
    Vec4 skyAmbient;
    Vec4 groundAmbient;
    Vec4 fogColor;
    Vec4 fogRamp;
    Vec4 shadowParams;
    std::array<Vec4, kLamps> lampPosition;
    std::array<Vec4, kLamps> lampColor;
    std::array<Vec4, kLamps> lampCone;
};

/// The light that falls on one view.
struct Lighting {
    ViewUniforms uniforms;
    int lamps = 0;

    /// Picks the sun and the lamps, and aims the view's shadows if there are to be any.
    Lighting(const Camera& camera, View& view);

private:
    void addSun(View& view, bool shadowsAllowed);
    void addLamps(const View& view);
};

}  // namespace skerry::engine
