/*
 * Moves a capsule among solid colliders by casting it along each piece of a motion and sliding on
 * what it meets. `CharacterController::move` gathers the obstacles once; a `Move` then adds up an
 * offset, first out of overlaps, then up, sideways and down. The object is moved once at the end,
 * and the collected hits are reported after that.
 */
#include "engine/physics/character_controller.h"

#include "engine/physics/internal/collider_index.h"
#include "engine/physics/internal/simulated_body.h"
#include "engine/physics/internal/touches.h"
#include "engine/scene/time.h"

namespace skerry::engine {
namespace {

constexpr float kNegligible = 1e-4f;  ///< Metres.
constexpr int kMaxSlides = 4;
/// Overlaps shallower than this are left alone, so that rounding never nudges a capsule at rest.
constexpr float kToleratedOverlap = 0.01f;
/// The round foot may rest on the edge of a floor as long as the edge pushes up this much.
constexpr float kLeastEdgeSupport = 0.15f;

/// One move of a controller. It is cheap to copy, so that a step can be tried and thrown away.
class Move {
public:
    // The limit is kept as a cosine, to compare with the height of a normal: 45 degrees gives
    // about 0.706. The small deduction lets a slope exactly at the limit pass despite rounding.
    Move(const CharacterController& controller, const std::vector<const ColliderEntry*>& obstacles,
         CapsuleShape capsule)
        : obstacles(&obstacles),
          capsule(capsule),
          leastUpright(std::cos(controller.slopeLimit * kDegToRad) - 1e-3f),
          stepHeight(controller.stepHeight) {}

    // Each push counts at once for the next obstacle. Leaving one may lead into another, hence the
    // further rounds, until one changes nothing.
    void escapeOverlaps() {
        for (int round = 0; round < kMaxSlides; ++round) {
            const Vec3 start = offset;
            for (const ColliderEntry* obstacle : *obstacles) {
                const auto overlap = penetration(placed(), obstacle->shape);
                if (overlap && overlap->depth > kToleratedOverlap) offset += overlap->normal * overlap->depth;
            }
            if (offset == start) break;
        }
    }

    void rise(float height) { advance(kUp * height); }

    void walk(Vec3 motion, bool mayStep) {
        const Move start = *this;
        // `slide` must stay the first operand, since it does the moving even when no step is
        // allowed.
        if (!slide(motion) || !mayStep) return;
        Move stepped = start;
        const auto progress = [&](const Move& move) { return dot(move.offset - start.offset, normalized(motion)); };
        // The step is replayed from the saved start and wins only if it gets further along the
        // wish: 0.3 m against 0.1 m, say. Copying the whole move also drops the hits of the losing
        // attempt.
        if (stepped.stepOver(motion) && progress(stepped) > progress(*this) + kNegligible) *this = stepped;
    }

    /// Rests on walkable ground, and slides down anything steeper.
    void fall(float depth) {
        Vec3 motion = kDown * depth;
        std::optional<Vec3> lastSlope;
        for (int round = 0; round < kMaxSlides; ++round) {
            const Vec3 goal = offset + motion;
            const auto hit = advance(motion, kDown);
            // A free fall ends here and leaves `grounded` as `walk` set it.
            if (!hit) return;
            if (supports(*hit)) break;
            motion = projectOnPlane(goal - offset, hit->normal);
            if (lastSlope && dot(motion, *lastSlope) < 0) {
                // The second slope pushes back against the first, so the two form a gully and the
                // motion follows the crease between them. The horizontal length of a unit
                // direction is the cosine of its incline, which makes it comparable with
                // `leastUpright`.
                motion = project(goal - offset, normalized(cross(hit->normal, *lastSlope)));
                // A gully that is level enough holds it like a floor.
                if (length(flat(normalized(motion))) >= leastUpright || motion.y > -kNegligible) break;
            }
            lastSlope = hit->normal;
        }
        // Also reached when the rounds run out, so a capsule still wedged between slopes then
        // counts as standing.
        grounded = true;
    }

    /// Follows a slope or a stair down, where gravity alone would make a run of little leaps.
    void stickToGround() {
        // Tried on a copy, so that without support neither the drop nor its hit remains. A drop
        // deeper than a step height is left to become a real fall.
        Move lowered = *this;
        const auto hit = lowered.advance(kDown * stepHeight);
        if (!hit || !supports(*hit)) return;
        *this = lowered;
        grounded = true;
    }

    Vec3 offset;
    bool grounded = false;
    std::vector<ControllerHit> hits;

private:
    CapsuleShape placed() const { return {capsule.from + offset, capsule.to + offset, capsule.radius}; }

    bool supports(const ShapeHit& hit) const {
        // At the edge of a floor the round foot gets a tilted contact normal though the face is
        // level. With a limit of 0.706, a contact of 0.5 on a level face holds, and one of 0.1
        // does not.
        return hit.normal.y >= leastUpright || (hit.faceNormal.y >= leastUpright && hit.normal.y >= kLeastEdgeSupport);
    }

    std::optional<ShapeHit> advance(Vec3 motion) { return advance(motion, normalized(motion)); }

    /// Goes as far along `motion` as there is room. `intent` is the direction reported for a hit.
    std::optional<ShapeHit> advance(Vec3 motion, Vec3 intent) {
        float reach = length(motion);
        if (reach < kNegligible) return std::nullopt;
        const Vec3 direction = motion / reach;
        std::optional<ShapeHit> nearest;
        const ColliderEntry* met = nullptr;
        for (const ColliderEntry* obstacle : *obstacles) {
            const auto hit = castCapsule(obstacle->shape, placed(), direction, reach);
            if (!hit) continue;
            nearest = hit;
            met = obstacle;
            // Each hit shortens the reach for the casts that follow, so the last one found is the
            // nearest.
            reach = hit->distance;
        }
        offset += direction * reach;
        if (met) hits.push_back({&met->collider, met->collider.object(), nearest->point, nearest->normal, intent});
        return nearest;
    }

    /// Goes up ramps and along walls. Answers whether a wall was in the way.
    bool slide(Vec3 wish) {
        Vec3 motion = wish;
        std::optional<Vec3> lastWall;
        for (int round = 0; round < kMaxSlides; ++round) {
            const Vec3 goal = offset + motion;
            const auto hit = advance(motion, normalized(wish));
            if (!hit) break;
            const Vec3 rest = flat(goal - offset);
            if (hit->normal.y >= leastUpright) {
                // Picks the height that puts the motion in the plane of the ramp: for a normal of
                // (-0.6, 0.8, 0) and a rest of (1, 0, 0) it is 0.75. Scaling back to the remaining
                // length gives (0.8, 0.6, 0), so climbing takes from the horizontal way.
                motion = normalized(withY(rest, -dot(rest, hit->normal) / hit->normal.y)) * distance(goal, offset);
                grounded = true;
                continue;
            }
            // Flattening the normal makes a slope that is too steep act as an upright wall, so
            // sliding along it gains no height.
            const Vec3 wall = normalized(flat(hit->normal));
            motion = rest - wall * dot(rest, wall);
            const bool cornered = lastWall && dot(motion, *lastWall) < -kNegligible;
            lastWall = wall;
            // Ends the slide in a corner, where the new direction leads back into the previous
            // wall, and wherever nothing of the wish is left.
            if (cornered || dot(motion, wish) <= 0) break;
        }
        return lastWall.has_value();
    }

    bool stepOver(Vec3 motion) {
        const float startHeight = offset.y;
        const float sole = placed().from.y - capsule.radius;
        rise(stepHeight);
        slide(motion);
        // Goes down by the height really gained, which a ceiling may have cut short or a ramp
        // increased. Meeting nothing is a success too: the obstacle was cleared and the capsule is
        // back at its old height.
        const auto landing = advance(kDown * (offset.y - startHeight));
        grounded = landing.has_value();
        return !landing || (supports(*landing) && landing->point.y - sole <= stepHeight + kToleratedOverlap);
    }

    const std::vector<const ColliderEntry*>* obstacles;
    CapsuleShape capsule;
    float leastUpright;
    float stepHeight;
};

std::vector<const ColliderEntry*> obstaclesWithin(const Bounds& region, const Object& walker) {
    std::vector<const ColliderEntry*> found;
    ColliderIndex::instance().visitWithin(region, Physics::layersMetBy(walker.layer()), [&](ColliderEntry& entry) {
        const SimulatedBody* body = SimulatedBody::of(entry.body);
        const bool isLimb = body && (body->needsShape() || body->participant.isLimb);
        // Leaves out the walker's own object and all below it, which its capsule would otherwise
        // run into.
        if (entry.isSolid() && !isLimb && !entry.collider.object()->isWithin(&walker)) found.push_back(&entry);
    });
    return found;
}

}  // namespace

void CharacterController::move(Vec3 motion) {
    if (!isRunning() || !isFinite(motion)) return;
    auto capsule = std::get<CapsuleShape>(shape());
    // The casts use a capsule wider by the skin, so the real one stops that far from a surface.
    capsule.radius += kSkin;
    // The obstacles are not gathered again during the move, so the region has to cover the motion
    // and a step.
    const float range = length(motion) + stepHeight + capsule.radius;
    const auto obstacles = obstaclesWithin(grown(boundsOf(capsule), range), *object());

    Move move(*this, obstacles, capsule);
    move.escapeOverlaps();
    // Taken after the overlaps are resolved, so that being pushed out does not show up as
    // velocity.
    const Vec3 start = move.offset;
    if (motion.y > 0) move.rise(motion.y);
    // `grounded` still holds the result of the previous call here and two lines below: a falling
    // capsule may not climb steps, and only one that stood before is drawn down to the ground.
    move.walk(flat(motion), grounded || motion.y >= 0);
    if (motion.y < 0) move.fall(-motion.y);
    if (motion.y < 0 && grounded && !move.grounded) move.stickToGround();

    grounded = move.grounded && motion.y <= 0;
    lastVelocity = Time::delta() > 0 ? (move.offset - start) / Time::delta() : kZero;
    if (lengthSquared(move.offset) > 0) object()->moveBy(move.offset);

    const Ref<Object> walker = object();
    for (const ControllerHit& hit : move.hits) {
        // A handler may destroy the walker or a collider, so both are checked again before each
        // report.
        if (!walker || !hit.collider) continue;
        tellComponents(*walker, [&hit](Component& component) { component.onControllerHit(hit); });
    }
}

// Stands the capsule upright however the object is turned, with `from` as the lower end, which
// `stepOver` relies on to find the sole.
Shape CharacterController::shape() const {
    const auto capsule = std::get<CapsuleShape>(CapsuleCollider::shape());
    const Vec3 middle = (capsule.from + capsule.to) / 2.f;
    const Vec3 half = kUp * distance(capsule.from, capsule.to) / 2.f;
    return CapsuleShape{middle - half, middle + half, capsule.radius};
}

void CharacterController::describe(Fields<CharacterController>& fields) {
    fields.inherit<CapsuleCollider>()
        .add("slopeLimit", &CharacterController::slopeLimit)
        .add("stepHeight", &CharacterController::stepHeight);
}

}  // namespace skerry::engine
