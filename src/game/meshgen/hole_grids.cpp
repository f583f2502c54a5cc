/*
 * Generates a board of square cells with random holes and, on request, ramps. The HoleGrid
 * constructor first settles what each cell is; addTo then emits the tops and undersides, followed
 * by the vertical sides, into the generator's mesh data. Sides depend on neighbouring cells, so
 * the layout has to be complete before any geometry is made.
 */
#include "game/meshgen/procedural_generator_library.h"

namespace skerry::game {
namespace {

/// A square board of cells with random holes, and perhaps ramps. Rows run along x and columns along z.
class HoleGrid {
public:
    explicit HoleGrid(bool withRamps) {
        for (int i = 0; i < kDraws; ++i) {
            const int row = Random::range(0, kSide);
            // Draws may hit the same cell twice, so 20 draws give at most 20 holes.
            cells[row][Random::range(0, kSide)] = Cell::Hole;
        }
        for (int i = 0; withRamps && i < kDraws; ++i) tryRamp();
        // Opens a fixed block of four holes. Coming last, it overrides any ramp drawn there.
        for (int row : {2, 3})
            for (int column : {2, 3}) cells[row][column] = Cell::Hole;
    }

    void addTo(MeshData& out) const {
        for (int row = 0; row < kSide; ++row)
            for (int column = 0; column < kSide; ++column) addSurfaces(out, row, column);
        for (int row = 0; row < kSide; ++row)
            for (int column = 0; column < kSide; ++column) addSides(out, row, column);
    }

private:
    // Flat comes first so that the zeroed array starts as solid floor. Outside is only an answer
    // from at() and is not stored.
    enum class Cell { Flat, Hole, Ramp, Outside };

    static constexpr int kSide = 20;
    static constexpr int kDraws = 20;
    static constexpr int kCellSize = 12;
    static constexpr Vec3 kDrop{0, -2, 0};
    static constexpr Vec3 kRise{0, 2, 0};

    static Vec3 corner(int row, int column) {
        // Centres the board on the origin: corner 0 lies at -120, corner 10 at 0 and corner 20 at
        // 120.
        return {(row - kSide / 2) * kCellSize, 0, (column - kSide / 2) * kCellSize};
    }

    Cell at(int row, int column) const {
        return row < 0 || column < 0 || row >= kSide || column >= kSide ? Cell::Outside : cells[row][column];
    }

    // Gives up if one of the four direct neighbours is a ramp, so a call may add nothing. Diagonal
    // neighbours are allowed, and a ramp may replace a random hole.
    void tryRamp() {
        const int row = Random::range(0, kSide);
        const int column = Random::range(0, kSide);
        for (Cell beside : {at(row - 1, column), at(row + 1, column), at(row, column - 1), at(row, column + 1)})
            if (beside == Cell::Ramp) return;
        cells[row][column] = Cell::Ramp;
    }

    void addSurfaces(MeshData& out, int row, int column) const {
        if (at(row, column) == Cell::Hole) return;
        const Vec3 a = corner(row, column);
        const Vec3 b = corner(row + 1, column);
        const Vec3 c = corner(row + 1, column + 1);
        const Vec3 d = corner(row, column + 1);
        if (at(row, column) == Cell::Ramp) {
            // The ramp climbs 2 over the cell's 12 units towards the higher column. The next three
            // faces close its tall end and its two flanks.
            out.addQuadInv(a, b, c + kRise, d + kRise);
            out.addQuad(d, c, c + kRise, d + kRise);
            out.addTriangleInv(b, c, c + kRise);
            out.addTriangle(a, d, d + kRise);
        } else {
            out.addQuadInv(a, b, c, d);
        }
        out.addQuad(a + kDrop, b + kDrop, c + kDrop, d + kDrop);
    }

    void addSides(MeshData& out, int row, int column) const {
        auto side = [&](bool reversed, Vec3 from, Vec3 to) {
            out.addQuad(reversed, from, to, to + kDrop, from + kDrop);
        };
        const Vec3 a = corner(row, column);
        const Vec3 b = corner(row + 1, column);
        const Vec3 c = corner(row + 1, column + 1);
        const Vec3 d = corner(row, column + 1);
        const bool hole = at(row, column) == Cell::Hole;
        const bool holeWest = at(row - 1, column) == Cell::Hole;
        const bool holeSouth = at(row, column - 1) == Cell::Hole;

        // Each inner edge is handled once, by the cell with the higher row or column. The face is
        // turned towards whichever side is the hole; two holes or two solid cells need none.
        if (row == 0 || (holeWest && !hole)) side(true, a, d);
        if (column == 0 || (holeSouth && !hole)) side(false, a, b);
        // Beyond the board counts as no hole, so a hole on its near edges is walled on both sides.
        if (hole && !holeSouth) side(true, a, b);
        // The far borders have no next cell to handle them, so the last column and row add them
        // here.
        if (column == kSide - 1) side(true, d, c);
        if (hole && !holeWest) side(false, a, d);
        if (row == kSide - 1) side(false, b, c);
    }

    std::array<std::array<Cell, kSide>, kSide> cells{};
};

}  // namespace

void ProceduralGeneratorLibrary::generateArena_quadraholes(const ArenaShape& /*shape*/) {
    HoleGrid(false).addTo(*this);
}

void ProceduralGeneratorLibrary::generateArena_quadraholesAndJumps(const ArenaShape& /*shape*/) {
    HoleGrid(true).addTo(*this);
}

}  // namespace skerry::game
