#include "games/ballgames/dice/game_manager.hpp"
#include "games/ballgames/dice/table.hpp"
#include "tests/support/app_test.hpp"

namespace games::dice {
namespace {

struct Dice : support::AppTest, testing::WithParamInterface<int> {
    Dice() { app->open(GetParam()); }

    static const std::vector<Ref<DiceControl>>& dice() { return GameManager::instance->dice; }
    static int uppermost_face(const Object& die) {
        const auto height = [](const Object* child) {
            return child->tag == "DiceTrigger" ? child->position().y : -infinity;
        };
        return CheckZone::GetDiceScore(*std::ranges::max(die.children(), {}, height));
    }
    bool settle() {
        app->wait(0.5f);
        return app->wait_until(
            [] {
                return std::ranges::all_of(
                    dice(), [](auto die) { return die->object().template get<Body>().is_asleep(); });
            },
            12);
    }
};

INSTANTIATE_TEST_SUITE_P(BothGames, Dice, testing::Values(16, 26));

TEST_P(Dice, SettleInTheTrayAndScoreTheFacesOnTop) {
    for (int shake = 0; shake < 12; ++shake) {
        app->motion.shake();
        ASSERT_TRUE(settle()) << "shake " << shake;
        int sum = 0;
        for (const Ref<DiceControl>& die : dice()) {
            sum += uppermost_face(die->object());
            EXPECT_LT(glm::length(die->object().position()), 7);
        }
        EXPECT_EQ(app->text("Score"), std::to_string(sum)) << "shake " << shake;
    }
}

TEST_P(Dice, OnlyARestingDieCanBeHeldAndATiltThrowsNothing) {
    DiceControl& die = *dice().front();
    play("shake\nwait 0.2");
    die.ToggleFreeze();
    EXPECT_FALSE(die.frozen);

    ASSERT_TRUE(settle());
    app->tap(die.object());
    const int held = die.number;
    play("jump\nwait 5");
    EXPECT_TRUE(die.frozen);
    EXPECT_EQ(uppermost_face(die.object()), held);

    int throws = 0;
    GameManager::instance->thrown.subscribe([&] { ++throws; });
    play("tilt 0.5 0.5 -0.7\nwait 2");
    EXPECT_EQ(throws, 0);
    EXPECT_NEAR(std::abs(app->get("Cup").rotation().x), 0.1f, 0.01f);
}

}  // namespace
}  // namespace games::dice
