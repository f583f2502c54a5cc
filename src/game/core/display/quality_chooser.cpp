#include "game/core/display/quality_chooser.h"

#include "engine/render/quality.h"

namespace skerry::game {
namespace {

constexpr float kSecondsToJudge = 5;
constexpr float kLowestFrameRate = 25;

}  // namespace

void AutoQualityChooser::onUpdate() {
    seconds += Time::delta();
    ++frames;
    if (seconds < kSecondsToJudge) return;
    if (static_cast<float>(frames) / seconds < kLowestFrameRate) Quality::setLevel(Quality::level() - 1);
    seconds = 0;
    frames = 0;
}

void AutoQualityChooserGuard::UpdateQuality() {
    if (!System_Settings::singleton) return;
    autoQualityChsr->setActive(false);
    // The setting counts down from the best level.
    const int best = Quality::count() - 1;
    // Obvious fault: a stored value far out of range would overflow the count down; it is held to the list first.
    Quality::setLevel(best - std::clamp(System_Settings::GetGraphicsQuality(), 0, best));
}

void AutoQualityChooserGuard::onEnable() {
    System_Settings::eventHandlers.AddHandler(this);
    UpdateQuality();
}

void AutoQualityChooserGuard::OnSettingsChanged(std::string_view name) {
    if (name == setting::kGraphicsQuality) UpdateQuality();
}

void AutoQualityChooserGuard::describe(Fields<AutoQualityChooserGuard>& fields) {
    fields.add("autoQualityChsr", &AutoQualityChooserGuard::autoQualityChsr);
}

void System_AutoQualityChooser::Load() {
    ISystem::Load();
    loadScene("Additive_AutoQualityChooser");
}

}  // namespace skerry::game
