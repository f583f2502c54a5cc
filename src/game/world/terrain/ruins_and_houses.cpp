/*
 * Scatters ruins and houses over finished ground. Ruins take a random ground point and stand at
 * the lowest height found on a ring around it, so that a slope leaves no gap beneath them. Houses
 * look for the flattest of many random spots, keep away from roads and earlier houses, then level
 * the ground and clear the grass around themselves. Each placed house joins `houses`, which is how
 * the next one knows to keep its distance.
 */
#include <algorithm>

#include "game/world/roads/height_mods.h"
#include "game/world/terrain/terrain_grid_cell.h"
#include "game/world/terrain/terrain_manager.h"

namespace skerry::game {
namespace {

/// Ruins stand at least this far above the water.
constexpr float kRuinLine = 5;
constexpr float kRuinLift = -0.4f;
constexpr float kColumnCircleRadius = 30;

constexpr int kHouses = 5;
// A site is the best of 1000 candidates, and each candidate costs 24 directions times 20
// distances, or 480 floor drops. These two numbers therefore dominate the time a house takes.
constexpr int kSitesForAHouse = 10;
constexpr int kTriesForASite = 1000;
// Metres.
constexpr float kSiteSpan = 1000;
constexpr float kSiteRadius = 5;
constexpr float kRoomFromRoads = 8;
constexpr float kRoomFromHouses = 10;

struct HouseLift {
    std::string_view namePart;
    float lift;
};

/// These houses' origins are not at their doorsteps.
constexpr std::array kHouseLifts{
    HouseLift{"abandonedHouse9_twoEntrances_3floors", 0.75f},
    HouseLift{"abandonedHouse5", -1.25f},
    HouseLift{"abandonedHouse10_flatRoofEntry", -0.75f},
};

// Tests for part of a name and takes the first match, so an entry that is part of another's name
// would have to come after it.
float liftFor(const Object& house) {
    for (const auto& [namePart, lift] : kHouseLifts)
        if (contains(house.name, namePart)) return lift;
    return 0;
}

// Sixteen steps of 22.5 degrees close the circle without repeating the first point.
std::array<Vec3, 16> ringAround(Vec3 center, float radius) {
    std::array<Vec3, 16> ring;
    for (size_t i = 0; i < ring.size(); ++i)
        ring[i] = TerrainManager::pointOnCircle(center, radius, static_cast<float>(i) * 22.5f);
    return ring;
}

Ref<Object> makeRuin(const Ref<Object>& original, Vec3 position, Quat rotation, bool mustBeSolid) {
    const Ref<Object> ruin = instantiate(original, position, rotation);
    // A collider of any kind on the object is enough; the box is only a fallback.
    if (mustBeSolid && !ruin->get<Collider>()) ruin->add<BoxCollider>();
    if (ruin->tag.empty() || ruin->tag == "Untagged") ruin->tag = "Ruins";
    return ruin;
}

/// A metre wider than the house all round, and endlessly tall.
Bounds footprintOf(const Object& house) {
    // The house must already be placed, since the box comes from its renderers' bounds.
    const auto renderers = house.getAllInChildren<MeshRenderer>();
    Bounds box;
    for (const Ref<MeshRenderer>& renderer : renderers)
        if (length(renderer->bounds().extents()) >= 0.1f) box.include(renderer->bounds());
    // If every renderer was too small to count, the first one's bounds serve. With no renderer the
    // box is centred on the house's position.
    if (box.isEmpty() && !renderers.empty()) box = renderers.front()->bounds();
    return Bounds::around(box.isEmpty() ? house.position() : box.center(), box.size() + Vec3(2, 20000, 2));
}

}  // namespace

// The first argument of RUIN_PlaceSingle only sets how wide a ring is searched for the lowest
// ground; it does not scale the ruin. Of the stand-alone ruins only the first is used.
void TerrainManager::placeRuins() {
    RUIN_CreateColumnCircle();
    if (!pfb_ruins_standAlones.empty()) RUIN_PlaceSingle(10, pfb_ruins_standAlones.front(), kRuinLift);
    for (const Ref<Object>& column : pfb_ruin_column) RUIN_PlaceSingle(1, column, kRuinLift);
    for (const Ref<Object>& wall : pfb_ruin_wall) RUIN_PlaceSingle(5, wall, kRuinLift);
}

// Gives infinity for an empty path.
float TerrainManager::lowestOf(Path points) const {
    float lowest = kInfinity;
    for (const Vec3& point : points) lowest = std::min(lowest, SampleHeightAt(point.x, point.z));
    return lowest;
}

bool TerrainManager::RUIN_FindSuitableLowestPointRadius(float radius, Vec3& o) {
    if (!findRandomGroundPoint(o, kRuinLine)) {
        Log::info("RUIN_FindSuitableLowestPointRadius: failed to find start point\n");
        return false;
    }
    // Only the height is replaced; x and z stay those of the random point. The centre itself is
    // not among the sixteen samples.
    o.y = lowestOf(ringAround(o, radius));
    return true;
}

Ref<Object> TerrainManager::RUIN_PlaceSingle(float rad, const Ref<Object>& pfb, float upOfs) {
    Vec3 foot;
    if (!RUIN_FindSuitableLowestPointRadius(rad, foot) || !pfb) return nullptr;
    // Objects tagged "Items" get no box added, and makeRuin leaves their tag alone.
    return makeRuin(pfb, foot + kUp * upOfs, pfb->rotation(), pfb->tag != "Items");
}

void TerrainManager::RUIN_CreateColumnCircle() {
    Vec3 middle;
    if (!findRandomGroundPoint(middle, kRuinLine))
        return Log::info("RUIN_CreateColumnCircle: failed to find start point\n");
    if (pfb_ruin_column.empty()) return;
    const auto ring = ringAround(middle, kColumnCircleRadius);
    // One level for the whole circle keeps the column tops even on a slope; the extra 0.25 sinks
    // the bases a little below the lowest point.
    const float level = lowestOf(ring) - 0.25f;
    for (size_t i = 0; i < ring.size(); ++i)
        makeRuin(pfb_ruin_column[i % pfb_ruin_column.size()], withY(ring[i], level), euler(-90, 0, 0), true);
}

// Leaves the extremes in `hspan_min` and `hspan_max` for the caller. The radius must exceed 0.1,
// or nothing is sampled and the starting values make up the result.
float TerrainManager::getHeightSpan(Vec3 p, float rad) {
    hspan_min = 99999;
    hspan_max = -9999;
    for (int degrees = 0; degrees < 360; degrees += 15) {
        const Vec3 outward = pointOnCircle(kZero, 1, static_cast<float>(degrees));
        for (float away = 0.1f; away < rad; away += 0.25f) {
            const float height = dropToFloor(p + outward * away).y;
            hspan_min = std::min(hspan_min, height);
            hspan_max = std::max(hspan_max, height);
        }
    }
    return hspan_max - hspan_min;
}

Vec3 TerrainManager::findBestFlatArea(Vec3 center, float span, float rad, int maxTries) {
    Vec3 best = kZero;
    float leastSpread = 99999;
    for (int i = 0; i < maxTries; ++i) {
        const Vec3 candidate = center + Vec3{myRandomRange(-span, span), 0, myRandomRange(-span, span)};
        const float spread = getHeightSpan(candidate, rad);
        // Reads the extremes that getHeightSpan has just stored, so that call must come first. On
        // equal spread the earlier candidate stays. If none passes, `best` is still kZero.
        if (hspan_min < 1 || hspan_max > maxRoadH || spread >= leastSpread) continue;
        leastSpread = spread;
        best = candidate;
    }
    return best;
}

// The check up front covers placeHouse, which uses the Singleton and its list unchecked. When all
// ten sites are too close to a road or a house, no house is added.
void TerrainManager::addHouse() {
    if (!HousePrefabsList::Singleton || HousePrefabsList::Singleton->list.empty()) return;
    for (int attempt = 0; attempt < kSitesForAHouse; ++attempt) {
        const Vec3 site = findBestFlatArea(kZero, kSiteSpan, kSiteRadius, kTriesForASite);
        if (!isRoadWithinDist(site, kRoomFromRoads) && !isHouseWithinDist(site, kRoomFromHouses))
            return placeHouse(dropToFloor(site));
    }
}

void TerrainManager::placeHouse(Vec3 p) {
    const Templates& kinds = HousePrefabsList::Singleton->list;
    const Ref<Object>& kind = kinds[myRandomRange(0, static_cast<int>(kinds.size()))];
    const Ref<Object> house = instantiate(kind, p + kUp * liftFor(*kind), kind->rotation(), staticTerrainParent);
    std::vector site{p};
    for (const float radius : {10.f, 11.f, 12.f, 13.f})
        HeightMods::doTerrainInteraction(site, HeightMod::MoveToGivePoint_FallofLinear, radius);
    clearGrassInBounds(footprintOf(*house));
    houses.push_back(house);
}

void TerrainManager::addHouses() {
    for (int i = 0; i < kHouses; ++i) addHouse();
}

bool TerrainManager::isHouseWithinDist(Vec3 p, float d) const {
    // Entries whose house is gone are skipped, and a house exactly `d` away does not count.
    return std::ranges::any_of(
        houses, [&](const Ref<Object>& house) { return house && distanceSquared(house->position(), p) < d * d; });
}

void TerrainManager::clearGrassInBounds(const Bounds& bb) {
    for (const Ref<TerrainGridCell>& cell : ter) cell->clearGrassInBounds(bb);
}

Ref<Object> HousePrefabsList::getRandomHousePrefabSafe() {
    return Singleton && !Singleton->list.empty() ? Random::pick(Singleton->list) : nullptr;
}

void HousePrefabsList::describe(Fields<HousePrefabsList>& fields) {
    fields.add("list", &HousePrefabsList::list);
}

}  // namespace skerry::game
