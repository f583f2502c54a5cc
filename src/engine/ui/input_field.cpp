/*
 * Edits one line of text with what is typed while a field has the focus. One field at a time has
 * it, held in the static focused, and focus and dropFocus tell Input about it. deliverTyping
 * passes characters to type, which edits a copy and hands it to setText, where the label is
 * refreshed and the event fired. Losing the focus fires onEndEdit; on the return key, onSubmit
 * follows it.
 */
#include "engine/base/utf8.h"
#include "engine/input/input.h"
#include "engine/ui/controls.h"

namespace skerry::engine {
namespace {

constexpr char32_t kErase = U'\b';
constexpr char32_t kConfirm = U'\n';
constexpr char32_t kGiveUp = U'\x1b';
constexpr char32_t kBullet = U'\u2022';

}  // namespace

void InputField::setText(std::string text) {
    // A key that changes nothing ends here without an event. The character limit and digitsOnly
    // are applied in type, not to text set from outside.
    if (text == value) return;
    value = std::move(text);
    refresh();
    onValueChanged.fire({.text = value});
}

void InputField::focus() {
    if (isFocused()) return;
    // Must precede setTyping(true), because dropFocus turns typing off.
    dropFocus();
    focused = this;
    Input::setTyping(true);
    refresh();
}

void InputField::dropFocus() {
    Input::setTyping(false);
    // Emptied first, so that refresh sees the field as unfocused and hides the caret.
    if (const Ref<InputField> field = std::exchange(focused, nullptr)) {
        field->refresh();
        field->onEndEdit.fire({.text = field->value});
    }
}

void InputField::deliverTyping() {
    for (const char32_t character : decodeUtf8(Input::typedText())) {
        // Looked up for each character, as the return key or a listener may drop or move the focus
        // midway.
        if (focused) focused->type(character);
    }
}

void InputField::type(char32_t character) {
    if (character == kConfirm || character == kGiveUp) {
        dropFocus();
        if (character == kConfirm) onSubmit.fire({.text = value});
        return;
    }
    // Decoded, so that erasing and the limit work on characters rather than UTF-8 bytes.
    std::u32string characters = decodeUtf8(value);
    const bool accepted = digitsOnly ? character >= U'0' && character <= U'9' : character >= U' ';
    if (character == kErase && !characters.empty()) characters.pop_back();
    if (accepted && std::ssize(characters) < characterLimit) characters += character;
    setText(encodeUtf8(characters));
}

void InputField::refresh() {
    if (placeholder) placeholder->setActive(value.empty() && !isFocused());
    if (caret) caret->object()->setActive(isFocused());
    if (!label) return;

    std::u32string shown = decodeUtf8(value);
    if (password) shown.assign(shown.size(), kBullet);
    label->text = encodeUtf8(shown);
    if (!isFocused()) return;

    // While typing, the end of a long text is what matters.
    const float room = Placement::of(*label->object()).size.x;
    while (!shown.empty() && label->preferredWidth() > room) label->text = encodeUtf8(shown.erase(0, 1));
    if (caret) caret->position.x = label->preferredWidth() + 1;
}

Color InputField::tint() const {
    return interactable ? Color::white : Control::tint();
}

void InputField::onDisable() {
    Control::onDisable();
    // dropFocus is static and would otherwise take the focus from another field.
    if (isFocused()) dropFocus();
}

void InputField::onPointerClick(const PointerEvent&) {
    if (interactable) focus();
}

void InputField::describe(Fields<InputField>& fields) {
    fields.inherit<Control>()
        .add("text", &InputField::value)
        .add("label", &InputField::label)
        .add("placeholder", &InputField::placeholder)
        .add("caret", &InputField::caret)
        .add("characterLimit", &InputField::characterLimit)
        .add("digitsOnly", &InputField::digitsOnly)
        .add("password", &InputField::password)
        .add("onValueChanged", &InputField::onValueChanged)
        .add("onEndEdit", &InputField::onEndEdit)
        .add("onSubmit", &InputField::onSubmit);
}

}  // namespace skerry::engine
