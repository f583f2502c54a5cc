#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/platform/sockets.h"
#include "game/core/util/binary_utils.h"
#include "game/prelude.h"

// What the game connection, the lobby and the side channels have in common. docs/protocol.md has the formats.

namespace skerry::game {

enum class C2G { C2G_Error, C2G_Connect, C2G_PlayerState, C2G_Disconnect };
SKERRY_ENUM(G2C, G2C_Error, G2C_Connected, G2C_Disconnect, G2C_GameState, G2C_GameState_ZLIB);

enum PlayerFlags : std::uint32_t {
    PF_InAir = 1 << 0,
    PF_Crouched = 1 << 1,
    PF_Sprinting = 1 << 2,
    PF_Aiming = 1 << 3,
    PF_Attack = 1 << 4,
    PF_Respawned = 1 << 5,  ///< Flips at each respawn.
    PF_Reloading = 1 << 6,
    PF_Blues = 1 << 7,
    PF_Reds = 1 << 8,
    PF_InVehicle = 1 << 9,
    PF_VehicleHasTurret = 1 << 10,
    PF_Survivors = 1 << 11,
    PF_Zombies = 1 << 12,
    PF_InTurret = 1 << 13,
    PF_CustomAnim = 1 << 14,
    PF_WeaponHasTargetPos = 1 << 15,
    PF_InsideProp = 1 << 16,
    PF_HasParachute = 1 << 17,
};

/// The header of every message: its type, its whole length, and the CRC-32 of what follows.
class NetSecurity {
public:
    static constexpr std::size_t kHeaderSize = 7;
    static constexpr std::size_t kChecksumOffset = 3;  ///< After the type and the length.
    static const Crc32 crc;

    /// Puts a header in front of a body.
    static Bytes Encode(std::uint8_t type, ByteSpan body);
    template <class Type>
        requires std::is_enum_v<Type>
    static Bytes Encode(Type type, const ByteWriter& body) {
        return Encode(static_cast<std::uint8_t>(type), body.data());
    }
    /// Reads and checks the header of a datagram, and returns its type. Throws `DataError`.
    static std::uint8_t Decode(ByteReader& datagram);
};

/// One player as a datagram describes them: we to the server, or the server to us.
struct PlayerRecord {
    int playerID = 0;
    Vec3 position;
    float pitch = 0;
    float yaw = 0;
    int weapon = 0;  ///< The weapon's id and 1; 0 for none.
    std::uint32_t flags = 0;
    int health = 0;

    // Each of these is on the wire only with its flag.

    Vec3 weaponTarget;
    int vehicleID = 0;
    Vec3 vehicleAngles;
    float turretYaw = 0;
    int turretID = 0;
    int propElementID = 0;

    bool has(PlayerFlags flag) const { return (flags & flag) != 0; }

    /// The fixed fields of a record of the server's game state; the flagged parts follow them.
    static PlayerRecord read(ByteReader& in);
    void readFlaggedParts(ByteReader& in);
    // The flagged parts one by one, in the order of the wire.
    void readWeaponTarget(ByteReader& in);
    void readVehicle(ByteReader& in);
    void readVehicleTurret(ByteReader& in);  ///< After `readVehicle`.
    void readTurret(ByteReader& in);
    void readProp(ByteReader& in);
    void writeFlaggedParts(ByteWriter& out) const;
};

/// Where the master host is, from the settings.
class NetworkSettings {
public:
    static std::string MASTER_IP();    ///< IPv4.
    static std::string MASTER_IP_6();  ///< IPv6.
    static int MASTER_PORT();          ///< The lobby's.
    static bool useIPV6Hack() { return false; }
};

class NetExtensions {
public:
    /// "::ffff:a.b.c.d" for an IPv4 address.
    static IpAddress MapToIPv6(const IpAddress& address);
    /// The reverse. Throws `std::invalid_argument` for any other IPv6 address.
    static IpAddress MapToIPv4(const IpAddress& address);
};

/// A socket that talks to one port of the master host, and hears nobody else.
class MasterLink {
public:
    /// A socket of that family for the address in that text. Without such an address, or with a port out of range,
    /// it stays silent.
    MasterLink(IpFamily family, std::string_view address, int port);

    /// Returns the failure, if any. Without an address nothing is sent, and nothing fails.
    std::error_code send(ByteSpan datagram);
    /// Takes at most one datagram of the master host, dropping a bounded number of other senders' before it.
    std::optional<Bytes> receive();
    bool hasEndpoint() const { return remoteEndPoint.has_value(); }
    const std::optional<Endpoint>& endpoint() const { return remoteEndPoint; }

private:
    std::optional<Endpoint> remoteEndPoint;
    UdpSocket client;
};

}  // namespace skerry::game
