#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/bytes.h"
#include "game/core/system.h"

namespace skerry::game {

/// Lifetime statistics. The names are part of their preference keys.
SKERRY_ENUM(StatCode, TestStatCode, Kills, Deaths, TotalDamageTaken, TotalDamageInflicted, BurnedEnemies,
            ExplodedEnemies, ZombifiedTimes, InfectedOtherTimes, KilledWithFists, EnemiesRanOverWithTank,
            TankRepairsDone, QueensSummoned);

enum class TargetGame { Kestra, ORVEX };

struct FastColor {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    Color toColor() const { return Color::bytes(r, g, b); }
    bool operator==(const FastColor&) const = default;
};

/// Small services that the whole game shares. They work whether or not the system is loaded.
class System_Main : public ISystem {
public:
    static constexpr SystemGroup group = SystemGroup::Engine;
    static inline Ref<System_Main> Singleton;

    static constexpr std::string_view curGameVersion = "1.4";
    static constexpr std::string_view MAGIC_WAND_NAME = "Wand";
    static inline TargetGame targetGame = TargetGame::Kestra;

    void Load() override;
    void OnReady() override;
    void Unload() override;

    /// 1 in play, 0 while a window has frozen an offline game. Engine time runs on regardless.
    static inline float gameSpeed = 1;
    static void SetGameSpeed(float newScale) { gameSpeed = newScale; }
    static void ResetGameSpeed() { SetGameSpeed(1); }
    static bool isPaused() { return gameSpeed < 0.01f; }
    static bool IsSinglePlayer();

    // Colours. Their ids are stored in saves and sent to servers.

    static constexpr int clothColorNum = 16;
    static const std::array<FastColor, clothColorNum> clothColorId;
    /// The id is clamped into the palette.
    static Color ClothColorIdToColor(int id);
    /// 0 for a colour that is not in the palette.
    static int ColorToClothColorId(Color color);
    /// The colour of id 0 for an unknown id.
    static Color SkinColorIdToColor(int id);
    /// -1 for a colour that is not in the palette.
    static int SkinColorToId(Color color);
    static Color GetRandomSkinColorForNormalPeople();
    /// The player's shirt colour id in the low four bits, that of the legs in the high four.
    static std::uint8_t GetTorsoAndLegsClothIdByte();
    static int GetTorsoClothColorIdFromTorsoAndLegsClothIdByte(std::uint8_t both) { return both & 15; }
    static int GetLegsClothColorIdFromTorsoAndLegsClothIdByte(std::uint8_t both) { return both >> 4; }

    // Statistics and the daily reward

    static int GetStat(StatCode key);
    static void SetStat(StatCode key, int newVal);
    static void IncreaseStat(StatCode key, int val);
    /// How many daily rewards have been taken.
    static int GetLastRewardDayNum();
    /// Counts one more.
    static void SetRewardDayNum();
    /// The day of the month on which the last one was taken.
    static int GetLastRewardMonthDay();
    static void SetRewardMonthDay(int day);

    // Ads, the store and notifications

    static constexpr float AdInterval = 150;  ///< The least real seconds from a rewarded video to an interstitial.
    static inline float LastAdTime = 0;       ///< Real time of the last rewarded video; 0 before the first.
    static bool CanShowNormalAd();
    static const std::string& gameIdAppstore();
    static void OpenRate();
    static inline bool WasNotifsRegistered = false;
    /// Only notes the wish: the game schedules no notification.
    static void RegisterForLocalNotifsAndUpdateNotifs() {
        WasNotifsRegistered = true;
        updateLocalNotificationsSystem();
    }
    /// Where the reminders to come back would be scheduled; there are none.
    static void updateLocalNotificationsSystem() {}

    // Premade bases

    static inline bool IS_CUR_MAP_ENCODED = true;
    /// Copies content/bases/`saveName`.sav among the player's saves, says how that went, and answers whether it
    /// did. It costs no gold.
    static bool GiveHiddenMap(std::string_view saveName, int goldAmount, bool isEncoded);
    /// Enciphers a save, or deciphers one: the two are the same.
    static Bytes applyBaseCipher(ByteSpan bytes);
    /// Writes a premade base as a plain save, whole or not at all, and answers which.
    static bool decryptFile(ByteSpan source, const std::filesystem::path& target);
    static bool decryptFile(const std::filesystem::path& source, const std::filesystem::path& target);
};

}  // namespace skerry::game
