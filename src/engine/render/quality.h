#pragma once

#include <span>
#include <string_view>

namespace skerry::engine {

struct QualityLevel {
    std::string_view name;
    int samples;        ///< Of multisampling; 1 for none.
    bool smoothsEdges;  ///< With a filter, in place of multisampling.
    int shadowMapSize;  ///< 0 for no shadows.
    float shadowRange;  ///< How far ahead of the camera they reach, in metres.
    int shadowTaps;     ///< More make softer edges.
    float detailBias;   ///< Multiplies the distances at which things turn simpler.
};

class Quality {
public:
    /// The plainest first.
    static std::span<const QualityLevel> levels();
    static int count() { return static_cast<int>(levels().size()); }
    static int level() { return chosen; }
    /// Clamps.
    static void setLevel(int level);
    static const QualityLevel& current() { return levels()[chosen]; }

private:
    static inline int chosen = 1;
};

}  // namespace skerry::engine
