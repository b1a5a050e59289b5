/*
 * Checks the cookie game in two ways: the geometry of the pieces directly, and the rules through a
 * running app with simulated touches. The fixture carves by moving a finger round a circle between
 * rim and shape, and breaks a cookie by tapping near its middle. The tests then read the counter,
 * the colliders and the active shapes, and wait out the game's own delays before they look at the
 * next cookie.
 */
#include "games/cuttoys/cookieneedle/cookies.hpp"
#include "games/cuttoys/cookieneedle/touch_needle.hpp"
#include "tests/support/app_test.hpp"

namespace games::cookieneedle {
namespace {

// The outer arc, beyond 0.9 of the radius, counts as 0, which leaves the inner edge to be
// measured. Keeping that below 0.78 is what lets one circular path carve every cookie. A positive
// area also shows that the points run anticlockwise.
TEST(CookieShapes, EveryPieceLeavesABandToCarveThatIsClearOfTheShape) {
    for (int n = 0; const Outline& shape : shape_outlines()) {
        ASSERT_EQ(piece_outlines(shape).size(), static_cast<std::size_t>(piece_count));
        for (const Outline& piece : piece_outlines(shape)) {
            float inner = 0;
            for (const Vec2 point : piece)
                inner = std::max(inner, glm::length(point) < cookie_radius * 0.9f ? glm::length(point) : 0);
            EXPECT_LT(inner, cookie_radius * 0.78f) << "cookie " << n;
            EXPECT_GT(signed_area(piece), 0.05f) << "cookie " << n;
        }
        ++n;
    }
}

class CookieNeedleTest : public support::AppTest {
protected:
    CookieNeedleTest() { play("open 34\nwait 1"); }

    static TouchNeedle& game() { return *TouchNeedle::instance; }
    static Vec2 on_screen(Vec2 world) { return Vec2(main_camera().world_to_screen(Vec3(world, 0))); }
    /// Runs the needle round the cookie's rim, clear of every shape, over `share` of the way.
    void carve_round(float share = 1.1f) {
        // Lies between the 0.78 limit on inner edges and the 0.9 mark of the geometry test, so it
        // crosses each piece.
        constexpr float rim_path = cookie_radius * 0.85f;
        // Steps are 6 degrees apart. A share of 1.1 gives 66 of them, 36 degrees past the start,
        // so the first pieces are passed twice; 0.5 stops after half a turn.
        const int steps = static_cast<int>(60 * share);
        for (int i = 0; i <= steps; ++i) {
            const float degrees = 360.0f * static_cast<float>(i) / 60;
            app->touch(0, i == 0 ? TouchPhase::Began : TouchPhase::Moved,
                       on_screen(direction_at(degrees) * rim_path));
            // Each sample gets time of its own, so that the needle travels along the rim instead
            // of jumping across it.
            app->wait(0.05f);
        }
        app->lift(0);
        app->wait(0.1f);
    }
    void touch_shape() {
        // Close to the centre, which lies inside all nine shapes.
        app->tap(on_screen({0.1f, 0.1f}));
        app->wait(0.1f);
    }
    static int carved() {
        int count = 0;
        // A carved piece stays among the children with its collider off, so disabled colliders are
        // what is counted.
        for (Object* piece : game().maskobj->children()) count += !piece->get<Collider2D>().is_enabled();
        return count;
    }
};

TEST_F(CookieNeedleTest, EveryCookieCanBeFinishedWithoutTouchingItsShape) {
    // With every cookie unlocked, the next one is always n + 1, and the loop visits all nine in
    // order.
    for (int n = TouchNeedle::locks.first_locked; n < 9; ++n) TouchNeedle::locks.unlock(n);
    for (int n = 0; n < 9; ++n) {
        game().CookieButtons(n);
        app->wait(0.1f);
        carve_round();
        ASSERT_EQ(app->text("Counter"), std::to_string(n + 1))
            << "cookie " << n << ": " << carved() << " carved";
        // The shape is hidden when it breaks, so an active one shows that the path kept clear of
        // it.
        EXPECT_TRUE(game().shapes[static_cast<std::size_t>(n)]->is_active()) << "cookie " << n << " broke";
        app->wait(TouchNeedle::next_cookie_delay);
        EXPECT_EQ(game().currentshapeint, (n + 1) % 9);
    }
}

TEST_F(CookieNeedleTest, ABreakBringsTheSameCookieBackWholeAndNothingCountsMeanwhile) {
    carve_round(0.5f);
    const int before = carved();
    // Makes sure there is something to lose: without it, the zero after the retry would prove
    // nothing.
    ASSERT_GT(before, 10);
    touch_shape();
    // The flag is raised by a break as well as by a finished cookie; in both cases it stops
    // further contacts from counting.
    EXPECT_TRUE(TouchNeedle::iscompleted);
    EXPECT_FALSE(game().completecookie->is_active());
    // The needle is frozen, and a contact that reaches it anyway is ignored.
    game().Needle->get<MaskCollision>().on_trigger_enter(game().maskobj->child(30));
    EXPECT_EQ(game().cutcounter, 0);
    EXPECT_EQ(carved(), before);

    app->wait(TouchNeedle::retry_delay);
    EXPECT_EQ(game().currentshapeint, 0);
    EXPECT_EQ(carved(), 0);
    EXPECT_FALSE(TouchNeedle::iscompleted);
    carve_round();
    EXPECT_EQ(app->text("Counter"), "1");
    // Calls the contact directly, as no finger could bring the needle to the shape at this moment.
    game().Needle->get<MaskCollision>().on_trigger_enter(*game().shapes[0]);
    EXPECT_TRUE(game().shapes[0]->is_active()) << "a completed cookie cannot break";
}

TEST_F(CookieNeedleTest, TheNextCookieSkipsLockedOnesAndWraps) {
    TouchNeedle::locks.unlock(6);
    // From 3 the search passes the locked 4 and 5 to reach 6; from 6 it passes 7 and 8 and wraps
    // to 0; from 2 the neighbour is already open.
    const struct { int from, next; } cases[] = {{3, 6}, {6, 0}, {2, 3}};
    for (const auto [from, next] : cases) {
        game().CookieButtons(from);
        carve_round();
        app->wait(TouchNeedle::next_cookie_delay);
        EXPECT_EQ(game().currentshapeint, next) << from;
        EXPECT_TRUE(game().shapes[static_cast<std::size_t>(next)]->is_active());
    }
    // With 7 and 8 open too, the wrap from the last cookie is tested without any lock to skip.
    TouchNeedle::locks.unlock(7);
    TouchNeedle::locks.unlock(8);
    game().CookieButtons(8);
    carve_round();
    app->wait(TouchNeedle::next_cookie_delay);
    EXPECT_EQ(game().currentshapeint, 0);
}

TEST_F(CookieNeedleTest, AVideoShowsItsCookieUncarvedAndWithoutRewardsAllAreFree) {
    carve_round(0.4f);
    // Leaves the first cookie partly carved, so that the zeros below show that the unlocked cookie
    // starts afresh.
    play(
        "expect shown CookieLock4\ntap CookieLock5\nawait setting cookie5 1\nexpect hidden "
        "CookieLock5\nexpect shown Shape5");
    EXPECT_EQ(carved(), 0);
    EXPECT_EQ(game().cutcounter, 0);

    // Set before the scene is opened again, so that the new scene is built without locks.
    hub().myboolforcookiereward = false;
    play("open 34\nwait 1\nexpect hidden CookieLock4\nexpect hidden CookieLock8");
    game().CookieButtons(7);
    touch_shape();
    app->wait(TouchNeedle::retry_delay);
    EXPECT_TRUE(game().shapes[7]->is_active()) << "the same free cookie comes back after a break";
    carve_round();
    app->wait(TouchNeedle::next_cookie_delay);
    EXPECT_TRUE(game().shapes[8]->is_active());
}

}  // namespace
}  // namespace games::cookieneedle
