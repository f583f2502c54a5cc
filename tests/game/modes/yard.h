#pragma once

#include "game/characters/character.h"
#include "game/modes/ai/ai_manager.h"
#include "game/modes/ai/character_ai.h"
#include "game/modes/mode_support.h"
#include "game/modes/round/game_mode_br.h"
#include "support/test_world.h"

namespace skerry::game {

/// A running round on a level yard 120 m across. The player stands in its middle, 10 m north of a wall.
class Yard : public TestGame {
public:
    static constexpr Vec3 kCenter{657, 30, 485};

    explicit Yard(AIGameMode mode = AIGameMode::Deathmatch, std::string_view options = "bots=0") {
        start(mode, options);
    }

    void start(AIGameMode mode, std::string_view options = "bots=0") {
        play(format("play map=Yard mode={} {}", nameOf(mode), options));
    }

    void togglePause() { play("key Escape 0.02\nwait 0.05"); }

    /// So many metres east and north of the middle, facing it.
    Ref<CharacterAI> addBot(float east, float north, AITeam team = AITeam::None, ItemType weapon = ItemType::WP_Ak47) {
        const auto bot = AIManager::spawnAI(kCenter + Vec3{east, 0, north}, team, weapon);
        bot->setAngles({0, yawOf({-east, 0, -north}), 0});
        step();
        return bot;
    }

    static float distanceToPlayer(const Component& thing) {
        return distance(thing.object()->position(), localPlayer()->object()->position());
    }
};

}  // namespace skerry::game
