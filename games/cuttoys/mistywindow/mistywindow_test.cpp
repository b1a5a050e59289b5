/*
 * Checks the wiping of the mist layer inside the running app: the shape of a stroke, its clipping
 * at the edge, and the cycle from wiped to misted over. The tests mostly skip pointer input and
 * call MistDraw's public methods directly, setting its state by hand where on_frame would.
 */
#include "games/cuttoys/mistywindow/mist_draw.hpp"
#include "tests/support/app_test.hpp"

namespace games::mistywindow {
namespace {

class MistyWindow : public support::AppTest {
protected:
    MistyWindow() {
        app->open(23);
        app->wait(0.2f);
    }
    static MistDraw& mist() { return game_root().find("Mist")->get<MistDraw>(); }
    /// The world point at the centre of a pixel of the layer.
    static Vec2 world_of(IVec2 pixel) {
        const Bounds bounds = mist().spriteRend->bounds();
        const Vec2 per_pixel = Vec2(bounds.size()) / Vec2(mist().m_Texture->size());
        // Aiming at the pixel's centre survives the truncation in UpdateTexture: pixel 60 maps to
        // 60.5 and comes back as 60, with room for rounding.
        return Vec2(bounds.min) + (Vec2(pixel) + 0.5f) * per_pixel;
    }
    static bool is_wiped(int x, int y) { return mist().m_Texture->bitmap().at(x, y).a == 0; }
};

TEST_F(MistyWindow, AWipeClearsTheCapsuleOfTheStrokeUpToItsRadius) {
    const int r = mist().erSize;
    mist().UpdateTexture(world_of({60, 60}));
    EXPECT_TRUE(is_wiped(60 + r, 60)) << "exactly a radius away";
    EXPECT_TRUE(is_wiped(60, 60 - r));
    EXPECT_FALSE(is_wiped(60 + r + 1, 60));
    EXPECT_FALSE(is_wiped(60 + r, 60 + 1));

    // Without this the second call would begin a new stroke and wipe only a disc round 120.
    mist().Drawing = true;
    mist().UpdateTexture(world_of({120, 60}));
    for (int x = 60; x <= 120; x += 5) EXPECT_TRUE(is_wiped(x, 60 + r)) << x;
    EXPECT_TRUE(is_wiped(120 + r, 60));
    EXPECT_FALSE(is_wiped(90, 60 + r + 1));
}

TEST_F(MistyWindow, WipingAtTheEdgeOnlyTouchesThePane) {
    const int left = mist().pixels_left();
    mist().UpdateTexture(world_of({0, 0}));
    const int r = mist().erSize;
    EXPECT_TRUE(is_wiped(0, 0));
    // The corner clips the wipe's box to start at 0, yet the radius still reaches its full length
    // inward.
    EXPECT_TRUE(is_wiped(r, 0));
    EXPECT_LT(mist().pixels_left(), left);
}

TEST_F(MistyWindow, ThePaneCountsAsWipedAtFiveThousandPixelsAndMistsOverLater) {
    int celebrations = 0;
    mist().celebrated.subscribe([&celebrations] { ++celebrations; });
    Bitmap& pixels = mist().m_Texture->edit();
    int kept = 0;
    for (Pixel& pixel : pixels.pixels()) {
        // Leaves exactly 5001 visible pixels, one above the limit.
        if (kept < MistDraw::pixels_left_when_wiped + 1 && pixel.a != 0) {
            ++kept;
        } else {
            pixel.a = 0;
        }
    }
    mist().CheckAllPixelsClear(*mist().m_Texture);
    EXPECT_FALSE(app->is_shown("Confetti")) << "5001 pixels are still mist";

    for (int i = 0; i < std::ssize(pixels.pixels()); ++i) {
        if (pixels.pixels()[static_cast<std::size_t>(i)].a != 0) {
            // Clearing a single pixel brings the count to 5000, which no longer exceeds the limit.
            pixels.pixels()[static_cast<std::size_t>(i)].a = 0;
            break;
        }
    }
    mist().CheckAllPixelsClear(*mist().m_Texture);
    app->run_frame();
    EXPECT_TRUE(app->is_shown("Confetti"));
    EXPECT_FALSE(app->is_shown("Restart"));
    mist().CheckAllPixelsClear(*mist().m_Texture);  // no second restart
    EXPECT_EQ(celebrations, 1);

    app->wait(MistDraw::restart_delay + 0.2f);
    EXPECT_FALSE(app->is_shown("Confetti"));
    EXPECT_TRUE(app->is_shown("Restart"));
    // Every pixel is visible again, which shows that the new copy came from the untouched layer.
    // The earlier pixels reference belongs to the replaced texture, so it is not used after the
    // wait.
    EXPECT_EQ(mist().pixels_left(), mist().m_Texture->size().x * mist().m_Texture->size().y);
}

}  // namespace
}  // namespace games::mistywindow
