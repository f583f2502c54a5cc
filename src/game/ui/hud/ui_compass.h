#pragma once

#include "game/ui/widgets_fwd.h"

namespace skerry::game {

/// A ring that turns with the player, and a marker on it that points at one place.
class UICompass : public Component {
public:
    static inline Ref<UICompass> singleton;

    Ref<Image> compass;
    Ref<Image> blip;
    Ref<Text> blipTxt;
    Vec3 blipTargetPos{611.35f, 24.594f, 490.996f};
    Vec3 rotVec{};  ///< The ring's angles; only the roll turns.

    void SetTargetVisible(bool visible);
    void SetTargetProps(Vec3 pos, int targetNo);

    void onCreate() override;
    void onLateUpdate() override;
    void onDisable() override { singleton = nullptr; }
    void onDestroy() override { singleton = nullptr; }
    static void describe(Fields<UICompass>& fields);
};

/// Takes the labels off the health and stamina bars in edition 6.
class UIHUDVantholm : public Component {
public:
    void onCreate() override;
};

}  // namespace skerry::game
