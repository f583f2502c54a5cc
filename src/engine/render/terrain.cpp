/*
 * Draws a height field as a tree of square patches, splitting those whose error would show at
 * their distance. Submitting a terrain replaces its tree when the data object or its revision has
 * changed, then walks down from the root, skipping patches that the queue does not select and
 * building ground and grass meshes when first needed. Grass covers share one list and a change
 * counter; a terrain that finds the counter changed drops the grass of the patches affected before
 * it draws.
 */
#include "engine/render/terrain.h"

#include <optional>

#include "engine/render/draw_queue.h"
#include "engine/render/terrain_meshes.h"
#include "engine/scene/scene.h"

namespace skerry::engine {
namespace {

/// The view height that `pixelError` is measured at.
constexpr float kReferencePixels = 1000;
/// However flat the ground, a patch is split when it is nearer than this many of its widths: colours need vertices too.
constexpr float kLeastPatchDistance = 0.8f;

/// A patch and, unless it is of the finest kind, its four quarters. Its meshes are built when it is first seen.
struct PatchTree {
    TerrainPatch patch;
    Bounds box;       ///< In the terrain's space.
    float error = 0;  ///< How far its surface is from the true one at most, in metres.
    std::vector<PatchTree> quarters;
    std::optional<Mesh> ground;
    std::optional<Mesh> grass;
    std::vector<Bounds> bare;  ///< The covers that its grass was grown around, in the terrain's space.

    // Each patch reads all the height samples it spans, and so do its quarters in turn, so
    // building the tree reads the whole grid once for each level.
    PatchTree(const TerrainData& data, TerrainPatch patch) : patch(patch) {
        const Vec2 square = Vec2(data.size.x, data.size.z) / static_cast<float>(data.resolution - 1);
        // The root's stride is at least 1, so on a small grid a patch could reach past the last
        // sample.
        const int span = std::min(patch.span(), data.resolution - 1);
        for (int z = 0; z <= span; ++z) {
            for (int x = 0; x <= span; ++x) {
                const Int2 sample = patch.first + Int2(x, z);
                const float height = data.sampleHeight(sample.x, sample.y);
                box.include(
                    Vec3(square.x * static_cast<float>(sample.x), height, square.y * static_cast<float>(sample.y)));
                error = std::max(error, std::abs(height - coarseHeight(data, sample)));
            }
        }
        // At stride 1 each sample is a corner of the patch's own grid, so the error is 0 and there
        // is nothing left to refine.
        if (patch.stride == 1) return;
        for (const Int2& corner : {Int2(0, 0), Int2(1, 0), Int2(0, 1), Int2(1, 1)})
            quarters.emplace_back(data, TerrainPatch{patch.first + corner * (span / 2), patch.stride / 2});
    }

    // The height that this patch's grid gives at a sample, blended between four corners. At stride
    // 4, sample (6, 1) lies between (4, 0) and (8, 4), half of the way along x and a quarter along
    // z.
    float coarseHeight(const TerrainData& data, Int2 sample) const {
        const Int2 low = sample / patch.stride * patch.stride;
        const Int2 high = low + patch.stride;
        const Vec2 within = Vec2(sample - low) / static_cast<float>(patch.stride);
        return lerp(lerp(data.sampleHeight(low.x, low.y), data.sampleHeight(high.x, low.y), within.x),
                    lerp(data.sampleHeight(low.x, high.y), data.sampleHeight(high.x, high.y), within.x), within.y);
    }
};

}  // namespace

/// The meshes of one revision of a terrain's data.
class Terrain::Meshes {
public:
    explicit Meshes(Terrain& terrain)
        : terrain(terrain),
          data(terrain.data),
          revision(data->revision()),
          root(*data, {.stride = std::max((data->resolution - 1) / TerrainPatch::kSquares, 1)}) {}

    // The tree shares ownership of its data, so a new object cannot turn up at the old address and
    // pass for it.
    bool isCurrent() const { return data == terrain.data && revision == data->revision(); }
    void submit(DrawQueue& queue) {
        const Vec3 origin = terrain.object()->position();
        if (coversSeen != GrassCover::revision()) followCovers(root, origin);
        coversSeen = GrassCover::revision();
        submit(queue, root, origin);
    }

private:
    /// Only the grass that a cover came onto or left is grown again.
    void followCovers(PatchTree& node, Vec3 origin) {
        // Dropped grass is grown again when the patch next draws any. Patches whose list of boxes
        // is unchanged keep theirs.
        if (node.grass && coversOver(node, origin) != node.bare) node.grass.reset();
        for (PatchTree& quarter : node.quarters) followCovers(quarter, origin);
    }

    static std::vector<Bounds> coversOver(const PatchTree& node, Vec3 origin) {
        std::vector<Bounds> over;
        for (GrassCover* cover : GrassCover::enabled()) {
            for (const Bounds& box : cover->boxes()) {
                const Bounds local{box.min - origin, box.max - origin};
                if (local.intersects(node.box)) over.push_back(local);
            }
        }
        return over;
    }

    void submit(DrawQueue& queue, PatchTree& node, Vec3 origin) {
        // The patch's box counts only the heights of the ground; the extra kUp leaves room for
        // what grows on it.
        const Bounds box{node.box.min + origin, node.box.max + origin + kUp};
        if (!queue.select(box, terrain.castsShadows)) return;
        const float range = queue.detailDistance();
        // With an error of 0.5 m and a pixelError of 10, a patch splits at distances under 50 m.
        // By the second test, one 64 m wide splits under 51.2 m even if it is flat.
        const bool tooCoarse =
            node.error * kReferencePixels > terrain.pixelError * range || range < kLeastPatchDistance * box.size().x;
        // The finest patches have no quarters and are drawn however near they are.
        if (tooCoarse && !node.quarters.empty()) {
            for (PatchTree& quarter : node.quarters) submit(queue, quarter, origin);
            return;
        }

        static const auto groundMaterial = Material::find("Ground");
        static const auto grassMaterial = Material::find("Grass");
        const Mat4 pose = poseMatrix(origin, kNoRotation, kOne);
        // Patches side by side may have different strides, so their edges need not meet; skirts
        // hide the gaps.
        if (!node.ground) node.ground = buildGroundMesh(*data, node.patch, skirtsOf(node.patch), root.error + 0.5f);
        // The terrain's own look would fall back to the standard material, hence the separate case
        // for an empty list.
        queue.addMesh(terrain.materials.empty() ? Look::of(*groundMaterial) : terrain.look(), *node.ground, 0, pose);

        // Only the finest patches carry grass, so a coarser one shows none even within
        // grassDistance.
        if (!terrain.drawsFoliage || data->grass.empty() || !node.quarters.empty() || range > terrain.grassDistance)
            return;
        if (!node.grass) {
            // Kept beside the mesh, so that followCovers can compare it with the covers of a later
            // frame.
            node.bare = coversOver(node, origin);
            node.grass = buildGrassMesh(*data, node.patch, terrain.grassDensity, node.bare);
        }
        // A patch where nothing grows keeps its empty mesh, which saves building it again each
        // time.
        if (!node.grass->submeshes.empty()) queue.addMesh(Look::of(*grassMaterial), *node.grass, 0, pose);
    }

    // In the order of adjoining: left, top, right, bottom. An edge gets a skirt if it lies inside
    // the grid or has a neighbour. With 129 samples, no neighbours and a patch from (0, 64)
    // spanning 64, only right and bottom do.
    std::array<bool, 4> skirtsOf(TerrainPatch patch) const {
        const Int2 end = patch.first + patch.span();
        const int last = data->resolution - 1;
        const auto& beyond = terrain.adjoining;
        return {patch.first.x > 0 || beyond[0], end.y < last || beyond[1], end.x < last || beyond[2],
                patch.first.y > 0 || beyond[3]};
    }

    Terrain& terrain;
    std::shared_ptr<const TerrainData> data;
    std::uint32_t revision;
    PatchTree root;
    std::uint32_t coversSeen = GrassCover::revision();
};

namespace {

std::vector<GrassCover*> covers;
std::uint32_t coverChanges = 0;

}  // namespace

void GrassCover::onEnable() {
    // The object may have moved or changed while disabled, so its boxes are measured afresh.
    bare.reset();
    covers.push_back(this);
    ++coverChanges;
}

void GrassCover::onDisable() {
    std::erase(covers, this);
    ++coverChanges;
}

const std::vector<Bounds>& GrassCover::boxes() {
    // An empty result is remembered too, so a cover that shows nothing is not searched again until
    // it is next enabled.
    if (bare) return *bare;
    bare.emplace();
    for (const Ref<Renderer>& shown : object()->getAllInChildren<Renderer>()) {
        Bounds box = shown->bounds();
        if (box.isEmpty()) continue;
        box.min.y -= kBelow;
        box.max.y += kAbove;
        bare->push_back(box);
    }
    return *bare;
}

const std::vector<GrassCover*>& GrassCover::enabled() {
    return covers;
}

std::uint32_t GrassCover::revision() {
    return coverChanges;
}

// Defined here, where Meshes is a complete type, as the unique_ptr needs in order to destroy it.
Terrain::Terrain() = default;
Terrain::~Terrain() = default;

std::vector<Ref<Terrain>> Terrain::active() {
    auto terrains = findComponents<Terrain>();
    // Those without data are left out, since sampleHeight reads the data without a check.
    std::erase_if(terrains, [](const Ref<Terrain>& terrain) { return !terrain->isRunning() || !terrain->data; });
    return terrains;
}

float Terrain::sampleHeight(Vec3 point) const {
    // On a terrain 256 m wide, a point 64 m along x from the corner gives a share of 0.25.
    const Vec3 share = (point - object()->position()) / data->size;
    return data->heightAt(share.x, share.z);
}

void Terrain::setNeighbours(Ref<Terrain> left, Ref<Terrain> top, Ref<Terrain> right, Ref<Terrain> bottom) {
    adjoining = {left, top, right, bottom};
    // The skirts are part of the ground meshes, so new neighbours mean building them again.
    meshes.reset();
}

Bounds Terrain::bounds() const {
    const Vec3 corner = object()->position();
    return {corner, corner + (data ? data->size : kZero)};
}

void Terrain::submit(DrawQueue& queue) {
    // Testing the whole terrain first means that one out of view builds no tree.
    if (!data || !queue.select(bounds(), castsShadows)) return;
    if (!meshes || !meshes->isCurrent()) meshes = std::make_unique<Meshes>(*this);
    meshes->submit(queue);
}

void Terrain::describe(Fields<Terrain>& fields) {
    fields.inherit<Renderer>()
        .keep(&Terrain::data)
        .add("drawsFoliage", &Terrain::drawsFoliage)
        .add("pixelError", &Terrain::pixelError)
        .add("grassDistance", &Terrain::grassDistance)
        .add("grassDensity", &Terrain::grassDensity);
}

}  // namespace skerry::engine
