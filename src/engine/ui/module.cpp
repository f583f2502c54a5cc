/*
 * Registers the UI's components and its object keys, and hooks its input handling and painting
 * into the frame.
 */
#include "engine/content/objects.h"
#include "engine/modules.h"
#include "engine/render/overlay.h"
#include "engine/scene/frame.h"
#include "engine/ui/ui.h"

namespace skerry::engine {

void installUi() {
    registerComponents<Widget, Canvas, OpacityGroup, Image, RawImage, Text, ListLayout, GridLayout, PointerEvents,
                       Button, Toggle, Slider, Dropdown, InputField, ScrollView>();
    registerObjectKey("rect", [](Object& object, const Node& rect) { Widget::of(object).readRect(rect); });
    registerObjectKey("size", [](Object& object, const Node& size) { Widget::of(object).readSize(size); });

    // Typing is delivered first, before a press in dispatchPointers can take the focus from the
    // field it was meant for.
    Frame::add(Phase::Interface, [] {
        InputField::deliverTyping();
        dispatchPointers();
    });
    Overlay::addPainter(&Ui::paint);
}

}  // namespace skerry::engine
