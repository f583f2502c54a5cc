/*
 * Keeps the list of enabled cameras and does the geometry between world, viewport and screen.
 * Points are turned into the camera's own axes, where z is the depth, and then measured against
 * half the view's span at that depth; the inverse functions take the same steps backward.
 * `capture` draws one camera into a temporary texture and reads it back.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/text.h"
#include "engine/platform/application.h"
#include "engine/render/gl/context.h"

namespace skerry::engine {
namespace {

// Bare pointers in the order of enabling; `onDisable` must take a camera out before it is
// destroyed.
std::vector<Camera*> cameras;

LayerMask readLayers(const Node& names) {
    LayerMask mask = 0;
    for (const Node& name : names.items()) {
        const auto layer = Layers::find(name.text());
        if (!layer) name.fail(format("unknown layer '{}'", name.text()));
        mask |= layerBit(*layer);
    }
    return mask;
}

}  // namespace

Ref<Camera> Camera::main() {
    for (Camera* camera : cameras)
        if (camera->object()->tag == "MainCamera") return camera;
    return nullptr;
}

const std::vector<Camera*>& Camera::running() {
    return cameras;
}

Rect Camera::pixelRect() const {
    const Vec2 size = target ? target->size() : Screen::size;
    // The viewport is a share of the target: {0.5, 0, 0.5, 1} on 800 by 600 gives {400, 0, 400,
    // 600}.
    return {viewport.x * size.x, viewport.y * size.y, viewport.width * size.x, viewport.height * size.y};
}

float Camera::aspect() const {
    const Rect rect = pixelRect();
    return rect.height > 0 ? rect.width / rect.height : 1;
}

Mat4 Camera::viewMatrix() const {
    // The inverse of the object's pose: points are first moved by the negative position, then
    // turned back. The conjugate is the inverse only for a unit quaternion. The object's scale
    // plays no part.
    return glm::translate(mat4_cast(conjugate(object()->rotation())), -object()->position());
}

Mat4 Camera::projectionMatrix(float aspect) const {
    // Left-handed, with depth mapped to -1 to 1 as OpenGL expects by default.
    if (!orthographic) return glm::perspectiveLH_NO(fieldOfView * kDegToRad, aspect, nearClip, farClip);
    const Vec2 half(orthographicSize * aspect, orthographicSize);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec2 Camera::halfSpan(float depth) const {
    // At 60 degrees and depth 10 the half height is 10 * tan(30°), about 5.77. An orthographic
    // view has the same span at every depth.
    const float height = orthographic ? orthographicSize : depth * std::tan(fieldOfView * kDegToRad / 2);
    return {height * aspect(), height};
}

Vec3 Camera::worldToViewport(Vec3 point) const {
    const Vec3 local = object()->toLocalDirection(point - object()->position());
    const Vec2 half = halfSpan(local.z);
    // In perspective the span is zero at depth 0, where the division would fail, so (0, 0) stands
    // in. Behind the camera the span is negative and x and y come out mirrored; callers have to
    // look at z first.
    return {half.y == 0 ? Vec2() : Vec2(local) / half / 2.f + 0.5f, local.z};
}

Vec3 Camera::worldToScreen(Vec3 point) const {
    const Vec3 inView = worldToViewport(point);
    const Rect rect = pixelRect();
    return {rect.min() + Vec2(inView) * rect.size(), inView.z};
}

Vec3 Camera::viewportToWorld(Vec3 point) const {
    const Vec3 local((Vec2(point) * 2.f - 1.f) * halfSpan(point.z), point.z);
    return object()->position() + object()->toWorldDirection(local);
}

Ray Camera::viewportRay(Vec2 point) const {
    // Orthographic rays all run parallel to the view; perspective ones fan out through the point's
    // place at depth 1.
    const Vec3 local = orthographic ? kForward : normalized(Vec3((point * 2.f - 1.f) * halfSpan(1), 1));
    return {viewportToWorld({point, nearClip}), object()->toWorldDirection(local)};
}

Bitmap Camera::capture(Int2 size, int samples) const {
    Context& context = Context::require();
    const auto picture = Texture::renderTarget(size, samples);
    context.pipeline().drawCamera(*this, *picture, Rect{0, 0, 1, 1});
    return GpuTexture::framebufferOf(*picture).read();
}

void Camera::describe(Fields<Camera>& fields) {
    // `layers` replaces the mask while `hide` only clears bits in it, so a `hide` applied before
    // `layers` has no effect.
    fields.add("fieldOfView", &Camera::fieldOfView)
        .add("nearClip", &Camera::nearClip)
        .add("farClip", &Camera::farClip)
        .add("orthographic", &Camera::orthographic)
        .add("orthographicSize", &Camera::orthographicSize)
        .add("clear", &Camera::clear)
        .add("background", &Camera::background)
        .add("order", &Camera::order)
        .add("frustumCulling", &Camera::frustumCulling)
        .add("studio", &Camera::studio)
        .keep(&Camera::layers)
        .keep(&Camera::target)
        .custom("layers", [](Camera& camera, const Node& names) { camera.layers = readLayers(names); })
        .custom("hide", [](Camera& camera, const Node& names) { camera.layers &= ~readLayers(names); })
        .custom("targetSize", [](Camera& camera, const Node& size) {
            camera.target = Texture::renderTarget(Int2(size.as<Vec2>()));
            camera.studio = true;
        });
}

void Camera::onEnable() {
    cameras.push_back(this);
}

void Camera::onDisable() {
    std::erase(cameras, this);
}

}  // namespace skerry::engine
