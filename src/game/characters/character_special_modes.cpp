/*
 * Runs the timed modes of a character (invisibility, super jump, super speed, flying) and writes
 * the label at the left of the HUD. Enabling or stopping a mode only changes its remaining time.
 * updateSpecialConditions, meant to run once per frame, counts the times down, announces the ends
 * and rebuilds the label when it is out of date.
 */
#include <array>
#include <utility>

#include "game/characters/character.h"
#include "game/modes/ai/ai_manager.h"
#include "game/net/net_game.h"
#include "game/player/player_character.h"
#include "game/ui/hud/system_hud.h"
#include "game/ui/hud/ui_hud.h"
#include "game/ui/system_ui_notification.h"

namespace skerry::game {
namespace {

/// A stopped mode runs on this long, so that its end is still announced.
constexpr float kStoppingTime = 0.5f;
// In seconds, as are the remaining times of the modes.
constexpr float kOnlineRefreshInterval = 0.5f;

// Describes a mode by pointers to the Character fields that hold its state, so that one countdown
// and one label loop serve all four modes.
struct SpecialMode {
    float Character::* remaining;
    int Character::* secondsShown;
    std::string_view label;
    const char* endMessage;
};

constexpr SpecialMode kInvisibility{&Character::remainingInvisibleModeTime, &Character::lastRemainingInvisibleModeTime,
                                    "INVISIBILITY", "Your invisibility mode has ended! Now everyone can see you!"};
constexpr SpecialMode kSuperJump{&Character::remainingSuperJumpModeTime, &Character::lastRemainingSuperJumpModeTime,
                                 "SUPER JUMP", "Your super jump mode has ended! Now you are feeling heavy!"};
constexpr SpecialMode kSuperSpeed{&Character::remainingSuperSpeedModeTime, &Character::lastRemainingSuperSpeedModeTime,
                                  "SUPER SPEED", "Your super speed mode has ended! Now you are as slow as ebola!"};
constexpr SpecialMode kFlying{&Character::remainingFlyingModeTime, &Character::lastRemainingFlyModeTime, "FLYING",
                              "Your flying mode has ended! Now you will hit the ground!"};

// Only ever shortens: 10 s becomes 0.5 s, while 0.2 s stays as it is. A mode that has already
// ended keeps its zero or negative time, so it is not started again and its end is not announced
// twice.
void cutShort(float& remaining) {
    remaining = std::min(remaining, kStoppingTime);
}

/// Answers whether the whole seconds to show have changed.
bool countDown(Character& ch, const SpecialMode& mode) {
    float& remaining = ch.*mode.remaining;
    // A mode that is not running leaves here, which is why the end below is reported just once, in
    // the frame that crosses zero.
    if (remaining <= 0) return false;
    remaining -= Time::delta();
    if (remaining <= 0) {
        // Compares addresses, so the caller must pass kInvisibility itself and not a copy.
        if (&mode == &kInvisibility) ch.SetTransparencyMode(false);
        System_UINotification::SafeShow(mode.endMessage);
    }
    // The fraction is cut off: going from 3.02 to 2.97 changes the number from 3 to 2 and asks for
    // a new label. Below one second the number is 0, so the label drops the mode slightly before
    // it ends.
    const int seconds = static_cast<int>(remaining);
    return std::exchange(ch.*mode.secondsShown, seconds) != seconds;
}

}  // namespace

void Character::enableInvisibleMode(float v) {
    // Replaces the time left; it does not add to it.
    remainingInvisibleModeTime = v;
    AIManager::onCharacterBecameInvisible(this);
}

void Character::stopInvisibleMode() {
    cutShort(remainingInvisibleModeTime);
}

void Character::stopSpeedMode() {
    cutShort(remainingSuperSpeedModeTime);
}

void Character::stopJumpMode() {
    cutShort(remainingSuperJumpModeTime);
}

void Character::stopFlyingMode() {
    cutShort(remainingFlyingModeTime);
}

void Character::updateSpecialConditions() {
    bool outdated = false;
    if (NetGame::isOnline()) {
        remainingRefreshIntervalInWebGame += Time::delta();
        // Online, the label is also rebuilt after each interval even if no second has changed,
        // which keeps the followers' health in it current.
        outdated = remainingRefreshIntervalInWebGame > kOnlineRefreshInterval;
        if (outdated) remainingRefreshIntervalInWebGame = 0;
    }
    for (const SpecialMode* mode : {&kInvisibility, &kSuperJump, &kSuperSpeed, &kFlying}) {
        // The operator must not short-circuit: with a logical or, one changed mode would keep the
        // later ones from being counted down in that frame.
        outdated |= countDown(*this, *mode);
    }
    if (outdated) refreshSpecialConditionsText();
}

void Character::refreshSpecialConditionsText() {
    std::string text;
    for (const SpecialMode* mode : {&kInvisibility, &kFlying, &kSuperSpeed, &kSuperJump}) {
        const int seconds = static_cast<int>(this->*mode->remaining);
        if (seconds > 0) text += format("{}: {}\n", mode->label, seconds);
    }
    for (const Ref<Character>& follower : followers) {
        if (!follower) continue;
        text += format("{}: {}HP \n", toUpper(PlayerCharacter::getQueenName()), static_cast<int>(follower->health));
    }
    // An empty text is sent too, which clears the label once the last mode and follower are gone.
    if (const Ref<UI_HUD> hud = System_HUD::hud()) hud->UpdateLeftScreenLabel(text);
}

void Character::updateBroomVis() {
    if (broom) broom->setActive(isFlying());
}

}  // namespace skerry::game
