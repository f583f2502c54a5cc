#pragma once

#include <vector>

#include "engine/render/light.h"
#include "game/prelude.h"

namespace skerry::game {

/// Runs the hours: moves the sun and the moon, and colours the sky and the light.
class DaySky : public Component {
public:
    /// The colours of the day when the sun stands at one height.
    struct Mood {
        float sunHeight = 0;  ///< Degrees above the horizon.
        Color zenith;
        Color horizon;
        Color light;
        Color skyAmbient;
        Color groundAmbient;

        static void describe(Fields<Mood>& fields);
    };

    float hour = 9;           ///< 0 to 24.
    float dayCycle = 20;      ///< Minutes of play to a day; 0 stops the clock.
    float longitude = 0;      ///< Degrees by which the sun's path is turned about the vertical.
    Ref<Object> sun;          ///< Carries the directional light, which at night is the moon's.
    std::vector<Mood> moods;  ///< From the lowest sun to the highest.

    /// The sky at the horizon: what fog, sea and clouds take their colour from.
    Color ambientSkyColor() const;
    Vec3 directionToSun() const;

    void setFogColor(Color color);
    /// The share of the view that each metre hides; 0 turns the fog off.
    void setFogDensity(float density);

    void onCreate() override;
    void onUpdate() override;
    static void describe(Fields<DaySky>& fields);

private:
    Mood mood() const;
    void show();
};

/// Turns the hands of a clock to the device's time.
class ClockHands : public Component {
public:
    Ref<Object> hours;
    Ref<Object> minutes;
    float hoursToDegrees =
        30;  ///< Kept for other clock faces; this one turns its hands by the hour's and minute's degrees.
    float minutesToDegrees = 6;

    void onUpdate() override;
    static void describe(Fields<ClockHands>& fields);
};

}  // namespace skerry::game
