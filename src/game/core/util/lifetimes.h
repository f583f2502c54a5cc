#pragma once

#include "game/prelude.h"

// Small components that end their object's time in the scene. Their times are seconds.

namespace skerry::game {

class HideAfterTime : public Component {
public:
    float timeToHide = 0;  ///< It waits while this is 0 or less.

    void onUpdate() override;
    static void describe(Fields<HideAfterTime>& fields);
};

class RemoveAfterTime : public Component {
public:
    float timeout = 10;

    void onUpdate() override;
    static void describe(Fields<RemoveAfterTime>& fields);
};

/// Gives its object back to the pool.
class DePoolAfterTime : public Component {
public:
    float timeout = 10;

    void onUpdate() override;
    static void describe(Fields<DePoolAfterTime>& fields);
};

class ChanceToRemoveOnSpawn : public Component {
public:
    int percentageChance = 50;

    void onStart() override;
    static void describe(Fields<ChanceToRemoveOnSpawn>& fields);
};

class RemoveInSinglePlayer : public Component {
public:
    void onStart() override;
};

/// For what is only there to help whoever authors the scene.
class RemoveOnAwake : public Component {
public:
    void onCreate() override;
};

}  // namespace skerry::game
