#pragma once

#include <string>
#include <vector>

#include "game/core/interaction/interactionable.h"
#include "game/modes/mapobjects/door_state.h"
#include "game/prelude.h"

namespace skerry::engine {
class MeshRenderer;
class NavObstacle;
}  // namespace skerry::engine

namespace skerry::game {

/// A door leaf that turns about its own origin, closed at a local yaw of 0. Bots plan their way through closed doors
/// and open them on arrival.
class Door : public Component, public Interactionable {
public:
    static inline std::vector<Ref<Door>> doors;

    int netDoorID = 0;  ///< Unique in its map; 16 bits on the wire.
    DoorState state = DoorState::Closed;
    float curAngle = 0;
    float openSpeed = 80;   ///< Degrees a second.
    float closeSpeed = 45;  ///< Degrees a second.

    bool isClosed() const { return state == DoorState::Closed; }
    void startOpening() { state = DoorState::Opening; }
    void startClosing() { state = DoorState::Closing; }
    static Ref<Door> findDoorForID(int netDoorIndex);
    static Ref<Door> findNearestDoor(Vec3 position, float minDist, bool bOnlyClosed);

    Ref<Object> GetTarget() override;
    Vec3 GetInteractionablePosition() override;
    std::string GetHint() override;
    InteractionIconType GetInteractionIcoType() override;
    void OnLocalPlayerInteraction() override;
    bool GetState() override;

    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;
    static void describe(Fields<Door>& fields);

private:
    void comeToRest(DoorState rest);

    Ref<MeshRenderer> mr;
    Ref<NavObstacle> nmo;
};

}  // namespace skerry::game
