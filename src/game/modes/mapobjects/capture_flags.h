#pragma once

#include <memory>
#include <vector>

#include "game/modes/ai/ai_team.h"
#include "game/prelude.h"

namespace skerry::engine {
class Material;
}  // namespace skerry::engine

namespace skerry::game {

class AI_SpawnHereOnTrigger;
class PlayerCharacter;
class SpawnPoint;

/// A flag of the tank battle. Whoever takes it from `startOwner` moves his team's spawn points up to its area.
class FlagOneTimeCapture : public Component {
public:
    static inline std::vector<Ref<FlagOneTimeCapture>> allFlags;

    std::vector<Ref<SpawnPoint>> areaSpawnpoints;
    AITeam startOwner = AITeam::None;
    bool bStartActive = false;         ///< Whether the area's points serve from the start.
    Ref<FlagOneTimeCapture> nextFlag;  ///< Its area opens when this one falls.
    bool captured = false;

    /// Also true without flags: see `areAllCaptured`.
    static bool areAllTriggered() { return getTriggeredCount() == getTotalCounter(); }
    static bool isThereAnyTrigger() { return !allFlags.empty(); }
    static bool areAllCaptured() { return isThereAnyTrigger() && areAllTriggered(); }
    static int getTotalCounter() { return static_cast<int>(allFlags.size()); }
    static int getTriggeredCount();
    void setActiveFlag(bool b);

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;
    static void describe(Fields<FlagOneTimeCapture>& fields);

private:
    void captureFor(AITeam team);

    float elapsedtime = 0;
};

/// A flag of the beach battle, which an attacking player takes by entering this trigger.
class TriggerTargetZone : public Component {
public:
    static inline std::vector<Ref<TriggerTargetZone>> triggers;

    Ref<Object> flag;
    std::shared_ptr<Material> flagRed;
    bool triggered = false;

    /// Also true without flags: see `areAllCaptured`.
    static bool areAllTriggered() { return getTriggeredCount() == getTotalCounter(); }
    static bool isThereAnyTrigger() { return !triggers.empty(); }
    static bool areAllCaptured() { return isThereAnyTrigger() && areAllTriggered(); }
    static int getTotalCounter() { return static_cast<int>(triggers.size()); }
    static int getTriggeredCount();
    void onPlayerEntered(PlayerCharacter* playerCharacter);

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    static void describe(Fields<TriggerTargetZone>& fields);
};

/// An ambush: the first time the player enters this trigger, its markers spawn their bots.
class TriggerOneTimeSpawn : public Component {
public:
    std::vector<Ref<AI_SpawnHereOnTrigger>> toSpawn;

    void onPlayerEntered(PlayerCharacter* pc);

    void onStart() override;
    static void describe(Fields<TriggerOneTimeSpawn>& fields);
};

/// Shows its object in the beach battle only.
class FlagScript : public Component {
public:
    void onStart() override;
};

/// Marks the trigger with which a vehicle runs characters over.
class TriggerRunOver : public Component {};

}  // namespace skerry::game
