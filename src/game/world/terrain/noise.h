#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/prelude.h"
#include "game/world/terrain/seeded_random.h"

// The nodes of the graphs that shape an island. Where a field is a float and the arithmetic double, that is on purpose:
// every machine must round alike.

namespace skerry::game {

class Vector3DList {
public:
    std::vector<Vec3> l;

    void Add(Vec3 v) { l.push_back(v); }
    int Count() const { return static_cast<int>(l.size()); }
    float DistanceIXZ(int i, float x, float z) const;
    /// The largest float for an empty list.
    float MinDistanceXZ(float x, float z) const;
};

/// A value for each point of space, mostly within -1..1.
class INoise {
public:
    using Input = std::shared_ptr<const INoise>;

    virtual ~INoise() = default;
    virtual double Noise(double /*x*/, double /*y*/, double /*z*/) const { return 0; }
    virtual bool IsInsideRiverRange(double /*x*/, double /*y*/, double /*z*/) const { return false; }

    /// From -1..1 to 0..1, and back.
    static double b2p(double d) { return 0.5 * d + 0.5; }
    static double p2b(double d) { return 2 * d - 1; }
};

class PerlinNoise : public INoise {
public:
    static constexpr int GradientSizeTable = 256;

    explicit PerlinNoise(int seed);
    double Noise(double x, double y, double z) const override;

private:
    double Lattice(int ix, int iy, int iz, double fx, double fy, double fz) const;

    SeededRandom _random;  ///< Draws the gradients.
    std::array<glm::dvec3, GradientSizeTable> _gradients;
};

class ScaledNoise : public INoise {
public:
    ScaledNoise(Input n, float inputScale, float outputScale)
        : n(std::move(n)), inputScale(inputScale), outputScale(outputScale) {}
    double Noise(double x, double y, double z) const override;

private:
    Input n;
    float inputScale;
    float outputScale;
};

class AddConstantToNoise : public INoise {
public:
    AddConstantToNoise(Input n, float delta) : n(std::move(n)), delta(delta) {}
    double Noise(double x, double y, double z) const override { return n->Noise(x, y, z) + delta; }

private:
    Input n;
    float delta;
};

class ScaleAndClamp : public INoise {
public:
    ScaleAndClamp(Input n, float scale) : n(std::move(n)), scale(scale) {}
    double Noise(double x, double y, double z) const override;

private:
    Input n;
    float scale;
};

/// Plains where `mod` is near zero and steep hills and hollows beyond, roughened by `use`.
class Modulator1 : public INoise {
public:
    Modulator1(Input mod, Input use) : mod(std::move(mod)), use(std::move(use)) {}
    double Noise(double x, double y, double z) const override;

private:
    Input mod;
    Input use;
};

/// Sinks its input to the sea floor between two distances from the origin; x counts `x2zratio` times in the square.
class IslandElipse : public INoise {
public:
    IslandElipse(Input n, float inner, float outer, float x2zratio)
        : n(std::move(n)), innerRadius(inner), outerRadius(outer), x2zratio(x2zratio) {}
    double Noise(double x, double y, double z) const override;

private:
    Input n;
    float innerRadius;
    float outerRadius;
    float x2zratio;
};

class IslandCircular : public IslandElipse {
public:
    IslandCircular(Input n, float inner, float outer) : IslandElipse(std::move(n), inner, outer, 1) {}
};

/// The same about the nearest of several centres.
class IslandMultiSphere : public INoise {
public:
    float heightDelta = 0;

    IslandMultiSphere(Input n, float inner, float outer, Vector3DList centers)
        : n(std::move(n)), innerRadius(inner), outerRadius(outer), centersList(std::move(centers)) {}
    double Noise(double x, double y, double z) const override;

private:
    Input n;
    float innerRadius;
    float outerRadius;
    Vector3DList centersList;
};

/// Three terraces.
class TestNoise1 : public INoise {
public:
    explicit TestNoise1(Input n) : n(std::move(n)) {}
    double Noise(double x, double y, double z) const override;

private:
    Input n;
};

/// Cuts a straight, endless valley.
class TestRiverPostProcess : public INoise {
public:
    double riverStartX = 0;
    double riverStartY = -1000;
    double riverEndX = 0;
    double riverEndY = 1000;
    double riverInnerRadius = 10;
    double riverOuterRadius = 125;

    explicit TestRiverPostProcess(Input n) : n(std::move(n)) {}
    double Noise(double x, double y, double z) const override;
    bool IsInsideRiverRange(double x, double y, double z) const override;

private:
    double distanceFromRiver(double x, double z) const;

    Input n;
};

/// `val` before `s`, falling to 0 at `e`.
struct TerrainCreator {
    static float RampLerp_Linear(float val, float at, float s, float e) {
        if (at > e) return 0;
        return at < s ? val : val * (e - at) / (e - s);
    }
    static float RampLerp_Squared(float val, float at, float s, float e) {
        if (at > e) return 0;
        return at < s ? val : val * square((e - at) / (e - s));
    }
};

}  // namespace skerry::game
