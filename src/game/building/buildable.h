#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/physics/physics.h"
#include "game/building/grid.h"
#include "game/items/cost.h"

namespace skerry::game {

/// A part of a base, or the template of one.
class Buildable : public Component, public Cost {
public:
    /// Where a part looks for ground to walk on to, in this order.
    static constexpr std::array dirs{kRight, kLeft, kForward, kBack};
    static inline Ray lir;                   ///< The last probe for ground.
    static inline std::optional<RayHit> lh;  ///< What it met.
    BuildableType type = BuildableType::Bad;
    int gridX = 0;
    int gridY = 0;  ///< The level.
    int gridZ = 0;
    int rotIndex = 0;  ///< Quarter turns, 0 to 3.
    int health = 100;
    int netBuildID = -1;  ///< The server's number for it.

    static void describe(Fields<Buildable>& fields);

    Cell cell() const { return {gridX, gridY, gridZ}; }
    /// Answers whether that destroyed it. A base's last floor takes no damage.
    bool applyDamage(int d);
    void onAxeHit(bool /*bLocalPlayer*/) { applyDamage(25); }
    bool applySharkDamage() { return applyDamage(1); }
    std::string_view getStringName() const;

    /// Replaces its navigation links by new ones to the ground around it.
    void addLinks(bool refreshLinksForNearest);
    /// Connects its links to the navigation mesh as that is now.
    void refreshLinks();
    void writeLinks(std::vector<PartLink>& links) const;
    /// Replaces its links by those stored; n is their count as the file gives it.
    void readLinks(std::span<const PartLink> links, int n);

private:
    void removeLinks();
    void addLink(const PartLink& link);
    void probeLinksFrom(Vec3 base);
};

/// Sees to it that the player can swing the door open.
class BuildableDoor : public Component {
public:
    void onStart() override;

private:
    void myMakeSureThatPlayerCanPush();
};

}  // namespace skerry::game
