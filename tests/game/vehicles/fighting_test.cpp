/*
 * Plays vehicles and turrets inside a running round: getting in and out, pausing, wrecking,
 * sinking, going online and fighting enemy tanks. A test makes a Depot, orders vehicles from
 * spawners placed around the player, then acts through play scripts with keys and views or calls
 * the vehicle directly. Checks read the same objects the game updates, so steps or seconds have to
 * pass between an act and its effect. The lone bot is parked and switched off, which leaves the
 * player and what the test adds as the actors.
 */
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "game/core/system_main.h"
#include "game/modes/yard.h"
#include "game/net/net_game.h"
#include "game/player/weapons/weapon_manager.h"
#include "game/vehicles/net_vehicle.h"
#include "game/vehicles/turret.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_ai.h"
#include "game/vehicles/vehicle_physics.h"
#include "game/world/system_water.h"

namespace skerry::game {
namespace {

/// A round that goes on, as its one bot is far away and never thinks.
class Depot : public Yard {
public:
    Depot() : Yard(AIGameMode::Deathmatch, "bots=1") {
        for (const Ref<Character>& character : Character::chars) {
            // The list also holds the player, who has no AI and must stay where he is.
            if (!character->myAI) continue;
            character->myAI->setPosition(kCenter + Vec3(0, 0, -55));
            character->myAI->setEnabled(false);
            character->enableInvisibleMode(1000);
        }
        play("immortal");
    }

    /// From a spawner so many metres east and north of the player.
    Ref<Vehicle> order(std::string_view spawner, float east, float north, std::string_view more = "") {
        // The extra text goes in as further fields, such as "turn: 90". Left empty, it leaves a
        // comma before the closing brace, which the content reader has to accept.
        spawn(
            format("{{use: {}, at: [{}, {}, {}], {}}}", spawner, kCenter.x + east, kCenter.y, kCenter.z + north, more));
        run(0.2f);
        // The newest vehicle is the last in the list, so the spawner must have made its own within
        // the 0.2 seconds above.
        return Vehicle::allVehs.back();
    }

    // Gives an empty reference when the vehicle has no door left, which the wreck test relies on.
    static Ref<VehicleComponentInteraction> doorOf(const Vehicle& vehicle) {
        return vehicle.getInChildren<VehicleComponentInteraction>();
    }
};

TEST(Vehicles, ThePlayerGetsInDrivesAndLeavesItToStop) {
    Depot depot;
    const auto jeep = depot.order("JeepSpawner", 2.2f, 1);
    // The Jeep stands 2.2 metres east and 1 north, a bearing of about 66 degrees, so a view at 70
    // meets it. The prompt has to show before Tab is pressed.
    depot.play("face 70 10\n expect \"enter the vehicle\" 1\n key Tab 0.1\n key W 2");
    ASSERT_TRUE(jeep->isLocalPlayerInside());
    EXPECT_FALSE(Depot::doorOf(*jeep)->GetState());
    EXPECT_GT(jeep->object()->position().z, Yard::kCenter.z + 8);

    // press holds a key until its release, so the player leaves with throttle and handbrake both
    // on. The handbrake stays on, but the throttle must drop to 0 or the empty Jeep would drive
    // away.
    depot.play("press W\n press Space\n wait 0.1\n key G 0.1\n release W\n release Space\n wait 4");
    const auto physics = jeep->get<VehiclePhysics>();
    EXPECT_FALSE(jeep->owner);
    // Left as the driver left it: on.
    EXPECT_EQ(physics->controlHandbrake, 1);
    EXPECT_EQ(physics->controlVertical, 0);
    EXPECT_TRUE(depot.runUntil([&] { return physics->GetSpeedKmh() < 0.01f; }, 15));
    const Vec3 parked = jeep->object()->position();
    depot.run(3);
    EXPECT_LT(distance(jeep->object()->position(), parked), 0.05f);

    // Another driver's vehicle gets no controls of ours, its handbrake off.
    const Ref<Character> bot = Character::chars.front()->myAI ? Character::chars.front() : Character::chars.back();
    bot->warpToVehicle(jeep, 0);
    physics->setControls(1, 1, 1);
    depot.step();
    EXPECT_EQ(std::tuple(physics->controlVertical, physics->controlHorizontal, physics->controlHandbrake),
              std::tuple(0.f, 0.f, 0.f));
}

TEST(Vehicles, ThePauseLeavesADrivenJeepToItsPhysicsAndTheGameGoesOn) {
    Depot depot;
    const auto jeep = depot.order("JeepSpawner", 2.2f, 1);
    const auto physics = jeep->get<VehiclePhysics>();
    // W stays down through the pause up to the release at the end, so the Jeep is under power the
    // whole time.
    depot.play("face 70 10\n expect \"enter the vehicle\" 1\n key Tab 0.1\n press W\n wait 1.5");
    const float kmh = physics->GetSpeedKmh();
    ASSERT_GT(kmh, 20);
    depot.play("key Escape 0.1");
    ASSERT_TRUE(System_Main::isPaused());
    const Vec3 paused = jeep->object()->position();
    depot.run(1);
    // At more than 20 km/h, or 5.6 metres a second, one second carries a Jeep left to its physics
    // well past a metre.
    EXPECT_GT(distance(jeep->object()->position(), paused), 1);
    EXPECT_FALSE(jeep->body()->isKinematic());

    depot.play("key Escape 0.1");
    EXPECT_FALSE(System_Main::isPaused());
    depot.play("release W");
}

TEST(Vehicles, BulletsWreckAJeepButOnlyShellsATankWhichCanBeRepaired) {
    Depot depot;
    const auto jeep = depot.order("JeepSpawner", -20, 10);
    const auto tank = depot.order("TankSpawner", 20, 10);
    Depot::doorOf(*tank)->OnLocalPlayerInteraction();
    for (const auto& vehicle : {jeep, tank}) vehicle->applyDamage_offline(nullptr, 250, ItemType::WP_Ak47);
    EXPECT_EQ(tank->curHealth, 2500);

    tank->applyDamage_offline(nullptr, 2500, ItemType::WP_Bazooka);
    depot.play("expect \"Your tank has been damaged!\" 1");
    // Repaired while the wrecking is still under way: three seconds later the player still sits
    // inside, whereas the Jeep, hit just before, has lost its wheels and door.
    tank->repairTank();
    depot.run(3);
    EXPECT_TRUE(tank->isLocalPlayerInside());
    EXPECT_TRUE(jeep->wheels.empty());
    EXPECT_FALSE(Depot::doorOf(*jeep));

    // This time nobody repairs it in time, so the tank loses its driver, takes the damaged paint
    // and lets nobody in until it is repaired.
    tank->killThisVehWithExplosion();
    depot.run(3);
    const auto paint = [&] { return tank->turret->get<MeshRenderer>()->sharedMaterial(); };
    EXPECT_FALSE(tank->owner);
    EXPECT_EQ(paint(), tank->td->mat_damaged);
    Depot::doorOf(*tank)->OnLocalPlayerInteraction();
    EXPECT_FALSE(tank->owner);
    tank->repairTank();
    EXPECT_EQ(paint(), tank->td->mat_working);
}

TEST(Vehicles, ATanksTurretFollowsTheCameraAndItRunsBotsOver) {
    Depot depot;
    const auto tank = depot.order("TankSpawner", 10, 0);
    Depot::doorOf(*tank)->OnLocalPlayerInteraction();
    depot.play("face 90 10\n wait 2");
    // The view jumps to 90 degrees at once but the turret turns at about 30 a second, so after two
    // seconds it has come to 60.
    EXPECT_NEAR(tank->turret->angles().y, 60, 2);

    // Twelve metres straight ahead of the tank, and switched off so that it does not step aside.
    const auto bot = depot.addBot(10, 12, AITeam::Reds);
    bot->setEnabled(false);
    depot.play("key W 3");
    EXPECT_FALSE(bot->ch->isAlive());
}

TEST(Vehicles, OneThatSinksIsWreckedAndPutsItsDriverOutAtOnce) {
    Depot depot;
    const auto tank = depot.order("TankSpawner", 10, 0);
    Depot::doorOf(*tank)->OnLocalPlayerInteraction();
    // Water 0.9 metres above the ground leaves the driver in his seat; 1.2 metres is too deep.
    System_Water::SetWaterLevel(Yard::kCenter.y + 0.9f);
    depot.step(5);
    EXPECT_TRUE(tank->isLocalPlayerInside());

    System_Water::SetWaterLevel(Yard::kCenter.y + 1.2f);
    depot.step();
    EXPECT_FALSE(tank->owner);
    // The first step takes 1000 of the tank's 2500, and the driver is already out by then. Two
    // more such steps would pass zero, and the health reads 0, not less.
    EXPECT_EQ(tank->curHealth, 1500);
    depot.step(2);
    EXPECT_EQ(tank->curHealth, 0);
}

TEST(Vehicles, OneThatTheServerForbidsLetsItsDriverOutFirst) {
    Depot depot;
    const auto jeep = depot.order("JeepSpawner", 10, 0);
    Depot::doorOf(*jeep)->OnLocalPlayerInteraction();
    NetGame::state = NetGameState::Playing;
    NetGame::bVehiclesEnabled = false;
    // Called by hand between the two changes of state, so that the rest of the game does not run a
    // step online.
    jeep->onUpdate();
    NetGame::state = NetGameState::Offline;
    depot.step();
    EXPECT_FALSE(jeep);
    // The player must outlive the vehicle: had he still been in it when it was destroyed, he could
    // have gone with it.
    ASSERT_TRUE(localPlayer());
    EXPECT_FALSE(localPlayer()->isInVehicle());
}

TEST(Vehicles, OneTakenOverFromARemoteDriverStaysWhereItIsLeft) {
    Depot depot;
    const auto jeep = depot.order("JeepSpawner", 10, 0);
    jeep->netVeh = jeep->object()->add<NetVehicle>();
    jeep->netVeh->veh = jeep;
    // The target stays at the starting place. If the vehicle still eased towards it after the
    // player took over, it would slide back there once he left, and the last check would fail.
    jeep->netVeh->tgPos = jeep->object()->position();
    depot.run(1.5f);
    // After 1.5 seconds the door is still closed to the player; by 2.1 he can get in.
    EXPECT_FALSE(Depot::doorOf(*jeep)->GetState());
    depot.run(0.6f);
    Depot::doorOf(*jeep)->OnLocalPlayerInteraction();
    depot.play("key W 2\n key G 0.1\n wait 2");
    EXPECT_GT(jeep->object()->position().z, Yard::kCenter.z + 8);
}

TEST(TankAI, TurnsOnAnEnemyInSightBeforeItFiresAndLooksOnWhilePaused) {
    Depot depot;
    const auto hidden = depot.order("EnemyTankSpawner", 0, -20);
    const auto tank = depot.order("EnemyTankSpawner", 0, 40, "turn: 90");
    ASSERT_TRUE(depot.runUntil([&] { return tank->vehAI->enemy == localPlayer(); }, 0.6f));
    EXPECT_FALSE(Depot::doorOf(*tank)->GetState());
    // A reload that has begun is the sign of the first shot. The tank starts turned 90 degrees, so
    // by then it must have brought its muzzle within 6 degrees of the player.
    ASSERT_TRUE(depot.runUntil([&] { return tank->reloadTimeLeft > 0; }, 4));
    EXPECT_LT(angleBetween(flat(tank->tag_muzzle->forward()), flat(Yard::kCenter - tank->object()->position())), 6);
    // It stands 20 metres from the player, nearer than the tank that fired at 40, so distance
    // alone does not give a tank its enemy.
    EXPECT_FALSE(hidden->vehAI->enemy);

    // The pause holds the reload, while the tank goes on looking, and finds a nearer enemy.
    depot.play("key Escape 0.1");
    const float reload = tank->reloadTimeLeft;
    // Ten metres from the tank, against 40 for the player.
    const Ref<Character> nearer = depot.addBot(0, 30, AITeam::Reds)->ch;  // of the other side
    depot.run(4);
    EXPECT_EQ(tank->get<VehiclePhysics>()->GetSpeedKmh(), 0);
    EXPECT_EQ(tank->reloadTimeLeft, reload);
    EXPECT_EQ(tank->vehAI->enemy, nearer);
    depot.play("key Escape 0.1");
    // With the nearer enemy gone, the tank goes back to the player and closes in from 40 metres to
    // under 8.
    nearer->object()->destroy();
    EXPECT_TRUE(depot.runUntil([&] { return Yard::distanceToPlayer(*tank) < 8; }, 10));
}

TEST(TankAI, KillsWithOwnerlessShells) {
    Depot depot;
    depot.order("EnemyTankSpawner", 0, 40);
    depot.addBot(0, 20, AITeam::Reds)->setEnabled(false);
    // A tank that drives itself fires shells without an owner, so the feed names the zone.
    depot.play("expect \"ZONE killed\" 8");
}

TEST(TankAI, IsSparedByItsOwnSideAndLeavesTheRosterWhenItDies) {
    Depot depot;
    const auto tank = depot.order("EnemyTankSpawner", 0, -20, "with: {team: Reds, health: 200}");
    const Ref<Character> crew = tank->vehAI->fakeChar;
    EXPECT_TRUE(crew->isAlive());
    const auto explodeFor = [&](Ref<Character> owner) {
        WeaponManager::Singleton->doExplosion_Interaction(tank->object()->position(), owner, true, false);
    };
    // This bot stands about 45 metres from the blast and serves as its owner. Neither a Red's
    // explosion nor an ownerless one may hurt the Red tank.
    explodeFor(depot.addBot(40, -40, AITeam::Reds)->ch);
    explodeFor(nullptr);
    EXPECT_EQ(tank->curHealth, 200);

    explodeFor(localPlayer());
    depot.run(3);
    EXPECT_FALSE(crew || tank->vehAI);
    EXPECT_NEAR(tank->object()->position().y, Yard::kCenter.y, 0.1f);
}

TEST(Turret, FollowsItsGunnerShootsAndIsOfferedAgainWhenHeLeaves) {
    Depot depot;
    const auto turret = depot.spawn<Turret>("{use: Turret, at: [657, 30, 487]}");
    const auto jeep = depot.order("JeepSpawner", 12, 2);
    depot.play("face 0\n expect MOUNT 1\n key Tab 0.1\n face 90 6\n wait 0.2");
    EXPECT_FALSE(turret->GetState());
    // The script gives yaw before pitch, euler pitch before yaw, so "face 90 6" is euler(6, 90,
    // 0).
    EXPECT_LT(angleBetween(turret->getFacinggDir(), euler(6, 90, 0) * kForward), 1);
    // Aiming east along x, the gunner stands one metre behind the turret, at x = 656 against its
    // 657.
    EXPECT_LT(distance(localPlayer()->object()->position(), Vec3(656, 30.1f, 487)), 0.05f);

    for (int frame = 0; frame < 30; ++frame) {
        // Called once a frame, as a held button would do it. The Jeep stands 12 metres to the
        // east, in the line of fire.
        turret->onAttackHeld();
        depot.step();
    }
    EXPECT_LT(jeep->curHealth, 250);
    depot.play("key G 0.1");
    EXPECT_TRUE(turret->GetState());
}

}  // namespace
}  // namespace skerry::game
