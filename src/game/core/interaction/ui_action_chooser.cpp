#include "game/core/interaction/ui_action_chooser.h"

#include "engine/ui/graphics.h"
#include "engine/ui/layouts.h"
#include "engine/ui/widget.h"

namespace skerry::game {

void UI_ActionChooserItem::OnClicked() {
    owner->OnActionRequested(id);
}

void UI_ActionChooserItem::describe(Fields<UI_ActionChooserItem>& fields) {
    fields.add("labelTitle", &UI_ActionChooserItem::labelTitle)
        .operation("OnClicked", &UI_ActionChooserItem::OnClicked);
}

void UI_ActionChooser::ShowActions(std::vector<UIActionDef> actions, Ref<IListener_ActionChooser> newlistener) {
    HideActions();
    lastActions = std::move(actions);
    window->setActive(true);
    for (const UIActionDef& action : lastActions) {
        const Ref<UI_ActionChooserItem> item = instantiate(actionButtonPrfb, actionsParent);
        item->object()->setActive(true);
        item->labelTitle->text = action.label;
        item->id = static_cast<int>(curItems.size());
        item->owner = this;
        item->object()->setLocalScale(Vec3(1));
        curItems.push_back(item);
    }
    listener = newlistener;
    fitWindowToActions();
}

/// The window is as tall as its list needs, up to the height that the scene gives it, where a longer list scrolls.
void UI_ActionChooser::fitWindowToActions() {
    const Ref<Object> frameObject = window->findChild("Frame");
    if (!frameObject) return;
    Widget& frame = Widget::of(*frameObject);
    if (tallestWindow <= 0) tallestWindow = frame.sizeWithin({}).y;

    // The title bar and the margins between the frame and the list.
    float around = 0;
    for (Ref<Object> at = actionsParent->parent(); at && at != frameObject; at = at->parent()) {
        if (const Ref<Widget> widget = at->get<Widget>()) around -= widget->extraSize.y;
    }
    const auto rows = static_cast<float>(curItems.size());
    const float rowHeight = Widget::of(*actionButtonPrfb->object()).sizeWithin({}).y;
    const Ref<Layout> list = actionsParent->get<Layout>();
    const float gaps = list ? list->gap * std::max(rows - 1, 0.f) : 0;
    frame.setHeight(std::min(tallestWindow, around + rows * rowHeight + gaps));
}

void UI_ActionChooser::HideActions() {
    window->setActive(false);
    for (const Ref<UI_ActionChooserItem>& item : std::exchange(curItems, {})) {
        item->object()->setActive(false);
        item->object()->setParent(nullptr);
        item->object()->destroy();
    }
}

void UI_ActionChooser::SetTitle(std::string_view name) {
    title->text = name;
}

void UI_ActionChooser::OnActionRequested(int id) {
    // Obvious fault: a listener that is gone can't be told; the window closes, as each listener would close it.
    if (!listener) return HideActions();
    // A copy, as the listener may offer another list.
    const UIActionDef chosen = lastActions.at(static_cast<std::size_t>(id));
    listener->OnActionChoosed(id, chosen.name, chosen.label);
}

void UI_ActionChooser::describe(Fields<UI_ActionChooser>& fields) {
    fields.add("actionButtonPrfb", &UI_ActionChooser::actionButtonPrfb)
        .add("actionsParent", &UI_ActionChooser::actionsParent)
        .add("window", &UI_ActionChooser::window)
        .add("title", &UI_ActionChooser::title)
        .operation("HideActions", &UI_ActionChooser::HideActions);
}

void System_ActionChooser::Load() {
    ISystem::Load();
    singleton = this;
    loadScene("Additive_ActionChooser");
}

}  // namespace skerry::game
