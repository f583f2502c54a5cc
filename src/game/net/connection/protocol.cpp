/*
 * Frames and checks the messages exchanged with the server, moves player records to and from their
 * wire form, and owns the socket link to the master host. An outgoing body gets its header from
 * Encode; an incoming datagram goes through Decode first, which leaves the reader at the body.
 * PlayerRecord::read must run before the flagged parts are read, since the flags it fills in
 * decide which of them are present. MasterLink settles its endpoint once, when it is made, and
 * without one it neither sends nor hands on a datagram.
 */
#include "game/net/connection/protocol.h"

#include <tuple>

#include "engine/platform/config.h"
#include "game/core/util/binary_utils.h"
#include "game/net/net_game.h"

namespace skerry::game {
namespace {

// The first 12 of the 16 bytes of an IPv4-mapped IPv6 address; the last 4 hold the IPv4 address.
constexpr std::array<std::uint8_t, 12> kMappedPrefix{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};

int ipVersionOf(const Endpoint& endpoint) {
    return endpoint.address.family == IpFamily::V4 ? 4 : 6;
}

/// The master host's endpoint for a new socket, announced before the socket is made.
std::optional<Endpoint> startLink(IpFamily family, std::string_view text, int port) {
    const std::optional<IpAddress> address = IpAddress::parse(text);
    // The family has to match too, so an IPv6 text for an IPv4 link yields no endpoint. The port
    // is checked ahead of the cast, which would turn 65537 into 1.
    if (!address || address->family != family || !std::in_range<std::uint16_t>(port)) return std::nullopt;
    const Endpoint endpoint{*address, static_cast<std::uint16_t>(port)};
    Log::info("UDP {} - START", ipVersionOf(endpoint));
    return endpoint;
}

}  // namespace

const Crc32 NetSecurity::crc;

Bytes NetSecurity::Encode(std::uint8_t type, ByteSpan body) {
    const auto length = static_cast<int>(kHeaderSize + body.size());
    ByteWriter message;
    // The length counts the header as well: a body of 5 bytes gives 12. The checksum goes in as 0
    // to hold its place, and is filled in once the CRC over bytes 7 to 11 is known.
    message.u8(type).u16(length).u32(0).bytes(body);
    const std::uint32_t checksum = crc.ComputeChecksumFromTo(message, static_cast<int>(kHeaderSize), length);
    message.overwrite(kChecksumOffset, ByteWriter().u32(checksum).data());
    return message.data();
}

std::uint8_t NetSecurity::Decode(ByteReader& datagram) {
    const std::uint8_t type = datagram.u8();
    // The field must equal the size of the whole datagram, header included, so a cut or padded one
    // is refused before its checksum is computed.
    if (datagram.u16() != datagram.size()) throw DataError("The Len field in message header was invalid");
    const std::uint32_t received = datagram.u32();
    // The body is read through a copy, so the caller's reader stays at the first byte of the body.
    const ByteSpan body = ByteReader(datagram).bytes(datagram.remaining());
    const std::uint32_t computed = crc.ComputeChecksumFromTo(body, 0, static_cast<int>(body.size()));
    if (received != computed) {
        throw DataError(format("[{}] Checksum mismatch! {} vs {}!", nameOf(G2C{type}), received, computed));
    }
    return type;
}

PlayerRecord PlayerRecord::read(ByteReader& in) {
    // Braced initializers are evaluated from left to right, so the order of these fields is the
    // order of the wire.
    PlayerRecord record{.playerID = in.u16(),
                        .position = BinaryUtils::readHalfVec(in),
                        .pitch = BinaryUtils::readAngle360AsByte(in),
                        .yaw = BinaryUtils::readAngle360AsByte(in),
                        .weapon = in.u8(),
                        .flags = in.u32(),
                        .health = in.u8()};
    return record;
}

void PlayerRecord::readFlaggedParts(ByteReader& in) {
    readWeaponTarget(in);
    readVehicle(in);
    readVehicleTurret(in);
    readTurret(in);
    readProp(in);
}

void PlayerRecord::readWeaponTarget(ByteReader& in) {
    if (has(PF_WeaponHasTargetPos)) weaponTarget = BinaryUtils::readHalfVec(in);
}

void PlayerRecord::readVehicle(ByteReader& in) {
    // Without the flag these fields are not on the wire, and the next part starts right here.
    if (!has(PF_InVehicle)) return;
    vehicleID = in.u16();
    for (const int axis : {0, 1, 2}) vehicleAngles[axis] = BinaryUtils::readAngle360AsByte(in);
}

void PlayerRecord::readVehicleTurret(ByteReader& in) {
    // Both flags are needed, as in writeFlaggedParts; reading on PF_VehicleHasTurret alone would
    // eat into the next part.
    if (has(PF_InVehicle) && has(PF_VehicleHasTurret)) turretYaw = BinaryUtils::readAngle360AsByte(in);
}

void PlayerRecord::readTurret(ByteReader& in) {
    if (has(PF_InTurret)) turretID = in.u16();
}

void PlayerRecord::readProp(ByteReader& in) {
    if (has(PF_InsideProp)) propElementID = in.u16();
}

// Must keep the order and the conditions of readFlaggedParts, because nothing on the wire marks
// where a part begins.
void PlayerRecord::writeFlaggedParts(ByteWriter& out) const {
    if (has(PF_WeaponHasTargetPos)) BinaryUtils::writeHalfVec(out, weaponTarget);
    if (has(PF_InVehicle)) {
        out.u16(vehicleID);
        for (const int axis : {0, 1, 2}) BinaryUtils::writeAngle360AsByte(out, vehicleAngles[axis]);
        if (has(PF_VehicleHasTurret)) BinaryUtils::writeAngle360AsByte(out, turretYaw);
    }
    if (has(PF_InTurret)) out.u16(turretID);
    if (has(PF_InsideProp)) out.u16(propElementID);
}

std::string NetworkSettings::MASTER_IP() {
    return Config::text("master.address");
}

std::string NetworkSettings::MASTER_IP_6() {
    return Config::text("master.address6");
}

int NetworkSettings::MASTER_PORT() {
    return Config::port("master.lobby_port");
}

IpAddress NetExtensions::MapToIPv6(const IpAddress& address) {
    if (address.family == IpFamily::V6) return address;
    IpAddress mapped{.family = IpFamily::V6};
    // The inner copy returns the place after the prefix, so the four address bytes land at 12 to
    // 15.
    std::copy_n(address.bytes.begin(), 4, std::ranges::copy(kMappedPrefix, mapped.bytes.begin()).out);
    return mapped;
}

IpAddress NetExtensions::MapToIPv4(const IpAddress& address) {
    if (address.family == IpFamily::V4) return address;
    if (!std::equal(kMappedPrefix.begin(), kMappedPrefix.end(), address.bytes.begin())) {
        throw std::invalid_argument("Address does not have the ::FFFF prefix");
    }
    IpAddress plain;
    std::copy_n(address.bytes.begin() + kMappedPrefix.size(), 4, plain.bytes.begin());
    return plain;
}

// remoteEndPoint is declared ahead of client and so is built first, which puts the START line in
// the log before the socket exists. The socket is made even when there is no endpoint.
MasterLink::MasterLink(IpFamily family, std::string_view address, int port)
    : remoteEndPoint(startLink(family, address, port)), client(family) {
    if (!remoteEndPoint) return;
    if (client.dualStackError()) {
        Log::info("setupUDPClient: Failed to unset IPv6 Only. Linux and Mac have this option off by default.");
    }
    Log::info("UDP {} - USED", ipVersionOf(*remoteEndPoint));
}

std::error_code MasterLink::send(ByteSpan datagram) {
    return remoteEndPoint ? client.send(*remoteEndPoint, datagram) : std::error_code();
}

std::optional<Bytes> MasterLink::receive() {
    // Obvious fault: a datagram too short for a waiting count to show it, even an empty one, would stay in front of all
    // the others for good; it is taken and handed on.
    std::error_code failure;
    std::optional<UdpSocket::Datagram> datagram = client.receive(failure);
    // A failed receive is tried once more; after a second failure the frame's read is given up.
    if (!datagram && failure) datagram = client.receive(failure);
    // One from another sender is dropped, and uses up the frame's read.
    if (!datagram || datagram->sender != remoteEndPoint) return std::nullopt;
    // Getting here also proves that the link has an endpoint, since an empty remoteEndPoint
    // differs from whatever sender there is.
    return std::move(datagram->bytes);
}

}  // namespace skerry::game
