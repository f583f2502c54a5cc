/*
 * Rotates a point about an axis through the origin by building a frame around the axis, turning
 * inside it and going back. `RotatePointAroundVector` takes the frame's first side from
 * `getPerpendicular`, which rests on `getProjected`, and chains its matrices with
 * `MatrixMultiply`. The axis must have unit length, or the frame's transpose no longer undoes the
 * frame.
 */
#include <cmath>

#include "game/meshgen/procedural_generator_library.h"

namespace skerry::game {

Vec3 ProceduralGeneratorLibrary::getProjected(Vec3 it, Vec3 normal) {
    // A true projection only for a normal of unit length: the normal's length is divided out twice.
    const float squared = dot(normal, normal);
    // For a zero normal the products below stay zero, so `it` comes back unchanged.
    const float inverse = squared == 0 ? 1e20f : 1 / squared;
    return it - (normal * inverse) * (dot(it, normal) * inverse);
}

Vec3 ProceduralGeneratorLibrary::getPerpendicular(Vec3 a) {
    // The axis that `a` leans on least leaves the longest remainder to normalise: for (0.6, 0,
    // 0.8) that is y, giving (0, 1, 0).
    int leastAxis = 0;
    float least = 1;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(a[axis]) < least) {
            least = std::abs(a[axis]);
            leastAxis = axis;
        }
    }
    Vec3 unit{0};
    unit[leastAxis] = 1;
    return normalized(getProjected(unit, a));
}

// `o` must be a different matrix from both inputs, since its cells are written while theirs are
// still being read.
void ProceduralGeneratorLibrary::MatrixMultiply(const Matrix3& in1, const Matrix3& in2, Matrix3& o) {
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = 0; j < 3; ++j) o[i][j] = in1[i][0] * in2[0][j] + in1[i][1] * in2[1][j] + in1[i][2] * in2[2][j];
}

Vec3 ProceduralGeneratorLibrary::RotatePointAroundVector(Vec3 dir, Vec3 point, float degrees) {
    const Vec3 right = getPerpendicular(dir);
    const Vec3 up = cross(right, dir);
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));

    const Matrix3 fromFrame{{{right.x, up.x, dir.x}, {right.y, up.y, dir.y}, {right.z, up.z, dir.z}}};
    // With `dir` (0, 0, 1) and 90 degrees, the point (1, 0, 0) ends at (0, 1, 0).
    const Matrix3 turn{{{cosine, sine, 0}, {-sine, cosine, 0}, {0, 0, 1}}};
    const Matrix3 toFrame{{{right.x, right.y, right.z}, {up.x, up.y, up.z}, {dir.x, dir.y, dir.z}}};
    Matrix3 turned{};
    Matrix3 rotation{};
    MatrixMultiply(fromFrame, turn, turned);
    MatrixMultiply(turned, toFrame, rotation);

    auto row = [&](size_t i) { return dot(Vec3{rotation[i][0], rotation[i][1], rotation[i][2]}, point); };
    return {row(0), row(1), row(2)};
}

}  // namespace skerry::game
