#pragma once

#include <span>
#include <vector>

#include "engine/math/math.h"

namespace skerry::engine {

/// The bare geometry of one shape: shared corners, and convex faces that run clockwise seen from outside.
struct Surface {
    struct Corner {
        Vec3 position;
        int part = 0;  ///< Which of the shape's styles it has: a loft has one for each ring, a wall one for its trim.
    };
    using Face = std::vector<unsigned>;
    using Ring = std::vector<Vec3>;

    std::vector<Corner> corners;
    std::vector<Face> faces;

    /// A closed skin over rings of equally many points, with capped ends. The corners of ring n are part n.
    static Surface overRings(std::span<const Ring> rings, bool capped = true);

    /// Adds a face with corners of its own, wound to look toward `outward`.
    void addFace(const Ring& points, Vec3 outward);
    /// Adds all of `other` as one part.
    void append(const Surface& other, int part);

    /// Moves every corner, turning the faces round if `matrix` mirrors them.
    void transform(const Mat4& matrix);
    /// Moves corners at random by up to `metres` along each axis. Corners that coincide stay together.
    void jitter(float metres, unsigned seed);
    /// Removes the detail that is smaller than `metres`, which may be everything.
    void simplify(float metres);

    /// The face's normal, as long as twice its area.
    Vec3 areaNormal(const Face& face) const;
    /// The lowest and the highest y.
    Vec2 heightRange() const;

private:
    void addCap(unsigned firstCorner, unsigned count, bool reversed);
    void weld();
    void triangulate();
    void turnInsideOut();
    float signedVolume() const;
};

}  // namespace skerry::engine
