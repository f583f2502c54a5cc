#pragma once

#include <array>
#include <variant>

#include "game/items/item_type.h"

namespace skerry::game {

SKERRY_ENUM(CookerState, Empty = 0, Cooking = 1, Ready = 2);
SKERRY_ENUM(WaterPurifierState, Empty = 0, Purifying = 1, Ready = 2);
SKERRY_ENUM(PalmBoxState, Empty = 0, Growing = 1, Ready = 2);

// The part of each station's state that is saved with the base. Times are seconds.

struct CookerRecord {
    CookerState state = CookerState::Empty;
    ItemType cookingType = ItemType::None;  ///< The raw item, also once it is cooked.
    float timeLeft = 0;
};

struct PurifierRecord {
    WaterPurifierState state = WaterPurifierState::Empty;
    float timeLeft = 0;  ///< -1 once it is ready.
};

struct PalmBoxRecord {
    PalmBoxState state = PalmBoxState::Empty;
    int axeHitsLeftToDestroyTree = 0;
    float totalGrowTime = 0;
    float nowGrowTime = 0;  ///< Back to 0 once it has grown.
};

struct PlantRecord {
    ItemType type = ItemType::None;  ///< `None` for a free slot.
    float timeLeft = 0;              ///< It is ripe from 0 down.
    float totalTime = 0;
};

using SeedBoxRecord = std::array<PlantRecord, 3>;

using StationRecord = std::variant<std::monostate, CookerRecord, PurifierRecord, PalmBoxRecord, SeedBoxRecord>;

}  // namespace skerry::game
