/*
 * Renders small scenes and reads single pixels back, so that projection, face culling, light,
 * water, shaders, the overlay and the debug pass are judged by what reaches the picture. Most
 * scene checks go through one helper that projects a world point and looks up its pixel in a
 * capture, while interface checks use a window screenshot. Bitmap rows count from the bottom,
 * which the expected pixels depend on. The last test covers the image formats without drawing a
 * world.
 */
#include "engine/base/asset_caches.h"
#include "engine/content/content.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/debug_gui.h"
#include "engine/render/light.h"
#include "engine/render/overlay.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widget.h"
#include "support/test_world.h"

namespace skerry::engine {
namespace {

constexpr std::string_view kLookingDown = "{at: [0, 20, 0], turn: [90, 0, 0], Camera: {}}";

/// The pixel at which the camera shows a point.
Color seenAt(const Camera& camera, Vec3 point) {
    // The picture is a quarter of the screen's size each way, so the screen position is divided by
    // the same 4. The point must lie in view, or its pixel falls outside the bitmap.
    const Bitmap picture = camera.capture(Screen::size / 4);
    const Int2 pixel(Vec2(camera.worldToScreen(point)) / 4.f);
    return picture.at(pixel.x, pixel.y).toColor();
}

TEST(Camera, RaysAndViewportPointsAgree) {
    TestWorld world;
    for (const bool orthographic : {false, true}) {
        const auto camera = world.spawn<Camera>("{at: [3, 4, 5], turn: [20, 130, 10]}");
        camera->orthographic = orthographic;
        // A point 30 along the ray must project back to where the ray began, whichever projection
        // is used. Behind the camera the depth turns negative.
        const Vec3 inView = camera->worldToViewport(camera->viewportRay({0.9f, 0.2f}).at(30));
        EXPECT_NEAR(inView.x, 0.9f, 1e-4f);
        EXPECT_NEAR(inView.y, 0.2f, 1e-4f);
        EXPECT_LT(camera->worldToViewport(camera->object()->toWorldPoint(kBack)).z, 0);
    }
}

TEST(Picture, ShowsFrontFacesOnlyWhereTheCameraSaysTheyAre) {
    TestWorld world;
    const auto camera = world.spawn<Camera>("{Camera: {clear: Color, background: '000000'}}");
    const auto sign =
        world.spawn("{at: [3, 2, 8], MeshRenderer: {mesh: UnitQuad, material: {use: Glow, _Color: FF0000}}}");
    EXPECT_EQ(seenAt(*camera, {3, 2, 8}), Color::red);
    // The opposite side must stay empty, which a picture flipped left to right would fail.
    EXPECT_EQ(seenAt(*camera, {-3, 2, 8}), Color::black);
    // A negative scale reverses the winding of the triangles, so culling has to allow for it. The
    // half turn below really shows the back.
    sign->setLocalScale({-1, 1, 1});
    EXPECT_EQ(seenAt(*camera, {3, 2, 8}), Color::red) << "a mirror image keeps its front";
    sign->setYaw(180);
    EXPECT_EQ(seenAt(*camera, {3, 2, 8}), Color::black);
}

TEST(Picture, ShadowsFallAwayFromTheSunAndLampsLightThem) {
    TestWorld world;
    const auto camera = world.spawn<Camera>(kLookingDown);
    world.spawn("{turn: [45, 90, 0], Light: {}}");
    world.spawn("{scale: 50, MeshRenderer: {mesh: UnitPlane, overrides: {_Color: '808080'}}}");
    world.spawn("{at: [0, 5, 0], scale: 2, MeshRenderer: {mesh: UnitCube}}");
    // The sun points down at 45 degrees towards +x, so the cube at height 5 throws its shadow
    // around x 5, while x -5 lies open.
    const float shaded = seenAt(*camera, {5, 0, 0}).r;
    EXPECT_LT(shaded, 0.7f * seenAt(*camera, {-5, 0, 0}).r);
    world.spawn("{at: [5, 2, 0], Light: {kind: Point}}");
    EXPECT_GT(seenAt(*camera, {5, 0, 0}).r, 1.5f * shaded);
}

TEST(Picture, WaterIsFoamAtTheShoreAndPalerOverShallows) {
    TestWorld world;
    const auto camera = world.spawn<Camera>(kLookingDown);
    world.spawn("{scale: 100, MeshRenderer: {mesh: UnitPlane, material: WaterPro}}");
    // Mud lies just under the surface at x -8 and 1.5 deep at x 0. At x 8 there is none, which
    // gives the colour of deep water to compare with.
    for (const auto& [x, depth] : {std::pair{-8, 0.02f}, {0, 1.5f}})
        world.spawn(format(
            "{{at: [{}, {}, 0], scale: 4, MeshRenderer: {{mesh: UnitPlane, overrides: {{_Color: mud}}}}}}", x, -depth));
    EXPECT_GT(seenAt(*camera, {-8, 0, 0}).r, 0.8f);
    EXPECT_GT(seenAt(*camera, {0, 0, 0}).g, seenAt(*camera, {8, 0, 0}).g + 0.1f);
}

TEST(Picture, EveryShaderCompiles) {
    TestWorld world;
    const auto camera = world.spawn<Camera>();
    world.spawn("{at: [0, 0, 5], Light: {kind: Spot}}");
    for (const auto& [name, definition] : Content::yaml("shaders/shaders.yaml").entries()) {
        if (name == "Overlay" || name == "EdgeSmoothing" || name == "ShadowCaster") continue;
        const auto cube =
            world.spawn<MeshRenderer>("{at: [0, 0, 5], MeshRenderer: {mesh: UnitCube, overrides: {_MainTex: Noise}}}");
        cube->setMaterial(std::make_shared<Material>(name));
    }
    // The cubes are drawn here, so a shader that fails throws here. The pixels do not matter, and
    // 8 by 8 of them will do.
    EXPECT_NO_THROW(camera->capture({8, 8}));
}

TEST(Picture, OverlayIsClippedAndFollowsTextureEdits) {
    Application::options.size = {320, 240};
    TestWorld world;
    // Static, so the painter can use it without capturing it and it outlives this function.
    static Texture texture(1, 1, Color::red);
    Overlay::addPainter([](DrawList& list) {
        // Of the rectangle that starts at x 10, the clip leaves x 10 to 20 and y 0 to 10. Pixel
        // (15, 15) is inside the rectangle but cut away.
        list.setClip(Rect{0, 0, 20, 10});
        list.addRect(&texture, {10, 0, 50, 50}, Color::white);
    });
    const Bitmap before = Window::screenshot();
    EXPECT_EQ(before.at(15, 5).toColor(), Color::red);
    EXPECT_EQ(before.at(15, 15).toColor(), Color::black);
    texture.setPixel(0, 0, Color::blue);
    EXPECT_EQ(Window::screenshot().at(15, 5).toColor(), Color::blue);
    EXPECT_EQ(Window::lastFrame().triangles, 2);
}

TEST(Picture, WhatIsReadiedAheadStaysRightAndTheNoiseOutlastsTheCaches) {
    TestWorld world;
    const auto camera = world.spawn<Camera>("{Camera: {clear: Color, background: '000000'}}");
    EXPECT_EQ(seenAt(*camera, {3, 2, 8}), Color::black);

    // A quad that comes after the first picture, as a loaded world does, is readied before it is drawn.
    const auto quad =
        world.spawn<MeshRenderer>("{at: [3, 2, 8], MeshRenderer: {mesh: UnitQuad, material: {shader: Unlit/Texture}}}");
    const auto texture = std::make_shared<Texture>(1, 1, Color::red);
    quad->ownMaterial()->setMainTexture(texture);
    Window::prepare();
    EXPECT_EQ(seenAt(*camera, {3, 2, 8}), Color::red);
    texture->setPixel(0, 0, Color::blue);
    EXPECT_EQ(seenAt(*camera, {3, 2, 8}), Color::blue);

    // A weak pointer does not keep the texture alive, so it shows whether something else still
    // holds it after the unloading.
    const std::weak_ptr<Texture> noise = Texture::find("Noise");
    AssetCaches::unloadUnused();
    EXPECT_FALSE(noise.expired());

    // So is a loaded texture of content that nothing in the world shows yet, such as a flash for guns still to come.
    AssetCaches::unloadUnused();
    const auto flash = Texture::find("effects/flash");
    // Without this the check after prepare would prove nothing, as the texture might have been on
    // the card already.
    ASSERT_FALSE(flash->isOnCard());
    Window::prepare();
    EXPECT_TRUE(flash->isOnCard());
}

// Draws a panel in every debug pass and, if given a widget, resizes it in that same pass, after
// the frame's updates.
struct Probe : Component {
    Ref<Widget> widened;  ///< Made wider than the screen by the pass.

    void onDebugDraw() override {
        DebugPanel("Probe", {10, 10}, {100, 100}).label("text");
        if (widened) widened->setWidth(2000);
    }
};

TEST(Picture, DebugPanelsHangFromTheTopLeft) {
    Application::options.size = {320, 240};
    TestWorld world;
    world.spawn("{Camera: {clear: Color, background: FFFFFF}}")->add<Probe>();
    world.step();
    Window::draw();
    const Bitmap picture = Window::screenshot();
    // The panel covers 10 to 110 from the top, which is rows 130 to 230 from the bottom of a 240
    // high picture. A panel hung from the bottom would cover row 50 instead.
    EXPECT_LT(picture.at(60, 150).r, 100);
    EXPECT_EQ(picture.at(60, 50).r, 255);
}

TEST(Picture, WhatTheDebugPassChangesInTheInterfaceShowsInTheSamePicture) {
    Application::options.size = {320, 240};
    TestWorld world;
    const auto probe = world.spawn("{Camera: {clear: Color, background: FFFFFF}}")->add<Probe>();
    const auto bar = world.spawn("{Canvas: {}, children: [{name: Bar, rect: [left 0 10, fill 0 0], Image: {}}]}");
    probe->widened = bar->findDescendant("Bar")->get<Widget>();
    bar->findDescendant("Bar")->get<Image>()->color = Color::black;
    world.step();
    // The bar starts 10 wide, so x 300 is black only if the new width is laid out before the
    // interface is drawn.
    EXPECT_EQ(Window::screenshot().at(300, 120).r, 0);
}

TEST(Bitmap, SurvivesItsFileFormatsTheRightWayUpAndRefusesOthers) {
    Bitmap picture(32, 32, Color::blue);
    // Only the lower left quarter turns red, so a picture flipped either way would differ.
    picture.paste(Bitmap(32, 32, Color::red), -16, -16);
    EXPECT_EQ(Bitmap::decode(picture.encodePng())->pixels, picture.pixels);
    const auto lossy = Bitmap::decode(picture.encodeJpeg());
    EXPECT_GT(lossy->at(4, 4).r, 230);
    EXPECT_GT(lossy->at(4, 28).b, 230);

    auto cutShort = picture.encodePng();
    // The signature and header of a PNG take 33 bytes, so at 40 the size can still be read but the
    // pixels are missing.
    cutShort.resize(40);
    EXPECT_FALSE(Bitmap::decode(cutShort));
    EXPECT_FALSE(Bitmap::decode({}));
    EXPECT_EQ(Bitmap::sizeOf(Bitmap(5, 3).encodeJpeg()), Int2(5, 3));
    EXPECT_EQ(Bitmap::sizeOf(picture.encodePng()), Int2(32, 32));
    // The limit of 31 is one below the picture's 32, so decoding is refused.
    EXPECT_FALSE(Bitmap::decode(picture.encodePng(), 31));
    // SVG counts y downwards, so its first row is the top half, which fills rows 4 to 7 of the
    // bitmap.
    const auto topHalf = Bitmap::fromSvg(R"(<svg width="2" height="2"><rect width="2" height="1"/></svg>)", {8, 8});
    EXPECT_EQ(topHalf->at(4, 6).a, 255);
    EXPECT_EQ(topHalf->at(4, 1).a, 0);
}

}  // namespace
}  // namespace skerry::engine
