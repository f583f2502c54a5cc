#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace skerry::engine {

// A ragdoll spends most of its step in these. Bullet's own are built without vector instructions; these do the same
// sums four lanes at a time. Each corrects one row of the solver and answers its change of impulse, in velocity.

/// A joint's or a friction's row, held between its two limits.
btScalar solveRow(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row);
/// A contact's row, which may push the bodies apart but never pull them together.
btScalar solveContactRow(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row);

/// Bullet's solver, with these rows in place of its own.
class VectorSolver final : public btSequentialImpulseConstraintSolver {
protected:
    btScalar solveGroupCacheFriendlySetup(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
                                          int numManifolds, btTypedConstraint** constraints, int numConstraints,
                                          const btContactSolverInfo& info, btIDebugDraw* debugDrawer) override;
};

}  // namespace skerry::engine
