/*
 * Shows the consent window until agreement is stored, and opens the configured privacy policy for
 * both components here. UI_MainMenu::onStart triggers the check, Agree stores the answer, and
 * Disaagre only hides the window, so the next start asks again.
 */
#include "game/ui/menu/gpdr_manager.h"

#include "engine/platform/config.h"
#include "engine/platform/links.h"
#include "game/core/system_simply_data.h"

namespace skerry::game {
namespace {

constexpr std::string_view kAdsConsentKey = "result_gdpr_sdk";

std::string privacyPolicy() {
    return Config::text("links.privacy");
}

void openPrivacyPolicy() {
    Links::open(privacyPolicy());
}

}  // namespace

void GPDRManager::ShowWindow() {
    // Only a stored 1 under this key suppresses the window; "result_gdpr", also written by Agree,
    // plays no part in this test.
    const bool mustAsk = System_SimplyData::GetInt(kAdsConsentKey) != 1;
    window->setActive(mustAsk);
    if (mustAsk) System_SimplyData::SetInt("saw_gdpr_window", 1);
}

void GPDRManager::Agree() {
    System_SimplyData::SetInt("result_gdpr", 1);
    System_SimplyData::SetInt(kAdsConsentKey, 1);
    HideWindow();
}

void GPDRManager::LearnMore() {
    openPrivacyPolicy();
}

void GPDRManager::describe(Fields<GPDRManager>& fields) {
    fields.add("window", &GPDRManager::window)
        .operation("Agree", &GPDRManager::Agree)
        .operation("Disaagre", &GPDRManager::Disaagre)
        .operation("LearnMore", &GPDRManager::LearnMore);
}

void Privacypolicyscript::openPrivacePolicy() {
    openPrivacyPolicy();
}

void Privacypolicyscript::describe(Fields<Privacypolicyscript>& fields) {
    fields.operation("openPrivacePolicy", &Privacypolicyscript::openPrivacePolicy);
}

}  // namespace skerry::game
