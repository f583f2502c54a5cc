#pragma once

#include "game/characters/character_type.h"
#include "game/characters/ground_type.h"
#include "game/core/system.h"
#include "game/items/item_type.h"
#include "game/modes/ai/ai_team.h"
#include "game/prelude.h"

namespace skerry::game {

class Character;
class CharacterAI;
class Weapon;

struct AIManagerSettings {
    static inline bool bNeverSpawnAIs = false;
};

/// Where bots come into being, and how the world's noises reach them.
class AIManager : public Component {
public:
    static inline LayerMask aiCanSeeMask = 0;  ///< What blocks a bot's sight.

    /// Empty online, without a character manager, or while spawning is forbidden. `ItemType::None` is a random gun.
    static Ref<CharacterAI> spawnAI(Vec3 pos, AITeam team, ItemType wantedWeapon = ItemType::None,
                                    CharacterType chType = CharacterType::AUTO_CHOOSE_SAME_AS_PLAYER,
                                    bool para = false);

    /// `speed` is in metres a second.
    void OnCharacterWalking(Character* ch, GroundType ground, float speed);
    void OnCharacterDriving(Character* ch, GroundType ground, float speed);
    void OnCharacterShoot(Character* ch, const Ray& ray, Weapon* w);
    static void onCharacterBecameInvisible(Character* ch);

    static bool IsAnyRaftGameStyle();
    /// To the nearest bot that has a camp spot.
    static float findMinDistFromOtherTargetsSQUARED(Vec3 p);
    static Vec3 getRandomAIPosInsideSafeZoneFarFromOthers();

    void onCreate() override;

private:
    void spreadMovementNoise(Character& emitter, float range);

    int walkSkipCounter = 0;
    int shootSkipCounter = 0;
};

class System_AI : public ISystem {
public:
    static constexpr SystemGroup group = SystemGroup::Game;
    static inline Ref<System_AI> singleton;
    static inline Ref<AIManager> aiMgr;

    void Load() override;
};

}  // namespace skerry::game
