#pragma once

#include <string>

#include "engine/platform/bytes.h"
#include "game/core/system.h"
#include "game/prelude.h"

namespace skerry::game {

/// How fed or how watered the player is.
struct LifeBar {
    float max = 100;
    float cur = 75;

    float getFrac() const { return cur / max; }
    bool isZero() const { return cur == 0; }
    void set(float f) { cur = f; }
    /// Raises it to `f`; never lowers it.
    void setIfLower(float f);
    /// Stays within 0 and `max`.
    void add(float f);

    void writeBinary(ByteWriter& writer) const { writer.f32(max).f32(cur); }
    void readBinary(ByteReader& reader) {
        max = reader.f32();
        cur = reader.f32();
    }
};

SKERRY_ENUM(DeathReason, Bad = 0, Shark = 1, Thirst = 2, Hunger = 3);

/// Hunger and thirst: two bars that drain in the raft styles and hurt the player when they are empty.
class PlayerLifeFunctionsSystem : public Component {
public:
    static inline Ref<PlayerLifeFunctionsSystem> Singleton;
    /// Scales every rate below; raise it to try the bars out quickly.
    static inline const float test_scale = 1;
    static inline const float food_per_second = 0.1f * test_scale;
    static inline const float water_per_second = 0.05f * test_scale;
    static inline const float damage_when_thirsty = 15 * test_scale;
    static inline const float damage_when_hungry = 0.75f * test_scale;

    LifeBar food;
    LifeBar drink;
    bool wasThirsty = false;  ///< The player has been warned since the bar last ran empty.
    bool wasHungry = false;
    DeathReason deathReason = DeathReason::Bad;
    std::string lastDeadReason;

    void onCreate() override;
    void onUpdate() override;

    static bool areLifeFunctionsEnabled();
    void addFood(float units) { food.add(units); }
    void addDrink(float units) { drink.add(units); }
    void setFoodIfLower(float units) { food.setIfLower(units); }
    void setDrinkIfLower(float units) { drink.setIfLower(units); }
    float getFracFood() const { return food.getFrac(); }
    float getFracDrink() const { return drink.getFrac(); }
    int GetDifficulityInterpreted() const { return 1; }
    const std::string& GetFormatedDeathReason() const { return lastDeadReason; }
    void onSharkDamage() {}
};

/// Loads the scene that holds the `PlayerLifeFunctionsSystem`.
class System_LifeSystem : public ISystem {
public:
    static constexpr SystemGroup group = SystemGroup::Game;
    static inline Ref<System_LifeSystem> singleton;

    void Load() override;
};

}  // namespace skerry::game
