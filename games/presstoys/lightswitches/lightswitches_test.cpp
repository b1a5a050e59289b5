/*
 * Plays the real games through taps and drags and checks that the switches work their lights, that
 * a drag flips nothing on its way, and that the hand goes away only for the white switch.
 */
#include "games/common/game.hpp"
#include "tests/support/app_test.hpp"

namespace games::lightswitches {
namespace {

class LightSwitches : public support::AppTest {
protected:
    LightSwitches() : AppTest({.size = {135, 240}}) {}

    float brightness() {
        // The wait outlasts the dimmers' longest fade of 0.3 seconds. The sum has no unit and
        // means something only against another picture of the same size.
        app->wait(0.6f);
        const Bitmap picture = app->screenshot();
        float sum = 0;
        for (const Pixel pixel : picture.pixels()) sum += static_cast<float>(pixel.r + pixel.g + pixel.b);
        return sum;
    }
};

TEST_F(LightSwitches, EachSwitchVisiblyLightsThePlaceAndPutsItOutAgain) {
    for (const int game : {10, 65}) {
        app->open(game);
        // The first tap on the white switch hides the hand for good, which would spoil the
        // comparison with the dark picture.
        app->get("Hint").set_active(false);
        const float dark = brightness();
        for (const auto& [name, gain] : {std::pair{"WhiteSwitch", 1.2f}, {"BlackSwitch", 1.05f}}) {
            SCOPED_TRACE(fmt::format("{} of game {}", name, game));
            app->tap(name);
            EXPECT_GT(brightness() / dark, gain);
            app->tap(name);
            EXPECT_NEAR(brightness() / dark, 1, 0.01f);
        }
    }
}

// The drag crosses the black switch and comes back to the white one. If moves counted, the black
// light would be on at the end.
TEST_F(LightSwitches, OnlyTheStartOfATouchFlipsASwitch) {
    play(R"(
        open 10
        drag WhiteSwitch BlackSwitch WhiteSwitch 1
        expect shown WhiteLight
        expect hidden AnimatedLight
    )");
}

TEST_F(LightSwitches, TheHandWaitsForTheWhiteSwitchAlone) {
    play(R"(
        open 10
        wait 0.5
        tap BlackSwitch
        wait 0.5
        expect shown Hand
        tap WhiteSwitch
        wait 0.5
        expect hidden Hand
    )");
}

}  // namespace
}  // namespace games::lightswitches
