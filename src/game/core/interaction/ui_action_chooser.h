#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/system.h"

namespace skerry::engine {
class Text;
}

namespace skerry::game {

class UI_ActionChooser;

struct UIActionDef {
    std::string label;  ///< On the button.
    std::string name;   ///< For the listener.
};

class IListener_ActionChooser {
public:
    /// `id` is the action's place in the list. The chooser stays open until the listener hides it.
    virtual void OnActionChoosed(int id, const std::string& codeName, const std::string& label) = 0;

protected:
    ~IListener_ActionChooser() = default;
};

/// One button of the chooser.
class UI_ActionChooserItem : public Component {
public:
    int id = 0;
    Ref<Text> labelTitle;
    Ref<UI_ActionChooser> owner;

    void OnClicked();
    static void describe(Fields<UI_ActionChooserItem>& fields);
};

/// A small window that offers a list of actions.
class UI_ActionChooser : public Component {
public:
    static inline Ref<UI_ActionChooser> singleton;

    Ref<UI_ActionChooserItem> actionButtonPrfb;
    Ref<Object> actionsParent;
    Ref<Object> window;
    Ref<Text> title;

    /// Replaces whatever is on offer.
    void ShowActions(std::vector<UIActionDef> actions, Ref<IListener_ActionChooser> newlistener);
    void HideActions();
    bool AreShownActions() const { return window->isActiveSelf(); }
    /// The title stays until it is set again.
    void SetTitle(std::string_view name);
    void OnActionRequested(int id);

    void onCreate() override { singleton = this; }
    void onDisable() override { singleton = nullptr; }
    static void describe(Fields<UI_ActionChooser>& fields);

private:
    void fitWindowToActions();

    Ref<IListener_ActionChooser> listener;
    std::vector<UIActionDef> lastActions;
    std::vector<Ref<UI_ActionChooserItem>> curItems;
    float tallestWindow = 0;  ///< The height of the window in the scene.
};

class System_ActionChooser : public ISystem {
public:
    static constexpr SystemGroup group = SystemGroup::Engine;
    static inline Ref<System_ActionChooser> singleton;

    void Load() override;
};

}  // namespace skerry::game
