/*
 * Builds small interfaces from content text, drives them with made-up touches and keys, and checks
 * rectangles, events and texts; the last tests check the UTF-8 helpers without a world. The
 * fixture's `show` spawns a canvas into `root`, the lookups search beneath it, and `tap` and
 * `stroke` go through `touch`, which steps the world after each event. A counter from `count` has
 * to be attached before the action that it measures. Expected rectangles are in pixels with y
 * rising from the bottom, while content is written in canvas units.
 */
#include "engine/ui/ui.h"

#include "engine/base/text.h"
#include "engine/base/utf8.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/render/overlay.h"
#include "support/test_world.h"

namespace skerry::engine {
namespace {

/// A canvas on a screen of 1600 x 1200, so two pixels to the unit.
class UiTest : public testing::Test {
protected:
    UiTest() { Screen::size = {1600, 1200}; }
    // The size is static and outlives the fixture, so the one from the options goes back for
    // whatever test runs next.
    ~UiTest() override { Screen::size = Application::options.size; }

    // The children go in as an argument, so their braces stay single; only the braces of this
    // literal are doubled. Nothing here destroys a canvas shown earlier.
    void show(std::string_view children) { root = world.spawn(format("{{Canvas: {{}}, children: [{}]}}", children)); }
    template <class T>
    Ref<T> part(std::string_view name) {
        return root->findDescendant(name)->get<T>();
    }
    Rect rectOf(std::string_view name) {
        // Laid out on the spot, as no world step need have passed since `show`.
        layOut(*root);
        return part<Widget>(name)->screenRect();
    }
    std::shared_ptr<int> count(Event& event) {
        // Shared, because the listener goes on using the number after this method has returned.
        const auto times = std::make_shared<int>(0);
        event.listen(root, [times] { ++*times; });
        return times;
    }
    void touch(int finger, TouchPhase phase, Vec2 point) {
        Input::send(TouchEvent{finger, phase, point});
        // One step to a phase, so that press, move and release are handled one after another and
        // not as one lump.
        world.step();
    }
    void stroke(Vec2 from, Vec2 to) {
        touch(1, TouchPhase::Began, from);
        touch(1, TouchPhase::Moved, to);
        touch(1, TouchPhase::Ended, to);
    }
    void tap(std::string_view control) {
        // `value` throws when no point is found, so a tap also proves that the control can be
        // reached.
        const Vec2 point = Ui::findControl(control).value();
        stroke(point, point);
    }

    // Declared ahead of `root`, so the reference is dropped before the world goes.
    TestWorld world;
    Ref<Object> root;
};

TEST_F(UiTest, RectShorthandsPlaceWidgets) {
    // The horizontal entry comes first. `top 20 50` gives y = 1200 - 40 - 100 = 1060. A vertical
    // fill names its top margin first: 20 and 40 leave y 80 and a height of 1200 - 40 - 80 = 1080.
    // A maximum cuts the size around the middle: 1560 wide becomes 800, starting at 400. A scaled
    // box shrinks towards the corner it is anchored to, so 200 x 100 becomes 100 x 50 and still
    // touches the top right.
    const std::pair<const char*, Rect> cases[]{
        {"rect: [left 10 100, top 20 50]", {20, 1060, 200, 100}},
        {"rect: [right 10 100, bottom 20 50]", {1380, 40, 200, 100}},
        {"rect: [center 10 100, middle -20 50]", {720, 510, 200, 100}},
        {"rect: [fill 10 30, fill 20 40]", {20, 80, 1520, 1080}},
        {"rect: [part 0.5 1 8 0, part 0 0.25 0 10]", {816, 920, 784, 280}},
        {"rect: fill 10, Widget: {maxWidth: 400}", {400, 20, 800, 1160}},
        {"rect: fill 10, Widget: {maxHeight: 300}", {20, 300, 1560, 600}},
        {"rect: [right 0 100, top 0 50], scale: 0.5", {1500, 1150, 100, 50}},
    };
    for (const auto& [keys, expected] : cases) {
        show(format("{{name: Box, {}}}", keys));
        EXPECT_EQ(rectOf("Box"), expected) << keys;
    }
    // `top` can't stand in the horizontal place, and is refused instead of being swapped.
    EXPECT_THROW(show("{rect: [top 0 10, left 0 10]}"), ContentError);
}

TEST_F(UiTest, LayoutsPlaceOnlyActiveChildren) {
    show(R"({rect: [left 0 300, bottom 0 50], ListLayout: {horizontal: true, gap: 10, padding: 5}, children: [
               {size: 40}, {size: 40, active: false}, {name: Rest, Widget: {grow: 1}}, {name: Small, size: 40, scale: 0.5}]},
            {name: Grid, rect: [left 0 210, top 0 0], GridLayout: {cell: [60, 30], gap: 10, fit: true}, children: [
               {}, {}, {active: false}, {}, {name: Fourth}]})");
    // The list is 600 pixels wide. Padding 20, two gaps of 20, the first child's 80 and the scaled
    // child's 40 leave 420 to the one that grows. It starts at 10 + 80 + 20 = 110, so the inactive
    // child takes neither room nor a gap.
    EXPECT_EQ(rectOf("Rest"), (Rect{110, 10, 420, 80}));
    EXPECT_EQ(rectOf("Small").x, 550);
    // Three cells of 120 and two gaps of 20 fit in 420 pixels, so four active children make two
    // rows: 60 + 20 + 60 = 140. Counting the inactive one would push Fourth into the second
    // column.
    EXPECT_EQ(rectOf("Grid").height, 140);
    EXPECT_NEAR(rectOf("Fourth").x, 0, 0.01f);
    EXPECT_NEAR(rectOf("Fourth").y, 1060, 0.01f);
}

TEST_F(UiTest, EachFingerKeepsWhatItPressedAndClicksOnlyThere) {
    show(
        "{name: A, rect: [left 0 100, bottom 0 100], Button: {}}, {name: B, rect: [left 100 100, bottom 0 100], "
        "Button: {}}");
    const auto clicksOnA = count(part<Button>("A")->onClick);
    const auto clicksOnB = count(part<Button>("B")->onClick);

    touch(1, TouchPhase::Began, {50, 50});
    touch(2, TouchPhase::Began, {250, 50});
    // Finger 1 now lies over B but still holds A. Its release there clicks neither button, and
    // doesn't end the press of finger 2.
    touch(1, TouchPhase::Moved, {260, 60});
    EXPECT_TRUE(part<Button>("A")->isPressed());
    touch(1, TouchPhase::Ended, {260, 60});
    EXPECT_TRUE(part<Button>("B")->isPressed());
    touch(2, TouchPhase::Ended, {250, 50});
    EXPECT_EQ(*clicksOnA, 0);
    EXPECT_EQ(*clicksOnB, 1);

    part<Button>("B")->interactable = false;
    stroke({250, 50}, {250, 50});
    EXPECT_EQ(*clicksOnB, 1);
}

TEST_F(UiTest, OnlyWhatCatchesTouchesCoversAControl) {
    // The second object is a later sibling and so lies over the Go button, unless its canvas has a
    // lower order. A disabled button still covers. In the last case the inner button reaches far
    // past the screen, but its parent clips it to a corner of 10 x 10 pixels.
    const std::pair<const char*, bool> covers[]{
        {"Image: {}", false},
        {"Image: {catchesTouches: true}", true},
        {"Button: {interactable: false}", true},
        {"Button: {}, OpacityGroup: {catchesTouches: false}", false},
        {"Button: {}, Canvas: {order: -1}", false},
        {"rect: [left 0 5, top 0 5], Widget: {clips: true}, children: [{rect: fill -900, Button: {}}]", false},
    };
    for (const auto& [keys, covered] : covers) {
        show(format("{{use: Button, with: {{text: Go}}}}, {{{}}}", keys));
        EXPECT_EQ(!Ui::findControl("GO"), covered) << keys;
        // `findControl` isn't tied to a root, so a button left over from this case could answer
        // for the next one.
        root->destroyNow();
    }
}

TEST_F(UiTest, DraggingARowScrollsItsListInsteadOfClicking) {
    show(
        "{use: ScrollList, rect: [left 0 200, bottom 0 100], with: {gap: 0, rows: [{use: ListRow, name: First}, "
        "{use: ListRow}, {use: ListRow}, {use: ListRow, name: Last}]}}");
    const auto firstClicks = count(part<Button>("First")->onClick);
    const auto lastClicks = count(part<Button>("Last")->onClick);
    const auto view = part<ScrollView>("ScrollList");

    stroke({100, 110}, {100, 190});
    EXPECT_EQ(*firstClicks, 0);
    EXPECT_GT(view->position(), 0.3f);
    world.run(2);
    EXPECT_EQ(view->position(), 1) << "the fling runs on to the end, and stops there";

    // Back at the start, the end of the list is out of view again, yet the tap has to reach the
    // last row.
    view->setPosition(0);
    tap("Last");
    EXPECT_EQ(*lastClicks, 1);
}

TEST_F(UiTest, ValuesReportOnlyRealChanges) {
    show(
        "{use: Slider, rect: [left 0 228, top 0 48], with: {min: 1, max: 11, whole: true}, Slider: {value: 1}}, "
        "{use: Dropdown, with: {options: [One, Two, Three]}}");
    const auto slider = part<Slider>("Slider");
    const auto dropdown = part<Dropdown>("Dropdown");
    const auto slides = count(slider->onValueChanged);
    const auto choices = count(dropdown->onValueChanged);

    // Rounds to 1, the value it already has, so this isn't counted.
    slider->setValue(1.2f);
    // The slider is 456 pixels wide. The press in its middle gives 1 + 10 / 2 = 6, and the drag
    // far past its end stops at 11: two changes. The finger may leave the slider on the way.
    stroke({228, 1150}, {9000, 0});
    EXPECT_EQ(slider->value(), 11);
    EXPECT_EQ(*slides, 2);

    dropdown->setValue(0);
    tap("Dropdown");
    tap("Three");
    EXPECT_EQ(dropdown->value(), 2);
    // The other options are gone from the screen, so choosing one has closed the list.
    EXPECT_EQ(Ui::visibleTexts(), std::vector<std::string>{"Three"});
    // Choice 2 no longer exists and falls back to 0. That isn't reported, so the count stays at 1.
    dropdown->setOptions({"Only"});
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(*choices, 1);
}

TEST_F(UiTest, ValuesSetFromCodeReportAtOnceOnlyWhenTheyChange) {
    show("{use: Slider, with: {min: 0, max: 10}}, {use: Toggle}, {use: Dropdown, with: {options: [One, Two]}}");
    const auto slider = part<Slider>("Slider");
    const auto toggle = part<Toggle>("Toggle");
    const auto dropdown = part<Dropdown>("Dropdown");
    const auto slides = count(slider->onValueChanged);
    const auto flips = count(toggle->onValueChanged);
    const auto choices = count(dropdown->onValueChanged);
    const std::function<void()> changes[]{[&] { slider->setValue(4); }, [&] { toggle->setOn(!toggle->isOn()); },
                                          [&] { dropdown->setValue(1); }};
    // No world step follows before the counts are read: each event has to fire inside the call.
    for (const auto& change : changes) change();
    EXPECT_EQ(std::tuple(*slides, *flips, *choices), std::tuple(1, 1, 1));
    slider->setValue(4);
    toggle->setOn(toggle->isOn());
    dropdown->setValue(1);
    // Cut to the maximum of 10, which still differs from 4 and so counts as one change.
    slider->setValue(40);
    EXPECT_EQ(std::tuple(*slides, *flips, *choices), std::tuple(2, 1, 1));
    EXPECT_EQ(slider->value(), 10);
}

TEST_F(UiTest, AFocusedFieldTakesTheKeyboardUntilItIsLeft) {
    show("{use: InputField, InputField: {characterLimit: 3}}");
    const auto field = part<InputField>("InputField");
    tap("InputField");
    Input::send(KeyEvent{Key::W, true});
    // The backspace takes away ó, then é and x fill the limit of 3, and y and z are dropped. The
    // limit counts characters: "wéx" is 4 bytes long.
    Input::send(TextEvent{"wó\béxyz"});
    world.step();
    EXPECT_EQ(field->text(), "wéx");
    EXPECT_FALSE(Input::isHeld(Key::W));

    Input::send(KeyEvent{Key::Escape, true});
    Input::send(TextEvent{"\x1b"});
    world.step();
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(Input::isHeld(Key::Escape)) << "the key that leaves the field must not also pause the game";

    field->focus();
    // Typing is state outside the field, so a field destroyed while focused must give it up.
    root->destroyNow();
    EXPECT_FALSE(Input::isTyping());
}

TEST_F(UiTest, TextWrapsAtSpacesAndInsideWordsThatAreTooLong) {
    const auto lines = [](std::string_view text, float width) {
        // With size 10 and line spacing 1 a line is 10 high, so the height divided by 10 is the
        // number of lines.
        const TextLayout layout = Font::regular()->layOut(text, {.size = 10, .lineSpacing = 1, .wrapWidth = width});
        EXPECT_LE(layout.extent.x, width) << text;
        return roundToInt(layout.extent.y / 10);
    };
    EXPECT_EQ(lines("mmm mmm", 100), 1);
    EXPECT_EQ(lines("mmm mmm", 45), 2);
    EXPECT_EQ(lines("mmmmmmm", 30), 3);
    EXPECT_EQ(lines("a\n\nb", 100), 3);
}

TEST_F(UiTest, AWholeTextWithASignIsDrawnAsTheSign) {
    show("{name: Count, Text: {size: 26, signs: {oo: \"∞\"}}}");
    const Ref<Text> count = part<Text>("Count");
    const auto widthOf = [](std::string_view text) {
        return Font::regular()->layOut(text, {.size = 26, .lineSpacing = 1.25f}).extent.x;
    };
    // The width tells what is drawn, as long as `widthOf` uses the text's own size and spacing. A
    // text that merely contains "oo" stays as it is.
    for (const auto& [text, drawn] : {std::pair{"oo", "∞"}, {"7/30", "7/30"}, {"wood", "wood"}, {"ooo", "ooo"}}) {
        count->text = text;
        EXPECT_FLOAT_EQ(count->preferredWidth(), widthOf(drawn)) << text;
    }
    // If both were equally wide, the loop above would prove nothing.
    EXPECT_NE(widthOf("∞"), widthOf("oo"));
    count->text = "oo";
    // The text is reported as it was set, not as the sign drawn for it.
    EXPECT_EQ(Ui::visibleTexts(), std::vector<std::string>{"oo"});
}

TEST_F(UiTest, AWindowOfPanelsIconsAndTextIsOneBatch) {
    show("{use: Window, with: {title: Shop, body: [{use: GoldButton, with: {text: Buy}}, {use: Toggle}]}}");
    DrawList list;
    Ui::paint(list);
    EXPECT_EQ(list.batches().size(), 1u);
}

TEST_F(UiTest, AGraphicFadesFromWhereItStandsAndAGroupHidesWhatIsInIt) {
    show("{name: Group, OpacityGroup: {}, children: [{name: Label, Text: {text: Hello}}]}");
    const auto text = part<Text>("Label");
    const auto shown = [] { return Ui::visibleTexts() == std::vector<std::string>{"Hello"}; };
    // The cases build on each other. The first stops halfway at 0.5; the second covers a quarter
    // of the way from there to 1, which is 0.5 + 0.25 * 0.5 = 0.625. A time of 0 takes effect at
    // once, and waiting beyond the end stays at the target.
    for (const auto& [opacity, seconds, wait, expected] :
         {std::tuple{0.f, 1.f, 0.5f, 0.5f}, {1.f, 1.f, 0.25f, 0.625f}, {0.f, 0.f, 0.f, 0.f}, {1.f, 0.5f, 1.f, 1.f}}) {
        text->fadeTo(opacity, seconds);
        world.run(wait);
        EXPECT_NEAR(text->fadeOpacity(), expected, 0.03f) << opacity << " in " << seconds;
        EXPECT_EQ(shown(), expected > 0) << opacity << " in " << seconds;
    }
    // The label's own opacity is 1 by now, so only the group can hide it.
    part<OpacityGroup>("Group")->opacity = 0;
    EXPECT_FALSE(shown());
}

TEST(Utf8, SurvivesARoundTripAndMalformedBytes) {
    EXPECT_EQ(encodeUtf8(decodeUtf8("aé€😀")), "aé€😀");
    // One unit each for the first three characters, and a surrogate pair for the last.
    EXPECT_EQ(utf16Length("aé€😀"), 5);
    // A stray continuation byte gives one replacement character, and so does a sequence cut short,
    // however many of its bytes are there.
    EXPECT_EQ(decodeUtf8("\x80z\xE2\x82"), U"\uFFFDz\uFFFD");
}

TEST(Utf8, CasesAndClassesFollowTheUnicodeTables) {
    // The malformed byte has to pass through unchanged. Its literals are split because "\xFFb"
    // would be read as a single escape.
    for (const auto& [text, upper, lower] : {std::tuple{"Żó_7", "ŻÓ_7", "żó_7"},
                                             {"привет", "ПРИВЕТ", "привет"},
                                             {"ΣΟΦΊΑ", "ΣΟΦΊΑ", "σοφία"},
                                             {"a\xFF"
                                              "b",
                                              "A\xFF"
                                              "B",
                                              "a\xFF"
                                              "b"}}) {
        EXPECT_EQ(toUpper(text), upper) << text;
        EXPECT_EQ(toLower(text), lower) << text;
    }
    EXPECT_TRUE(equalsIgnoringCase("ŻÓŁW", "żółw"));
    // Ⅻ tells the two number classes apart: it is a letter number, which `isNumber` accepts and
    // `isDecimalOrOtherNumber` doesn't.
    struct Case {
        char32_t character;
        bool letter, decimalOrOther, number;
    };
    for (const auto& [character, letter, decimalOrOther, number] :
         {Case{U'ż', true, false, false}, Case{U'字', true, false, false}, Case{U'7', false, true, true},
          Case{U'½', false, true, true}, Case{U'٣', false, true, true}, Case{U'Ⅻ', false, false, true},
          Case{U'_', false, false, false}, Case{U' ', false, false, false}, Case{U'\uFFFD', false, false, false}}) {
        EXPECT_EQ(isLetter(character), letter) << static_cast<int>(character);
        EXPECT_EQ(isDecimalOrOtherNumber(character), decimalOrOther) << static_cast<int>(character);
        EXPECT_EQ(isNumber(character), number) << static_cast<int>(character);
    }
    EXPECT_TRUE(isUpperLetter(U'Ż'));
    EXPECT_TRUE(isLowerLetter(U'ó'));
}

}  // namespace
}  // namespace skerry::engine
