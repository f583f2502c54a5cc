/*
 * Sends small text reports to the master host over two separate UDP links, one for diagnostics and
 * one for promotion, and shows the replies to the second. A link is made on first use, with the IP
 * family that NetGame has recorded by then. Replies are checked for length and checksum before
 * their texts are read and handed to the promotion panel. DISABLE_WHOLE_PROMO stops the promotion
 * half in its send, setup, bind and receive functions.
 */
#include "game/net/side_channels.h"

#include "engine/platform/config.h"
#include "game/core/util/binary_utils.h"
#include "game/net/connection/protocol.h"
#include "game/net/connection/user_info.h"
#include "game/net/net_game.h"
#include "game/ui/money/cross_promotion_system.h"

namespace skerry::game {
namespace {

// The values are what a reply's first byte carries, so their order must stay: 1 is ShowBanner, 2
// is ShowMessage.
enum class PromoPacketCode { Bad, ShowBanner, ShowMessage };

constexpr int kReportKind = 1;

bool isOverIPv6() {
    return NetGame::lastPositiveTcpProtocol == NetGameProtocol::IPV6;
}

/// Each channel is opened by its first report, and keeps that address for the rest of the run.
void report(std::optional<MasterLink>& link, void (*setup)(), std::string_view text) {
    try {
        if (!link) setup();
        // Setup can leave the link empty; this report is then dropped, and the next one tries
        // again.
        if (!link) return;
        ByteWriter out;
        out.u8(kReportKind);
        writeClientKind(out);
        writePlayerName(out);
        writeLocalUserInfo(out);
        BinaryUtils::writeStr(out, text);
        std::ignore = link->send(out.data());
    } catch (const std::exception&) {
        // A report that cannot leave is lost, and the game goes on.
    }
}

/// Makes a channel's socket.
bool bind(std::optional<MasterLink>& link, IpAddress& stored, IpFamily family, const std::string& address, int port) {
    link.emplace(family, address, port);
    // Without an endpoint, the stored address keeps its earlier value.
    if (link->endpoint()) stored = link->endpoint()->address;
    return true;
}

template <std::size_t N>
std::array<std::string, N> readTexts(ByteReader& in) {
    std::array<std::string, N> texts;
    for (std::string& text : texts) text = BinaryUtils::readStr(in);
    return texts;
}

/// The header of a reply, or nothing when its length or checksum is wrong. A header cut short throws.
std::optional<PromoPacketCode> checkedCode(ByteReader& in) {
    const std::uint8_t type = in.u8();
    // The length field counts the whole datagram, header included: for 20 bytes it must say 20,
    // and the checksum then covers the 13 that follow the 7-byte header.
    if (in.u16() != in.size()) return std::nullopt;
    const std::uint32_t received = in.u32();
    // Reads through a copy, so the caller's reader still stands at the start of the body for
    // readTexts.
    const ByteSpan body = ByteReader(in).bytes(in.remaining());
    if (received != NetSecurity::crc.ComputeChecksumFromTo(body, 0, static_cast<int>(body.size()))) return std::nullopt;
    // An unknown number passes too, and matches neither branch of parsePromoMessage.
    return PromoPacketCode{type};
}

}  // namespace

std::optional<MasterLink> NetGameExt::link;
std::optional<MasterLink> NetGameExtPromo::link;

void NetGameExt::sendPacket(std::string_view text) {
    report(link, &setupSock, text);
}

void NetGameExt::setupSock() {
    targetPort = Config::port("master.diagnostics_port");
    // The family is chosen when the link is first made; a later change of protocol does not reopen
    // it.
    if (isOverIPv6()) {
        TryBindUDP6(NetworkSettings::MASTER_IP_6(), targetPort);
    } else {
        TryBindUDP4(NetworkSettings::MASTER_IP(), targetPort);
    }
}

bool NetGameExt::TryBindUDP4(const std::string& address, int port) {
    return bind(link, serverIPAdrV4, IpFamily::V4, address, port);
}

bool NetGameExt::TryBindUDP6(const std::string& address, int port) {
    return bind(link, serverIPAdrV6, IpFamily::V6, address, port);
}

void NetGameExtPromo::sendPacketPromo(std::string_view text) {
    if (!DISABLE_WHOLE_PROMO) report(link, &setupSockPromo, text);
}

void NetGameExtPromo::setupSockPromo() {
    if (DISABLE_WHOLE_PROMO) return;
    targetPort = Config::port("master.promotion_port");
    if (isOverIPv6()) {
        TryBindUDP6Promo(NetworkSettings::MASTER_IP_6(), targetPort);
    } else {
        TryBindUDP4Promo(NetworkSettings::MASTER_IP(), targetPort);
    }
}

bool NetGameExtPromo::TryBindUDP4Promo(const std::string& address, int port) {
    return !DISABLE_WHOLE_PROMO && bind(link, serverIPAdrV4, IpFamily::V4, address, port);
}

bool NetGameExtPromo::TryBindUDP6Promo(const std::string& address, int port) {
    return !DISABLE_WHOLE_PROMO && bind(link, serverIPAdrV6, IpFamily::V6, address, port);
}

void NetGameExtPromo::receivePacketsPromo() {
    if (DISABLE_WHOLE_PROMO || !link) return;
    // Takes at most one datagram per call, so several waiting replies need as many calls.
    if (const std::optional<Bytes> datagram = link->receive()) parsePromoMessage(*datagram);
}

// A reply that passes the checks but is cut short throws on to the caller.
void NetGameExtPromo::parsePromoMessage(ByteSpan datagram) {
    ByteReader in(datagram);
    const std::optional<PromoPacketCode> code = checkedCode(in);
    const Ref<CrossPromotionSystem> panel = CrossPromotionSystem::singleton;
    if (code == PromoPacketCode::ShowMessage) {
        // The texts are read before the panel is checked, so a reply cut short throws even when
        // there is no panel.
        const auto [title, message] = readTexts<2>(in);
        if (panel) panel->ShowMessage(title, message);
    } else if (code == PromoPacketCode::ShowBanner) {
        const auto [url, banner, topTitle, bottomTitle, buttonTitle] = readTexts<5>(in);
        if (panel) panel->DownloadAndShowBanner(url, banner, topTitle, bottomTitle, buttonTitle);
    }
}

}  // namespace skerry::game
