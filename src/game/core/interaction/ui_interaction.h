#pragma once

#include <memory>

#include "game/core/interaction/interactionable.h"
#include "game/core/system_settings.h"

namespace skerry::engine {
class Image;
class Sprite;
class Text;
class Widget;
}  // namespace skerry::engine

namespace skerry::game {

/// The hint that floats over what Use would act on, and shrinks with its distance from the camera.
class UI_Interaction : public Component, public IListener_Settings {
public:
    Ref<Widget> hintBox;
    Ref<Text> txt_hintLft;  ///< Says what to press.
    Ref<Text> txt_hint;
    Ref<Image> img_ico;
    std::shared_ptr<Sprite> img_ico_pickup, img_ico_door, img_ico_airDrop, img_ico_chest;

    float fadeEndDist = 7.5f;  ///< At this many metres it has shrunk to `minScale`, and beyond them it is hidden.
    float minScale = 0.25f;
    float off1 = 1;  ///< What the box has in width, and in height, beyond its texts.
    float off2 = 1;
    float fadeStartDist = 6;        ///< Kept for tuning; the hint shrinks all the way from the camera.
    float guiScale = 1;             ///< The interface's scale setting.
    bool isBoxSizeChanged = false;  ///< The box fits the hint's present text.

    void ShowInteractionHint(Interactionable& target);
    void UpdateInteraction(Interactionable& target);
    void HideInteractionHint();
    void UpdateGUIScale();
    void OnSettingsChanged(std::string_view name) override;

    void onCreate() override;
    void onDebugDraw() override;
    void onEnable() override { System_Settings::eventHandlers.AddHandler(this); }
    void onDisable() override { System_Settings::eventHandlers.RemoveHandler(this); }
    static void describe(Fields<UI_Interaction>& fields);

private:
    const std::shared_ptr<Sprite>& iconFor(InteractionIconType type) const;
};

}  // namespace skerry::game
