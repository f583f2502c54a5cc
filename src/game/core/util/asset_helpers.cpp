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
    if (!Window::isOpen()) return;
    createCameraIfNotPresent();
    activeCamera->object()->setPosition(subject.position() + kUp * kSnapshotHeight);
    activeCamera->object()->lookAt(subject.position(), kForward);
    activeCamera->capture(kSnapshotSize);
}

void AssetGPULoader::onDestroy() {
    if (activeCamera) activeCamera->object()->destroy();
}

void AssetGPULoader::createCameraIfNotPresent() {
    if (activeCamera) return;
    const Ref<Object> cameraO = Object::create("TestCam");
    cameraO->setActive(false);
    activeCamera = cameraO->add<Camera>();
    activeCamera->farClip = 2 * kSnapshotHeight;
}

void RTToImage::SetupRT() {
    const Int2 area = max(Int2(Placement::of(*targetAreaSize).size * kPixelsPerUnit), Int2(1));
    areaW = area.x;
    areaH = area.y;
    targetRawImage->texture = rtCamera->target = Texture::renderTarget(area, Quality::current().samples);
}

void RTToImage::describe(Fields<RTToImage>& fields) {
    fields.add("rtCamera", &RTToImage::rtCamera)
        .add("targetAreaSize", &RTToImage::targetAreaSize)
        .add("targetRawImage", &RTToImage::targetRawImage);
}

void StreamableImage::OnShow() {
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
