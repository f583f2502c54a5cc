#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/maps/height_field.h"
#include "engine/models/noise.h"

namespace skerry::engine {

class Ground;

/// Where and how one thing stands, in the space of the ground.
struct Spot {
    Vec3 position;
    Quat rotation;
    Vec3 scale = kOne;
};

/// The spots that the options of a placement line describe: points, rows, grids, rings, paths and scatters.
class SpotLayout {
public:
    /// Reads the rest of the line. Its points are relative to `origin`. Without a ground, things stand at its level.
    SpotLayout(LineReader& in, const ScriptLine& line, const Spot& origin, const Ground* ground);

    std::vector<Spot> spots();
    /// Options that are meant for the model: " paint wood red".
    const std::string& modelOptions() const { return paints; }

private:
    /// A spot relative to the origin. Its height is not-a-number until it has been stood on the ground.
    struct Mark {
        Vec3 position;
        float yaw = 0;
        float pitch = 0;
        float stretch = 1;
    };

    struct Scatter {
        int count = 0;
        float apart = 2;      ///< From each other.
        float clearance = 1;  ///< From solid things and roads.
        GroundFilter filter{.flatter = 32};
        std::vector<std::string> paints;  ///< Empty for any but a road.
    };

    void readOption(LineReader& in);
    bool readScatterOption(LineReader& in);
    void readAlong(LineReader& in);
    void readRepeat(LineReader& in);
    void readAround(LineReader& in);
    void readMirror(LineReader& in);
    void multiply(int count, auto change);

    void scatterMarks();
    bool isFree(Vec2 point) const;
    Vec3 onGround(Vec3 point) const;

    Spot origin;
    const Ground* ground;
    noise::Sequence random;

    std::vector<Mark> marks;
    Scatter scatter;
    std::optional<Quat> rotation;
    Vec3 scale = kOne;
    Vec2 sizeRange{1};
    float lift = 0;
    bool spins = false;
    bool tumbles = false;
    std::string paints;
};

}  // namespace skerry::engine
