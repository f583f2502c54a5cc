#pragma once

#include <memory>
#include <vector>

#include "engine/maps/height_field.h"
#include "engine/scene/component.h"

namespace skerry::engine {

/// The ground of a prepared map, which its `ground:` key makes. What is placed below its object stands on it.
class Ground : public Component {
public:
    std::shared_ptr<const HeightField> field;
    /// The footprints of the solid things placed so far, which scattered things keep out of.
    std::vector<Region> taken;

    /// Shapes the ground, and adds the children that draw it and collide.
    void build(const Node& lines);

    static void describe(Fields<Ground>& fields);
};

}  // namespace skerry::engine
