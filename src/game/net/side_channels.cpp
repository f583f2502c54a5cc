#include "game/net/side_channels.h"

#include "engine/platform/config.h"
#include "game/core/util/binary_utils.h"
#include "game/net/connection/protocol.h"
#include "game/net/connection/user_info.h"
#include "game/ui/money/cross_promotion_system.h"

namespace skerry::game {
namespace {

enum class PromoPacketCode { Bad, ShowBanner, ShowMessage };

constexpr int kReportKind = 1;

// Each is opened by its first report, and keeps that address for the rest of the run.
std::optional<MasterLink> diagnostics;
std::optional<MasterLink> promotion;

void report(std::optional<MasterLink>& link, std::string_view portSetting, std::string_view text) {
    if (!link) link.emplace(Config::port(portSetting));
    ByteWriter out;
    out.u8(kReportKind);
    writeClientKind(out);
    writePlayerName(out);
    writeLocalUserInfo(out);
    BinaryUtils::writeStr(out, text);
    link->send(out.data());
}

template <std::size_t N>
std::array<std::string, N> readTexts(ByteReader& in) {
    std::array<std::string, N> texts;
    for (std::string& text : texts) text = BinaryUtils::readStr(in);
    return texts;
}

/// The header of a reply, or nothing when its length or checksum is wrong.
std::optional<PromoPacketCode> checkedCode(ByteReader& in) {
    try {
        return PromoPacketCode{NetSecurity::Decode(in)};
    } catch (const DataError&) {
        return std::nullopt;
    }
}

}  // namespace

void NetGameExt::sendPacket(std::string_view text) {
    report(diagnostics, "master.diagnostics_port", text);
}

void NetGameExtPromo::sendPacketPromo(std::string_view text) {
    if (!DISABLE_WHOLE_PROMO) report(promotion, "master.promotion_port", text);
}

void NetGameExtPromo::receivePacketsPromo() {
    if (DISABLE_WHOLE_PROMO || !promotion) return;
    if (const std::optional<Bytes> datagram = promotion->receive()) parsePromoMessage(*datagram);
}

// A reply that passes the checks but is cut short throws on to the caller.
void NetGameExtPromo::parsePromoMessage(ByteSpan datagram) {
    ByteReader in(datagram);
    const std::optional<PromoPacketCode> code = checkedCode(in);
    const Ref<CrossPromotionSystem> panel = CrossPromotionSystem::singleton;
    if (code == PromoPacketCode::ShowMessage) {
        const auto [title, message] = readTexts<2>(in);
        if (panel) panel->ShowMessage(title, message);
    } else if (code == PromoPacketCode::ShowBanner) {
        const auto [url, banner, topTitle, bottomTitle, buttonTitle] = readTexts<5>(in);
        if (panel) panel->DownloadAndShowBanner(url, banner, topTitle, bottomTitle, buttonTitle);
    }
}

}  // namespace skerry::game
