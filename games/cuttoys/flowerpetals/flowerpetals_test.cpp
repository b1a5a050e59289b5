/*
 * Checks the petal game from a single tap to a plucked flower, a change of colour and the locked
 * colours. Tests reach the game through its static instance and either tap petals or set them down
 * in the catcher, which skips the fall. Each test calls open() itself, so one can restart and
 * change a hub flag before opening again.
 */
#include "games/cuttoys/flowerpetals/petals_detection.hpp"
#include "tests/support/app_test.hpp"

namespace games::flowerpetals {
namespace {

constexpr int flower_petals_game = 39;

class FlowerPetals : public support::AppTest {
protected:
    void open() {
        app->open(flower_petals_game);
        app->wait(1);
    }
    static petalsdetection& game() { return *petalsdetection::instance; }
    // Reads the current flower on every call, so after a replacement it gives the new petals.
    static std::vector<Object*> petals() { return game().obj->child(0).children(); }
    /// Puts petals straight into the catcher.
    void drop_into_basket(int how_many) {
        const Vec3 basket = app->get("Catcher").position();
        // The list is taken before any petal moves; at() throws if fewer than how_many are left.
        const std::vector<Object*> on_the_flower = petals();
        for (int i = 0; i < how_many; ++i)
            on_the_flower.at(static_cast<std::size_t>(i))->set_position(basket);
        app->wait(0.1f);
    }
};

TEST_F(FlowerPetals, ATappedPetalTumblesDownIntoTheBasket) {
    open();
    const Ref<Object> petal = app->get("Petal6");
    const Quat before = petal->rotation();
    app->tap(*petal);
    app->wait(0.5f);
    EXPECT_FALSE(petal->get<Body>().is_kinematic);
    EXPECT_EQ(petal->get<SpriteRenderer>().order, 6);
    // A rotation and its negated quaternion are the same, hence the absolute value; below 0.999
    // means a turn of more than about 5 degrees.
    EXPECT_LT(std::abs(glm::dot(before, petal->rotation())), 0.999f);
    ASSERT_TRUE(app->wait_until([&] { return !petal; }, 4));
    EXPECT_EQ(game().count, 1);
}

TEST_F(FlowerPetals, ExactlyTheTwelfthCaughtPetalPlucksTheFlowerAndTapsWaitTwoSeconds) {
    open();
    const Ref<Object> flower = game().obj;
    // Eleven first, to show that the flower survives until the twelfth.
    drop_into_basket(11);
    EXPECT_EQ(game().count, 11);
    EXPECT_TRUE(flower);
    drop_into_basket(1);
    EXPECT_FALSE(flower);
    EXPECT_EQ(app->text("Flowers"), "1");
    EXPECT_EQ(game().count, 0);
    EXPECT_TRUE(game().finished);
    EXPECT_FALSE(game().allpetalsobj->is_active());

    app->wait(1.2f);  // the new flower is there, but does not take taps yet
    ASSERT_TRUE(game().obj);
    app->tap(*petals().front());
    EXPECT_TRUE(petals().front()->get<Body>().is_kinematic);
    // Brings the time since the catch to about 2.3 s, past the two-second wait; the refused tap
    // came at about 1.3 s.
    app->wait(1);
    EXPECT_FALSE(game().finished);
    EXPECT_TRUE(game().allpetalsobj->is_active());
    app->tap(*petals().front());
    EXPECT_FALSE(petals().front()->get<Body>().is_kinematic);
}

TEST_F(FlowerPetals, AColourReplacesTheFlowerWithEveryPetalAndStartsTheCountAgain) {
    open();
    const Ref<Object> flower = game().obj;
    // With one petal loose and two caught, the old flower is incomplete, so twelve attached petals
    // can only belong to a new one.
    app->tap("Petal6");
    drop_into_basket(2);
    ASSERT_EQ(game().count, 2);
    play("tap Colour3\nwait 0.2");
    EXPECT_FALSE(flower);
    EXPECT_EQ(game().count, 0);
    EXPECT_EQ(game().selectednumber, 3);
    ASSERT_EQ(petals().size(), 12u);
    for (Object* petal : petals()) {
        EXPECT_EQ(petal->get<SpriteRenderer>().colour, game().allcolors[3]);
        EXPECT_TRUE(petal->get<Body>().is_kinematic);
    }
}

TEST_F(FlowerPetals, TheLastSixColoursWaitForAVideoWhileRewardsAreActive) {
    open();
    EXPECT_FALSE(app->is_shown("ColourLock3"));
    for (int colour = 4; colour < 10; ++colour)
        EXPECT_TRUE(app->is_shown(fmt::format("ColourLock{}", colour)));
    play("tap ColourLock7\nwait 0.5");
    EXPECT_EQ(settings().get_int("flowercolor7"), 1);
    EXPECT_FALSE(app->is_shown("ColourLock7"));
    EXPECT_TRUE(app->is_shown("ColourLock8"));
    EXPECT_EQ(game().selectednumber, 7);
    EXPECT_FALSE(petalsdetection::isflowerspetalsreward);

    restart();
    // Only colour 7 was unlocked above, so the other locks can be gone only because of this flag.
    hub().myboolforflowerpetalsreward = false;
    open();
    for (int colour = 4; colour < 10; ++colour)
        EXPECT_FALSE(app->is_shown(fmt::format("ColourLock{}", colour)));
}

}  // namespace
}  // namespace games::flowerpetals
