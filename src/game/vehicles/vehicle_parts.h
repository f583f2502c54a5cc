#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "game/core/interaction/interactionable.h"
#include "game/prelude.h"

namespace skerry::engine {
class Material;
class Mesh;
class WheelCollider;
}  // namespace skerry::engine

namespace skerry::game {

class Vehicle;

/// What the name of each seat's door starts with.
inline constexpr std::array<std::string_view, 4> kSeatDoors{"door_lf", "door_rf", "door_lr", "door_rr"};

SKERRY_ENUM(VehicleComponentType, Unkown, FrontBumper, RearBumper, Door, Boot, Bonnet);
SKERRY_ENUM(VehicleComponentSide, Unkown, Left, Right);
SKERRY_ENUM(VehicleComponentState, Unkown, Ok, Dam);

/// A door, lid or bumper, which a model may hold both intact and damaged.
struct VehicleComponent {
    Ref<Vehicle> owner;
    std::string name;  ///< Its nodes' name without "_ok" or "_dam".
    VehicleComponentType type = VehicleComponentType::Unkown;
    Ref<Object> ok;
    Ref<Object> dam;
    VehicleComponentSide side = VehicleComponentSide::Unkown;

    void SetState(bool damaged) const;
};

enum class WheelAlignment {
    None = 0,
    Front = 1,
    Mid = 2,
    Rear = 4,
    Left = 8,
    Right = 16,

    FrontMidRearMask = Front | Mid | Rear,
    LeftRightMask = Left | Right,
    LeftFront = Left | Front,
    RightFront = Right | Front,
    LeftMid = Left | Mid,
    RightMid = Right | Mid,
    LeftRear = Left | Rear,
    RightRear = Right | Rear,
    MidFront = Mid | Front,
    MidRear = Mid | Rear,
};

struct VehicleWheel {
    WheelAlignment alignment = WheelAlignment::None;
    Ref<Object> renderWheel;  ///< A child of the collider's object, or none.
    Ref<WheelCollider> collider;

    bool IsFront() const { return is(WheelAlignment::Front); }
    bool IsMid() const { return is(WheelAlignment::Mid); }
    bool IsRear() const { return is(WheelAlignment::Rear); }
    bool IsLeftHand() const { return is(WheelAlignment::Left); }
    bool IsRightHand() const { return is(WheelAlignment::Right); }

private:
    bool is(WheelAlignment flag) const { return (static_cast<int>(alignment) & static_cast<int>(flag)) != 0; }
};

/// Makes a door the way in.
class VehicleComponentInteraction : public Component, public Interactionable {
public:
    std::shared_ptr<VehicleComponent> vehComponent;
    int seat = 0;

    /// A remote player has driven the vehicle within the last moments.
    bool isEnterBlockedByOtherNetPlayer() const;

    Ref<Object> GetTarget() override { return vehComponent->ok; }
    Vec3 GetInteractionablePosition() override;
    std::string GetHint() override { return "enter the vehicle"; }
    InteractionIconType GetInteractionIcoType() override { return InteractionIconType::Door; }
    void OnLocalPlayerInteraction() override;
    bool GetState() override;

    void onStart() override;
    void onDestroy() override;

private:
    bool admitsAnyone() const;
};

/// A part on a hinge, which can be torn off once the vehicle has settled.
class VehicleBreakableJoint : public Component {
public:
    Ref<Object> originalParent;

    void EnableBreaking();

    void onStart() override;
    void onJointBreak(float force) override;
};

/// Marks a vehicle as a tank.
class TankDef : public Component {
public:
    static constexpr std::string_view kLeftTrack = "left_chain";
    static constexpr std::string_view kRightTrack = "right_chai";

    std::shared_ptr<Material> mat_working;
    std::shared_ptr<Material> mat_damaged;

    void onStart() override;
    static void describe(Fields<TankDef>& fields);
};

}  // namespace skerry::game
