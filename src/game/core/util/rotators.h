#pragma once

#include "game/prelude.h"

namespace skerry::game {

/// Turns by a fixed step each frame, however long the frame is.
class FanSpin : public Component {
public:
    // Ambiguous: "xAxisSpeed, yAxisSpeed, zAxisSpeed = 14" may give 14 to all three or to the last; as a list of
    // names with one value reads in code, the last alone has it.
    float xAxisSpeed = 0;  ///< In degrees a frame.
    float yAxisSpeed = 0;
    float zAxisSpeed = 14;

    void onUpdate() override;
    static void describe(Fields<FanSpin>& fields);

private:
    // The angles turned so far, in degrees.
    float xAxis = 0;
    float yAxis = 0;
    float zAxis = 0;
};

class RotateAroundZ : public Component {
public:
    float speed = 180;  ///< In degrees a second.

    void onUpdate() override;
    static void describe(Fields<RotateAroundZ>& fields);
};

/// Keeps a label in the world turned the way that the camera is.
class TextRotation : public Component {
public:
    Vec3 eu;  ///< Its pitch and roll; the yaw is the camera's.

    void onUpdate() override;
    static void describe(Fields<TextRotation>& fields);
};

}  // namespace skerry::game
