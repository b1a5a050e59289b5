/*
 * Plays both dice games through the app and checks that the dice settle in the tray, that the
 * score matches the faces on top, that a held die keeps its face, and that the opening layout
 * leaves the hint clear. The Dice fixture opens a game by number, and its tests shake, tap or
 * tilt, then give the dice time to rest before reading a result. Opening also sets the screen's
 * size, and compares areas projected onto the screen.
 */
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
            // Children that aren't face triggers rank at minus infinity, so none of them can win
            // while the die has a trigger.
            return child->tag == "DiceTrigger" ? child->position().y : -infinity;
        };
        return CheckZone::GetDiceScore(*std::ranges::max(die.children(), {}, height));
    }
    bool settle() {
        // Right after a shake the bodies may still be asleep from before, and the check below
        // would pass at once. The pause lets them start moving.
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
    // So short a wait leaves the dice in motion, and the toggle has to be refused.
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
    // Subscribed after the jump, so that the count covers the tilt alone.
    GameManager::instance->thrown.subscribe([&] { ++throws; });
    play("tilt 0.5 0.5 -0.7\nwait 2");
    EXPECT_EQ(throws, 0);
    EXPECT_NEAR(std::abs(app->get("Cup").rotation().x), 0.1f, 0.01f);
}

/// The game opens at a size, squat to tall.
struct Opening : support::AppTest, testing::WithParamInterface<std::tuple<int, IVec2>> {
    // The size goes to the base class, so that it is in force before the game opens and lays out
    // its table.
    Opening() : AppTest({.size = std::get<1>(GetParam())}) { app->open(std::get<0>(GetParam())); }

    /// The corners of a die, on the screen.
    static Rect outline_of(const Object& die) {
        const Shape& shape = die.get<Collider>().shape();
        std::vector<Vec3> corners;
        if (const auto* hull = std::get_if<shape::Hull>(&shape)) corners = hull->points;
        if (const auto* box = std::get_if<shape::Box>(&shape)) {
            // The bits of `corner` pick an end of each axis: 5 is 101 in binary, which gives (1,
            // 0, 1), and less a half that is (0.5, -0.5, 0.5) times the size.
            for (int corner = 0; corner < 8; ++corner)
                corners.push_back((Vec3{corner & 1, corner >> 1 & 1, corner >> 2} - 0.5f) * box->size);
        }
        Rect area = Rect::nothing();
        for (const Vec3 corner : corners)
            area.include(playtest::Driver::on_screen(die.position() + die.rotation() * corner));
        return area;
    }

    /// All that a thing on the table draws, on the screen.
    static Rect seen_area(const Object& thing) {
        Rect area = Rect::nothing();
        for (const MeshRenderer* mesh : thing.find_below<MeshRenderer>()) {
            const Bounds bounds = mesh->bounds();
            // These bounds are already placed in the world, so no position or rotation is added
            // here, unlike in outline_of.
            for (int corner = 0; corner < 8; ++corner)
                area.include(playtest::Driver::on_screen(
                    bounds.min + bounds.size() * Vec3{corner & 1, corner >> 1 & 1, corner >> 2}));
        }
        return area;
    }
};

INSTANTIATE_TEST_SUITE_P(BothGamesAtEveryShape, Opening,
                         testing::Combine(testing::Values(16, 26),
                                          testing::Values(IVec2{540, 720}, IVec2{540, 960},
                                                          IVec2{540, 1260})),
                         [](const auto& info) {
                             const IVec2 shape = std::get<1>(info.param);
                             return fmt::format("{}_{}x{}", std::get<0>(info.param), shape.x, shape.y);
                         });

TEST_P(Opening, TheDiceRestOnAFaceAndTheHintLiesOnClearFelt) {
    play("wait 2");
    const Rect hint = playtest::Driver::screen_area_of(app->get("Pill"));
    // The areas are upright rectangles, so two opposite corners inside mean that the whole hint is
    // inside.
    EXPECT_TRUE(seen_area(app->get("Lining")).contains(hint.min));
    EXPECT_TRUE(seen_area(app->get("Lining")).contains(hint.max));
    for (const Ref<DiceControl>& die : GameManager::instance->dice) {
        EXPECT_FALSE(hint.overlaps(outline_of(die->object())));
        EXPECT_NE(die->number, 0);
    }
    for (const char* prop : {"DiceCup", "Chips", "ScorePad", "Pouch", "Stones", "ReadingGlass", "Pearls"}) {
        // An absent prop is no failure: the two games lay out different things, and the score pad
        // and the pearls need a tall screen, which here is 540 by 1260.
        if (const Object* thing = app->find(prop)) {
            EXPECT_FALSE(hint.overlaps(seen_area(*thing))) << prop;
        }
    }
    EXPECT_FALSE(hint.overlaps(playtest::Driver::screen_area_of(app->get("RollButton"))));
}

}  // namespace
}  // namespace games::dice
