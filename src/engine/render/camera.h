#pragma once

#include <memory>
#include <vector>

#include "engine/base/enum.h"
#include "engine/render/texture.h"
#include "engine/scene/layers.h"
#include "engine/scene/object.h"

namespace skerry::engine {

/// What is behind the things that a camera draws. `Depth` keeps the picture of the cameras before it.
SKERRY_ENUM(CameraClear, Sky, Color, Depth);

/// Draws the world along its object's +z, in every drawn frame while it is enabled.
class Camera : public Component {
public:
    float fieldOfView = 60;  ///< Vertical, in degrees.
    float nearClip = 0.3f;
    float farClip = 1000;
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the view's height, in metres.
    LayerMask layers = kAllLayers;
    CameraClear clear = CameraClear::Sky;
    Color background = Color::hex(0xCFE9F7);
    float order = 0;                  ///< Lower is drawn first.
    Rect viewport{0, 0, 1, 1};        ///< The share of the screen or target that it fills.
    std::shared_ptr<Texture> target;  ///< A `Texture::renderTarget`; null for the screen.
    bool frustumCulling = true;
    bool studio = false;  ///< For previews: no fog, and daylight whatever the world's ambient light is.

    /// The running camera on an object tagged "MainCamera", or empty.
    static Ref<Camera> main();
    static const std::vector<Camera*>& running();

    float aspect() const;
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix(float aspect) const;

    /// Viewport points run from (0, 0) at the bottom left to (1, 1), screen points in pixels; z is the depth in metres,
    /// negative behind the camera. Rays start on the near plane.
    Vec3 worldToViewport(Vec3 point) const;
    Vec3 worldToScreen(Vec3 point) const;
    Vec3 viewportToWorld(Vec3 point) const;
    Ray viewportRay(Vec2 point = {0.5f, 0.5f}) const;

    /// Draws the view now, without the interface, and reads it back. Works while disabled too.
    /// Throws `GraphicsError` when there is no graphics driver.
    Bitmap capture(Int2 size, int samples = 1) const;

    static void describe(Fields<Camera>& fields);
    void onEnable() override;
    void onDisable() override;

private:
    Rect pixelRect() const;
    /// Half the view's width and height at that depth, in metres.
    Vec2 halfSpan(float depth) const;
};

}  // namespace skerry::engine
