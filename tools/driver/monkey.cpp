/*
 * Sends random touches, key presses and typed text to Input while the driver steps, until the
 * given seconds of real time have passed. Held fingers and keys are remembered between steps, so a
 * touch can later move or end. One Monkey lives in the command's closure, so its random stream
 * runs on from one monkey command to the next.
 */
#include <array>
#include <set>

#include "driver/driver.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/scene/time.h"

namespace skerry {

using namespace engine;

namespace {

constexpr int kFingers = 3;
constexpr int kMostKeysHeld = 4;
constexpr float kActionsInAFrame = 0.2f;

/// Presses whatever is there, to find what no sensible script would.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : random(seed) {}

    void actSometimes() {
        if (random.value() > kActionsInAFrame) return;
        random.value() < 0.6f ? useFinger(random.range(0, kFingers)) : useKey();
    }

    void letGo() {
        // No Ended or key-up event goes out for what is held; the one FocusLostEvent is sent
        // instead.
        fingers = {};
        heldKeys.clear();
        Input::send(FocusLostEvent());
    }

private:
    void useFinger(int index) {
        auto& point = fingers[index];
        TouchPhase phase = TouchPhase::Ended;
        if (!point) {
            phase = TouchPhase::Began;
            point = Vec2{random.value(), random.value()} * Vec2(Screen::size);
        } else if (random.value() < 0.4f) {
            phase = TouchPhase::Moved;
            *point += random.inUnitCircle() * static_cast<float>(Screen::height()) / 5.f;
        }
        Input::send(TouchEvent{index + 1, phase, *point});
        // Cleared only after sending, because the Ended event still carries the finger's last
        // point.
        if (phase == TouchPhase::Ended) point.reset();
    }

    void useKey() {
        if (Input::isTyping()) Input::send(TextEvent{format("a{}", random.range(0, 100))});
        const Key key = keys[random.range(0, static_cast<int>(keys.size()))];
        if (heldKeys.insert(key).second) Input::send(KeyEvent{key, true});
        // Up to four keys stay down. A fifth makes the set five long, and an index from 0 to 4
        // picks the one to release, which may be the key just pressed.
        if (std::ssize(heldKeys) <= kMostKeysHeld) return;
        const auto released = std::next(heldKeys.begin(), random.range(0, kMostKeysHeld + 1));
        Input::send(KeyEvent{heldKeys.extract(released).value(), false});
    }

    RandomStream random;
    std::vector<Key> keys = enumValues<Key>();
    std::set<Key> heldKeys;
    std::array<std::optional<Vec2>, kFingers> fingers;
};

}  // namespace

void addMonkeyCommand(Driver& driver) {
    // monkey SECONDS
    driver.addCommand("monkey", [&driver, monkey = Monkey(driver.options.seed)](const Command& command) mutable {
        for (const double end = Time::preciseNow() + command.number(0); Time::preciseNow() < end; driver.step()) {
            monkey.actSometimes();
        }
        monkey.letGo();
        driver.step();
    });
}

}  // namespace skerry
