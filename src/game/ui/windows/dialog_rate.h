#pragma once

#include <vector>

#include "game/ui/widgets_fwd.h"

namespace skerry::game {

/// Asks now and then for a rating, once for each version of the game.
class Dialog_Rate : public Component {
public:
    static inline Ref<Dialog_Rate> singleton;

    Ref<Object> Window_GameRating;
    std::vector<Ref<RawImage>> RatingStars;

    /// Whether it was time to ask, even if this version has been rated and nothing shows.
    bool DecideToShowRaitingWindow();
    void ShowRatingWindow(bool forceCustom = false);
    void HideRatingWindow() { Window_GameRating->setActive(false); }
    bool IsVisible() const { return Window_GameRating->isActiveSelf(); }

    /// The first star is 1.
    void Rating_OnPointerDownOnStar(int starId);
    void FadeRatingStars() { lightStars(0); }
    void RateGame(int stars);
    void CloseRatingWindow();

    void onCreate() override { singleton = this; }
    static void describe(Fields<Dialog_Rate>& fields);

private:
    void lightStars(int count);

    float lastDecideTime = 0;  ///< Real time.
};

}  // namespace skerry::game
