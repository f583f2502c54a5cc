/*
 * Checks how far down a built walking surface reaches when there is water, and which of a link's
 * two animations a position selects.
 */
#include "game/modes/ai/nav_mesh_surface.h"

#include "engine/navigation/navigation.h"
#include "game/modes/yard.h"
#include "game/world/system_water.h"

namespace skerry::game {
namespace {

TEST(NavMeshSurface, EndsAtTheWaterExceptInTheMaze) {
    Yard yard;
    const auto beach = yard.spawn<NavMeshSurface>("{turn: [-20, 0, 0], BoxCollider: {size: [20, 0.2, 40]}}");
    // The slab's 40 m tilted by 20 degrees put its low end 20 * sin 20, about 6.8 m, below its
    // middle, so ground found near there is the lowest.
    const auto lowestGround = [] { return Navigation::nearestPoint({0, -7, -20}, 50).value().y; };
    System_Water::SetWaterLevel(2);
    beach->BuildNavMesh();
    EXPECT_NEAR(lowestGround(), 2, 0.3f);

    GameMode_Base::aiGameMode = AIGameMode::MazeGame;
    beach->MY_UpdateNavMesh();
    EXPECT_LT(lowestGround(), -6);
}

TEST(NavMeshLink, NamesTheAnimationOfTheNearerEnd) {
    TestWorld world;
    const auto link =
        world.spawn<NavMeshLink_Qarn>("{NavMeshLink_Qarn: {animation_FromStart: Up, animation_FromEnd: Down}}");
    EXPECT_EQ(link->GetAnimName({0, 0, -1.5f}), "Up");
    EXPECT_EQ(link->GetAnimName(kZero), "Down");
}

}  // namespace
}  // namespace skerry::game
