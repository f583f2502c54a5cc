/*
 * Renders objects and interface areas into textures and requests pictures for images on show.
 * AssetGPULoader draws an object once into a small target with a camera it creates on first use
 * and keeps until onDestroy. RTToImage ties a camera to an image through a shared texture, and
 * StreamableImage hands its request to the ImageStreamer.
 */
#include "game/core/util/asset_helpers.h"

#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/ui/ui.h"
#include "game/ui/image_streamer.h"

namespace skerry::game {
namespace {

constexpr Int2 kSnapshotSize{32, 32};
constexpr float kSnapshotHeight = 0.5f;
constexpr float kPixelsPerUnit = 1.5f;

}  // namespace

void AssetGPULoader::PreLoadObject(const Object* subject) {
    if (subject) SnapshotObject(*subject);
}

void AssetGPULoader::SnapshotObject(const Object& subject) {
    // Can't be built: with no window the engine has no graphics device, so there is nothing to render or fill.
    if (!Window::isOpen()) return;
    createCameraIfNotPresent();
    // The camera is active only around the capture, so it takes no part in other drawing.
    cameraO->setActive(true);
    cameraO->setPosition(subject.position() + kUp * kSnapshotHeight);
    // The view points straight down, so forward serves as the up direction; kUp would be parallel
    // to the view.
    cameraO->lookAt(subject.position(), kForward);
    activeCamera->capture(kSnapshotSize);
    cameraO->setActive(false);
}

void AssetGPULoader::onDestroy() {
    if (cameraO) cameraO->destroy();
}

void AssetGPULoader::createCameraIfNotPresent() {
    // The camera and its target are made once and reused by later snapshots.
    if (activeCamera) return;
    _rt = Texture::renderTarget(kSnapshotSize);
    cameraO = Object::create("TestCam");
    activeCamera = cameraO->add<Camera>();
    activeCamera->target = _rt;
}

void RTToImage::SetupRT() {
    const Vec2 size = Placement::of(*targetAreaSize).size;
    // An area of 200 by 101 units becomes 300 by 151 pixels, as the cast drops the fraction.
    areaW = static_cast<int>(size.x * kPixelsPerUnit);
    areaH = static_cast<int>(size.y * kPixelsPerUnit);
    // An area of no size still gets a picture of one pixel, which the camera can draw into.
    const std::shared_ptr<Texture> target = Texture::renderTarget({areaW, areaH}, Quality::current().samples);
    target->repeats = true;
    target->filter = TextureFilter::Linear;
    // Both hold the same texture, so the image shows whatever the camera draws.
    targetRawImage->texture = rtCamera->target = target;
}

void RTToImage::describe(Fields<RTToImage>& fields) {
    fields.add("rtCamera", &RTToImage::rtCamera)
        .add("targetAreaSize", &RTToImage::targetAreaSize)
        .add("targetRawImage", &RTToImage::targetRawImage);
}

void StreamableImage::OnShow() {
    // An image that already has a texture, or whose object is inactive, asks for nothing.
    if (!img->texture && object()->isActive() && ImageStreamer::singleton)
        startTask(ImageStreamer::singleton->RequestVisibleItemImg(this));
}

void StreamableImage::describe(Fields<StreamableImage>& fields) {
    fields.add("Name", &StreamableImage::Name)
        .add("Link", &StreamableImage::Link)
        .add("img", &StreamableImage::img)
        .operation("OnShow", &StreamableImage::OnShow);
}

}  // namespace skerry::game
