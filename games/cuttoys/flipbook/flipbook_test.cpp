/*
 * Plays the book through simulated touches and direct calls, and checks the pages, counter,
 * markers, hint and sound that result. The fixture opens the game afresh for each test, and turn()
 * carries a whole drag from press to settled page. Where an exact corner matters, the tests call
 * the book's own methods instead of touching the screen.
 */
#include "games/cuttoys/flipbook/book_manager.hpp"
#include "tests/support/app_test.hpp"

namespace games::flipbook {
namespace {

class FlipBook : public support::AppTest {
protected:
    FlipBook() {
        app->open(27);
        app->wait(0.3f);
    }
    static BookScript& book() { return game_root().find("Book")->get<BookScript>(); }
    /// Presses a handle with the pointer at a point of the book's plane, and lifts after so many seconds.
    void turn(bool right, Vec2 to, float seconds = 0.5f) {
        // For a page 700 high a right-hand press starts near (449.5, -115), inside the right
        // handle, which spans x from about 200 to 499.5.
        const Vec2 start = book().EndBottomRight() * (right ? 0.9f : -0.9f) + Vec2{0, 200};
        const Vec2 screen = Vec2(book().BookPanel->to_world(Vec3(start, 0)));
        app->touch(0, TouchPhase::Began, screen);
        app->wait(0.05f);
        app->touch(0, TouchPhase::Moved, Vec2(book().BookPanel->to_world(Vec3(to, 0))));
        // The corner eases after the pointer, so this time decides how near it gets before the
        // release.
        app->wait(seconds);
        app->lift(0);
        // Outlasts the release tween, so callers see the page at rest.
        app->wait(0.4f);
    }
};

TEST_F(FlipBook, TheBookRunsFromCoverToBackCoverTwoPagesATurn) {
    EXPECT_EQ(book().TotalPageCount(), BookManager::page_count);
    EXPECT_EQ(book().LeftNext->sprite, book().background);
    EXPECT_EQ(book().RightNext->sprite, book().bookPages[0]);
    EXPECT_EQ(app->text("Counter"), "0");
    EXPECT_FALSE(app->is_shown("LeftMarker"));

    turn(false, book().EndBottomRight());
    EXPECT_EQ(book().currentPage, 0) << "there is nothing before the cover";
    turn(true, book().EndBottomLeft());
    EXPECT_EQ(book().currentPage, 2);
    EXPECT_EQ(app->text("Counter"), "1");
    EXPECT_FALSE(app->is_shown("LeftMarker"));
    EXPECT_EQ(book().LeftNext->sprite, book().bookPages[1]);

    // Jumps close to the end; the next drag dresses the pages from this number, and the turn
    // brings it to 102, one past the last index.
    book().currentPage = 100;
    turn(true, book().EndBottomLeft());
    EXPECT_EQ(book().currentPage, 102);
    EXPECT_EQ(book().LeftNext->sprite, book().bookPages[101]);
    EXPECT_EQ(book().RightNext->sprite, book().background);
    EXPECT_FALSE(app->is_shown("RightMarker"));
    turn(true, book().EndBottomLeft());
    EXPECT_EQ(book().currentPage, 102) << "nor after the back cover";
}

// The press does begin a drag, but its point is on the right half, nearer the right corner, so the
// page falls back and currentPage stays 0.
TEST_F(FlipBook, TheHintLeavesTheCoverAtThePlayersFirstPress) {
    EXPECT_TRUE(app->is_shown("Hint"));
    // On the cover's title, away from the corner that turns the page.
    play("down 0 0.72 0.5\nwait 0.1\nup 0\nwait 1");
    EXPECT_FALSE(app->is_shown("Hint"));
    EXPECT_EQ(book().currentPage, 0);
}

TEST_F(FlipBook, AReleaseDecidesByTheNearerCornerAndTiesComplete) {
    turn(true, book().EndBottomRight() + Vec2{-60, 30}, 0.2f);
    EXPECT_EQ(book().currentPage, 0);
    EXPECT_FALSE(book().Right->object().is_active());

    // The foot of the spine is within both limits of Calc_C_Position, so the corner lands there, a
    // page's width from either bottom corner.
    book().DragRightPageToPoint({0, book().EndBottomRight().y});
    EXPECT_FLOAT_EQ(glm::distance(book().corner(), book().EndBottomLeft()),
                    glm::distance(book().corner(), book().EndBottomRight()));
    book().ReleasePage();
    EXPECT_TRUE(book().isAnimating);
    // A press while the page is still moving is refused.
    book().OnMouseDragLeftPage();
    EXPECT_EQ(book().mode(), BookScript::FlipMode::RightToLeft);
    // The tween began with pageDragging_ cleared, so this release must not start a second one.
    book().OnMouseRelease();
    app->wait(0.3f);
    EXPECT_FALSE(book().isAnimating);
    EXPECT_EQ(book().currentPage, 2);
}

// Far points in several directions must be pulled inside both circles. The spine's top mirrors its
// bottom about the panel's centre, so the page's height is twice top.y, and its square is the 4 *
// top.y * top.y in the diagonal.
TEST_F(FlipBook, TheCornerStaysWithinReachOfTheSpine) {
    const Vec2 bottom{0, book().EndBottomRight().y};
    const Vec2 top{0, -bottom.y};
    const float page = book().EndBottomRight().x;
    const float diagonal = std::sqrt(page * page + 4 * top.y * top.y);
    for (const Vec2 far : {Vec2{3000, 0}, Vec2{-2000, 2500}, Vec2{0, -3000}, Vec2{400, 2000}}) {
        const Vec2 corner = book().Calc_C_Position(far);
        EXPECT_LE(glm::distance(corner, bottom), page + 0.01f) << far.x << "," << far.y;
        EXPECT_LE(glm::distance(corner, top), diagonal + 0.01f) << far.x << "," << far.y;
    }
}

TEST_F(FlipBook, EveryTurnRustlesAtItsOwnPitch) {
    auto& pages = *game_root().find("Pages")->try_get<AudioSource>();
    EXPECT_FALSE(pages.is_playing()) << "the cover opens in silence";
    const Vec3 left_top = game_root().find("LeftMarker")->local_position();
    turn(true, book().EndBottomLeft());
    // The left marker is still hidden after one turn, so its sinking is checked after the second.
    turn(true, book().EndBottomLeft());
    EXPECT_GE(pages.pitch, 0.9f);
    EXPECT_LE(pages.pitch, 1.1f);
    EXPECT_EQ(app->text("Counter"), "2");
    EXPECT_LT(game_root().find("LeftMarker")->local_position().y, left_top.y) << "the left marker sinks";
}

}  // namespace
}  // namespace games::flipbook
