#pragma once

#include "game/prelude.h"

namespace skerry::game {

/// A pose relative to a parent, in the form that tables of poses are written in.
struct LocalPose {
    Vec3 position = kZero;
    Vec3 angles = kZero;
    Vec3 scale = kOne;

    void applyTo(Object& object) const {
        object.setLocalPose(position, euler(angles));
        object.setLocalScale(scale);
    }
};

}  // namespace skerry::game
