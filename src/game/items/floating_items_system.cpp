/*
 * Spawns items in waves upstream, carries them along with the current and destroys those that have
 * drifted far past the player. Each unpaused frame goes through `updateFloatingItems`, which
 * counts down to the next wave and then moves what is in `floating`; an item outside that list is
 * not carried. Shortly after the start the same step is run many times over with a large `dt`, so
 * that the sea is already stocked. Two small components besides handle the catching of pickups in
 * nets and the sinking of dropped ones.
 */
#include "game/items/floating_items_system.h"

#include <algorithm>

#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "game/building/build_system.h"
#include "game/core/edition_looks.h"
#include "game/core/scenes/scene_play.h"
#include "game/core/system_main.h"
#include "game/items/item_manager.h"
#include "game/items/item_pickup.h"
#include "game/items/system_inventory.h"
#include "game/items/system_items.h"
#include "game/modes/round/game_mode_base.h"
#include "game/player/player_character.h"
#include "game/world/system_water.h"

namespace skerry::game {
namespace {

constexpr float kStartDelay = 0.1f;
// Thirty steps of 5 seconds stand for 150 seconds, in which the default speed of 0.5 carries an
// item 75 metres.
constexpr int kStartSteps = 30;
constexpr float kStartStepSeconds = 5;
constexpr float kUpstream = 20;     ///< Metres ahead of the base at which items appear.
constexpr float kSideMargin = 10;   ///< Metres to either side of the raft.
constexpr float kLostBeyond = 100;  ///< Metres past the player.
constexpr int kPlentyOfWood = 100;  ///< From this much on, the waves come less often.
constexpr int kContainerPercent = 15;
constexpr int kContainerRolls = 5;

/// Where one item of a wave lies: on which side of the middle, along and across the current, and at least how far.
/// The item in the middle of a wave takes no draws.
struct WaveSpot {
    float along = 0;
    float across = 0;
    float leastAlong = 0.2f;
    float leastAcross = 0.2f;

    bool isMiddle() const { return along == 0 && across == 0; }
};

// A wave is one of these rows, so it has one to five items; `{}` is the one in the middle.
const std::vector<WaveSpot> kWaves[] = {
    {{1, 1, 0.5f, 0.5f}, {}},
    {{1, 1}, {-1, -1}, {}},
    {{1, 1}, {-1, -1}, {}, {1, -1}},
    {{1, 1}, {-1, -1}, {}, {1, -1}, {-1, 1, 0.5f}},
    {WaveSpot{}},
};

Vec3 playerPosition() {
    return PlayerCharacter::Singleton ? PlayerCharacter::Singleton->object()->position() : kZero;
}

}  // namespace

void FloatingItemsSystem::describe(Fields<FloatingItemsSystem>& fields) {
    fields.add("itemPrefabs", &FloatingItemsSystem::itemPrefabs)
        .add("waterDirection", &FloatingItemsSystem::waterDirection)
        .add("waterSpeed", &FloatingItemsSystem::waterSpeed);
}

void FloatingItemsSystem::onCreate() {
    Singleton = this;
}

void FloatingItemsSystem::onStart() {
    callAfter(kStartDelay, &FloatingItemsSystem::doStartWave);
}

void FloatingItemsSystem::onUpdate() {
    if (!System_Main::isPaused()) updateFloatingItems(Time::delta());
}

void FloatingItemsSystem::doStartWave() {
    // Tries again every 0.1 seconds until both systems are there. The player's wood, for one,
    // decides the pause between waves.
    if (!System_Inventory::singleton || !System_Items::singleton) {
        callAfter(kStartDelay, &FloatingItemsSystem::doStartWave);
        return;
    }
    // No step can owe two waves, since the shortest pause is as long as a step.
    for (int step = 0; step < kStartSteps; ++step) updateFloatingItems(kStartStepSeconds);
}

bool FloatingItemsSystem::isFloatingItemsSystemEnabled() {
    return GameMode_Base::isMode(AIGameMode::OceanSurvival);
}

bool FloatingItemsSystem::isFloatingItem(const ItemPickup& pui) const {
    return std::ranges::count(floating, &pui, &Ref<ItemPickup>::get) > 0;
}

void FloatingItemsSystem::updateFloatingItems(float dt) {
    if (!isFloatingItemsSystemEnabled()) return;
    // The direction needs a length of 1 for the speed to be in metres a second: 0.5 over 5 seconds
    // gives 2.5 metres.
    cd = waterDirection * waterSpeed * dt;
    timeUntilNextItem -= dt;
    // The wave comes before the drift, so new items already move in this step.
    if (timeUntilNextItem < 0) spawnWave();
    drift(cd);
}

void FloatingItemsSystem::spawnWave() {
    for (const WaveSpot& spot : Random::pick(kWaves)) {
        if (spot.isMiddle()) {
            spawnNextFloatingItem(0, 0);
            continue;
        }
        // The sign picks the side and the draw the distance: -1 with a least of 0.2 gives -1 to
        // -0.2.
        const float along = spot.along * Random::range(spot.leastAlong, 1.f);
        const float across = spot.across * Random::range(spot.leastAcross, 1.f);
        spawnNextFloatingItem(along, across);
    }
    const bool hasPlenty =
        System_Inventory::singleton && System_Inventory::singleton->hasItem(ItemType::Plank, kPlentyOfWood);
    timeUntilNextItem = hasPlenty ? Random::range(20.f, 60.f) : Random::range(5.f, 30.f);
}

void FloatingItemsSystem::drift(Vec3 step) {
    // Only z is compared, which suits a current towards positive z, as it is by default. With the
    // player at z 30, items are lost beyond 130.
    const float lostAt = playerPosition().z + kLostBeyond;
    std::erase_if(floating, [&](const Ref<ItemPickup>& pickup) {
        if (!pickup) return true;
        // Caught and hooked pickups stay in the list, but are neither moved nor given up as lost.
        if (pickup->ownerNet || pickup->attachedToHook) return false;
        Object& item = *pickup->object();
        if (item.position().z > lostAt) {
            pickup->setEnabled(false);
            item.setActive(false);
            item.destroy();
            return true;
        }
        item.moveBy(step);
        return false;
    });
}

void FloatingItemsSystem::spawnNextFloatingItem(float ofsAlong, float ofsCross) {
    if (!isFloatingItemsSystemEnabled()) return;
    const ItemType type = pickType();
    // A `None` in the list leaves a gap in the wave.
    if (type == ItemType::None) return;
    // Obvious fault: the place is reckoned from the base, and without one it would be read from nothing.
    if (!BuildSystem::Singleton) return;
    const Vec3 position = pickPosition(ofsAlong, ofsCross);
    const Ref<ItemPickup> pickup = ItemManager::Singleton->instantiateItemPickup(type);
    if (!pickup) return;

    ScalesHelper::fixWorldItemScale(pickup);
    Object& item = *pickup->object();
    // `CatcherNet` reaches a pickup through the collider that enters its trigger, so without one
    // the item would drift through.
    if (!item.get<Collider>()) item.add<BoxCollider>();
    item.setPosition(position);
    item.setAngles({-90, Random::range(0.f, 360.f), 0});
    floating.push_back(pickup);
}

ItemType FloatingItemsSystem::pickType() const {
    // Obvious fault: picking from an empty list reads past its end; it gives nothing, as a list of `None` would.
    if (itemPrefabs.empty()) return ItemType::None;
    // A rare type is kept with a chance of 15 in 100 and otherwise drawn again. The fifth roll is
    // kept whatever it is, so a list of nothing but barrels ends too.
    for (int roll = 1;; ++roll) {
        const ItemType type = Random::pick(itemPrefabs);
        const bool isRare = type == ItemType::Barrel || type == ItemType::FloatingWoodenBox;
        if (!isRare || Random::range(0, 100) < kContainerPercent || roll == kContainerRolls) return type;
    }
}

Vec3 FloatingItemsSystem::pickPosition(float ofsAlong, float ofsCross) const {
    const BuildSystem& base = *BuildSystem::Singleton;
    const auto metres = [](int cells) { return static_cast<float>(cells) * BuildSystem::BUILD_SCALE; };
    // For a current along z this is the x axis, which is why `minX` and `maxX` can serve as
    // distances along it.
    const Vec3 across = normalized(cross(kUp, waterDirection));

    if (Scene_Play::requestedMapName == "Ocean") {
        // Reckoned from the world's origin: a base whose edge lies at z -4 gets its items at z
        // -24.
        Vec3 position = waterDirection * (metres(base.minZ) - kUpstream);
        position += across * Random::range(metres(base.minX) - kSideMargin, metres(base.maxX) + kSideMargin);
        position += waterDirection * ofsAlong;
        return position + across * ofsCross;
    }
    // Here the player is the point of reference. A base 2 cells wide counts as 4, and items spread
    // over 4 cells to either side.
    const float width = metres(std::max(base.maxX - base.minX, 4));
    return flat(playerPosition()) - waterDirection * kUpstream + across * Random::range(-width, width);
}

void CatcherNet::onTriggerEnter(Collider& other) {
    if (const Ref<ItemPickup> pickup = other.get<ItemPickup>()) pickup->onCaughtInNet(this);
}

void DroppedItemWaterPhysics::onStart() {
    rb = get<Rigidbody>();
}

void DroppedItemWaterPhysics::onPhysicsStep() {
    constexpr float kFloatsAbove = 0.25f;
    constexpr float kWaterDrag = 5;
    constexpr float kLift = 35;
    constexpr float kLiftLostPerSecond = 2;
    constexpr float kSeaBed = -100;

    const float height = object()->position().y;
    const float depth = System_Water::getWaterLevel() + kFloatsAbove - height;
    if (depth <= 0 || !rb) return;

    timeSpendInWater += Time::delta();
    rb->drag = rb->angularDrag = kWaterDrag;
    // Lift grows with depth and fades with time. Half a metre down it is 17.5 at first, 7.5 after
    // 10 seconds and 0 after 17.5 seconds; from then on it pushes downwards, until the item passes
    // `kSeaBed` and is destroyed.
    rb->addForce(kUp * depth * (kLift - kLiftLostPerSecond * timeSpendInWater));
    if (height < kSeaBed) {
        setEnabled(false);
        object()->setActive(false);
        object()->destroy();
    }
}

}  // namespace skerry::game
