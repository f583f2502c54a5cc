#pragma once

#include "game/prelude.h"

namespace skerry::game {

/// The spawn point of a figure on show. Each edition and model gives its figure another height and scale; the stand
/// moves and scales itself against that, so that the feet are where content put the stand and every figure has one
/// size.
class FigureStand : public Component {
public:
    static void describe(Fields<FigureStand>& fields);
    void onCreate() override { floor = object()->localPosition(); }
    void onLateUpdate() override;

private:
    float figureScale = 1;
    /// Above 0 the figure faces the main camera, swaying by that many degrees to show its sides.
    float sway = 0;
    Vec3 floor;
};

}  // namespace skerry::game
