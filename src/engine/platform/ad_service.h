#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace skerry::engine {

enum class AdResult { Failed, Skipped, Finished };

/// Stands in for an ad network: an ad is a short house card, which the interface draws while `showing` has one.
/// The settings "ads.answer" and "ads.seconds" say how and when it ends.
class AdService {
public:
    using Callback = std::function<void(AdResult)>;

    struct Card {
        std::string placement;
        float seconds = 0;  ///< How long it stays in all.
        float secondsLeft = 0;
    };

    static void initialize(std::string_view gameId, bool testMode);
    static bool isInitialized();

    /// Shows an ad, after any that are still waiting. `onResult` is called once, never before the next frame.
    static void show(std::string_view placement, Callback onResult);
    /// The ad on the screen now.
    static std::optional<Card> showing();

    /// Lets real time pass.
    static void update(float seconds);
};

}  // namespace skerry::engine
