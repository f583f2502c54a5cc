/*
 * Computes a square image of repeating noise, with a different pattern in each channel. Several
 * lattices of random points, each with its own number of cells, are drawn from one random stream
 * and then sampled at every pixel. Because each lattice wraps round, opposite edges of the image
 * meet without a seam.
 */
#include "engine/render/noise_image.h"

#include <vector>

#include "engine/math/random.h"

namespace skerry::engine {
namespace {

constexpr int kSide = 256;

/// A random point in each square of a grid that repeats. Positions run from 0 to 1.
class Lattice {
public:
    Lattice(int cells, RandomStream& random) : cells(cells) {
        for (int i = 0; i < cells * cells; ++i) points.push_back({random.value(), random.value()});
    }

    /// Smooth hills and hollows about zero.
    float billow(Vec2 position) const {
        const Vec2 grid = position * static_cast<float>(cells);
        const Int2 cell(floor(grid));
        const Vec2 within = grid - Vec2(cell);
        // Eases from 0 to 1 and is level at both ends, so no creases show at the cell borders:
        // 0.25 becomes 0.156 and 0.5 stays 0.5.
        const Vec2 blend = within * within * (3.f - 2.f * within);
        // Here a point serves as a gradient, moved from 0..1 to -1..1. Its contribution is zero at
        // its own corner.
        const auto slope = [&](Int2 corner) { return dot(at(cell + corner) * 2.f - 1.f, within - Vec2(corner)); };
        return lerp(lerp(slope({0, 0}), slope({1, 0}), blend.x), lerp(slope({0, 1}), slope({1, 1}), blend.x), blend.y);
    }

    /// How much nearer the nearest point is than the next.
    float wallDistance(Vec2 position) const {
        const Vec2 grid = position * static_cast<float>(cells);
        const Int2 cell(floor(grid));
        float nearest = kInfinity;
        float next = kInfinity;
        for (int i = 0; i < 9; ++i) {
            const Int2 neighbour = cell + Int2(i % 3 - 1, i / 3 - 1);
            const float gap = distance(grid, Vec2(neighbour) + at(neighbour));
            // `next` must be updated before `nearest`. With 0.3 and 0.5 so far, a gap of 0.2 moves
            // 0.3 into `next` and then becomes `nearest`.
            next = std::min(next, std::max(nearest, gap));
            nearest = std::min(nearest, gap);
        }
        return next - nearest;
    }

private:
    // Adding `cells` first keeps the remainder from being negative, so cell -1 reads the last one.
    // This covers one repeat below zero, enough for the neighbours and the small ripple offset.
    Vec2 at(Int2 cell) const { return points[(cell.y + cells) % cells * cells + (cell.x + cells) % cells]; }

    int cells;
    std::vector<Vec2> points;
};

}  // namespace

Bitmap makeNoiseImage() {
    // The fixed seed gives the same image on every run. The lattices draw from it in turn, so
    // reordering or resizing one changes those after it.
    RandomStream random(7);
    const Lattice broad(4, random);
    const Lattice middling(9, random);
    const Lattice fine(23, random);
    const Lattice rippleX(12, random);
    const Lattice rippleZ(13, random);
    const Lattice cells(7, random);

    Bitmap image(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const Vec2 p = Vec2(x, y) / static_cast<float>(kSide);
            const Vec2 ripple(rippleX.billow(p), rippleZ.billow(p));
            const float billows = 0.7f * broad.billow(p) + 0.45f * middling.billow(p) + 0.25f * fine.billow(p);
            image.at(x, y) =
                Color{0.5f + ripple.x, 0.5f + ripple.y, cells.wallDistance(p + ripple * 0.04f), 0.5f + billows};
        }
    }
    return image;
}

}  // namespace skerry::engine
