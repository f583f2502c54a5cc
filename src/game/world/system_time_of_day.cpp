/*
 * Passes time, fog and cloud settings on to the sky and the cloud dome that have registered here.
 */
#include "game/world/system_time_of_day.h"

#include "game/world/sky/clouds.h"

namespace skerry::game {

void System_TimeOfDay::SetClouds(int state) {
    if (clouds) clouds->object()->setActive(state != 0);
}

void System_TimeOfDay::SetTime(float time) {
    if (tod) tod->hour = time;
}

void System_TimeOfDay::SetCloudsShadow(float value) {
    if (clouds) clouds->cloudsShadow = value;
}

void System_TimeOfDay::SetFogColor(Color color) {
    if (tod) tod->setFogColor(color);
}

void System_TimeOfDay::SetFogDensity(float val) {
    if (tod) tod->setFogDensity(val);
}

void System_TimeOfDay::Load() {
    ISystem::Load();
    // Set before the scene loads, because the sky and the dome look for it in their onCreate.
    singleton = this;
    loadScene("Additive_TimeOfDay");
}

void System_TimeOfDay::OnReady() {
    ISystem::OnReady();
    // Switches off a map's own sun, under either spelling, so that it doesn't add to the sky's
    // light.
    for (const std::string_view name : {"Directional light", "Directional Light"})
        if (const Ref<Object> mapSun = findObject(name)) mapSun->setActive(false);
}

}  // namespace skerry::game
