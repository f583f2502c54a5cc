/*
 * Checks which cached assets AssetCaches::unloadUnused frees and which it must keep. The tests
 * watch assets through weak pointers, which do not keep them alive, and hold strong pointers to
 * those that should survive. Holders may be the test itself, a renderer in the world or another
 * asset, and a freed asset must load again on request.
 */
#include "engine/base/asset_caches.h"

#include "engine/animation/clip.h"
#include "engine/audio/sound.h"
#include "engine/models/model.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/sprite.h"
#include "support/test_world.h"

namespace skerry::engine {
namespace {

/// Loads one asset of a kind, and tells two loads of it apart from two of different assets.
struct AssetKind {
    const char* kind;
    // Returning a pointer to const void lets one loop serve every kind, since only the identity of
    // the loaded object is compared.
    std::function<std::shared_ptr<const void>(const std::string&)> load;
    std::string kept, dropped;
};

TEST(AssetCaches, FreeWhatNobodyHoldsAndLoadItAgainWhenAsked) {
    TestWorld world;
    const std::vector<AssetKind> kinds{
        {"texture", [](const std::string& name) { return Texture::find(name); }, "Noise", "ground/earth"},
        {"material", [](const std::string& name) { return Material::find(name); }, "Glass", "Glow"},
        {"sound", [](const std::string& name) { return Sound::load(name); }, "metalHit", "wind"},
        {"sprite", [](const std::string& name) { return Sprite::named(name); }, "ui/back", "ui/bolt"},
        {"clip", [](const std::string& name) { return Clip::find(name); }, "Idle", "Run"},
        {"mesh", [](const std::string& name) { return Models::mesh(name); }, "TestCart/Lid", "TestBox"},
    };
    for (const AssetKind& kind : kinds) {
        const auto kept = kind.load(kind.kept);
        // The strong pointer returned by load is gone at the end of this statement, which leaves
        // the cache as the holder.
        const std::weak_ptr<const void> dropped = kind.load(kind.dropped);
        ASSERT_TRUE(kept && !dropped.expired()) << kind.kind;
        EXPECT_EQ(kind.load(kind.dropped), dropped.lock()) << kind.kind << ": cached until freed";

        EXPECT_GT(AssetCaches::unloadUnused(), 0u) << kind.kind;
        EXPECT_TRUE(dropped.expired()) << kind.kind;
        // The same pointer must come back, so the unload may not have replaced an asset that is
        // still held.
        EXPECT_EQ(kind.load(kind.kept), kept) << kind.kind;
        EXPECT_NE(kind.load(kind.dropped), nullptr) << kind.kind;
    }
}

TEST(AssetCaches, KeepWhatTheWorldStillShowsAndWhatHeldAssetsHold) {
    TestWorld world;
    const auto cart = world.spawn("{model: TestCart}");
    const std::weak_ptr<Mesh> shown = cart->get<MeshRenderer>()->mesh;
    // A copy of the whole mesh, because the original is freed before its contents are compared
    // below.
    const Mesh shape = *shown.lock();
    auto spark = Material::find("Spark");
    const std::weak_ptr<Texture> sparkTexture = Texture::find("effects/spark");
    // The test never holds the lid itself, so it can only survive the first unload through the
    // cart in the world.
    const std::weak_ptr<Mesh> lid = Models::mesh("TestCart/Lid");

    AssetCaches::unloadUnused();
    EXPECT_FALSE(lid.expired()) << "the lid belongs to the cart that is shown";
    EXPECT_EQ(Models::mesh("TestCart/Lid"), lid.lock());
    EXPECT_EQ(Models::mesh("TestCart"), shown.lock());
    EXPECT_FALSE(sparkTexture.expired()) << "a material in use holds it";
    EXPECT_EQ(Material::find("Spark"), spark);
    // Dropping the material lets go of the last hold on its texture, so a single unload must free
    // both.
    spark.reset();
    AssetCaches::unloadUnused();
    EXPECT_TRUE(sparkTexture.expired()) << "freed with the material that held it";

    cart->destroy();
    // A destroyed object keeps its renderer until the frame ends, so the mesh could not be freed
    // without this step.
    world.step();
    AssetCaches::unloadUnused();
    EXPECT_TRUE(lid.expired()) << "nothing shows the cart any more";
    // Loaded while the old mesh is already gone, so equal positions and submeshes show that a
    // rebuild gives the same shape.
    const auto rebuilt = Models::mesh("TestCart");
    EXPECT_TRUE(shown.expired());
    EXPECT_EQ(rebuilt->positions, shape.positions);
    EXPECT_EQ(rebuilt->submeshes, shape.submeshes);
}

TEST(AssetCaches, ARequestWaitsForTheEndOfTheFrame) {
    TestWorld world;
    const auto renderer = world.spawn<MeshRenderer>();
    renderer->mesh = Models::mesh("TestBox");
    // Weak, so that the renderer's pointer is the one outside the cache that keeps the mesh.
    const std::weak_ptr<Mesh> mesh = renderer->mesh;
    renderer->object()->destroy();
    AssetCaches::requestUnloadUnused();
    EXPECT_FALSE(mesh.expired()) << "its renderer is only gone once the frame ends";
    world.step();
    EXPECT_TRUE(mesh.expired());
}

}  // namespace
}  // namespace skerry::engine
