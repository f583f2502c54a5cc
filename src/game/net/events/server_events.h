#pragma once

#include <array>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/platform/digest.h"
#include "game/core/util/binary_utils.h"

namespace skerry::game {

/// The numbers are the protocol's. `SE_CreateEffect` and `SE_RemovePhys` have no defined payload, so neither they nor
/// anything after them can be read.
SKERRY_ENUM(ServerEvent, None, SE_Teleport, SE_RemoveItem, SE_DropItem, SE_Door_Open, SE_Door_Close, SE_SpawnItem,
            SE_StartSupplyDrop, SE_NotifDeath, SE_NotifDamage_IDNamePos, SE_NotifDamage_Pos, SE_AlivePlayersCount,
            SE_BoxContents, SE_AddItem, SE_ServerEnding, SE_SetPlayerSkinKestra, SE_GlobalMessage_Notification,
            SE_ForceSpectator, SE_NotifyAboutClientName, SE_SetPlayerSkinTarvo, SE_ChatTextWhite, SE_ChatTextGreen,
            SE_AlivePlayersCountTeamGame, SE_RequestRespawnPosForTeam, SE_NotifPlayerKilledForInactivity,
            SE_NotifPlayerSuicide, SE_VehicleShoot, SE_YouHaveBeenZombified, SE_AlivePlayersCountZombieGame,
            SE_ChatTextColorRGB, SE_DisableVehiclesInThisGame, SE_EnableVehiclesInThisGame, SE_CenterPrint,
            SE_SpawnBuild, SE_RemoveBuild, SE_WarpTo, SE_SpawnTurret, SE_RemoveTurret, SE_SpawnVehicle,
            SE_RemoveVehicle, SE_EnableSpecialMode, SE_StopSpecialMode, SE_SpawnElement, SE_RemoveElement,
            SE_SetElementParm, SE_TakeAll, SE_CreateEffect, SE_SetPlayerSkinBlocky, SE_SpawnPhys, SE_RemovePhys,
            SE_SpawnPhysWithRot, SE_VehicleShowDestroyedModel, SE_StartPurifier, SE_PurifierReady, SE_StartCooker,
            SE_CookerReady, SE_FoodTakenFromCooker, SE_WaterTakenFromPurifier, SE_SeedboxSlotFinished,
            SE_SeedboxSlotStarted, SE_SetStandingTorchState, SE_SeedboxSlotTaken, SE_StuffText, SE_SetWaterLevel,
            SE_TakeAllItemsOfTypeFromPlayer, SE_SpawnOverrideTeam, SE_DebugLine, SE_RegisterModel, SE_SetElementPos,
            SE_SetElementModel, SE_SetElementAngles, SE_SetElementScale, SE_GUI_MessageBox, SE_GUI_YesNo, SE_GUI_Choose,
            SE_LocalPlayer_WearProp, SE_ForceLocalPlayerLeaveHisProp, SE_SetRaftItemsEnabled,
            SE_SetCraftingButtonEnabled, SE_SetLifeFunctionsEnabled, SE_SetGameZonePos, SE_SetGameZone,
            SE_SetGameZoneRadius, SE_NotifPlayerKilledByZone, SE_LinkBoxIDToChest);

enum RespawnFlags : std::uint8_t {
    RESPAWNFLAG_SPECTATOR = 1,
    RESPAWNFLAG_TEAM_REDS = 2,
    RESPAWNFLAG_TEAM_BLUES = 4,
    RESPAWNFLAG_WITH_PARACHUTE = 8,
};

enum class SpecialMode { SM_Bad, SM_Flying, SM_Speed, SM_Jumping, SM_Invis, SM_All };

/// The types of a payload's fields. A function that takes them, in order, thereby spells out its event's format.
namespace wire {

using u8 = std::uint8_t;
using u16 = std::uint16_t;
using i16 = std::int16_t;
using i32 = std::int32_t;
using Str = std::string;

struct Half {
    float value;
};
struct HalfVec {
    Vec3 value;
};
struct Angle {
    float degrees;
};

inline void read(ByteReader& in, u8& field) {
    field = in.u8();
}
inline void read(ByteReader& in, u16& field) {
    field = in.u16();
}
inline void read(ByteReader& in, i16& field) {
    field = in.i16();
}
inline void read(ByteReader& in, i32& field) {
    field = in.i32();
}
inline void read(ByteReader& in, Str& field) {
    field = BinaryUtils::readStr(in);
}
inline void read(ByteReader& in, Half& field) {
    field = {BinaryUtils::readHalf(in)};
}
inline void read(ByteReader& in, HalfVec& field) {
    field = {BinaryUtils::readHalfVec(in)};
}
inline void read(ByteReader& in, Angle& field) {
    field = {BinaryUtils::readAngle360AsByte(in)};
}
/// What is not a number reads as 0, and what is absurdly large as merely large.
void read(ByteReader& in, float& field);
/// Three floats.
void read(ByteReader& in, Vec3& field);
/// Three bytes.
void read(ByteReader& in, Color& field);

/// One byte, which need not be a declared value.
template <class Enum>
    requires std::is_enum_v<Enum>
void read(ByteReader& in, Enum& field) {
    field = Enum{in.u8()};
}

template <std::size_t N>
void read(ByteReader& in, std::array<u8, N>& field) {
    for (u8& byte : field) byte = in.u8();
}

template <class... Fields>
void read(ByteReader& in, std::tuple<Fields...>& fields);

/// A byte that counts the rows, then the rows.
template <class Row>
void read(ByteReader& in, std::vector<Row>& rows) {
    rows.resize(in.u8());
    for (Row& row : rows) read(in, row);
}

template <class... Fields>
void read(ByteReader& in, std::tuple<Fields...>& fields) {
    std::apply([&](auto&... field) { (read(in, field), ...); }, fields);
}

}  // namespace wire

/// What each kind of server event carries and does.
class ServerEventTable {
public:
    static const ServerEventTable& instance();

    /// Reads a payload, and returns the event's effect without causing it. Empty for a kind that cannot be read.
    std::function<void()> read(ServerEvent kind, ByteReader& in) const;

    /// The parameters of `effect` are the payload's fields, as `wire` reads them.
    template <class... Fields>
    void on(ServerEvent kind, std::function<void(Fields...)> effect) {
        readers.at(static_cast<std::size_t>(kind)) = [effect](ByteReader& in) -> std::function<void()> {
            std::tuple<std::remove_cvref_t<Fields>...> payload;
            wire::read(in, payload);
            return [&effect, payload = std::move(payload)] { std::apply(effect, payload); };
        };
    }
    template <class Effect>
    void on(ServerEvent kind, Effect effect) {
        on(kind, std::function(effect));
    }
    /// Writes the line to the log for every copy of that kind, a repeated one too, before its payload is read.
    void logEachCopy(ServerEvent kind, std::string line);

private:
    std::array<std::function<std::function<void()>(ByteReader&)>, 256> readers;
};

/// The local player, the others, the round, chat and dialogs.
void addPlayerEvents(ServerEventTable& table);
/// Pickups, buildings, vehicles, stations, elements, water and the zone.
void addWorldEvents(ServerEventTable& table);

}  // namespace skerry::game
