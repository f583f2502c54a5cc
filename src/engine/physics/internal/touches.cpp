/*
 * Remembers which pairs of colliders touch from one step to the next, and turns the changes into
 * enter, stay and exit calls. Each step tests the surroundings of the colliders that moved, marks
 * the pairs found in a shared map, and then lists what became of every pair in it. The calls go
 * out last, from copies in that list, so whatever a callback does to the scene cannot disturb the
 * walk through the map.
 */
#include "engine/physics/internal/touches.h"

#include <map>

#include "engine/physics/character_controller.h"
#include "engine/physics/internal/collider_index.h"
#include "engine/scene/frame.h"

namespace skerry::engine {
namespace {

/// Solids come to rest a hair apart, and a controller keeps its skin between them.
constexpr float kContactGap = CharacterController::kSkin + 0.01f;

// The values index the call tables in tell(), so both must keep this order.
enum class Stage { Enter, Stay, Exit };

struct Meeting {
    Ref<Collider> first;
    Ref<Collider> second;
    Penetration where;
    bool isTrigger = false;
    Stage stage = Stage::Enter;
    bool confirmed = true;  ///< Found again in this step.
};

using Pair = std::pair<std::uint64_t, std::uint64_t>;
// Keyed by entry ids, lower first. A collider that returns under a new id makes a new pair, and
// hasEnded() drops the old one.
std::map<Pair, Meeting> touches;

std::uint8_t callbacksOf(const Object& object) {
    std::uint8_t callbacks = 0;
    for (const auto& component : object.components()) callbacks |= component->type().callbacks;
    return callbacks;
}

std::uint8_t callbacksOf(const ColliderEntry& entry) {
    return callbacksOf(*entry.collider.object()) | (entry.body ? callbacksOf(*entry.body->object()) : 0);
}

// The cheap refusals come first, as penetration() is the costly part. Solids also count as
// touching across kContactGap, while a trigger needs a real overlap.
void test(const ColliderEntry& first, const ColliderEntry& second) {
    const bool isTrigger = !first.isSolid() || !second.isSolid();
    if (((callbacksOf(first) | callbacksOf(second)) & (isTrigger ? kTriggerCallback : kContactCallback)) == 0) return;
    if (first.collider.object() == second.collider.object() || (first.body && first.body == second.body)) return;
    const auto where = penetration(first.shape, second.shape, isTrigger ? 0 : kContactGap);
    if (!where) return;

    // For a known pair try_emplace changes nothing, so its stage stays as it was; only a new pair
    // starts at Enter.
    const Meeting fresh{&first.collider, &second.collider, *where, isTrigger};
    Meeting& touch = touches.try_emplace({first.id, second.id}, fresh).first->second;
    touch.where = *where;
    touch.confirmed = true;
}

// Tests a pair once even if both have moved. With ids 3 and 7, the visit from 3 tests them and the
// one from 7 skips; if only 7 moved, its own visit tests them as (3, 7).
void testSurroundings(const ColliderEntry& entry) {
    const Bounds region = grown(entry.bounds, kContactGap);
    ColliderIndex::instance().visitWithin(region, Physics::layersMetBy(entry.layer), [&entry](ColliderEntry& other) {
        if (entry.id < other.id) {
            test(entry, other);
        } else if (!other.movedThisStep) {
            test(other, entry);
        }
    });
}

// A pair in which neither has moved was not tested, so its lack of confirmation does not mean that
// it parted.
bool hasEnded(const Pair& ids, const Meeting& touch) {
    const ColliderEntry* first = ColliderEntry::of(touch.first);
    const ColliderEntry* second = ColliderEntry::of(touch.second);
    if (!first || !second || ids != Pair{first->id, second->id}) return true;
    return (first->movedThisStep || second->movedThisStep) && !touch.confirmed;
}

/// What there is to tell in this step.
std::vector<Meeting> advanceTouches() {
    std::vector<Meeting> news;
    for (auto item = touches.begin(); item != touches.end();) {
        Meeting& touch = item->second;
        const bool ended = hasEnded(item->first, touch);
        if (ended) touch.stage = Stage::Exit;
        // The copy must be taken before the stage becomes Stay, or Enter would never be told.
        news.push_back(touch);
        touch.stage = Stage::Stay;
        touch.confirmed = false;
        item = ended ? touches.erase(item) : std::next(item);
    }
    // Leaving comes first, so that a collider that was switched off and on ends up inside.
    std::stable_partition(news.begin(), news.end(), [](const Meeting& touch) { return touch.stage == Stage::Exit; });
    return news;
}

void tell(const Meeting& touch, const Ref<Collider>& own, const Ref<Collider>& other, Vec3 normal) {
    constexpr std::array kTriggerCalls{&Component::onTriggerEnter, &Component::onTriggerStay,
                                       &Component::onTriggerExit};
    constexpr std::array kContactCalls{&Component::onContactEnter, &Component::onContactStay,
                                       &Component::onContactExit};
    if (!own || !other) return;
    const auto stage = static_cast<std::size_t>(touch.stage);
    const auto deliver = [&](Component& component) {
        // Asked before each call, since the component told just before may have destroyed the
        // other collider.
        if (!other) return;
        if (touch.isTrigger) return (component.*kTriggerCalls[stage])(*other);
        (component.*kContactCalls[stage])({other, other->object(), touch.where.point, normal});
    };
    const Ref<Object> object = own->object();
    const Ref<Rigidbody> body = own->body();
    tellComponents(*object, deliver);
    if (body && body->object() != object) tellComponents(*body->object(), deliver);
}

}  // namespace

// A component may destroy a later one or switch the object off, so both are checked before each
// call.
void tellComponents(Object& object, const std::function<void(Component&)>& tell) {
    const Ref<Object> alive = &object;
    for (const Ref<Component>& component : object.getAll<Component>()) {
        if (component && alive->isActive()) guarded(component, [&] { tell(*component); });
    }
}

void reportTouches() {
    const auto moved = ColliderIndex::instance().takeMoved();
    for (const Ref<Collider>& collider : moved) {
        if (const ColliderEntry* entry = ColliderEntry::of(collider)) testSurroundings(*entry);
    }
    // Needs every test done, or pairs not yet confirmed would count as parted. It also reads
    // movedThisStep, which is therefore cleared only afterwards.
    const std::vector<Meeting> news = advanceTouches();
    for (const Ref<Collider>& collider : moved) {
        if (ColliderEntry* entry = ColliderEntry::of(collider)) entry->movedThisStep = false;
    }

    for (const Meeting& touch : news) {
        // An earlier callback may have taken one of the two out of play: a net catches a plank only once.
        const bool inPlay = ColliderEntry::of(touch.first) && ColliderEntry::of(touch.second);
        if (!inPlay && touch.stage != Stage::Exit) continue;
        tell(touch, touch.first, touch.second, touch.where.normal);
        tell(touch, touch.second, touch.first, -touch.where.normal);
    }
}

}  // namespace skerry::engine
