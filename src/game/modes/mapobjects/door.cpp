/*
 * Swings door leaves between 0 and 90 degrees and lets the local player toggle them. An
 * interaction only sets the moving state and, in a net game, reports it; the update then turns the
 * leaf until it reaches its goal and comes to rest. From start to destruction a door stands in a
 * shared list, which the lookups by id and by distance search.
 */
#include "game/modes/mapobjects/door.h"

#include <algorithm>

#include "engine/navigation/nav_surface.h"
#include "engine/render/renderer.h"
#include "game/core/interaction/system_interaction.h"
#include "game/modes/mode_support.h"
#include "game/net/net_game.h"

namespace skerry::game {

namespace {

constexpr float kOpenAngle = 90;

}  // namespace

Ref<Door> Door::findDoorForID(int netDoorIndex) {
    const auto found = std::ranges::find_if(doors, [=](const auto& door) { return door->netDoorID == netDoorIndex; });
    return found == doors.end() ? nullptr : *found;
}

Ref<Door> Door::findNearestDoor(Vec3 position, float minDist, bool bOnlyClosed) {
    Ref<Door> nearest;
    float least = square(minDist);
    for (const auto& door : doors) {
        if (bOnlyClosed && !door->isClosed()) continue;
        // minDist is the greatest distance allowed, and a door exactly that far is left out. With
        // none nearer the result is null.
        if (const float gap = distanceSquared(door->object()->position(), position); gap < least) {
            least = gap;
            nearest = door;
        }
    }
    return nearest;
}

Ref<Object> Door::GetTarget() {
    return object();
}

Vec3 Door::GetInteractionablePosition() {
    return mr ? mr->bounds().center() : object()->position();
}

std::string Door::GetHint() {
    if (!GetState()) return "";
    return isClosed() ? "OPEN" : "CLOSE";
}

InteractionIconType Door::GetInteractionIcoType() {
    return InteractionIconType::Door;
}

bool Door::GetState() {
    return state == DoorState::Closed || state == DoorState::Open;
}

void Door::OnLocalPlayerInteraction() {
    if (state == DoorState::Open) {
        startClosing();
        if (NetGame::isPlaying()) NetGame::OnDoorStartedClosing(netDoorID);
    } else if (state == DoorState::Closed) {
        startOpening();
        if (NetGame::isPlaying()) NetGame::OnDoorStartedOpening(netDoorID);
    }
}

void Door::onStart() {
    System_Interaction::RegisterInteraction(this);
    mr = getInChildren<MeshRenderer>();
    doors.emplace_back(this);
    nmo = object()->getOrAdd<NavObstacle>();
    // Must follow the line that sets nmo, which comeToRest uses unchecked.
    comeToRest(DoorState::Closed);
}

void Door::onUpdate() {
    if (GetState()) return;
    const bool opening = state == DoorState::Opening;
    const float goal = opening ? kOpenAngle : 0;
    // At the default speeds a full opening takes 1.125 seconds and a closing 2.
    curAngle = moveTowards(curAngle, goal, Time::delta() * (opening ? openSpeed : closeSpeed));
    object()->setLocalAngles(withY(object()->localAngles(), curAngle));
    // moveTowards stops on the goal itself, so the exact comparison is met.
    if (curAngle == goal) comeToRest(opening ? DoorState::Open : DoorState::Closed);
}

void Door::comeToRest(DoorState rest) {
    state = rest;
    // Changes only at rest: an opening door leaves the mesh uncut until fully open, a closing one
    // keeps it cut until shut.
    nmo->carving = rest == DoorState::Open;
    nmo->setEnabled(nmo->carving);
}

void Door::onDestroy() {
    leave(doors, this);
    System_Interaction::UnregisterInteraction(this);
}

void Door::describe(Fields<Door>& fields) {
    fields.add("netDoorID", &Door::netDoorID).add("openSpeed", &Door::openSpeed).add("closeSpeed", &Door::closeSpeed);
}

}  // namespace skerry::game
