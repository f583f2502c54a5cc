/*
 * Checks the water plane, the mug filling point, the clouds and the time of day against the
 * settings and the camera. All but the mug test run on a Seascape, which loads only the settings
 * and water systems, and the sky tests add the one system they need. Systems react during world
 * steps, so changes to the camera or the hour are followed by a step before the result is read.
 */
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "game/core/scenes/scene_play.h"
#include "game/items/system_inventory.h"
#include "game/world/sky/clouds.h"
#include "game/world/system_clouds.h"
#include "game/world/system_time_of_day.h"
#include "game/world/water/fake_water_interaction.h"
#include "game/world/water/water_manager.h"
#include "seascape.h"
#include "support/scripted_draws.h"

namespace skerry::game {
namespace {

// Needs System_Water loaded and its manager created, since both pointers are followed unchecked.
Water_Manager& water() {
    return *System_Water::singleton->waterManager;
}

// Looks among inactive children too, so the material can be read while this plane is hidden.
const Material& surface() {
    return *water().water_pro->getInChildren<Renderer>(true)->sharedMaterial();
}

TEST(Water, SomeMapsHaveTheirOwnLevel) {
    struct Case {
        const char* map;
        float level;
        float drawnAt;
    };
    Seascape world;
    world.camera->setPosition({900, 100, -300});
    for (const auto& [map, level, drawnAt] :
         {Case{"FirstIsland", 5, 5}, {"MagicCastle", 81, 81}, {"Ocean", 5, 4.94f}}) {
        Scene_Play::requestedMapName = map;
        // Asks for 5 each time; MagicCastle must answer with its own 81, while Ocean keeps 5 but
        // draws its surface slightly lower.
        System_Water::SetWaterLevel(5);
        EXPECT_EQ(System_Water::getWaterLevel(), level);
        // The ray starts beside the camera, far from the origin, so it hits only if the plane has
        // come along. The mask keeps other layers out.
        EXPECT_NEAR(Physics::raycast({{903, 100, -298}, kDown}, 200, layerBit(4)).value().point.y, drawnAt, 0.005f);
    }
}

TEST(Water, FollowsTheDiverAndTheSettings) {
    Seascape world;
    world.camera->setPosition({0, -1, 0});
    world.step();
    // Under water the plane is turned over, so that its face points down at the diver.
    EXPECT_LT(water().activeWater->up().y, 0);
    EXPECT_EQ(surface().getFloat("_Transparency"), 0.6f);

    System_Settings::SetWaterQuality(1);
    System_Settings::SetDrawDistance(1);
    EXPECT_FALSE(water().water_pro->isActive());
    EXPECT_TRUE(water().water_simply->isActive());
    EXPECT_FLOAT_EQ(water().water_simply->localScale().x, 1.4f * 1024);
}

TEST(Water, AQualityOutOfRangeKeepsThePlaneAndAtFirstShowsNone) {
    {
        // The inner block ends this world before the next begins. The quality of 7 outlives it, so
        // the second world starts with a setting that selects no plane, whereas here a plane was
        // already showing and stays.
        Seascape world;
        System_Settings::SetWaterQuality(7);
        EXPECT_EQ(water().activeWater, water().water_pro);
        EXPECT_TRUE(water().water_pro->isActive());
    }
    Seascape world;
    EXPECT_FALSE(water().activeWater);
    EXPECT_FALSE(water().water_pro->isActive() || water().water_simply->isActive());
    System_Water::SetWaterLevel(2);
    // The level is kept even though no plane is shown.
    EXPECT_EQ(System_Water::getWaterLevel(), 2);
}

TEST(Water, ADryMapRemovesItForGood) {
    Seascape world;
    world.spawn<DeleteWater>();
    world.run(0.2f);
    // Setting a level afterwards must not bring the water back.
    System_Water::SetWaterLevel(3);
    EXPECT_EQ(System_Water::getWaterLevel(), System_Water::kNoWater);
    EXPECT_FALSE(findObject("water_pro"));
}

TEST(Water, FillsAMugOnlyWhenThereIsRoomForIt) {
    TestGame game;
    game.play("play map=Yard mode=0 bots=0");
    System_Inventory& inventory = *System_Inventory::singleton;
    const auto point = findComponent<FakeWaterInteraction>();
    inventory.addItem(ItemType::EmptyMug, 2);
    // Adds planks until one is refused, which leaves no slot for a filled mug. The two empty mugs
    // share the inventory with them and must both survive the attempt.
    while (inventory.addItem(ItemType::Plank, 1)) {
    }
    point->OnLocalPlayerInteraction();
    EXPECT_EQ(inventory.getItemCount(ItemType::EmptyMug), 2);

    inventory.removeAllItemsOfType(ItemType::Plank);
    point->OnLocalPlayerInteraction();
    EXPECT_FALSE(point->GetState());
    game.play(R"(expect "Now you have 1 empty mugs and 1 salt water mugs." 5)");
}

TEST(Clouds, KeepApartAndComeBackInARingAfterAJump) {
    Seascape world;
    Core::LoadSystem<System_Clouds>();
    world.run(0.5f);
    const auto sky = findComponent<CloudsGen>();
    world.camera->setPosition({5000, 10, 0});
    world.step();
    ASSERT_EQ(sky->clouds.size(), 15U);
    for (const Ref<Object>& cloud : sky->clouds) {
        // The jump leaves every cloud far behind, so each has to be placed anew, no nearer than
        // streamInDist. The small slack is for rounding.
        EXPECT_GE(length(flat(cloud->position() - world.camera->position())), sky->streamInDist - 0.01f);
        // Hidden for the query, as the cloud would otherwise find itself at its own position.
        cloud->setActive(false);
        EXPECT_FALSE(sky->IsAnyCloudNearPoint(cloud->position()));
        cloud->setActive(true);
    }

    const Ref<Object> first = sky->clouds.front();
    const Vec3 start = first->position();
    // Setting the same distance again must not scatter the clouds: they only drift, 3 m along x
    // and z in two seconds.
    System_Settings::SetDrawDistance(System_Settings::GetDrawDistance());
    world.run(2);
    EXPECT_LT(distance(first->position(), start + Vec3(3, 0, 3)), 0.1f);
    System_Settings::SetClouds(0);
    world.step();
    EXPECT_EQ(sky->container->childCount(), 0);
}

TEST(Clouds, DrawTheirSpotSignBySignAndThenTheirHeight) {
    Seascape world;
    Core::LoadSystem<System_Clouds>();
    // The last cloud is placed first: heading 45, 100 m out, west and north, 10 m above the middle height.
    ScriptedDraws draws({45, 100.f, 0, 1, 10.f, 60.f, 30}, ScriptedDraws::Ends::Low);
    world.step(2);
    const Ref<Object> cloud = findComponent<CloudsGen>()->clouds.back();
    // 100 m at 45 degrees is 70.7107 along each axis, the draw 0 making x negative and the draw 1
    // leaving z positive. The height is 100 + 10.
    EXPECT_LT(distance(cloud->position(), Vec3(-70.7107f, 110, 70.7107f)), 0.01f);
    EXPECT_EQ(cloud->localScale(), Vec3(60));
    EXPECT_NEAR(cloud->angles().y, 30, 0.01f);
    // The reach's range follows the far clip.
    std::vector<std::string> first(draws.asked().begin(), draws.asked().begin() + 7);
    // Drops the second draw, the reach, before comparing the ranges.
    first.erase(first.begin() + 1);
    EXPECT_EQ(first, (std::vector<std::string>{"int [0, 360)", "int [0, 2)", "int [0, 2)", "float [-20, 20]",
                                               "float [50, 75]", "int [0, 360)"}));
}

TEST(TimeOfDay, ReplacesTheMapsSunAndDarkensTheSeaAtNight) {
    Seascape world;
    const Ref<Object> mapSun = world.spawn("{use: Sun}");
    Core::LoadSystem<System_TimeOfDay>();
    world.step(3);
    EXPECT_FALSE(mapSun->isActive());
    for (const auto& [hour, isDay] : {std::pair{6.f, true}, {12.f, true}, {19.f, false}, {1.f, false}}) {
        System_TimeOfDay::singleton->SetTime(hour);
        world.step(2);
        // Green above one half counts as a day-lit sea.
        EXPECT_EQ(surface().getColor("_Col").g > 0.5f, isDay) << hour;
        EXPECT_LT(System_TimeOfDay::sky()->sun->forward().y, 0) << "the light must come from above at " << hour;
    }

    System_TimeOfDay::singleton->SetTime(23.9f);
    world.run(10);
    // Ten seconds advance the clock by 0.2 hours, from 23.9 past midnight to 0.1.
    EXPECT_NEAR(System_TimeOfDay::sky()->hour, 0.1f, 0.01f);
    Core::UnloadSystem<System_TimeOfDay>();
    world.step(2);
    // Unloading must hand back the default ambient light, not leave the last hour's.
    EXPECT_EQ(Environment::current().skyAmbient, Environment{}.skyAmbient);
}

}  // namespace
}  // namespace skerry::game
