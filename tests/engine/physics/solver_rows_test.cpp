/*
 * Runs the engine's row solvers and Bullet's scalar ones on equal input and demands exactly equal
 * results, not close ones. Solving changes the row and both bodies, so each solver gets a Row of
 * its own, built from the same numbers. The cases cover a free row, either limit and a partner
 * that cannot move.
 */
#include "engine/physics/internal/solver_rows.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <utility>

namespace skerry::engine {
namespace {

/// Two bodies that the solver has already nudged this step, and one row between them.
struct Row {
    // Both solver bodies point at this member, so a copied Row would still refer to the body of
    // the one it was copied from.
    btRigidBody moving{1, nullptr, nullptr};
    btSolverBody a{};
    btSolverBody b{};
    btSolverConstraint row{};

    Row(float applied, float lower, float upper, bool againstTheWorld) {
        for (btSolverBody* body : {&a, &b}) {
            body->m_originalBody = &moving;
            body->m_invMass = {0.5f, 0.5f, 0.5f};
            // One factor below 1 for moving and one for turning, on different axes, so that
            // leaving them out or mixing them up changes the result.
            body->m_linearFactor = {1, 1, 0.5f};
            body->m_angularFactor = {1, 0.8f, 1};
        }
        a.m_deltaLinearVelocity = {0.3f, -1.2f, 0.1f};
        a.m_deltaAngularVelocity = {0.05f, 0.2f, -0.4f};
        // Bullet applies no impulse to a solver body without an original body, so b has to come
        // out of the row unchanged.
        if (againstTheWorld) {
            b.m_originalBody = nullptr;
            b.m_deltaLinearVelocity = b.m_deltaAngularVelocity = {0, 0, 0};
        } else {
            b.m_deltaLinearVelocity = {-0.2f, 0.4f, 0.6f};
            b.m_deltaAngularVelocity = {0.1f, -0.3f, 0.02f};
        }
        row.m_contactNormal1 = {0, 0.8f, 0.6f};
        row.m_contactNormal2 = {0, -0.8f, -0.6f};
        row.m_relpos1CrossNormal = {0.2f, -0.1f, 0.3f};
        row.m_relpos2CrossNormal = {-0.25f, 0.15f, 0.05f};
        row.m_angularComponentA = {0.4f, -0.2f, 0.6f};
        row.m_angularComponentB = {-0.5f, 0.3f, 0.1f};
        row.m_jacDiagABInv = 0.7f;
        // For the free case: the velocities along the row are -1.03 for a and -0.749 for b, so the
        // row wants 2 - 0.5 * 0.05 + 1.779 * 0.7 = 3.22. Against the world b's share drops out,
        // which leaves 2.7.
        row.m_rhs = 2;
        row.m_cfm = 0.05f;
        row.m_appliedImpulse = applied;
        row.m_lowerLimit = lower;
        row.m_upperLimit = upper;
    }
};

void expectSame(const btVector3& ours, const btVector3& bullets, const char* what) {
    for (int axis = 0; axis < 3; ++axis) EXPECT_EQ(ours[axis], bullets[axis]) << what << " " << axis;
}

TEST(SolverRows, DoWhatBulletsOwnRowsDoFreeHeldAtEitherLimitAndAgainstTheWorld) {
    struct Case {
        const char* what;
        float applied, lower, upper;
        bool againstTheWorld;
        float total;  ///< Where the row's impulse ends, as a joint's row.
    };
    // Between two moving bodies the row wants 3.22 more, against the world 2.7.
    const std::array cases{Case{"free", 0.5f, -10, 10, false, 3.72f}, Case{"held below", -6, -1, 10, false, -1},
                           Case{"held above", 0.5f, -10, 1.5f, false, 1.5f},
                           Case{"against the world", 0.5f, -10, 10, true, 3.2f}};
    btSequentialImpulseConstraintSolver bullet;
    // Joint rows are held at both limits, contact rows at the lower one alone.
    const std::array kinds{std::pair{&solveRow, bullet.getScalarConstraintRowSolverGeneric()},
                           std::pair{&solveContactRow, bullet.getScalarConstraintRowSolverLowerLimit()}};
    for (const Case& c : cases) {
        for (const auto& [ourRow, bulletsRow] : kinds) {
            SCOPED_TRACE(std::string(c.what) + (ourRow == &solveRow ? ", joint" : ", contact"));
            Row ours(c.applied, c.lower, c.upper, c.againstTheWorld);
            Row theirs(c.applied, c.lower, c.upper, c.againstTheWorld);
            EXPECT_EQ(ourRow(ours.a, ours.b, ours.row), bulletsRow(theirs.a, theirs.b, theirs.row));
            EXPECT_EQ(ours.row.m_appliedImpulse, theirs.row.m_appliedImpulse);
            // Checked for joints only, since a contact row held above would run past 1.5 to 3.72.
            // The known total also catches two solvers that agree on a wrong answer.
            if (ourRow == &solveRow) EXPECT_NEAR(ours.row.m_appliedImpulse, c.total, 0.01f);
            expectSame(ours.a.m_deltaLinearVelocity, theirs.a.m_deltaLinearVelocity, "first, moving");
            expectSame(ours.a.m_deltaAngularVelocity, theirs.a.m_deltaAngularVelocity, "first, turning");
            expectSame(ours.b.m_deltaLinearVelocity, theirs.b.m_deltaLinearVelocity, "second, moving");
            expectSame(ours.b.m_deltaAngularVelocity, theirs.b.m_deltaAngularVelocity, "second, turning");
        }
    }
}

}  // namespace
}  // namespace skerry::engine
