#include "engine/physics/internal/simulation.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <btBulletDynamicsCommon.h>

#include <map>
#include <unordered_map>
#include <unordered_set>

#include "engine/physics/internal/collider_index.h"
#include "engine/physics/internal/joint_link.h"
#include "engine/physics/internal/simulated_body.h"
#include "engine/physics/internal/solver_rows.h"
#include "engine/physics/internal/wheel_solver.h"
#include "engine/scene/time.h"

namespace skerry::engine {
namespace {

constexpr float kStep = Time::kPhysicsStep;
constexpr float kSecondsToFallAsleep = 0.5f;
constexpr int kSolverRounds = 12;
/// A sleeping body looks at its surroundings once in this many steps; scenery that nobody wanted for twice as long
/// goes.
constexpr int kSceneryReview = 25;
constexpr float kSceneryMargin = 0.3f;
/// The limbs of a body, and bodies in a heap, want much the same scenery. A search reaches this much farther, and
/// serves every body whose surroundings it covers.
constexpr float kSharedGathering = 1;
/// A change this near wakes a body. It reaches from a hull to the ground under the wheels.
constexpr float kWakingDistance = 1.2f;

class ParticipantFilter final : public btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const auto& first = *static_cast<btCollisionObject*>(a->m_clientObject);
        const auto& second = *static_cast<btCollisionObject*>(b->m_clientObject);
        if (first.isStaticObject() && second.isStaticObject()) return false;
        return static_cast<const Participant*>(first.getUserPointer())
            ->collidesWith(*static_cast<const Participant*>(second.getUserPointer()));
    }
};

/// A body meets whatever any of its colliders meets; this sorts them out. A shape's user index is its layer, or -1 for
/// a whole body, whose parts are asked about next.
bool layersMeet(const btCollisionShape* a, const btCollisionShape* b) {
    if (a->getUserIndex() < 0 || b->getUserIndex() < 0) return true;
    return (Physics::layersMetBy(a->getUserIndex()) & layerBit(b->getUserIndex())) != 0;
}

/// Bullet keeps a contact only this near, scaled to the size of the smaller shape: a hand's width for a gun, while
/// it falls farther in one step. Against triangles a contact reaches this far, so it is found before the body sinks
/// in, and kept while the body rocks on it.
constexpr float kTriangleContactReach = 0.05f;
/// Bullet finds one point a step between a body and a triangle, so a box that lands flat is first held up by one
/// corner, and tips. While it has fewer points than this, tries with the body turned a little find the other corners
/// in the same step.
constexpr int kTriangleContactsWanted = 3;
constexpr int kTriangleContactTries = 5;

bool isSceneryMesh(const btCollisionObject& object) {
    return object.isStaticObject() && object.getCollisionShape()->isConcave();
}

class Dispatcher final : public btCollisionDispatcher {
public:
    explicit Dispatcher(btCollisionConfiguration& configuration) : btCollisionDispatcher(&configuration) {
        corners.m_numPerturbationIterations = kTriangleContactTries;
        corners.m_minimumPointsPerturbationThreshold = kTriangleContactsWanted;
        for (const int flat : {BOX_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE}) {
            registerCollisionCreateFunc(flat, TRIANGLE_SHAPE_PROXYTYPE, &corners);
            registerCollisionCreateFunc(TRIANGLE_SHAPE_PROXYTYPE, flat, &corners);
        }
    }

    btPersistentManifold* getNewManifold(const btCollisionObject* a, const btCollisionObject* b) override {
        btPersistentManifold* manifold = btCollisionDispatcher::getNewManifold(a, b);
        if (isSceneryMesh(*a) || isSceneryMesh(*b)) {
            manifold->setContactBreakingThreshold(
                std::max(manifold->getContactBreakingThreshold(), kTriangleContactReach));
        }
        return manifold;
    }

private:
    btGjkEpaPenetrationDepthSolver depthSolver;
    btConvexConvexAlgorithm::CreateFunc corners{&depthSolver};
};

/// Bullet meets the scenery's triangles one at a time and from either side. Once a thin body has sunk past its margin,
/// the shortest way out of a lone triangle can be down through it, and the solver then pulls the body through the
/// ground. A contact that would push a body whose middle lies in front of a face out through that face's back is
/// turned to push it out through the front instead, by as far as its deepest point lies behind the face.
bool keepInFrontOfFaces(btManifoldPoint& contact, const btCollisionObjectWrapper* first, int, int,
                        const btCollisionObjectWrapper* second, int, int) {
    const bool faceIsFirst = first->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE;
    const btCollisionObjectWrapper* face = faceIsFirst ? first : second;
    const btCollisionObjectWrapper* body = faceIsFirst ? second : first;
    if (face->getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE) return false;
    if (!body->getCollisionShape()->isConvex()) return false;

    const auto& triangle = *static_cast<const btTriangleShape*>(face->getCollisionShape());
    const btTransform& facePose = face->getWorldTransform();
    const btVector3 corner = facePose * triangle.m_vertices1[0];
    btVector3 front =
        facePose.getBasis() *
        (triangle.m_vertices1[1] - triangle.m_vertices1[0]).cross(triangle.m_vertices1[2] - triangle.m_vertices1[0]);
    if (front.length2() < 1e-12f) return false;
    front.normalize();
    const btVector3 outward = faceIsFirst ? -contact.m_normalWorldOnB : contact.m_normalWorldOnB;
    if (outward.dot(front) >= 0) return false;
    const btTransform& bodyPose = body->getWorldTransform();
    if ((bodyPose.getOrigin() - corner).dot(front) < 0) return false;

    const auto& convex = *static_cast<const btConvexShape*>(body->getCollisionShape());
    const btVector3 deepest = bodyPose * convex.localGetSupportingVertex(-front * bodyPose.getBasis());
    const float depth = (deepest - corner).dot(front);
    const btVector3 onFace = deepest - front * depth;
    const btVector3 onA = faceIsFirst ? onFace : deepest;
    const btVector3 onB = faceIsFirst ? deepest : onFace;
    contact.m_normalWorldOnB = faceIsFirst ? -front : front;
    contact.m_distance1 = depth;
    contact.m_positionWorldOnA = onA;
    contact.m_positionWorldOnB = onB;
    contact.m_localPointA = first->getCollisionObject()->getWorldTransform().invXform(onA);
    contact.m_localPointB = second->getCollisionObject()->getWorldTransform().invXform(onB);
    return true;
}

/// Bullet's copy of a collider that physics does not move.
struct Scenery {
    Scenery(const ColliderEntry& entry, btCollisionWorld& world)
        : world(world), shape(entry.shape), participant(Participant::of(entry)), bounds(entry.bounds) {
        shape.solid->setUserIndex(entry.layer);
        solid.setCollisionShape(shape.solid.get());
        solid.setWorldTransform(shape.pose);
        solid.setUserPointer(&participant);
        solid.setActivationState(ISLAND_SLEEPING);
        if (shape.solid->isConcave()) {
            solid.setCollisionFlags(solid.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
        }
        // Bullet multiplies the values of both sides; this leaves them to the body.
        solid.setFriction(1);
        solid.setRestitution(1);
        world.addCollisionObject(&solid);
    }
    ~Scenery() { world.removeCollisionObject(&solid); }

    btCollisionWorld& world;
    BulletShape shape;
    btCollisionObject solid;
    Participant participant;
    Bounds bounds;
    int wantedAt = 0;
};

}  // namespace

struct Simulation::State {
    struct Gathering {
        Bounds region;
        LayerMask meets = 0;
    };

    State() {
        gDeactivationTime = kSecondsToFallAsleep;
        gCompoundChildShapePairCallback = layersMeet;
        gContactAddedCallback = keepInFrontOfFaces;
        world.setGravity({0, 0, 0});
        world.setForceUpdateAllAabbs(false);
        world.getSolverInfo().m_numIterations = kSolverRounds;
        world.getPairCache()->setOverlapFilterCallback(&filter);
    }

    void leaveWorld(SimulatedBody& body) {
        std::erase_if(links, [&body](const auto& link) { return link->holds(body); });
        if (body.solid.isInWorld()) world.removeRigidBody(&body.solid);
    }

    void wakeAround(const Bounds& place, const Participant& mover) {
        const Bounds region = grown(place, kWakingDistance);
        for (SimulatedBody* body : bodies) {
            if (!body->isAwake() && body->participant.accepts(mover) && region.intersects(body->bounds())) {
                body->wake();
            }
        }
    }

    void dropScenery(const ColliderEntry& entry) {
        const auto found = scenery.find(entry.id);
        if (found == scenery.end()) return;
        wakeAround(found->second.bounds, found->second.participant);
        scenery.erase(found);
    }

    void rebuildStaleShapes() {
        bool rebuilt = false;
        for (SimulatedBody* body : bodies) {
            if (!body->needsShape()) continue;
            leaveWorld(*body);
            body->buildShape();
            world.addRigidBody(&body->solid);
            rebuilt = true;
        }
        if (!rebuilt) return;
        std::stable_sort(bodies.begin(), bodies.end(), [](auto* a, auto* b) { return a->depth < b->depth; });
    }

    void updateJoints() {
        std::erase_if(links, [](const auto& link) { return !link->follow(); });
        // A heap of ragdolls has hundreds of joints, so they are not looked for one by one.
        std::unordered_set<const Joint*> served;
        for (const auto& link : links) served.insert(link->joint);
        for (SimulatedBody* body : bodies) {
            if (!body->isAwake()) continue;
            for (const auto& component : body->owner.object()->components()) {
                auto* joint = dynamic_cast<Joint*>(component.get());
                if (joint && joint->isRunning() && served.insert(joint).second) {
                    links.push_back(std::make_unique<JointLink>(*joint, *body, world));
                }
            }
        }
    }

    void gatherScenery(SimulatedBody& body) {
        const bool reviewing = steps % kSceneryReview == 0;
        if (!body.isAwake() && !reviewing) return;
        const float travel = body.solid.getLinearVelocity().length() * kStep;
        const Bounds wanted = grown(body.bounds(), reviewing ? kWakingDistance : kSceneryMargin + travel);
        const LayerMask meets = body.participant.meets;
        const auto covers = [&](const Gathering& done) {
            return (done.meets & meets) == meets && done.region.contains(wanted.min) &&
                   done.region.contains(wanted.max);
        };
        if (std::any_of(gathered.begin(), gathered.end(), covers)) return;

        const Bounds region = grown(wanted, kSharedGathering);
        ColliderIndex::instance().visitWithin(region, meets, [this](ColliderEntry& entry) {
            if (entry.isSolid() && !entry.isSimulated()) {
                scenery.try_emplace(entry.id, entry, world).first->second.wantedAt = steps;
            }
        });
        gathered.push_back({region, meets});
    }

    void forgetUnwantedScenery() {
        if (steps % kSceneryReview != 0) return;
        std::erase_if(scenery, [this](const auto& item) { return steps - item.second.wantedAt > 2 * kSceneryReview; });
    }

    /// A fallen body lies still long before its last limb has stopped twitching for as long as Bullet waits, so an
    /// island made of nothing but limbs sleeps as soon as every one of them is still.
    void sleepStillRagdolls() {
        stillIslands.clear();
        for (SimulatedBody* body : bodies) {
            if (!body->isAwake() || body->solid.getIslandTag() < 0) continue;
            const auto [island, _] = stillIslands.try_emplace(body->solid.getIslandTag(), true);
            island->second = island->second && body->participant.isLimb && body->isStill();
        }
        for (SimulatedBody* body : bodies) {
            const auto island = stillIslands.find(body->solid.getIslandTag());
            if (body->isAwake() && island != stillIslands.end() && island->second) {
                body->fallAsleep();
            }
        }
    }

    void reportBrokenJoints() {
        std::vector<Ref<Joint>> broken;
        for (const auto& link : links) {
            if (link->isBroken()) broken.push_back(link->joint);
        }
        for (const Ref<Joint>& joint : broken) {
            if (joint) JointLink::breakOff(*joint);
        }
    }

    btDefaultCollisionConfiguration configuration;
    Dispatcher dispatcher{configuration};
    btDbvtBroadphase broadphase;
    VectorSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    ParticipantFilter filter;

    std::vector<SimulatedBody*> bodies;  ///< Parents before their children, the order in which poses are written.
    std::vector<std::unique_ptr<JointLink>> links;
    std::map<std::uint64_t, Scenery> scenery;
    std::vector<Gathering> gathered;             ///< In this step.
    std::unordered_map<int, bool> stillIslands;  ///< By Bullet's number, whether all its bodies are still limbs.
    int steps = 0;
};

Simulation& Simulation::instance() {
    // Never destroyed, as objects may outlive any static.
    static auto* simulation = new Simulation;
    return *simulation;
}

Simulation::Simulation() : state(std::make_unique<State>()) {}

void Simulation::add(SimulatedBody& body) {
    state->bodies.push_back(&body);
}

void Simulation::remove(SimulatedBody& body) {
    std::erase(state->bodies, &body);
    state->wakeAround(body.bounds(), body.participant);
    state->leaveWorld(body);
}

void Simulation::onPartMoved(const ColliderEntry& entry) {
    if (SimulatedBody* body = SimulatedBody::of(entry.body)) {
        body->checkPart(entry);
    } else {
        state->dropScenery(entry);
    }
}

void Simulation::onPartChanged(const ColliderEntry& entry) {
    if (SimulatedBody* body = SimulatedBody::of(entry.body)) body->reshape();
    state->dropScenery(entry);
}

void Simulation::beginStep() {
    for (SimulatedBody* body : state->bodies) body->beginStep();
    for (SimulatedBody* body : state->bodies) body->show(1);
    stepping = true;
}

void Simulation::step() {
    ++state->steps;
    ColliderIndex::instance().catchUp();
    for (SimulatedBody* body : state->bodies) body->adoptPose();
    stepping = false;

    state->rebuildStaleShapes();
    state->updateJoints();
    WheelSolver::wakeDrivenBodies();
    for (SimulatedBody* body : state->bodies) body->accelerate();
    WheelSolver::solveAll();
    state->gathered.clear();
    for (SimulatedBody* body : state->bodies) {
        if (body->isAwake()) body->stopShortOfScenery();
        state->gatherScenery(*body);
    }
    state->forgetUnwantedScenery();

    if (std::none_of(state->bodies.begin(), state->bodies.end(), std::mem_fn(&SimulatedBody::isAwake))) return;
    state->world.stepSimulation(kStep, 0);
    for (SimulatedBody* body : state->bodies) {
        body->finishStep();
        body->show(1);
    }
    state->sleepStillRagdolls();
    state->reportBrokenJoints();
}

void Simulation::show(float fraction) {
    for (SimulatedBody* body : state->bodies) body->adoptPose();
    for (SimulatedBody* body : state->bodies) body->show(fraction);
}

}  // namespace skerry::engine
