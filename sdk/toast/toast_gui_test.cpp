/*
 * Checks toasts through the draw list and the public fields of ToastGUI, and the markup through
 * RichText::lay_out. The layout numbers rest on a test screen of 1080 by 1920, hence the centre at
 * 540, 960.
 */
#include "sdk/toast/toast_gui.hpp"

#include "engine/render/draw_list.hpp"
#include "sdk/sdk_test.hpp"

namespace Orvel {
namespace {

using Toast = SdkTest;

bool is_drawn() {
    return !engine::collect_draw_list().overlay.empty();
}

TEST_F(Toast, ANewOneReplacesTheOldAndStaysItsFullRealTime) {
    // With the game clock stopped, the toast can only run out on real time.
    engine::game_time().scale = 0;
    EXPECT_EQ(SdkToast::Toast("First"), 1);
    run_seconds(0.5f);
    EXPECT_EQ(SdkToast::Toast("Second"), 2);
    // Now 1.9 s after the first toast but 1.4 s into the second, whose 1.5 s began anew; 0.2 s
    // more ends it.
    run_seconds(1.4f);
    EXPECT_TRUE(is_drawn());
    run_seconds(0.2f);
    EXPECT_FALSE(is_drawn());
}

TEST_F(Toast, TakesTheLargestSizeThatFits) {
    ToastGUI& toast = ToastGUI::Instance();
    toast.ShowToast("Saved");
    EXPECT_EQ(toast.LabelStyle.size, 118);
    EXPECT_EQ(toast.RectBg.centre(), engine::Vec2(540, 960));
    EXPECT_EQ(toast.RectBg.size(), engine::Vec2(864, toast.RectLabel.size().y + 44));

    toast.ShowToast("Your drawing has been saved");
    EXPECT_EQ(toast.LabelStyle.size, 48);
    toast.ShowToast(std::string(100, 'W'));
    // Even the smallest size is too wide here, so the label overflows the background.
    EXPECT_EQ(toast.LabelStyle.size, 24);
    EXPECT_GT(toast.RectLabel.size().x, toast.RectBg.size().x);
}

TEST_F(Toast, MarkupStylesTheTextAndOtherBracketsStay) {
    const RichText text = RichText::lay_out(
        "a<b>b<color=#FF0000>c</color></b>\n<size=20>d</size>1 < 2 <x></b>", {.bold = false});
    Texts pieces;
    for (const RichText::Run& run : text.runs) pieces.push_back(run.text);
    // Five pieces, because the empty runs left where tags meet are dropped; the final closing tag
    // has no open partner and stays text.
    ASSERT_THAT(pieces, ElementsAre("a", "b", "c", "d", "1 < 2 <x></b>"));
    EXPECT_TRUE(text.runs[2].style.bold);
    EXPECT_EQ(text.runs[2].style.colour, engine::rgb(0xFF0000));
    EXPECT_EQ(text.runs[3].style.size, 20);
    EXPECT_EQ(text.runs[4].style, text.runs[0].style);
    EXPECT_EQ(text.runs[1].area.min.x, text.runs[0].area.max.x);
    EXPECT_EQ(text.runs[3].area.min.y, text.runs[0].area.max.y);
}

}  // namespace
}  // namespace Orvel
