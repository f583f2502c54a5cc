#pragma once

#include <string>

namespace skerry::game {

/// One row of the extras window.
struct BuyableExtras {
    std::string title;
    std::string id;  ///< Tells the listeners what to do.
    int value = 0;   ///< The price in gold; from 0 down it costs a video.
};

enum class BuyableExtrasBuyResult { Ignore, Allow, Disallow };

/// Carries out what is bought in the extras window.
class IListener_Extras {
public:
    virtual ~IListener_Extras() = default;

    /// No gold is taken when a listener answers `Disallow`.
    virtual BuyableExtrasBuyResult OnExtraBought(const BuyableExtras& extra) = 0;
};

}  // namespace skerry::game
