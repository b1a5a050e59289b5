/*
 * Drives the kaleidoscope with taps and tilts, then checks the layers, the drum's angle and the
 * pixels on screen. The small fixed window keeps the screenshots the same size.
 */
#include "games/presstoys/kaleidoscope/change_rotate_image.hpp"
#include "games/presstoys/kaleidoscope/mirror.hpp"
#include "tests/support/app_test.hpp"

namespace games::kaleidoscope {
namespace {

class Kaleidoscope : public support::AppTest {
protected:
    Kaleidoscope() : AppTest({.size = {270, 480}}) { app->open(8); }

    static ChangeRotateImage& changer() { return game_root().get<ChangeRotateImage>(); }
};

TEST_F(Kaleidoscope, TapsGoRoundThePicturesOnAlternateLayersAndAreIgnoredInBetween) {
    const auto& pictures = changer().Images;
    // One tap more than there are pictures proves the wrap back to the start. In each round the
    // second tap falls in the fade and the third in the pause after it, so only the first may
    // count.
    for (std::size_t taps = 1; taps <= pictures.size() + 1; ++taps) {
        play("tap 0.5 0.5\nwait 0.2\ntap 0.5 0.5\nwait 1\ntap 0.5 0.5\nwait 1.5");
        const Ref<SpriteRenderer> layer = taps % 2 ? changer().back : changer().front;
        EXPECT_TRUE(layer->is_live());
        EXPECT_EQ(layer->sprite, pictures[taps % pictures.size()]);
    }
}

TEST_F(Kaleidoscope, TiltingReversesTheTurn) {
    const auto turn = [&] {
        const float before = app->get("Drum").local_euler().z;
        app->wait(0.5f);
        return angle_difference(before, app->get("Drum").local_euler().z);
    };
    EXPECT_GT(turn(), 1);
    play("tilt -0.6 0 -0.8\nwait 0.5");
    EXPECT_LT(turn(), -1);
}

TEST_F(Kaleidoscope, TheDrawnPictureIsMirroredAndTheMenuIsNot) {
    auto& mirror = main_camera().object().get<Mirror>();
    // With the pattern held upright, its mirror line is the screen's vertical middle, so a row can
    // be compared with its own reverse.
    mirror._roll = mirror.ChangeSpeedRotation = 0;
    const auto mirrored_share = [&] {
        app->wait(0.5f);
        const Bitmap shot = app->screenshot();
        int alike = 0;
        for (int x = 0; x < shot.width(); ++x)
            alike += std::abs(shot.at(x, 270).g - shot.at(shot.width() - 1 - x, 270).g) < 6;
        return static_cast<float>(alike) / static_cast<float>(shot.width());
    };
    EXPECT_GT(mirrored_share(), 0.98f);
    mirror._symmetry = false;
    EXPECT_LT(mirrored_share(), 0.8f);
    // The effect sits on the camera, so leaving the game must take it off again.
    play("back\nwait 0.2");
    EXPECT_FALSE(main_camera().image_effect);
}

}  // namespace
}  // namespace games::kaleidoscope
