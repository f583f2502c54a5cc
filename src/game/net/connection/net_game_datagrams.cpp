#include "engine/platform/archive.h"
#include "game/characters/character.h"
#include "game/characters/character_input.h"
#include "game/core/util/binary_utils.h"
#include "game/net/connection/net_player.h"
#include "game/net/connection/protocol.h"
#include "game/net/connection/user_info.h"
#include "game/net/events/server_events.h"
#include "game/net/net_game.h"
#include "game/player/player_character.h"
#include "game/vehicles/turret.h"
#include "game/vehicles/vehicle.h"

namespace skerry::game {
namespace {

constexpr int kConnectConstant = 18;  // Servers expect it.
constexpr int kWeaponNumberLimit = 250;
constexpr int kStatesBetweenTeamCounts = 10;
/// Each new player is a whole character to build. Players join a match one by one, and even the 63 others of a full
/// match of 64 are all shown within eight states of our joining; a server that renamed every player at every state
/// would otherwise have the client build hundreds of characters a state.
constexpr int kNewPlayersPerState = 8;
// Obvious fault: a few compressed bytes could otherwise inflate to more than the device can hold.
constexpr std::size_t kMaxInflatedSize = std::size_t{4} << 20;

std::uint32_t flagIf(bool condition, PlayerFlags flag) {
    return condition ? flag : 0U;
}

std::uint32_t postureFlags(const Character& player) {
    return flagIf(player.isInAir(), PF_InAir) | flagIf(player.isCrouched(), PF_Crouched) |
           flagIf(player.isSprinting(), PF_Sprinting) | flagIf(player.isAiming(), PF_Aiming) |
           flagIf(player.isAttackHeld(), PF_Attack) | flagIf(player.isReloading(), PF_Reloading) |
           flagIf(player.isParachuting(), PF_HasParachute);
}

/// Where the hook or the fishing float is, while it is out.
std::optional<Vec3> weaponTargetOf(const Character& player) {
    const Ref<PlayerCharacter> hands = player.myPC;
    if (!hands) return std::nullopt;
    if (player.hasHookEquipped() && hands->isHookThrown()) return hands->getGrapplePos();
    if (player.hasFishingRodEquipped() && hands->isFishingRoadFloaterVisible()) return hands->getFishingRodFloaterPos();
    return std::nullopt;
}

PlayerRecord recordOf(const Character& player, int weaponNumber) {
    PlayerRecord record{.position = player.object()->position(),
                        .pitch = player.inp->pitch,
                        .yaw = player.object()->angles().y,
                        .weapon = weaponNumber,
                        .flags = postureFlags(player)};
    if (const std::optional<Vec3> target = weaponTargetOf(player)) {
        record.flags |= PF_WeaponHasTargetPos;
        record.weaponTarget = *target;
    }
    if (const Ref<Vehicle> vehicle = player.currentVehicle) {
        record.flags |= PF_InVehicle | flagIf(vehicle->isArmed(), PF_VehicleHasTurret);
        record.position = vehicle->object()->position();
        record.weapon = 0;
        record.vehicleID = vehicle->networkedID;
        record.vehicleAngles = vehicle->object()->angles();
        record.turretYaw = vehicle->targetTurretRot;
    }
    if (const Ref<Turret> turret = player.usingTurret) {
        record.flags |= PF_InTurret;
        record.turretID = turret->netTurretID;
    }
    return record;
}

}  // namespace

Bytes NetGame::connectMessage() const {
    ByteWriter body;
    body.i32(randomSeed).u8(kConnectConstant);
    writeClientKind(body);
    writePlayerName(body);
    writePlayerLook(body);
    writeLocalUserInfo(body);
    return NetSecurity::Encode(C2G::C2G_Connect, body);
}

Bytes NetGame::playerStateMessage() {
    PlayerRecord us = localPlayer ? recordOf(*localPlayer, getPlayerWeaponNetID()) : PlayerRecord();
    us.flags |= flagIf(bRespawnPingPong, PF_Respawned);
    if (us.weapon >= kWeaponNumberLimit) {
        throw std::range_error("Cur weapon ID must fit into 8 bits. Update protocol or remove some weapons from game.");
    }

    ByteWriter body;
    body.i32(randomSeed).i16(clientID);
    eventsQueue.writeTo(body);
    body.f32(us.position.x).f32(us.position.y).f32(us.position.z);
    BinaryUtils::writeAngle360AsByte(body, us.pitch);
    BinaryUtils::writeAngle360AsByte(body, us.yaw);
    body.u8(us.weapon).u32(us.flags).u16(lastAckedServerEvent);
    us.writeFlaggedParts(body);
    sendPhysState(body);
    return NetSecurity::Encode(C2G::C2G_PlayerState, body);
}

Bytes NetGame::disconnectMessage() const {
    return NetSecurity::Encode(C2G::C2G_Disconnect, ByteWriter().i32(randomSeed));
}

void NetGame::writeLocalUserInfo(ByteWriter& out) {
    game::writeLocalUserInfo(out);
}

int NetGame::getPlayerWeaponNetID() const {
    const int next = localPlayer->getNextWeaponID();
    return (next != -1 ? next : localPlayer->getCurWeaponID()) + 1;
}

void NetGame::parseServerMessage(ByteSpan datagram) {
    ByteReader in(datagram);
    const G2C type{NetSecurity::Decode(in)};
    playersInfoStr.clear();
    switch (type) {
        case G2C::G2C_Connected: return onConnected(in);
        case G2C::G2C_Disconnect: return returnToMenu(BinaryUtils::readStr(in));
        case G2C::G2C_GameState: countGameState(); return parseGameState(in);
        case G2C::G2C_GameState_ZLIB: {
            countGameState();
            const Bytes body = inflate(in.bytes(in.remaining()), kMaxInflatedSize);
            ByteReader inflated(body);
            return parseGameState(inflated);
        }
        default:
            throw DataError(format("[{}] Unknown message type {} with read {} bytes of {}", nameOf(type),
                                   static_cast<int>(type), in.position(), in.size()));
    }
}

void NetGame::countGameState() {
    if (++counter_every10PacketsGAMESTATE > kStatesBetweenTeamCounts) {
        counter_every10PacketsGAMESTATE = 0;
        force_updateAliveNumberTeam();
    }
}

void NetGame::parseGameState(ByteReader& in) {
    in.u16();  // Reserved.
    eventsQueue.onEventAcked(in.u16());
    serverState = ServerState{in.u8()};
    applyLocalHealth(in.u8());
    parsePlayers(in);
    if (in.boolean()) parsePhysState(in);
    parsePendingServerEvents(in);
    removePlayersMarkedForDelete();
}

void NetGame::applyLocalHealth(int health) {
    if (!localPlayer || localPlayer->health == static_cast<float>(health)) return;
    localPlayer->health = static_cast<float>(health);
    localPlayer->onHealthChange();
    if (health == 0 && localPlayer->myPC) localPlayer->myPC->onPlayerDeath(ItemType::None, false);
}

void NetGame::parsePlayers(ByteReader& in) {
    const int count = in.u8();
    playersInfoStr = format("[{} players]", count);
    for (const Ref<NetPlayer>& player : netPlayers) {
        if (player) player->bMarkedForDelete = true;
    }
    int built = 0;
    for (int i = 0; i < count; ++i) {
        PlayerRecord record = PlayerRecord::read(in);
        // Obvious fault: a hostile server could have us build hundreds of characters in one state; a player past the
        // state's share of new ones is left for the next state, which names him again.
        if (built == kNewPlayersPerState && !findNetPlayer(record.playerID)) {
            record.readFlaggedParts(in);
            continue;
        }
        bool isNew = false;
        const Ref<NetPlayer> player = registerNetPlayer(record.playerID, isNew);
        built += isNew ? 1 : 0;
        if (player) {
            player->apply(record, in, isNew);
        } else {
            record.readFlaggedParts(in);
        }
    }
}

// The server repeats each event until we acknowledge it, and events carry no length, so old ones are read as well.
void NetGame::parsePendingServerEvents(ByteReader& in) {
    const int count = in.u8();
    const int firstIndex = count > 0 ? in.i16() : 0;
    for (int index = firstIndex; index < firstIndex + count; ++index) {
        const ServerEvent kind{in.u8()};
        const std::function<void()> effect = ServerEventTable::instance().read(kind, in);
        if (!effect) {
            throw DataError(format("[parsePendingServerEvents] Unknown Event type {} ({}) at pos {} of {}{}",
                                   nameOf(kind), static_cast<int>(kind), in.position(), in.size(), playersInfoStr));
        }
        if (index <= lastAckedServerEvent) continue;
        lastAckedServerEvent = index;
        // It counts as applied even so; the events after it take effect from the next copy of the block.
        try {
            effect();
        } catch (const DataError&) {
            throw;
        } catch (const std::exception& error) {
            throw DataError(format("[parsePendingServerEvents] {} ({}) failed: {}", nameOf(kind),
                                   static_cast<int>(kind), error.what()));
        }
    }
}

}  // namespace skerry::game
