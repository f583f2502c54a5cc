/*
 * Builds the ground and grass meshes of one terrain patch. Ground faces take positions and colours
 * straight from the samples, and grass is scattered over the same patch and rooted at the
 * interpolated height. Both builders draw their chance from a stream seeded by the patch's first
 * sample, so a rebuild with the same input gives the same mesh. The order of the random draws is
 * therefore part of the result: an added or moved draw changes what follows it.
 */
#include "engine/render/terrain_meshes.h"

#include <algorithm>

#include "engine/math/random.h"

namespace skerry::engine {
namespace {

constexpr float kFaceTint = 0.022f;
constexpr int kTuftsInAClump = 5;
constexpr int kBladesInATuft = 3;
constexpr float kTuftHeight = 0.55f;
constexpr float kBladeHalfWidth = 0.04f;

RandomStream streamFor(TerrainPatch patch) {
    // The stride is not part of the seed. Seeds of different patches stay apart as long as the row
    // is below 4099.
    return RandomStream(static_cast<std::uint64_t>(patch.first.x) * 4099 + patch.first.y);
}

std::size_t splatIndex(const TerrainData& data, Vec2 uv) {
    // Rounds to the nearest cell, with uv 1 on the last one: at a splat resolution of 5, 0.6 * 4 =
    // 2.4 gives cell 2. The grass map is read with this index too, so it must have the splat map's
    // size.
    const Int2 cell(round(clamp(uv, 0.f, 1.f) * static_cast<float>(data.splatResolution - 1)));
    return static_cast<std::size_t>(cell.y) * data.splatResolution + cell.x;
}

Vec3 pointAt(const TerrainData& data, Int2 sample) {
    const Vec2 uv = Vec2(sample) / static_cast<float>(data.resolution - 1);
    return {uv.x * data.size.x, data.sampleHeight(sample.x, sample.y), uv.y * data.size.z};
}

Color colorAt(const TerrainData& data, Int2 sample) {
    if (!data.colors.empty()) return data.colors[std::size_t{1} * sample.y * data.resolution + sample.x].toColor();
    const Vec2 uv = Vec2(sample) / static_cast<float>(data.resolution - 1);
    // Squared, so that a trace of grass does not turn a whole beach green.
    Vec4 weights = data.splat.empty() ? Vec4(1, 0, 0, 0) : data.splat[splatIndex(data, uv)];
    // Squares each weight and divides by the sum of squares, so that they add up to 1 again: 0.8
    // and 0.2 become 0.64 / 0.68 = 0.94 and 0.06. The floor of 1e-6 keeps four zero weights from
    // dividing by zero.
    weights *= weights / std::max(dot(weights, weights), 1e-6f);
    Color blend = Color::clear;
    for (int i = 0; i < 4; ++i) {
        const SplatLayer& layer = data.layers[i];
        const Vec2 tile = uv * Vec2(data.size.x, data.size.z) / layer.tileSize;
        blend = blend + (layer.texture ? layer.texture->sample(tile) : Color::white) * weights[i];
    }
    return blend;
}

/// The corners keep some of their own colour, so that a border between two grounds is neither a blur nor a saw.
void addFace(Mesh& mesh, const TerrainData& data, const std::array<Int2, 3>& corners, float brightness) {
    mesh.addTriangle(pointAt(data, corners[0]), pointAt(data, corners[1]), pointAt(data, corners[2]));
    const std::array colors{colorAt(data, corners[0]), colorAt(data, corners[1]), colorAt(data, corners[2])};
    // With one corner at 1 and two at 0 the mean is 0.33, and the corners end at 0.8, 0.1 and 0.1.
    // The loop writes to the last three colours, so the triangle must be the newest thing in the
    // mesh.
    const Color mean = (colors[0] + colors[1] + colors[2]) * (1.f / 3);
    for (std::size_t i = 0; i < 3; ++i)
        mesh.colors[mesh.colors.size() - 3 + i] = (lerp(colors[i], mean, 0.3f) * brightness).withAlpha(1);
}

/// `from` and `to` run with the patch on their left.
void addSkirt(Mesh& mesh, const TerrainData& data, Int2 from, Int2 to, float depth) {
    const Vec3 a = pointAt(data, from);
    const Vec3 b = pointAt(data, to);
    mesh.addQuad(a, b, b + kDown * depth, a + kDown * depth, colorAt(data, from).withAlpha(1));
    // The quad hangs straight down, but with normals that point up it is lit like level ground and
    // does not stand out as a wall.
    std::fill(mesh.normals.end() - 4, mesh.normals.end(), kUp);
}

void addTuft(Mesh& mesh, const GrassStyle& style, Vec3 root, Color ground, RandomStream& random) {
    // Squaring favours the healthy colour: a draw of 0.5 goes only a quarter of the way to dry.
    // The ground's own colour keeps a share of 0.4, so that the tuft blends in.
    const Color color = lerp(ground, lerp(style.healthy, style.dry, square(random.value())), 0.6f);
    const auto shade = [&](float up) { return style.texture ? style.texture->sample({0.5f, up}) : Color::white; };
    const float height = random.range(style.height.x, style.height.y) * kTuftHeight;
    const float halfWidth = random.range(style.width.x, style.width.y) * kBladeHalfWidth;
    const float turn = random.range(0.f, 360.f);
    for (int blade = 0; blade < kBladesInATuft; ++blade) {
        // The blades stand 120 degrees apart: a turn of 30 gives 30, 150 and 270.
        const Vec3 out = euler(0, turn + 360.f * static_cast<float>(blade) / kBladesInATuft, 0) * kForward;
        const Vec3 foot = root + out * halfWidth;
        const Vec3 side = cross(out, kUp) * halfWidth;
        const Vec3 tip = foot + (kUp + out * random.range(0.15f, 0.6f)) * (height * random.range(0.7f, 1.f));
        mesh.addTriangle(foot - side, tip, foot + side, (ground * shade(0.01f) * 0.9f).withAlpha(1));
        // The tip is the second of the three corners just added, hence the 2. It is brighter than
        // the foot, which gives the blade its gradient.
        mesh.colors[mesh.colors.size() - 2] = (color * shade(0.99f) * 1.3f).withAlpha(1);
        mesh.uvs.insert(mesh.uvs.end(), {Vec2(0, 0), Vec2(0.5f, 1), Vec2(1, 0)});
    }
}

}  // namespace

Mesh buildGroundMesh(const TerrainData& data, TerrainPatch patch, std::array<bool, 4> skirts, float skirtDepth) {
    Mesh mesh;
    RandomStream random = streamFor(patch);
    // A terrain with fewer squares than a patch is covered whole: a resolution of 9 gives 8
    // squares.
    const int squares = std::min(TerrainPatch::kSquares, data.resolution - 1);
    const auto at = [&](int x, int z) { return patch.first + Int2(x, z) * patch.stride; };
    const auto brightness = [&] { return 1 + random.range(-kFaceTint, kFaceTint); };
    for (int z = 0; z < squares; ++z) {
        for (int x = 0; x < squares; ++x) {
            // Both faces share the diagonal from (x, z) to (x + 1, z + 1), the same split that
            // `heightAt` uses. At stride 1, whatever is placed by `heightAt` therefore lies on the
            // drawn surface.
            addFace(mesh, data, {at(x, z), at(x, z + 1), at(x + 1, z + 1)}, brightness());
            addFace(mesh, data, {at(x, z), at(x + 1, z + 1), at(x + 1, z)}, brightness());
        }
    }
    for (int i = 0; i < squares; ++i) {
        // Each edge is walked in the direction that `addSkirt` expects. Swapping the two ends
        // would turn the quad to face inwards.
        if (skirts[0]) addSkirt(mesh, data, at(0, i + 1), at(0, i), skirtDepth);
        if (skirts[1]) addSkirt(mesh, data, at(i + 1, squares), at(i, squares), skirtDepth);
        if (skirts[2]) addSkirt(mesh, data, at(squares, i), at(squares, i + 1), skirtDepth);
        if (skirts[3]) addSkirt(mesh, data, at(i, 0), at(i + 1, 0), skirtDepth);
    }
    return mesh;
}

Mesh buildGrassMesh(const TerrainData& data, TerrainPatch patch, float density, std::span<const Bounds> bare) {
    Mesh mesh;
    RandomStream random = streamFor(patch);
    const auto squares = static_cast<float>(data.resolution - 1);
    const Vec2 extent(data.size.x, data.size.z);
    const Vec2 start = Vec2(patch.first) / squares;
    const float share = static_cast<float>(patch.span()) / squares;
    // Density times the patch's area: a share of 0.125 of a terrain of 100 by 100 metres is 156.25
    // square metres, so a density of 4 gives 625 clumps.
    const int clumps = roundToInt(density * square(share) * extent.x * extent.y);
    for (int clump = 0; clump < clumps; ++clump) {
        // The braces fix the order of the two draws, which parentheses would leave to the
        // compiler.
        const Vec2 middle = start + Vec2{random.value(), random.value()} * share;
        for (int tuft = 0; tuft < kTuftsInAClump; ++tuft) {
            // Each tuft has a stream of its own, so that leaving one out changes none of the others.
            RandomStream own(random.next());
            // Dividing by the extent turns metres into uv, so a tuft stands up to 0.9 metres from
            // its clump's middle, possibly beyond the patch but not beyond the terrain.
            const Vec2 uv = clamp(middle + own.inUnitCircle() * 0.9f / extent, 0.f, 1.f);
            if (data.grass[splatIndex(data, uv)] == 0) continue;
            // Sunk by 3 centimetres, so that the foot does not float on a slope. The `bare` boxes
            // are tested against this sunken point, so a box has to reach below the ground to
            // clear it.
            const Vec3 root(uv.x * extent.x, data.heightAt(uv.x, uv.y) - 0.03f, uv.y * extent.y);
            if (std::ranges::any_of(bare, [&](const Bounds& box) { return box.contains(root); })) continue;
            addTuft(mesh, data.grassStyle, root, colorAt(data, Int2(round(uv * squares))), own);
        }
    }
    return mesh;
}

}  // namespace skerry::engine
