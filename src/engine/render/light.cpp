/*
 * Tracks the enabled lights and atmospheres, and derives the shared environment from the latter.
 * Both lists grow at the end, so the last atmosphere is the one enabled latest. They hold bare
 * pointers, so a component has to be disabled before it is destroyed.
 */
#include "engine/render/light.h"

#include "engine/render/material.h"

namespace skerry::engine {
namespace {

std::vector<Light*> lights;
std::vector<Atmosphere*> atmospheres;

}  // namespace

const std::vector<Light*>& Light::running() {
    return lights;
}

void Light::describe(Fields<Light>& fields) {
    fields.add("kind", &Light::kind)
        .add("color", &Light::color)
        .add("intensity", &Light::intensity)
        .add("range", &Light::range)
        .add("spotAngle", &Light::spotAngle)
        .add("shadowStrength", &Light::shadowStrength);
}

void Light::onEnable() {
    lights.push_back(this);
}

void Light::onDisable() {
    std::erase(lights, this);
}

Environment& Environment::current() {
    static Environment environment;
    if (!environment.sky) environment.sky = Material::find("Sky");
    return environment;
}

void Atmosphere::describe(Fields<Atmosphere>& fields) {
    fields.add("sky", &Atmosphere::sky)
        .add("skyAmbient", &Atmosphere::skyAmbient)
        .add("groundAmbient", &Atmosphere::groundAmbient);
}

void Atmosphere::onEnable() {
    atmospheres.push_back(this);
    applyNewest();
}

void Atmosphere::onDisable() {
    std::erase(atmospheres, this);
    applyNewest();
}

// Runs after each change to the list, so disabling the newest atmosphere brings back the one
// before it, and disabling the last brings back the values of a default `Atmosphere`. A sky
// without "_BottomColor" leaves the fog colour as it was.
void Atmosphere::applyNewest() {
    const Atmosphere usual;
    const Atmosphere& newest = atmospheres.empty() ? usual : *atmospheres.back();
    Environment& environment = Environment::current();
    environment.sky = newest.sky ? newest.sky : Material::find("Sky");
    environment.skyAmbient = newest.skyAmbient;
    environment.groundAmbient = newest.groundAmbient;
    if (environment.sky->has("_BottomColor")) environment.fogColor = environment.sky->getColor("_BottomColor");
}

}  // namespace skerry::engine
