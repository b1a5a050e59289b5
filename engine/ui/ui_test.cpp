/*
 * Drives the UI through whole frames with fed touches, text and keys, and checks what layout,
 * searches and controls make of them. Each test builds its own objects on the fixture's canvas, in
 * screen coordinates with the origin at the bottom left. A swipe feeds press, movement and lift in
 * separate frames, so a gesture passes through each stage.
 */
#include "engine/engine.hpp"
#include "tests/support/engine_test.hpp"

namespace engine {
namespace {

struct UiTest : support::EngineTest {
    void swipe(Vec2 from, Vec2 to, TouchPhase ending = TouchPhase::Ended) {
        input().feed_touch(0, TouchPhase::Began, from);
        run_frames(1);
        input().feed_touch(0, TouchPhase::Moved, to);
        run_frames(1);
        input().feed_touch(0, ending, to);
        run_frames(2);
    }
    void tap(Vec2 point) { swipe(point, point); }

    Object& canvas = add_canvas(world().root(), "canvas");
    const Vec2 middle = screen().size() / 2.0f;
    int clicks = 0;
};

TEST_F(UiTest, RectanglesFollowTheScreensShape) {
    Object& bar =
        add_rect(canvas, "bar", {.anchor = anchor::along_top, .size = {-80, 100}, .pivot = {0.5f, 1}});
    const auto& knob =
        add_rect(bar, "knob", {.anchor = anchor::right, .at = {-50, 0}, .size = {20, 20}}).get<UiRect>();
    // The bar is 1080 - 80 = 1000 wide and ends at x 1040, with its middle at y 1870; the knob
    // sits 50 in from that end.
    EXPECT_EQ(knob.screen_area().centre(), Vec2(990, 1870));
    screen().resize({1000, 500});
    run_frames(1);
    // The same x means a canvas still 1080 wide; the y, 50 below the top, means it is now 1440
    // high.
    EXPECT_EQ(knob.screen_area().centre(), Vec2(990, 1390));
}

TEST_F(UiTest, AButtonClicksOnlyWhenTheFingerLiftsOnItUncovered) {
    auto& button = add_rect(canvas, "button", {.size = {200, 200}}).add<Button>([&] { ++clicks; });
    tap(middle);
    swipe(middle, {});
    swipe(middle, middle, TouchPhase::Cancelled);
    button.interactable = false;
    tap(middle);
    button.interactable = true;
    // A higher order puts this canvas in front, and its cover stops the last tap; so of five
    // attempts only the first clicks.
    add_rect(add_canvas(world().root(), "above", {.order = 1}), "cover", Layout::fill())
        .get<UiRect>()
        .blocks_touches = true;
    tap(middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, AnyPictureOrTextOfTheInterfaceIsAnElementButSceneryAndHintsAreNot) {
    const Vec2 pill{100, 100}, label{300, 100}, button{500, 100}, backdrop{700, 100}, hint{900, 100};
    const auto square_at = [&](Object& parent, std::string name, Vec2 at) -> Object& {
        // With this anchor and a middle pivot, `at` is the square's centre on the screen, and 200
        // between centres keeps squares of 100 apart.
        return add_rect(parent, std::move(name),
                        {.anchor = anchor::bottom_left, .at = at, .size = {100, 100}});
    };
    square_at(canvas, "Pill", pill).add<Image>();
    square_at(canvas, "Label", label).add<Text>("7");
    square_at(canvas, "Button", button).add<Button>([] {});
    square_at(add_canvas(world().root(), "Scenery", {.overlaid = false}), "Hills", backdrop).add<Image>();
    Object& passing = add_rect(canvas, "Hint", Layout::fill());
    // Set on the parent only: the search skips the hand along with it.
    passing.get<UiRect>().lets_touches_through = true;
    square_at(passing, "Hand", hint).add<Image>();

    EXPECT_EQ(ui().element_at(pill)->name, "Pill");
    EXPECT_EQ(ui().element_at(label)->name, "Label");
    EXPECT_EQ(ui().element_at(button)->name, "Button");
    EXPECT_EQ(ui().object_at(button)->name, "Button");
    for (const Vec2 free : {backdrop, hint, middle}) EXPECT_EQ(ui().element_at(free), nullptr);
    EXPECT_EQ(ui().object_at(pill), nullptr) << "a picture still takes no touches from what lies beneath";

    canvas.find("Pill")->get<Image>().set_enabled(false);
    EXPECT_EQ(ui().element_at(pill), nullptr);
    input().feed_touch(0, TouchPhase::Began, label);
    run_frames(1);
    EXPECT_TRUE(ui().is_pointer_over_element());
    // The label is an element, yet it blocks no touches, so what lies beneath may still use the
    // finger.
    EXPECT_FALSE(ui().is_pointer_over_ui());
}

TEST_F(UiTest, ADragScrollsInPlaceOfClickingAndComesToRestWithinTheEnds) {
    Object& view = add_rect(canvas, "view", {.size = {600, 200}});
    Object& content =
        add_rect(view, "content", {.anchor = anchor::left, .size = {1000, 200}, .pivot = {0, 0.5f}});
    view.add<ScrollView>(content.get<UiRect>(), ScrollView::Direction::Horizontal);
    add_rect(content, "item", Layout::fill()).add<Button>([&] { ++clicks; });
    // The finger travels 500, but content of 1000 in a view of 600 comes to rest no further than
    // 600 - 1000 = -400. The button loses its press once the view takes the drag.
    swipe(middle + Vec2{250, 0}, middle - Vec2{250, 0});
    run_seconds(2);
    EXPECT_EQ(content.local_position().x, -400);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiTest, ASliderClampsAndFiresForCodeAndForFingers) {
    std::vector<float> heard;
    auto& slider = add_rect(canvas, "slider", {.size = {400, 100}}).add<Slider>({.max = 10});
    slider.changed.subscribe([&](float value) { heard.push_back(value); });
    slider.set_value(99);
    // The call before was already clamped to 10, so nothing is heard.
    slider.set_value(10);
    // A quarter along the track, 100 of 400, gives 2.5 of 10; the press alone sets it.
    tap(middle - Vec2{100, 0});
    EXPECT_THAT(heard, testing::ElementsAre(10, 2.5f));
}

TEST_F(UiTest, TheWholeOfASlidersHandleTakesHoldOfItEvenPastTheEndsOfTheTrack) {
    Object& track = add_rect(canvas, "track", {.size = {400, 20}});
    Object& handle = add_rect(track, "handle", {.size = {80, 80}});
    handle.add<Image>();
    auto& slider = track.add<Slider>({.handle = handle.get<UiRect>()});
    // The handle is centred on the value, so at 0 it reaches 40 past this end, and 40 above the
    // middle of a track only 20 high.
    const Vec2 left_end = middle - Vec2{200, 0};
    // Beyond the end and above the track, where only the handle is.
    for (const Vec2 grip : {left_end - Vec2{30, 0}, left_end + Vec2{10, 30}, left_end - Vec2{25, -25}}) {
        slider.set_value(0);
        // The finger ends at least 170 along a track of 400, which is 0.425.
        swipe(grip, grip + Vec2{200, 0});
        EXPECT_GT(slider.value(), 0.3f) << grip.x << " " << grip.y;
    }
    slider.set_value(1);
    const Vec2 right_end = middle + Vec2{200, 0};
    swipe(right_end + Vec2{30, -30}, middle);
    EXPECT_NEAR(slider.value(), 0.5f, 0.01f);
    swipe(right_end + Vec2{50, 0}, middle);
    EXPECT_NEAR(slider.value(), 0.5f, 0.01f) << "past the handle is not the slider's";
}

TEST_F(UiTest, AnInputFieldTakesTheKeyboardWhileSelected) {
    Object& box = add_rect(canvas, "field", {.size = {400, 100}});
    const auto& field = box.add<InputField>(box.add<Text>(""), box.add_child("prompt"));
    // Nothing is selected yet, so no field takes this.
    input().feed_text("lost");
    run_frames(1);
    tap(middle);
    input().feed_text("Zoë");
    run_frames(1);
    input().feed_key(Key::Backspace);
    run_frames(1);
    // One backspace takes away the whole last letter, though in UTF-8 it is more than one byte.
    EXPECT_EQ(field.text(), "Zo");
}

}  // namespace
}  // namespace engine
