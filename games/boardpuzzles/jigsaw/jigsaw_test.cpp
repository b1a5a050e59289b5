/*
 * Checks the jigsaw at three levels: the bare geometry of the cut, the layout of the table, and
 * the running game driven by simulated touches. The first two need no scene. The others share a
 * fixture that opens the game, turns places on the table into screen points and drags pieces as a
 * finger would. They wait out the opening scatter before they expect a piece to be picked up.
 */
#include "games/boardpuzzles/jigsaw/cut.hpp"
#include "games/boardpuzzles/jigsaw/drag_puzzle_pieces.hpp"
#include "games/boardpuzzles/jigsaw/picture_puzzle_manager.hpp"
#include "games/boardpuzzles/jigsaw/table_layout.hpp"
#include "tests/support/app_test.hpp"

namespace games::jigsaw {
namespace {

constexpr float until_scattered = 2.5f;

struct Jigsaw : support::AppTest {
    Jigsaw() { play("open 45"); }

    static PicturePuzzleManager& game() { return *PicturePuzzleManager::instance; }
    static Object& piece(int j) { return *game().puzzleParts.at(static_cast<std::size_t>(j)); }
    static Vec3 grill(int j) { return game().grills.at(static_cast<std::size_t>(j))->position(); }
    static Vec2 on_screen(Vec3 point) { return Vec2(main_camera().world_to_screen(point)); }

    /// Presses a piece and holds it over a point.
    void hold(int j, Vec3 over) {
        // The press gets a frame of its own, so that the piece is taken before the finger moves
        // off it.
        app->touch(0, TouchPhase::Began, on_screen(piece(j).position()));
        app->run_frame();
        app->touch(0, TouchPhase::Moved, on_screen(over));
        // A held piece closes a share of the gap each frame instead of jumping, so it needs time
        // to arrive. At 60 frames a second a third of the gap goes per frame, and 0.4 s leaves
        // less than a thousandth.
        app->wait(0.4f);
    }
    void place(int j) {
        hold(j, grill(j));
        app->lift(0);
        // Longer than the 0.1 s of the snap, so the piece has come to rest.
        app->wait(0.2f);
    }
    /// The topmost first, so that each press finds the piece it means.
    void place_all() {
        // Pieces not yet picked share sorting order 0, where the higher index lies nearer the
        // camera by its tie.
        for (int j = JigsawCut::piece_count - 1; j >= 0; --j) place(j);
    }
    static bool shows_picture(int picture) {
        const std::array sets{&game().puzzle1Parts, &game().puzzle2Parts, &game().puzzle3Parts,
                              &game().puzzle4Parts};
        // The sprites of a set are all parts of one texture, so the first one identifies the
        // picture.
        const TexturePtr texture = sets.at(picture)->front().texture;
        // The board beneath prints the same picture faintly.
        const auto& print = game_root().find("Print")->get<SpriteRenderer>();
        return piece(0).get<PieceLook>().face->material->texture == texture &&
               print.sprite.texture == texture;
    }
};

TEST(JigsawCut, ThePiecesTileThePictureAndEachKeepsToItsArea) {
    const JigsawCut cut(2);
    float area = 0;
    for (int piece = 0; piece < JigsawCut::piece_count; ++piece) {
        const Outline outline = transformed(cut.outline_of(piece), {1, 1}, cut.centre_of(piece));
        // The outlines run anticlockwise, so their areas count as positive. What a tab adds to one
        // piece is missing from its neighbour, so the sum must be that of 3 by 4 squares of side
        // 2, which is 48.
        area += signed_area(outline);
        const Rect allowed = cut.picture_area_of(piece);
        for (const Vec2 point : outline) {
            // From centred coordinates to fractions: the corner (-3, -4) of the 6 by 8 picture
            // becomes (0, 0).
            const Vec2 fraction = (point + cut.picture_size() * 0.5f) / cut.picture_size();
            EXPECT_TRUE(allowed.contains(fraction)) << piece;
            EXPECT_TRUE(Rect({0, 0}, {1, 1}).contains(fraction)) << piece;
        }
    }
    EXPECT_NEAR(area, cut.picture_size().x * cut.picture_size().y, 1e-3f);

    // Every tab fills a blank of its neighbour: each point of the picture lies in exactly one piece,
    // but for those within a hair of a cut.
    std::vector<Outline> outlines;
    for (int piece = 0; piece < JigsawCut::piece_count; ++piece)
        outlines.push_back(transformed(cut.outline_of(piece), {1, 1}, cut.centre_of(piece)));
    int unclear = 0;
    for (float x = 0.013f; x < 1; x += 0.021f)
        for (float y = 0.011f; y < 1; y += 0.017f) {
            const Vec2 point = (Vec2{x, y} - 0.5f) * cut.picture_size();
            const auto holders =
                std::ranges::count_if(outlines, [&](const Outline& o) { return contains(o, point); });
            const bool near_cut = std::ranges::any_of(
                outlines, [&](const Outline& o) { return std::abs(signed_distance(o, point)) < 0.01f; });
            // No holder would mean a gap and two an overlap. Right at a cut, rounding could give
            // either, so those points are left out.
            if (holders != 1 && !near_cut) ++unclear;
        }
    EXPECT_EQ(unclear, 0);
}

TEST(TableLayout, EveryLoosePieceHasItsOwnCellOnScreenClearOfTheTray) {
    // From 3:4 to 9:21, with the hub's buttons taken off the top.
    for (const float aspect : {1080.0f / 1260, 1080.0f / 1740, 1080.0f / 2340}) {
        const TableLayoutDef def{.aspect = aspect,
                                 .square = 1,
                                 .rim = 0.2f,
                                 .cell = 1.5f,
                                 .edge = 0.26f,
                                 .gap = 0.16f,
                                 .stagger = 0.1f};
        const TableLayout layout = lay_out_table(def);
        ASSERT_EQ(layout.scatter_places.size(), 12u) << aspect;
        EXPECT_NEAR(layout.view.x / layout.view.y, aspect, 1e-4f);
        // Three squares and two rims of 0.2 make 3.4 across; four squares and two rims make 4.4
        // down.
        const Vec2 half_tray = Vec2{3.4f, 4.4f} / 2.0f;
        EXPECT_NEAR(layout.tray_centre.y + half_tray.y, layout.view.y / 2 - def.edge, 1e-4f) << "at the top";
        const Vec2 reach{def.cell / 2};
        for (std::size_t i = 0; i < 12; ++i) {
            const Vec2 place = layout.scatter_places[i];
            EXPECT_TRUE(glm::all(glm::lessThanEqual(glm::abs(place) + reach, layout.view / 2.0f)))
                << aspect << " " << i;
            // The clearance between the cell and the tray on each axis. One positive axis is
            // enough to keep two boxes apart.
            const Vec2 from_tray = glm::abs(place - layout.tray_centre) - half_tray - reach;
            EXPECT_GT(std::max(from_tray.x, from_tray.y), 0) << aspect << " " << i;
            for (std::size_t k = 0; k < i; ++k) {
                // A whole cell apart across or along; diagonal neighbours may come nearer by the stagger,
                // as their tabs point past each other.
                const Vec2 apart = glm::abs(place - layout.scatter_places[k]);
                const bool side_by_side = std::max(apart.x, apart.y) >= def.cell - 1e-4f;
                // Two staggers of 0.1 taken off a cell of 1.5 leave at least 1.3 on both axes.
                const bool diagonal = std::min(apart.x, apart.y) >= def.cell - 2 * def.stagger - 1e-4f;
                EXPECT_TRUE(side_by_side || diagonal) << aspect << " " << i << " " << k;
            }
        }
        // The tray takes nearly half the width or more on every shape.
        EXPECT_GT(2 * half_tray.x / layout.view.x, 0.45f) << aspect;
    }
}

TEST_F(Jigsaw, ThePicturesFollowInACycleFromARandomFirst) {
    EXPECT_EQ(physics().gravity, Vec3(0, -17, 0));
    // The first picture is random, so the rounds count from it: starting at 2, they must give 3,
    // 0, 1 and 2.
    const int first = game().numberOfPuzzles;
    EXPECT_TRUE(shows_picture(first));
    for (int round = 1; round <= 4; ++round) {
        app->wait(until_scattered);
        place_all();
        ASSERT_TRUE(std::ranges::all_of(game().placePieces, std::identity{})) << round;
        // The cover comes 0.5 s after the win and the next picture after 1.5 s. The first wait
        // ends between the two, the second shortly after the change.
        play("expect shown WellDone\nwait 0.6\nexpect shown Loading\nwait 1");
        EXPECT_EQ(game().numberOfPuzzles, (first + round) % 4);
        EXPECT_TRUE(shows_picture(game().numberOfPuzzles));
        // The next picture stands solved, out of reach, until it scatters.
        play("expect hidden Loading\nexpect hidden WellDone\nexpect shown UpperTrigger");
        // An exact comparison works here because the pieces are set onto their places, not eased
        // there.
        EXPECT_EQ(piece(4).position(), grill(4));
    }
}

TEST_F(Jigsaw, OnlyADropWithinTheRadiusOfItsOwnPlaceSnaps) {
    app->wait(until_scattered);
    const float radius = game().combiningValue;
    // The last offset is 0.58 on both axes, about 0.82 in a straight line, and still snaps because
    // x and y are tested separately.
    const struct {
        Vec3 offset;
        bool snaps;
        // Just beyond the radius in x or in y, then just within it in both.
    } drops[] = {{{radius + 1e-4f, 0, 0}, false},
                 {{0, -radius - 1e-4f, 0}, false},
                 {{radius - 0.02f, radius - 0.02f, 0}, true}};
    // The drop that snaps has to come last: once the piece is placed, SelectedPiece refuses it.
    for (const auto& drop : drops) {
        game().SelectedPiece(3);
        piece(3).set_position(grill(3) + drop.offset);
        MyTouch touch(0, piece(3));
        game().OnRelease(touch);
        EXPECT_EQ(game().placePieces[3], drop.snaps) << drop.offset.x;
    }
    // Near another piece's place it stays where it was dropped.
    hold(5, grill(4));
    const Vec3 dropped = piece(5).position();
    app->lift(0);
    app->wait(0.3f);
    // The places of neighbours are 2.1 apart, far more than the radius of 0.6.
    EXPECT_FALSE(game().placePieces[5]);
    EXPECT_EQ(Vec2(piece(5).position()), Vec2(dropped));
}

TEST_F(Jigsaw, PiecesAreOutOfReachWhileShownHeldOrPlaced) {
    // The tap meets the upper trigger, which stands in front of the pieces until they have
    // scattered.
    app->tap(on_screen(piece(2).position()));
    EXPECT_FALSE(game().isPartTaken) << "while the picture is shown";
    app->wait(until_scattered);

    place(2);
    ASSERT_TRUE(game().placePieces[2]);
    // Called directly, because the collider of a placed piece is off and a touch would not reach
    // it.
    game().SelectedPiece(2);
    EXPECT_FALSE(game().isPartTaken) << "a placed piece";

    hold(7, Vec3{0, -7, 0});
    EXPECT_EQ(game().selectedPart, 7);
    // With these off, rays pass through the pieces to the table, which carries the drag.
    EXPECT_TRUE(std::ranges::none_of(game().partsCollider, &Collider::is_enabled));
    app->lift(0);
    app->wait(0.2f);
    EXPECT_FALSE(game().isPartTaken);
    // A release gives back only the pieces that are still loose.
    EXPECT_FALSE(game().partsCollider[2]->is_enabled());
    EXPECT_TRUE(game().partsCollider[7]->is_enabled());
}

TEST_F(Jigsaw, ACancelledTouchReleasesThePiece) {
    app->wait(until_scattered);
    hold(6, grill(6));
    app->lift(0, TouchPhase::Cancelled);
    app->wait(0.3f);
    EXPECT_FALSE(game().isPartTaken);
    // The cancelled touch counts as a full release, so a piece held over its own place even snaps
    // in.
    EXPECT_TRUE(game().placePieces[6]);
    EXPECT_TRUE(game().partsCollider[0]->is_enabled());
}

TEST_F(Jigsaw, ASwipeIsAQuickLongPressThatBeganOnTheObject) {
    app->wait(until_scattered);
    auto& touchable = piece(9).get<PicturePuzzleTouchable>();
    int swipes = 0;
    touchable.onSwipe.subscribe([&](Vec3) { ++swipes; });
    const Vec2 start = on_screen(piece(9).position());
    // The same stroke of 200 pixels counts at 0.15 s but not at 0.6 s, so the total stays at 1
    // after both.
    for (const auto [seconds, swiped] : {std::pair{0.15f, 1}, {0.6f, 1}}) {
        app->drag({start, start + Vec2{0, 200}}, seconds);
        app->wait(0.3f);
        EXPECT_EQ(swipes, swiped) << seconds;
    }
    // Beginning beside the piece, it is no swipe of the piece's.
    app->drag({start + Vec2{0, -900}, start + Vec2{0, -600}}, 0.15f);
    EXPECT_EQ(swipes, 1);
}

TEST_F(Jigsaw, TheDragBehaviourThrowsWhatItHolds) {
    app->wait(until_scattered);
    // Nearer the camera than the pieces, so that the ray meets the box first.
    Object& box = game_root().add_child("Box", {0, -6, -2});
    box.add<Collider>({.shape = shape::Box{Vec3{1}}});
    auto& body = box.add<Body>({.uses_gravity = true});
    auto& drag = game_root().add<DragPuzzlePieces>();
    drag.shatterPuzzleCamera = main_camera();
    const Vec2 at = on_screen(box.position());
    app->touch(0, TouchPhase::Began, at);
    app->run_frame();
    app->run_frame();
    EXPECT_TRUE(drag.follow);
    EXPECT_FALSE(body.uses_gravity);
    app->touch(0, TouchPhase::Moved, at + Vec2{300, 0});
    app->run_frame();
    app->lift(0);
    app->run_frame();
    app->run_frame();
    EXPECT_FALSE(drag.follow);
    EXPECT_TRUE(body.uses_gravity);
    // Thrown the way it was pulled, no faster than the limit.
    EXPECT_GT(body.velocity.x, 1);
    // The limit caps the length of the whole velocity, so it holds for x alone as well.
    EXPECT_LE(body.velocity.x, drag.maxThrowForce);
}

}  // namespace
}  // namespace games::jigsaw
