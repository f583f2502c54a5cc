#pragma once

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/world_text.h"

namespace skerry::viewer {

using namespace engine;

/// Takes captioned pictures of one size, and lays them out in rows.
class Sheet {
public:
    explicit Sheet(Int2 pictureSize);

    Int2 pictureSize() const { return size; }
    Camera& camera() const { return *lens; }
    /// Turns the camera to `view` (yaw and pitch) and backs it off until `subject` just fits.
    void frame(const Bounds& subject, Vec2 view);
    /// Adds what the camera sees.
    void shoot(const std::string& caption);
    void add(Bitmap picture) { pictures.push_back(std::move(picture)); }

    /// With 0 columns it chooses as many as make the sheet about as wide as a screen.
    Bitmap compose(int columns) const;

private:
    Int2 size;
    Ref<Camera> lens;
    Ref<WorldText> label;
    std::vector<Bitmap> pictures;
};

}  // namespace skerry::viewer
