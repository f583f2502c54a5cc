#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/graphics.h"
#include "engine/ui/pointer.h"

namespace skerry::engine {

/// A widget that the player operates. It and its descendants darken while pressed and dim while not interactable.
class Control : public PointerHandler {
public:
    bool interactable = true;
    /// Instead of the darkening: the colour of the object's own graphic while pressed.
    std::optional<Color> pressedColor;

    bool isPressed() const { return fingers > 0 && interactable; }
    /// What the colours of the object and its descendants are multiplied by.
    virtual Color tint() const;

    void onPointerDown(const PointerEvent&) override { ++fingers; }
    void onPointerUp(const PointerEvent&) override { fingers = std::max(fingers - 1, 0); }
    void onDisable() override { fingers = 0; }
    static void describe(Fields<Control>& fields);

private:
    int fingers = 0;
};

class Button : public Control {
public:
    Event onClick;

    void onPointerClick(const PointerEvent& event) override;
    static void describe(Fields<Button>& fields);
};

// The setters of the controls below fire `onValueChanged` at once, if the value has changed.

class Toggle : public Control {
public:
    Event onValueChanged;
    Ref<Object> whenOn;  ///< Shown while it is on.
    Ref<Object> whenOff;

    bool isOn() const { return on; }
    void setOn(bool state);

    void onCreate() override { refresh(); }
    void onPointerClick(const PointerEvent& event) override;
    static void describe(Fields<Toggle>& fields);

private:
    void refresh();

    bool on = false;
};

class Slider : public Control {
public:
    Event onValueChanged;
    bool wholeNumbers = false;
    bool vertical = false;
    Ref<Image> fill;
    Ref<Widget> handle;  ///< Travels the length of its parent.

    float value() const { return current; }
    void setValue(float value);
    float maxValue() const { return max; }
    /// Pulls the value into the new range.
    void setRange(float low, float high);

    void onCreate() override { refresh(); }
    void onPointerDown(const PointerEvent& event) override;
    DragUse dragUse() const override { return DragUse::AtOnce; }
    void onDrag(const PointerEvent& event) override;
    static void describe(Fields<Slider>& fields);

private:
    void refresh();

    float current = 0;
    float min = 0;
    float max = 1;
};

/// Shows one of its options, and the whole list, above everything else, when tapped.
class Dropdown : public Control {
public:
    Event onValueChanged;
    Ref<Text> caption;

    const std::vector<std::string>& options() const { return entries; }
    /// Keeps the chosen index where the new list has it, and fires nothing.
    void setOptions(std::vector<std::string> options);
    int value() const { return chosen; }
    /// Clamped to the options.
    void setValue(int index);

    void open();
    void close();

    void onCreate() override { refresh(); }
    void onDisable() override;
    void onPointerClick(const PointerEvent& event) override;
    static void describe(Fields<Dropdown>& fields);

private:
    void refresh();
    int clamped(int index) const;
    void addItem(int index, Object& rows);
    void placeList(Widget& list, float contentHeight) const;

    std::vector<std::string> entries;
    int chosen = 0;
    Ref<Object> popup;
};

/// One line of editable text. While it has the focus, no key reaches the game.
class InputField : public Control {
public:
    Event onValueChanged;
    Event onEndEdit;  ///< On losing the focus, for whatever reason.
    Event onSubmit;   ///< On the return key.
    Ref<Text> label;
    Ref<Object> placeholder;  ///< Shown while the text is empty.
    Ref<Widget> caret;
    int characterLimit = 120;
    bool digitsOnly = false;
    bool password = false;

    const std::string& text() const { return value; }
    void setText(std::string text);

    bool isFocused() const { return focused == this; }
    void focus();
    /// Takes the focus from whichever field has it.
    static void dropFocus();
    /// Gives this frame's typing to the field that has the focus.
    static void deliverTyping();

    Color tint() const override;
    void onCreate() override { refresh(); }
    void onDisable() override;
    void onPointerClick(const PointerEvent& event) override;
    static void describe(Fields<InputField>& fields);

private:
    void type(char32_t character);
    void refresh();

    static inline Ref<InputField> focused;
    std::string value;
};

/// A window onto a larger `content`, its child, which fingers drag and fling and the wheel turns.
class ScrollView : public PointerHandler {
public:
    Ref<Widget> content;
    Ref<Widget> thumb;  ///< Shows within its parent how much is in view, and where; hidden when all is.
    bool horizontal = false;

    /// 0 at the top or left, 1 at the other end.
    float position() const;
    void setPosition(float fraction);
    /// Towards the end, in canvas units.
    void scrollBy(float distance);
    /// Brings a descendant to the middle, as far as the ends allow.
    void scrollTo(const Object& target);
    /// Keeps the content within its ends after its size has changed.
    void settle();

    DragUse dragUse() const override { return DragUse::AfterThreshold; }
    void onPointerDown(const PointerEvent&) override { velocity = 0; }
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent&) override { dragged = false; }
    void onUpdate() override;
    void onDisable() override;
    static void describe(Fields<ScrollView>& fields);

private:
    int axis() const { return horizontal ? 0 : 1; }
    float overflow() const;
    /// From a movement of the content in pixels to a distance towards the end.
    float distanceOf(Vec2 pixels) const;

    float offset = 0;
    float velocity = 0;
    bool dragged = false;
};

}  // namespace skerry::engine
