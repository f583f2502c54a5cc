/*
 * Turns a compass ring by the player's yaw and places a marker for one target on it, both once a
 * frame in onLateUpdate. SetTargetProps only stores the target and its number; showing the marker
 * is left to SetTargetVisible. A second component hides two bar labels, found by their object
 * names.
 */
#include "game/ui/hud/ui_compass.h"

#include "engine/ui/graphics.h"
#include "game/core/edition.h"
#include "game/player/player_character.h"
#include "game/ui/visibility.h"

namespace skerry::game {
namespace {

constexpr float kRimRadius = 65;    ///< In the ring's units.
constexpr float kRimDistance = 40;  ///< Metres to a target whose marker is on the rim.
constexpr Vec2 kMarkerOffset{1.5f, 0};

}  // namespace

void UICompass::onCreate() {
    singleton = this;
    if (isEdition(8)) object()->setActive(false);
}

void UICompass::onLateUpdate() {
    if (!PlayerCharacter::Singleton) return;
    const Object& player = *PlayerCharacter::Singleton->object();
    const float yaw = player.angles().y;
    rotVec.z = yaw;
    compass->object()->setLocalAngles(rotVec);

    // Turning by -yaw puts the target in the player's own frame, with z ahead. A target 20 metres
    // ahead lands 20 / 40 * 65 = 32.5 up the ring; from 40 metres on it stays on the rim.
    const Vec3 seen = euler(0, -yaw, 0) * flat(blipTargetPos - player.position());
    const Vec2 onRing = clampLength(Vec2{seen.x, seen.z} / kRimDistance, 1) * kRimRadius;
    Widget::of(*blip->object()).position = onRing + kMarkerOffset;
}

void UICompass::SetTargetVisible(bool visible) {
    setVisible(blip, visible);
}

void UICompass::SetTargetProps(Vec3 pos, int targetNo) {
    blipTxt->text = std::to_string(targetNo);
    blipTargetPos = pos;
}

void UICompass::describe(Fields<UICompass>& fields) {
    fields.add("compass", &UICompass::compass)
        .add("blip", &UICompass::blip)
        .add("blipTxt", &UICompass::blipTxt)
        .add("blipTargetPos", &UICompass::blipTargetPos);
}

void UIHUDVantholm::onCreate() {
    if (!isEdition(6)) return;
    for (const char* name : {"Label_Bar_Health", "Label_Bar_Stamina"}) setVisible(findObject(name), false);
}

}  // namespace skerry::game
