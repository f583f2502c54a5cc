/*
 * Looks after a placed part: its damage and removal, and the navigation links that lead from it to
 * the ground around it. addLinks() drops the old links and casts rays down around the part, adding
 * a link where open ground is hit first. Link points are kept in the part's own axes, and
 * writeLinks() and readLinks() carry them to and from a stored list.
 */
#include "game/building/buildable.h"

#include "engine/navigation/nav_surface.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "game/building/build_system.h"
#include "game/layers.h"
#include "game/net/net_game.h"
#include "game/player/player_character.h"

namespace skerry::game {
namespace {

/// Two points on the flight, in the template's own space.
constexpr Vec3 kStairsLinkPoints[] = {{0, -0.085f, 0.396f}, {0, 0.69f, 0.934f}};
constexpr float kNeighbourRange = 6.5f;  ///< Floors within it may have links that a new part now covers.

// Keeps links to terrain: a ray stopped by a part on another layer, or by something tagged as
// buildable ground, makes none.
bool isOpenGround(const Object& object) {
    return object.layer() == Layer::Default && object.tag != "BuildableGround";
}

}  // namespace

void Buildable::describe(Fields<Buildable>& fields) {
    fields.add("type", &Buildable::type).add("reqTypes", &Buildable::reqTypes).add("reqCnts", &Buildable::reqCnts);
}

bool Buildable::applyDamage(int d) {
    const Ref<BuildSystem> system = BuildSystem::Singleton;
    // The last floor takes no damage at all; its health is not even lowered.
    if (type == BuildableType::Floor && system && system->countBuildablesForType(type) < 2) return false;
    health -= d;
    // Reaching exactly zero destroys the part: 30 health and 30 damage go on to the removal below,
    // and the result is true.
    if (health > 0) return false;

    if (system) system->onBuildableDestroyed(this);
    // Switched off before the rebuild at the end, so that rebuildNav() runs with the part inactive
    // whether or not destroy() has taken effect by then.
    object()->setActive(false);
    if (const Ref<MeshRenderer> renderer = get<MeshRenderer>()) renderer->setEnabled(false);
    object()->destroy();
    if (system) system->rebuildNav();
    return true;
}

std::string_view Buildable::getStringName() const {
    switch (type) {
        case BuildableType::Floor: return "floor";
        case BuildableType::Stairs: return "stairs";
        case BuildableType::Wall: return "wall";
        case BuildableType::Floor_Catcher: return "catcher";
        case BuildableType::WallBalustrade: return "balustrade";
        case BuildableType::WallWithWindow: return "window";
        // Types not listed, such as doors, ladders and pillars, share this general word.
        default: return "object";
    }
}

void Buildable::addLinks(bool refreshLinksForNearest) {
    // Comes before the online check, so in a net game the part ends up without links.
    removeLinks();
    if (NetGame::isOnline()) return;

    const Vec3 here = object()->position();
    if (type == BuildableType::Stairs) {
        for (const Vec3& point : kStairsLinkPoints) probeLinksFrom(object()->toWorldPoint(point));
    } else {
        probeLinksFrom(here);
    }

    if (!refreshLinksForNearest) return;
    for (const Ref<Buildable>& floor : BuildSystem::Singleton->findBuildablesOfType(BuildableType::Floor)) {
        // Neighbours are probed again because the new part may now cover ground they linked to.
        // Passing false stops them from setting off their own neighbours in turn.
        if (floor != this && distance(floor->object()->position(), here) < kNeighbourRange) floor->addLinks(false);
    }
}

void Buildable::refreshLinks() {
    for (const Ref<NavLink>& link : object()->getAll<NavLink>()) link->refresh();
}

void Buildable::writeLinks(std::vector<PartLink>& links) const {
    for (const Ref<NavLink>& link : object()->getAll<NavLink>()) links.push_back({link->startPoint, link->endPoint});
}

// n goes into the log line only; the loop follows the length of the span.
void Buildable::readLinks(std::span<const PartLink> links, int n) {
    Log::info("Buildable {} reading {} links!", object()->name, n);
    // Obvious fault: stairs bring fresh links when placed, and kept beside the stored ones, each load of a base would
    // store another set of the same links; the stored ones replace them.
    removeLinks();
    for (const PartLink& link : links) addLink(link);
}

void Buildable::removeLinks() {
    // Removed at once, as addLinks() and readLinks() add the new links straight afterwards.
    for (const Ref<NavLink>& link : object()->getAll<NavLink>()) link->destroyNow();
}

void Buildable::addLink(const PartLink& link) {
    const Ref<NavLink> added = object()->add<NavLink>();
    added->startPoint = link.start;
    added->endPoint = link.end;
}

void Buildable::probeLinksFrom(Vec3 base) {
    constexpr float kProbeOut = 1.5f;
    constexpr float kProbeAbove = 2;
    constexpr float kStartOut = 0.3f;
    constexpr Vec3 kClearance{0, 0.1f, 0};
    // The ray starts 2 above the base, so a reach of 3.5 finds ground down to 1.5 below it, and 4
    // finds it down to 2 below for stairs.
    const float reach = type == BuildableType::Stairs ? 4 : 3.5f;
    const LayerMask obstacles = ~Layers::mask({"Water", "Character", "Items", "GhostPlaneLayer"});
    const auto local = [this](Vec3 point) { return object()->toLocalDirection(point - object()->position()); };

    for (const Vec3& out : dirs) {
        lir = {base + out * kProbeOut + kUp * kProbeAbove, kDown};
        lh = Physics::raycast(lir, reach, obstacles);
        // The first thing hit decides. A neighbouring floor in the way ends this direction, even
        // with ground beneath it.
        if (!lh || !lh->object || !isOpenGround(*lh->object)) continue;
        // Both ends are lifted by 0.1 and stored relative to the part, turned into its axes, so
        // that they do not depend on where it stands.
        addLink({local(base + out * kStartOut + kClearance), local(lh->point + kClearance)});
    }
}

void BuildableDoor::onStart() {
    // A door that is loaded with its base may be there before the player is.
    constexpr float kSecondTryAfter = 5;
    myMakeSureThatPlayerCanPush();
    callAfter(kSecondTryAfter, &BuildableDoor::myMakeSureThatPlayerCanPush);
}

// Called twice for each door that stays in place, so the player's side has to bear repeated calls.
void BuildableDoor::myMakeSureThatPlayerCanPush() {
    PlayerCharacter::makeSureThatPlayerCanPush();
}

}  // namespace skerry::game
