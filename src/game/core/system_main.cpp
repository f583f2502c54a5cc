/*
 * Provides static helpers for colours, statistics, daily rewards, ads, the store page and premade
 * bases, beside a small system that sets starting values when it loads. Statistics and rewards
 * hold no state here: their methods read and write preferences through System_SimplyData. Colours
 * are kept as palette ids, which one method turns into a colour and another turns back. A premade
 * base passes through GiveHiddenMap, which notes in IS_CUR_MAP_ENCODED whether the file is
 * enciphered, checks that the player lacks it, and then has decryptFile read that flag and write
 * the plain save.
 */
#include "game/core/system_main.h"

#include "engine/content/content.h"
#include "engine/platform/application.h"
#include "engine/platform/config.h"
#include "engine/platform/device.h"
#include "engine/platform/links.h"
#include "game/building/screens/base_screens.h"
#include "game/building/screens/ui_upgrades.h"
#include "game/building/system_upgrades.h"
#include "game/core/edition.h"
#include "game/core/saves/data_system.h"
#include "game/core/system_simply_data.h"
#include "game/net/net_game.h"
#include "game/ui/system_ui_notification.h"

namespace skerry::game {
namespace {

// Two colours are here twice, and have to stay so: the ids are in saves.
constexpr auto kSkinColors = std::to_array<FastColor>({{198, 157, 127},
                                                       {255, 239, 221},
                                                       {255, 242, 189},
                                                       {198, 157, 127},
                                                       {146, 120, 97},
                                                       {113, 93, 74},
                                                       {99, 99, 99},
                                                       {83, 70, 59},
                                                       {174, 1, 1},
                                                       {0, 98, 212},
                                                       {41, 41, 41},
                                                       {0, 129, 28},
                                                       {102, 14, 148},
                                                       {0, 98, 212},
                                                       {195, 173, 0},
                                                       {229, 128, 0}});

struct Upgrade {
    const char* title;
    const char* key;
};

// OnReady adds the tabs in this order.
constexpr auto kUpgrades = std::to_array<Upgrade>({
    {"Health", "extrahealth"},
    {"Stamina", "extrastamina"},
    {"Health Regen Speed", "extrahealthregenspeed"},
    {"Jump Force", "extrajumpforce"},
    {"Run Speed", "extrarunspeed"},
});
constexpr int kMaxUpgradeLevel = 100;

constexpr std::string_view kRewardsTakenKey = "last_reward_day";
constexpr std::string_view kRewardMonthDayKey = "last_reward_day_month";

std::string keyOf(StatCode stat) {
    // Kills is stored under "stat_Kills", so renaming an enumerator would leave its old count
    // behind under the old key.
    return "stat_" + nameOf(stat);
}

/// Edition 5 has each premade base once; the others number their copies.
std::string nameForGift(std::string_view saveName) {
    // With four saves present, a gift of "Base" becomes "Base_5"; in edition 5 it stays "Base",
    // which is what lets ownsBase recognise it later.
    return isEdition(5) ? std::string(saveName) : format("{}_{}", saveName, DataSystem::getSavesAll().size() + 1);
}

// Obvious fault: a base of that name saved since would hide a copy beside it, and the gift told of would never be seen.
bool ownsBase(const std::string& name) {
    // In edition 5 a player who has Premium_Raft_House counts as owning Premium_Epic_House too,
    // and is refused it.
    const bool hasItsForerunner =
        isEdition(5) && name == "Premium_Epic_House" && DataSystem::isMapExisting("Premium_Raft_House");
    return hasItsForerunner || DataSystem::isMapExisting(name);
}

}  // namespace

// A colour's position is its id, so reordering would recolour what is already saved. The list must
// have exactly clothColorNum entries or it won't compile, and 16 is also the most that the four
// bits of the packed clothes byte can tell apart.
const std::array<FastColor, System_Main::clothColorNum> System_Main::clothColorId =
    std::to_array<FastColor>({{19, 19, 19},
                              {173, 173, 173},
                              {71, 71, 71},
                              {52, 52, 48},
                              {79, 34, 34},
                              {44, 52, 66},
                              {30, 104, 255},
                              {65, 141, 22},
                              {84, 45, 83},
                              {188, 151, 0},
                              {218, 122, 0},
                              {174, 28, 102},
                              {158, 13, 8},
                              {26, 23, 73},
                              {167, 161, 113},
                              {41, 28, 3}});

void System_Main::Load() {
    ISystem::Load();
    // The speed is static and outlives the system, so a pause left over from before is lifted here
    // and again in Unload.
    ResetGameSpeed();
    Time::timeScale = 1;
    // A name never written reads as empty, so the default is stored on the first run and a chosen
    // name is left alone.
    if (System_SimplyData::GetString("playername").empty()) {
        System_SimplyData::SetString("playername", isEdition(6) ? "Ultra Solider" : "Unknown Player");
    }
    Application::targetFrameRate = -1;
    Singleton = this;
}

void System_Main::OnReady() {
    ISystem::OnReady();
    const Ref<System_Upgrades> upgrades = System_Upgrades::singleton;
    // The tabs are added only if the upgrades system and its window both exist by now; otherwise
    // nothing is added, and this method doesn't try again.
    if (!upgrades || !upgrades->uiUpgrades) return;
    for (const auto& [title, key] : kUpgrades) upgrades->uiUpgrades->AddTabItem(title, key, 0, kMaxUpgradeLevel, 1);
}

void System_Main::Unload() {
    ISystem::Unload();
    ResetGameSpeed();
}

bool System_Main::IsSinglePlayer() {
    return !NetGame::isOnline();
}

Color System_Main::ClothColorIdToColor(int id) {
    // An id of -3 gives colour 0 and an id of 40 gives colour 15, so the index stays inside the
    // array.
    return clothColorId[static_cast<std::size_t>(std::clamp(id, 0, clothColorNum - 1))].toColor();
}

int System_Main::ColorToClothColorId(Color color) {
    // The comparison is made in whole bytes and on red, green and blue alone; alpha plays no part.
    const Int3 bytes(color.rgb() * 255.f);
    const auto found = std::ranges::find(clothColorId, bytes, [](FastColor c) { return Int3(c.r, c.g, c.b); });
    return found == clothColorId.end() ? 0 : static_cast<int>(found - clothColorId.begin());
}

Color System_Main::SkinColorIdToColor(int id) {
    // Unlike the cloth ids, one that is too large is not clamped to the last colour: 16 gives
    // colour 0, not 15.
    const bool isKnown = id >= 0 && id < std::ssize(kSkinColors);
    return kSkinColors[isKnown ? static_cast<std::size_t>(id) : 0].toColor();
}

int System_Main::SkinColorToId(Color color) {
    constexpr float kTolerance = 1e-5f;
    for (int id = 0; id < std::ssize(kSkinColors); ++id) {
        // The lowest matching id wins, so the colour of id 3 comes back as 0 and that of id 13 as
        // 9. The colour survives the round trip, though the id may not. Alpha has to match here as
        // well.
        if (distance(color.rgba(), SkinColorIdToColor(id).rgba()) < kTolerance) return id;
    }
    return -1;
}

Color System_Main::GetRandomSkinColorForNormalPeople() {
    // The clamp holds the result to ids 3 to 7; a draw of 2 is counted as 3.
    return SkinColorIdToColor(std::clamp(Random::range(2, 8), 3, 7));
}

std::uint8_t System_Main::GetTorsoAndLegsClothIdByte() {
    // The shift binds tighter than the "or". Shirt 5 and legs 3 give 5 | 48 = 53, from which 53 &
    // 15 is 5 and 53 >> 4 is 3. Both ids must lie from 0 to 15, or one would spill out of its
    // half.
    return static_cast<std::uint8_t>(System_SimplyData::GetInt("cloth_shirt_colorId") |
                                     System_SimplyData::GetInt("cloth_legs_colorId") << 4);
}

int System_Main::GetStat(StatCode key) {
    return System_SimplyData::GetInt(keyOf(key));
}
void System_Main::SetStat(StatCode key, int newVal) {
    System_SimplyData::SetInt(keyOf(key), newVal);
}

// Obvious fault: a count past the largest number would turn negative; it stays at the largest.
void System_Main::IncreaseStat(StatCode key, int val) {
    // Adding in 64 bits keeps the sum itself from overflowing before it is capped: 2147483640 plus
    // 10 is stored as 2147483647.
    const std::int64_t sum = std::int64_t{GetStat(key)} + val;
    SetStat(key, static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max())));
}

int System_Main::GetLastRewardDayNum() {
    return System_SimplyData::GetInt(kRewardsTakenKey);
}
void System_Main::SetRewardDayNum() {
    System_SimplyData::SetInt(kRewardsTakenKey, GetLastRewardDayNum() + 1);
}
int System_Main::GetLastRewardMonthDay() {
    return System_SimplyData::GetInt(kRewardMonthDayKey);
}
void System_Main::SetRewardMonthDay(int day) {
    System_SimplyData::SetInt(kRewardMonthDayKey, day);
}

bool System_Main::CanShowNormalAd() {
    if (Device::current().platform != Platform::Android) return false;
    // After a rewarded video at 100 seconds this is false until 250. A time of 0 means there was
    // none, so no wait applies.
    return LastAdTime == 0 || Time::real() - LastAdTime >= AdInterval;
}

const std::string& System_Main::gameIdAppstore() {
    return Config::text("store.id");
}

void System_Main::OpenRate() {
    const std::string& page = Config::text("store.page");
    // The id is appended directly, so a configured page has to end where the id belongs, as the
    // market address does.
    Links::open((page.empty() ? "market://details?id=" : page) + gameIdAppstore());
}

bool System_Main::GiveHiddenMap(std::string_view saveName, int /*goldAmount*/, bool isEncoded) {
    // This must be set before decryptFile runs, since that reads the flag and not a parameter. It
    // keeps its value after the call, even when the gift is refused.
    IS_CUR_MAP_ENCODED = isEncoded;
    const std::string name = nameForGift(saveName);
    // Ownership is settled before any file is touched, so a refusal leaves the saves as they were.
    if (ownsBase(name)) {
        System_UINotification::SafeShow("You already have this Base!");
        return false;
    }
    const std::string source = format("bases/{}.sav", saveName);
    if (!Content::exists(source) ||
        !decryptFile(Content::locate(source), Application::options.dataDir / (name + ".sav"))) {
        System_UINotification::SafeShow("The Base could not be saved!");
        return false;
    }
    System_UINotification::SafeShow("You received the Base!");
    // The window is shown only once the save is written. If no such object is found, the gift
    // still counts as given.
    if (const Ref<Object> window = findObject("UI_LoadBase")) window->get<UI_LoadBase>()->Show();
    return true;
}

Bytes System_Main::applyBaseCipher(ByteSpan bytes) {
    const ByteSpan key = asBytes(Config::text("bases.key"));
    Bytes result(bytes.size());
    // The key repeats over the data: with a key of three bytes, byte 4 is combined with key byte
    // 1. Applying the same key byte twice restores the original, which is why one method serves
    // both directions. The key needs at least one byte, as its size is the divisor.
    for (std::size_t i = 0; i < bytes.size(); ++i) result[i] = bytes[i] ^ key[i % key.size()];
    return result;
}

bool System_Main::decryptFile(ByteSpan source, const Path& target) {
    const Bytes plain = IS_CUR_MAP_ENCODED ? applyBaseCipher(source) : Bytes(source.begin(), source.end());
    // Empty data counts as a failure and never reaches the disk. A result from writeFile that
    // tests as true means that the writing failed.
    return !plain.empty() && !writeFile(target, plain);
}

bool System_Main::decryptFile(const Path& source, const Path& target) {
    const std::optional<Bytes> bytes = readFile(source);
    // A file that can't be read answers false before the target is touched.
    return bytes && decryptFile(ByteSpan(*bytes), target);
}

}  // namespace skerry::game
