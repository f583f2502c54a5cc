#include "engine/render/lighting.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/scene/time.h"

namespace skerry::engine {
namespace {

/// With the usual ambient light, this much sun shows level ground in just its own colour.
constexpr float kSunShare = 0.55f;
constexpr Vec3 kAfternoonAngles{48, -35, 0};
/// Lamps whose light begins further away than this, in metres, are not worth their cost.
constexpr float kLampSight = 60;
/// Shaders lose precision as their clock grows.
constexpr double kShaderClockPeriod = 4000;

bool serves(const Light& light, const View& view) {
    return view.layers & layerBit(light.object()->layer());
}

/// The newest on the lowest layer, so that a preview's light does not outshine the world's.
const Light* findSun(const View& view) {
    const Light* sun = nullptr;
    for (const Light* light : Light::running())
        if (light->kind == LightType::Directional && serves(*light, view) &&
            (!sun || light->object()->layer() <= sun->object()->layer()))
            sun = light;
    return sun;
}

Vec4 coneOf(const Light& lamp) {
    if (lamp.kind != LightType::Spot) return {0, 0, 0, 1};
    const float outer = std::cos(lamp.spotAngle * kDegToRad / 2);
    const float inner = std::cos(lamp.spotAngle * kDegToRad / 3);
    return Vec4(lamp.object()->forward(), -outer) / std::max(inner - outer, 1e-4f);
}

}  // namespace

Lighting::Lighting(const Camera& camera, View& view) {
    const Environment air = camera.studio ? Environment{.fog = false} : Environment::current();
    uniforms.viewProjection = view.viewProjection;
    uniforms.eye = Vec4(view.eye, std::fmod(Time::preciseNow(), kShaderClockPeriod));
    uniforms.viewForward = Vec4(view.forward, 0);
    uniforms.clipPlanes = Vec4(camera.nearClip, camera.farClip, 0, 0);
    uniforms.skyAmbient = air.skyAmbient.rgba();
    uniforms.groundAmbient = air.groundAmbient.rgba();
    uniforms.fogColor = air.fogColor.rgba();
    if (air.fog) uniforms.fogRamp = Vec4(1, -air.fogStart, 0, 0) / std::max(air.fogEnd - air.fogStart, 0.01f);
    addSun(view, !camera.studio);
    addLamps(view);
}

void Lighting::addSun(View& view, bool shadowsAllowed) {
    const Light afternoon;
    const Light* found = findSun(view);
    const Light& sun = found ? *found : afternoon;
    const Vec3 toSun = (found ? sun.object()->rotation() : euler(kAfternoonAngles)) * kBack;
    uniforms.toSun = Vec4(toSun, 0);
    // Squared, the sun's warmth is enough to offset the blue of the sky's light.
    uniforms.sunColor = (sun.color * sun.color * (sun.intensity * kSunShare)).rgba();

    const QualityLevel& quality = Quality::current();
    if (!shadowsAllowed || quality.shadowMapSize == 0 || sun.shadowStrength <= 0) return;
    view.aimShadows(toSun, quality);
    uniforms.worldToShadow = poseMatrix(Vec3(0.5f), kNoRotation, Vec3(0.5f)) * view.shadowProjection;
    uniforms.shadowParams = {1 / static_cast<float>(quality.shadowMapSize), view.shadowTexel, sun.shadowStrength, 0};
}

void Lighting::addLamps(const View& view) {
    const auto gap = [&](const Light* lamp) { return distance(lamp->object()->position(), view.eye) - lamp->range; };
    std::vector<const Light*> seen;
    for (const Light* light : Light::running())
        if (light->kind != LightType::Directional && light->intensity > 0 && serves(*light, view) &&
            gap(light) < kLampSight &&
            view.frustum.touches(Bounds::around(light->object()->position(), Vec3(2 * light->range))))
            seen.push_back(light);
    std::ranges::sort(seen, {}, gap);

    lamps = std::min(static_cast<int>(seen.size()), ViewUniforms::kLamps);
    for (int i = 0; i < lamps; ++i) {
        const Light& lamp = *seen[i];
        uniforms.lampPosition[i] = Vec4(lamp.object()->position(), 1 / square(std::max(lamp.range, 0.01f)));
        uniforms.lampColor[i] = (lamp.color * lamp.intensity).rgba();
        uniforms.lampCone[i] = coneOf(lamp);
    }
}

}  // namespace skerry::engine
