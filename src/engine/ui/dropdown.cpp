/*
 * Keeps a list of options with a chosen index, and shows the list in a popup that exists only
 * while open. A click builds the popup from templates, one row per option; tapping a row closes it
 * and goes through setValue, which fires the event if the index changed. The popup is instantiated
 * without the dropdown as its parent, so disabling the dropdown or replacing its options closes it
 * explicitly.
 */
#include "engine/content/objects.h"
#include "engine/ui/controls.h"
#include "engine/ui/layouts.h"

namespace skerry::engine {
namespace {

// In canvas units.
constexpr float kListGap = 4;
constexpr float kScreenMargin = 10;
constexpr float kTallestList = 356;

}  // namespace

void Dropdown::setOptions(std::vector<std::string> options) {
    close();
    entries = std::move(options);
    chosen = clamped(chosen);
    refresh();
}

void Dropdown::setValue(int index) {
    if (clamped(index) == chosen) return;
    chosen = clamped(index);
    refresh();
    onValueChanged.fire({.number = static_cast<float>(chosen)});
}

void Dropdown::open() {
    const Ref<Canvas> canvas = getInParent<Canvas>();
    if (popup || entries.empty() || !canvas) return;

    popup = instantiate(Templates::get("DropdownPopup"));
    popup->get<Canvas>()->referenceResolution = canvas->referenceResolution;
    popup->findChild("Outside")->get<Button>()->onClick.listen(this, [this] { close(); });

    const Ref<ScrollView> view = popup->getInChildren<ScrollView>();
    Object& rows = *view->content->object();
    for (int index = 0; index < std::ssize(entries); ++index) addItem(index, rows);
    // This pass gives the list and its rows the sizes that the border and placeList read. The
    // second pass applies the new placement, which scrollTo needs.
    layOut(*popup);

    Widget& list = Widget::of(*popup->findChild("List"));
    // What the list adds around its view: a list of 200 with a view of 190 gives 10, so content of
    // 300 wants 310.
    const float border = list.size().y - Placement::of(*view->object()).size.y;
    placeList(list, view->content->size().y + border);
    layOut(*popup);
    view->scrollTo(*rows.child(chosen));
}

void Dropdown::close() {
    if (const Ref<Object> closing = std::exchange(popup, nullptr)) {
        closing->setActive(false);
        closing->destroy();
    }
}

void Dropdown::addItem(int index, Object& rows) {
    const Ref<Object> item = instantiate(Templates::get("DropdownItem"), &rows);
    item->findChild("Label")->get<Text>()->text = entries[static_cast<std::size_t>(index)];
    item->findChild("Chosen")->setActive(index == chosen);
    item->get<Button>()->onClick.listen(this, [this, index] {
        // Closed first, so that listeners of onValueChanged run without an open popup.
        close();
        setValue(index);
    });
}

/// Below the dropdown, unless the list fits better above.
void Dropdown::placeList(Widget& list, float contentHeight) const {
    const Placement screen = Placement::of(*popup);
    const Rect box = Placement::of(*object()).screenRect();
    const Vec2 low = screen.toLocal(box.min());
    const Vec2 high = screen.toLocal(box.max());

    const float wanted = std::min(contentHeight, kTallestList);
    const float below = low.y - kListGap - kScreenMargin;
    const float above = screen.size.y - high.y - kListGap - kScreenMargin;
    // On a screen 800 high with the dropdown from 300 to 340, there are 286 below and 446 above; a
    // list wanting 356 opens upwards, its bottom edge at 344.
    const bool opensDown = below >= wanted || below >= above;
    list.pin({0, 0});
    list.pivot = {0, opensDown ? 1 : 0};
    list.position = {low.x, opensDown ? low.y - kListGap : high.y + kListGap};
    list.extraSize = {high.x - low.x, std::min(wanted, opensDown ? below : above)};
}

int Dropdown::clamped(int index) const {
    // With no entries this gives 0, which is no valid index, so refresh tests for emptiness before
    // indexing.
    return std::max(std::min(index, static_cast<int>(entries.size()) - 1), 0);
}

void Dropdown::refresh() {
    if (caption) caption->text = entries.empty() ? "" : entries[static_cast<std::size_t>(clamped(chosen))];
}

void Dropdown::onDisable() {
    Control::onDisable();
    close();
}

void Dropdown::onPointerClick(const PointerEvent&) {
    if (interactable) open();
}

void Dropdown::describe(Fields<Dropdown>& fields) {
    fields.inherit<Control>()
        .add("options", &Dropdown::entries)
        .add("value", &Dropdown::chosen)
        .add("caption", &Dropdown::caption)
        .add("onValueChanged", &Dropdown::onValueChanged);
}

}  // namespace skerry::engine
