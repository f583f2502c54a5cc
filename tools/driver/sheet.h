#pragma once

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/world_text.h"

namespace skerry {

/// Takes captioned pictures of one size, and lays them out in rows.
class Sheet {
public:
    explicit Sheet(engine::Int2 pictureSize);

    engine::Int2 pictureSize() const { return size; }
    engine::Camera& camera() const { return *lens; }
    /// Turns the camera to `view` (yaw and pitch) and backs it off until `subject` just fits.
    void frame(const engine::Bounds& subject, engine::Vec2 view);
    /// Adds what the camera sees.
    void shoot(const std::string& caption);
    void add(engine::Bitmap picture) { pictures.push_back(std::move(picture)); }
    bool empty() const { return pictures.empty(); }
    const engine::Bitmap& last() const { return pictures.back(); }
    void dropLast() { pictures.pop_back(); }
    void clear() { pictures.clear(); }

    /// With 0 columns it chooses as many as make the sheet about as wide as a screen.
    engine::Bitmap compose(int columns) const;

private:
    engine::Int2 size;
    engine::Ref<engine::Camera> lens;
    engine::Ref<engine::WorldText> label;
    std::vector<engine::Bitmap> pictures;
};

}  // namespace skerry
