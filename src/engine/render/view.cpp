/*
 * Takes from a camera what a frame needs to cull, choose detail and aim shadows. The constructor
 * copies the camera's state, so later changes to the camera do not reach the view. `aimShadows`
 * builds on the eye and direction copied there and fills in a second projection and frustum for
 * the sun.
 */
#include "engine/render/view.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/quality.h"

namespace skerry::engine {
namespace {

/// That of a 60 degree lens.
constexpr float kUsualZoom = 0.866f;
/// How far towards and away from the sun a shadow reaches, in metres.
constexpr float kShadowDepth = 120;

}  // namespace

Frustum::Frustum(const Mat4& viewProjection) {
    // glm stores columns, so the matrix is transposed to get at its rows. A point is inside when
    // -w <= x <= w, and likewise for y and z; row 3 plus row 0 is the left half of that test. The
    // planes are not normalised, which is enough where only the sign counts.
    const Mat4 rows = transpose(viewProjection);
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::touches(const Bounds& box, bool ignoreFarPlane) const {
    const Vec3 center = box.center();
    const Vec3 extents = box.extents();
    return std::none_of(planes.begin(), planes.end() - (ignoreFarPlane ? 1 : 0), [&](const Vec4& plane) {
        const Vec3 normal(plane);
        // Measures the box's corner that lies furthest along the plane's normal. If even that one
        // is behind, the whole box is outside.
        return dot(normal, center) + dot(abs(normal), extents) + plane.w < 0;
    });
}

View::View(const Camera& camera, Int2 pixels)
    : pixels(pixels),
      eye(camera.object()->position()),
      right(camera.object()->right()),
      up(camera.object()->up()),
      forward(camera.object()->forward()),
      layers(camera.layers),
      culls(camera.frustumCulling),
      orthographic(camera.orthographic) {
    const Mat4 projection = camera.projectionMatrix(static_cast<float>(pixels.x) / static_cast<float>(pixels.y));
    viewProjection = projection * camera.viewMatrix();
    frustum = Frustum(viewProjection);
    zoom = projection[1][1] / 2;
    // A 30 degree lens has a zoom of 1.866, so distances count as 0.46 of themselves and far
    // things keep their detail. A wider lens is held at 1, and 0 makes every distance count as
    // none.
    detailScale = orthographic ? 0 : std::min(kUsualZoom / zoom, 1.f) / Quality::current().detailBias;
}

void View::aimShadows(Vec3 toSun, const QualityLevel& quality) {
    const float radius = quality.shadowRange * 0.62f;
    shadowTexel = 2 * radius / static_cast<float>(quality.shadowMapSize);

    // Moving the map by whole texels only keeps the shadows' edges from crawling.
    const Mat4 toSunSpace = mat4_cast(conjugate(lookRotation(-toSun)));
    // With a range of 100 the radius is 62 and the middle lies 57 metres ahead, so the map reaches
    // from about 5 metres behind the eye to 119 in front.
    const Vec3 ahead = transformPoint(toSunSpace, eye + forward * (quality.shadowRange - radius) * 1.5f);
    const Vec3 middle = floor(ahead / shadowTexel) * shadowTexel;
    shadowProjection = glm::orthoLH_NO(middle.x - radius, middle.x + radius, middle.y - radius, middle.y + radius,
                                       middle.z - kShadowDepth, middle.z + kShadowDepth) *
                       toSunSpace;
    shadowFrustum = Frustum(shadowProjection);
    hasShadows = true;
}

}  // namespace skerry::engine
