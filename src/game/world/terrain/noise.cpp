/*
 * Builds terrain height values from chained noise nodes. PerlinNoise makes the raw field from a
 * seed, and the other nodes sample the inputs they hold and reshape the result, so a call on the
 * last node runs back to the source. Sampling changes no member, so the same coordinates give the
 * same value while the fields stay as they are. Fades to the sea floor are multiplied in the 0..1
 * range, through b2p and p2b, because a factor of 0 there comes back as -1.
 */
#include "game/world/terrain/noise.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/world/terrain/seeded_random.h"

namespace skerry::game {
namespace {

constexpr std::array<std::uint8_t, PerlinNoise::GradientSizeTable> _perm{
    225, 155, 210, 108, 175, 199, 221, 144, 203, 116, 70,  213, 69,  158, 33,  252, 5,   82,  173, 133, 222, 139,
    174, 27,  9,   71,  90,  246, 75,  130, 91,  191, 169, 138, 2,   151, 194, 235, 81,  7,   25,  113, 228, 159,
    205, 253, 134, 142, 248, 65,  224, 217, 22,  121, 229, 63,  89,  103, 96,  104, 156, 17,  201, 129, 36,  8,
    165, 110, 237, 117, 231, 56,  132, 211, 152, 20,  181, 111, 239, 218, 170, 163, 51,  172, 157, 47,  80,  212,
    176, 250, 87,  49,  99,  242, 136, 189, 162, 115, 44,  43,  124, 94,  150, 16,  141, 247, 32,  10,  198, 223,
    255, 72,  53,  131, 84,  57,  220, 197, 58,  50,  208, 11,  241, 28,  3,   192, 62,  202, 18,  215, 153, 24,
    76,  41,  15,  179, 39,  46,  55,  6,   128, 167, 23,  188, 106, 34,  187, 140, 164, 73,  112, 182, 244, 195,
    227, 13,  35,  77,  196, 185, 26,  200, 226, 119, 31,  123, 168, 125, 249, 68,  183, 230, 177, 135, 160, 180,
    12,  1,   243, 148, 102, 166, 38,  238, 251, 37,  240, 126, 64,  74,  161, 40,  184, 149, 171, 178, 101, 66,
    29,  59,  146, 61,  254, 107, 42,  86,  154, 4,   236, 232, 120, 21,  233, 209, 45,  98,  193, 114, 78,  19,
    206, 14,  118, 127, 48,  79,  147, 85,  30,  207, 219, 54,  88,  234, 190, 122, 95,  67,  143, 109, 137, 214,
    145, 93,  92,  100, 245, 0,   216, 186, 60,  83,  105, 97,  204, 52};

// The mask works as a modulo because the table size is a power of two. It also wraps negative
// numbers into range: -1 gives index 255.
int Permutate(int i) {
    return _perm[i & (PerlinNoise::GradientSizeTable - 1)];
}

// Each axis is hashed into the next, so swapping coordinates picks another gradient. The pattern
// repeats every 256 cells along an axis.
int Index(int ix, int iy, int iz) {
    return Permutate(ix + Permutate(iy + Permutate(iz)));
}

// Leaves 0 and 1 in place with zero slope at both, so neighbouring cells join without a crease.
// 0.25 becomes 0.0625 * 2.5 = 0.15625.
double Smooth(double t) {
    return t * t * (3 - 2 * t);
}

double Lerp(double t, double a, double b) {
    return a + t * (b - a);
}

/// The input's value, sunk by how far `distance` lies between the radii.
double fadeToSeaFloor(const INoise& input, double x, double y, double z, double distance, float inner, float outer) {
    // Beyond the outer radius the input is not sampled at all.
    if (distance > outer) return -1;
    const double value = input.Noise(x, y, z);
    if (distance < inner) return value;
    // With radii 50 and 100, distance 75 and value 0.5: b2p gives 0.75, the fade halves it to
    // 0.375, and p2b returns -0.25.
    return INoise::p2b(INoise::b2p(value) * (1 - (distance - inner) / (double{outer} - inner)));
}

}  // namespace

float Vector3DList::DistanceIXZ(int i, float x, float z) const {
    return std::sqrt(square(l[i].x - x) + square(l[i].z - z));
}

float Vector3DList::MinDistanceXZ(float x, float z) const {
    float nearest = std::numeric_limits<float>::max();
    for (int i = 0; i < Count(); ++i) nearest = std::min(nearest, DistanceIXZ(i, x, z));
    return nearest;
}

PerlinNoise::PerlinNoise(int seed) : _random(seed) {
    for (glm::dvec3& gradient : _gradients) {
        // An even draw of z plus an even draw of the angle spreads the unit vectors evenly over
        // the sphere. The order of the two draws is part of what a seed means: swapping them would
        // change every island.
        const double z = 1 - 2 * _random.nextDouble();
        const double radius = std::sqrt(1 - z * z);
        const double angle = 2 * std::numbers::pi * _random.nextDouble();
        gradient = {radius * std::cos(angle), radius * std::sin(angle), z};
    }
}

// The dot product of the corner's gradient and the offset from that corner, hence 0 at the corner
// itself.
double PerlinNoise::Lattice(int ix, int iy, int iz, double fx, double fy, double fz) const {
    const glm::dvec3& gradient = _gradients[Index(ix, iy, iz)];
    return gradient.x * fx + gradient.y * fy + gradient.z * fz;
}

double PerlinNoise::Noise(double x, double y, double z) const {
    // Floor, not a plain cast, keeps the fractions in 0..1 left of the origin: -0.25 lies in cell
    // -1 with fraction 0.75.
    const auto ix = static_cast<int>(std::floor(x));
    const auto iy = static_cast<int>(std::floor(y));
    const auto iz = static_cast<int>(std::floor(z));
    const double fx = x - ix;
    const double fy = y - iy;
    const double fz = z - iz;
    const auto edge = [&](int dy, int dz) {
        return Lerp(Smooth(fx), Lattice(ix, iy + dy, iz + dz, fx, fy - dy, fz - dz),
                    Lattice(ix + 1, iy + dy, iz + dz, fx - 1, fy - dy, fz - dz));
    };
    // Islands are sampled at y = 0, where the upper edges weigh nothing.
    const auto face = [&](int dz) { return fy == 0 ? edge(0, dz) : Lerp(Smooth(fy), edge(0, dz), edge(1, dz)); };
    return Lerp(Smooth(fz), face(0), face(1));
}

double ScaledNoise::Noise(double x, double y, double z) const {
    return n->Noise(x * inputScale, y * inputScale, z * inputScale) * outputScale;
}

double ScaleAndClamp::Noise(double x, double y, double z) const {
    return std::clamp(n->Noise(x, y, z) * scale, -1.0, 1.0);
}

double Modulator1::Noise(double x, double y, double z) const {
    constexpr double kPlains = 0.2F;
    constexpr double kSteepening = 5;
    double relief = mod->Noise(x, y, z);
    // Both bends meet the plain at its edge, so there is no step. A relief of 0.3 becomes 0.2 + 5
    // * 0.1 = 0.7, and the clamp takes over from about 0.36.
    if (relief > kPlains) relief = kPlains + kSteepening * (relief - kPlains);
    if (relief < -kPlains) relief = kSteepening * (relief + kPlains) - kPlains;
    // The roughness is added after the clamp, so the sum can leave -1..1 by a quarter of `use`.
    return 0.25 * use->Noise(x, y, z) + std::clamp(relief, -1.0, 1.0);
}

double IslandElipse::Noise(double x, double y, double z) const {
    return fadeToSeaFloor(*n, x, y, z, std::sqrt(z * z + x2zratio * (x * x)), innerRadius, outerRadius);
}

double IslandMultiSphere::Noise(double x, double y, double z) const {
    const float nearest = centersList.MinDistanceXZ(static_cast<float>(x), static_cast<float>(z));
    // The delta is added after the fade, so it raises or lowers the surrounding sea floor too.
    return fadeToSeaFloor(*n, x, y, z, nearest, innerRadius, outerRadius) + heightDelta;
}

double TestNoise1::Noise(double x, double y, double z) const {
    const double value = n->Noise(x, y, z);
    return value > 0.3 ? 1 : value < -0.3 ? -1 : 0;
}

// Distance to the endless line through both points, by cross product over length. The Y fields
// hold z coordinates, and the two points must differ or the length is 0.
double TestRiverPostProcess::distanceFromRiver(double x, double z) const {
    const double alongX = riverEndX - riverStartX;
    const double alongZ = riverEndY - riverStartY;
    return std::abs(alongX * (z - riverStartY) - alongZ * (x - riverStartX)) /
           std::sqrt(alongX * alongX + alongZ * alongZ);
}

double TestRiverPostProcess::Noise(double x, double y, double z) const {
    const double away = distanceFromRiver(x, z);
    if (away < riverInnerRadius) return -1;
    const double value = n->Noise(x, y, z);
    if (away > riverOuterRadius) return value;
    // Meets -1 at the inner radius and the untouched value at the outer one. With radii 10 and
    // 125, a value of 0 at distance 67.5 becomes 0.5 * 0.5 = 0.25, so -0.5.
    return p2b(b2p(value) * (away - riverInnerRadius) / (riverOuterRadius - riverInnerRadius));
}

bool TestRiverPostProcess::IsInsideRiverRange(double x, double /*y*/, double z) const {
    return distanceFromRiver(x, z) <= riverOuterRadius;
}

}  // namespace skerry::game
