/*
 * Photographs subjects with a camera of its own and joins the pictures into one bitmap. The
 * constructor builds a rig of camera and caption; frame() places the camera, and shoot() then
 * hangs the caption just before the lens and stores a capture. compose() reads the stored pictures
 * without changing them.
 */
#include "driver/sheet.h"

#include "engine/scene/scene.h"

namespace skerry {

using namespace engine;

namespace {

constexpr int kSamples = 4;
constexpr float kCaptionPixels = 17;
constexpr int kGap = 2;
constexpr float kSheetAspect = 1.5f;

}  // namespace

Sheet::Sheet(Int2 pictureSize) : size(pictureSize) {
    Object& rig = *Object::create("Viewer");
    Scenes::persistent().adopt(rig);
    lens = rig.add<Camera>();
    // Disabled, since the pictures come from explicit capture() calls.
    lens->setEnabled(false);
    label = Object::create("Caption", &rig)->add<WorldText>();
    label->color = Color::hex(0x16222F);
    label->castsShadows = false;
}

void Sheet::frame(const Bounds& subject, Vec2 view) {
    const Quat rotation = euler(view.y, view.x, 0);
    // The slopes of the view's edges, up and sideways. The factor 0.92 leaves a margin around the
    // subject.
    const float rise = std::tan(lens->fieldOfView / 2 * kDegToRad) * 0.92f;
    const float run = rise * static_cast<float>(size.x) / static_cast<float>(size.y);
    float distance = 0.01f;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 signs(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vec3 seen = conjugate(rotation) * (subject.extents() * signs);
        // A corner fits when its offset is at most the slope times its depth, distance + seen.z.
        // With run 0.5, a corner 9 to the side and 2 nearer than the centre needs 9 / 0.5 + 2 =
        // 20.
        distance = std::max(distance, std::max(std::abs(seen.x) / run, std::abs(seen.y) / rise) - seen.z);
    }
    lens->nearClip = distance / 20;
    lens->farClip = distance * 4;
    lens->object()->setPose(subject.center() - rotation * kForward * distance, rotation);
}

void Sheet::shoot(const std::string& caption) {
    const float depth = lens->nearClip * 1.1f;
    const float halfHeight =
        lens->orthographic ? lens->orthographicSize : depth * std::tan(lens->fieldOfView / 2 * kDegToRad);
    label->text = caption;
    // The view is 2 * halfHeight tall at this depth and spans size.y pixels, so the line comes out
    // 17 pixels high at any field of view.
    label->lineHeight = 2 * halfHeight * kCaptionPixels / static_cast<float>(size.y);
    label->object()->setLocalPosition({0, halfHeight - label->lineHeight, depth});
    add(lens->capture(size, kSamples));
}

Bitmap Sheet::compose(int columns) const {
    const int count = static_cast<int>(pictures.size());
    // Twelve pictures of 480 by 300 give sqrt(12 * 300 * 1.5 / 480) = 3.35, so 3 columns and 4
    // rows.
    if (columns == 0)
        columns = roundToInt(std::sqrt(static_cast<float>(count * size.y) * kSheetAspect / static_cast<float>(size.x)));
    columns = std::clamp(columns, 1, std::max(count, 1));
    const int rows = (count + columns - 1) / columns;
    const Int2 step = size + kGap;
    Bitmap sheet(columns * step.x - kGap, rows * step.y - kGap, Color::black);
    // Picture 0 gets the highest y, and later rows go down from there.
    for (int i = 0; i < count; ++i) sheet.paste(pictures[i], i % columns * step.x, (rows - 1 - i / columns) * step.y);
    return sheet;
}

}  // namespace skerry
