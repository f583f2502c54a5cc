#pragma once

#include "game/prelude.h"

namespace skerry::engine {
class Camera;
}

// What the previews of the hammer and the wrench have in common.

namespace skerry::game {

/// An inactive copy of a template, ready to be tinted, that nothing can touch or use.
Ref<Object> makePreview(const Ref<Object>& pfb);
/// Destroys it, if there is one, and empties the reference at once.
void discardPreview(Ref<Object>& preview);
/// Green or red, on every material of the preview and its children.
void tintPreview(Object& preview, bool placeable);
/// Has the HUD show the name and the cost of what is previewed now.
void refreshBuildWindow();
/// Through the screen's middle pixel, at the whole halves of its width and height.
Ray aimThroughScreenMiddle(const Camera& camera);

}  // namespace skerry::game
