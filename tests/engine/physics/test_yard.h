#pragma once

#include "engine/physics/physics.h"
#include "support/test_world.h"

namespace skerry::engine {

/// A world with a level floor at height 0.
class TestYard : public TestWorld {
public:
    Ref<Object> floor = block({0, -0.5f, 0}, {400, 1, 400});

    Ref<Object> block(Vec3 center, Vec3 size, Object* parent = nullptr) {
        const auto object = Object::create("Block", parent);
        object->setPosition(center);
        object->add<BoxCollider>()->setSize(size);
        return object;
    }

    /// A slope, 20 m long and wide, that rises along +z from `foot`.
    Ref<Object> ramp(Vec3 foot, float degrees, Object* parent = nullptr) {
        const Quat tilt = euler(-degrees, 0, 0);
        const auto object = block(foot + tilt * Vec3(0, -0.5f, 10), {20, 1, 20}, parent);
        object->setRotation(tilt);
        return object;
    }
};

/// Rolling ground, 64 m square, with its middle at the origin.
inline Ref<Object> addHills(float height, Object* parent = nullptr) {
    HeightGrid grid{.samples = {33, 33}, .spacing = {2, 2}};
    for (int z = 0; z < grid.samples.y; ++z) {
        for (int x = 0; x < grid.samples.x; ++x) {
            grid.heights.push_back(height +
                                   std::sin(static_cast<float>(x) * 0.7f) * std::cos(static_cast<float>(z) * 0.5f));
        }
    }
    const auto hills = Object::create("Hills", parent);
    hills->add<TerrainCollider>()->setHeights(grid, {-32, 0, -32});
    return hills;
}

}  // namespace skerry::engine
