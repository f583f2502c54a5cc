/*
 * Writes what the master host is told about the client: its kind, the player's name and look, and
 * the device. Each function appends one block to the caller's ByteWriter, with values taken from
 * the current Device and the stored settings at the time of the call. The blocks carry no field
 * tags, so the order and width of the writes are the format.
 */
#include "game/net/connection/user_info.h"

#include "engine/platform/device.h"
#include "game/core/edition.h"
#include "game/core/system_main.h"
#include "game/core/system_simply_data.h"
#include "game/core/util/binary_utils.h"
#include "game/ui/money/system_gold.h"

namespace skerry::game {
namespace {

/// A language's code on the wire is its place here, and an unknown one's the place after the last.
constexpr auto kLanguages = std::to_array<std::string_view>(
    {"af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo",    "fi",
     "fr", "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "no",    "pl",
     "pt", "ro", "ru", "sh", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi", "zh_CN", "zh_TW"});

// Locale names that are sent as another entry of kLanguages. No target is itself an alias, so one
// pass settles a name.
constexpr auto kLanguageAliases = std::to_array<std::pair<std::string_view, std::string_view>>(
    {{"nb", "no"}, {"nn", "no"}, {"sr", "sh"}, {"hr", "sh"}, {"bs", "sh"}, {"zh_SG", "zh_CN"}, {"zh_HK", "zh_TW"}});

std::ptrdiff_t languageCode(std::string_view locale) {
    // The whole locale is tried before the part ahead of the underscore, so zh_CN gets 40 and not
    // the 6 of plain zh. en_US fails as a whole and then gives en, 10; nb_NO becomes nb, then no,
    // 26.
    for (std::string_view name : {locale, locale.substr(0, locale.find('_'))}) {
        for (const auto& [alias, language] : kLanguageAliases) {
            if (name == alias) name = language;
        }
        const auto* found = std::ranges::find(kLanguages, name);
        if (found != kLanguages.end()) return found - kLanguages.begin();
    }
    // The list has 42 entries, 0 to 41, so an unknown or empty locale is sent as 42.
    return std::ssize(kLanguages);
}

/// Servers tell only the two kinds of phone apart.
int platformCode(Platform platform) {
    switch (platform) {
        case Platform::Android: return 11;
        case Platform::IOS: return 8;
        default: return 1;
    }
}

// One byte for each key, in the order given, so reordering a caller's list changes the format.
void writePreferences(ByteWriter& out, std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) out.u8(System_SimplyData::GetInt(key));
}

}  // namespace

void writeClientKind(ByteWriter& out) {
    const Device& device = Device::current();
    out.u8(platformCode(device.platform)).u8(languageCode(device.language)).u8(CurrentProjectType::type);
}

void writePlayerName(ByteWriter& out) {
    const std::string name = System_SimplyData::GetString("playername");
    BinaryUtils::writeStr(out, name.empty() ? "Unnamed" : name);
}

// The block has 4, 9 or 2 bytes by edition, and none if no branch matches. Nothing in it tells
// which form it has; the reader must know the edition, which writeClientKind sends.
void writePlayerLook(ByteWriter& out) {
    if (isEdition(0, 3)) {
        writePreferences(out, {"cloth_legs", "cloth_shirt", "cloth_shoes"});
        out.u8(System_Main::GetTorsoAndLegsClothIdByte());
    } else if (isEdition(1, 10)) {
        writePreferences(out, {"addon_0", "addon_1", "addon_2", "addon_3", "addon_color_0", "addon_color_1",
                               "addon_color_2", "addon_color_3", "skin_id"});
    } else if (isEdition(2)) {
        writePreferences(out, {"cloth_model", "skin_color_id"});
    }
}

void writeLocalUserInfo(ByteWriter& out) {
    const Device& device = Device::current();
    // Pointers keep the four strings from being copied into the list.
    for (const std::string* text : {&device.uniqueId, &device.model, &device.name, &device.operatingSystem}) {
        BinaryUtils::writeStr(out, *text);
    }
    // After the strings come 30 bytes: two single bytes, then seven fields of four. The gold
    // stands between the cubemap size and the graphics memory.
    out.u8(static_cast<int>(device.type))
        .u8(static_cast<int>(device.batteryStatus))
        .i32(device.memoryMegabytes)
        .i32(device.processorMegahertz)
        .f32(device.batteryLevel)
        .i32(device.maxTextureSize)
        .i32(device.maxCubemapSize)
        .i32(System_Gold::GetGold())
        .i32(device.graphicsMemoryMegabytes);
}

}  // namespace skerry::game
