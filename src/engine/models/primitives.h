#pragma once

#include <span>

#include "engine/models/surface.h"

/// The shapes that models are made of. Round ones have y as their axis.
namespace skerry::engine::primitives {

/// Points round the y axis whose flats touch the radii; `squareness` from 0 to 1 pushes them out toward a rectangle.
Surface::Ring ring(Vec2 radii, int sides, float squareness = 0);

/// A centred box with its edges cut off by `bevel`, and its top scaled by `taper` and shifted by `lean`.
Surface box(Vec3 size, float bevel, Vec2 taper, Vec2 lean);
/// Turns a profile of (radius, height) points.
Surface lathe(std::span<const Vec2> profile, int sides);
Surface cylinder(float radius, float length, int sides, float bevel, Vec2 taper);
Surface ball(Vec3 radii, int sides);
/// An icosahedron whose faces are quartered `detail` times.
Surface blob(Vec3 radii, int detail);
Surface torus(float radius, float thickness, int sides);
/// Gives an outline of (x, z) points a thickness.
Surface extrusion(std::span<const Vec2> outline, float thickness, float bevel);
/// Carries a section along a path, scaling it to `endScale` on the way.
Surface sweep(const Surface::Ring& section, std::span<const Vec3> path, float endScale);
/// A fan of triangles that is seen from both sides.
Surface sheet(std::span<const Vec3> points);
/// A wall that stands on the origin. A hole is (x of its centre, y of its sill, width, height); frames are part 1.
Surface wall(Vec3 size, std::span<const Vec4> holes, bool framed);
/// Steps that stand on the origin and climb toward +z.
Surface stairs(Vec3 size);
/// The slope over which those steps are walked.
Surface ramp(Vec3 size);

}  // namespace skerry::engine::primitives
