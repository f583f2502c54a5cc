/*
 * Decides when to ask for a rating, lights the stars up to the one pressed and, after a short
 * delay, calls OpenRate and records the game version as rated. That stored version keeps
 * DecideToShowRaitingWindow from opening the window again until the version changes.
 */
#include "game/ui/windows/dialog_rate.h"

#include "engine/ui/graphics.h"
#include "game/core/system_main.h"
#include "game/core/system_simply_data.h"
#include "game/ui/menu/ui_main_menu.h"
#include "game/ui/money/system_gold.h"
#include "game/ui/system_ui_notification.h"

namespace skerry::game {
namespace {

constexpr std::string_view kRatedVersionKey = "rated_ver";
constexpr int kLeastGold = 10;
constexpr int kPercentSkipped = 20;
constexpr float kSecondsBetweenOffers = 60;
constexpr float kSecondsToSeeStars = 0.5f;
constexpr Color kUnlit = Color::bytes(122, 106, 65);
constexpr Color kLit = Color::bytes(255, 185, 0);

}  // namespace

bool Dialog_Rate::DecideToShowRaitingWindow() {
    // These refusals leave lastDecideTime alone, so the next call may try again at once; about one
    // call in five is skipped by chance.
    if (!UI_MainMenu::bIsReleased || System_Gold::GetGold() < kLeastGold || Random::range(0, 100) < kPercentSkipped) {
        return false;
    }
    const auto now = static_cast<float>(Time::real());
    Log::info("Time.time={}", toText(now));
    if (now - lastDecideTime < kSecondsBetweenOffers) return false;

    // Restarts the 60-second wait even when this version is already rated and no window opens.
    lastDecideTime = now;
    if (System_SimplyData::GetString(kRatedVersionKey) != System_Main::curGameVersion) ShowRatingWindow();
    return true;
}

void Dialog_Rate::ShowRatingWindow(bool) {
    if (!UI_MainMenu::bIsReleased) return;
    FadeRatingStars();
    Window_GameRating->setActive(true);
}

void Dialog_Rate::lightStars(int count) {
    // With a count of 3 the first three stars see 3, 2 and 1 and are lit; the rest see 0 or less.
    for (const Ref<RawImage>& star : RatingStars) star->color = count-- > 0 ? kLit : kUnlit;
}

void Dialog_Rate::Rating_OnPointerDownOnStar(int starId) {
    lightStars(starId);
    RateGame(starId);
}

// Every rating takes the same path, whatever the number of stars.
void Dialog_Rate::RateGame(int) {
    callAfter(kSecondsToSeeStars, &Dialog_Rate::CloseRatingWindow);
}

void Dialog_Rate::CloseRatingWindow() {
    System_Main::OpenRate();
    HideRatingWindow();
    System_UINotification::SafeShow("Thank you for your feedback!");
    System_SimplyData::SetString(kRatedVersionKey, System_Main::curGameVersion);
}

void Dialog_Rate::describe(Fields<Dialog_Rate>& fields) {
    fields.add("Window_GameRating", &Dialog_Rate::Window_GameRating)
        .add("RatingStars", &Dialog_Rate::RatingStars)
        .operation("HideRatingWindow", &Dialog_Rate::HideRatingWindow)
        .operation("Rating_OnPointerDownOnStar", &Dialog_Rate::Rating_OnPointerDownOnStar);
}

}  // namespace skerry::game
