#pragma once

#include "engine/render/camera.h"
#include "game/characters/character.h"
#include "game/characters/character_animator.h"
#include "game/characters/character_input.h"
#include "game/characters/characters_manager.h"
#include "game/core/core.h"
#include "game/core/system_main.h"
#include "game/items/system_inventory.h"
#include "game/items/system_items.h"
#include "game/modes/round/difficulty_manager.h"
#include "game/modes/round/game_mode_base.h"
#include "game/player/player_character.h"
#include "game/player/system_characters.h"
#include "game/player/weapons/weapon_manager.h"
#include "support/test_world.h"

namespace skerry::game {

/// The player at the origin of a flat field, facing +z, with an inventory but no round, no HUD and no input service: a
/// test writes the input record itself.
class TestRange : public TestWorld {
public:
    explicit TestRange(AIGameMode mode = AIGameMode::Deathmatch) {
        GameMode_Base::aiGameMode = mode;
        GameMode_Base::playerTeam = AITeam::Blues;
        DifficultyManager::difficulty = Difficulty::Hard;
        System_Main::ResetGameSpeed();
        Core::Start(*spawn("{name: Entry}"));
        Core::LoadSystem<System_Items, System_Inventory, System_Characters>();
        ground = spawn("{at: [0, -1, 0], BoxCollider: {size: [400, 2, 400]}}");
        step(2);
        player = spawnCharacter(kZero, true);
        inp = player->inp;
        inventory = System_Inventory::singleton;
        run(0.5f);
    }
    ~TestRange() { Core::UnloadAllSystems(); }

    /// A character without a driver, who only stands there.
    Ref<Character> dummy(Vec3 position, AITeam team = AITeam::Reds) {
        const Ref<Character> ch = spawnCharacter(position, false);
        ch->team = team;
        ch->bOnGround = true;
        step(2);
        return ch;
    }

    /// Gives the player a weapon, loaded, and waits until it is in hand.
    void arm(ItemType weapon) {
        inventory->addItem(weapon, WeaponManager::Singleton->getMaxClipSizeForItemType(weapon));
        for (int i = 0; i < 5 && System_Characters::activeItemType != weapon; ++i) {
            System_Characters::onNextWeaponButton();
        }
        ASSERT_TRUE(runUntil([&] { return player->hasWeapon(weapon) && !player->isSwitchingWeapon(); }, 4));
        run(0.3f);
    }

    /// Arms the player with a rifle and starts the switch to a pistol, which takes a while.
    void startSwitchingToAPistol() {
        arm(ItemType::WP_Ak47);
        inventory->addItem(ItemType::WP_Makarov, 8);
        System_Characters::onNextWeaponButton();
    }

    /// Looks at a point from the player's own eyes.
    void lookAt(Vec3 point) {
        PlayerCharacter& driver = *player->myPC;
        driver.bFirstPerson = true;
        for (int i = 0; i < 3; ++i) {
            step();
            const Vec3 angles = eulerOf(lookRotation(point - Camera::main()->object()->position()));
            driver.camYaw = angles.y + 180;
            driver.camPitch = deltaAngle(0, angles.x);
            inp->yaw = angles.y;
        }
        step(2);
    }

    void holdFire(float seconds) {
        inp->bAttack = true;
        run(seconds);
        inp->bAttack = false;
        step();
    }

    Vec3 playerPosition() const { return player->object()->position(); }

    Ref<Object> ground;
    Ref<Character> player;
    Ref<CharacterInput> inp;
    Ref<System_Inventory> inventory;

private:
    static Ref<Character> spawnCharacter(Vec3 position, bool local) {
        return CharactersManager::instance->spawnCharacter(CharacterType::Default, position, local, false)
            ->get<Character>();
    }
};

}  // namespace skerry::game
