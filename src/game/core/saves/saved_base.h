#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/bytes.h"
#include "game/building/grid.h"
#include "game/building/stations/station_records.h"
#include "game/items/inventory_slot.h"
#include "game/modes/ai/ai_task.h"
#include "game/modes/ai/ai_team.h"
#include "game/player/life_functions.h"

namespace skerry::game {

/// The version that is written. Later ones are read as this one, and earlier ones by the old layout.
inline constexpr int RAFT_MAP_VERSION = 3;

/// Everything in a base's file, field by field in the file's order. All of it is little-endian, with no padding, magic
/// or checksum; an enumeration is an int32, and a list is an int32 count followed by its records.
struct SavedBase {
    struct Header {
        int version = RAFT_MAP_VERSION;
        std::string mapScene = "Ocean";
        int terrainLevel = 0;
        int terrainSeed = 0;
    };

    struct Pose {
        Vec3 position;
        Quat rotation;  ///< Stored as x, y, z, w.
    };

    struct Player {
        Vec3 position;
        Quat cameraRotation{0, 0, 0, 0};
        float cameraPitch = 0;
        float cameraYaw = 0;
        float health = 100;
        LifeBar food;
        LifeBar drink;
    };

    struct Part {
        BuildableType type = BuildableType::Bad;
        Cell cell;
        int rotIndex = 0;
        int health = 100;
        std::vector<PartLink> links{};
        std::optional<int> linkCount{};  ///< The count of links as the file gives it; a negative one reads none.
    };

    struct Pickup {
        Pose pose;
        int count = 1;
        ItemType type = ItemType::None;
        bool floating = false;
        bool droppedByPlayer = false;
        std::optional<Cell> netCell{};  ///< Of the catcher that holds it: a flag, then the cell if that is set.
    };

    /// Something placed with the wrench. In the old layout it may also be a pickup.
    struct Construct {
        ItemType type = ItemType::None;
        Pose pose;
        std::vector<ItemStack> contents{};  ///< In the file for a chest only.
        StationRecord station{};            ///< In the file for the four stations that have one.
    };

    /// One of the player's team-mates. Without clothes, all that describes them is -1.
    struct Bot {
        Pose pose;
        ItemType weapon = ItemType::None;
        float health = 0;
        AITeam team = AITeam::None;
        AITask task = AITask::None;
        std::array<int, 3> clothes{-1, -1, -1};  ///< Shirt, legs and shoes.
        std::array<int, 3> clothColors{-1, -1, -1};
        int skinColor = -1;
    };

    Header header;
    float hour = 12;
    Player player;
    std::vector<InventorySlot> inventory;  ///< Each stored as type, count, slot type.
    std::vector<Part> parts;
    std::vector<Pickup> pickups;
    std::vector<Construct> constructs;
    std::vector<Bot> bots;

    /// The old layout has no map, hour, health, slot types, links or bots. Its item numbers and its half-scale
    /// positions are converted as it is read.
    bool isOld() const { return header.version < RAFT_MAP_VERSION; }
};

/// The file, in the current version.
Bytes encodeBase(SavedBase base);
/// Throws `DataError` for a file that is cut short, or that puts something nowhere.
SavedBase decodeBase(ByteSpan file);
/// Reads only the header. When that throws `DataError`, the fields read until then keep their values.
void decodeHeader(ByteReader& reader, SavedBase::Header& header);

/// A new record of the kind that a type of station stores; none for any other type.
StationRecord stationRecordFor(ItemType type);

/// The item numbers of the raft's first saves, before the item table was shared with the rest of the game.
enum class OldRaftItemType {
    None,
    Plank,
    Barrel,
    Scrap,
    Leaves,
    Hammer,
    Hook,
    Rope,
    EmptyMug,
    FishingRod,
    Spear,
    WaterPurifier,
    Cooker,
    Axe,
    SaltWaterMug,
    DrinkableWaterMug,
    CodFish,
    CookedCodFish,
    Potato,
    CookedPotato,
    SeedPot,
    TenchFish,
    CookedTenchFish,
    Seeds,
    PalmBox,
    Crowbar,
    Nails,
    Torch,
    FloatingWoodenBox,
    Table,
    Bench,
    Chair,
    StandingTorch,
    Chest,
    Bed,
    TotalItemsCount,
};

struct OldRaftItemTypeConvert {
    /// From an item number of the old layout; `None` for one that it never had.
    static ItemType oldToNew(int oldId);
};

}  // namespace skerry::game
