/*
 * Plays the tile puzzle through the app harness and checks its rules from outside. The fixture
 * opens the scene for every test, and some tests open it again to see what is kept. Most act
 * through taps and drags and then wait, since a turn is judged only after a delay. One test looks
 * at the artwork instead, to make sure that each tile shows which way is up.
 */
#include "games/gridpuzzles/infinityloop/infinity_loop.hpp"
#include "games/gridpuzzles/infinityloop/scene.hpp"
#include "tests/support/app_test.hpp"

namespace games::infinityloop {
namespace {

struct InfinityLoop : support::AppTest {
    InfinityLoop() { open(); }

    void open() {
        app->open(47);
        app->wait(1);
    }
    // Looked up on each call, because opening the scene again replaces the manager.
    static InfinityLoop_Manager& game() { return *InfinityLoop_Manager::instance; }
    // These pointers are good only while the present picture exists; a change of picture or a win
    // destroys its tiles.
    static std::vector<GridScript*> tiles() { return game().obj->find_below<GridScript>(); }
    static GridScript& tile(std::string_view name) { return game().obj->find(name)->get<GridScript>(); }
    /// Taps a tile until it aims upright.
    void set_upright(GridScript& each) {
        while (!each.is_upright()) app->tap(each.object());
    }
};

/// The root-mean-square difference of two square parts of a picture, from 0 to 1.
float difference(const Bitmap& picture, IVec2 corner, int side, int quarter_turns) {
    double sum = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            IVec2 turned{x, y};
            // One quarter turn of the square. With side 4 the corner (0, 0) goes to (3, 0), then
            // (3, 3), then (0, 3).
            for (int turn = 0; turn < quarter_turns; ++turn) turned = {side - 1 - turned.y, turned.x};
            const Colour a = picture.at(corner.x + x, corner.y + y).colour(),
                         b = picture.at(corner.x + turned.x, corner.y + turned.y).colour();
            sum += std::pow(a.r - b.r, 2) + std::pow(a.g - b.g, 2) + std::pow(a.b - b.b, 2);
        }
    }
    // Averages over three channels as well as all pixels, so black against white gives 1.
    return static_cast<float>(std::sqrt(sum / (3.0 * side * side)));
}

// A tile that looked the same when turned would give the player no clue, so each is compared with
// itself at 90, 180 and 270 degrees.
TEST_F(InfinityLoop, EveryTileOfEveryPictureShowsWhichWayIsUp) {
    constexpr float least_difference = 0.08f;
    for (const char* name : picture_names) {
        const Bitmap& picture = load_texture(fmt::format("infinityloop/{}", name))->bitmap();
        const int side = picture.width() / tiles_per_side;
        for (int row = 0; row < tiles_per_side; ++row) {
            for (int column = 0; column < tiles_per_side; ++column) {
                const IVec2 corner{column * side, row * side};
                for (const int turns : {1, 2, 3})
                    EXPECT_GT(difference(picture, corner, side, turns), least_difference)
                        << name << " tile " << row << column << " turned " << turns * 90;
            }
        }
    }
}

TEST_F(InfinityLoop, ANewPictureHasNoTileAimingUpright) {
    std::map<float, int> starts;
    // Pictures 0 to 3 carry no lock. At 16 tiles each they give 64 starting angles to count.
    for (int picture = 0; picture < 4; ++picture) {
        game().selectedbuttonwithoutad(picture);
        // The angles are drawn in the tiles' on_start, so the new picture needs a frame first.
        app->run_frame();
        for (GridScript* each : tiles()) ++starts[each->rotate];
    }
    // Comes before the lookups below, since operator[] would add a missing angle and change the
    // size.
    EXPECT_EQ(starts.size(), 3u);
    EXPECT_GT(starts[90], starts[180]) << "90 comes up twice as often as each of the others";
    EXPECT_EQ(starts.count(0), 0u);
}

TEST_F(InfinityLoop, TapsAndSidewaysSwipesTurnTheTileWhereTheyBegin) {
    struct Case {
        Vec2 towards;
        float turn;
    };
    GridScript& turned = tile("T11");
    int sounds = audio().sounds_played();
    // A tap, a swipe right, a swipe left and a swipe straight up; the last must leave the tile
    // alone.
    for (const auto& [towards, turn] :
         {Case{{0, 0}, 90}, Case{{200, 0}, 90}, Case{{-200, 0}, -90}, Case{{0, 200}, 0}}) {
        const float before = turned.rotate;
        const Vec2 start = app->centre_of(turned.object());
        app->drag({start, start + towards}, 0.2f);
        app->wait(0.1f);
        EXPECT_EQ(turned.rotate - before, turn) << towards.x << " " << towards.y;
    }
    // Three, not four: the vertical swipe returns before the sound.
    EXPECT_EQ(audio().sounds_played() - sounds, 3);
    sounds = audio().sounds_played();
    app->tap(Vec2{5, screen().height() / 2});
    EXPECT_EQ(audio().sounds_played(), sounds) << "a gesture that begins off the tiles does nothing";
}

TEST_F(InfinityLoop, ATileCountsAsUprightWithinTenDegrees) {
    GridScript& checked = tile("T00");
    set_upright(checked);
    // Lets the delayed checks from the taps finish, so they can't change the marker during the
    // cases below.
    app->wait(1);
    // Otherwise on_frame would pull the tile back towards its target from the angles set here.
    checked.hasrotate = false;
    // Two angles inside the ten degrees and two outside, on both sides of the wrap at 360.
    for (const auto& [degrees, shown] :
         {std::pair{350.5f, true}, {9.5f, true}, {340.0f, false}, {11.0f, false}}) {
        checked.object().set_local_euler({0, 0, degrees});
        checked.myfunction();
        EXPECT_EQ(checked.empty->is_active(), shown) << degrees;
    }
}

TEST_F(InfinityLoop, APictureIsDoneOnlyWhenEveryTileIsReallyUpright) {
    std::vector<GridScript*> all = tiles();
    GridScript& last = *all.back();
    GridScript& other = *all.front();
    for (GridScript* each : all)
        if (each != &last) set_upright(*each);
    app->wait(1);
    EXPECT_EQ(app->text("Score"), "0");
    // Turns the last tile at least once, so that its check is pending when the other one is turned
    // away.
    app->tap(last.object());
    while (!last.is_upright()) app->tap(last.object());
    // The other tile's marker is still showing when the last tile's check runs. All sixteen can
    // then be counted, and only the is_upright() test in finalcheck() holds back the score.
    app->tap(other.object());  // turned away while the last one settles
    app->wait(1);
    EXPECT_EQ(app->text("Score"), "0");
    EXPECT_FALSE(other.empty->is_active());

    set_upright(other);
    app->wait(1);
    EXPECT_EQ(app->text("Score"), "1");
    // A Ref turns false once its object is destroyed, which shows below that the picture was
    // really replaced.
    const Ref<Object> done = game().obj;
    // The win came partway into the wait before, so this covers the removal 1 s after it and the
    // rebuild at 3.5 s.
    app->wait(3);
    EXPECT_FALSE(done) << "the picture goes";
    // The picture that returns is the same one, since a win does not move on to the next.
    EXPECT_EQ(game().numofobj, 0);
    EXPECT_EQ(tiles().size(), 16u) << "and comes back, turned again";
    EXPECT_TRUE(std::ranges::none_of(tiles(), [](GridScript* each) { return each->is_upright(); }));
    EXPECT_EQ(app->text("Score"), "1");
}

TEST_F(InfinityLoop, PicturesFourToNineWaitForAVideo) {
    for (int picture = 4; picture <= 9; ++picture)
        EXPECT_TRUE(app->is_shown(fmt::format("PictureLock{}", picture)));
    EXPECT_FALSE(app->is_shown("PictureLock3"));
    app->tap("PictureLock6");
    // The unlock is stored under the lock's prefix and the picture's number, which is why it
    // outlasts the reopening below.
    EXPECT_EQ(settings().get_int("infloop6"), 1);
    EXPECT_FALSE(app->is_shown("PictureLock6"));
    EXPECT_EQ(game().numofobj, 6);
    EXPECT_FALSE(InfinityLoop_Manager::isinfinityloopreward);

    open();
    EXPECT_FALSE(app->is_shown("PictureLock6")) << "an unlocked picture stays free";
    EXPECT_TRUE(app->is_shown("PictureLock5"));
    // With the hub's flag off no picture is locked, whatever the settings hold.
    hub().myboolforinfinityloopreward = false;
    open();
    for (int picture = 4; picture <= 9; ++picture)
        EXPECT_FALSE(app->is_shown(fmt::format("PictureLock{}", picture)));
}

TEST_F(InfinityLoop, APictureButtonSwapsThePicture) {
    // Held as a Ref, so it can be tested after the button has destroyed the picture.
    const Ref<Object> first = game().obj;
    app->tap("Picture2");
    app->run_frame();
    EXPECT_FALSE(first);
    EXPECT_EQ(game().numofobj, 2);
    EXPECT_EQ(tiles().size(), 16u);
    EXPECT_FALSE(ads().isShowingInt || ads().loadingscreen->is_active())
        << "the gate asks the SDK, which has no interstitial here";
}

TEST_F(InfinityLoop, TheHintGivesWayOnceThePlayerScrollsOrUnlocksAPicture) {
    const struct {
        const char* action;
        std::function<void()> act;
    } cases[] = {
        {"scrolling the pictures",
         [this] {
             const Rect row = app->screen_area_of(app->get("PictureRow"));
             // Drags left across two thirds of the row, starting and ending inside it.
             app->drag({row.centre() + Vec2{row.size().x / 3, 0}, row.centre() - Vec2{row.size().x / 3, 0}},
                       0.4f);
         }},
        {"unlocking a picture", [this] { app->tap("PictureLock4"); }},
    };
    for (const auto& [action, act] : cases) {
        // Each case needs a fresh scene, because the one before has sent the hint away.
        open();
        ASSERT_TRUE(app->is_shown("Hint"));
        act();
        app->wait(0.5f);
        EXPECT_FALSE(app->is_shown("Hint")) << action;
    }
    open();
    app->tap("ButtonSound");
    app->wait(0.5f);
    EXPECT_TRUE(app->is_shown("Hint")) << "the hub's buttons are no work on the picture";
}

}  // namespace
}  // namespace games::infinityloop
