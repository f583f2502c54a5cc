/*
 * Derives the look of the sky from one number, the hour. The hour gives the sun's direction, the
 * sun's height picks and blends two moods, and show writes the result to the environment, the
 * atmosphere's material and the light. This is repeated each frame even when the clock stands
 * still, so an hour set from outside takes effect at the next update.
 */
#include "game/world/sky/day_sky.h"

#include <algorithm>

#include "engine/render/material.h"
#include "game/world/system_time_of_day.h"

namespace skerry::game {
namespace {

constexpr float kHoursInADay = 24;
/// Early, so that six o'clock is already day and seven in the evening night.
constexpr float kNoon = 11.75f;
/// The light moves in steps of this many hours, between which the shadows' edges hold still.
constexpr float kLightStep = 0.02f;
/// The light never comes from lower than this sine, or shadows would be endless.
constexpr float kLowestLight = 0.25f;
/// With the sun this many degrees above the horizon, the moon takes over the light.
constexpr float kMoonrise = -3;
constexpr float kFullNight = -9;

Vec3 sunAt(float hour, float longitude) {
    const float angle = (hour - kNoon) / kHoursInADay * 2 * kPi;
    // The 0.12 lifts the whole circle, which makes the day longer than the night: the sun crosses
    // the horizon at about 5.2 and 18.3 hours, and stands some 63 degrees high at kNoon.
    return euler(0, longitude, 0) *
           normalized(Vec3(-std::sin(angle), 0.85f * std::cos(angle) + 0.12f, -0.5f * std::cos(angle)));
}

// Expects a direction of length 1; a longer one could leave the range of asin.
float heightOf(Vec3 direction) {
    return std::asin(direction.y) * kRadToDeg;
}

}  // namespace

Vec3 DaySky::directionToSun() const {
    return sunAt(hour, longitude);
}

DaySky::Mood DaySky::mood() const {
    if (moods.empty()) return {};
    const float height = heightOf(directionToSun());
    // The search relies on moods being sorted by rising sunHeight. Below the first or above the
    // last, that mood is used unblended.
    const auto above = std::ranges::upper_bound(moods, height, {}, &Mood::sunHeight);
    if (above == moods.begin()) return moods.front();
    if (above == moods.end()) return moods.back();
    const Mood& low = above[-1];
    // The upper mood is strictly higher than the sun and the lower one is not, so their heights
    // differ. With moods at -10 and 10 degrees and the sun at 5, t is 0.75.
    const float t = inverseLerp(low.sunHeight, above->sunHeight, height);
    const auto blend = [&](Color Mood::* color) { return lerp(low.*color, (*above).*color, t); };
    return {height,
            blend(&Mood::zenith),
            blend(&Mood::horizon),
            blend(&Mood::light),
            blend(&Mood::skyAmbient),
            blend(&Mood::groundAmbient)};
}

Color DaySky::ambientSkyColor() const {
    return mood().horizon;
}

void DaySky::setFogColor(Color color) {
    Environment::current().fogColor = color;
}

void DaySky::setFogDensity(float density) {
    Environment& environment = Environment::current();
    environment.fog = density > 0;
    // A density of 0.01 ends the fog 100 metres after its start. At 0 the division is skipped and
    // the old end stays.
    if (environment.fog) environment.fogEnd = environment.fogStart + 1 / density;
}

void DaySky::show() {
    const Mood now = mood();
    const float height = heightOf(directionToSun());
    Environment& environment = Environment::current();
    environment.skyAmbient = now.skyAmbient;
    environment.groundAmbient = now.groundAmbient;
    if (const Ref<Atmosphere> air = get<Atmosphere>(); air && air->sky) {
        environment.sky = air->sky;
        air->sky->setColor("_TopColor", now.zenith);
        air->sky->setColor("_BottomColor", now.horizon);
        air->sky->setVector("_SunDirection", Vec4(directionToSun(), 0));
        // 0 with the sun on the horizon, 0.5 at -4.5 degrees and 1 at kFullNight.
        air->sky->setFloat("_Night", inverseLerp(0, kFullNight, height));
    }
    if (!sun) return;
    // Below kMoonrise the sign flips the direction, so the moon stands opposite the sun. Only the
    // light uses the stepped hour; colours and the drawn sun follow the exact one.
    const Vec3 toLight = sunAt(std::floor(hour / kLightStep) * kLightStep, longitude) * signOf(height - kMoonrise);
    sun->setRotation(lookRotation(-withY(toLight, std::max(toLight.y, kLowestLight))));
    sun->get<Light>()->color = now.light;
}

void DaySky::onCreate() {
    if (System_TimeOfDay::singleton) System_TimeOfDay::singleton->tod = this;
}

void DaySky::onUpdate() {
    constexpr float kSecondsInAMinute = 60;
    // A day of 20 minutes advances 0.02 hours a second. The test also keeps a dayCycle of 0 out of
    // the division.
    if (dayCycle > 0) hour = repeat(hour + Time::delta() * kHoursInADay / (dayCycle * kSecondsInAMinute), kHoursInADay);
    show();
}

void DaySky::Mood::describe(Fields<Mood>& fields) {
    fields.add("sunHeight", &Mood::sunHeight)
        .add("zenith", &Mood::zenith)
        .add("horizon", &Mood::horizon)
        .add("light", &Mood::light)
        .add("skyAmbient", &Mood::skyAmbient)
        .add("groundAmbient", &Mood::groundAmbient);
}

void DaySky::describe(Fields<DaySky>& fields) {
    fields.add("hour", &DaySky::hour)
        .add("dayCycle", &DaySky::dayCycle)
        .add("longitude", &DaySky::longitude)
        .add("sun", &DaySky::sun)
        .add("moods", &DaySky::moods);
}

void ClockHands::onUpdate() {
    const LocalDate now = Time::localDate();
    const auto hour = static_cast<float>(now.hour);
    const auto minute = static_cast<float>(now.minute);
    // The hour hand creeps on with the minutes: 3:30 gives 90 + 15 = 105 degrees. Hours past 12
    // just add a full turn.
    hours->setLocalAngles({0, 0, hour * 30 + minute * 6 / 12});
    minutes->setLocalAngles({0, 0, minute * 6});
}

void ClockHands::describe(Fields<ClockHands>& fields) {
    fields.add("hours", &ClockHands::hours).add("minutes", &ClockHands::minutes);
}

}  // namespace skerry::game
