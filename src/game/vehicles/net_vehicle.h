#pragma once

#include "game/prelude.h"

namespace skerry::game {

class Vehicle;

/// Eases a vehicle toward the pose that its remote driver reports, and holds it there after he has left.
class NetVehicle : public Component {
public:
    Vec3 tgPos;
    Quat tgRot;
    Ref<Vehicle> veh;
    float timeSinceHasNoDriver = 0;  ///< The remote driver keeps it at 0.

    /// False only while the local player drives.
    bool holdsVehicle() const;

    void onPhysicsStep() override;
};

}  // namespace skerry::game
