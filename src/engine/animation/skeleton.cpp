/*
 * Works out where joints lie under a pose, bends limbs onto goals and blends poses. Turns are
 * stored relative to the parent, so total turns and joint positions are found by recursing through
 * the parents up to the hips. Reaching works with total turns and makes them relative again when
 * it stores them.
 */
#include "engine/animation/skeleton.h"

namespace skerry::engine {

HumanBone parentOf(HumanBone bone) {
    switch (bone) {
        case HumanBone::Hips:
        case HumanBone::LeftUpLeg:
        case HumanBone::RightUpLeg: return HumanBone::Hips;
        case HumanBone::LeftArm:
        case HumanBone::RightArm: return HumanBone::Shoulders;
        // Takes the enumerator just before, so LeftHand gives LeftForeArm. A bone that begins a
        // new branch needs its own case: without one, LeftArm would hang from Jaw.
        default: return static_cast<HumanBone>(static_cast<int>(bone) - 1);
    }
}

bool isAtOrBelow(HumanBone bone, HumanBone ancestor) {
    return bone == ancestor || (bone != HumanBone::Hips && isAtOrBelow(parentOf(bone), ancestor));
}

Quat Pose::totalTurn(HumanBone bone) const {
    return bone == HumanBone::Hips ? turns[bone] : totalTurn(parentOf(bone)) * turns[bone];
}

Vec3 Pose::jointPosition(HumanBone bone, const Joints& rest) const {
    if (bone == HumanBone::Hips) return rest[bone] + hipsOffset;
    const HumanBone parent = parentOf(bone);
    return jointPosition(parent, rest) + totalTurn(parent) * (rest[bone] - rest[parent]);
}

void Pose::reach(HumanBone tip, Vec3 goal, Vec3 bend, Quat tipTurn, const Joints& rest) {
    const HumanBone lower = parentOf(tip);
    const HumanBone upper = parentOf(lower);
    const Vec3 upperAtRest = rest[lower] - rest[upper];
    const Vec3 lowerAtRest = rest[tip] - rest[lower];
    const float upperLength = length(upperAtRest);
    const float lowerLength = length(lowerAtRest);
    if (upperLength == 0 || lowerLength == 0) return;

    // The two bones and the line to the goal make a triangle.
    const Vec3 toGoal = goal - jointPosition(upper, rest);
    const Vec3 line = normalized(toGoal);
    // With bones of 0.3 each and a goal 0.5 away, along is 0.25 and out about 0.17. The lower
    // limit keeps span above 0, which the next line divides by; at the upper limit the limb is
    // straight.
    const float span =
        std::clamp(length(toGoal), std::abs(upperLength - lowerLength) + 1e-3f, upperLength + lowerLength);
    const float along = (square(upperLength) - square(lowerLength) + square(span)) / (2 * span);
    const float out = std::sqrt(std::max(square(upperLength) - square(along), 0.f));
    const Vec3 middle = line * along + normalized(projectOnPlane(bend, line)) * out;

    // Elbows bend backwards and knees forwards.
    const Vec3 hingeAtRest = cross(kDown, parentOf(upper) == HumanBone::Hips ? kForward : kBack);
    const Vec3 hinge = cross(line, bend);
    const auto turnOnto = [&](Vec3 atRest, Vec3 wanted) {
        // Undoes the rest direction and hinge first, then turns onto the wanted ones.
        return lookRotation(wanted, hinge) * conjugate(lookRotation(atRest, hingeAtRest));
    };
    const Quat upperTurn = turnOnto(upperAtRest, middle);
    const Quat lowerTurn = turnOnto(lowerAtRest, line * span - middle);
    // The upper bone is stored first, but the lower two use the total turns found above, not the
    // pose.
    turns[upper] = conjugate(totalTurn(parentOf(upper))) * upperTurn;
    turns[lower] = conjugate(upperTurn) * lowerTurn;
    turns[tip] = conjugate(lowerTurn) * tipTurn;
}

Pose blend(const Pose& from, const Pose& to, float t) {
    Pose mixed;
    for (int bone = 0; bone < kHumanBoneCount; ++bone) mixed.turns[bone] = lerp(from.turns[bone], to.turns[bone], t);
    mixed.hipsOffset = lerp(from.hipsOffset, to.hipsOffset, t);
    return mixed;
}

}  // namespace skerry::engine
