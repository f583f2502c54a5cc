#pragma once

#include <array>

#include "engine/base/enum.h"
#include "engine/math/math.h"

namespace skerry::engine {

/// The bones that clips move. Each comes after its parent.
SKERRY_ENUM(HumanBone, Hips, Spine, UpperChest, Shoulders, Neck, Head, Jaw, LeftArm, LeftForeArm, LeftHand, RightArm,
            RightForeArm, RightHand, LeftUpLeg, LeftLeg, LeftFoot, RightUpLeg, RightLeg, RightFoot);

inline constexpr int kHumanBoneCount = static_cast<int>(HumanBone::RightFoot) + 1;

/// One value for each bone.
template <class Value>
struct PerBone : std::array<Value, kHumanBoneCount> {
    using std::array<Value, kHumanBoneCount>::operator[];
    Value& operator[](HumanBone bone) { return (*this)[static_cast<int>(bone)]; }
    const Value& operator[](HumanBone bone) const { return (*this)[static_cast<int>(bone)]; }
};

/// The hips are their own parent.
HumanBone parentOf(HumanBone bone);
bool isAtOrBelow(HumanBone bone, HumanBone ancestor);

/// Where the joints of one body are at rest (standing, arms hanging), in the model's space.
using Joints = PerBone<Vec3>;

/// How far each bone is turned from rest, about the model's axes as its parent carries them. It says nothing of a rig's
/// own bone axes, so one pose fits every rig.
struct Pose {
    PerBone<Quat> turns{};
    Vec3 hipsOffset;

    /// The bone's turn together with all its ancestors'.
    Quat totalTurn(HumanBone bone) const;
    Vec3 jointPosition(HumanBone bone, const Joints& rest) const;

    /// Bends the arm or leg that ends in `tip` so that it reaches `goal`, or points at it if that is too far. The elbow
    /// or knee goes towards `bend`, and the tip gets `tipTurn` as its total turn.
    void reach(HumanBone tip, Vec3 goal, Vec3 bend, Quat tipTurn, const Joints& rest);
};

Pose blend(const Pose& from, const Pose& to, float t);

}  // namespace skerry::engine
