#pragma once

#include <string>

#include "engine/render/renderer.h"

namespace skerry::engine {

/// A few words that stand in the world, centred on their object.
class WorldText : public Renderer {
public:
    std::string text;
    Color color;
    float lineHeight = 0.25f;  ///< In metres, before the object's scale.
    bool bold = true;
    bool facesCamera = true;  ///< Otherwise it is read looking along the object's +z.

    Bounds bounds() const override;
    void submit(DrawQueue& queue) override;
    static void describe(Fields<WorldText>& fields);
};

}  // namespace skerry::engine
