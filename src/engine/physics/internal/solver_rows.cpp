#include "engine/physics/internal/solver_rows.h"

#include <xmmintrin.h>

#include <array>

namespace skerry::engine {
namespace {

__m128 lanes(const btVector3& v) {
    return _mm_loadu_ps(v.m_floats);
}

/// Bullet leaves the fourth lane of its vectors undefined.
__m128 xyz(__m128 v) {
    return _mm_and_ps(v, _mm_castsi128_ps(_mm_set_epi32(0, -1, -1, -1)));
}

struct Speeds {
    float ofA;
    float ofB;
};

/// How fast each body already moves along the row, from what the solver has done to it so far. The sums run in the
/// order of Bullet's own, as a falling body magnifies the least difference.
Speeds speedsAlong(const btSolverBody& a, const btSolverBody& b, const btSolverConstraint& row) {
    __m128 moving = _mm_mul_ps(lanes(row.m_contactNormal1), lanes(a.m_deltaLinearVelocity));
    __m128 turning = _mm_mul_ps(lanes(row.m_relpos1CrossNormal), lanes(a.m_deltaAngularVelocity));
    __m128 otherMoving = _mm_mul_ps(lanes(row.m_contactNormal2), lanes(b.m_deltaLinearVelocity));
    __m128 otherTurning = _mm_mul_ps(lanes(row.m_relpos2CrossNormal), lanes(b.m_deltaAngularVelocity));
    // Now the first holds the four products' x, the second their y and the third their z.
    _MM_TRANSPOSE4_PS(moving, turning, otherMoving, otherTurning);
    alignas(16) std::array<float, 4> dots{};
    _mm_store_ps(dots.data(), _mm_add_ps(_mm_add_ps(moving, turning), otherMoving));
    return {dots[0] + dots[1], dots[2] + dots[3]};
}

void add(btVector3& to, __m128 change) {
    _mm_storeu_ps(to.m_floats, _mm_add_ps(lanes(to), xyz(change)));
}

void push(btSolverBody& body, const btVector3& normal, const btVector3& turn, float impulse) {
    // The world and other fixed bodies have no velocity to change.
    if (!body.m_originalBody) return;
    const __m128 amount = _mm_set1_ps(impulse);
    add(body.m_deltaLinearVelocity,
        _mm_mul_ps(_mm_mul_ps(_mm_mul_ps(lanes(normal), lanes(body.m_invMass)), amount), lanes(body.m_linearFactor)));
    add(body.m_deltaAngularVelocity, _mm_mul_ps(lanes(turn), _mm_mul_ps(amount, lanes(body.m_angularFactor))));
}

/// Gives the bodies `impulse` more along the row, which brings its total to `total`.
btScalar apply(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row, float impulse, float total) {
    row.m_appliedImpulse = total;
    push(a, row.m_contactNormal1, row.m_angularComponentA, impulse);
    push(b, row.m_contactNormal2, row.m_angularComponentB, impulse);
    return static_cast<float>(impulse * (1. / row.m_jacDiagABInv));
}

/// What the row wants added to its impulse, before its limits.
float wantedImpulse(const btSolverBody& a, const btSolverBody& b, const btSolverConstraint& row) {
    const Speeds speeds = speedsAlong(a, b, row);
    float impulse = row.m_rhs - row.m_appliedImpulse * row.m_cfm;
    impulse -= speeds.ofA * row.m_jacDiagABInv;
    impulse -= speeds.ofB * row.m_jacDiagABInv;
    return impulse;
}

/// Adds `impulse`, or as much of it as keeps the total between the row's lower limit and `most`.
btScalar applyWithin(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row, float impulse, float most) {
    const float total = row.m_appliedImpulse + impulse;
    const float held = total < row.m_lowerLimit ? row.m_lowerLimit : total > most ? most : total;
    if (held == total) return apply(a, b, row, impulse, total);
    return apply(a, b, row, held - row.m_appliedImpulse, held);
}

}  // namespace

btScalar solveRow(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row) {
    return applyWithin(a, b, row, wantedImpulse(a, b, row), row.m_upperLimit);
}

btScalar solveContactRow(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row) {
    return applyWithin(a, b, row, wantedImpulse(a, b, row), SIMD_INFINITY);
}

btScalar VectorSolver::solveGroupCacheFriendlySetup(btCollisionObject** bodies, int numBodies,
                                                    btPersistentManifold** manifolds, int numManifolds,
                                                    btTypedConstraint** constraints, int numConstraints,
                                                    const btContactSolverInfo& info, btIDebugDraw* debugDrawer) {
    const btScalar result = btSequentialImpulseConstraintSolver::solveGroupCacheFriendlySetup(
        bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, info, debugDrawer);
    // The setup has just chosen Bullet's own rows again.
    setConstraintRowSolverGeneric(solveRow);
    setConstraintRowSolverLowerLimit(solveContactRow);
    return result;
}

}  // namespace skerry::engine
