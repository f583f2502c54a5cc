/*
 * Draws trees in detail only near the camera, turns flat boards towards it, and can photograph an
 * object to make such a board's picture. Trees and boards enter themselves in static lists on
 * creation or start and leave them when destroyed; the managers walk these lists. Trees are looked
 * at again once the camera has moved far enough, boards also when it turns. The photographing
 * component works apart from both and writes a PNG file.
 */
#include "game/world/trees.h"

#include "engine/content/content.h"
#include "engine/platform/application.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/scene/pool.h"

namespace skerry::game {
namespace {

void keyOutBackground(Bitmap& picture, Color background) {
    constexpr float kTolerance = 0.2f;
    for (Color32& pixel : picture.pixels) {
        const Color color = pixel.toColor();
        // Near the background, a pixel becomes fully transparent: a distance of 0.1 is cut out,
        // 0.3 stays. What stays is made fully opaque, whatever alpha it had.
        pixel = distance(color.rgb(), background.rgb()) < kTolerance ? background.withAlpha(0) : color.withAlpha(1);
    }
}

std::string timeStamp() {
    const LocalDate now = Time::localDate();
    // Hyphens separate the time because Windows allows no colons in file names; the padding with
    // zeros makes the names sort by time.
    return format("{:04}-{:02}-{:02} {:02}-{:02}-{:02}", now.year, now.month, now.day, now.hour, now.minute,
                  now.second);
}

}  // namespace

void SmartTree::updateSmartTree(float fogDistDelta, const Camera* cam) {
    // The range follows the fog: with fog ending at 300 and a fogDistDelta of 0.5, trees closer
    // than 150 show their detail.
    const float detailRange = Environment::current().fogEnd * fogDistDelta;
    if (distance(cam->object()->position(), object()->position()) < detailRange)
        setNear();
    else
        setFar();
}

void SmartTree::setNear() {
    // The exchange sets the flag and tells whether it changed, so repeated calls on the same side
    // of the range swap nothing.
    if (std::exchange(far, false)) swapVersion(fInst, dInst, detailVersion);
}

void SmartTree::setFar() {
    if (!std::exchange(far, true)) swapVersion(dInst, fInst, farVersion);
}

// Empties the slot `shown` and fills the slot `next`, both being members of the tree, so at most
// one version hangs on it after a swap.
void SmartTree::swapVersion(Ref<Object>& shown, Ref<Object>& next, const Ref<Object>& version) {
    if (const Ref<Object> old = std::exchange(shown, nullptr)) {
        // Detached first, so that the object no longer belongs to this tree when the pool lends it
        // to another.
        old->setParent(nullptr);
        Pool::release(old);
    }
    // Obvious fault: a tree without a template for this version would ask the pool for nothing; it shows none.
    if (!version) return;
    next = Pool::spawn(version, object()->position(), object()->rotation(), object());
    combineStatic(*next);
}

void SmartTree::onCreate() {
    BillboardsManager::bils.emplace_back(this);
}

void SmartTree::onDestroy() {
    std::erase(BillboardsManager::bils, this);
}

void SmartTree::describe(Fields<SmartTree>& fields) {
    fields.add("detailVersion", &SmartTree::detailVersion).add("farVersion", &SmartTree::farVersion);
}

void BillboardsManager::doFullUpdate(const Camera* cam) {
    // Obvious fault: without a camera there is no distance to go by; the trees stay as they are.
    if (!cam) return;
    for (const Ref<SmartTree>& tree : bils) tree->updateSmartTree(fogDistDelta, cam);
}

void BillboardsManager::onUpdate() {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    BillboardYOriented::updateAll(camera);
    const Vec3 eye = camera->object()->position();
    // prevPlayerPos moves only when an update runs, so many small steps add up until they pass the
    // limit.
    if (distanceSquared(eye, prevPlayerPos) < minDistToUpdateSquare) return;
    prevPlayerPos = eye;
    doFullUpdate(camera);
}

void BillboardsManager::describe(Fields<BillboardsManager>& fields) {
    fields.add("minDistToUpdate", &BillboardsManager::minDistToUpdate);
}

void BillboardYOriented::updateAll(const Camera* cam) {
    const Vec3 angles = cam->object()->angles();
    const Vec3 eye = cam->object()->position();
    if (!std::exchange(bDirty, false)) {
        // Both limits are squares: about 0.32 m of movement or 1 degree of turning is enough. The
        // stored pose changes only when the boards are turned, so a slow drift is not lost.
        const bool isStill = distanceSquared(eye, lastCamPos) < 0.1f && distanceSquared(angles, lastCamEU) < 1;
        if (isStill) return;
        lastCamEU = angles;
        lastCamPos = eye;
    }
    // Only the yaw is used, so boards stay upright when the camera looks up or down. A camera at
    // 30 degrees gives 210 for all of them, wherever they stand.
    const Quat facing = euler(0, angles.y + 180, 0);
    for (const Ref<BillboardYOriented>& billboard : allBillbs)
        if (billboard->isEnabled()) billboard->setBilbRot(facing);
}

void BillboardYOriented::onStart() {
    // Gets the new board turned at the next update even if the camera stands still.
    bDirty = true;
    allBillbs.emplace_back(this);
}

void BillboardYOriented::onDestroy() {
    std::erase(allBillbs, this);
}

std::shared_ptr<Material> TreeToBillboard::convertMat(const Material& material) {
    // Works on a clone, so other objects that share the material keep their shader. The unlit one
    // keeps scene lighting out of the picture.
    auto unlit = material.clone();
    unlit->shader =
        Shader::find(contains(material.shader->name, "Transparent") ? "Unlit/Transparent Cutout" : "Unlit/Texture");
    return unlit;
}

void TreeToBillboard::frameObject(Camera& camera) const {
    Bounds bounds;
    for (const Ref<Renderer>& renderer : objectToRender->getAllInChildren<Renderer>()) {
        bounds.include(renderer->bounds());
        // The object's own renderers receive the converted materials and keep them after the
        // picture is taken.
        for (auto& material : renderer->materials) material = convertMat(*material);
    }
    // For bounds from -3 to 3 the camera stands at -7, 4 before the front, and the far plane at 20
    // lies 10 behind the back. The front clears the near plane only while bounds.min.z is at most
    // 0.5.
    const float standOff = 2 * bounds.min.z - 1;
    camera.object()->setPosition({bounds.center().x, bounds.center().y, standOff});
    camera.orthographic = true;
    camera.viewport = {0, 0, static_cast<float>(imageWidth) / static_cast<float>(Screen::width()),
                       static_cast<float>(imageHeight) / static_cast<float>(Screen::height())};
    camera.nearClip = 0.5f;
    camera.farClip = 10 - standOff + bounds.max.z;
    // This is half the height of the view: extents of 2 by 5 give 5.05, a margin of one percent.
    camera.orthographicSize = 1.01f * std::max(bounds.extents().x, bounds.extents().y);
    // Can't be built: the engine's cameras have no sky-box component to switch off, so the camera clears as it did.
}

Task TreeToBillboard::ConvertToImage() {
    objectToRender->setActive(true);
    Log::info("Starting to render ");
    const Ref<Camera> camera = Camera::main();
    frameObject(*camera);
    // The picture is taken only after the frame in which the object became active and the camera
    // was moved.
    co_await endOfFrame();

    Bitmap picture = camera->capture({imageWidth, imageHeight});
    keyOutBackground(picture, camera->background);
    // Next to the content folder, where the pictures are picked up from.
    const std::filesystem::path file =
        Content::root().string() + "/../" + format("{}_billboard_{}.png", objectToRender->name, timeStamp());
    if (picture.save(file))
        Log::info("Written billboard file {}", file.string());
    else
        Log::warning("Could not write billboard file {}", file.string());
}

void TreeToBillboard::StartRend() {
    startTask(ConvertToImage());
}

void TreeToBillboard::onStart() {
    Log::info("TreeToBillboard::Start ");
    callAfter(0.25f, &TreeToBillboard::StartRend);
}

void TreeToBillboard::describe(Fields<TreeToBillboard>& fields) {
    fields.add("objectToRender", &TreeToBillboard::objectToRender)
        .add("imageWidth", &TreeToBillboard::imageWidth)
        .add("imageHeight", &TreeToBillboard::imageHeight);
}

}  // namespace skerry::game
