#pragma once

#include <vector>

#include "engine/platform/bytes.h"
#include "game/prelude.h"

namespace skerry::engine {
class Rigidbody;
}

namespace skerry::game {

/// A loose object that all players see move alike. The server names one client to simulate it; on the others it eases
/// towards the pose that the server relays.
class NetPhysObj : public Component {
public:
    /// Pose and motion, as both directions send them after the object's id: 12 halves.
    struct Motion {
        Vec3 position;
        Vec3 angles;  ///< Degrees.
        Vec3 velocity;
        Vec3 angularVelocity;

        static Motion read(ByteReader& in);
        void write(ByteWriter& out) const;
    };

    int netPhysID = 0;
    bool bSyncedByMe = false;      ///< We simulate it now.
    bool bPrevSyncedByMe = false;  ///< We did before the last server state.
    /// What the server last relayed.
    Vec3 tgPos;
    Quat tgQuat = kNoRotation;
    Vec3 velocity;
    Vec3 angularVelocity;

    void setTargetPos(Vec3 position) { tgPos = position; }
    void setTargetEU(Vec3 degrees) { tgQuat = euler(degrees); }
    /// Objects carry no label of their own.
    static void setupDebugText() {}
    /// Takes in a relayed record, which waits unused while we simulate the object ourselves.
    void setTarget(const Motion& motion);
    /// Our own pose and motion, for the server.
    Motion currentMotion() const;
    /// Taking over starts from the motion that the others last saw.
    void startSimulating();

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    Ref<Rigidbody> rb;
};

/// The templates of such objects. A template's place in the list is its number on the wire.
class NetPhysModelsManager : public Component {
public:
    static inline Ref<NetPhysModelsManager> Singleton;

    std::vector<Ref<Object>> prefabs;

    /// Empty for a number outside the list, or without a manager.
    static Ref<Object> getPrefabSave(int modelID);

    void onCreate() override { Singleton = this; }
    static void describe(Fields<NetPhysModelsManager>& fields);
};

}  // namespace skerry::game
