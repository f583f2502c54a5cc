#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace skerry::engine {

/// One of the four kinds of ground that a terrain blends.
struct SplatLayer {
    std::shared_ptr<Texture> texture;  ///< Sampled once for each vertex; white without one.
    float tileSize = 15;
};

/// The tufts that grow near the camera.
struct GrassStyle {
    std::shared_ptr<Texture> texture;  ///< Colours a blade from root to tip.
    Color healthy = Color::hex(0x85CC63);
    Color dry = Color::hex(0x5FA046);
    Vec2 height{0.4f, 1};  ///< The least and most, as factors of a knee-high tuft.
    Vec2 width{1, 2};
};

/// A square height field with its colouring. Its grids hold rows along z, one after another, and (u, v) run from 0 to 1
/// along x and z. Each square is split along the diagonal from (column, row) to (column + 1, row + 1).
class TerrainData {
public:
    int resolution;  ///< Height samples on a side: a power of two, plus one.
    Vec3 size{256, 128, 256};
    std::vector<float> heights;  ///< As shares of `size.y`.

    std::array<SplatLayer, 4> layers;
    int splatResolution = 128;
    std::vector<Vec4> splat;          ///< The weights of the layers. When empty, the first layer covers all.
    std::vector<Color32> colors;      ///< One for each height sample, in place of the layers; or empty.
    std::vector<std::uint8_t> grass;  ///< On the splat grid, not 0 where tufts grow; or empty.
    GrassStyle grassStyle;

    explicit TerrainData(int resolution = 129);

    /// Call this after any edit, so that the picture and the collider follow.
    void markChanged() { ++changes; }
    std::uint32_t revision() const { return changes; }

    float& at(int column, int row) { return heights[static_cast<std::size_t>(row) * resolution + column]; }
    /// In metres. Indices beyond the grid read its edge.
    float sampleHeight(int column, int row) const;
    /// In metres, on the triangles as they are drawn close up.
    float heightAt(float u, float v) const;
    /// Smooth across the triangles.
    Vec3 normalAt(float u, float v) const;
    /// In degrees from level.
    float steepnessAt(float u, float v) const;

private:
    std::uint32_t changes = 1;
};

/// Draws a height field, flat-shaded and coarser with distance. Its object marks the corner with the least x, y and z;
/// rotation and scale are ignored.
class Terrain : public Renderer {
public:
    std::shared_ptr<TerrainData> data;
    bool drawsFoliage = true;
    float pixelError = 10;  ///< How far a coarse version may stray, at about a thousand pixels of view height.
    float grassDistance = 50;
    float grassDensity = 0.15f;  ///< Clumps of tufts to the square metre.

    Terrain();
    ~Terrain() override;

    /// The terrains that are enabled on active objects, in the order of the scenes.
    static std::vector<Ref<Terrain>> active();

    /// The ground's height above the terrain's own position, under a point of the world.
    float sampleHeight(Vec3 point) const;

    /// Left, top (+z), right and bottom. Edges that have a neighbour hang a skirt over any crack between the two.
    void setNeighbours(Ref<Terrain> left, Ref<Terrain> top, Ref<Terrain> right, Ref<Terrain> bottom);
    const std::array<Ref<Terrain>, 4>& neighbours() const { return adjoining; }

    /// The whole of `data->size`.
    Bounds bounds() const override;
    void submit(DrawQueue& queue) override;
    static void describe(Fields<Terrain>& fields);

private:
    class Meshes;

    std::array<Ref<Terrain>, 4> adjoining;
    std::unique_ptr<Meshes> meshes;
};

/// Keeps tufts off the ground under what its object and children show, while it is enabled: a floor built on grass
/// hides the grass under it, and the grass grows back when the floor goes. Its size is taken when a terrain first asks
/// for it, so the object should be in its place by the next frame, and stay there.
class GrassCover : public Component {
public:
    /// Tufts rooted this far below what it shows would still reach through, and those on ground this far above it would
    /// stand in it.
    static constexpr float kBelow = 1;
    static constexpr float kAbove = 0.5f;

    void onEnable() override;
    void onDisable() override;
    static void describe(Fields<GrassCover>& /*fields*/) {}

    /// In the world, one for each thing shown, so that a wide crown high above the ground bares nothing under it.
    const std::vector<Bounds>& boxes();
    static const std::vector<GrassCover*>& enabled();
    /// Changes whenever a cover comes or goes.
    static std::uint32_t revision();

private:
    std::optional<std::vector<Bounds>> bare;
};

}  // namespace skerry::engine
