#pragma once

#include <memory>
#include <vector>

#include "engine/base/enum.h"
#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace skerry::engine {

class Material;

SKERRY_ENUM(LightType, Directional, Point, Spot);

/// Shines along its object's +z, for the cameras that see its object's layer. A view has one sun (an afternoon's, if
/// there is no directional light) and the four lamps nearest to it. Lamps cost every pixel: keep them for the night.
class Light : public Component {
public:
    LightType kind = LightType::Directional;
    Color color = Color::hex(0xFFF1D0);
    float intensity = 1;
    float range = 10;          ///< Of a lamp, in metres.
    float spotAngle = 45;      ///< The cone's whole width, in degrees.
    float shadowStrength = 1;  ///< Of the sun; 0 for no shadows.

    static const std::vector<Light*>& running();

    static void describe(Fields<Light>& fields);
    void onEnable() override;
    void onDisable() override;
};

/// The air, the sky and the light that comes from it.
struct Environment {
    bool fog = true;  ///< Linear in depth, between the two distances.
    float fogStart = 100;
    float fogEnd = 315;
    Color fogColor = Color::hex(0xCFE9F7);  ///< Also the sky's colour at the horizon.
    Color skyAmbient{0.56f, 0.63f, 0.76f};
    Color groundAmbient{0.56f, 0.52f, 0.48f};
    std::shared_ptr<Material> sky;  ///< Never null in `current()`. Its "_BottomColor" is the fog colour that suits it.

    static Environment& current();
};

/// Gives a scene its own sky and ambient light while it is enabled. The fog takes the sky's "_BottomColor".
class Atmosphere : public Component {
public:
    std::shared_ptr<Material> sky;  ///< Null for the usual one.
    Color skyAmbient = Environment{}.skyAmbient;
    Color groundAmbient = Environment{}.groundAmbient;

    static void describe(Fields<Atmosphere>& fields);
    void onEnable() override;
    void onDisable() override;

private:
    static void applyNewest();
};

}  // namespace skerry::engine
