#include <algorithm>

#include "driver/driver.h"
#include "engine/input/input.h"
#include "engine/ui/ui.h"

namespace skerry {

using namespace engine;

namespace {

/// Apart from the mouse's, and from those that scripts number themselves.
constexpr int kTapFinger = 9;

Vec2 controlPoint(const std::string& textOrName) {
    const auto point = Ui::findControl(textOrName);
    if (!point) throw CommandFailed("no such control can be hit");
    return *point;
}

/// Two numbers of a command, as parts of the screen's size from its bottom-left corner.
Vec2 screenPoint(const Command& command, std::size_t first) {
    return Vec2(command.number(first), command.number(first + 1)) * Vec2(Screen::size);
}

void slide(Driver& driver, Vec2 from, Vec2 to, float seconds) {
    Input::send(TouchEvent{kTapFinger, TouchPhase::Began, from});
    driver.step();
    const int frames = roundToInt(seconds / FramePacer::kShortestFrame);
    for (int frame = 1; frame <= frames; ++frame) {
        if (from != to)
            Input::send(TouchEvent{kTapFinger, TouchPhase::Moved,
                                   lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames))});
        driver.step();
    }
    Input::send(TouchEvent{kTapFinger, TouchPhase::Ended, to});
    driver.step();
    driver.step();
}

Key keyNamed(const std::string& name) {
    const auto keys = enumValues<Key>();
    const auto key =
        std::ranges::find_if(keys, [&](Key candidate) { return equalsIgnoringCase(nameOf(candidate), name); });
    if (key == keys.end()) throw UsageError(format("there is no key named '{}'", name));
    return *key;
}

void addTouchCommands(Driver& driver) {
    // tap "TEXT" [SECONDS]
    driver.addCommand("tap", [&driver](const Command& command) {
        const Vec2 point = controlPoint(command.word(0));
        slide(driver, point, point, command.number(1, 0));
    });
    // where "TEXT": prints the control's pixel, from the top left as a window system counts
    driver.addCommand("where", [](const Command& command) {
        const Int2 point = controlPoint(command.word(0));
        fmt::print("{} {}\n", point.x, Screen::height() - point.y);
    });
    // drag X1 Y1 X2 Y2 SECONDS
    driver.addCommand("drag", [&driver](const Command& command) {
        slide(driver, screenPoint(command, 0), screenPoint(command, 2), command.number(4));
    });
    // finger N down|move|up X Y, or finger N down|move|up "TEXT"
    driver.addCommand("finger", [&driver](const Command& command) {
        const std::map<std::string, TouchPhase> phases{
            {"down", TouchPhase::Began}, {"move", TouchPhase::Moved}, {"up", TouchPhase::Ended}};
        if (!phases.contains(command.word(1))) throw UsageError("a finger goes down, moves or goes up");
        const Vec2 point = command.wordCount() == 3 ? controlPoint(command.word(2)) : screenPoint(command, 2);
        Input::send(TouchEvent{roundToInt(command.number(0)), phases.at(command.word(1)), point});
        driver.step();
    });
}

void addKeyCommands(Driver& driver) {
    // key NAME SECONDS
    driver.addCommand("key", [&driver](const Command& command) {
        const Key key = keyNamed(command.word(0));
        const float seconds = std::max(command.number(1, 0), FramePacer::kShortestFrame);
        Input::send(KeyEvent{key, true});
        driver.wait(seconds);
        Input::send(KeyEvent{key, false});
        driver.step();
    });
    // press NAME, release NAME: for holding a key while other commands run
    for (const bool down : {true, false}) {
        driver.addCommand(down ? "press" : "release", [&driver, down](const Command& command) {
            Input::send(KeyEvent{keyNamed(command.word(0)), down});
            driver.step();
        });
    }
    // mouse DX DY: moves it by that many pixels
    driver.addCommand("mouse", [&driver](const Command& command) {
        const Vec2 delta(command.number(0), command.number(1));
        Input::send(MouseMoveEvent{Input::pointerPosition() + delta, delta});
        driver.step();
    });
    // type "TEXT"
    driver.addCommand("type", [&driver](const Command& command) {
        Input::send(TextEvent{replaceAll(replaceAll(command.word(0), "\\n", "\n"), "\\b", "\b")});
        driver.step();
    });
}

}  // namespace

void addInputCommands(Driver& driver) {
    addTouchCommands(driver);
    addKeyCommands(driver);
}

}  // namespace skerry
