#pragma once

#include <vector>

#include "engine/models/script_line.h"

namespace skerry::engine {

/// A piece of a map seen from above: an ellipse, a rectangle or a strip along a path. Points are (x, z).
struct Region {
    enum class Kind { Ellipse, Rectangle, Path };

    /// Where a path passes a point most closely.
    struct Approach {
        float distance = kInfinity;
        float height = 0;
    };

    Kind kind = Kind::Ellipse;
    Vec2 center;
    Vec2 halfSize;
    Vec2 xAxis{1, 0};
    std::vector<Vec3> path;  ///< A height that was not written is not-a-number.
    float ragged = 0;        ///< How far the border wanders, in metres.
    bool inverted = false;

    /// Reads `X,Z RADII`, `rect X,Z SIZE` or `path WIDTH POINTS`, then any of `rot`, `ragged` and `outside`.
    static Region read(LineReader& in);
    /// The same for what follows the word `path`.
    static Region readPath(LineReader& in);
    static bool isNext(LineReader in);

    /// Metres from the border, negative inside. Off an ellipse's axes it is an estimate.
    float distanceTo(Vec2 point) const;
    /// A quick test: false means that the point is more than `margin` outside.
    bool mayReach(Vec2 point, float margin) const;
    /// Half the size of a box about `center` that holds the region.
    Vec2 reach() const;
    /// From the border to the middle, by the shortest way.
    float depth() const { return std::min(halfSize.x, halfSize.y); }

    Approach approach(Vec2 point) const;
    /// Rounds the path's corners.
    void curve();

private:
    void readOptions(LineReader& in);

    Vec2 pathReach;
};

inline Vec2 planOf(Vec3 point) {
    return {point.x, point.z};
}

/// Reads points written as `X,Z` or `X,Y,Z`; the former get a height of not-a-number.
std::vector<Vec3> readMapPoints(LineReader& in, size_t least);

}  // namespace skerry::engine
